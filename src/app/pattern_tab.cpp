#include "app/pattern_tab.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "app/buddy_label.h"
#include "app/named_button.h"
#include "app/registry.h"
#include "app/tab_host.h"
#include "app/window_front_end.h"
#include "core/names/name_parts.h"
#include "core/pattern/pattern_tokens.h"

namespace {

// The live column reads the files of at most this many entries for a pattern (or an order) that
// needs what is inside them; reading more would hold up typing.
constexpr qsizetype kLiveReadLimit = 2000;

// The example looks at this many entries of the directory, and shows the first few of them.
constexpr qsizetype kExampleSample = 50;
constexpr qsizetype kExampleShown = 3;

// Where a filter goes when it is chosen from the menu: into the token that ends just before the
// cursor (before its "|" fallback, if it has one), else at the cursor.
qsizetype FilterPosition(const QString& pattern, qsizetype cursor) {
    if (cursor == 0 || pattern[cursor - 1] != QLatin1Char('}')) return cursor;
    const qsizetype open = pattern.lastIndexOf(QLatin1Char('{'), cursor - 1);
    if (open < 0 || (open > 0 && pattern[open - 1] == QLatin1Char('{'))) return cursor;
    const qsizetype bar = pattern.indexOf(QLatin1Char('|'), open);
    return bar >= 0 && bar < cursor ? bar : cursor - 1;
}

}  // namespace

PatternTab::PatternTab(TabHost& host, QWidget* parent) : OperationTab(3, host, parent) {
    QBoxLayout* section =
        AddSection(QStringLiteral("Names From a Pattern"), QStringLiteral("fraPattern"));
    auto* grid = new QGridLayout;
    section->addLayout(grid);

    txtPattern = new QLineEdit(QStringLiteral("{name}"), this);
    txtPattern->setObjectName(QStringLiteral("txtPattern"));
    txtPattern->setMaxLength(255);
    cmdToken = NamedButton(QStringLiteral("&Insert Token"), QStringLiteral("cmdToken"), this);
    auto* menu = new QMenu(cmdToken);
    menu->setObjectName(QStringLiteral("mnuToken"));
    for (const PatternToken& token : PatternTokens()) {
        for (const TokenMenuItem& item : token.menu) {
            if (!item.caption) continue;
            const QString text = QString::fromLatin1(item.text);
            QAction* action =
                menu->addAction(QStringLiteral("%1\t%2").arg(TokenCaption(item), text));
            action->setData(text);
            connect(action, &QAction::triggered, this, [this, text] {
                txtPattern->insert(text);
                txtPattern->setFocus();
            });
        }
    }
    menu->addSeparator();
    QMenu* filters = menu->addMenu(tr("&Filters"));
    filters->setObjectName(QStringLiteral("mnuFilter"));
    for (const PatternFilter& filter : PatternFilters()) {
        const QString text = QLatin1Char('>') + FilterForms(filter);
        QAction* action =
            filters->addAction(QStringLiteral("%1\t%2").arg(FilterCaption(filter), text));
        action->setData(text);
        connect(action, &QAction::triggered, this, [this, text] {
            txtPattern->setCursorPosition(
                int(FilterPosition(txtPattern->text(), txtPattern->cursorPosition())));
            txtPattern->insert(text);
            txtPattern->setFocus();
        });
    }
    cmdToken->setMenu(menu);

    cboOrder = new QComboBox(this);
    cboOrder->setObjectName(QStringLiteral("cboOrder"));
    cboOrder->addItems(
        {QStringLiteral("Name"), QStringLiteral("Date taken"), QStringLiteral("Date modified")});

    lbExample = new QLabel(this);
    lbExample->setObjectName(QStringLiteral("lbExample"));
    lbExample->setWordWrap(true);
    lbExample->setTextFormat(Qt::PlainText);
    lbExample->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdPattern = NamedButton(QStringLiteral("&Apply Pattern"), QStringLiteral("cmdPattern"), this);

    grid->addWidget(BuddyLabel(QStringLiteral("Pattern"), txtPattern, this), 0, 0);
    grid->addWidget(txtPattern, 0, 1);
    grid->addWidget(cmdToken, 0, 2);
    grid->addWidget(BuddyLabel(QStringLiteral("Count in order of"), cboOrder, this), 1, 0);
    grid->addWidget(cboOrder, 1, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(lbExample, 2, 0, 1, 3);
    grid->addWidget(cmdPattern, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    // The example follows the typing a moment later, so that a quick typist is not held up.
    exampleTimer_ = new QTimer(this);
    exampleTimer_->setSingleShot(true);
    exampleTimer_->setInterval(150);
    connect(exampleTimer_, &QTimer::timeout, this, &PatternTab::UpdateExample);
    connect(txtPattern, &QLineEdit::textChanged, exampleTimer_, qOverload<>(&QTimer::start));
    connect(cboOrder, &QComboBox::currentIndexChanged, exampleTimer_, qOverload<>(&QTimer::start));
    connect(txtPattern, &QLineEdit::textChanged, this, &OperationTab::liveRenamingChanged);
    connect(cboOrder, &QComboBox::currentIndexChanged, this, &OperationTab::liveRenamingChanged);
    connect(txtPattern, &QLineEdit::returnPressed, this, &PatternTab::cmdPattern_Click);
    connect(cmdPattern, &QPushButton::clicked, this, &PatternTab::cmdPattern_Click);
}

PatternOrder PatternTab::Order() const {
    switch (cboOrder->currentIndex()) {
        case 1:
            return PatternOrder::Taken;
        case 2:
            return PatternOrder::Modified;
        default:
            return PatternOrder::Name;
    }
}

platform::Result<BatchNamer> PatternTab::Namer() const {
    const platform::Result<NamePattern> pattern = ParsePattern(txtPattern->text());
    if (!pattern) return pattern.failure();
    return PatternNamer(host_.CurrentDirPath(), *pattern, Order());
}

std::optional<LiveRename> PatternTab::LiveRenaming() const {
    const platform::Result<NamePattern> pattern = ParsePattern(txtPattern->text());
    const QString dirPath = host_.CurrentDirPath();
    if (!pattern || dirPath.isEmpty()) return std::nullopt;
    TargetQuery query = host_.OperationQuery();
    query.walk = SubdirWalk::CurrentOnly;
    const QStringList entries = ListEntries(dirPath, query).value_or({});
    const bool readsFiles =
        Order() == PatternOrder::Taken || (pattern->Reads() & kReadsInsideFiles) != 0;
    if (entries.isEmpty() || (readsFiles && entries.size() > kLiveReadLimit)) return std::nullopt;
    // The pattern names the entries as a whole (counters, same-name suffixes), so they are all
    // named once, when the column first asks, and the column looks its rows up.
    const std::vector<PatternName> names = NameByPattern(dirPath, entries, *pattern, Order());
    QHash<QString, QString> byTarget;
    byTarget.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const std::optional<QString>& newName = names[size_t(i)].newName;
        if (newName && *newName != GetNamePart(entries[i])) byTarget.insert(entries[i], *newName);
    }
    return LiveRename{[byTarget = std::move(byTarget)](const QString& target,
                                                       qsizetype) -> std::optional<QString> {
        const auto found = byTarget.constFind(target);
        if (found == byTarget.constEnd()) return std::nullopt;
        return *found;
    }};
}

void PatternTab::LoadSettings(const cRegistry& reg) {
    const QString pattern = reg.GetValue(QStringLiteral("Pattern"));
    if (!pattern.isEmpty()) txtPattern->setText(pattern);
    bool isNumber = false;
    const int order = reg.GetValue(QStringLiteral("PatternOrder")).toInt(&isNumber);
    cboOrder->setCurrentIndex(isNumber && order >= 0 && order < cboOrder->count() ? order : 0);
}

void PatternTab::SaveSettings(cRegistry& reg) const {
    reg.SetValue(QStringLiteral("Pattern"), txtPattern->text());
    reg.SetValue(QStringLiteral("PatternOrder"), QString::number(cboOrder->currentIndex()));
}

void PatternTab::showEvent(QShowEvent* event) {
    OperationTab::showEvent(event);
    exampleTimer_->start();
}

void PatternTab::UpdateExample() {
    exampleTimer_->stop();
    const platform::Result<NamePattern> pattern = ParsePattern(txtPattern->text());
    if (!pattern) {
        lbExample->setText(QStringLiteral("Problem: %1").arg(pattern.failure().Text()));
        return;
    }
    const QString dirPath = host_.CurrentDirPath();
    TargetQuery query = host_.OperationQuery();
    query.walk = SubdirWalk::CurrentOnly;
    const QStringList entries =
        dirPath.isEmpty() ? QStringList() : ListEntries(dirPath, query).value_or({});
    if (entries.isEmpty()) {
        lbExample->setText(QStringLiteral("Example: no entry to name here"));
        return;
    }
    // The first entries in natural order: the counter counts them first when the order is by
    // name; for an order by date, the dates of a sample of them decide.
    const std::vector<qsizetype> natural = NaturalOrder(entries);
    QStringList sample;
    const qsizetype wanted = Order() == PatternOrder::Name ? kExampleShown : kExampleSample;
    for (qsizetype k = 0; k < qsizetype(natural.size()) && k < wanted; ++k)
        sample.append(entries[natural[size_t(k)]]);
    std::vector<qsizetype> counted;
    const std::vector<PatternName> names =
        NameByPattern(dirPath, sample, *pattern, Order(), &counted);
    QStringList lines;
    for (qsizetype k = 0; k < qsizetype(counted.size()) && k < kExampleShown; ++k) {
        const qsizetype i = counted[size_t(k)];
        const PatternName& name = names[size_t(i)];
        lines.append(name.newName ? QStringLiteral("%1 \u2192 %2").arg(sample[i], *name.newName)
                                  : QStringLiteral("%1: %2").arg(sample[i], name.failure));
    }
    lbExample->setText(QStringLiteral("Example:\n") + lines.join(QLatin1Char('\n')));
}

void PatternTab::cmdPattern_Click() {
    const platform::Result<BatchNamer> namer = Namer();
    if (!namer) {
        ShowQuorvelMessage(
            this, MessageIcon::Exclamation,
            QStringLiteral("The pattern cannot be used: %1.").arg(namer.failure().Text()));
        return;
    }
    // Reading the photos' dates of a large directory takes a moment.
    host_.RunNamingOperation([&namer](const NamingInput& input) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        std::vector<TargetName> names = (*namer)(input);
        QGuiApplication::restoreOverrideCursor();
        return names;
    });
}
