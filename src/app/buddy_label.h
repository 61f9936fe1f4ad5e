// Labels that name a control: the label becomes the control's buddy, and the control's
// accessible name is the label's text, so that a screen reader announces it with the control
// whatever kind of widget it is.
#pragma once

#include <QString>

class QLabel;
class QWidget;

QLabel* BuddyLabel(const QString& text, QWidget* control, QWidget* parent);
