/*
 * Parses a naming pattern into pieces of literal text and tokens, each token with its argument,
 * filter chain and fallback, and turns dates and values into text for names. ParsePattern scans
 * for braces and hands the text between each pair to ParseToken, which reads the filters through
 * ParseFilters and AddFilter and then checks the argument against what the token takes. Every
 * problem found becomes a Failure with a translated message naming the token as written.
 * FormatDateTime then formats checked dates, and NameValue cleans a value before it enters a name.
 */
#include "core/pattern/name_pattern.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/names/value_for_name.h"

using platform::Failure;
using platform::Result;
using namespace Qt::Literals::StringLiterals;

namespace {

class NamePatternTexts {
    Q_DECLARE_TR_FUNCTIONS(NamePattern)
};

constexpr int kMaxWidth = 10;
// Nine nines: the largest value Number can read.
constexpr qint64 kMaxNumber = 999999999;

// A whole number of at most nine digits, or -1.
qint64 Number(const QString& text) {
    // More than nine characters is refused before any digit is read; a sign, a space or any other
    // non-digit gives -1 in the loop.
    if (text.isEmpty() || text.size() > 9) return -1;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        // Leading zeros are accepted: "042" gives 0, then 4, then 42.
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The problem with a date format, or none.
Failure FormatProblem(const QString& format, const QString& token) {
    // A colon with nothing after it, as in "{TOKEN:}", arrives here as an empty format.
    if (format.isEmpty())
        return Failure::OfText(
            NamePatternTexts::tr("%1: the format after \":\" is empty").arg(token));
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != QLatin1Char('%')) continue;
        if (i + 1 == format.size())
            return Failure::OfText(
                NamePatternTexts::tr("%1: the format ends in a lone \"%\" (write %% for one)")
                    .arg(token));
        // The pre-increment also makes the loop skip the field letter, so in "%%Y" only "%%" is
        // checked and Y is plain text.
        const QChar field = format[++i];
        if (!"YymdHMSbBj%"_L1.contains(field)) {
            return Failure::OfText(
                NamePatternTexts::tr(
                    "%1: %%2 is not a date field (use %Y %y %m %d %H %M %S %b %B %j or %%)")
                    .arg(token, QString(field)));
        }
    }
    return {};
}

// Checks one filter's words (its name, then its texts) and adds it to `piece`.
Failure AddFilter(const QStringList& words, const QString& token, PatternPiece* piece) {
    const QString& name = words[0];
    // A single empty word means nothing stood between ">" and the next ">", "|" or the end, as in
    // "{name>}" or "{name>>lower}".
    if (words.size() == 1 && name.isEmpty())
        return Failure::OfText(
            NamePatternTexts::tr("%1: \">\" is not followed by a filter").arg(token));
    const PatternFilter* filter = FindFilter(name);
    if (!filter) {
        QStringList names;
        for (const PatternFilter& known : PatternFilters()) names.append(QLatin1String(known.name));
        return Failure::OfText(
            NamePatternTexts::tr("%1: unknown filter \"%2\" (the filters are %3)")
                .arg(token, name, names.join(QLatin1String(", "))));
    }
    FilterStep step;
    step.filter = filter;
    // The words after the name are the filter's texts: none for a plain filter, exactly a search
    // and a replacement for a search-with filter.
    switch (filter->argument) {
        case FilterArgument::None:
            if (words.size() > 1)
                return Failure::OfText(
                    NamePatternTexts::tr("%1: the filter %2 takes no argument").arg(token, name));
            break;
        case FilterArgument::SearchWith:
            // WITH may be empty, as in "NAME:x:", but SEARCH may not.
            if (words.size() != 3 || words[1].isEmpty()) {
                return Failure::OfText(
                    NamePatternTexts::tr(
                        "%1: the filter is %2, SEARCH not empty (write \\: for a colon, "
                        "\\\\ for a backslash)")
                        .arg(token, FilterForms(*filter)));
            }
            step.search = words[1];
            step.with = words[2];
            break;
    }
    piece->filters.push_back(step);
    return {};
}

// Reads the filters of `inside` that follow the ">" at `*at`, up to a "|" (the fallback) or the
// end; `*at` is left there. In a filter, ":" separates its texts and a backslash takes the next
// ":", ">", "|" or backslash as it is.
Failure ParseFilters(const QString& inside, qsizetype* at, const QString& token,
                     PatternPiece* piece) {
    // The first word collects the filter's name; each unescaped ":" opens the next word.
    QStringList words{QString()};
    qsizetype i = *at + 1;
    for (; i < inside.size(); ++i) {
        const QChar c = inside[i];
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end or before any other character is refused rather than
            // kept.
            if (i + 1 == inside.size() || !QStringLiteral(":>|\\").contains(inside[i + 1])) {
                return Failure::OfText(
                    NamePatternTexts::tr(
                        "%1: a backslash in a filter stands before :, >, | or a backslash")
                        .arg(token));
            }
            // The escaped character joins the current word as text, and the index skips over it.
            words.back() += inside[++i];
        } else if (c == QLatin1Char(':')) {
            words.append(QString());
        } else if (c == QLatin1Char('>')) {
            if (Failure problem = AddFilter(words, token, piece)) return problem;
            words = QStringList{QString()};
        } else if (c == QLatin1Char('|')) {
            // An unescaped "|" ends the filters; ParseToken takes everything after it as the
            // fallback, unescaped.
            break;
        } else {
            words.back() += c;
        }
    }
    *at = i;
    // The last filter is closed here whether the loop stopped at "|" or ran out of text; `*at`
    // then points at the "|" or equals the size.
    return AddFilter(words, token, piece);
}

// Fills `piece` from the token text between the braces; the problem otherwise.
Failure ParseToken(const QString& inside, PatternPiece* piece) {
    // The braces are put back so every message shows the whole token, filters and fallback
    // included.
    const QString token = QLatin1Char('{') + inside + QLatin1Char('}');
    piece->written = token;
    // The name and the argument end at the first ">" (the filters) or "|" (the fallback).
    qsizetype end = 0;
    // For "taken:%Y>lower|none" the scan stops at the ">" at 8, so the body is "taken:%Y".
    while (end < inside.size() && inside[end] != QLatin1Char('>') &&
           inside[end] != QLatin1Char('|'))
        ++end;
    const QString body = inside.left(end);
    // Filters start only at a ">" seen before any "|"; a ">" after the "|" belongs to the
    // fallback.
    if (end < inside.size() && inside[end] == QLatin1Char('>')) {
        if (Failure problem = ParseFilters(inside, &end, token, piece)) return problem;
    }
    // An empty fallback, as in "{TOKEN|}", is kept as an empty text, not as none.
    if (end < inside.size()) piece->fallback = inside.mid(end + 1);
    // Only the first colon splits the name from the argument, so a date format may hold colons, as
    // in "%H:%M".
    const qsizetype colon = body.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? body : body.left(colon);
    const std::optional<QString> argument =
        colon < 0 ? std::nullopt : std::optional<QString>(body.mid(colon + 1));
    piece->token = FindToken(name);
    if (!piece->token) return Failure::OfText(NamePatternTexts::tr("unknown token %1").arg(token));
    switch (piece->token->argument) {
        case TokenArgument::Counter: {
            // A bare counter keeps the defaults: width 0, start 1, step 1.
            if (!argument) return {};
            // For "n:3:10:5" the parts are 3, 10 and 5: three digits, starting at 10, counting by
            // 5.
            const QStringList parts = argument->split(QLatin1Char(':'));
            const qint64 width = Number(parts[0]);
            const qint64 start = parts.size() > 1 ? Number(parts[1]) : 1;
            const qint64 step = parts.size() > 2 ? Number(parts[2]) : 1;
            // Number gives -1 for an empty or non-digit part, which these checks refuse; start may
            // be 0, step may not.
            if (parts.size() > 3 || width < 1 || width > kMaxWidth || start < 0 || step < 1 ||
                start > kMaxNumber || step > kMaxNumber) {
                return Failure::OfText(
                    NamePatternTexts::tr(
                        "%1: a counter is {n}, {n:W}, {n:W:START} or {n:W:START:STEP}, W a "
                        "width of 1 to %2 digits, START a whole number, STEP one above 0")
                        .arg(token, QString::number(kMaxWidth)));
            }
            piece->width = int(width);
            piece->start = start;
            piece->step = step;
            return {};
        }
        case TokenArgument::Width: {
            if (!argument) return {};
            // A colon inside the argument makes Number give -1, so "{TOKEN:2:3}" is refused.
            const qint64 width = Number(*argument);
            if (width < 1 || width > kMaxWidth) {
                return Failure::OfText(
                    NamePatternTexts::tr("%1: the width of {%2:W} is 1 to %3 digits")
                        .arg(token, name, QString::number(kMaxWidth)));
            }
            piece->width = int(width);
            return {};
        }
        case TokenArgument::DateFormat:
            // The default format goes through the same check as a written one.
            piece->text = argument ? *argument : QString::fromLatin1(kDefaultDateFormat);
            return FormatProblem(piece->text, token);
        case TokenArgument::None:
            // Even an empty argument, as in "{TOKEN:}", is refused.
            if (argument)
                return Failure::OfText(
                    NamePatternTexts::tr("%1: {%2} takes no argument").arg(token, name));
            return {};
    }
    return {};
}

// The month names a date format puts into a name: English in any language, as file names are.
const char* const kMonths[] = {"January",   "February", "March",    "April",      // notr
                               "May",       "June",     "July",     "August",     // notr
                               "September", "October",  "November", "December"};  // notr

}  // namespace

// Text pieces have no token and add nothing, so a pattern of text alone reads 0.
unsigned NamePattern::Reads() const {
    unsigned reads = 0;
    for (const PatternPiece& piece : pieces)
        if (piece.token) reads |= unsigned(piece.token->reads);
    return reads;
}

Result<NamePattern> ParsePattern(const QString& pattern) {
    const auto refuse = [](const QString& problem) { return Failure::OfText(problem); };
    if (pattern.isEmpty()) return refuse(NamePatternTexts::tr("the pattern is empty"));
    // A "/" anywhere, even in a fallback or a date format, is refused before any parsing.
    if (pattern.contains(QLatin1Char('/')))
        return refuse(NamePatternTexts::tr("the pattern cannot hold \"/\": a name is not a path"));
    NamePattern result;
    QString text;
    // Pending text becomes a piece only when it is not empty, so two tokens in a row stay
    // adjacent.
    const auto flushText = [&] {
        if (text.isEmpty()) return;
        PatternPiece piece;
        piece.text = text;
        result.pieces.push_back(piece);
        text.clear();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // Both braces use this: "{{" and "}}" put one brace into the text and skip the second.
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c == QLatin1Char('}')) {
            // A "}" reached here lies outside any token, because the loop jumps over each token's
            // closing brace.
            if (!doubled) {
                return refuse(NamePatternTexts::tr(
                    "unbalanced brace: \"}\" without \"{\" (write }} for a brace)"));
            }
            text += c;
            ++i;
        } else if (c == QLatin1Char('{')) {
            if (doubled) {
                text += c;
                ++i;
                continue;
            }
            // A token runs to the next "}"; a "{" before it is refused, so tokens cannot nest and
            // a token's own text cannot hold a brace.
            const qsizetype close = pattern.indexOf(QLatin1Char('}'), i + 1);
            const qsizetype open = pattern.indexOf(QLatin1Char('{'), i + 1);
            if (close < 0 || (open >= 0 && open < close)) {
                return refuse(NamePatternTexts::tr(
                    "unbalanced brace: \"{\" without \"}\" (write {{ for a brace)"));
            }
            PatternPiece piece;
            if (Failure problem = ParseToken(pattern.mid(i + 1, close - i - 1), &piece))
                return problem;
            // Pending text is flushed only once the token has parsed, so the pieces stay in
            // written order.
            flushText();
            result.pieces.push_back(piece);
            i = close;
        } else {
            text += c;
        }
    }
    flushText();
    return result;
}

QString FormatDateTime(const QDateTime& when, const QString& format) {
    const QDate date = when.date();
    const QTime time = when.time();
    QString out;
    out.reserve(format.size() + 16);
    // The number in at least `width` digits (the fields are never negative).
    const auto padded = [&out](int value, int width) {
        char digits[12];
        int n = 0;
        do {
            // For 7 with width 2 the digit "7" is made, one "0" is added, giving "07"; a value
            // wider than `width` is never cut.
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0 && n < 12);
        for (int k = n; k < width; ++k) out += QLatin1Char('0');
        while (n > 0) out += QLatin1Char(digits[--n]);
    };
    for (qsizetype i = 0; i < format.size(); ++i) {
        // A lone "%" as the last character is written as it is.
        if (format[i] != QLatin1Char('%') || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        switch (format[++i].unicode()) {
            case 'Y':
                padded(date.year(), 4);
                break;
            case 'y':
                // 2024 gives 24, 2005 gives 05.
                padded(date.year() % 100, 2);
                break;
            case 'm':
                padded(date.month(), 2);
                break;
            case 'd':
                padded(date.day(), 2);
                break;
            case 'H':
                padded(time.hour(), 2);
                break;
            case 'M':
                padded(time.minute(), 2);
                break;
            case 'S':
                padded(time.second(), 2);
                break;
            case 'b':
                // The table starts at January, hence month - 1; the first three letters give
                // "Jan", "Feb" and so on.
                out += QLatin1String(kMonths[date.month() - 1], 3);
                break;
            case 'B':
                out += QLatin1String(kMonths[date.month() - 1]);
                break;
            case 'j':
                // Day of the year in three digits: 1 February gives 032.
                padded(date.dayOfYear(), 3);
                break;
            default:
                // "%%" gives one "%"; any other letter is written without its "%".
                out += format[i];  // %%
                break;
        }
    }
    return out;
}

QString NameValue(const QString& value) {
    // Control characters become spaces first, so the trim below also drops a tab or line break at
    // either end.
    QString out = ValueForName(value);
    out.replace(QLatin1Char('/'), QLatin1Char('-'));
    qsizetype begin = 0;
    // Only spaces are trimmed: " a/b " gives "a-b", while a no-break space U+00A0 at an end stays.
    qsizetype end = out.size();
    while (begin < end && out[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && out[end - 1] == QLatin1Char(' ')) --end;
    return out.mid(begin, end - begin);
}
