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

Preview::Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(QStringLiteral("Preview"));
    setModal(true);
    resize(640, 440);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // What is typed here would not be used: the new names can be looked at, not edited.
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->viewport()->installEventFilter(this);
    Text1->installEventFilter(this);

    QLabel* oldLabel = BuddyLabel(QStringLiteral("Old Name"), List1, this);
    QLabel* newLabel = BuddyLabel(QStringLiteral("New Name"), Text1, this);
    auto* limitLabel = new QLabel(QStringLiteral("Shows up to the first 100 files"), this);

    Command1 = new QPushButton(QStringLiteral("Co&ntinue..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(oldLabel, 0, 0);
    grid->addWidget(newLabel, 0, 1);
    grid->addWidget(List1, 1, 0);
    grid->addWidget(Text1, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(limitLabel);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(List1, &QListWidget::itemClicked, this, [this] { SelectTextLine(Text1, List1); });
}

void Preview::Fill(const PreviewRequest& request) {
    setWindowTitle(request.caption);
    const size_t shown = request.limit == PreviewLimit::All
                             ? request.pairs.size()
                             : std::min(request.pairs.size(), size_t(kPreviewCap));
    QStringList oldNames;
    QStringList newNames;
    oldNames.reserve(qsizetype(shown));
    newNames.reserve(qsizetype(shown));
    // Line i of the new names belongs to item i of the old names: a name that holds a line break
    // is shown with a mark in its place, never over two lines.
    for (size_t i = 0; i < shown; ++i) {
        oldNames.append(DisplayLine(request.pairs[i].oldPath));
        newNames.append(DisplayLine(request.pairs[i].newName));
    }
    List1->clear();
    List1->addItems(oldNames);
    Text1->setPlainText(newNames.join(QLatin1Char('\n')));
}

bool Preview::Ask() {
    PreviewOK = exec() == QDialog::Accepted;
    List1->clear();
    Text1->clear();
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
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) Text1_Click();
    }
    return QDialog::eventFilter(watched, event);
}
