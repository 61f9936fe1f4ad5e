// The column "New Name" beside the file list of the operation tabs: while the user sets up an
// operation, it shows what the batch would do to each listed entry, as the batch's own preview
// says it (the new name, or the reason it will fail), row for row beside the old names. The
// naming runs off the window's thread: the rows on screen come first, a newer input stops an
// older naming, and a long naming shows its progress and can be stopped. It never renames.
#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/browse/targets.h"
#include "core/pattern/pattern_naming.h"
#include "core/run/batch_run.h"

class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QThreadPool;
class QTimer;
class QWidget;

/// What an operation tab offers the column: the namer its button runs, and whether it shows an
/// example of the first names.
struct ColumnNaming {
    BatchNamer namer;
    /// When given: the same namer keeping what it reads in the column's cache of the listing,
    /// so that the next naming of the same entries reads nothing new.
    std::function<BatchNamer(PatternFactsCache* cache)> namerWithFacts;
    enum class Leading { None, NaturalOrder };
    /// NaturalOrder: the answer carries the first targets in natural order of their names.
    Leading leading = Leading::None;
};

/// Where the shown names would be renamed, as the window's controls say right now.
struct LiveScope {
    QString dirPath;            // the current directory, ending in "/"
    bool selectedOnly = false;  // "Selected Files Only": only selected entries are targets
    TargetQuery query;          // how the targets are collected
    Companions companions = Companions::Off;  // files that share a target's stem go with it
};

/// One answer of the column: the preview of the batch, and which target each row is.
struct ColumnAnswer {
    /// Provisional: the rows on screen named alone, before the whole batch is; shown dimmed and
    /// without marks, since the whole plan may still refuse them or number them otherwise.
    enum class Extent { Provisional, Whole };
    Extent extent = Extent::Whole;
    QStringList targets;
    BatchPreview preview;  // Whole: the batch's preview
    /// Provisional: what the namer gave the targets, not yet planned.
    std::vector<TargetName> names;
    /// Per row of the file list, its target; -1: not a target. Empty: row k is target k.
    std::vector<std::int32_t> targetOfRow;
    std::vector<qsizetype> leading;  // see ColumnNaming::Leading

    /// The outcome of row `row` (Keeps for a row that is not a target).
    TargetOutcome OutcomeOfRow(int row) const;
    bool IsTarget(int row) const;
};

/// The new names of the rows of `entries` (a one-column list of names), from the column's answer.
class LiveNameModel : public QAbstractListModel {
    Q_OBJECT
  public:
    /// The reason a row's rename would fail (a null text when it would not).
    static constexpr int RefusalRole = Qt::UserRole + 1;
    /// True for a row of a provisional answer.
    static constexpr int ProvisionalRole = Qt::UserRole + 2;

    explicit LiveNameModel(QAbstractItemModel* entries, QObject* parent = nullptr);

    /// Shows `answer`; null empties the column.
    void SetAnswer(std::shared_ptr<const ColumnAnswer> answer);
    const ColumnAnswer* Answer() const { return answer_.get(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    QAbstractItemModel* entries_;
    std::shared_ptr<const ColumnAnswer> answer_;
};

/// The column itself: the caption, the list of new names, the progress row below it, and its
/// coupling to the list of old names (one scroll, level rows, the rows on screen first).
class LiveColumn : public QObject {
    Q_OBJECT
  public:
    /// The pause after the last change before the naming starts.
    static constexpr int kPauseMs = 150;
    /// A naming that runs longer shows its progress and the button that stops it.
    static constexpr int kProgressAfterMs = 500;
    /// Batches of more targets name the rows on screen alone first.
    static constexpr qsizetype kProvisionalAbove = 500;

    /// Builds the caption, the list and the progress row (children of `parent`) beside
    /// `oldNames`. `scope` is asked every time a naming starts.
    LiveColumn(QListView* oldNames, std::function<LiveScope()> scope, QWidget* parent);
    ~LiveColumn() override;

    QLabel* caption = nullptr;  // "New Name"
    QListView* list = nullptr;  // lstNewName
    LiveNameModel* model = nullptr;
    QWidget* status = nullptr;  // the progress row: bar, count, "Stop"
    QProgressBar* bar = nullptr;
    QLabel* count = nullptr;
    QPushButton* stop = nullptr;

    /// The operation to show from now on (after the pause); nothing hides the column.
    void Follow(std::function<std::optional<ColumnNaming>()> source);
    /// The operation's inputs, the targets or the listing changed: name again after the pause.
    void Changed();
    /// Stops the naming under way; the column stays empty and says it was stopped.
    void Stop();
    /// True while a naming runs.
    bool Busy() const { return running_; }
    /// Called with every whole answer.
    std::function<void(const ColumnAnswer&)> onAnswer;

  private:
    struct ReadListing;
    void Start();
    void Answered(quint64 generation, std::shared_ptr<const ColumnAnswer> answer);
    void Progressed(quint64 generation, qsizetype done, qsizetype total);
    void ShowProgress();
    void SetShown(bool shown);
    void Drop();

    QListView* oldNames_;
    std::function<LiveScope()> scope_;
    std::function<std::optional<ColumnNaming>()> source_;
    QTimer* pause_ = nullptr;
    QTimer* slow_ = nullptr;
    QThreadPool* pool_ = nullptr;  // one thread: one naming at a time
    std::shared_ptr<std::atomic<quint64>> current_;
    std::shared_ptr<ReadListing> listing_;  // what was read of the current listing
    quint64 generation_ = 0;
    bool running_ = false;
    bool shown_ = false;
    bool syncing_ = false;
    qsizetype done_ = 0;
    qsizetype total_ = 0;
};
