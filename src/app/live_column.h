// The column "New Name" beside the file list of the operation tabs: while the user sets up an
// operation, it shows the name the operation would give each listed entry and marks a name the
// rename would refuse, with the reason in the row's tooltip and accessible text. It works out
// the rows on screen only, after a short pause in typing, and never renames anything; the list of
// old names keeps its own items, selection and keys, and the column scrolls with it.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/run/rename_plan.h"
#include "core/transform/name_transform.h"

class QItemSelectionModel;
class QLabel;
class QListView;
class QTimer;
class QWidget;

/// What an operation tab offers the column: the new name part of one listed entry.
struct LiveRename {
    /// `target` is the entry's name as the run gets it, `ordinal` its place among the run's
    /// targets counted from 0 (for operations that number the targets); nothing when the entry
    /// keeps its name.
    std::function<std::optional<QString>(const QString& target, qsizetype ordinal)> newName;
};

/// The LiveRename of an operation whose result does not depend on the target's place in the run.
LiveRename LiveRenameOf(NameTransform transform);

/// Where the shown names would be renamed, as the window's controls say right now.
struct LiveScope {
    QString dirPath;            // the current directory, ending in "/"
    bool selectedOnly = false;  // "Selected Files Only": only selected entries are targets
    RenameOrder order = RenameOrder::Forward;
};

/// The new names of the rows of `entries` (a one-column list of names). Rows are worked out when
/// asked for, or in a batch by Compute(); a duplicate new name is found among the rows of the same
/// Compute() call.
class LiveNameModel : public QAbstractListModel {
    Q_OBJECT
  public:
    /// The reason a row's rename would be refused (a null text when it would not).
    static constexpr int RefusalRole = Qt::UserRole + 1;

    LiveNameModel(QAbstractItemModel* entries, QItemSelectionModel* selection,
                  QObject* parent = nullptr);

    /// Shows `rename` (or nothing) for `scope`, forgetting every row worked out before.
    void SetRename(std::optional<LiveRename> rename, const LiveScope& scope);
    bool Active() const { return rename_.has_value(); }
    /// Works out the rows `first` to `last` (those on screen) and marks duplicates among them.
    void Compute(int first, int last);
    /// Forgets the rows worked out (the selection or the directory changed).
    void Invalidate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    struct Row {
        bool target = false;  // false: not a target, or it keeps its name
        QString newName;
        QString refusal;
    };

    const Row& RowAt(int row) const;
    Row Work(int row) const;
    /// The new name a target entry would get, or nothing (not a target, or keeps its name).
    std::optional<QString> NewNameOf(int row) const;
    QString Refusal(int row, const QString& oldName, const QString& newName) const;
    QString OldName(int row) const;
    bool IsTarget(int row) const;
    qsizetype Ordinal(int row) const;
    int RowNamed(const QString& name) const;
    void Reset();

    QAbstractItemModel* entries_;
    QItemSelectionModel* selection_;
    std::optional<LiveRename> rename_;
    LiveScope scope_;
    long nameMax_ = 255;
    mutable QHash<int, Row> rows_;
    struct NameIndex {
        QStringList names;                // the listed names
        std::vector<std::int32_t> table;  // rows by the hash of their names; -1: free
    };
    mutable std::optional<NameIndex> byName_;  // built the first time it is needed
    mutable std::optional<std::vector<std::pair<int, int>>> selected_;  // ranges, in row order
};

/// The column itself: the caption, the list of new names, and its coupling to the list of old
/// names (scrolling, a pause after a change, the rows on screen).
class LiveColumn : public QObject {
    Q_OBJECT
  public:
    /// The pause after the last change before the rows on screen are worked out.
    static constexpr int kPauseMs = 150;

    /// Builds the caption and the list (children of `parent`) beside `oldNames`. `scope` is asked
    /// every time the column is worked out.
    LiveColumn(QListView* oldNames, std::function<LiveScope()> scope, QWidget* parent);

    QLabel* caption = nullptr;  // "New Name"
    QListView* list = nullptr;  // lstNewName
    LiveNameModel* model = nullptr;

    /// The operation to show from now on (after the pause); nothing hides the column.
    void Follow(std::function<std::optional<LiveRename>()> source);
    /// The operation's inputs, the targets or the listing changed: work the column out again
    /// after the pause.
    void Changed();

  private:
    void Apply();
    void ComputeOnScreen();
    void SetShown(bool shown);

    QListView* oldNames_;
    std::function<LiveScope()> scope_;
    std::function<std::optional<LiveRename>()> source_;
    QTimer* pause_ = nullptr;
    bool syncing_ = false;
};
