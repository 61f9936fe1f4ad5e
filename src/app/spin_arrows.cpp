/*
 * Supplies the up and down arrows that step a value held inside [minimum, maximum]. setValue
 * clamps a value silently, while stepBy, reached through either arrow's clicked signal, emits
 * arrowClicked only when the value actually moves.
 */
#include "app/spin_arrows.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Arrows never take focus, and they repeat while held down. Each one stretches vertically, so the
// two share the widget's height.
QToolButton* Arrow(Qt::ArrowType type, const QString& name, QWidget* parent) {
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(type);
    arrow->setAccessibleName(name);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRepeat(true);
    arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return arrow;
}

}  // namespace

SpinArrows::SpinArrows(int minimum, int maximum, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      value_(std::clamp(0, minimum, maximum)) {
    setFocusPolicy(Qt::NoFocus);
    upArrow = Arrow(Qt::UpArrow, tr("Up"), this);
    downArrow = Arrow(Qt::DownArrow, tr("Down"), this);
    // Both arrows are fixed at the font's line height plus 4 pixels wide.
    const int width = fontMetrics().height() + 4;
    upArrow->setFixedWidth(width);
    downArrow->setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(upArrow);
    column->addWidget(downArrow);
    connect(upArrow, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(downArrow, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void SpinArrows::setValue(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
}

void SpinArrows::stepBy(int steps) {
    const int next = std::clamp(value_ + steps, minimum_, maximum_);
    // At either end of the range the step changes nothing and emits nothing.
    if (next == value_) return;
    value_ = next;
    emit arrowClicked(value_);
}
