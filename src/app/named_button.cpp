/*
 * Creates a button owned by parent and names it, so it can be found by objectName.
 */
#include "app/named_button.h"

#include <QPushButton>

QPushButton* NamedButton(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}
