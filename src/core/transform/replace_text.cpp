#include "core/transform/replace_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/names/name_parts.h"

namespace {

class ReplaceTextTexts {
    Q_DECLARE_TR_FUNCTIONS(ReplaceText)
};

// A name may hold bytes that are not UTF-8, kept as lone surrogates U+DC80..U+DCFF (see
// platform/file_names.h), and PCRE matches valid Unicode only. While matching, each such byte
// stands as a code point of its own at the end of the private use plane, and goes back to its
// byte in the result.
constexpr char32_t kRawByteFirst = 0xDC80;
constexpr char32_t kRawByteLast = 0xDCFF;
constexpr char32_t kStandInFirst = 0x10FF80;

bool HoldsRawBytes(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= kRawByteFirst && c.unicode() <= kRawByteLast) return true;
    return false;
}

QString WithStandIns(const QString& text) {
    if (!HoldsRawBytes(text)) return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c.unicode() >= kRawByteFirst && c.unicode() <= kRawByteLast) {
            const char32_t standIn = kStandInFirst + (c.unicode() - kRawByteFirst);
            out += QChar::fromUcs4(standIn);
        } else {
            out += c;
        }
    }
    return out;
}

QString WithRawBytes(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const char32_t code : text.toUcs4()) {
        if (code >= kStandInFirst && code <= kStandInFirst + (kRawByteLast - kRawByteFirst))
            out += QChar(char16_t(kRawByteFirst + (code - kStandInFirst)));
        else
            out += QString::fromUcs4(&code, 1);
    }
    return out;
}

// The replacement in parts: literal text, or a group number (0 for the whole match).
struct ReplacementPart {
    QString text;
    int group = -1;  // -1: literal text
};

std::vector<ReplacementPart> ParseReplacement(const QString& replacement) {
    std::vector<ReplacementPart> parts;
    QString literal;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        const QChar next = i + 1 < replacement.size() ? replacement.at(i + 1) : QChar();
        if (c == QLatin1Char('\\') && next == QLatin1Char('\\')) {
            literal += c;
            ++i;
        } else if (c == QLatin1Char('\\') && next >= QLatin1Char('0') && next <= QLatin1Char('9')) {
            if (!literal.isEmpty()) parts.push_back({std::exchange(literal, QString())});
            parts.push_back({QString(), next.unicode() - '0'});
            ++i;
        } else {
            // Any other backslash is an ordinary character.
            literal += c;
        }
    }
    if (!literal.isEmpty()) parts.push_back({literal});
    return parts;
}

QRegularExpression Compile(const QString& pattern, Qt::CaseSensitivity caseMode) {
    // \w, \b and the classes know the letters of every script, as names are written in all.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (caseMode == Qt::CaseInsensitive) options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(WithStandIns(pattern), options);
}

// A match attempt that ends in an error of the matcher (its match limit, its stack) leaves the
// iterator invalid, where a plain "no further match" leaves it valid; so does the attempt past the
// end that follows an empty match at the end, which is no error.
std::optional<QString> ReplaceMatches(const QString& name, const QRegularExpression& pattern,
                                      const std::vector<ReplacementPart>& parts,
                                      bool rawBytesAround, bool* gaveUp) {
    const bool rawBytes = rawBytesAround || HoldsRawBytes(name);
    const QString subject = rawBytes ? WithStandIns(name) : name;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(subject);
    *gaveUp = false;
    if (!matches.hasNext()) {
        *gaveUp = !matches.isValid();
        return std::nullopt;
    }
    QString result;
    qsizetype from = 0;
    bool emptyAtEnd = false;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        emptyAtEnd = match.capturedStart() == subject.size() && match.capturedLength() == 0;
        // \K can start a match before the end of the one before it.
        const qsizetype start = std::max(from, match.capturedStart());
        result += QStringView(subject).mid(from, start - from);
        for (const ReplacementPart& part : parts)
            result += part.group < 0 ? part.text : match.captured(part.group);
        from = std::max(from, match.capturedEnd());
    }
    if (!matches.isValid() && !emptyAtEnd) {
        *gaveUp = true;
        return std::nullopt;
    }
    result += QStringView(subject).mid(from);
    return rawBytes ? WithRawBytes(result) : result;
}

}  // namespace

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

platform::Failure RegexReplaceError(const QString& pattern, const QString& replacement) {
    const QRegularExpression compiled = Compile(pattern, Qt::CaseSensitive);
    if (!compiled.isValid()) {
        return platform::Failure::OfText(
            ReplaceTextTexts::tr("The regular expression \"%1\" is not valid: %2 at offset %3.")
                .arg(pattern, compiled.errorString(),
                     QString::number(compiled.patternErrorOffset())));
    }
    for (const ReplacementPart& part : ParseReplacement(replacement)) {
        if (part.group > compiled.captureCount()) {
            return platform::Failure::OfText(
                ReplaceTextTexts::tr("The replacement \"%1\" refers to group %2, but the regular "
                                     "expression has %3.")
                    .arg(replacement, QString::number(part.group),
                         QString::number(compiled.captureCount())));
        }
    }
    if (replacement.contains(QLatin1Char('/'))) {
        return platform::Failure::OfText(
            ReplaceTextTexts::tr("The replacement \"%1\" would put \"/\" into a name; a new name "
                                 "is one name, not a path.")
                .arg(replacement));
    }
    return {};
}

QString RegexTooCostlyReason() {
    return ReplaceTextTexts::tr(
        "the regular expression is too costly for this name: the matcher gave up, so whether it "
        "matches is not known");
}

TargetNamer RegexReplaceNamer(const QString& pattern, const QString& replacement,
                              Qt::CaseSensitivity caseMode) {
    auto compiled = std::make_shared<const QRegularExpression>(Compile(pattern, caseMode));
    compiled->optimize();
    const bool rawBytes = HoldsRawBytes(pattern) || HoldsRawBytes(replacement);
    return [compiled, parts = ParseReplacement(WithStandIns(replacement)),
            rawBytes](const QString& target) -> TargetName {
        bool gaveUp = false;
        const QString name = GetNamePart(target);
        std::optional<QString> newName = ReplaceMatches(name, *compiled, parts, rawBytes, &gaveUp);
        if (gaveUp) return platform::Failure::OfText(RegexTooCostlyReason());
        return newName ? std::move(*newName) : name;
    };
}
