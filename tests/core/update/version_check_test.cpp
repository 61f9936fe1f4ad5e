/*
 * Checks how the reply to the version query is read and turned into the message shown to the user.
 * ParseVersionReply takes the fetched body, or nullopt when nothing was fetched, together with the
 * running version, and MessageFor turns its answer into an icon, a title, a text and whether to
 * offer a download. The rows require a lower-case "ver" marker followed by a major and minor
 * number, require any version other than the running one to be offered, and give every unreadable
 * or missing reply the same warning.
 */
#include "core/update/version_check.h"

#include <QtTest>

class VersionCheckTest : public QObject {
    Q_OBJECT
  private slots:
    void reply_data() {
        QTest::addColumn<bool>("fetched");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<bool>("askToDownload");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString failed = QStringLiteral(
            "Quorvel was unable to check for a new version.\nPlease try again later.");
        // A reply equal to the running version 3.2 means up to date, with no download offered.
        QTest::newRow("ver3.2") << true << QByteArray("ver3.2") << MessageIcon::Information << false
                                << "Quorvel"
                                << "You have the latest version of Quorvel";
        // Only the leading version is read; the text after the line break is ignored.
        QTest::newRow("ver3.3 and more") << true << QByteArray("ver3.3\r\nrelease notes")
                                         << MessageIcon::Question << true << "New Quorvel"
                                         << "Quorvel 3.3 is available.\n"
                                            "Do you want to download it now?";
        // An older version is offered too, so the reply is judged by difference from the running
        // version, not by order.
        QTest::newRow("ver3.1: older is offered too")
            << true << QByteArray("ver3.1") << MessageIcon::Question << true << "New Quorvel"
            << "Quorvel 3.1 is available.\nDo you want to download it now?";
        // The reply "3.10" is read and shown as 3.1, which differs from 3.2 and so is offered.
        QTest::newRow("ver3.10 read as 3.1")
            << true << QByteArray("ver3.10") << MessageIcon::Question << true << "New Quorvel"
            << "Quorvel 3.1 is available.\n"
               "Do you want to download it now?";
        QTest::newRow("VER3.3: the marker is case-sensitive")
            << true << QByteArray("VER3.3") << MessageIcon::Exclamation << false << "Quorvel"
            << failed;
        QTest::newRow("verx.y: no number")
            << true << QByteArray("verx.y") << MessageIcon::Exclamation << false << "Quorvel"
            << failed;
        // A major number without a dot and minor number is not a version.
        QTest::newRow("ver3: too short") << true << QByteArray("ver3") << MessageIcon::Exclamation
                                         << false << "Quorvel" << failed;
        QTest::newRow("an error page") << true << QByteArray("<html>Not Found</html>")
                                       << MessageIcon::Exclamation << false << "Quorvel" << failed;
        QTest::newRow("empty body")
            << true << QByteArray() << MessageIcon::Exclamation << false << "Quorvel" << failed;
        // A failed fetch gives the same warning as an unreadable body.
        QTest::newRow("no reply") << false << QByteArray() << MessageIcon::Exclamation << false
                                  << "Quorvel" << failed;
    }
    void reply() {
        QFETCH(bool, fetched);
        QFETCH(QByteArray, body);
        QFETCH(MessageIcon, icon);
        QFETCH(bool, askToDownload);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const UpdateMessage message = MessageFor(
            ParseVersionReply(fetched ? std::optional(body) : std::nullopt, QStringLiteral("3.2")));
        QCOMPARE(message.icon, icon);
        QCOMPARE(message.askToDownload, askToDownload);
        QCOMPARE(message.title, title);
        QCOMPARE(message.text, text);
    }

    void runningVersionIsTheProgramsOwn() {
        // With no version passed, the program's own version is used, and this check requires it to
        // be 3.2.
        QCOMPARE(ParseVersionReply(QByteArray("ver3.2")).answer, UpdateAnswer::Latest);
    }
};

QTEST_APPLESS_MAIN(VersionCheckTest)
#include "version_check_test.moc"
