#include "app/mp3_tab.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/buddy_label.h"
#include "app/name_box_filter.h"
#include "app/named_button.h"

namespace {}  // namespace

Mp3Tab::Mp3Tab(QWidget* parent) : OperationTab(2, parent) {
    QBoxLayout* sides = AddSection(QString(), QStringLiteral("sectionSides"));
    auto* sidesGrid = new QGridLayout;
    sides->addLayout(sidesGrid);
    txtSeparator = new QLineEdit(QStringLiteral(" - "), this);
    txtSeparator->setObjectName(QStringLiteral("txtSeparator"));
    txtSeparator->setMaxLength(kSeparatorMaxLength);
    txtSeparator->setMaximumWidth(txtSeparator->fontMetrics().averageCharWidth() * 18);
    InstallNameBoxFilter(txtSeparator);
    QLabel* separatorLabel = BuddyLabel(QStringLiteral("Separator"), txtSeparator, this);
    cmdSwap = NamedButton(QStringLiteral("&Swap Title/Artist"), QStringLiteral("cmdSwap"), this);
    cmdBracket[0] =
        NamedButton(QStringLiteral("&Bracket Left Side"), QStringLiteral("cmdBracket(0)"), this);
    cmdBracket[1] =
        NamedButton(QStringLiteral("&Bracket Right Side"), QStringLiteral("cmdBracket(1)"), this);
    sidesGrid->addWidget(separatorLabel, 0, 0);
    sidesGrid->addWidget(txtSeparator, 0, 1, Qt::AlignLeft);
    sidesGrid->addWidget(cmdSwap, 1, 0, 1, 2);
    sidesGrid->addWidget(cmdBracket[0], 2, 0, 1, 2);
    sidesGrid->addWidget(cmdBracket[1], 3, 0, 1, 2);
    sidesGrid->setColumnStretch(1, 1);

    QBoxLayout* setTag =
        AddSection(QStringLiteral("Set ID3v1 Tag From Filename"), QStringLiteral("fraSetID3"));
    cmdSetID3[0] =
        NamedButton(QStringLiteral("Set: Title - Artist"), QStringLiteral("cmdSetID3(0)"), this);
    cmdSetID3[1] =
        NamedButton(QStringLiteral("Set: Artist - Title"), QStringLiteral("cmdSetID3(1)"), this);
    setTag->addWidget(cmdSetID3[0]);
    setTag->addWidget(cmdSetID3[1]);

    QBoxLayout* fromTag =
        AddSection(QStringLiteral("Rename From ID3v1 Tag"), QStringLiteral("fraID3Rename"));
    cmdID3Rename[0] = NamedButton(QStringLiteral("Rename to: Title - Artist"),
                                  QStringLiteral("cmdID3Rename(0)"), this);
    cmdID3Rename[1] = NamedButton(QStringLiteral("Rename to: Artist - Title"),
                                  QStringLiteral("cmdID3Rename(1)"), this);
    fromTag->addWidget(cmdID3Rename[0]);
    fromTag->addWidget(cmdID3Rename[1]);

    lbSkipNotice = new QLabel(
        QStringLiteral("A file will be skipped if it doesn't have both the 'Artist' and the "
                       "'Title' field in the ID3v1 tag OR if it doesn't have the two sides in the "
                       "filename."),
        this);
    lbSkipNotice->setObjectName(QStringLiteral("lbSkipNotice"));
    lbSkipNotice->setWordWrap(true);
    fromTag->addWidget(lbSkipNotice);
}

QString Mp3Tab::Separator() const {
    return txtSeparator->text();
}
