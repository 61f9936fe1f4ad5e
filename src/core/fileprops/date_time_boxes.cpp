/*
 * Holds the seven box texts in an array indexed by DateTimeBox, plus the focused box and the spin
 * value. Every text change, whether typed, stepped by the spin, padded on focus loss or loaded
 * from the clock, goes through SetText, so the wrap rule is applied and spin_ is resynced from the
 * focused box each time. The window reads text() and spinValue() after forwarding each event.
 */
#include "core/fileprops/date_time_boxes.h"

#include <cmath>

namespace {

struct Range {
    int low;
    int high;
};

// Minute, second and AM/PM share the fallback {0, 59}; AM/PM never uses it, since ApplyChangeRule
// returns early for that box.
Range RangeOf(DateTimeBox box) {
    switch (box) {
        case DateTimeBox::Month:
            return {1, 12};
        case DateTimeBox::Day:
            return {1, 31};
        case DateTimeBox::Year:
            return {1980, 2099};
        case DateTimeBox::Hour:
            return {1, 12};
        case DateTimeBox::Minute:
        case DateTimeBox::Second:
        case DateTimeBox::AmPm:
            break;
    }
    return {0, 59};
}

QString TwoDigits(int value) {
    // Pads to at least two digits: 5 gives "05", 12 stays "12".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

double BoxValue(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

void DateTimeBoxes::SetText(DateTimeBox box, const QString& text) {
    texts_[size_t(box)] = text;
    ApplyChangeRule(box);
    SyncSpin();
}

void DateTimeBoxes::ApplyChangeRule(DateTimeBox box) {
    if (box == DateTimeBox::AmPm) return;
    const Range range = RangeOf(box);
    const double value = BoxValue(texts_[size_t(box)]);
    // Month "13" becomes "1" and "0" becomes "12"; minute "-1" becomes "59" and "60" becomes "0".
    // An emptied minute or second box reads 0, which is within range, so it stays empty. The
    // wrapped value is written unpadded.
    if (value > range.high) {
        texts_[size_t(box)] = QString::number(range.low);
    } else if (value < range.low) {
        texts_[size_t(box)] = QString::number(range.high);
    }
}

// The spin control steps from the value the focused box shows: after a box is typed into, loaded
// or wrapped, the next arrow click continues from what the user sees.
void DateTimeBoxes::SyncSpin() {
    if (!focused_ || *focused_ == DateTimeBox::AmPm) {
        spin_ = 0;
        return;
    }
    // lround rounds halves away from zero, so "3.5" gives a spin value of 4.
    spin_ = int(std::lround(BoxValue(texts_[size_t(*focused_)])));
}

void DateTimeBoxes::FocusIn(DateTimeBox box) {
    focused_ = box;
    SyncSpin();
}

void DateTimeBoxes::FocusOut(DateTimeBox box) {
    if (box == DateTimeBox::Year || box == DateTimeBox::AmPm) return;
    QString& text = texts_[size_t(box)];
    // Only a single ASCII digit is padded. Going through SetText reapplies the wrap rule and
    // resyncs the spin.
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))
        SetText(box, QLatin1Char('0') + text);
}

void DateTimeBoxes::SpinChanged(int value) {
    // Before any FocusIn the spin has no box to step.
    if (!focused_) return;
    if (*focused_ == DateTimeBox::AmPm) {
        ToggleAmPm();
        return;
    }
    // A step past either end is wrapped by SetText: spin -1 on the second box gives "59", and 13
    // on the month box gives "1".
    SetText(*focused_, QString::number(value));
}

void DateTimeBoxes::ToggleAmPm() {
    // The comparison is case-sensitive, so "am" becomes "AM".
    SetText(DateTimeBox::AmPm, text(DateTimeBox::AmPm) == QLatin1String("AM")
                                   ? QStringLiteral("PM")
                                   : QStringLiteral("AM"));
}

void DateTimeBoxes::LoadCurrent(const QDateTime& now) {
    const QDate date = now.date();
    const QTime time = now.time();
    // Hour 0 shows 12 and hour 13 shows 1; AM is chosen for hours 0 to 11.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    SetText(DateTimeBox::Hour, TwoDigits(hour));
    SetText(DateTimeBox::Minute, TwoDigits(time.minute()));
    SetText(DateTimeBox::Second, TwoDigits(time.second()));
    SetText(DateTimeBox::AmPm, time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    SetText(DateTimeBox::Month, TwoDigits(date.month()));
    SetText(DateTimeBox::Day, TwoDigits(date.day()));
    // The year passes through the wrap rule too, so a year past 2099 would show 1980.
    SetText(DateTimeBox::Year, QString::number(date.year()));
}

// The AM/PM box counts as well.
bool DateTimeBoxes::AnyEmpty() const {
    for (const QString& text : texts_)
        if (text.isEmpty()) return true;
    return false;
}

// The texts are joined as they stand, so a value wrapped unpadded, such as "1", stays one digit.
QString DateTimeBoxes::DateText() const {
    return text(DateTimeBox::Month) + QLatin1Char('/') + text(DateTimeBox::Day) + QLatin1Char('/') +
           text(DateTimeBox::Year);
}

QString DateTimeBoxes::TimeText() const {
    return text(DateTimeBox::Hour) + QLatin1Char(':') + text(DateTimeBox::Minute) +
           QLatin1Char(':') + text(DateTimeBox::Second) + QLatin1Char(' ') +
           text(DateTimeBox::AmPm);
}
