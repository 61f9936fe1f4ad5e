/*
 * Parses the "Starting #" text, pads numbers and builds the common-name transformation. Its one
 * shared TargetNumbering counts targets in call order.
 */
#include "core/transform/common_name.h"

#include "core/names/name_parts.h"

std::optional<StartingNumber> ParseStartingNumber(const QString& text) {
    if (text.isEmpty() || text.size() > kStartingNumberMaxLength) return std::nullopt;
    StartingNumber start{0, int(text.size())};
    for (const QChar c : text) {
        // Stops at the first non-digit but keeps the whole text's length as width: "12a" gives
        // value 12, width 3.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        start.value = start.value * 10 + (c.unicode() - '0');
    }
    return start;
}

QString StartingNumberDigits(QStringView text) {
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    return digits;
}

QString PadNumber(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

qint64 TargetNumbering::Next(const QString& target) {
    const QString dirPart = GetDirPart(target);
    // A zero counter marks the first call, which records the directory; a changed directory
    // restarts the count: "a/x", "a/y", "b/z" with start 1 give 1, 2, 1.
    if (counter_ == 0 || dirPart != dirPart_) {
        dirPart_ = dirPart;
        counter_ = 0;
    }
    return start_ + counter_++;
}

NameTransform CommonNameTransform(const QString& commonName, const StartingNumber& start) {
    auto numbering = std::make_shared<TargetNumbering>(start.value);
    return [commonName, width = start.width, numbering](const QString& target) {
        return std::optional<QString>(commonName + PadNumber(numbering->Next(target), width) +
                                      GetExtension(GetNamePart(target)));
    };
}
