// "&Check For Update" against a small HTTP server on 127.0.0.1, and the About window: its texts,
// its link colours, and what a click opens and closes.
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app/about_window.h"
#include "app/registry.h"
#include "app/update_check.h"
#include "support/url_catcher.h"
#include "window_test_support.h"

using testing::TempTree;
using testing::UrlCatcher;

// Answers every request with one fixed reply, or never when `reply` is empty. Notes the mouse
// pointer the window shows while it waits.
class VersionServer : public QObject {
    Q_OBJECT
  public:
    explicit VersionServer(QByteArray reply) : reply_(std::move(reply)) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Request bytes from all sockets pile up in the one request_ buffer, because a
                    // request can arrive over several reads.
                    request_ += socket->readAll();
                    // Nothing is counted until the blank line that ends the HTTP headers has
                    // arrived.
                    if (!request_.contains("\r\n\r\n")) return;
                    // The cursor is read while the client is still waiting for the answer. With no
                    // override cursor set, the arrow is recorded, so a test expecting
                    // Qt::WaitCursor fails.
                    const QCursor* cursor = QGuiApplication::overrideCursor();
                    cursorWhileWaiting = cursor ? cursor->shape() : Qt::ArrowCursor;
                    ++requests;
                    // With an empty reply the connection stays open and unanswered. This lets
                    // silentServerTimesOut exercise the client's time limit.
                    if (reply_.isEmpty()) return;
                    socket->write(reply_);
                    // Closing after the write matches the "Connection: close" header that Ok()
                    // sends. The client sees the end of the body when the socket closes.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString Url(const char* file) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(file);
    }
    // Builds a complete 200 reply whose Content-Length is the body size. "ver3.2" gives
    // "Content-Length: 6" followed by the six body bytes.
    static QByteArray Ok(const QByteArray& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    // Counts requests whose headers arrived in full. The update tests expect exactly one per
    // click.
    int requests = 0;
    // Holds the cursor shape seen at the last complete request. It starts as the arrow.
    Qt::CursorShape cursorWhileWaiting = Qt::ArrowCursor;

  private:
    QTcpServer server_;
    QByteArray reply_;
    QByteArray request_;
};

namespace {

// Writes both addresses under HKEY_CURRENT_USER\Software\Quorvel, so the check started from the
// window goes to the test server (updateCheckMessages expects one request there). The key must be
// created before SetValue and closed afterwards.
void SetUpdateUrls(const QString& version, const QString& download) {
    cRegistry reg;
    reg.CreateKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quorvel"));
    reg.SetValue(QStringLiteral("VersionURL"), version);
    reg.SetValue(QStringLiteral("DownloadURL"), download);
    reg.CloseKey();
}

// Captures the one message box a check shows. count tells whether a box appeared at all, and
// whether more than one did.
struct Asked {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool yesNo = false;
    int count = 0;
};

// Records the next message box and answers it: Yes when it asks and `yes`, else No or OK.
void Answer(QObject* owner, Asked* asked, bool yes) {
    // A modal that is not a QMessageBox is ignored, and Asked stays unchanged.
    testing::OnNextModal(owner, [asked, yes](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        asked->title = box->windowTitle();
        asked->text = box->text();
        asked->icon = box->icon();
        // True only when the buttons are exactly Yes and No. Only the Question rows of the table
        // expect this.
        asked->yesNo = box->standardButtons() == (QMessageBox::Yes | QMessageBox::No);
        ++asked->count;
        if (!asked->yesNo) {
            box->button(QMessageBox::Ok)->click();
        } else {
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
}

// A fixed maker, so the About texts and links can be compared with known strings.
MakerInfo TestMaker() {
    return {
        QStringLiteral("Test Maker"),
        {QStringLiteral("1 Test Street"), QStringLiteral("Testtown"), QStringLiteral("Testland")},
        QStringLiteral("maker@example.org"),
        QStringLiteral("https://example.org/quorvel/"),
        QString()};
}

// Link colour is the palette's WindowText role. The About tests compare it with yellow (255, 255,
// 0) and green (0, 255, 0).
QColor LinkColour(const QLabel* link) {
    return link->palette().color(QPalette::WindowText);
}

const QString kFailed =
    QStringLiteral("Quorvel was unable to check for a new version.\nPlease try again later.");

}  // namespace

class UpdateAboutTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    TempTree tree_;
    UrlCatcher catcher_;

    // Returns nullptr when Load fails, so each caller checks the result with QVERIFY. window_
    // keeps the window alive until CloseWindow.
    Main* Start() {
        window_ = std::make_unique<Main>();
        if (!window_->Load(tree_.path())) return nullptr;
        return window_.get();
    }

  private slots:
    // http, https and mailto addresses go to catcher_'s "open" method instead of a browser or mail
    // program, so every QDesktopServices::openUrl is recorded in catcher_.opened.
    void initTestCase() {
        testing::UseTemporaryHome();
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher_, "open");
    }
    // The handlers are removed before catcher_ is destroyed with the test object.
    void cleanupTestCase() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Each test starts with no stored settings and no recorded URLs, so the comparisons of
    // catcher_.opened start from empty.
    void init() {
        testing::ForgetSettings();
        catcher_.opened.clear();
    }
    void cleanup() { CloseWindow(); }

    void updateCheckMessages_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The icon is stored as int and compared as int(asked.icon).
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("downloadOpened");

        // "ver3.2" is the running version (About shows "Quorvel 3.2"), so it is the only row
        // answered as latest.
        QTest::newRow("ver3.2: latest")
            << VersionServer::Ok("ver3.2") << false << "Quorvel"
            << "You have the latest version of Quorvel" << int(QMessageBox::Information) << false;
        QTest::newRow("ver3.3 and more: Yes opens the download")
            << VersionServer::Ok("ver3.3\r\nchanges: many\r\n") << true << "New Quorvel"
            << "Quorvel 3.3 is available.\nDo you want to download it now?"
            << int(QMessageBox::Question) << true;
        // A lower version is still offered as new; only an equal version counts as latest.
        QTest::newRow("ver3.1: offered too, No opens nothing")
            << VersionServer::Ok("ver3.1") << false << "New Quorvel"
            << "Quorvel 3.1 is available.\nDo you want to download it now?"
            << int(QMessageBox::Question) << false;
        // "VER" in capitals fails the check instead of being read as a version.
        QTest::newRow("VER3.3: the marker is case-sensitive")
            << VersionServer::Ok("VER3.3") << true << "Quorvel" << kFailed
            << int(QMessageBox::Warning) << false;
        QTest::newRow("verx.y: no number") << VersionServer::Ok("verx.y") << true << "Quorvel"
                                           << kFailed << int(QMessageBox::Warning) << false;
        // A 404 status fails the check even though its six-byte body is a valid version line.
        QTest::newRow("error status with a version body")
            << QByteArray(
                   "HTTP/1.1 404 Not Found\r\nContent-Length: 6\r\nConnection: close\r\n"
                   "\r\nver3.3")
            << true << "Quorvel" << kFailed << int(QMessageBox::Warning) << false;
    }
    void updateCheckMessages() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, yes);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(bool, downloadOpened);
        VersionServer server(reply);
        SetUpdateUrls(server.Url("quorvel.ver"), server.Url("quorvel.zip"));
        Main* w = Start();
        QVERIFY(w);
        Asked asked;
        Answer(w, &asked, yes);
        // The click returns only after the message box has been answered, so every check below
        // sees the finished update check.
        w->findChild<QPushButton*>("cmdCheckVersion")->click();

        QCOMPARE(server.requests, 1);
        // The window set the wait cursor while the request was in flight. The next check proves it
        // was removed afterwards.
        QCOMPARE(server.cursorWhileWaiting, Qt::WaitCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(asked.count, 1);
        QCOMPARE(asked.title, title);
        QCOMPARE(asked.text, text);
        QCOMPARE(int(asked.icon), icon);
        QCOMPARE(asked.yesNo, icon == int(QMessageBox::Question));
        // The download address is opened only when the box asked and Yes was clicked.
        QCOMPARE(catcher_.opened,
                 downloadOpened ? QList<QUrl>{QUrl(server.Url("quorvel.zip"))} : QList<QUrl>{});
    }

    void noServerIsAFailedCheck() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        // The port was free a moment ago and is now closed, so the connection is refused. The
        // window must report this as a failed check.
        closed.close();
        SetUpdateUrls(QStringLiteral("http://127.0.0.1:%1/quorvel.ver").arg(port),
                      QStringLiteral("http://127.0.0.1:%1/quorvel.zip").arg(port));
        Main* w = Start();
        QVERIFY(w);
        Asked asked;
        Answer(w, &asked, true);
        w->findChild<QPushButton*>("cmdCheckVersion")->click();
        QCOMPARE(asked.count, 1);
        QCOMPARE(asked.text, kFailed);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(catcher_.opened.isEmpty());
    }

    void silentServerTimesOut() {
        // This server never answers, so the result depends entirely on the 300 ms limit passed
        // below.
        VersionServer server{QByteArray()};
        QElapsedTimer clock;
        clock.start();
        const auto reply =
            FetchVersionReply(QUrl(server.Url("quorvel.ver")), std::chrono::milliseconds(300));
        QVERIFY(!reply);
        QCOMPARE(server.requests, 1);
        // The generous 5 s bound still shows that the call ended on its own limit.
        QVERIFY(clock.elapsed() < 5000);
    }

    void longReplyIsReadUpToTheBound() {
        // The body is 6 + 204800 bytes, but the reply is expected to stop at 65536 bytes, with its
        // start intact.
        const QByteArray body = "ver3.3" + QByteArray(200 * 1024, 'x');
        VersionServer server(VersionServer::Ok(body));
        const auto reply = FetchVersionReply(QUrl(server.Url("quorvel.ver")));
        QVERIFY(reply);
        QCOMPARE(reply->size(), 64 * 1024);
        QVERIFY(reply->startsWith("ver3.3xxx"));
    }

    // A file: address and an empty URL return no reply, without any request being sent.
    void onlyWebAddressesAreFetched() {
        QVERIFY(!FetchVersionReply(QUrl(QStringLiteral("file:///etc/hostname"))));
        QVERIFY(!FetchVersionReply(QUrl()));
    }

    void aboutFromTheWindow() {
        Main* w = Start();
        QVERIFY(w);
        QStringList texts;
        bool yellow = false;
        testing::OnNextModal(w, [&](QWidget* modal) {
            auto* about = qobject_cast<About*>(modal);
            if (!about) return;
            // Label1[1] to Label1[6] land in texts[0] to texts[5], so texts[2] is the text of
            // Label1[3].
            for (int i = 1; i <= 6; ++i) texts.append(about->Label1[i]->text());
            yellow = LinkColour(about->lbEmail) == QColor(255, 255, 0) &&
                     LinkColour(about->lbHomepage) == QColor(255, 255, 0);
            // Any text but a link closes the window and opens nothing.
            QTest::mouseClick(about->Label1[3], Qt::LeftButton);
        });
        w->findChild<QPushButton*>("cmdAbout")->click();  // returns when the window is closed
        QCOMPARE(texts.size(), 6);
        QCOMPARE(texts[0], QStringLiteral("Quorvel 3.2"));
        QCOMPARE(texts[2], QStringLiteral("Do you like this program? I'd really like to hear "
                                          "from you. Feel free to contact me or visit my "
                                          "homepage."));
        QCOMPARE(texts[5], QStringLiteral("Your donation can be of any amount. You can even "
                                          "send a postcard if you like. To make a donation "
                                          "using your credit card, please visit my website."));
        QVERIFY(yellow);
        QVERIFY(catcher_.opened.isEmpty());
    }

    void aboutShowsTheMaker() {
        // Constructed without a parent and without being shown. Only the texts are compared.
        About about(nullptr, TestMaker());
        QCOMPARE(about.objectName(), QStringLiteral("About"));
        // The e-mail link shows the maker's name, while a click opens the mailto address (see
        // linkClickOpensAndCloses).
        QCOMPARE(about.lbEmail->text(), QStringLiteral("Test Maker"));
        QCOMPARE(about.lbHomepage->text(), QStringLiteral("https://example.org/quorvel/"));
        // The postal label puts the name and the three address lines on separate lines.
        QCOMPARE(about.Label1[5]->text(),
                 QStringLiteral("Test Maker\n1 Test Street\nTesttown\nTestland"));
        QVERIFY(about.Label1[4]->text().contains(QStringLiteral("Test Maker")));
    }

    void linkClickOpensAndCloses_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("url");
        QTest::newRow("e-mail") << "lbEmail"
                                << "mailto:maker@example.org";
        QTest::newRow("homepage") << "lbHomepage"
                                  << "https://example.org/quorvel/";
    }
    void linkClickOpensAndCloses() {
        QFETCH(QString, link);
        QFETCH(QString, url);
        About about(nullptr, TestMaker());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // One click opens exactly one URL and hides the window.
        QTest::mouseClick(about.findChild<QLabel*>(link), Qt::LeftButton);
        QCOMPARE(catcher_.opened, QList<QUrl>{QUrl(url)});
        QVERIFY(!about.isVisible());
    }

    void otherClicksClose_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("picture") << "Image1";
        QTest::newRow("postal address") << "Label1(5)";
        QTest::newRow("background") << "About";
    }
    void otherClicksClose() {
        QFETCH(QString, target);
        About about(nullptr, TestMaker());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // "About" stands for the window itself; every other target is found by its object name,
        // such as "Label1(5)".
        QWidget* widget =
            target == QLatin1String("About") ? &about : about.findChild<QWidget*>(target);
        QVERIFY(widget);
        // (4, 4) on the window is taken to be background that no child covers. A child is clicked
        // at its centre.
        const QPoint at = widget == &about ? QPoint(4, 4) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QVERIFY(!about.isVisible());
        QVERIFY(catcher_.opened.isEmpty());
    }

    void linksTurnGreenUnderThePointer() {
        About about(nullptr, TestMaker());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QColor yellow(255, 255, 0);
        const QColor green(0, 255, 0);
        QCOMPARE(LinkColour(about.lbEmail), yellow);
        // Hovering turns only the link under the pointer green; the other link stays yellow.
        QTest::mouseMove(about.lbEmail);
        QCOMPARE(LinkColour(about.lbEmail), green);
        QCOMPARE(LinkColour(about.lbHomepage), yellow);
        // Straight onto another label: the link stays green until the pointer crosses the
        // background.
        QTest::mouseMove(about.Label1[3]);
        QCOMPARE(LinkColour(about.lbEmail), green);
        // Moving onto the background at (4, 4) resets the link to yellow.
        QTest::mouseMove(&about, QPoint(4, 4));
        QCOMPARE(LinkColour(about.lbEmail), yellow);
    }
};

// QTEST_MAIN runs every private slot of UpdateAboutTest, with init and cleanup around each one.
QTEST_MAIN(UpdateAboutTest)
#include "update_about_test.moc"
