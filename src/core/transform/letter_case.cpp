#include "core/transform/letter_case.h"

#include "core/names/name_parts.h"
#include "core/transform/changed_name.h"

namespace {

// Letters of every script with their combining marks, digits of every script, the apostrophe
// (typed or typographic) and the dot. A byte that is not UTF-8 is none of these.
bool IsWordChar(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'.' || QChar::isLetterOrNumber(c) ||
           QChar::isMark(c);
}

// The code point at `i`: one or two UTF-16 units, an unpaired surrogate standing for itself.
qsizetype CharLength(const QString& text, qsizetype i) {
    return i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()
               ? 2
               : 1;
}
char32_t CodePointAt(const QString& text, qsizetype i, qsizetype length) {
    return length == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
}

// Qt's case mapping turns an unpaired surrogate into U+FFFD, and a name holds each byte that is not
// UTF-8 as one (platform/file_names.h); mapping the runs between them keeps such a name's bytes.
QString MapCase(const QString& text, LetterCase letterCase) {
    const auto map = [letterCase](const QString& run) {
        return letterCase == LetterCase::Upper ? run.toUpper() : run.toLower();
    };
    QString result;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!c.isSurrogate()) continue;
        result += map(text.mid(runStart, i - runStart));
        result += c;
        runStart = i + 1;
    }
    return result + map(text.mid(runStart));
}

}  // namespace

std::optional<QString> ConvertCase(const QString& name, LetterCase letterCase) {
    return ChangedName(name, MapCase(name, letterCase));
}

QString CapitalizeFirst(const QString& text) {
    if (text.isEmpty()) return text;
    const qsizetype first = CharLength(text, 0);
    return MapCase(text.left(first), LetterCase::Upper) + text.mid(first);
}

QString CapitalizeWords(const QString& text) {
    const QString first = CapitalizeFirst(text);
    QString result;
    result.reserve(first.size());
    bool wordStart = false;  // the first character is CapitalizeFirst's
    for (qsizetype i = 0; i < first.size();) {
        const qsizetype length = CharLength(first, i);
        const char32_t c = CodePointAt(first, i, length);
        if (wordStart && QChar::isLower(c)) {
            const char32_t title = QChar::toTitleCase(c);
            result += QString::fromUcs4(&title, 1);
        } else {
            result += QStringView(first).mid(i, length);
        }
        wordStart = !IsWordChar(c);
        i += length;
    }
    return result;
}

std::optional<QString> CapFirstLetter(const QString& name) {
    return ChangedName(name, CapitalizeFirst(name));
}

std::optional<QString> CapEachFirstLetter(const QString& name) {
    return ChangedName(name, CapitalizeWords(name));
}

NameTransform CaseTransform(LetterCase letterCase) {
    return [letterCase](const QString& target) {
        return ConvertCase(GetNamePart(target), letterCase);
    };
}

NameTransform CapFirstTransform() {
    return [](const QString& target) { return CapFirstLetter(GetNamePart(target)); };
}

NameTransform CapEachFirstTransform() {
    return [](const QString& target) { return CapEachFirstLetter(GetNamePart(target)); };
}
