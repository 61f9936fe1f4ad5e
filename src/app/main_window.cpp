#include "app/main_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QStorageInfo>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "app/adv2_tab.h"
#include "app/advanced1_tab.h"
#include "app/buddy_label.h"
#include "app/desktop_entry.h"
#include "app/dir_tree.h"
#include "app/hints.h"
#include "app/live_column.h"
#include "app/log_tab.h"
#include "app/mp3_tab.h"
#include "app/pattern_tab.h"
#include "app/registry.h"
#include "app/rename_frame.h"
#include "app/simple_tab.h"
#include "app/window_front_end.h"
#include "platform/dir_listing.h"
#include "platform/sys_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const char kSettingsKey[] = "Software\\Quorvel";  // notr
constexpr int kLogTab = 5;
constexpr int kFrameCopies =
    4;  // the frame "Rename" on "&Advanced 1", "&Adv 2", "&Mp3", "Pa&ttern"

// The stored "SSTab" keeps the numbers the tabs had before "Pa&ttern" came after "&Mp3": a
// stored 4 is "&Log/Undo", 5 is "Pa&ttern".
int StoredTab(int index) {
    return index == 4 ? 5 : index == 5 ? 4 : index;
}

QStringList MaskItems() {
    return {QStringLiteral("*.*"),   QStringLiteral("*.gif"), QStringLiteral("*.htm*"),
            QStringLiteral("*.jpg"), QStringLiteral("*.mp3"), QStringLiteral("*.txt"),
            QStringLiteral("*.zip")};
}

QListView* MakeFileList(QWidget* parent, int index, QStringListModel* model) {
    auto* list = new QListView(parent);
    list->setObjectName(QStringLiteral("lstFile(%1)").arg(index));
    list->setModel(model);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the height of the first: a list of 100,000 names lays out at once.
    list->setUniformItemSizes(true);
    list->setSelectionMode(index == 0 ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::ExtendedSelection);
    list->setAccessibleName(QCoreApplication::translate("Main", "Old Name"));
    return list;
}

}  // namespace

Main::Main(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Main"_L1);
    setWindowTitle("Quorvel 3.2"_L1);  // the program's name and version, in every language
    auto* central = new QWidget(this);
    setCentralWidget(central);

    QWidget* browser = BuildBrowser(central);
    BuildFileLists(central);
    BuildTabs(central);
    BuildHintLine(central);

    grid_ = new QGridLayout(central);
    grid_->addWidget(browser, 0, 0);
    grid_->addWidget(SSTab, 0, 1);
    grid_->addWidget(lbMessage, 1, 0, 1, 2);
    grid_->setColumnStretch(1, 1);
    grid_->setRowStretch(0, 1);
    ShowFilesPane();
    browserPane_->setFixedWidth(BrowserWidth());
    // The first size fits the screen: a 1024x600 one holds the window whole.
    QSize first(1060, 560);
    if (const QScreen* shownOn = screen())
        first = first.boundedTo(shownOn->availableGeometry().size()).expandedTo(minimumSizeHint());
    resize(first);

    BuildDriveList();
    ConnectControls();
    InstallHints();
}

QWidget* Main::BuildBrowser(QWidget* central) {
    Drive1 = new QComboBox(central);
    Drive1->setObjectName("Drive1"_L1);
    // A long mount point must not widen the window; the open list shows it whole.
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Drive1->setMinimumContentsLength(8);
    Dir1 = new DirTree(central);
    Dir1->setObjectName("Dir1"_L1);
    cbFileMask = new QComboBox(central);
    cbFileMask->setObjectName(QStringLiteral("cbFileMask"));
    cbFileMask->setEditable(true);
    cbFileMask->setInsertPolicy(QComboBox::NoInsert);
    cbFileMask->addItems(MaskItems());
    cbFileMask->setCurrentText(QStringLiteral("*.*"));

    browserPane_ = new QWidget(central);
    auto* left = new QGridLayout(browserPane_);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(BuddyLabel(tr("Drive"), Drive1, central), 0, 0);
    left->addWidget(Drive1, 1, 0);
    left->addWidget(BuddyLabel(tr("Directory"), Dir1, central), 2, 0);
    left->addWidget(Dir1, 3, 0);
    left->addWidget(BuddyLabel(tr("File Mask"), cbFileMask, central), 4, 0);
    left->addWidget(cbFileMask, 5, 0);
    left->setRowStretch(3, 1);
    return browserPane_;
}

int Main::BrowserWidth() const {
    // A seventh of the window, between room for the drive box and 40 characters.
    const int chars = fontMetrics().averageCharWidth();
    const int least = std::max(browserPane_->minimumSizeHint().width(), 20 * chars);
    return std::clamp(width() / 7, least, std::max(least, 40 * chars));
}

void Main::BuildFileLists(QWidget* central) {
    // lstFile(0) stands on "&Simple" beside the new names; lstFile(1) here, with the live column,
    // in front of the controls of the other tabs (PlaceFilesPane).
    filesPane_ = new QWidget(central);
    // The names take what the window gains in width.
    QSizePolicy policy = filesPane_->sizePolicy();
    policy.setHorizontalStretch(1);
    filesPane_->setSizePolicy(policy);
    lbMask = new QLabel(QStringLiteral("(*.txt)"), filesPane_);
    lbMask->setObjectName(QStringLiteral("lbMask"));
    oldNameLabel_ = new QLabel(tr("Old Name"), filesPane_);
    for (int i = 0; i < 2; ++i) {
        fileModel_[i] = new QStringListModel(this);
        lstFile[i] = MakeFileList(filesPane_, i, fileModel_[i]);
    }
    oldNameLabel_->setBuddy(lstFile[1]);
    cmdDeselectAll = new QPushButton(tr("&Clear Selection"), filesPane_);
    cmdDeselectAll->setObjectName(QStringLiteral("cmdDeselectAll"));
    liveColumn = new LiveColumn(
        lstFile[1],
        [this] {
            return LiveScope{CurrentDirPath(), optRename[1]->isChecked(), OperationQuery(),
                             CompanionChoice()};
        },
        filesPane_);
    liveColumn->onAnswer = [this](const ColumnAnswer& answer) {
        if (auto* tab = qobject_cast<OperationTab*>(SSTab->currentWidget()))
            tab->ColumnAnswered(answer);
    };

    // The old and the new names share the width alike (two lists of one size hint); while the
    // new names are hidden, the old ones take it all (a hidden column without a stretch factor
    // takes no room). The two captions are as high, so that the rows stand level.
    oldCaptionRow_ = new QHBoxLayout;
    oldCaptionRow_->addWidget(oldNameLabel_);
    oldCaptionRow_->addStretch();
    oldCaptionRow_->addWidget(lbMask);
    auto* oldColumn = new QVBoxLayout;
    oldColumn->addLayout(oldCaptionRow_);
    oldColumn->addWidget(lstFile[1]);
    auto* newColumn = new QVBoxLayout;
    newColumn->addWidget(liveColumn->caption);
    newColumn->addWidget(liveColumn->list);
    auto* columns = new QHBoxLayout;
    columns->addLayout(oldColumn);
    columns->addLayout(newColumn);
    auto* pane = new QVBoxLayout(filesPane_);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addLayout(columns, 1);
    // The progress of a long naming of the new names stands beside the button while it runs.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdDeselectAll, 1);
    bottom->addWidget(liveColumn->status, 1);
    pane->addLayout(bottom);
}

void Main::BuildTabs(QWidget* central) {
    SSTab = new QTabWidget(central);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    TabHost& host = *this;
    simpleTab = new SimpleTab(host);
    advanced1Tab = new Advanced1Tab(host);
    adv2Tab = new Adv2Tab(host);
    mp3Tab = new Mp3Tab(host);
    patternTab = new PatternTab(host);
    logTab = new LogTab(host);
    SSTab->addTab(simpleTab, tr("&Simple"));
    SSTab->addTab(advanced1Tab, tr("&Advanced 1"));
    SSTab->addTab(adv2Tab, tr("&Adv 2"));
    SSTab->addTab(mp3Tab, tr("&Mp3"));
    SSTab->addTab(patternTab, tr("Pa&ttern"));
    SSTab->addTab(logTab, tr("&Log/Undo"));
    simpleTab->AttachFileList(lstFile[0]);
    // Every tab of operations may offer the live column what its operation would do.
    for (int i = 0; i < SSTab->count(); ++i) {
        auto* tab = qobject_cast<OperationTab*>(SSTab->widget(i));
        if (!tab) continue;
        connect(tab, &OperationTab::liveRenamingChanged, this, [this, tab] {
            if (SSTab->currentWidget() == tab) liveColumn->Changed();
        });
    }
    for (int i = 0; i < SSTab->count(); ++i) {
        if (auto* tab = qobject_cast<OperationTab*>(SSTab->widget(i)))
            listSplit_[i] = tab->listSplit;
    }
    listSplit_[kLogTab] = logTab->listSplit;
    for (int i = 0; i < SSTab->count(); ++i) {
        QSplitter* split = listSplit_[i];
        if (!split) continue;
        split->setObjectName(QStringLiteral("splitFiles(%1)").arg(i));
        // The width the user gives the controls holds on every tab.
        connect(split, &QSplitter::splitterMoved, this,
                [this, split] { panelWidth_ = split->sizes().constLast(); });
    }
    PlaceFilesPane(1);
    const RenameFrame* frames[kFrameCopies] = {advanced1Tab->renameFrame, adv2Tab->renameFrame,
                                               mp3Tab->renameFrame, patternTab->renameFrame};
    for (int k = 0; k < kFrameCopies; ++k) {
        optRename[2 * k] = frames[k]->allFiles;
        optRename[2 * k + 1] = frames[k]->selectedOnly;
        chkSubdirs[k] = frames[k]->subdirs;
        chkCompanions[k] = frames[k]->companions;
    }
}

void Main::BuildHintLine(QWidget* central) {
    // The hint line shows what it was last given; no fixed accessible name, so that a screen
    // reader reads its current text.
    lbMessage = new QLabel(central);
    lbMessage->setObjectName(QStringLiteral("lbMessage"));
    lbMessage->setFrameShape(QFrame::StyledPanel);
    lbMessage->setMinimumHeight(lbMessage->fontMetrics().height() + 8);
}

void Main::ConnectControls() {
    connect(Drive1, &QComboBox::currentIndexChanged, this, &Main::Drive1_Change);
    connect(Dir1, &DirTree::pathChanged, this, &Main::Dir1_Change);
    connect(cbFileMask, &QComboBox::activated, this, &Main::cbFileMask_Click);
    // Enter applies the mask as it is typed, and leaving the box applies a changed one. The
    // box's own handling of both would put a listed mask that differs only in letter case in
    // place of the typed one and report it as a choice, applying it a second time.
    QLineEdit* maskEdit = cbFileMask->lineEdit();
    disconnect(maskEdit, &QLineEdit::returnPressed, cbFileMask, nullptr);
    disconnect(maskEdit, &QLineEdit::editingFinished, cbFileMask, nullptr);
    connect(maskEdit, &QLineEdit::returnPressed, this, &Main::ApplyMask);
    cbFileMask->installEventFilter(this);
    connect(advanced1Tab->chkDirRename, &QCheckBox::toggled, this, &Main::chkDirRename_Click);
    for (int k = 0; k < kFrameCopies; ++k)
        connect(chkSubdirs[k], &QCheckBox::toggled, this, [this, k] { chkSubdirs_Click(k); });
    for (int i = 0; i < 2 * kFrameCopies; ++i)
        connect(optRename[i], &QRadioButton::toggled, this, [this, i] { optRename_Click(i); });
    connect(cmdDeselectAll, &QPushButton::clicked, this, &Main::cmdDeselectAll_Click);
    connect(SSTab, &QTabWidget::currentChanged, this, &Main::PlaceFilesPane);
    connect(SSTab, &QTabWidget::currentChanged, this, &Main::SSTab_Click);
    connect(SSTab, &QTabWidget::currentChanged, this, &Main::FollowLiveTab);
    // Which entries are targets, and in which order they run, shape the live column.
    for (QRadioButton* choice : optRename)
        connect(choice, &QRadioButton::toggled, liveColumn, &LiveColumn::Changed);
    for (QCheckBox* copy : chkSubdirs)
        connect(copy, &QCheckBox::toggled, liveColumn, &LiveColumn::Changed);
    for (QCheckBox* copy : chkCompanions) {
        connect(copy, &QCheckBox::toggled, this, [this](bool checked) {
            if (coupling_) return;
            coupling_ = true;
            for (QCheckBox* other : chkCompanions) other->setChecked(checked);
            coupling_ = false;
        });
        connect(copy, &QCheckBox::toggled, liveColumn, &LiveColumn::Changed);
    }
}

void Main::InstallHints() {
    // Every control with a hint shows it when the pointer enters it; the bare surface of the tab
    // strip empties the hint line.
    for (QWidget* control : findChildren<QWidget*>()) {
        const QString hint = HintText(control->objectName());
        if (!hint.isEmpty()) SetHint(control, hint);
    }
    QList<QWidget*> surfaces{SSTab, SSTab->tabBar()};
    for (int i = 0; i < SSTab->count(); ++i) {
        surfaces.append(SSTab->widget(i));
        // The splitter and the panel of controls beside the file list are the tab's surface too.
        if (QSplitter* split = listSplit_[i])
            surfaces.append({split, split->widget(split->count() - 1)});
    }
    for (QWidget* surface : surfaces) {
        surface->setMouseTracking(true);
        surface->setProperty("quorvelTabSurface", true);
        surface->installEventFilter(this);
    }
}

Main::~Main() = default;

void Main::SetHint(QWidget* control, const QString& hint) {
    control->setProperty("quorvelHint", hint);
    control->installEventFilter(this);
}

void Main::BuildDriveList() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!roots.contains(root)) roots.append(root);
    }
    roots.removeAll(QStringLiteral("/"));
    SortNames(roots);
    roots.prepend(QStringLiteral("/"));
    Drive1->clear();
    for (const QString& root : roots) Drive1->addItem(root, root);
}

void Main::SelectDriveOf(const QString& path) {
    // The volume that holds the path: the longest root that is a prefix of it.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemData(i).toString();
        const bool holds =
            root == QLatin1String("/") || path == root || path.startsWith(root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    const QSignalBlocker block(Drive1);
    Drive1->setCurrentIndex(best);
}

bool Main::Load(const QString& commandLine) {
    loading_ = true;
    cRegistry reg;
    reg.CreateKey(HKEY_CURRENT_USER, QString::fromLatin1(kSettingsKey));

    const QString programDir = QCoreApplication::applicationDirPath();
    QString start = commandLine;
    const bool fromCommandLine = !start.isEmpty() && platform::EntryExists(NormalDirPath(start));
    if (!fromCommandLine) {
        start = reg.GetValue("LastDir"_L1);
        if (start.isEmpty() || !platform::EntryExists(NormalDirPath(start))) start = programDir;
    }
    platform::Failure failure = Dir1->setPath(start);
    // A stored directory that has become a file or unreadable must not stop every later start.
    if (failure && !fromCommandLine && start != programDir) failure = Dir1->setPath(programDir);
    if (failure) {
        const int err = failure.error();
        loading_ = false;
        ShowQuorvelMessage(this, MessageIcon::Critical,
                           tr("Error %1: %2").arg(err).arg(platform::SystemErrorText(err)));
        return false;
    }
    SelectDriveOf(Dir1->path());

    QString mask = reg.GetValue("FileMask"_L1);
    if (mask.isEmpty()) mask = QStringLiteral("*.*");
    cbFileMask->setCurrentText(mask);
    appliedMask_ = mask;
    lbMask->setText(QLatin1Char('(') + mask + QLatin1Char(')'));

    advanced1Tab->chkRegex->setChecked(reg.GetValue("RegexReplace"_L1) == QLatin1String("1"));
    const QString logging = reg.GetValue("Logging"_L1);
    logTab->chkLogging->setChecked(logging.isEmpty() || logging == QLatin1String("1"));
    const QString subdirs = reg.GetValue("Subdirs"_L1);
    chkSubdirs[0]->setChecked(!subdirs.isEmpty() && subdirs != QLatin1String("0"));
    chkCompanions[0]->setChecked(reg.GetValue("Companions"_L1) == QLatin1String("1"));
    const QString choice = reg.GetValue("optRename"_L1);
    const bool selectedOnly = !choice.isEmpty() && choice != QLatin1String("1");
    optRename[selectedOnly ? 1 : 0]->setChecked(true);
    bool isNumber = false;
    const int panelWidth = reg.GetValue("PanelWidth"_L1).toInt(&isNumber);
    panelWidth_ = isNumber && panelWidth > 0 ? panelWidth : 0;
    int tab = reg.GetValue("SSTab"_L1).toInt(&isNumber);
    if (!isNumber || tab < 0 || tab >= SSTab->count()) tab = 0;
    tab = StoredTab(tab);
    SSTab->setCurrentIndex(tab);
    PlaceFilesPane(tab);
    patternTab->LoadSettings(reg);
    reg.CloseKey();

    UpdateDesktopEntry(QCoreApplication::applicationFilePath());

    loading_ = false;
    // The file list of the current tab.
    SSTab_Click(tab);
    logTab->LoadUndoList();
    return true;
}

void Main::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    cRegistry reg;
    reg.CreateKey(HKEY_CURRENT_USER, QString::fromLatin1(kSettingsKey));
    reg.SetValue("LastDir"_L1, Dir1->path());
    reg.SetValue("Logging"_L1,
                 logTab->chkLogging->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    reg.SetValue("FileMask"_L1, cbFileMask->currentText());
    reg.SetValue("RegexReplace"_L1,
                 advanced1Tab->chkRegex->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    reg.SetValue("SSTab"_L1, QString::number(StoredTab(SSTab->currentIndex())));
    patternTab->SaveSettings(reg);
    reg.SetValue("optRename"_L1,
                 optRename[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    reg.SetValue("Subdirs"_L1,
                 chkSubdirs[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    reg.SetValue("Companions"_L1,
                 chkCompanions[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (panelWidth_ > 0) reg.SetValue("PanelWidth"_L1, QString::number(panelWidth_));
    reg.CloseKey();
}

void Main::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

void Main::resizeEvent(QResizeEvent* event) {
    browserPane_->setFixedWidth(BrowserWidth());
    QMainWindow::resizeEvent(event);
}

QString Main::CurrentDirPath() const {
    return ::CurrentDirPath(Dir1->path());
}

void Main::RefreshLists() {
    if (loading_ || Dir1->path().isEmpty()) return;
    QStringListModel* model = fileModel_[listIdx_];
    model->setStringList({});
    const TargetQuery query = OperationQuery();  // the list itself never walks subdirectories
    if (query.kind == TargetKind::Directories) Dir1->Refresh();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::Result<QStringList> entries = ListEntries(CurrentDirPath(), query);
    model->setStringList(entries.value_or({}));
    if (SSTab->currentIndex() == 0) simpleTab->FillNewNameText();
    QGuiApplication::restoreOverrideCursor();
    if (!entries)
        ShowQuorvelMessage(this, MessageIcon::Exclamation,
                           UnreadDirectoryMessage(CurrentDirPath(), entries.failure()));
}

void Main::Drive1_Change(int index) {
    if (index < 0) return;
    if (Dir1->setPath(Drive1->itemData(index).toString())) {
        // No medium, gone or closed: back to the drive of the current directory, silently.
        SelectDriveOf(Dir1->path());
    }
}

void Main::Dir1_Change() {
    if (loading_) return;
    SelectDriveOf(Dir1->path());
    fileModel_[listIdx_]->setStringList({});
    RefreshLists();
}

void Main::ApplyMask() {
    RefreshLists();
    appliedMask_ = cbFileMask->currentText();
    lbMask->setText(QLatin1Char('(') + appliedMask_ + QLatin1Char(')'));
}

void Main::cbFileMask_Click() {
    ApplyMask();
}

void Main::cbFileMask_LostFocus() {
    // Only a changed mask reloads: leaving the box must not throw away the selection made in
    // the file list.
    if (cbFileMask->currentText() != appliedMask_) ApplyMask();
}

void Main::chkDirRename_Click() {
    RefreshLists();
}

void Main::chkSubdirs_Click(int index) {
    if (coupling_) return;
    coupling_ = true;
    const bool checked = chkSubdirs[index]->isChecked();
    for (QCheckBox* copy : chkSubdirs) copy->setChecked(checked);
    // Subdirectories are walked for "All Files" only.
    if (chkSubdirs[0]->isChecked())
        for (int k = 0; k < kFrameCopies; ++k) optRename[2 * k]->setChecked(true);
    coupling_ = false;
}

void Main::optRename_Click(int index) {
    if (coupling_ || !optRename[index]->isChecked()) return;
    coupling_ = true;
    const int choice = index % 2;
    for (int k = 0; k < kFrameCopies; ++k) optRename[2 * k + choice]->setChecked(true);
    if (optRename[1]->isChecked())
        for (QCheckBox* copy : chkSubdirs) copy->setChecked(false);
    coupling_ = false;
}

void Main::cmdDeselectAll_Click() {
    lstFile[1]->clearSelection();
}

void Main::SSTab_Click(int index) {
    // "&Log/Undo" shows lstFile(1) as an operation tab left it; after "&Simple" it loads it.
    if (loading_ || (index == kLogTab && listIdx_ == 1)) return;
    listIdx_ = index == 0 ? 0 : 1;
    ShowFilesPane();
    fileModel_[listIdx_]->setStringList({});
    RefreshLists();
}

void Main::FollowLiveTab(int index) {
    auto* tab = qobject_cast<OperationTab*>(SSTab->widget(index));
    if (!tab) {
        liveColumn->Follow(nullptr);
        return;
    }
    liveColumn->Follow([tab] { return tab->ColumnNamer(); });
}

void Main::ShowFilesPane() {
    // "&Simple" shows its own list; its room goes to the tab.
    lstFile[listIdx_]->show();
    lstFile[1 - listIdx_]->hide();
    filesPane_->setVisible(listIdx_ == 1);
    simpleTab->oldNameRow->removeWidget(lbMask);
    oldCaptionRow_->removeWidget(lbMask);
    if (listIdx_ == 0)
        simpleTab->oldNameRow->addWidget(lbMask);
    else
        oldCaptionRow_->addWidget(lbMask);
    // The echo of the applied mask stands beside the caption of the list in use.
    lbMask->show();
}

void Main::PlaceFilesPane(int index) {
    QSplitter* split = index >= 0 && index < SSTab->count() ? listSplit_[index] : nullptr;
    if (!split) return;
    if (split->indexOf(filesPane_) != 0) split->insertWidget(0, filesPane_);
    // The list takes what the controls leave.
    split->setSizes({1, PanelWidth()});
}

int Main::PanelWidth() const {
    if (panelWidth_ > 0) return panelWidth_;
    int widest = 0;
    for (const QSplitter* split : listSplit_) {
        if (split)
            widest = std::max(widest, split->widget(split->count() - 1)->minimumSizeHint().width());
    }
    return widest;
}

bool Main::AnySelected() {
    if (lstFile[1]->selectionModel()->hasSelection()) return true;
    ShowQuorvelMessage(this, MessageIcon::Exclamation, tr("No files selected."));
    return false;
}

Companions Main::CompanionChoice() const {
    const bool files = !advanced1Tab->chkDirRename->isChecked();
    return files && chkCompanions[0]->isChecked() ? Companions::On : Companions::Off;
}

TargetQuery Main::OperationQuery() const {
    TargetQuery query;
    query.mask = cbFileMask->currentText();
    if (advanced1Tab->chkDirRename->isChecked()) query.kind = TargetKind::Directories;
    if (chkSubdirs[0]->isChecked() && SSTab->currentIndex() != 0)
        query.walk = SubdirWalk::IncludeSubdirs;
    return query;
}

std::optional<CollectedTargets> Main::OperationTargets(Listing listing) {
    if (optRename[0]->isChecked()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        std::vector<UnreadDirectory> unread;
        CollectedTargets targets =
            CollectTargets(CurrentDirPath(), OperationQuery(), listing, &unread);
        QGuiApplication::restoreOverrideCursor();
        for (const UnreadDirectory& failure : unread) {
            if (failure.path.isEmpty()) {
                ShowQuorvelMessage(this, MessageIcon::Exclamation,
                                   UnreadDirectoryMessage(CurrentDirPath(), failure.failure));
                return std::nullopt;
            }
            AppendErrorsLine(logTab->txtErrors, UnreadDirectoryLine(failure));
        }
        return targets;
    }
    if (!AnySelected()) return std::nullopt;
    QModelIndexList rows = lstFile[1]->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList targets;
    targets.reserve(rows.size());
    for (const QModelIndex& row : rows) targets.append(row.data().toString());
    return CollectedTargets{std::move(targets), {}};
}

Logging Main::LoggingChoice() const {
    return logTab->LoggingChoice();
}

std::unique_ptr<RunFrontEnd> Main::MakeFrontEnd() {
    return std::make_unique<WindowFrontEnd>(
        this, logTab->txtErrors,
        WindowFrontEnd::Hooks{[this] { logTab->LoadUndoList(); }, [this] { RefreshLists(); }});
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter: {
            const QVariant hint = watched->property("quorvelHint");
            if (hint.isValid()) lbMessage->setText(hint.toString());
            break;
        }
        case QEvent::MouseMove:
            // Over the bare surface of the tab strip, not over a control on it.
            if (watched->property("quorvelTabSurface").toBool()) {
                auto* surface = static_cast<QWidget*>(watched);
                const auto* move = static_cast<QMouseEvent*>(event);
                const QWidget* under = surface->childAt(move->position().toPoint());
                if (!under || under->property("quorvelTabSurface").toBool()) lbMessage->clear();
            }
            break;
        case QEvent::FocusOut:
            if (watched == cbFileMask &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                cbFileMask_LostFocus();
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}
