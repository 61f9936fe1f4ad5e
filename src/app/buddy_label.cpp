/*
 * Pairs a label with its control and names the control by the label's text, mnemonic ampersands
 * dropped and "&&" kept as one "&".
 */
#include "app/buddy_label.h"

#include <QLabel>
#include <QRegularExpression>

QLabel* BuddyLabel(const QString& text, QWidget* control, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    QString name = text;
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    control->setAccessibleName(name);
    return label;
}
