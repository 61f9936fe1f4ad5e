// A naming pattern: the new name of an entry, without its extension, written as text with tokens
// in braces ("{taken:%Y%m%d}_{n:3}"). Parsing checks the whole pattern before anything is named;
// the pieces are then filled in per entry (see pattern_naming.h). "{{" and "}}" stand for braces.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "platform/failure.h"

struct PatternPiece {
    enum Kind {
        Text,  // `text` as it is
        Name,
        Dir,
        Counter,
        Taken,
        Modified,
        Make,
        Model,
        Title,
        Artist,
        Album,
        Year,
        Track,
    };
    Kind kind = Text;
    QString text;                     // Text: the text; Taken, Modified: the format
    int width = 0;                    // Counter, Track: the digits to pad to (0: none)
    qint64 start = 1;                 // Counter
    qint64 step = 1;                  // Counter
    std::optional<QString> fallback;  // {TOKEN|TEXT}: what stands in for a missing value
};

struct NamePattern {
    std::vector<PatternPiece> pieces;
    bool Uses(PatternPiece::Kind kind) const;
};

/// The pattern's pieces, or the problem in words: an empty pattern, a "/", an unknown token, an
/// argument a token does not take or cannot use, an unbalanced brace.
platform::Result<NamePattern> ParsePattern(const QString& pattern);

/// The date and time in `format`: %Y %y %m %d %H %M %S %b %B %j and %% as strftime gives them in
/// the C locale; any other character as it is. ParsePattern has checked the format.
QString FormatDateTime(const QDateTime& when, const QString& format);

inline constexpr char kDefaultDateFormat[] = "%Y-%m-%d %H.%M.%S";

/// A value made fit for a name: "/" becomes "-", each control character a space, and the spaces
/// at either end go.
QString NameValue(const QString& value);
