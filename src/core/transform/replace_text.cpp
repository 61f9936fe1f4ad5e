#include "core/transform/replace_text.h"

#include "core/names/name_parts.h"

std::optional<QString> ReplaceText(const QString& name, const QString& search,
                                   const QString& replacement, Qt::CaseSensitivity caseMode) {
    if (search.isEmpty()) return std::nullopt;
    qsizetype at = name.indexOf(search, 0, caseMode);
    if (at < 0) return std::nullopt;
    QString result;
    qsizetype from = 0;
    while (at >= 0) {
        result += QStringView(name).mid(from, at - from);
        result += replacement;
        from = at + search.size();
        at = name.indexOf(search, from, caseMode);
    }
    result += QStringView(name).mid(from);
    return result;
}

NameTransform ReplaceTransform(const QString& search, const QString& replacement,
                               Qt::CaseSensitivity caseMode) {
    return [search, replacement, caseMode](const QString& target) {
        return ReplaceText(GetNamePart(target), search, replacement, caseMode);
    };
}
