// The common shape of the tabs "&Advanced 1", "&Adv 2", "&Mp3" and "Pa&ttern": the window's file
// list (which the window puts there while the tab is showing) beside the operation's panel. The
// panel holds the frame "Rename" with the target choice at the top left, a column of small
// controls beside it, and the operations in sections below, each as wide as the panel; a tab
// grows by adding sections (AddSection), and the panel grows taller rather than wider.
#pragma once

#include <QWidget>
#include <optional>

#include "app/live_column.h"

class QBoxLayout;
class QGridLayout;
class QSplitter;
class QVBoxLayout;
class RenameFrame;
class TabHost;

class OperationTab : public QWidget {
    Q_OBJECT
  public:
    /// `copy` is the frame's copy number (0 on "&Advanced 1", 1 on "&Adv 2", 2 on "&Mp3");
    /// `host` is the window the operations run through.
    OperationTab(int copy, TabHost& host, QWidget* parent = nullptr);

    RenameFrame* renameFrame = nullptr;
    /// The file list in front of `panel` while the tab is showing.
    QSplitter* listSplit = nullptr;
    /// The operation's controls.
    QWidget* panel = nullptr;

    /// The namer of the operation whose inputs the user set up last (the one its button runs),
    /// for the column beside the file list; nothing while none of its operations has inputs to
    /// show.
    virtual std::optional<ColumnNaming> ColumnNamer() const { return std::nullopt; }
    /// The column's whole answer for ColumnNamer() came.
    virtual void ColumnAnswered(const ColumnAnswer& answer) { (void)answer; }

  signals:
    /// The inputs behind LiveRenaming() changed.
    void liveRenamingChanged();

  protected:
    /// A new section at the bottom of the panel, as wide as the panel: a frame with `title`, or
    /// a bare row when the title is empty. Returns the section's layout, to which its controls
    /// are added.
    QBoxLayout* AddSection(const QString& title, const QString& objectName = QString());
    /// The column beside the frame "Rename", top to bottom.
    QVBoxLayout* besideFrame = nullptr;
    TabHost& host_;

  private:
    QVBoxLayout* sections_ = nullptr;
};
