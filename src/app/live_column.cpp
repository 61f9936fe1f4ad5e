#include "app/live_column.h"

#include <QApplication>
#include <QColor>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "app/buddy_label.h"
#include "core/names/name_parts.h"
#include "platform/dir_listing.h"
#include "platform/file_names.h"

LiveRename LiveRenameOf(NameTransform transform) {
    return {[transform = std::move(transform)](const QString& target, qsizetype) {
        return transform(target);
    }};
}

LiveNameModel::LiveNameModel(QAbstractItemModel* entries, QItemSelectionModel* selection,
                             QObject* parent)
    : QAbstractListModel(parent), entries_(entries), selection_(selection) {
    connect(entries_, &QAbstractItemModel::modelAboutToBeReset, this,
            &LiveNameModel::beginResetModel);
    connect(entries_, &QAbstractItemModel::modelReset, this, [this] {
        rows_.clear();
        byName_.reset();
        selected_.reset();
        endResetModel();
    });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(entries_, signal, this, &LiveNameModel::Reset);
    connect(entries_, &QAbstractItemModel::dataChanged, this, &LiveNameModel::Reset);
}

void LiveNameModel::Reset() {
    beginResetModel();
    rows_.clear();
    byName_.reset();
    selected_.reset();
    endResetModel();
}

void LiveNameModel::SetRename(std::optional<LiveRename> rename, const LiveScope& scope) {
    rename_ = std::move(rename);
    if (scope.dirPath != scope_.dirPath || !rename_) byName_.reset();
    scope_ = scope;
    nameMax_ = rename_ ? platform::NameMax(scope_.dirPath) : 255;
    if (nameMax_ <= 0) nameMax_ = 255;
    rows_.clear();
    selected_.reset();
    const int n = rowCount();
    if (n > 0) emit dataChanged(index(0), index(n - 1));
}

void LiveNameModel::Invalidate() {
    rows_.clear();
    selected_.reset();
}

int LiveNameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : entries_->rowCount();
}

QString LiveNameModel::OldName(int row) const {
    return entries_->index(row, 0).data().toString();
}

bool LiveNameModel::IsTarget(int row) const {
    return !scope_.selectedOnly || selection_->isRowSelected(row, QModelIndex());
}

qsizetype LiveNameModel::Ordinal(int row) const {
    if (!scope_.selectedOnly) return row;
    if (!selected_) {
        // The selection as sorted, merged row ranges.
        std::vector<std::pair<int, int>> ranges;
        for (const QItemSelectionRange& range : selection_->selection())
            ranges.emplace_back(range.top(), range.bottom());
        std::sort(ranges.begin(), ranges.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& range : ranges) {
            if (!merged.empty() && range.first <= merged.back().second + 1)
                merged.back().second = std::max(merged.back().second, range.second);
            else
                merged.push_back(range);
        }
        selected_ = std::move(merged);
    }
    qsizetype before = 0;
    for (const auto& [top, bottom] : *selected_) {
        if (top >= row) break;
        before += std::min(bottom, row - 1) - top + 1;
    }
    return before;
}

int LiveNameModel::RowNamed(const QString& name) const {
    if (!byName_) {
        // Rows by the hash of their names, in a table of its own: built the first time a new name
        // is found on disk, in a few milliseconds for 100,000 names.
        byName_.emplace();
        if (const auto* list = qobject_cast<const QStringListModel*>(entries_)) {
            byName_->names = list->stringList();
        } else {
            for (int row = 0; row < entries_->rowCount(); ++row)
                byName_->names.append(OldName(row));
        }
        size_t size = 1024;
        while (size < size_t(byName_->names.size()) * 2) size *= 2;
        byName_->table.assign(size, -1);
        const size_t mask = size - 1;
        for (int row = 0; row < byName_->names.size(); ++row) {
            size_t i = qHash(byName_->names.at(row)) & mask;
            while (byName_->table[i] >= 0) i = (i + 1) & mask;
            byName_->table[i] = row;
        }
    }
    const size_t mask = byName_->table.size() - 1;
    for (size_t i = qHash(name) & mask; byName_->table[i] >= 0; i = (i + 1) & mask)
        if (byName_->names.at(byName_->table[i]) == name) return byName_->table[i];
    return -1;
}

std::optional<QString> LiveNameModel::NewNameOf(int row) const {
    if (!rename_ || !IsTarget(row)) return std::nullopt;
    return rename_->newName(OldName(row), Ordinal(row));
}

// The checks the rename plan makes before anything moves, for one row: a name that is no name,
// one too long for the directory, and one held by an entry that does not move away first.
QString LiveNameModel::Refusal(int row, const QString& oldName, const QString& newName) const {
    QString reason = InvalidNameReason(newName);
    if (!reason.isEmpty()) return reason;
    bool storable = true;
    const QByteArray bytes = platform::EncodeName(newName, &storable);
    if (!storable) return QStringLiteral("invalid name");
    if (bytes.size() > nameMax_) return QStringLiteral("file name too long");
    if (newName == oldName || !platform::EntryExists(scope_.dirPath + newName)) return {};
    const int holder = RowNamed(newName);
    if (holder < 0) {
        // Not listed: another entry, or this one under a file system that ignores case.
        if (newName.compare(oldName, Qt::CaseInsensitive) == 0) return {};
        return QStringLiteral("file exists");
    }
    if (holder == row) return {};
    const std::optional<QString> holderMoves = NewNameOf(holder);
    if (holderMoves && *holderMoves != newName) return {};  // it moves away first
    return QStringLiteral("file exists");
}

LiveNameModel::Row LiveNameModel::Work(int row) const {
    Row result;
    const std::optional<QString> newName = NewNameOf(row);
    if (!newName) return result;
    result.target = true;
    result.newName = *newName;
    result.refusal = Refusal(row, OldName(row), *newName);
    return result;
}

const LiveNameModel::Row& LiveNameModel::RowAt(int row) const {
    auto it = rows_.find(row);
    if (it == rows_.end()) it = rows_.insert(row, Work(row));
    return *it;
}

void LiveNameModel::Compute(int first, int last) {
    if (!rename_) return;
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (first > last) return;
    // Work every row anew, so that a duplicate marked before is looked at again.
    for (int row = first; row <= last; ++row) rows_.insert(row, Work(row));
    // Of two rows with one new name, the one that runs later is refused.
    QHash<QString, int> taken;
    const bool reverse = scope_.order == RenameOrder::Reverse;
    for (int k = first; k <= last; ++k) {
        const int row = reverse ? last - (k - first) : k;
        Row& r = rows_[row];
        if (!r.target || !r.refusal.isEmpty()) continue;
        const auto held = taken.constFind(r.newName);
        if (held != taken.constEnd())
            r.refusal = QStringLiteral("same new name as %1").arg(OldName(*held));
        else
            taken.insert(r.newName, row);
    }
    emit dataChanged(index(first), index(last));
}

QVariant LiveNameModel::data(const QModelIndex& index, int role) const {
    if (!rename_ || !index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = RowAt(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return row.newName;
        case Qt::ToolTipRole:
            if (!row.target) return {};
            return row.refusal.isEmpty() ? row.newName
                                         : QStringLiteral("Will fail: %1").arg(row.refusal);
        case Qt::AccessibleTextRole:
            if (!row.target) return QStringLiteral("no change");
            if (row.refusal.isEmpty()) return row.newName;
            if (row.newName.isEmpty()) return QStringLiteral("will fail: %1").arg(row.refusal);
            return QStringLiteral("%1, will fail: %2").arg(row.newName, row.refusal);
        case Qt::ForegroundRole:
            if (row.refusal.isEmpty()) return {};
            return QColor(0xc0, 0x10, 0x10);
        case Qt::DecorationRole:
            if (row.refusal.isEmpty()) return {};
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        case RefusalRole:
            return row.refusal;
        default:
            return {};
    }
}

LiveColumn::LiveColumn(QListView* oldNames, std::function<LiveScope()> scope, QWidget* parent)
    : QObject(parent), oldNames_(oldNames), scope_(std::move(scope)) {
    list = new QListView(parent);
    list->setObjectName(QStringLiteral("lstNewName"));
    caption = BuddyLabel(QStringLiteral("New Name"), list, parent);
    model = new LiveNameModel(oldNames_->model(), oldNames_->selectionModel(), this);
    list->setModel(model);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(oldNames_->verticalScrollMode());
    // The list of old names carries the one vertical scroll bar of the two.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int iconSide = list->fontMetrics().height() * 3 / 4;
    list->setIconSize(QSize(iconSide, iconSide));
    list->setTextElideMode(Qt::ElideMiddle);

    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);
    connect(pause_, &QTimer::timeout, this, &LiveColumn::Apply);

    QScrollBar* oldBar = oldNames_->verticalScrollBar();
    QScrollBar* newBar = list->verticalScrollBar();
    connect(oldBar, &QScrollBar::valueChanged, this, [this, newBar](int value) {
        if (syncing_) return;
        syncing_ = true;
        ComputeOnScreen();
        newBar->setValue(value);
        syncing_ = false;
    });
    connect(newBar, &QScrollBar::valueChanged, this, [this, oldBar, newBar](int value) {
        if (syncing_) return;
        syncing_ = true;
        oldBar->setValue(value);
        ComputeOnScreen();
        newBar->setValue(oldBar->value());
        syncing_ = false;
    });
    connect(newBar, &QScrollBar::rangeChanged, this, [this, oldBar, newBar] {
        if (syncing_) return;
        syncing_ = true;
        newBar->setValue(oldBar->value());
        syncing_ = false;
    });
    // A new listing is shown at once, under the directory it came from.
    connect(oldNames_->model(), &QAbstractItemModel::modelReset, this, [this] {
        if (source_) Apply();
    });
    connect(oldNames_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (model->Active() && scope_().selectedOnly) Changed();
    });
    SetShown(false);
}

void LiveColumn::Follow(std::function<std::optional<LiveRename>()> source) {
    source_ = std::move(source);
    if (!source_) {
        pause_->stop();
        Apply();
        return;
    }
    Changed();
}

void LiveColumn::Changed() {
    if (source_ || model->Active()) pause_->start();
}

void LiveColumn::Apply() {
    pause_->stop();
    std::optional<LiveRename> rename = source_ ? source_() : std::nullopt;
    const bool shown = rename.has_value();
    model->SetRename(std::move(rename), scope_());
    SetShown(shown);
    if (shown) ComputeOnScreen();
}

void LiveColumn::ComputeOnScreen() {
    if (!model->Active() || model->rowCount() == 0) return;
    const QWidget* viewport = oldNames_->viewport();
    int first = oldNames_->indexAt(QPoint(2, 1)).row();
    int last = oldNames_->indexAt(QPoint(2, viewport->height() - 1)).row();
    if (first < 0) first = 0;
    // Below the last row, or before the list has its size: a screenful at most.
    if (last < 0) last = first + std::max(viewport->height(), 600) / 8;
    model->Compute(first, last + 1);
}

void LiveColumn::SetShown(bool shown) {
    caption->setVisible(shown);
    list->setVisible(shown);
    // Both lists keep a horizontal scroll bar while they stand side by side, so that their rows
    // stay level down to the last one.
    oldNames_->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    if (shown) list->verticalScrollBar()->setValue(oldNames_->verticalScrollBar()->value());
}
