// The preview window: the pending renames, old names on the left and new names on the right, shown
// modally before anything is renamed. When some pairs will fail, a line above the lists says how
// many, and a third column says beside each shown pair that fails why, in words. Continue answers
// yes; Cancel, Escape and the window's close box answer no. The window only shows: the run renames
// with its own pairs.
#pragma once

#include <QDialog>
#include <vector>

#include "core/run/front_end.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class Preview : public QDialog {
    Q_OBJECT
  public:
    explicit Preview(QWidget* parent = nullptr);

    /// Fills the two columns (the first 100 pairs, or all, as the request says) and the caption.
    void Fill(const PreviewRequest& request);
    /// Shows the window modally; true when the user chose Continue. The columns are emptied after.
    bool Ask();

    QListWidget* List1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* failSummary = nullptr;       // "N of M pair(s) will fail: ..."; hidden when none will
    QListWidget* failReasons = nullptr;  // per shown pair: empty, or "will fail: REASON"
    /// The answer of the last Ask(): true for Continue only.
    bool PreviewOK = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Text1_Click();

    QLabel* failLabel_ = nullptr;
};
