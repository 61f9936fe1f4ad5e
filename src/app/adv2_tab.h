// The tab "&Adv 2": the frame "Rename", the file attributes, the case operations, and the date
// and time boxes that set the created or last-modified time. The seven boxes follow the rules of
// DateTimeBoxes: every change, focus change and arrow click goes through it, and the boxes then
// show what it holds.
#pragma once

#include <QDateTime>
#include <functional>

#include "app/operation_tab.h"
#include "core/fileprops/date_time_boxes.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class SpinArrows;

class Adv2Tab : public OperationTab {
    Q_OBJECT
  public:
    explicit Adv2Tab(TabHost& host, QWidget* parent = nullptr);

    QCheckBox* chkAttr[4] = {};  // "Read-only", "Archive", "Hidden", "System"
    QPushButton* cmdAttribute = nullptr;
    QPushButton* cmdCapFirst = nullptr;
    QPushButton* cmdCapEachFirst = nullptr;
    QPushButton* cmdCaseConvert[2] = {};  // upper case, lower case
    QLineEdit* txtDate[3] = {};           // month, day, year
    QLineEdit* txtTime[4] = {};           // hour, minute, second, AM/PM
    SpinArrows* UpDown1 = nullptr;        // steps the box that last had the focus
    QPushButton* cmdCurrent = nullptr;
    QPushButton* cmdSetTime[2] = {};  // "Set Created", "Set Last Modified"

    /// The clock "Current" reads (local time).
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The parts of the tab, built in this order by the constructor.
    void BuildAttributes();
    void BuildCaseSection();
    void BuildDateTimeSection();
    void ConnectControls();

    QLineEdit* Box(DateTimeBox box) const;
    /// Puts the texts of `boxes_` into the boxes and its spin value into UpDown1.
    void ShowBoxes();

    void cmdAttribute_Click();
    void cmdCaseConvert_Click(int index);
    void cmdCapFirst_Click();
    void cmdCapEachFirst_Click();
    void txtBox_Change(DateTimeBox box);
    void UpDown1_Change(int value);
    void cmdCurrent_Click();
    void cmdSetTime_Click(int index);

    DateTimeBoxes boxes_;
    bool showing_ = false;  // the boxes are being set from boxes_
};
