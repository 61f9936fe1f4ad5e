// The About window: the program's name and version, an invitation to get in touch, the maker's
// e-mail and homepage links, and a request for donations with the maker's postal address. A
// click almost anywhere closes it; a click on a link opens the link with the desktop's handler
// and closes it. The links are yellow, and green while the pointer moves over them.
#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>

class QLabel;

/// What the window says about the maker. Fixed when the program is built; empty parts are left
/// out.
struct MakerInfo {
    QString name;
    QStringList address;  // the three lines of the postal address
    QString email;
    QString homepage;  // a URL
    QString terms;     // the distribution terms
};

/// The maker's details the program was built with.
MakerInfo BuiltInMakerInfo();

inline const QColor kLinkYellow{255, 255, 0};
inline const QColor kLinkGreen{0, 255, 0};

class About : public QDialog {
    Q_OBJECT
  public:
    explicit About(QWidget* parent = nullptr, const MakerInfo& maker = BuiltInMakerInfo());

    QLabel* Label1[7] = {};  // elements 1 to 6
    QLabel* lbEmail = nullptr;
    QLabel* lbHomepage = nullptr;
    QLabel* Image1 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void lbEmail_Click();
    void lbHomepage_Click();
    void SetLinkColour(QLabel* link, const QColor& colour);

    MakerInfo maker_;
};
