/*
 * Reads an entered date and time into a platform LocalTime, then sets the created or modified time
 * of each target to it through RunPerFile. SetFileTimes parses first, so a bad entry is refused
 * even when there are no targets; only then does it check for targets, convert the time to an
 * epoch once, and hand every target a callback that shares that value. After a run that was
 * neither cancelled nor stopped, one final message reports whether any target failed.
 */
#include "core/fileprops/set_file_times.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

using platform::Failure;
using platform::Result;

namespace {

class FileTimesTexts {
    Q_DECLARE_TR_FUNCTIONS(FileTimes)
};

// A field of `minDigits` to `maxDigits` decimal digits, nothing else, inside the range.
std::optional<int> Field(const QString& text, qsizetype minDigits, qsizetype maxDigits, int minimum,
                         int maximum) {
    // Digit counts come first, so "007" is refused for a two-digit field and an empty text for any
    // field; at most four digits keep the value far from overflow. Example: ("7", 1, 2, 1, 12)
    // gives 7, while "1a" fails on its letter.
    if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

const QString kUsDateForm = QStringLiteral("mm/dd/yyyy");
const QString kIsoDateForm = QStringLiteral("yyyy-mm-dd");

// The date's fields in the order of `form`; the year runs from 1980 to 2099 in both forms.
Result<QDate> ParseDate(const QString& dateText, const QString& form) {
    // The form chooses both the separator and which field is month, day and year. A missing field
    // reads as an empty text, which Field refuses, so the fields can be read before the field
    // count is checked.
    const bool iso = form == kIsoDateForm;
    const QStringList fields = dateText.split(iso ? QLatin1Char('-') : QLatin1Char('/'));
    const auto month = Field(fields.value(iso ? 1 : 0), 1, 2, 1, 12);
    const auto day = Field(fields.value(iso ? 2 : 1), 1, 2, 1, 31);
    const auto year = Field(fields.value(iso ? 0 : 2), 4, 4, 1980, 2099);
    if (fields.size() != 3 || !month || !day || !year) {
        return Failure::OfText(
            FileTimesTexts::tr("The date %1 is not a date of the form %2 (years 1980 to 2099).")
                .arg(dateText, form));
    }
    // The Field ranges ignore month lengths: "02/30/2021" passes them, but QDate is invalid and
    // the date is reported as nonexistent.
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return Failure::OfText(FileTimesTexts::tr("The date %1 does not exist.").arg(dateText));
    return date;
}

// "hh:mm:ss AM" or PM; 12 AM is midnight, 12 PM noon.
Result<QTime> ParseTwelveHourTime(const QString& timeText) {
    // A single space separates the halves: two spaces give three halves and are refused. The
    // suffix is upper-cased, so "pm" is accepted.
    const QStringList halves = timeText.split(QLatin1Char(' '));
    const QStringList clock = halves.value(0).split(QLatin1Char(':'));
    const QString amPm = halves.value(1).toUpper();
    const auto hour = Field(clock.value(0), 1, 2, 1, 12);
    const auto minute = Field(clock.value(1), 1, 2, 0, 59);
    const auto second = Field(clock.value(2), 1, 2, 0, 59);
    if (halves.size() != 2 || clock.size() != 3 || !hour || !minute || !second ||
        (amPm != QLatin1String("AM") && amPm != QLatin1String("PM"))) {
        return Failure::OfText(
            FileTimesTexts::tr("The time %1 is not a time of the form hh:mm:ss AM or PM.")
                .arg(timeText));
    }
    // 12 AM gives 12 % 12 + 0 = 0, 12 PM gives 0 + 12 = 12, and 1 PM gives 13.
    return QTime(*hour % 12 + (amPm == QLatin1String("PM") ? 12 : 0), *minute, *second);
}

// "hh:mm" or "hh:mm:ss" of the 24-hour clock.
Result<QTime> ParseTwentyFourHourTime(const QString& timeText) {
    const QStringList clock = timeText.split(QLatin1Char(':'));
    // Hour takes one or two digits, minute and second exactly two, each only bounded 0 to 99 here;
    // the QTime check below refuses "24:00" or "10:60". Without seconds the third field is an
    // engaged 0, so "7:05" gives 07:05:00 while "7:5" is refused.
    std::optional<int> fields[3] = {Field(clock.value(0), 1, 2, 0, 99),
                                    Field(clock.value(1), 2, 2, 0, 99),
                                    clock.size() == 3 ? Field(clock.value(2), 2, 2, 0, 99) : 0};
    if (clock.size() < 2 || clock.size() > 3 || !fields[0] || !fields[1] || !fields[2]) {
        return Failure::OfText(
            FileTimesTexts::tr(
                "The time %1 is not a time of the form hh:mm or hh:mm:ss (24-hour clock) "
                "or hh:mm:ss AM or PM.")
                .arg(timeText));
    }
    const QTime time(*fields[0], *fields[1], *fields[2]);
    if (!time.isValid())
        return Failure::OfText(FileTimesTexts::tr("The time %1 does not exist.").arg(timeText));
    return time;
}

platform::LocalTime LocalTimeOf(const QDate& date, const QTime& time) {
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

}  // namespace

Result<platform::LocalTime> ParseEnteredTime(const QString& dateText, const QString& timeText) {
    // Any "-" selects the ISO form, and any space selects the 12-hour form.
    const bool isoDate = dateText.contains(QLatin1Char('-'));
    const Result<QDate> date = ParseDate(dateText, isoDate ? kIsoDateForm : kUsDateForm);
    if (!date) return date.failure();
    const bool twelveHour = timeText.contains(QLatin1Char(' '));
    const Result<QTime> time =
        twelveHour ? ParseTwelveHourTime(timeText) : ParseTwentyFourHourTime(timeText);
    if (!time) return time.failure();
    // A local time that the change to summer time skips would be set an hour later than
    // entered. Qt either refuses such a time or moves it, depending on its version.
    const QDateTime local(*date, *time);
    // Building the QDateTime in local time and comparing it back catches a skipped time whether Qt
    // reports it as invalid or shifts it.
    if (!local.isValid() || local.date() != *date || local.time() != *time) {
        return Failure::OfText(
            FileTimesTexts::tr("The time %1 does not exist on %2 in this time zone.")
                .arg(timeText, dateText));
    }
    return LocalTimeOf(*date, *time);
}

FileTimesResult SetFileTimes(const FileTimesRequest& request, RunFrontEnd& frontEnd) {
    FileTimesResult result;
    const Result<platform::LocalTime> when = ParseEnteredTime(request.dateText, request.timeText);
    if (!when) {
        frontEnd.ShowMessage(MessageIcon::Exclamation, when.failure().Text());
        result.status = FileTimesStatus::Refused;
        return result;
    }
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             FileTimesTexts::tr("No file to set time/date"));
        result.status = FileTimesStatus::NoTargets;
        return result;
    }
    // The epoch is computed once for all targets. When it cannot be represented the run still goes
    // ahead, and each target fails with that text instead of the whole entry being refused.
    const std::optional<std::time_t> epoch = platform::LocalTimeToEpoch(*when);
    PerFileRequest run;
    run.action = FileTimesTexts::tr("Setting times");
    const QString change =
        (request.kind == FileTimeKind::Created ? FileTimesTexts::tr("created %1 %2")
                                               : FileTimesTexts::tr("modified %1 %2"))
            .arg(request.dateText, request.timeText);
    const QString unrepresentable = FileTimesTexts::tr("the time cannot be represented");
    run.changes.reserve(size_t(request.targets.size()));
    for (const QString& target : request.targets) run.changes.push_back({target, change});
    // The references to `epoch` and `unrepresentable` stay valid because RunPerFile finishes
    // before they go out of scope.
    run.apply = [&request, &epoch, &unrepresentable](const QString& target) {
        const QString path = request.dirPath + target;
        if (!epoch) return Failure::OfText(unrepresentable);
        return Failure::OfErrno(request.kind == FileTimeKind::Created
                                    ? platform::SetCreatedTime(path, *epoch)
                                    : platform::SetModifiedTime(path, *epoch));
    };
    const PerFileResult outcome = RunPerFile(run, frontEnd);
    result.set = outcome.changed;
    result.failed = outcome.failed;
    // Any status other than Done and Cancelled maps to Stopped, and neither case gets a final
    // message.
    if (outcome.status != PerFileStatus::Done) {
        result.status = outcome.status == PerFileStatus::Cancelled ? FileTimesStatus::Cancelled
                                                                   : FileTimesStatus::Stopped;
        return result;
    }
    // The counts were already copied, so the caller gets them whichever message is shown.
    if (result.failed > 0) {
        result.status = FileTimesStatus::SomeNotSet;
        frontEnd.ShowMessage(
            MessageIcon::Critical,
            FileTimesTexts::tr("Error(s) occurred\nOne or more files have not been set"));
    } else {
        result.status = FileTimesStatus::AllSet;
        frontEnd.ShowMessage(MessageIcon::Information,
                             FileTimesTexts::tr("All files have been successfully set"));
    }
    return result;
}
