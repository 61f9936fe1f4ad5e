/*
 * Builds and drives a fixed-size modal About dialog from a MakerInfo value, by default the one
 * BuiltInMakerInfo assembles from build-time macros. The constructor creates the labels and the
 * two links, lays them out, installs the dialog as event filter on every child label, and ends
 * with Form_Load, which fills in the postal address and hides the parts whose data is empty. Mouse
 * and key input on the labels reaches eventFilter first: a left click released on a link opens it
 * and closes the window, and a click released on any other label closes it. The link colours are
 * shared between eventFilter, which turns a link green while the pointer moves over it, and
 * mouseMoveEvent, which turns both links back to yellow.
 */
#include "app/about_window.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The maker's details are build-time settings; a build without them shows no personal data.
#ifndef QUORVEL_MAKER_NAME
#define QUORVEL_MAKER_NAME ""
#endif
#ifndef QUORVEL_MAKER_ADDRESS1
#define QUORVEL_MAKER_ADDRESS1 ""
#endif
#ifndef QUORVEL_MAKER_ADDRESS2
#define QUORVEL_MAKER_ADDRESS2 ""
#endif
#ifndef QUORVEL_MAKER_ADDRESS3
#define QUORVEL_MAKER_ADDRESS3 ""
#endif
#ifndef QUORVEL_MAKER_EMAIL
#define QUORVEL_MAKER_EMAIL ""
#endif
#ifndef QUORVEL_MAKER_HOMEPAGE
#define QUORVEL_MAKER_HOMEPAGE ""
#endif
#ifndef QUORVEL_DISTRIBUTION_TERMS
#define QUORVEL_DISTRIBUTION_TERMS ""
#endif

namespace {

const QColor kBackground{16, 32, 72};
const QColor kText{235, 240, 250};

// The program's picture: a "Q" on a rounded tile.
QPixmap ProgramPicture(int size) {
    // Starting fully transparent lets the corners outside the rounded tile show the dialog's
    // background.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size, size);
    gradient.setColorAt(0, QColor(90, 160, 230));
    gradient.setColorAt(1, QColor(30, 70, 150));
    QPainterPath tile;
    // The tile is inset by one pixel and rounded at a sixth of the size; for 64 that is a 62 by 62
    // square at (1,1) with a corner radius of about 10.7.
    tile.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    painter.fillPath(tile, gradient);
    QFont font = painter.font();
    font.setBold(true);
    // The letter is two thirds of the size, 42 pixels for a 64-pixel picture, and is centred in
    // the full square.
    font.setPixelSize(size * 2 / 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("Q"));
    return picture;
}

QLabel* TextLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps a name, address or terms that contain markup characters from being rendered
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

MakerInfo BuiltInMakerInfo() {
    MakerInfo maker;
    maker.name = QStringLiteral(QUORVEL_MAKER_NAME);
    // All three address lines are appended, empty ones included; Form_Load drops the empty ones
    // only when it shows them.
    for (const QString& line :
         {QStringLiteral(QUORVEL_MAKER_ADDRESS1), QStringLiteral(QUORVEL_MAKER_ADDRESS2),
          QStringLiteral(QUORVEL_MAKER_ADDRESS3)})
        maker.address.append(line);
    maker.email = QStringLiteral(QUORVEL_MAKER_EMAIL);
    maker.homepage = QStringLiteral(QUORVEL_MAKER_HOMEPAGE);
    maker.terms = QStringLiteral(QUORVEL_DISTRIBUTION_TERMS);
    return maker;
}

About::About(QWidget* parent, const MakerInfo& maker) : QDialog(parent), maker_(maker) {
    setObjectName("About"_L1);
    setWindowTitle(tr("About Quorvel"));
    setModal(true);
    // With WA_DeleteOnClose cleared, close() only hides the dialog and the object stays alive for
    // whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    colours.setColor(QPalette::WindowText, kText);
    setPalette(colours);
    // Auto-fill makes the dark Window colour of the palette actually painted behind the children.
    setAutoFillBackground(true);
    // Tracking on the dialog delivers move events with no button held, which mouseMoveEvent needs
    // in order to reset the link colours.
    setMouseTracking(true);

    // Element 0 of Label1 is never created; the loop fills elements 1 to 6 with empty wrapping
    // labels whose texts are set below or in Form_Load.
    for (int i = 1; i <= 6; ++i) {
        Label1[i] = TextLabel(QString(), this);
        Label1[i]->setObjectName(u"Label1(%1)"_s.arg(i));
    }
    QFont title = Label1[1]->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.5);
    Label1[1]->setFont(title);
    // The program's name and version, in every language.
    Label1[1]->setText(QStringLiteral("Quorvel " QUORVEL_VERSION));  // notr
    Label1[2]->setText(maker_.terms);
    Label1[3]->setText(
        tr("Do you like this program? I'd really like to hear from you. Feel free to contact me or "
           "visit my homepage."));
    // With a name, the donation line names the payee ("make out a cheque to <name>"); without one,
    // the shorter sentence is used.
    Label1[4]->setText(
        maker_.name.isEmpty()
            ? tr("If you would like to make a donation, please send a cheque to the address below.")
            : tr("If you would like to make a donation, please make out a cheque to %1 and send it "
                 "to the address below.")
                  .arg(maker_.name));
    Label1[6]->setText(tr(
        "Your donation can be of any amount. You can even send a postcard if you like. To make a "
        "donation using your credit card, please visit my website."));

    // The e-mail link shows the maker's name when there is one and the address otherwise;
    // lbEmail_Click always writes to maker_.email, whatever the label shows.
    lbEmail = TextLabel(maker_.name.isEmpty() ? maker_.email : maker_.name, this);
    lbEmail->setObjectName(QStringLiteral("lbEmail"));
    lbHomepage = TextLabel(maker_.homepage, this);
    lbHomepage->setObjectName(QStringLiteral("lbHomepage"));
    for (QLabel* link : {lbEmail, lbHomepage}) {
        QFont underlined = link->font();
        underlined.setUnderline(true);
        link->setFont(underlined);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->setFocusPolicy(Qt::StrongFocus);  // Enter or Space opens it
        // The accessible name is copied from the text TextLabel just set, so a link's text changed
        // later would not update it.
        link->setAccessibleName(link->text());
        // Links start yellow; eventFilter and mouseMoveEvent then switch them between green and
        // yellow.
        SetLinkColour(link, kLinkYellow);
    }
    lbEmail->setAccessibleDescription(tr("Write an e-mail to the maker"));
    lbHomepage->setAccessibleDescription(tr("Open the maker's homepage"));
    lbEmail->setVisible(!maker_.email.isEmpty());
    lbHomepage->setVisible(!maker_.homepage.isEmpty());

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1"_L1);
    Image1->setPixmap(ProgramPicture(64));
    Image1->setAccessibleName("Quorvel"_L1);
    Image1->setAlignment(Qt::AlignTop);

    // The texts wrap at a fixed width, so that the window's height follows from them; a link
    // is only as wide as its text.
    const int textWidth = fontMetrics().averageCharWidth() * 60;
    // With an average character width of 7 pixels, for example, every text label is 420 pixels
    // wide.
    for (int i = 1; i <= 6; ++i) Label1[i]->setFixedWidth(textWidth);
    for (QLabel* link : {lbEmail, lbHomepage}) {
        link->setWordWrap(false);
        // Word wrap off and a Fixed size policy keep each link exactly as wide as its text, so
        // only the text itself is clickable rather than the whole row.
        link->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    auto* text = new QVBoxLayout;
    text->setSpacing(8);
    text->addWidget(Label1[1]);
    text->addWidget(Label1[2]);
    text->addSpacing(6);
    text->addWidget(Label1[3]);
    text->addWidget(lbEmail);
    text->addWidget(lbHomepage);
    text->addSpacing(6);
    text->addWidget(Label1[4]);
    text->addWidget(Label1[5]);
    text->addWidget(Label1[6]);
    text->addStretch();
    // Passing the dialog makes this grid its top-level layout.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 18, 18, 18);
    grid->setHorizontalSpacing(18);
    // SetFixedSize pins the dialog to the layout's size hint, so the user cannot resize it and it
    // shrinks when Form_Load hides parts.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(Image1, 0, 0, Qt::AlignTop);
    grid->addLayout(text, 0, 1);

    // The filter goes on every QLabel child, Image1 included, and only after all of them exist; a
    // label added after this line would not react to clicks.
    for (QLabel* label : findChildren<QLabel*>()) label->installEventFilter(this);
    // Form_Load has to run last because it sets and hides labels created above.
    Form_Load();
}

void About::Form_Load() {
    // Empty lines are removed from a copy, so maker_ keeps its entries. Example: address {"A", "",
    // "C"} with name "N" shows "N", "A" and "C" on three lines.
    QStringList address = maker_.address;
    address.removeAll(QString());
    QStringList lines = address;
    if (!maker_.name.isEmpty()) lines.prepend(maker_.name);
    Label1[5]->setText(lines.join(QLatin1Char('\n')));
    // Without an address there is nowhere to send a cheque.
    Label1[2]->setVisible(!maker_.terms.isEmpty());
    Label1[4]->setVisible(!address.isEmpty());
    Label1[5]->setVisible(!address.isEmpty());
}

void About::SetLinkColour(QLabel* link, const QColor& colour) {
    // Only the WindowText role of this label's own palette changes, so only the link's text is
    // recoloured.
    QPalette colours = link->palette();
    colours.setColor(QPalette::WindowText, colour);
    link->setPalette(colours);
}

void About::lbEmail_Click() {
    if (!maker_.email.isEmpty())
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + maker_.email));
    close();
}

void About::lbHomepage_Click() {
    // The homepage string is handed to QUrl as it is, with no scheme added.
    if (!maker_.homepage.isEmpty()) QDesktopServices::openUrl(QUrl(maker_.homepage));
    close();
}

// Reached for moves over the dialog and for moves a label does not consume, so leaving a link
// returns both links to yellow.
void About::mouseMoveEvent(QMouseEvent* event) {
    SetLinkColour(lbEmail, kLinkYellow);
    SetLinkColour(lbHomepage, kLinkYellow);
    QDialog::mouseMoveEvent(event);
}

void About::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release inside the dialog's own rectangle closes it; a release outside,
    // after dragging, goes on to QDialog.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        close();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

bool About::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    // Objects other than labels are handed to QDialog unchanged.
    if (!label) return QDialog::eventFilter(watched, event);
    const bool isLink = label == lbEmail || label == lbHomepage;
    switch (event->type()) {
        case QEvent::MouseMove:
            if (isLink) SetLinkColour(label, kLinkGreen);
            // Consuming a move over a link keeps it from the dialog's mouseMoveEvent, which would
            // turn the link straight back to yellow; moves over other labels are not consumed.
            return isLink;
        case QEvent::MouseButtonPress:
            // Presses on any label are swallowed, so that only the release acts.
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* release = static_cast<QMouseEvent*>(event);
            // A release with another button, or after the pointer has left the label, is swallowed
            // without any action.
            if (release->button() != Qt::LeftButton ||
                !label->rect().contains(release->position().toPoint()))
                return true;
            if (label == lbEmail) {
                lbEmail_Click();
            } else if (label == lbHomepage) {
                lbHomepage_Click();
            } else {
                // Any other label, such as the title, a text or the picture, just closes the
                // window.
                close();
            }
            return true;
        }
        case QEvent::KeyPress:
            if (isLink) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                    // isLink holds here, so the label is one of the two links and anything that is
                    // not lbEmail is lbHomepage.
                    label == lbEmail ? lbEmail_Click() : lbHomepage_Click();
                    return true;
                }
            }
            // Other keys, and any key on a non-link label, go on to QDialog's handling.
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}
