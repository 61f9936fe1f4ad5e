// A naming pattern: the new name of an entry, without its extension, written as text with tokens
// in braces ("{taken:%Y%m%d}_{n:3}"), each value passed through filters ("{name>lower}"). Parsing
// checks the whole pattern before anything is named; the pieces are then filled in per entry (see
// pattern_naming.h). "{{" and "}}" stand for braces.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "core/pattern/pattern_tokens.h"
#include "platform/failure.h"

struct PatternPiece {
    const PatternToken* token = nullptr;  // none: `text` as it is
    QString text;                         // a token's date format; else the text
    int width = 0;                        // a counter's or the track's digits (0: none)
    qint64 start = 1;                     // a counter's
    qint64 step = 1;
    std::vector<FilterStep> filters;  // {TOKEN>FILTER>...}, applied left to right
    std::optional<QString> fallback;  // {TOKEN|TEXT}: what stands in for a missing value
    QString written;                  // the token as written, for messages
};

struct NamePattern {
    std::vector<PatternPiece> pieces;
    /// What the tokens read of a target (TokenReads bits).
    unsigned Reads() const;
};

/// The pattern's pieces, or the problem in words: an empty pattern, a "/", an unknown token, an
/// argument a token does not take or cannot use, an unknown filter or one without its texts, an
/// unbalanced brace.
platform::Result<NamePattern> ParsePattern(const QString& pattern);

/// The date and time in `format`: %Y %y %m %d %H %M %S %b %B %j and %% as strftime gives them in
/// the C locale; any other character as it is. ParsePattern has checked the format.
QString FormatDateTime(const QDateTime& when, const QString& format);

inline constexpr char kDefaultDateFormat[] = "%Y-%m-%d %H.%M.%S";

/// A value made fit for a name: "/" becomes "-", each control character a space, and the spaces
/// at either end go.
QString NameValue(const QString& value);
