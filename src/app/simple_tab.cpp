#include "app/simple_tab.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QVBoxLayout>
#include <functional>

#include "app/about_window.h"
#include "app/buddy_label.h"
#include "app/name_box_filter.h"
#include "app/named_button.h"
#include "app/select_text_line.h"
#include "app/tab_host.h"
#include "app/update_check.h"
#include "core/manual/list_text_rename.h"

namespace {

QLabel* RuleLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Replaces the text of `box` by `wanted` (lines joined by "\n") through the smallest edit, so
// that the view keeps its place in a long text.
void ReplaceText(QPlainTextEdit* box, const QString& wanted) {
    const QString current = box->document()->toRawText();
    // Only a break between blocks stands for "\n"; a line separator inside a block does not.
    const auto same = [](QChar stored, QChar want) {
        return stored == want || (stored == QChar::ParagraphSeparator && want == QLatin1Char('\n'));
    };
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(current.size(), wanted.size());
    while (prefix < shorter && same(current.at(prefix), wanted.at(prefix))) ++prefix;
    if (prefix > 0 && current.at(prefix - 1).isHighSurrogate()) --prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           same(current.at(current.size() - 1 - suffix), wanted.at(wanted.size() - 1 - suffix)))
        ++suffix;
    if (suffix > 0 && current.at(current.size() - suffix).isLowSurrogate()) --suffix;
    QTextCursor cursor(box->document());
    cursor.setPosition(int(prefix));
    cursor.setPosition(int(current.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(wanted.mid(prefix, wanted.size() - prefix - suffix));
}

// Rows of a given height, so that the old names stand level with the lines of the text.
class RowHeightDelegate : public QStyledItemDelegate {
  public:
    RowHeightDelegate(std::function<int()> height, QObject* parent)
        : QStyledItemDelegate(parent), height_(std::move(height)) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_()};
    }

  private:
    std::function<int()> height_;
};

}  // namespace

SimpleTab::SimpleTab(TabHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    txtFile = new QPlainTextEdit(this);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFile->setTabChangesFocus(true);
    txtFile->setEnabled(false);  // until the list has entries
    QLabel* newName = BuddyLabel(tr("New Name"), txtFile, this);
    InstallNameBoxFilter(txtFile);
    txtFile->installEventFilter(this);
    txtFile->viewport()->installEventFilter(this);

    cmdRename = NamedButton(tr("&Rename <<----------"), QStringLiteral("cmdRename"), this);
    cmdReload = NamedButton(tr("&Refresh <<--------"), QStringLiteral("cmdReload"), this);
    cmdCheckVersion = NamedButton(tr("&Check For Update"), QStringLiteral("cmdCheckVersion"), this);
    cmdAbout = NamedButton(tr("&About"), QStringLiteral("cmdAbout"), this);

    // The old names (AttachFileList puts them in) and the new ones, side by side; the user may
    // give either more room.
    auto* oldPane = new QWidget(this);
    oldColumn_ = new QVBoxLayout(oldPane);
    oldColumn_->setContentsMargins(0, 0, 0, 0);
    oldNameRow = new QHBoxLayout;
    oldColumn_->addLayout(oldNameRow);
    auto* newPane = new QWidget(this);
    auto* newColumn = new QVBoxLayout(newPane);
    newColumn->setContentsMargins(0, 0, 0, 0);
    newColumn->addWidget(newName);
    newColumn->addWidget(txtFile);
    names = new QSplitter(Qt::Horizontal, this);
    names->setObjectName(QStringLiteral("splitNames"));
    names->setChildrenCollapsible(false);
    names->addWidget(oldPane);
    names->addWidget(newPane);

    grid = new QGridLayout(this);
    grid->addWidget(names, 0, 0, 2, 1);
    grid->addWidget(RuleLabel(tr("Same or blank names will be ignored."), this), 2, 0);
    grid->addWidget(
        RuleLabel(tr("Names without an extension will inherit the old name's extension."), this), 3,
        0);
    // The arrows of the captions run to the edge of a button of their own width.
    int buttonWidth = 0;
    for (QPushButton* button : {cmdRename, cmdReload, cmdCheckVersion, cmdAbout})
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    for (QPushButton* button : {cmdRename, cmdReload, cmdCheckVersion, cmdAbout})
        button->setMinimumWidth(buttonWidth + 2 * button->fontMetrics().averageCharWidth());
    buttons = new QVBoxLayout;
    buttons->addWidget(cmdRename);
    buttons->addWidget(cmdReload);
    buttons->addSpacing(24);
    buttons->addWidget(cmdCheckVersion);
    buttons->addWidget(cmdAbout);
    grid->addLayout(buttons, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);

    connect(txtFile, &QPlainTextEdit::textChanged, this, &SimpleTab::txtFile_Change);
    connect(cmdRename, &QPushButton::clicked, this, &SimpleTab::cmdRename_Click);
    connect(cmdReload, &QPushButton::clicked, this, [this] { host_.RefreshLists(); });
    connect(cmdCheckVersion, &QPushButton::clicked, this, [this] { CheckForUpdate(window()); });
    connect(cmdAbout, &QPushButton::clicked, this, &SimpleTab::cmdAbout_Click);
}

void SimpleTab::cmdRename_Click() {
    ListTextRequest request;
    request.dirPath = host_.CurrentDirPath();
    request.entries = Entries();
    request.lines = Lines();
    request.logging = host_.LoggingChoice();
    request.log = host_.Log();
    RunListTextRename(request, *host_.MakeFrontEnd());
}

void SimpleTab::cmdAbout_Click() {
    About about(window());
    about.exec();
}

void SimpleTab::AttachFileList(QListView* list) {
    list_ = list;
    connect(list_, &QListView::clicked, this, &SimpleTab::lstFile_Click);
    oldNameRow->insertWidget(0, BuddyLabel(tr("Old Name"), list_, this));
    oldNameRow->addStretch();
    oldColumn_->addWidget(list_);

    // Row n of the list stands level with line n of the text: the same top, the same height, the
    // same scroll bar below, and one scroll position counted in lines. The text's scroll bar
    // serves both.
    txtFile->document()->setDocumentMargin(0);
    list_->setItemDelegate(new RowHeightDelegate([this] { return LineHeight(); }, list_));
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text counts the lines that fit in its height less one pixel when it sets how far it
    // scrolls; so does the list, with one pixel less below it.
    list_->setContentsMargins(0, 0, 0, 1);
    QScrollBar* lines = txtFile->verticalScrollBar();
    QScrollBar* rows = list_->verticalScrollBar();
    const auto follow = [this](QScrollBar* leader, QScrollBar* follower) {
        connect(leader, &QScrollBar::valueChanged, this, [this, follower](int value) {
            if (scrolling_) return;
            scrolling_ = true;
            follower->setValue(value);
            scrolling_ = false;
        });
    };
    follow(lines, rows);
    follow(rows, lines);
    // The text moves its scroll bar quietly when it brings the caret into view; it reports the
    // move as an update of its view.
    connect(txtFile, &QPlainTextEdit::updateRequest, this,
            [this, lines, rows](const QRect&, int dy) {
                if (dy != 0 && !scrolling_) rows->setValue(lines->value());
            });
    connect(rows, &QScrollBar::rangeChanged, this, [this, lines, rows] {
        if (!scrolling_) rows->setValue(lines->value());
    });
}

int SimpleTab::LineHeight() const {
    const QTextBlock first = txtFile->document()->firstBlock();
    const int height =
        qRound(txtFile->document()->documentLayout()->blockBoundingRect(first).height());
    return height > 0 ? height : txtFile->fontMetrics().height();
}

QStringList SimpleTab::Entries() const {
    if (!list_) return {};
    if (const auto* model = qobject_cast<const QStringListModel*>(list_->model()))
        return model->stringList();
    QStringList entries;
    for (int row = 0; row < list_->model()->rowCount(); ++row)
        entries.append(list_->model()->index(row, 0).data().toString());
    return entries;
}

QString SimpleTab::Text() const {
    // The raw text keeps every character of a name (the plain text would turn a no-break space
    // into a space); Shift+Enter's line separator counts as the line break it looks like.
    QString text = txtFile->document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    return text;
}

QStringList SimpleTab::Lines() const {
    return SplitNewNameText(Text());
}

void SimpleTab::FillNewNameText() {
    const QStringList entries = Entries();
    correcting_ = true;
    txtFile->setPlainText(::FillNewNameText(entries));
    correcting_ = false;
    txtFile->setEnabled(!entries.isEmpty());
}

void SimpleTab::txtFile_Change() {
    if (correcting_ || !list_) return;
    const QString text = Text();
    const std::optional<EditedText> edited =
        KeepLineCount(text, txtFile->textCursor().position(), list_->model()->rowCount());
    if (!edited) return;
    correcting_ = true;
    ReplaceText(txtFile, edited->text);
    QTextCursor caret = txtFile->textCursor();
    caret.setPosition(int(edited->caret));
    txtFile->setTextCursor(caret);
    txtFile->document()->clearUndoRedoStacks();
    correcting_ = false;
}

void SimpleTab::txtFile_Click() {
    if (!list_ || list_->model()->rowCount() == 0) return;
    const int line = std::min(CursorLine(txtFile), list_->model()->rowCount() - 1);
    const QModelIndex entry = list_->model()->index(line, 0);
    list_->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(entry);
    lstFile_Click();
}

void SimpleTab::lstFile_Click() {
    SelectTextLine(txtFile, list_);
}

bool SimpleTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFile->viewport() && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) txtFile_Click();
    } else if (watched == txtFile && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) txtFile_Click();
    }
    return QWidget::eventFilter(watched, event);
}
