// The tab "&Simple": renaming by hand, all at once. Beside the file list lstFile(0) the text
// `txtFile` holds one line per entry, prefilled with the entry's name without its extension; the
// line count always equals the entry count, and a click or an Up or Down arrow in the text
// selects the entry of that line and the whole line. "&Rename <<----------" renames every entry
// whose line was changed. The tab also holds the reload, the update check and "&About".
#pragma once

#include <QStringList>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QVBoxLayout;
class TabHost;

class SimpleTab : public QWidget {
    Q_OBJECT
  public:
    explicit SimpleTab(TabHost& host, QWidget* parent = nullptr);

    /// The file list whose entries the lines belong to (lstFile(0)). It takes its place beside
    /// the text, row for row with its lines, and the two scroll together.
    void AttachFileList(QListView* list);
    /// Rebuilds the text from the file list: one line per entry, its name without extension.
    /// With no entry the text is empty and the box is disabled.
    void FillNewNameText();
    /// The entries of the file list, in its order.
    QStringList Entries() const;
    /// The lines of the text as the user left them.
    QStringList Lines() const;

    QPlainTextEdit* txtFile = nullptr;
    QPushButton* cmdRename = nullptr;        // "&Rename <<----------"
    QPushButton* cmdReload = nullptr;        // "&Refresh <<--------": reloads the file list
    QPushButton* cmdCheckVersion = nullptr;  // "&Check For Update"
    QPushButton* cmdAbout = nullptr;         // "&About"
    QSplitter* names = nullptr;              // the old names beside the new ones
    QHBoxLayout* oldNameRow = nullptr;       // the caption row above the old names

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QGridLayout* grid = nullptr;     // column 0: old and new names; column 1: the buttons
    QVBoxLayout* buttons = nullptr;  // the button column, top to bottom

  private:
    QString Text() const;
    void txtFile_Change();
    void txtFile_Click();
    void lstFile_Click();
    void cmdRename_Click();
    void cmdAbout_Click();
    /// The height of a line of the text, which every row of the old names takes as well.
    int LineHeight() const;

    TabHost& host_;
    QListView* list_ = nullptr;
    QVBoxLayout* oldColumn_ = nullptr;
    bool correcting_ = false;  // KeepLineCount is putting the text right
    bool scrolling_ = false;   // one of the two is following the other's scroll
};
