/*
 * Shows a rename request in three columns that stay row for row: old names as list rows, new names
 * as lines of a read-only text box, and fail reasons as list rows. Fill builds all three from a
 * PreviewRequest, and Ask then runs the window modally and empties the columns afterwards.
 * Selection follows the user between the columns. Clicking an old name selects its line in the
 * text, and a mouse release or Up/Down in the text selects the matching old name. The old-name and
 * reason lists follow each other's current row.
 */
#include "app/preview.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "app/buddy_label.h"
#include "app/select_text_line.h"
#include "core/names/display_line.h"

using namespace Qt::Literals::StringLiterals;

Preview::Preview(QWidget* parent) : QDialog(parent) {
    setObjectName("Preview"_L1);
    setWindowTitle(tr("Preview"));
    setModal(true);
    resize(640, 440);

    List1 = new QListWidget(this);
    List1->setObjectName("List1"_L1);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1"_L1);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // What is typed here would not be used: the new names can be looked at, not edited.
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Mouse releases arrive at the viewport and key releases at the text box itself, so both are
    // watched; eventFilter tells them apart by the watched object.
    Text1->viewport()->installEventFilter(this);
    Text1->installEventFilter(this);

    failReasons = new QListWidget(this);
    failReasons->setObjectName(QStringLiteral("failReasons"));
    failReasons->setUniformItemSizes(true);
    failReasons->setSelectionMode(QAbstractItemView::SingleSelection);
    failSummary = new QLabel(this);
    failSummary->setObjectName(QStringLiteral("failSummary"));
    failSummary->setWordWrap(true);

    QLabel* oldLabel = BuddyLabel(tr("Old Name"), List1, this);
    QLabel* newLabel = BuddyLabel(tr("New Name"), Text1, this);
    auto* limitLabel = new QLabel(tr("Shows up to the first 100 files"), this);

    Command1 = new QPushButton(tr("Co&ntinue..."), this);
    Command1->setObjectName("Command1"_L1);
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("&Cancel"), this);
    Command2->setObjectName("Command2"_L1);

    failLabel_ = BuddyLabel(tr("Will Fail"), failReasons, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(failSummary, 0, 0, 1, 3);
    grid->addWidget(oldLabel, 1, 0);
    grid->addWidget(newLabel, 1, 1);
    grid->addWidget(failLabel_, 1, 2);
    grid->addWidget(List1, 2, 0);
    grid->addWidget(Text1, 2, 1);
    grid->addWidget(failReasons, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(limitLabel);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    grid->addLayout(buttons, 3, 0, 1, 3);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(List1, &QListWidget::itemClicked, this, [this] { SelectTextLine(Text1, List1); });
    // The two lists set each other's current row, but setCurrentRow to the row already current
    // emits nothing, so the exchange stops after one step.
    connect(List1, &QListWidget::currentRowChanged, failReasons,
            [this](int row) { failReasons->setCurrentRow(row); });
    connect(failReasons, &QListWidget::currentRowChanged, List1,
            [this](int row) { List1->setCurrentRow(row); });
}

void Preview::Fill(const PreviewRequest& request) {
    setWindowTitle(request.caption);
    // The targets that could not be named come first, then the pairs.
    const size_t rows = request.unnamed.size() + request.pairs.size();
    // With 3 unnamed targets and 150 pairs, rows is 153; unless the limit is All, only the first
    // kPreviewCap of them are shown.
    const size_t shown =
        request.limit == PreviewLimit::All ? rows : std::min(rows, size_t(kPreviewCap));
    QStringList oldNames;
    QStringList newNames;
    QStringList reasons;
    oldNames.reserve(qsizetype(shown));
    newNames.reserve(qsizetype(shown));
    reasons.reserve(qsizetype(shown));
    // Line i of the new names belongs to item i of the old names: a name that holds a line break
    // is shown with a mark in its place, never over two lines.
    const QString willFail = tr("will fail: %1");
    // The failures must be ordered by pair index: this iterator only moves forward, so the whole
    // list is matched in one pass over the rows.
    auto failure = request.failures.begin();
    for (size_t row = 0; row < shown; ++row) {
        if (row < request.unnamed.size()) {
            const UnnamedTarget& target = request.unnamed[row];
            oldNames.append(DisplayLine(target.target));
            // An unnamed target has no new name, but it still takes an empty line so that the
            // later lines stay level with their old names.
            newNames.append(QString());
            reasons.append(willFail.arg(target.reason));
            continue;
        }
        // With 3 unnamed targets, row 3 is pair 0 and row 4 is pair 1.
        const size_t i = row - request.unnamed.size();
        oldNames.append(DisplayLine(request.pairs[i].oldPath));
        newNames.append(DisplayLine(request.pairs[i].newName));
        while (failure != request.failures.end() && size_t(failure->pair) < i) ++failure;
        const bool fails = failure != request.failures.end() && size_t(failure->pair) == i;
        reasons.append(fails ? willFail.arg(failure->reason) : QString());
    }
    List1->clear();
    List1->addItems(oldNames);
    Text1->setPlainText(newNames.join(QLatin1Char('\n')));

    // The pairs that will fail, in words: a screen reader reads the summary, the reason beside
    // each pair, and the reason with the old name's item.
    failReasons->clear();
    // Counts every failing pair and unnamed target, also those beyond the shown rows, so the
    // summary is measured against all rows, not just the shown ones.
    const qsizetype failing = qsizetype(request.failures.size() + request.unnamed.size());
    failSummary->setVisible(failing > 0);
    failLabel_->setVisible(failing > 0);
    failReasons->setVisible(failing > 0);
    // With nothing failing, the reason column stays empty and hidden; the earlier clear of List1
    // has already dropped any old tooltips.
    if (failing == 0) return;
    failSummary->setText(
        tr("%n of %1 pair(s) will fail; the others will be renamed. Each failing pair says why "
           "under \"Will Fail\".",
           nullptr, int(failing))
            .arg(rows));
    failReasons->addItems(reasons);
    // List1 holds exactly shown items, so item i exists for each index here.
    for (size_t i = 0; i < shown; ++i) {
        if (reasons[qsizetype(i)].isEmpty()) continue;
        QListWidgetItem* item = List1->item(int(i));
        const QString said = oldNames[qsizetype(i)] + QLatin1String(": ") + reasons[qsizetype(i)];
        item->setData(Qt::AccessibleTextRole, said);
        item->setToolTip(said);
    }
}

bool Preview::Ask() {
    // The columns are emptied as soon as the window closes, so the names are not kept between
    // uses; only the answer is.
    PreviewOK = exec() == QDialog::Accepted;
    List1->clear();
    Text1->clear();
    failReasons->clear();
    return PreviewOK;
}

void Preview::Text1_Click() {
    const int line = CursorLine(Text1);
    if (line < List1->count()) List1->setCurrentRow(line);
}

bool Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Text1_Click();
    } else if (watched == Text1 && event->type() == QEvent::KeyRelease) {
        // On key release the cursor has already moved, so the line read is the new one.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) Text1_Click();
    }
    // The event is never consumed, so the text box still handles its own clicks and keys.
    return QDialog::eventFilter(watched, event);
}
