/*
 * Builds the Mp3 tab's controls into the panel that the base class lays out, and connects each
 * button to a handler that reads the separator box at click time. The side buttons pass a
 * transform to the host's rename run. The tag buttons either collect targets and set tags from
 * their names, or pass a per-file namer to the host's naming run. In each pair of buttons, the
 * index picks the side or the tag order, so button 0 must stay the Title - Artist or left-side
 * one.
 */
#include "app/mp3_tab.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/buddy_label.h"
#include "app/name_box_filter.h"
#include "app/named_button.h"
#include "app/tab_host.h"
#include "core/tags/tag_operations.h"
#include "core/transform/swap_bracket.h"

namespace {

// Index 0 gives Title - Artist and any other index gives Artist - Title. The tag buttons pass only
// 0 or 1, matching the captions built in BuildTagSections.
TagOrder OrderOf(int index) {
    return index == 0 ? TagOrder::TitleArtist : TagOrder::ArtistTitle;
}

}  // namespace

// Copy number 2 goes to the shared Rename frame. Both build steps must run before the connects,
// because they create the buttons that the connects dereference.
Mp3Tab::Mp3Tab(TabHost& host, QWidget* parent) : OperationTab(2, host, parent) {
    BuildSidesSection();
    BuildTagSections();

    connect(cmdSwap, &QPushButton::clicked, this, &Mp3Tab::cmdSwap_Click);
    for (int i = 0; i < 2; ++i) {
        // Each lambda captures its own index, so one handler serves both buttons of a pair.
        connect(cmdBracket[i], &QPushButton::clicked, this, [this, i] { cmdBracket_Click(i); });
        connect(cmdSetID3[i], &QPushButton::clicked, this, [this, i] { cmdSetID3_Click(i); });
        connect(cmdID3Rename[i], &QPushButton::clicked, this, [this, i] { cmdID3Rename_Click(i); });
    }
}

void Mp3Tab::BuildSidesSection() {
    // Beside the frame "Rename".
    auto* sidesGrid = new QGridLayout;
    // besideFrame is created by the base constructor, so this grid sits in the column to the right
    // of the Rename frame.
    besideFrame->addLayout(sidesGrid);
    txtSeparator = new QLineEdit(QStringLiteral(" - "), this);
    txtSeparator->setObjectName(QStringLiteral("txtSeparator"));
    txtSeparator->setMaxLength(kSeparatorMaxLength);
    // The box is capped at 18 average character widths of its own font. Its length is capped at
    // kSeparatorMaxLength characters.
    txtSeparator->setMaximumWidth(txtSeparator->fontMetrics().averageCharWidth() * 18);
    // Typed characters that IsInvalidChar refuses are dropped from the separator.
    InstallNameBoxFilter(txtSeparator);
    QLabel* separatorLabel = BuddyLabel(tr("Separator"), txtSeparator, this);
    cmdSwap = NamedButton(tr("&Swap Title/Artist"), QStringLiteral("cmdSwap"), this);
    cmdBracket[0] = NamedButton(tr("&Bracket Left Side"), QStringLiteral("cmdBracket(0)"), this);
    cmdBracket[1] = NamedButton(tr("&Bracket Right Side"), QStringLiteral("cmdBracket(1)"), this);
    sidesGrid->addWidget(separatorLabel, 0, 0);
    sidesGrid->addWidget(txtSeparator, 0, 1, Qt::AlignLeft);
    // The three buttons span both columns under the label and the box. Because column 1 stretches,
    // the box stays at its left edge.
    sidesGrid->addWidget(cmdSwap, 1, 0, 1, 2);
    sidesGrid->addWidget(cmdBracket[0], 2, 0, 1, 2);
    sidesGrid->addWidget(cmdBracket[1], 3, 0, 1, 2);
    sidesGrid->setColumnStretch(1, 1);
}

void Mp3Tab::BuildTagSections() {
    QBoxLayout* setTag = AddSection(tr("Set ID3v1 Tag From Filename"), QStringLiteral("fraSetID3"));
    cmdSetID3[0] = NamedButton(tr("Set: Title - Artist"), QStringLiteral("cmdSetID3(0)"), this);
    cmdSetID3[1] = NamedButton(tr("Set: Artist - Title"), QStringLiteral("cmdSetID3(1)"), this);
    setTag->addWidget(cmdSetID3[0]);
    setTag->addWidget(cmdSetID3[1]);

    QBoxLayout* fromTag = AddSection(tr("Rename From ID3v1 Tag"), QStringLiteral("fraID3Rename"));
    cmdID3Rename[0] =
        NamedButton(tr("Rename to: Title - Artist"), QStringLiteral("cmdID3Rename(0)"), this);
    cmdID3Rename[1] =
        NamedButton(tr("Rename to: Artist - Title"), QStringLiteral("cmdID3Rename(1)"), this);
    fromTag->addWidget(cmdID3Rename[0]);
    fromTag->addWidget(cmdID3Rename[1]);

    lbSkipNotice = new QLabel(tr("A file will be skipped if it doesn't have both the 'Artist' and "
                                 "the 'Title' field in the ID3v1 tag OR if it doesn't have the two "
                                 "sides in the filename."),
                              this);
    lbSkipNotice->setObjectName(QStringLiteral("lbSkipNotice"));
    lbSkipNotice->setWordWrap(true);
    fromTag->addWidget(lbSkipNotice);
}

QString Mp3Tab::Separator() const {
    return txtSeparator->text();
}

void Mp3Tab::cmdSwap_Click() {
    // The separator is read on each click, spaces included, so an edit in the box applies to the
    // next run.
    host_.RunRenameOperation(SwapTransform(Separator()));
}

void Mp3Tab::cmdBracket_Click(int index) {
    host_.RunRenameOperation(
        BracketTransform(Separator(), index == 0 ? NameSide::Left : NameSide::Right));
}

void Mp3Tab::cmdSetID3_Click(int index) {
    // Tags belong to files: in directory mode the buttons do nothing.
    if (host_.DirectoryMode()) return;
    // When the host yields no targets, the handler returns without touching any file.
    const std::optional<CollectedTargets> targets = host_.OperationTargets(Listing::Drop);
    if (!targets) return;
    TagSetRequest request;
    request.dirPath = host_.CurrentDirPath();
    request.targets = targets->targets;
    request.order = OrderOf(index);
    request.separator = Separator();
    // The front end lives for the length of the call and is freed when the handler returns.
    const std::unique_ptr<RunFrontEnd> frontEnd = host_.MakeFrontEnd();
    // The wait cursor is set and restored under the same emptiness test. An empty target list
    // still calls SetTagsFromNames, but without the wait cursor.
    if (!request.targets.isEmpty()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    SetTagsFromNames(request, *frontEnd);
    if (!request.targets.isEmpty()) QGuiApplication::restoreOverrideCursor();
}

void Mp3Tab::cmdID3Rename_Click(int index) {
    // Same guard as for setting tags: in directory mode the rename buttons do nothing.
    if (host_.DirectoryMode()) return;
    // A file whose tags cannot be read fails with the reason.
    host_.RunNamingOperation(
        NamerOfEach(TagRenameNamer(host_.CurrentDirPath(), OrderOf(index), Separator())));
}
