// The frame "Rename" that stands on each of the tabs "&Advanced 1", "&Adv 2", "&Mp3" and
// "Pa&ttern": the target choice "All Files" / "Selected Files Only" and "Include Files Within
// Subdirs" and "Companion files too". The main window keeps the copies in step; operations read
// the first one.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QRadioButton;
class QVBoxLayout;

class RenameFrame : public QGroupBox {
    Q_OBJECT
  public:
    /// Copy `copy` (0 to 3) holds optRename(2 * copy), optRename(2 * copy + 1), chkSubdirs(copy)
    /// and chkCompanions(copy).
    RenameFrame(int copy, QWidget* parent = nullptr);

    QRadioButton* allFiles = nullptr;      // optRename(2 * copy)
    QRadioButton* selectedOnly = nullptr;  // optRename(2 * copy + 1)
    QCheckBox* subdirs = nullptr;          // chkSubdirs(copy)
    QCheckBox* companions = nullptr;       // chkCompanions(copy)
    QVBoxLayout* rows = nullptr;           // further rows of the frame go here
};
