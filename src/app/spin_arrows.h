// A spin control without a text of its own: an up and a down arrow that step a value inside a
// range. Only an arrow click reports a change; a value set by the program is taken silently. The
// arrows never take the keyboard focus, so the box the user works in keeps it while they click.
#pragma once

#include <QWidget>

class QToolButton;

class SpinArrows : public QWidget {
    Q_OBJECT
  public:
    SpinArrows(int minimum, int maximum, QWidget* parent = nullptr);

    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    /// Takes `value` (kept inside the range) without reporting it.
    void setValue(int value);
    /// What an arrow click does: one step up (+1) or down (-1); nothing at the end of the range.
    void stepBy(int steps);

    QToolButton* upArrow = nullptr;
    QToolButton* downArrow = nullptr;

  signals:
    /// An arrow click moved the value.
    void arrowClicked(int value);

  private:
    int minimum_;
    int maximum_;
    int value_;
};
