#include "core/fileprops/set_file_times.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "platform/sys_error.h"

namespace {

QString ErrorTextOrEmpty(int err) {
    return err == 0 ? QString() : platform::ErrorText(err);
}

// A field of `minDigits` to `maxDigits` decimal digits, nothing else, inside the range.
std::optional<int> Field(const QString& text, qsizetype minDigits, qsizetype maxDigits, int minimum,
                         int maximum) {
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
std::optional<QDate> ParseDate(const QString& dateText, const QString& form, QString* error) {
    const bool iso = form == kIsoDateForm;
    const QStringList fields = dateText.split(iso ? QLatin1Char('-') : QLatin1Char('/'));
    const auto month = Field(fields.value(iso ? 1 : 0), 1, 2, 1, 12);
    const auto day = Field(fields.value(iso ? 2 : 1), 1, 2, 1, 31);
    const auto year = Field(fields.value(iso ? 0 : 2), 4, 4, 1980, 2099);
    if (fields.size() != 3 || !month || !day || !year) {
        *error = QStringLiteral("The date %1 is not a date of the form %2 (years 1980 to 2099).")
                     .arg(dateText, form);
        return std::nullopt;
    }
    const QDate date(*year, *month, *day);
    if (!date.isValid()) {
        *error = QStringLiteral("The date %1 does not exist.").arg(dateText);
        return std::nullopt;
    }
    return date;
}

// "hh:mm:ss AM" or PM; 12 AM is midnight, 12 PM noon.
std::optional<QTime> ParseTwelveHourTime(const QString& timeText, QString* error) {
    const QStringList halves = timeText.split(QLatin1Char(' '));
    const QStringList clock = halves.value(0).split(QLatin1Char(':'));
    const QString amPm = halves.value(1).toUpper();
    const auto hour = Field(clock.value(0), 1, 2, 1, 12);
    const auto minute = Field(clock.value(1), 1, 2, 0, 59);
    const auto second = Field(clock.value(2), 1, 2, 0, 59);
    if (halves.size() != 2 || clock.size() != 3 || !hour || !minute || !second ||
        (amPm != QLatin1String("AM") && amPm != QLatin1String("PM"))) {
        *error = QStringLiteral("The time %1 is not a time of the form hh:mm:ss AM or PM.")
                     .arg(timeText);
        return std::nullopt;
    }
    return QTime(*hour % 12 + (amPm == QLatin1String("PM") ? 12 : 0), *minute, *second);
}

// "hh:mm" or "hh:mm:ss" of the 24-hour clock.
std::optional<QTime> ParseTwentyFourHourTime(const QString& timeText, QString* error) {
    const QStringList clock = timeText.split(QLatin1Char(':'));
    std::optional<int> fields[3] = {Field(clock.value(0), 1, 2, 0, 99),
                                    Field(clock.value(1), 2, 2, 0, 99),
                                    clock.size() == 3 ? Field(clock.value(2), 2, 2, 0, 99) : 0};
    if (clock.size() < 2 || clock.size() > 3 || !fields[0] || !fields[1] || !fields[2]) {
        *error = QStringLiteral(
                     "The time %1 is not a time of the form hh:mm or hh:mm:ss (24-hour clock) "
                     "or hh:mm:ss AM or PM.")
                     .arg(timeText);
        return std::nullopt;
    }
    const QTime time(*fields[0], *fields[1], *fields[2]);
    if (!time.isValid()) {
        *error = QStringLiteral("The time %1 does not exist.").arg(timeText);
        return std::nullopt;
    }
    return time;
}

platform::LocalTime LocalTimeOf(const QDate& date, const QTime& time) {
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

}  // namespace

std::optional<platform::LocalTime> ParseEnteredTime(const QString& dateText,
                                                    const QString& timeText, QString* error) {
    QString ignored;
    QString& message = error ? *error : ignored;
    message.clear();
    const bool isoDate = dateText.contains(QLatin1Char('-'));
    const auto date = ParseDate(dateText, isoDate ? kIsoDateForm : kUsDateForm, &message);
    if (!date) return std::nullopt;
    const bool twelveHour = timeText.contains(QLatin1Char(' '));
    const auto time = twelveHour ? ParseTwelveHourTime(timeText, &message)
                                 : ParseTwentyFourHourTime(timeText, &message);
    if (!time) return std::nullopt;
    // A local time that the change to summer time skips would be set an hour later than
    // entered. Qt either refuses such a time or moves it, depending on its version.
    const QDateTime local(*date, *time);
    if (!local.isValid() || local.date() != *date || local.time() != *time) {
        message = QStringLiteral("The time %1 does not exist on %2 in this time zone.")
                      .arg(timeText, dateText);
        return std::nullopt;
    }
    return LocalTimeOf(*date, *time);
}

FileTimesResult SetFileTimes(const FileTimesRequest& request, RunFrontEnd& frontEnd) {
    FileTimesResult result;
    QString refusal;
    const auto when = ParseEnteredTime(request.dateText, request.timeText, &refusal);
    if (!when) {
        frontEnd.ShowMessage(MessageIcon::Exclamation, refusal);
        result.status = FileTimesStatus::Refused;
        return result;
    }
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information, QStringLiteral("No file to set time/date"));
        result.status = FileTimesStatus::NoTargets;
        return result;
    }
    const std::optional<std::time_t> epoch = platform::LocalTimeToEpoch(*when);
    PerFileRequest run;
    run.action = QStringLiteral("Setting times");
    const QString change = (request.kind == FileTimeKind::Created ? QStringLiteral("created ")
                                                                  : QStringLiteral("modified ")) +
                           request.dateText + QLatin1Char(' ') + request.timeText;
    run.changes.reserve(size_t(request.targets.size()));
    for (const QString& target : request.targets) run.changes.push_back({target, change});
    run.apply = [&request, &epoch](const QString& target) {
        const QString path = request.dirPath + target;
        if (!epoch) return QStringLiteral("the time cannot be represented");
        return ErrorTextOrEmpty(request.kind == FileTimeKind::Created
                                    ? platform::SetCreatedTime(path, *epoch)
                                    : platform::SetModifiedTime(path, *epoch));
    };
    const PerFileResult outcome = RunPerFile(run, frontEnd);
    result.set = outcome.changed;
    result.failed = outcome.failed;
    if (outcome.status != PerFileStatus::Done) {
        result.status = outcome.status == PerFileStatus::Cancelled ? FileTimesStatus::Cancelled
                                                                   : FileTimesStatus::Stopped;
        return result;
    }
    if (result.failed > 0) {
        result.status = FileTimesStatus::SomeNotSet;
        frontEnd.ShowMessage(
            MessageIcon::Critical,
            QStringLiteral("Error(s) occurred\nOne or more files have not been set"));
    } else {
        result.status = FileTimesStatus::AllSet;
        frontEnd.ShowMessage(MessageIcon::Information,
                             QStringLiteral("All files have been successfully set"));
    }
    return result;
}
