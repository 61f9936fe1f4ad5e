/*
 * Copies the value and blanks each control character, one space for one.
 */
#include "core/names/value_for_name.h"

QString ValueForName(const QString& value) {
    QString text = value;
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return text;
}
