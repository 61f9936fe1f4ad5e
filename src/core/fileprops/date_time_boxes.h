// The rules of the seven date and time boxes (month, day, year; hour, minute, second, AM/PM) and
// the spin control that steps the box last focused, without widgets: a window forwards each
// event and then shows every box's text() and the spinValue(). A value typed beyond a box's range
// continues at the other end of it, so the boxes only ever hold values inside their ranges.
#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

enum class DateTimeBox { Month, Day, Year, Hour, Minute, Second, AmPm };

/// The spin control's range: every value a box can show, and one below 0 so that a step down
/// from 0 wraps the minute and second boxes and toggles AM/PM like a step up.
inline constexpr int kSpinMinimum = -1;
inline constexpr int kSpinMaximum = 3000;

/// A box's text read as a decimal number from its start: leading blanks skipped, reading stops at
/// the first character that cannot continue the number; 0 for an empty or non-numeric text.
double BoxValue(const QString& text);

class DateTimeBoxes {
  public:
    QString text(DateTimeBox box) const { return texts_[size_t(box)]; }
    std::optional<DateTimeBox> focusedBox() const { return focused_; }
    /// Always the value of the focused box (0 for the AM/PM box or when none had the focus yet).
    /// Set it on the spin control without treating it as an arrow click.
    int spinValue() const { return spin_; }

    /// The box's text changed (typed, pasted, or set): a value above the box's range becomes its
    /// lowest value, one below its lowest its highest; an emptied box counts as 0.
    void SetText(DateTimeBox box, const QString& text);
    /// The box received the focus: it is the one the spin control steps.
    void FocusIn(DateTimeBox box);
    /// The box lost the focus: a single digit in the month, day, hour, minute or second box gets a
    /// leading zero ("5" becomes "05").
    void FocusOut(DateTimeBox box);
    /// An arrow click moved the spin control to `value`: the focused box shows that value (and
    /// wraps at the ends of its range), or the AM/PM box toggles when it has the focus. Nothing
    /// happens before any box had the focus.
    void SpinChanged(int value);
    /// "AM" becomes "PM"; anything else becomes "AM".
    void ToggleAmPm();
    /// "Current": the boxes show `now` (local time) on the 12-hour clock with two-digit fields.
    void LoadCurrent(const QDateTime& now);

    /// True when a box is empty: then setting the time does nothing.
    bool AnyEmpty() const;
    /// "mm/dd/yyyy" and "hh:mm:ss AM" from the boxes as they stand.
    QString DateText() const;
    QString TimeText() const;

  private:
    void ApplyChangeRule(DateTimeBox box);
    void SyncSpin();

    std::array<QString, 7> texts_;
    std::optional<DateTimeBox> focused_;
    int spin_ = 0;
};
