/*
 * Tests ParseEnteredTime and SetFileTimes. The entered date and time are parsed as local time,
 * then the chosen stamp of each target is set. Errors, messages, change lines and the confirmation
 * answer pass through a FakeFrontEnd. initTestCase pins the zone to Europe/Berlin, so the expected
 * epoch seconds and the summer-time gap and overlap rows hold wherever the test runs. Each file
 * test first resets both stamps to a known second with ResetStamps, so StampsOf shows any change
 * or its absence. Fault cases arm platform::faults for one call and clear it before any
 * comparison.
 */
#include "core/fileprops/set_file_times.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QtTest>
#include <ctime>

#include "platform/faults.h"
#include "support/fake_front_end.h"
#include "support/temp_tree.h"

namespace {

// Both fields stay -1 when stat fails, since StampsOf then returns a default Stamps.
struct Stamps {
    qint64 access = -1;
    qint64 modified = -1;
};

// Keeps whole seconds only; the nanosecond parts are dropped, so every comparison is to the
// second.
Stamps StampsOf(const QString& path) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_atim.tv_sec, st.st_mtim.tv_sec};
}

// Both stamps at 2020-01-01 00:00:00 UTC, so that a change of either shows.
void ResetStamps(const QString& path) {
    const struct timespec times[2] = {{1577836800, 0}, {1577836800, 0}};
    // Flags 0 makes utimensat follow a symbolic link at the path; both stamps get the same second.
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

// Fields are joined without padding, so 5 December 2026 19:05:09 reads "2026-12-5 19:5:9", the
// form used in the parsed column.
QString Describe(const platform::LocalTime& t) {
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(t.year)
        .arg(t.month)
        .arg(t.day)
        .arg(t.hour)
        .arg(t.minute)
        .arg(t.second);
}

}  // namespace

class SetFileTimesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        testing::UseTemporaryHome();
        // A zone with summer time, whatever the test was started with.
        qputenv("TZ", "Europe/Berlin");
        ::tzset();
    }

    void parse_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("parsed");  // empty when refused
        QTest::addColumn<QString>("message");
        // 07:05:09 PM adds 12 to the hour, giving 19.
        QTest::newRow("evening") << "12/05/2026"
                                 << "07:05:09 PM"
                                 << "2026-12-5 19:5:9"
                                 << "";
        // 12 AM maps to hour 0 and 12 PM stays at 12, the two cases a plain "add 12 for PM" rule
        // would get wrong.
        QTest::newRow("12 AM is midnight") << "01/01/2000"
                                           << "12:30:00 AM"
                                           << "2000-1-1 0:30:0"
                                           << "";
        QTest::newRow("12 PM is noon") << "01/01/2000"
                                       << "12:00:00 PM"
                                       << "2000-1-1 12:0:0"
                                       << "";
        // One-digit month, day and hour are accepted, and "pm" is read without regard to case.
        QTest::newRow("single digits, lower-case pm") << "5/7/2026"
                                                      << "1:02:03 pm"
                                                      << "2026-5-7 13:2:3"
                                                      << "";
        QTest::newRow("leap day") << "02/29/2024"
                                  << "01:00:00 AM"
                                  << "2024-2-29 1:0:0"
                                  << "";
        // A date that fits the form but not the calendar is refused as "does not exist", leap
        // years included: 29 February passes in 2024 and fails in 2023.
        QTest::newRow("31 February") << "02/31/2026"
                                     << "01:00:00 AM"
                                     << ""
                                     << "The date 02/31/2026 does not exist.";
        QTest::newRow("29 February of a common year") << "02/29/2023"
                                                      << "01:00:00 AM"
                                                      << ""
                                                      << "The date 02/29/2023 does not exist.";
        QTest::newRow("31 April") << "04/31/2026"
                                  << "01:00:00 AM"
                                  << ""
                                  << "The date 04/31/2026 does not exist.";
        // A malformed time (neither AM nor PM, hour 13 with PM, letters for minutes) gets the "not
        // a time of the form" message, not "does not exist".
        QTest::newRow("AM/PM neither") << "01/01/2026"
                                       << "01:00:00 XM"
                                       << ""
                                       << "The time 01:00:00 XM is not a time of the form "
                                          "hh:mm:ss AM or PM.";
        QTest::newRow("hour 13") << "01/01/2026"
                                 << "13:00:00 PM"
                                 << ""
                                 << "The time 13:00:00 PM is not a time of the form hh:mm:ss AM "
                                    "or PM.";
        QTest::newRow("minute not a number") << "01/01/2026"
                                             << "01:ab:00 PM"
                                             << ""
                                             << "The time 01:ab:00 PM is not a time of the form "
                                                "hh:mm:ss AM or PM.";
        // A year outside 1980 to 2099 fails the form check, just as a wrong shape does.
        QTest::newRow("year 1979") << "01/01/1979"
                                   << "01:00:00 AM"
                                   << ""
                                   << "The date 01/01/1979 is not a date of the form mm/dd/yyyy "
                                      "(years 1980 to 2099).";
        // A date with dashes is read in the year-first form, so "01-01-2026" is reported against
        // yyyy-mm-dd, whose message also gives the year range.
        QTest::newRow("day first") << "01-01-2026"
                                   << "01:00:00 AM"
                                   << ""
                                   << "The date 01-01-2026 is not a date of the form yyyy-mm-dd "
                                      "(years 1980 to 2099).";
    }
    void parse() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, parsed);
        QFETCH(QString, message);
        const auto when = ParseEnteredTime(date, time);
        QCOMPARE(when ? Describe(*when) : QString(), parsed);
        // On success the failure text is empty, so this one comparison covers both outcomes.
        QCOMPARE(when.failure().Text(), message);
    }

    // The forms the command line takes as well.
    void parseOtherForms_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("parsed");  // empty when refused
        QTest::addColumn<QString>("message");
        // The 24-hour form takes hh:mm or hh:mm:ss; seconds default to 0, and a single-digit hour
        // is allowed.
        QTest::newRow("ISO date, 24-hour time") << "2026-12-05"
                                                << "19:05:09"
                                                << "2026-12-5 19:5:9"
                                                << "";
        QTest::newRow("no seconds, single-digit hour") << "2026-1-5"
                                                       << "7:05"
                                                       << "2026-1-5 7:5:0"
                                                       << "";
        QTest::newRow("midnight") << "2000-01-01"
                                  << "00:00"
                                  << "2000-1-1 0:0:0"
                                  << "";
        // Either date form combines with either time form.
        QTest::newRow("ISO date, 12-hour time") << "2026-05-07"
                                                << "1:02:03 pm"
                                                << "2026-5-7 13:2:3"
                                                << "";
        QTest::newRow("US date, 24-hour time") << "05/07/2026"
                                               << "23:59:59"
                                               << "2026-5-7 23:59:59"
                                               << "";
        QTest::newRow("ISO leap day of a common year") << "2023-02-29"
                                                       << "10:00"
                                                       << ""
                                                       << "The date 2023-02-29 does not exist.";
        QTest::newRow("ISO year of two digits")
            << "26-02-01"
            << "10:00"
            << ""
            << "The date 26-02-01 is not a date of the form yyyy-mm-dd (years 1980 to 2099).";
        // In the 24-hour form, hour 24 and minute 60 are well-formed numbers but out of range, so
        // the message is "does not exist" rather than a form error.
        QTest::newRow("hour 24") << "2026-02-01"
                                 << "24:00"
                                 << ""
                                 << "The time 24:00 does not exist.";
        QTest::newRow("minute 60") << "2026-02-01"
                                   << "12:60:00"
                                   << ""
                                   << "The time 12:60:00 does not exist.";
        // Minutes need two digits, and the form message lists all three accepted time shapes.
        QTest::newRow("one-digit minute") << "2026-02-01"
                                          << "12:5"
                                          << ""
                                          << "The time 12:5 is not a time of the form hh:mm or "
                                             "hh:mm:ss (24-hour clock) or hh:mm:ss AM or PM.";
        // In this zone, clocks jump from 02:00 to 03:00 on 29 March 2026, so 02:30 that day is
        // refused and the date is named in the message.
        QTest::newRow("skipped by the change to summer time")
            << "2026-03-29"
            << "02:30"
            << ""
            << "The time 02:30 does not exist on 2026-03-29 in this time zone.";
        // 02:30 on 25 October 2026 occurs twice when clocks go back; it is accepted, and the
        // parsed local time alone does not show which of the two is meant.
        QTest::newRow("repeated by the change to winter time") << "10/25/2026"
                                                               << "02:30:00 AM"
                                                               << "2026-10-25 2:30:0"
                                                               << "";
        // Dates in the US form get the same "does not exist" check.
        QTest::newRow("US date refused as before") << "02/30/2026"
                                                   << "10:00"
                                                   << ""
                                                   << "The date 02/30/2026 does not exist.";
    }
    void parseOtherForms() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, parsed);
        QFETCH(QString, message);
        const auto when = ParseEnteredTime(date, time);
        QCOMPARE(when ? Describe(*when) : QString(), parsed);
        QCOMPARE(when.failure().Text(), message);
    }

    void modifiedTimeIsTheEnteredLocalTime_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<qint64>("epoch");
        // Worked example: 03:04:05 PM on 15 July 2026 in Berlin summer time is 13:04:05 UTC, which
        // is 1784120645. In January the offset is one hour, giving 14:04:05 UTC, which is
        // 1768485845.
        QTest::newRow("summer, UTC+2") << "07/15/2026"
                                       << "03:04:05 PM" << qint64(1784120645);
        QTest::newRow("winter, UTC+1") << "01/15/2026"
                                       << "03:04:05 PM" << qint64(1768485845);
        // 00:30 on 1 January 2000 local is 23:30 on 31 December 1999 UTC, 1800 seconds before
        // 946684800, the start of 2000 in UTC.
        QTest::newRow("half past midnight") << "01/01/2000"
                                            << "12:30:00 AM" << qint64(946683000);
    }
    void modifiedTimeIsTheEnteredLocalTime() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(qint64, epoch);
        testing::TempTree tree;
        tree.Create({"a.txt", "sub/b.txt"});
        ResetStamps(tree.path() + "a.txt");
        ResetStamps(tree.path() + "sub/b.txt");
        testing::FakeFrontEnd ui;
        const FileTimesResult result = SetFileTimes(
            {tree.path(), {"a.txt", "sub/b.txt"}, FileTimeKind::Modified, date, time}, ui);
        QCOMPARE(result.status, FileTimesStatus::AllSet);
        // On full success there is one information message and no Errors line.
        QCOMPARE(ui.messages, QStringList{"information: All files have been successfully set"});
        for (const char* target : {"a.txt", "sub/b.txt"}) {
            QCOMPARE(StampsOf(tree.path() + target).modified, epoch);
            // Setting the modified stamp leaves the access stamp at its reset value.
            QCOMPARE(StampsOf(tree.path() + target).access, qint64(1577836800));
        }
    }

    void createdCannotBeSetAndChangesNothing() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt"});
        ResetStamps(tree.path() + "a.txt");
        ResetStamps(tree.path() + "b.txt");
        testing::FakeFrontEnd ui;
        // Created is accepted as a request, but each target fails with the same reason. The status
        // is SomeNotSet with two failures, and both stamps stay unchanged.
        const FileTimesResult result = SetFileTimes(
            {tree.path(), {"a.txt", "b.txt"}, FileTimeKind::Created, "07/15/2026", "03:04:05 PM"},
            ui);
        QCOMPARE(result.status, FileTimesStatus::SomeNotSet);
        QCOMPARE(result.failed, 2);
        QCOMPARE(ui.messages, QStringList{"critical: Error(s) occurred\n"
                                          "One or more files have not been set"});
        QCOMPARE(ui.errors, (QStringList{"a.txt *the creation time cannot be set on this system",
                                         "b.txt *the creation time cannot be set on this system"}));
        QCOMPARE(StampsOf(tree.path() + "a.txt").modified, qint64(1577836800));
        QCOMPARE(StampsOf(tree.path() + "a.txt").access, qint64(1577836800));
    }

    void failuresAmongSeveralTargets() {
        testing::TempTree tree;
        // "dir" is a directory and is refused as not a regular file, and "gone.txt" does not
        // exist. Neither failure stops "c.txt", which is set after them.
        tree.Create({"a.txt", "dir/", "c.txt"});
        testing::FakeFrontEnd ui;
        const FileTimesResult result = SetFileTimes({tree.path(),
                                                     {"a.txt", "gone.txt", "dir", "c.txt"},
                                                     FileTimeKind::Modified,
                                                     "07/15/2026",
                                                     "03:04:05 PM"},
                                                    ui);
        QCOMPARE(result.set, 2);
        QCOMPARE(result.failed, 2);
        QCOMPARE(ui.errors,
                 (QStringList{"gone.txt *no such file or directory", "dir *not a regular file"}));
        QCOMPARE(ui.messages, QStringList{"critical: Error(s) occurred\n"
                                          "One or more files have not been set"});
        QCOMPARE(StampsOf(tree.path() + "c.txt").modified, qint64(1784120645));
    }

    void aReadOnlyFileIsNotSet() {
        // Root may bypass the mode, so the refusal would not happen.
        if (::geteuid() == 0) QSKIP("root may write to a read-only file");
        testing::TempTree tree;
        tree.Create({"a.txt", "ro.txt", "c.txt"});
        ResetStamps(tree.path() + "ro.txt");
        // The file is left with owner read only; the test expects it refused while the files
        // around it are still set.
        QVERIFY(QFile::setPermissions(tree.path() + "ro.txt", QFileDevice::ReadOwner));
        testing::FakeFrontEnd ui;
        SetFileTimes({tree.path(),
                      {"a.txt", "ro.txt", "c.txt"},
                      FileTimeKind::Modified,
                      "07/15/2026",
                      "03:04:05 PM"},
                     ui);
        QCOMPARE(ui.errors, QStringList{"ro.txt *permission denied"});
        QCOMPARE(ui.messages, QStringList{"critical: Error(s) occurred\n"
                                          "One or more files have not been set"});
        QCOMPARE(StampsOf(tree.path() + "ro.txt").modified, qint64(1577836800));
        QCOMPARE(StampsOf(tree.path() + "c.txt").modified, qint64(1784120645));
    }

    // A file the system will not set, for root too: its Errors line, the others set.
    void aFileTheSystemFailsIsNotSet() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        for (const char* target : {"a.txt", "b.txt", "c.txt"}) ResetStamps(tree.path() + target);
        testing::FakeFrontEnd ui;
        // The second file-times call fails with EACCES, so b.txt keeps its reset stamp while a.txt
        // and c.txt are set.
        platform::faults::Arm(platform::faults::Call::FileTimes, 2, EACCES);
        const FileTimesResult result = SetFileTimes({tree.path(),
                                                     {"a.txt", "b.txt", "c.txt"},
                                                     FileTimeKind::Modified,
                                                     "07/15/2026",
                                                     "03:04:05 PM"},
                                                    ui);
        platform::faults::Clear();
        // Change lines for every target are shown before any is set, including b.txt, which later
        // fails. Each names the stamp and the date and time as typed.
        QCOMPARE(ui.changes, (QStringList{"a.txt: modified 07/15/2026 03:04:05 PM",
                                          "b.txt: modified 07/15/2026 03:04:05 PM",
                                          "c.txt: modified 07/15/2026 03:04:05 PM"}));
        QCOMPARE(result.status, FileTimesStatus::SomeNotSet);
        QCOMPARE(ui.errors, QStringList{"b.txt *permission denied"});
        QCOMPARE(ui.messages, QStringList{"critical: Error(s) occurred\n"
                                          "One or more files have not been set"});
        QCOMPARE(StampsOf(tree.path() + "a.txt").modified, qint64(1784120645));
        QCOMPARE(StampsOf(tree.path() + "b.txt").modified, qint64(1577836800));
        QCOMPARE(StampsOf(tree.path() + "c.txt").modified, qint64(1784120645));
    }

    void changesNotConfirmedTouchNothing() {
        testing::TempTree tree;
        tree.Create({"a.txt"});
        ResetStamps(tree.path() + "a.txt");
        testing::FakeFrontEnd ui;
        ui.answer = false;
        const FileTimesResult result = SetFileTimes(
            {tree.path(), {"a.txt"}, FileTimeKind::Modified, "07/15/2026", "03:04:05 PM"}, ui);
        // A refused confirmation gives Cancelled and no message. One confirmation is asked for the
        // whole list, not one per file.
        QCOMPARE(result.status, FileTimesStatus::Cancelled);
        QCOMPARE(ui.changeConfirmations, 1);
        QCOMPARE(ui.messages, QStringList());
        QCOMPARE(StampsOf(tree.path() + "a.txt").modified, qint64(1577836800));
    }

    void anEntryThatIsNoTimeIsRefusedFirst() {
        testing::TempTree tree;
        tree.Create({"a.txt"});
        ResetStamps(tree.path() + "a.txt");
        testing::FakeFrontEnd ui;
        const FileTimesResult result = SetFileTimes(
            {tree.path(), {"a.txt"}, FileTimeKind::Modified, "02/31/2026", "03:04:05 PM"}, ui);
        // An impossible date is refused before any file is touched: an exclamation message carries
        // the parse text, and no Errors line is written.
        QCOMPARE(result.status, FileTimesStatus::Refused);
        QCOMPARE(ui.messages, QStringList{"exclamation: The date 02/31/2026 does not exist."});
        QCOMPARE(ui.errors, QStringList());
        QCOMPARE(StampsOf(tree.path() + "a.txt").modified, qint64(1577836800));

        testing::FakeFrontEnd none;
        // The date here is valid, so the empty target list alone produces the message.
        SetFileTimes({tree.path(), {}, FileTimeKind::Modified, "02/28/2026", "03:04:05 PM"}, none);
        QCOMPARE(none.messages, QStringList{"information: No file to set time/date"});
    }
};

QTEST_APPLESS_MAIN(SetFileTimesTest)
#include "set_file_times_test.moc"
