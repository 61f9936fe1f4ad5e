// The directory tree `Dir1`: directories only, from "/" down, the current path expanded and
// selected. A directory's subdirectories are read when its node is first opened. Opening a node
// (double click or Enter) makes it the current directory; a single click only selects it.
#pragma once

#include <QString>
#include <QTreeWidget>

#include "platform/failure.h"

class DirTree : public QTreeWidget {
    Q_OBJECT
  public:
    explicit DirTree(QWidget* parent = nullptr);

    /// The current directory: an absolute path without a trailing "/" (except "/" itself).
    QString path() const { return path_; }

    /// Makes `dir` the current directory; the failure when it cannot be opened (the current
    /// directory then stays). Emits pathChanged when the path changes.
    platform::Failure setPath(const QString& dir);

    /// Reads the current directory's subdirectories again.
    void Refresh();

  signals:
    void pathChanged(const QString& path);

  private:
    QTreeWidgetItem* ItemFor(const QString& dir);
    void LoadChildren(QTreeWidgetItem* item, bool reload = false);
    void onItemActivated(QTreeWidgetItem* item);

    QString path_;
};

/// The path in the form DirTree keeps: absolute, cleaned, no trailing "/" except for "/".
QString NormalDirPath(const QString& dir);
