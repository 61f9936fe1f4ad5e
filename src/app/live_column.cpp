#include "app/live_column.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <mutex>

#include "app/buddy_label.h"
#include "core/names/name_parts.h"
#include "core/pattern/pattern_naming.h"

namespace {

// The rows of the new names are as tall as those of the old names, whatever they show (a
// warning mark, another font), so that each stands beside its entry down to the last.
class LevelRows : public QStyledItemDelegate {
  public:
    LevelRows(QListView* oldNames, QObject* parent)
        : QStyledItemDelegate(parent), oldNames_(oldNames) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int height = oldNames_->sizeHintForRow(0);
        if (height > 0) size.setHeight(height);
        return size;
    }

  private:
    QListView* oldNames_;
};

// How often the worker tells the window how far the naming is.
constexpr qint64 kProgressEveryMs = 50;
// How long the whole naming waits for the rows on screen to be shown first.
constexpr qint64 kFirstLookWaitMs = 250;

}  // namespace

TargetOutcome ColumnAnswer::OutcomeOfRow(int row) const {
    if (!IsTarget(row)) return {};
    const qsizetype target = targetOfRow.empty() ? row : targetOfRow[size_t(row)];
    if (extent == Extent::Whole) return OutcomeOf(preview, target);
    TargetOutcome outcome;
    if (size_t(target) >= names.size()) return outcome;
    const TargetName& name = names[size_t(target)];
    if (!name) {
        outcome.kind = TargetOutcome::Fails;
        outcome.reason = name.failure().Text();
    } else if (*name != GetNamePart(targets[target])) {
        outcome.kind = TargetOutcome::Renamed;
        outcome.newName = *name;
    }
    return outcome;
}

bool ColumnAnswer::IsTarget(int row) const {
    if (row < 0) return false;
    if (targetOfRow.empty()) return row < targets.size();
    return size_t(row) < targetOfRow.size() && targetOfRow[size_t(row)] >= 0;
}

LiveNameModel::LiveNameModel(QAbstractItemModel* entries, QObject* parent)
    : QAbstractListModel(parent), entries_(entries) {
    connect(entries_, &QAbstractItemModel::modelAboutToBeReset, this,
            &LiveNameModel::beginResetModel);
    connect(entries_, &QAbstractItemModel::modelReset, this, [this] {
        answer_.reset();  // the answer was for the rows before
        endResetModel();
    });
    const auto reset = [this] { SetAnswer(nullptr); };
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(entries_, signal, this, reset);
    connect(entries_, &QAbstractItemModel::dataChanged, this, reset);
}

void LiveNameModel::SetAnswer(std::shared_ptr<const ColumnAnswer> answer) {
    // The rows stay the file list's rows: only what they show changes, which a long list
    // repaints at once where a reset would lay it out again.
    answer_ = std::move(answer);
    const int n = rowCount();
    if (n > 0) emit dataChanged(index(0), index(n - 1));
}

int LiveNameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : entries_->rowCount();
}

QVariant LiveNameModel::data(const QModelIndex& index, int role) const {
    if (!answer_ || !index.isValid() || index.row() >= rowCount()) return {};
    const int row = index.row();
    const bool provisional = answer_->extent == ColumnAnswer::Extent::Provisional;
    if (role == ProvisionalRole) return provisional;
    if (!answer_->IsTarget(row)) {
        if (role == Qt::AccessibleTextRole) return tr("no change");
        return {};
    }
    const TargetOutcome outcome = answer_->OutcomeOfRow(row);
    const bool fails = outcome.kind == TargetOutcome::Fails && !provisional;
    switch (role) {
        case Qt::DisplayRole:
            return outcome.newName;
        case Qt::ToolTipRole:
            if (fails) return tr("Will fail: %1").arg(outcome.reason);
            if (outcome.kind == TargetOutcome::Keeps) return {};
            return outcome.newName;
        case Qt::AccessibleTextRole:
            if (fails) {
                if (outcome.newName.isEmpty()) return tr("will fail: %1").arg(outcome.reason);
                return tr("%1, will fail: %2").arg(outcome.newName, outcome.reason);
            }
            if (outcome.newName.isEmpty()) return tr("no change");
            return outcome.newName;
        case Qt::ForegroundRole:
            if (provisional) return QApplication::palette().color(QPalette::PlaceholderText);
            if (!fails) return {};
            return QColor(0xc0, 0x10, 0x10);
        case Qt::DecorationRole:
            if (!fails) return {};
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        case RefusalRole:
            return fails ? outcome.reason : QString();
        default:
            return {};
    }
}

// What was read of one listing of the directory, kept for every naming of it: the targets an
// operation would collect with their directories' names. Made again for each new listing.
struct LiveColumn::ReadListing {
    std::mutex mutex;
    std::optional<TargetQuery> query;  // what `collected` was collected with
    CollectedTargets collected;
    PatternFactsCache facts;  // used by the column's one worker thread only

    CollectedTargets Collected(const QString& dirPath, const TargetQuery& wanted) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!query || query->mask != wanted.mask || query->kind != wanted.kind ||
            query->walk != wanted.walk) {
            collected = CollectTargets(dirPath, wanted, Listing::Keep);
            query = wanted;
        }
        return collected;
    }
};

namespace {

// What a naming of the column is given, all of it copied from the window's thread.
struct ColumnRequest {
    quint64 generation = 0;
    std::shared_ptr<std::atomic<quint64>> current;
    LiveScope scope;
    ColumnNaming naming;
    QStringList rows;           // the names of the file list's rows
    std::vector<int> selected;  // with "Selected Files Only": the selected rows, in order
    int firstOnScreen = 0;
    int lastOnScreen = -1;

    bool Stale() const { return current->load() != generation; }
};

}  // namespace

LiveColumn::LiveColumn(QListView* oldNames, std::function<LiveScope()> scope, QWidget* parent)
    : QObject(parent),
      oldNames_(oldNames),
      scope_(std::move(scope)),
      current_(std::make_shared<std::atomic<quint64>>(0)),
      listing_(std::make_shared<ReadListing>()) {
    list = new QListView(parent);
    list->setObjectName(QStringLiteral("lstNewName"));
    caption = BuddyLabel(tr("New Name"), list, parent);
    model = new LiveNameModel(oldNames_->model(), this);
    list->setModel(model);
    list->setItemDelegate(new LevelRows(oldNames_, list));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setUniformItemSizes(true);
    list->setFont(oldNames_->font());
    list->setVerticalScrollMode(oldNames_->verticalScrollMode());
    // The list of old names carries the one vertical scroll bar of the two.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int iconSide = list->fontMetrics().height() * 3 / 4;
    list->setIconSize(QSize(iconSide, iconSide));
    list->setTextElideMode(Qt::ElideMiddle);

    status = new QWidget(parent);
    status->setObjectName(QStringLiteral("namingStatus"));
    auto* row = new QHBoxLayout(status);
    row->setContentsMargins(0, 0, 0, 0);
    bar = new QProgressBar(status);
    bar->setObjectName(QStringLiteral("barNaming"));
    bar->setTextVisible(false);
    bar->setAccessibleName(tr("Naming"));
    count = new QLabel(status);
    count->setObjectName(QStringLiteral("lbNaming"));
    stop = new QPushButton(tr("Stop"), status);
    stop->setObjectName(QStringLiteral("cmdStopNaming"));
    stop->setToolTip(tr("Stop working out the new names"));
    row->addWidget(bar, 1);
    row->addWidget(count);
    row->addWidget(stop);
    connect(stop, &QPushButton::clicked, this, &LiveColumn::Stop);

    pool_ = new QThreadPool(this);
    pool_->setMaxThreadCount(1);

    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);
    connect(pause_, &QTimer::timeout, this, &LiveColumn::Start);
    slow_ = new QTimer(this);
    slow_->setSingleShot(true);
    slow_->setInterval(kProgressAfterMs);
    connect(slow_, &QTimer::timeout, this, &LiveColumn::ShowProgress);

    QScrollBar* oldBar = oldNames_->verticalScrollBar();
    QScrollBar* newBar = list->verticalScrollBar();
    connect(oldBar, &QScrollBar::valueChanged, this, [this, newBar](int value) {
        if (syncing_) return;
        syncing_ = true;
        newBar->setValue(value);
        syncing_ = false;
    });
    connect(newBar, &QScrollBar::valueChanged, this, [this, oldBar, newBar](int value) {
        if (syncing_) return;
        syncing_ = true;
        oldBar->setValue(value);
        newBar->setValue(oldBar->value());
        syncing_ = false;
    });
    connect(newBar, &QScrollBar::rangeChanged, this, [this, oldBar, newBar] {
        if (syncing_) return;
        syncing_ = true;
        newBar->setValue(oldBar->value());
        syncing_ = false;
    });
    // A new listing: what was read of the old one goes, and the column is named at once.
    connect(oldNames_->model(), &QAbstractItemModel::modelReset, this, [this] {
        listing_ = std::make_shared<ReadListing>();
        if (source_) Start();
    });
    connect(oldNames_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (shown_ && scope_().selectedOnly) Changed();
    });
    SetShown(false);
}

LiveColumn::~LiveColumn() {
    // The naming under way stops, and nothing of it reaches this object after it is gone.
    current_->fetch_add(1);
    pool_->clear();
    pool_->waitForDone();
}

void LiveColumn::Follow(std::function<std::optional<ColumnNaming>()> source) {
    source_ = std::move(source);
    if (!source_) {
        pause_->stop();
        Start();
        return;
    }
    Changed();
}

void LiveColumn::Changed() {
    if (source_ || shown_) pause_->start();
}

void LiveColumn::Drop() {
    generation_ = current_->fetch_add(1) + 1;
    running_ = false;
    slow_->stop();
}

void LiveColumn::Stop() {
    if (!running_) return;
    Drop();
    model->SetAnswer(nullptr);
    bar->hide();
    stop->hide();
    count->setText(tr("Stopped"));
    count->show();
    status->show();
}

void LiveColumn::Start() {
    pause_->stop();
    Drop();
    std::optional<ColumnNaming> naming = source_ ? source_() : std::nullopt;
    status->hide();
    if (!naming) {
        model->SetAnswer(nullptr);
        SetShown(false);
        return;
    }
    SetShown(true);

    ColumnRequest request;
    request.generation = generation_;
    request.current = current_;
    request.scope = scope_();
    request.naming = std::move(*naming);
    if (const auto* names = qobject_cast<const QStringListModel*>(oldNames_->model())) {
        request.rows = names->stringList();
    } else {
        for (int r = 0; r < oldNames_->model()->rowCount(); ++r)
            request.rows.append(oldNames_->model()->index(r, 0).data().toString());
    }
    if (request.scope.selectedOnly) {
        for (const QItemSelectionRange& range : oldNames_->selectionModel()->selection())
            for (int r = range.top(); r <= range.bottom(); ++r) request.selected.push_back(r);
        std::sort(request.selected.begin(), request.selected.end());
        request.selected.erase(std::unique(request.selected.begin(), request.selected.end()),
                               request.selected.end());
    }
    const QWidget* viewport = oldNames_->viewport();
    int first = oldNames_->indexAt(QPoint(2, 1)).row();
    int last = oldNames_->indexAt(QPoint(2, viewport->height() - 1)).row();
    if (first < 0) first = 0;
    // Below the last row, or before the list has its size: a screenful at most.
    if (last < 0) last = first + std::max(viewport->height(), 600) / 8;
    request.firstOnScreen = first;
    request.lastOnScreen = std::min<int>(last + 1, int(request.rows.size()) - 1);

    running_ = true;
    done_ = total_ = 0;
    slow_->start();
    pool_->start([this, request = std::move(request), listing = listing_]() mutable {
        if (request.Stale()) return;
        const LiveScope& scope = request.scope;
        auto whole = std::make_shared<ColumnAnswer>();
        // The targets as the operation's button would take them: the selected rows, or what the
        // directory holds for the query, whose first ones are the rows of the list.
        const CollectedTargets collected = listing->Collected(scope.dirPath, scope.query);
        if (request.Stale()) return;
        QStringList& targets = whole->targets;
        if (scope.selectedOnly) {
            whole->targetOfRow.assign(size_t(request.rows.size()), -1);
            for (int r : request.selected) {
                if (r >= request.rows.size()) continue;
                whole->targetOfRow[size_t(r)] = std::int32_t(targets.size());
                targets.append(request.rows[r]);
            }
        } else if (scope.query.walk == SubdirWalk::CurrentOnly) {
            targets = request.rows;  // row k is target k
        } else {
            // The walk lists the directory's own entries first, as the list shows them.
            targets = collected.targets;
            QHash<QString, std::int32_t> byName;
            whole->targetOfRow.assign(size_t(request.rows.size()), -1);
            for (qsizetype r = 0; r < request.rows.size(); ++r) {
                if (r < targets.size() && targets[r] == request.rows[r]) {
                    whole->targetOfRow[size_t(r)] = std::int32_t(r);
                    continue;
                }
                // The directory changed since the list was filled: rows found by name.
                if (byName.isEmpty())
                    for (qsizetype t = 0; t < targets.size(); ++t)
                        byName.insert(targets[t], std::int32_t(t));
                whole->targetOfRow[size_t(r)] = byName.value(request.rows[r], -1);
            }
        }
        RenameJob job;
        job.dirPath = scope.dirPath;
        job.targets = targets;
        job.listed = collected.listed;
        job.namer = request.naming.namerWithFacts ? request.naming.namerWithFacts(&listing->facts)
                                                  : request.naming.namer;
        job.order = RenameOrderFor(scope.query);
        job.companions = scope.companions;

        NamingControl control;
        const auto targetOf = [&whole](int r) -> std::int32_t {
            return whole->targetOfRow.empty() ? r : whole->targetOfRow[size_t(r)];
        };
        for (int r = request.firstOnScreen; r <= request.lastOnScreen; ++r)
            if (whole->IsTarget(r)) control.first.push_back(targetOf(r));

        // A large batch: the rows on screen named alone, unplanned, for a first look.
        if (targets.size() > kProvisionalAbove && !control.first.empty()) {
            auto part = std::make_shared<ColumnAnswer>();
            part->extent = ColumnAnswer::Extent::Provisional;
            part->targetOfRow.assign(size_t(request.rows.size()), -1);
            for (int r = request.firstOnScreen; r <= request.lastOnScreen; ++r) {
                if (!whole->IsTarget(r)) continue;
                part->targetOfRow[size_t(r)] = std::int32_t(part->targets.size());
                part->targets.append(targets[targetOf(r)]);
            }
            NamingControl partControl;
            partControl.progress = [&request](qsizetype, qsizetype) { return !request.Stale(); };
            const NamingInput input{job.dirPath, part->targets, &job.listed, &partControl};
            part->names = job.namer(input);
            if (part->names.size() != size_t(part->targets.size()) || request.Stale()) return;
            auto shown = std::make_shared<std::atomic<bool>>(false);
            QMetaObject::invokeMethod(
                this,
                [this, generation = request.generation, part = std::move(part), shown]() mutable {
                    Answered(generation, std::move(part));
                    *shown = true;
                },
                Qt::QueuedConnection);
            // The whole naming waits until the first look is on screen (a moment at most), so
            // that it does not hold up the window that paints it.
            QElapsedTimer waited;
            waited.start();
            while (!*shown && !request.Stale() && waited.elapsed() < kFirstLookWaitMs)
                QThread::msleep(1);
        }

        QElapsedTimer sinceProgress;
        sinceProgress.start();
        control.progress = [this, &request, &sinceProgress](qsizetype done, qsizetype total) {
            if (request.Stale()) return false;
            if (sinceProgress.elapsed() >= kProgressEveryMs) {
                sinceProgress.restart();
                QMetaObject::invokeMethod(
                    this,
                    [this, generation = request.generation, done, total] {
                        Progressed(generation, done, total);
                    },
                    Qt::QueuedConnection);
            }
            return true;
        };
        std::optional<BatchPreview> preview = PreviewBatch(job, &control);
        if (!preview || request.Stale()) return;
        whole->preview = std::move(*preview);
        if (request.naming.leading == ColumnNaming::Leading::NaturalOrder) {
            std::vector<qsizetype> order = NaturalOrder(targets);
            order.resize(std::min<size_t>(order.size(), 10));
            whole->leading = std::move(order);
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation = request.generation, whole = std::move(whole)]() mutable {
                Answered(generation, std::move(whole));
            },
            Qt::QueuedConnection);
    });
}

void LiveColumn::Answered(quint64 generation, std::shared_ptr<const ColumnAnswer> answer) {
    if (generation != generation_) return;  // a newer input has come since
    const bool whole = answer->extent == ColumnAnswer::Extent::Whole;
    if (whole) {
        running_ = false;
        slow_->stop();
        status->hide();
    }
    model->SetAnswer(answer);
    if (!whole && list->isVisible()) list->viewport()->repaint();
    if (whole && onAnswer) onAnswer(*answer);
}

void LiveColumn::Progressed(quint64 generation, qsizetype done, qsizetype total) {
    if (generation != generation_ || !running_) return;
    done_ = done;
    total_ = total;
    if (status->isVisible() && bar->isVisible()) ShowProgress();
}

void LiveColumn::ShowProgress() {
    if (!running_) return;
    if (total_ > 0) {
        bar->setRange(0, int(std::min<qsizetype>(total_, INT_MAX)));
        bar->setValue(int(std::min<qsizetype>(done_, INT_MAX)));
        count->setText(tr("%1 of %2").arg(done_).arg(total_));
    } else {
        bar->setRange(0, 0);  // no count known yet: a busy bar
        count->setText(tr("Naming..."));
    }
    bar->show();
    count->show();
    stop->show();
    status->show();
}

void LiveColumn::SetShown(bool shown) {
    shown_ = shown;
    caption->setVisible(shown);
    list->setVisible(shown);
    if (!shown) status->hide();
    // Both lists keep a horizontal scroll bar while they stand side by side, so that their rows
    // stay level down to the last one.
    oldNames_->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    if (shown) list->verticalScrollBar()->setValue(oldNames_->verticalScrollBar()->value());
}
