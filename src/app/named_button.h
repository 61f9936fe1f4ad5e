// A push button made with its caption and its objectName in one step, as every tab makes them.
#pragma once

#include <QString>

class QPushButton;
class QWidget;

QPushButton* NamedButton(const QString& caption, const QString& objectName, QWidget* parent);
