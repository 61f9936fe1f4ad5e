/*
 * Builds the "Adv 2" operation tab: four attribute check boxes with an apply button, four
 * case-changing rename buttons placed beside the rename frame, and seven date and time boxes with
 * spin arrows and buttons that set created or last-modified times. The constructor builds the
 * sections and only then calls ConnectControls, which needs every widget to exist. The seven boxes
 * keep no state of their own: each text change, focus change, arrow step or "Current" click is
 * passed to the DateTimeBoxes member boxes_, and ShowBoxes writes its texts and spin value back,
 * with showing_ suppressing the echo. The action buttons collect targets through the TabHost and
 * pass them, with the texts of boxes_ or the attribute bits, to SetFileTimes or ApplyAttributes,
 * or run a case transform through the host.
 */
#include "app/adv2_tab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

#include "app/named_button.h"
#include "app/spin_arrows.h"
#include "app/tab_host.h"
#include "core/fileprops/apply_attributes.h"
#include "core/fileprops/set_file_times.h"
#include "core/transform/letter_case.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Pairs a check box caption, marked for translation in the Adv2Tab context, with the attribute bit
// it adds to the mask in cmdAttribute_Click.
struct AttributeBox {
    const char* caption;
    unsigned bit;
};

// chkAttr(0) to chkAttr(3), in this order.
constexpr AttributeBox kAttributeBoxes[] = {
    {QT_TRANSLATE_NOOP("Adv2Tab", "Read-only"), platform::kAttrReadOnly},
    {QT_TRANSLATE_NOOP("Adv2Tab", "Archive"), platform::kAttrArchive},
    {QT_TRANSLATE_NOOP("Adv2Tab", "Hidden"), platform::kAttrHidden},
    {QT_TRANSLATE_NOOP("Adv2Tab", "System"), platform::kAttrSystem},
};

// All seven boxes in one list, walked by ConnectControls, ShowBoxes and eventFilter.
constexpr DateTimeBox kAllBoxes[] = {DateTimeBox::Month, DateTimeBox::Day,    DateTimeBox::Year,
                                     DateTimeBox::Hour,  DateTimeBox::Minute, DateTimeBox::Second,
                                     DateTimeBox::AmPm};

// A small box for one field of the date or the time, as wide as its most characters.
QLineEdit* FieldBox(const QString& name, const QString& accessibleName, int maxLength,
                    QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    // The width fits one character more than the limit, measured in the wide letter M, plus 12
    // pixels for the frame; the year box, with limit 4, is sized for five M.
    box->setFixedWidth(
        box->fontMetrics().horizontalAdvance(QString(maxLength + 1, QLatin1Char('M'))) + 12);
    return box;
}

// The boxes of one field row, close together, with `separator` shown between them.
QHBoxLayout* FieldRow(std::initializer_list<QLineEdit*> boxes, const QString& separator,
                      QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    for (QLineEdit* box : boxes) {
        // A separator label goes in before every box but the first, so three boxes give box,
        // separator, box, separator, box.
        if (row->count() > 0) {
            auto* label = new QLabel(separator, parent);
            label->setAlignment(Qt::AlignCenter);
            row->addWidget(label);
        }
        row->addWidget(box);
    }
    return row;
}

}  // namespace

// The case buttons go into besideFrame first, before the attribute and date sections are added;
// ConnectControls must come last because it connects widgets from all three Build methods.
Adv2Tab::Adv2Tab(TabHost& host, QWidget* parent) : OperationTab(1, host, parent) {
    BuildCaseSection();
    BuildAttributes();
    BuildDateTimeSection();
    ConnectControls();
}

void Adv2Tab::BuildAttributes() {
    // The four boxes two by two, the button beside them.
    QBoxLayout* frame = AddSection(tr("File Attributes"), QStringLiteral("fraAttributes"));
    // AddSection returns the section's layout, and its parent widget is the frame that the check
    // boxes and the button are created in.
    QWidget* attributes = frame->parentWidget();
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        chkAttr[i] = new QCheckBox(tr(kAttributeBoxes[i].caption), attributes);
        chkAttr[i]->setObjectName(QStringLiteral("chkAttr(%1)").arg(i));
        // i / 2 gives the row and i % 2 the column, so Read-only and Archive share the first row
        // and Hidden and System the second.
        boxes->addWidget(chkAttr[i], i / 2, i % 2);
    }
    cmdAttribute =
        NamedButton(tr("&Apply Attribute(s)"), QStringLiteral("cmdAttribute"), attributes);
    // The button spans both rows in column 2, centred vertically, and the stretch on that column
    // takes the spare width.
    boxes->addWidget(cmdAttribute, 0, 2, 2, 1, Qt::AlignVCenter);
    boxes->setColumnStretch(2, 1);
    frame->addLayout(boxes);
}

void Adv2Tab::BuildCaseSection() {
    cmdCapFirst = NamedButton(tr("&Cap first letter"), QStringLiteral("cmdCapFirst"), this);
    cmdCapEachFirst =
        NamedButton(tr("&Cap First Letters"), QStringLiteral("cmdCapEachFirst"), this);
    cmdCaseConvert[0] =
        NamedButton(tr("&Make UPPER CASE"), QStringLiteral("cmdCaseConvert(0)"), this);
    cmdCaseConvert[1] =
        NamedButton(tr("&Make lower case"), QStringLiteral("cmdCaseConvert(1)"), this);
    // Beside the frame "Rename".
    for (QPushButton* button : {cmdCapFirst, cmdCapEachFirst, cmdCaseConvert[0], cmdCaseConvert[1]})
        besideFrame->addWidget(button);
}

void Adv2Tab::BuildDateTimeSection() {
    QBoxLayout* frame = AddSection(tr("File Date/Time"), QStringLiteral("fraDateTime"));
    QWidget* fraDateTime = frame->parentWidget();
    txtDate[0] = FieldBox(QStringLiteral("txtDate(0)"), tr("Month"), 2, fraDateTime);
    txtDate[1] = FieldBox(QStringLiteral("txtDate(1)"), tr("Day"), 2, fraDateTime);
    txtDate[2] = FieldBox(QStringLiteral("txtDate(2)"), tr("Year"), 4, fraDateTime);
    txtTime[0] = FieldBox(QStringLiteral("txtTime(0)"), tr("Hour"), 2, fraDateTime);
    txtTime[1] = FieldBox(QStringLiteral("txtTime(1)"), tr("Minute"), 2, fraDateTime);
    txtTime[2] = FieldBox(QStringLiteral("txtTime(2)"), tr("Second"), 2, fraDateTime);
    txtTime[3] = FieldBox(QStringLiteral("txtTime(3)"), tr("AM/PM"), 2, fraDateTime);
    UpDown1 = new SpinArrows(kSpinMinimum, kSpinMaximum, fraDateTime);
    UpDown1->setObjectName("UpDown1"_L1);
    UpDown1->setAccessibleName(tr("Up/Down"));
    UpDown1->setAccessibleDescription(tr("Steps the date or time box that last had the focus"));
    cmdCurrent = NamedButton(tr("Current"), QStringLiteral("cmdCurrent"), fraDateTime);
    cmdSetTime[0] = NamedButton(tr("Set Created"), QStringLiteral("cmdSetTime(0)"), fraDateTime);
    cmdSetTime[1] =
        NamedButton(tr("Set Last Modified"), QStringLiteral("cmdSetTime(1)"), fraDateTime);

    auto* dateCaption = new QLabel(tr("mm/dd/yyyy"), fraDateTime);
    // Each caption is tied to the first box of its row as buddy, and its text also becomes every
    // box's accessible description below.
    dateCaption->setBuddy(txtDate[0]);
    auto* timeCaption = new QLabel(tr("hh:mm:ss am/pm"), fraDateTime);
    timeCaption->setBuddy(txtTime[0]);
    for (QLineEdit* box : txtDate) box->setAccessibleDescription(dateCaption->text());
    for (QLineEdit* box : txtTime) box->setAccessibleDescription(timeCaption->text());

    // The date boxes in a row under their caption, the time boxes and the arrows under theirs.
    UpDown1->setFixedHeight(txtTime[3]->sizeHint().height());
    QHBoxLayout* dateRow =
        FieldRow({txtDate[0], txtDate[1], txtDate[2]}, QStringLiteral("/"), fraDateTime);
    dateRow->addStretch();
    QHBoxLayout* timeRow =
        FieldRow({txtTime[0], txtTime[1], txtTime[2]}, QStringLiteral(":"), fraDateTime);
    // The AM/PM box is set a little apart from hour, minute and second and gets no colon before
    // it.
    timeRow->addSpacing(6);
    timeRow->addWidget(txtTime[3]);
    timeRow->addSpacing(2);
    timeRow->addWidget(UpDown1);
    timeRow->addStretch();
    auto* fields = new QVBoxLayout;
    fields->setSpacing(4);
    fields->addWidget(dateCaption);
    fields->addLayout(dateRow);
    fields->addSpacing(4);
    fields->addWidget(timeCaption);
    fields->addLayout(timeRow);
    frame->addLayout(fields);
    // The buttons in a row below the boxes, so that the frame stays narrow.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCurrent);
    buttons->addWidget(cmdSetTime[0]);
    buttons->addWidget(cmdSetTime[1]);
    buttons->addStretch();
    frame->addSpacing(4);
    frame->addLayout(buttons);
}

void Adv2Tab::ConnectControls() {
    connect(cmdAttribute, &QPushButton::clicked, this, &Adv2Tab::cmdAttribute_Click);
    connect(cmdCapFirst, &QPushButton::clicked, this, &Adv2Tab::cmdCapFirst_Click);
    connect(cmdCapEachFirst, &QPushButton::clicked, this, &Adv2Tab::cmdCapEachFirst_Click);
    // Both button arrays have two elements, so one loop connects each case button and each
    // set-time button with its index captured by value.
    for (int i = 0; i < 2; ++i) {
        connect(cmdCaseConvert[i], &QPushButton::clicked, this,
                [this, i] { cmdCaseConvert_Click(i); });
        connect(cmdSetTime[i], &QPushButton::clicked, this, [this, i] { cmdSetTime_Click(i); });
    }
    for (const DateTimeBox box : kAllBoxes) {
        // Each box's edits are routed with its DateTimeBox captured, and the tab filters the box's
        // events so that eventFilter sees its focus changes.
        connect(Box(box), &QLineEdit::textChanged, this, [this, box] { txtBox_Change(box); });
        Box(box)->installEventFilter(this);
    }
    connect(UpDown1, &SpinArrows::arrowClicked, this, &Adv2Tab::UpDown1_Change);
    connect(cmdCurrent, &QPushButton::clicked, this, &Adv2Tab::cmdCurrent_Click);
}

QLineEdit* Adv2Tab::Box(DateTimeBox box) const {
    const int index = int(box);
    // The enumerator's integer value picks the box: below 3 it indexes txtDate, 3 and above index
    // txtTime at the value minus 3.
    return index < 3 ? txtDate[index] : txtTime[index - 3];
}

void Adv2Tab::ShowBoxes() {
    // While showing_ is set, txtBox_Change ignores the textChanged signals that setText raises, so
    // boxes_ is not fed its own output back.
    showing_ = true;
    for (const DateTimeBox box : kAllBoxes) {
        // Only a box whose text changes is set, so that the caret of the box being typed in
        // stays where it is.
        if (Box(box)->text() != boxes_.text(box)) Box(box)->setText(boxes_.text(box));
    }
    // The arrows are set to the spin value of boxes_ after the texts.
    UpDown1->setValue(boxes_.spinValue());
    showing_ = false;
}

bool Adv2Tab::eventFilter(QObject* watched, QEvent* event) {
    // Focus changes tell boxes_ which box was entered or left, which UpDown1 relies on to step the
    // box that last had the focus.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // A window or a menu coming in front of the box does not move the user's focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (const DateTimeBox box : kAllBoxes) {
                if (watched != Box(box)) continue;
                if (event->type() == QEvent::FocusIn)
                    boxes_.FocusIn(box);
                else
                    boxes_.FocusOut(box);
                // Only the box the event belongs to is reported, and ShowBoxes then shows whatever
                // boxes_ changed in response.
                ShowBoxes();
                break;
            }
        }
    }
    // The event is always passed on, so the box still gets its normal focus handling.
    return OperationTab::eventFilter(watched, event);
}

void Adv2Tab::txtBox_Change(DateTimeBox box) {
    if (showing_) return;
    // Each edit goes into boxes_ first and all seven boxes are redrawn from it, so the boxes show
    // what boxes_ made of the text rather than the raw typing.
    boxes_.SetText(box, Box(box)->text());
    ShowBoxes();
}

void Adv2Tab::UpDown1_Change(int value) {
    // Each arrow click goes to boxes_ as the new spin value and is shown in the boxes from there.
    boxes_.SpinChanged(value);
    ShowBoxes();
}

void Adv2Tab::cmdCurrent_Click() {
    // clock is a public member, so the time "Current" loads can come from something other than the
    // system clock.
    boxes_.LoadCurrent(clock());
    ShowBoxes();
}

void Adv2Tab::cmdSetTime_Click(int index) {
    // With any of the boxes empty nothing is set, and no message is shown.
    if (boxes_.AnyEmpty()) return;
    std::optional<CollectedTargets> targets = host_.OperationTargets(Listing::Drop);
    if (!targets) return;  // "No files selected." was shown
    FileTimesRequest request;
    request.dirPath = host_.CurrentDirPath();
    request.targets = std::move(targets->targets);
    // Index 0 is "Set Created" and 1 is "Set Last Modified", matching cmdSetTime.
    request.kind = index == 0 ? FileTimeKind::Created : FileTimeKind::Modified;
    // The date and the time go out as the texts boxes_ holds, not as a parsed value.
    request.dateText = boxes_.DateText();
    request.timeText = boxes_.TimeText();
    SetFileTimes(request, *host_.MakeFrontEnd());
}

void Adv2Tab::cmdAttribute_Click() {
    std::optional<CollectedTargets> targets = host_.OperationTargets(Listing::Drop);
    if (!targets) return;  // "No files selected." was shown
    // The boxes are read after the targets are collected.
    unsigned bits = 0;
    // Each checked box ORs in its bit: Read-only and Hidden checked give kAttrReadOnly |
    // kAttrHidden, and no box checked gives 0.
    for (int i = 0; i < 4; ++i)
        if (chkAttr[i]->isChecked()) bits |= kAttributeBoxes[i].bit;
    ApplyAttributes({host_.CurrentDirPath(), std::move(targets->targets), bits},
                    *host_.MakeFrontEnd());
}

void Adv2Tab::cmdCaseConvert_Click(int index) {
    // Index 0 makes upper case and any other index lower case.
    host_.RunRenameOperation(CaseTransform(index == 0 ? LetterCase::Upper : LetterCase::Lower));
}

void Adv2Tab::cmdCapFirst_Click() {
    host_.RunRenameOperation(CapFirstTransform());
}

void Adv2Tab::cmdCapEachFirst_Click() {
    host_.RunRenameOperation(CapEachFirstTransform());
}
