/*
 * Drives RunPerFile against a fake front end whose answer and stop point are set per row. The
 * apply callback records each target it is given and fails only for "sub/b", with a permission
 * error. Each row checks that the preview is confirmed once with its caption, action and "target:
 * change" lines. It then checks which targets were applied, which became error lines, and the
 * changed and failed counts that follow from them. A request with no changes must finish Done
 * without asking anything and without calling apply.
 */
#include "core/run/per_file_run.h"

#include <QtTest>
#include <cerrno>

#include "support/fake_front_end.h"

class PerFileRunTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the fake's answer, the target index before which it stops (with -1 every
    // target is reached in these rows), the expected status as an int, the targets apply must see,
    // and the error lines expected.
    void confirmsThenChangesEachTargetInTurn_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("stopBefore");
        QTest::addColumn<int>("status");  // PerFileStatus
        QTest::addColumn<QStringList>("applied");
        QTest::addColumn<QStringList>("errors");
        const int done = int(PerFileStatus::Done);
        const int stopped = int(PerFileStatus::Stopped);
        QTest::newRow("confirmed: a failure is an Errors line, the run goes on")
            << true << -1 << done << QStringList{"a", "sub/b", "c"}
            << QStringList{"sub/b *permission denied"};
        QTest::newRow("refused: nothing is changed")
            << false << -1 << int(PerFileStatus::Cancelled) << QStringList() << QStringList();
        // With stopBefore 2, "a" and "sub/b" are applied, so the error from "sub/b" is still
        // reported, while "c" is never seen.
        QTest::newRow("stopped before the third")
            << true << 2 << stopped << QStringList{"a", "sub/b"}
            << QStringList{"sub/b *permission denied"};
        QTest::newRow("stopped before the first")
            << true << 0 << stopped << QStringList() << QStringList();
    }
    void confirmsThenChangesEachTargetInTurn() {
        QFETCH(bool, answer);
        QFETCH(int, stopBefore);
        QFETCH(int, status);
        QFETCH(QStringList, applied);
        QFETCH(QStringList, errors);
        testing::FakeFrontEnd ui;
        ui.answer = answer;
        ui.stopBefore = stopBefore;
        QStringList seen;
        PerFileRequest request;
        request.action = QStringLiteral("Setting attributes");
        request.changes = {{"a", "hidden"}, {"sub/b", "hidden"}, {"c", "no attribute"}};
        request.apply = [&seen](const QString& target) {
            seen.append(target);
            // Only "sub/b" fails, so a full run sees three targets and gives one error line, and
            // changed is 3 - 1 = 2.
            return target == QLatin1String("sub/b") ? platform::Failure::OfErrno(EACCES)
                                                    : platform::Failure();
        };
        const PerFileResult result = RunPerFile(request, ui);
        QCOMPARE(ui.changeConfirmations, 1);
        // The caption counts all three changes, even in rows that stop before the first target.
        QCOMPARE(ui.changesCaption, QStringLiteral("Preview (3 item(s) to change)"));
        QCOMPARE(ui.changesAction, QStringLiteral("Setting attributes"));
        QCOMPARE(ui.changes, (QStringList{"a: hidden", "sub/b: hidden", "c: no attribute"}));
        QCOMPARE(int(result.status), status);
        QCOMPARE(seen, applied);
        QCOMPARE(ui.errors, errors);
        QCOMPARE(result.failed, errors.size());
        // changed is applied minus errors: in the stopped-before-the-third row that is 2 - 1 = 1.
        QCOMPARE(result.changed, applied.size() - errors.size());
        QCOMPARE(ui.messages, QStringList());
        // A per-file run posts no messages and neither refreshes nor logs through the front end.
        QCOMPARE(ui.refreshes + ui.logChanges, 0);
    }

    void withoutChangesNothingIsAsked() {
        testing::FakeFrontEnd ui;
        const PerFileResult result =
            RunPerFile({QStringLiteral("Writing tags"),
                        {},
                        [](const QString&) {
                            // With an empty changes list, reaching apply at all fails the test.
                            QTest::qFail("nothing to apply", __FILE__, __LINE__);
                            return platform::Failure();
                        }},
                       ui);
        QCOMPARE(result.status, PerFileStatus::Done);
        // Nothing was confirmed, yet the status is Done rather than Cancelled.
        QCOMPARE(ui.changeConfirmations, 0);
    }
};

QTEST_APPLESS_MAIN(PerFileRunTest)
#include "per_file_run_test.moc"
