#include "core/fileprops/set_file_times.h"

#include <QDate>

namespace {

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

bool SetTime(FileTimeKind kind, const QString& path, const QString& timeText,
             const QString& dateText, QString* error) {
    QString failure;
    if (const auto when = ParseEnteredTime(dateText, timeText, &failure)) {
        if (const auto epoch = platform::LocalTimeToEpoch(*when)) {
            failure = kind == FileTimeKind::Created ? platform::SetCreatedTime(path, *epoch)
                                                    : platform::SetModifiedTime(path, *epoch);
        } else {
            failure = QStringLiteral("the time cannot be represented");
        }
    }
    if (error) *error = failure;
    return failure.isEmpty();
}

}  // namespace

std::optional<platform::LocalTime> ParseEnteredTime(const QString& dateText,
                                                    const QString& timeText, QString* error) {
    QString ignored;
    QString& message = error ? *error : ignored;
    message.clear();

    const QStringList date = dateText.split(QLatin1Char('/'));
    const auto month = Field(date.value(0), 1, 2, 1, 12);
    const auto day = Field(date.value(1), 1, 2, 1, 31);
    const auto year = Field(date.value(2), 4, 4, 1980, 2099);
    if (date.size() != 3 || !month || !day || !year) {
        message = QStringLiteral(
                      "The date %1 is not a date of the form mm/dd/yyyy "
                      "(years 1980 to 2099).")
                      .arg(dateText);
        return std::nullopt;
    }
    if (!QDate(*year, *month, *day).isValid()) {
        message = QStringLiteral("The date %1 does not exist.").arg(dateText);
        return std::nullopt;
    }

    const QStringList halves = timeText.split(QLatin1Char(' '));
    const QStringList clock = halves.value(0).split(QLatin1Char(':'));
    const QString amPm = halves.value(1).toUpper();
    const auto hour = Field(clock.value(0), 1, 2, 1, 12);
    const auto minute = Field(clock.value(1), 1, 2, 0, 59);
    const auto second = Field(clock.value(2), 1, 2, 0, 59);
    if (halves.size() != 2 || clock.size() != 3 || !hour || !minute || !second ||
        (amPm != QLatin1String("AM") && amPm != QLatin1String("PM"))) {
        message = QStringLiteral("The time %1 is not a time of the form hh:mm:ss AM or PM.")
                      .arg(timeText);
        return std::nullopt;
    }
    // 12 AM is midnight, 12 PM noon.
    const int hour24 = *hour % 12 + (amPm == QLatin1String("PM") ? 12 : 0);
    return platform::LocalTime{*year, *month, *day, hour24, *minute, *second};
}

bool SetCreatedTime(const QString& path, const QString& timeText, const QString& dateText,
                    QString* error) {
    return SetTime(FileTimeKind::Created, path, timeText, dateText, error);
}

bool SetModifiedTime(const QString& path, const QString& timeText, const QString& dateText,
                     QString* error) {
    return SetTime(FileTimeKind::Modified, path, timeText, dateText, error);
}

FileTimesResult SetFileTimes(const FileTimesRequest& request, RunFrontEnd& frontEnd) {
    FileTimesResult result;
    QString refusal;
    if (!ParseEnteredTime(request.dateText, request.timeText, &refusal)) {
        frontEnd.ShowMessage(MessageIcon::Exclamation, refusal);
        result.status = FileTimesStatus::Refused;
        return result;
    }
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information, QStringLiteral("No file to set time/date"));
        result.status = FileTimesStatus::NoTargets;
        return result;
    }
    for (const QString& target : request.targets) {
        QString failure;
        if (SetTime(request.kind, request.dirPath + target, request.timeText, request.dateText,
                    &failure)) {
            ++result.set;
        } else {
            ++result.failed;
            frontEnd.AppendErrorLine(target + QLatin1String(" *") + failure);
        }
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
