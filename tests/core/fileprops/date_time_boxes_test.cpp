/*
 * Tests DateTimeBoxes, which holds the texts of month, day, year, hour, minute, second and AM/PM
 * boxes and one spin value shared between them. SetText applies each box's range rule as its text
 * changes. FocusIn chooses the box the spin steps and loads its value into the spin, SpinChanged
 * steps that box, and FocusOut pads a single digit. LoadCurrent fills every box from a QDateTime.
 * The tests call these in the order a dialog would and read the texts and spin value back; no
 * application object is needed, so QTEST_APPLESS_MAIN suffices.
 */
#include "core/fileprops/date_time_boxes.h"

#include <QtTest>

using Box = DateTimeBox;

class DateTimeBoxesTest : public QObject {
    Q_OBJECT
  private slots:
    void changeRule_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A value over the range wraps to the box's lowest value: hour 13 shows "1", month 13 "1",
        // day 32 "1", minute 60 "0" and year 2100 "1980".
        QTest::newRow("hour 13 after a 1") << Box::Hour << "13"
                                           << "1";
        // A value under the range wraps to the highest: hour 0 and month 0 show "12", and second
        // -1 shows "59". Any year below 1980, including a lone first digit "2", shows "2099".
        QTest::newRow("hour 0 over the selection") << Box::Hour << "0"
                                                   << "12";
        QTest::newRow("hour 12") << Box::Hour << "12"
                                 << "12";
        QTest::newRow("month 0 over the selection") << Box::Month << "0"
                                                    << "12";
        QTest::newRow("month 5 over the selection") << Box::Month << "5"
                                                    << "5";
        // An emptied month or day box takes its highest value, while an emptied minute box stays
        // empty.
        QTest::newRow("month cleared") << Box::Month << ""
                                       << "12";
        QTest::newRow("month 13") << Box::Month << "13"
                                  << "1";
        // The day's upper bound is 31 for every month; whether the date exists is not checked
        // here.
        QTest::newRow("day 31 whatever the month") << Box::Day << "31"
                                                   << "31";
        QTest::newRow("day 32") << Box::Day << "32"
                                << "1";
        QTest::newRow("day cleared") << Box::Day << ""
                                     << "31";
        QTest::newRow("year 2100 pasted") << Box::Year << "2100"
                                          << "1980";
        QTest::newRow("year first digit typed") << Box::Year << "2"
                                                << "2099";
        QTest::newRow("year 1979") << Box::Year << "1979"
                                   << "2099";
        QTest::newRow("year 2099") << Box::Year << "2099"
                                   << "2099";
        QTest::newRow("minute cleared stays empty") << Box::Minute << ""
                                                    << "";
        QTest::newRow("minute 60") << Box::Minute << "60"
                                   << "0";
        QTest::newRow("minute 59") << Box::Minute << "59"
                                   << "59";
        QTest::newRow("second -1") << Box::Second << "-1"
                                   << "59";
        // Only the leading number is read: " 7x" gives 7, which is in range, so the text is kept
        // as typed.
        QTest::newRow("number read from the start") << Box::Month << " 7x"
                                                    << " 7x";
        // The AM/PM box keeps any text as typed; no range rule applies to it.
        QTest::newRow("AM/PM takes any text") << Box::AmPm << "XM"
                                              << "XM";
    }
    void changeRule() {
        QFETCH(Box, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DateTimeBoxes boxes;
        boxes.SetText(box, typed);
        QCOMPARE(boxes.text(box), shown);
    }

    void leavingABoxPadsASingleDigit_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("month") << Box::Month << "5"
                               << "05";
        QTest::newRow("day") << Box::Day << "9"
                             << "09";
        QTest::newRow("hour") << Box::Hour << "1"
                              << "01";
        QTest::newRow("minute") << Box::Minute << "0"
                                << "00";
        QTest::newRow("second two digits") << Box::Second << "42"
                                           << "42";
        // Year and AM/PM boxes are left as they are on leaving.
        QTest::newRow("year not rewritten") << Box::Year << "1999"
                                            << "1999";
        QTest::newRow("AM/PM not rewritten") << Box::AmPm << "A"
                                             << "A";
    }
    void leavingABoxPadsASingleDigit() {
        QFETCH(Box, box);
        QFETCH(QString, text);
        QFETCH(QString, after);
        DateTimeBoxes boxes;
        boxes.SetText(box, text);
        boxes.FocusIn(box);
        boxes.FocusOut(box);
        QCOMPARE(boxes.text(box), after);
    }

    void spinStepsTheFocusedBoxAndWraps_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("spin");
        // Stepping past either end wraps: minute 59 up gives "0", hour 1 down "12", day 1 down
        // "31" and year 2099 up "1980". The spin value follows the number shown.
        QTest::newRow("minute 59 up") << Box::Minute << "59" << 1 << "0" << 0;
        QTest::newRow("minute 00 down") << Box::Minute << "00" << -1 << "59" << 59;
        QTest::newRow("hour 01 down") << Box::Hour << "01" << -1 << "12" << 12;
        QTest::newRow("hour 12 up") << Box::Hour << "12" << 1 << "1" << 1;
        QTest::newRow("day 1 down") << Box::Day << "1" << -1 << "31" << 31;
        QTest::newRow("year 2099 up") << Box::Year << "2099" << 1 << "1980" << 1980;
        // A stepped value is written without a leading zero, so "05" stepped up shows "6", not
        // "06".
        QTest::newRow("month 05 up, no leading zero") << Box::Month << "05" << 1 << "6" << 6;
    }
    void spinStepsTheFocusedBoxAndWraps() {
        QFETCH(Box, box);
        QFETCH(QString, text);
        QFETCH(int, step);
        QFETCH(QString, shown);
        QFETCH(int, spin);
        DateTimeBoxes boxes;
        boxes.SetText(box, text);
        boxes.FocusIn(box);
        boxes.SpinChanged(boxes.spinValue() + step);
        QCOMPARE(boxes.text(box), shown);
        QCOMPARE(boxes.spinValue(), spin);
    }

    void spinBeforeAnyFocusDoesNothing() {
        DateTimeBoxes boxes;
        boxes.SetText(Box::Minute, "30");
        // With no box focused, the spin change is dropped and focusedBox stays empty.
        boxes.SpinChanged(31);
        QCOMPARE(boxes.text(Box::Minute), QStringLiteral("30"));
        QCOMPARE(boxes.focusedBox(), std::nullopt);
    }

    void spinContinuesFromWhatTheBoxShows() {
        // Typing into the focused box, or "Current", moves the spin control along: the next
        // click steps from the value the user sees.
        DateTimeBoxes boxes;
        boxes.SetText(Box::Minute, "15");
        boxes.FocusIn(Box::Minute);
        QCOMPARE(boxes.spinValue(), 15);
        // SetText on the focused box moves the spin value to 30, so +1 gives 31, not 16.
        boxes.SetText(Box::Minute, "30");
        boxes.SpinChanged(boxes.spinValue() + 1);
        QCOMPARE(boxes.text(Box::Minute), QStringLiteral("31"));
        // LoadCurrent sets the spin to the focused minute box's new value, which is 5 from
        // 13:05:00.
        boxes.LoadCurrent(QDateTime(QDate(2026, 3, 9), QTime(13, 5, 0)));
        QCOMPARE(boxes.spinValue(), 5);
    }

    void spinTogglesTheFocusedAmPmBox() {
        DateTimeBoxes boxes;
        boxes.SetText(Box::AmPm, "AM");
        boxes.FocusIn(Box::AmPm);
        // On the AM/PM box either step direction toggles the text, and the spin value returns to 0
        // each time.
        boxes.SpinChanged(boxes.spinValue() + 1);
        QCOMPARE(boxes.text(Box::AmPm), QStringLiteral("PM"));
        QCOMPARE(boxes.spinValue(), 0);
        boxes.SpinChanged(boxes.spinValue() - 1);
        QCOMPARE(boxes.text(Box::AmPm), QStringLiteral("AM"));
        QCOMPARE(boxes.spinValue(), 0);

        // An empty minute box beside an empty AM/PM box is still the minute box.
        DateTimeBoxes empty;
        empty.FocusIn(Box::Minute);
        empty.SpinChanged(1);
        QCOMPARE(empty.text(Box::Minute), QStringLiteral("1"));
        QCOMPARE(empty.text(Box::AmPm), QString());
    }

    void toggleAmPm_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("AM") << "AM"
                            << "PM";
        QTest::newRow("PM") << "PM"
                            << "AM";
        // Only "AM" becomes "PM" and "PM" becomes "AM"; empty text and lower-case "am" both become
        // "AM".
        QTest::newRow("empty") << ""
                               << "AM";
        QTest::newRow("lower case") << "am"
                                    << "AM";
    }
    void toggleAmPm() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        DateTimeBoxes boxes;
        boxes.SetText(Box::AmPm, before);
        boxes.ToggleAmPm();
        QCOMPARE(boxes.text(Box::AmPm), after);
    }

    void current_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("timeText");
        // Hour 0 shows as 12 AM and hour 12 as 12 PM. Hours 13 to 23 lose 12 and take PM, and each
        // field is padded to two digits.
        QTest::newRow("00:15") << QTime(0, 15, 7) << "12:15:07 AM";
        QTest::newRow("12:15") << QTime(12, 15, 0) << "12:15:00 PM";
        QTest::newRow("13:05") << QTime(13, 5, 9) << "01:05:09 PM";
        QTest::newRow("09:00") << QTime(9, 0, 0) << "09:00:00 AM";
        QTest::newRow("23:59") << QTime(23, 59, 59) << "11:59:59 PM";
    }
    void current() {
        QFETCH(QTime, now);
        QFETCH(QString, timeText);
        DateTimeBoxes boxes;
        // A fresh object starts with empty boxes, and LoadCurrent fills all of them.
        QVERIFY(boxes.AnyEmpty());
        boxes.LoadCurrent(QDateTime(QDate(2026, 3, 9), now));
        QCOMPARE(boxes.TimeText(), timeText);
        // The date is written month first and padded: 9 March 2026 gives "03/09/2026".
        QCOMPARE(boxes.DateText(), QStringLiteral("03/09/2026"));
        QVERIFY(!boxes.AnyEmpty());
    }
};

QTEST_APPLESS_MAIN(DateTimeBoxesTest)
#include "date_time_boxes_test.moc"
