// The common shape of the tabs "&Advanced 1", "&Adv 2" and "&Mp3": the frame "Rename" with the
// target choice in the left column, the operations in sections down the right column. An
// operation's controls go into a section of their own (AddSection), so a tab grows by adding
// sections.
#pragma once

#include <QWidget>
#include <optional>

#include "app/live_column.h"

class QBoxLayout;
class QGridLayout;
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
    /// A new section at the bottom of the right column: a frame with `title`, or a bare row
    /// when the title is empty. Returns the section's layout, to which its controls are added.
    QBoxLayout* AddSection(const QString& title, const QString& objectName = QString());
    /// The left column, below the frame "Rename".
    QVBoxLayout* leftColumn = nullptr;
    TabHost& host_;

  private:
    QVBoxLayout* rightColumn_ = nullptr;
};
