/*
 * Shows the directory hierarchy from "/" as a lazily filled tree, each item holding its full path
 * and a flag telling whether its subdirectories were read. ItemFor walks a path from the root,
 * reading each level it passes, and setPath, Refresh and the activation handler all find their
 * node through it. Reloading a node deletes and rebuilds its children, so item pointers below it
 * do not survive a reload.
 */
#include "app/dir_tree.h"

#include <QDir>
#include <QHeaderView>

#include "core/browse/targets.h"
#include "platform/dir_listing.h"

namespace {

// The item's full path, the key ItemFor matches on.
constexpr int kPathRole = Qt::UserRole;
// Set once the item's subdirectories have been read; before that the item shows an expand
// indicator regardless.
constexpr int kLoadedRole = Qt::UserRole + 1;

// Avoids a double slash under the root: ("/", "home") gives "/home", ("/home", "a") gives
// "/home/a".
QString ChildPath(const QString& parent, const QString& name) {
    return parent.endsWith(QLatin1Char('/')) ? parent + name : parent + QLatin1Char('/') + name;
}

}  // namespace

QString NormalDirPath(const QString& dir) {
    // A relative path is taken against the process's current directory; cleanPath drops "." and
    // ".." parts and a trailing slash, so "/home/a/../b/" becomes "/home/b".
    return QDir::cleanPath(QDir::current().absoluteFilePath(dir));
}

DirTree::DirTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false);  // a double click opens the directory instead
    // The column grows to the longest shown name instead of eliding it, and the view scrolls
    // sideways.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { LoadChildren(item); });
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item, int) { onItemActivated(item); });
}

void DirTree::LoadChildren(QTreeWidgetItem* item, bool reload) {
    if (item->data(0, kLoadedRole).toBool() && !reload) return;
    // The old children are deleted, so any pointer to them dangles after a reload.
    qDeleteAll(item->takeChildren());
    item->setData(0, kLoadedRole, true);
    const QString dir = item->data(0, kPathRole).toString();
    QStringList names;
    // A directory that cannot be listed is still marked read, with no children.
    if (const auto entries = platform::ListDirectory(dir)) {
        for (const auto& entry : *entries)
            if (entry.type == platform::EntryType::Directory) names.append(entry.name);
    }
    SortNames(names);
    QList<QTreeWidgetItem*> children;
    children.reserve(names.size());
    for (const QString& name : names) {
        auto* child = new QTreeWidgetItem(QStringList(name));
        child->setData(0, kPathRole, ChildPath(dir, name));
        child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        children.append(child);
    }
    item->addChildren(children);
    // After reading, only a node with subdirectories keeps its indicator.
    item->setChildIndicatorPolicy(children.isEmpty() ? QTreeWidgetItem::DontShowIndicator
                                                     : QTreeWidgetItem::ShowIndicator);
}

QTreeWidgetItem* DirTree::ItemFor(const QString& dir) {
    // The root item is made on first use.
    if (topLevelItemCount() == 0) {
        auto* root = new QTreeWidgetItem(QStringList(QStringLiteral("/")));
        root->setData(0, kPathRole, QStringLiteral("/"));
        addTopLevelItem(root);
    }
    QTreeWidgetItem* item = topLevelItem(0);
    QString walked = QStringLiteral("/");
    for (const QString& part : dir.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Each level is read once; it is listed again only when the wanted child is missing.
        LoadChildren(item);
        walked = ChildPath(walked, part);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (item->child(i)->data(0, kPathRole).toString() == walked) next = item->child(i);
        if (!next) {
            // New since the node was read, or reached through a symbolic link.
            LoadChildren(item, true);
            for (int i = 0; i < item->childCount() && !next; ++i)
                if (item->child(i)->data(0, kPathRole).toString() == walked) next = item->child(i);
        }
        // Still absent after a reload: a node is added for it so the walk can go on down.
        if (!next) {
            next = new QTreeWidgetItem(item, QStringList(part));
            next->setData(0, kPathRole, walked);
            next->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        // Every node on the way is opened; the last one is left to the caller.
        item->setExpanded(true);
        item = next;
    }
    return item;
}

platform::Failure DirTree::setPath(const QString& dir) {
    const QString wanted = NormalDirPath(dir);
    // The directory is checked before the tree is touched, so on failure the selection and path_
    // stay as they were.
    if (platform::Failure failure = platform::OpenDirectoryError(wanted)) return failure;
    QTreeWidgetItem* item = ItemFor(wanted);
    LoadChildren(item);
    item->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item);
    // pathChanged fires only on a real change; choosing the same directory again just reselects
    // it.
    if (wanted != path_) {
        path_ = wanted;
        emit pathChanged(path_);
    }
    return {};
}

void DirTree::Refresh() {
    // Nothing happens before the first successful setPath.
    if (path_.isEmpty()) return;
    QTreeWidgetItem* item = ItemFor(path_);
    // A forced reload, which rebuilds the current node's children.
    LoadChildren(item, true);
    item->setExpanded(true);
    setCurrentItem(item);
}

void DirTree::onItemActivated(QTreeWidgetItem* item) {
    const QString dir = item->data(0, kPathRole).toString();
    // A failure tests true; without one the directory is now current and nothing more is needed.
    if (!setPath(dir)) return;
    // Gone or closed to us: read its parent again, once the view is done with the item.
    QTreeWidgetItem* parentItem = item->parent();
    const QString parentPath = parentItem ? parentItem->data(0, kPathRole).toString() : QString();
    // Queued so that the reload, which deletes the activated item, runs after the view has
    // finished handling the activation.
    QMetaObject::invokeMethod(
        this,
        [this, parentPath] {
            // The root has no parent path and is not reloaded; the current node is looked up anew
            // because the reload replaced the items.
            if (!parentPath.isEmpty()) LoadChildren(ItemFor(parentPath), true);
            if (!path_.isEmpty()) setCurrentItem(ItemFor(path_));
        },
        Qt::QueuedConnection);
}
