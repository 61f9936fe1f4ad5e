// The tokens a pattern may hold ({name}, {taken:FORMAT}, ...) and the filters a token's value may
// pass through ({name>lower}): one table of each. The parser, the facts a batch reads, each
// token's value, the command line's help and the window's token menu all come from these tables,
// so a new token or filter is one entry (and its line in the manual page, which a test compares).
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "core/pattern/media_facts.h"
#include "core/tags/audio_tags.h"
#include "platform/failure.h"

struct PatternPiece;

/// What a token reads of its target to give its value; bits of a mask.
enum class TokenReads : unsigned {
    Nothing = 0,
    Taken = 1,     // the date taken inside a photo or video
    Camera = 2,    // the camera's make and model inside a photo
    Modified = 4,  // the file's last-modified time
    Tags = 8,      // the audio tags inside the file
};

/// The reads that open a file and look inside it (all but the file's times).
inline constexpr unsigned kReadsInsideFiles =
    unsigned(TokenReads::Taken) | unsigned(TokenReads::Camera) | unsigned(TokenReads::Tags);

/// The argument a token takes after ":", and how it is checked.
enum class TokenArgument {
    None,        // {name}
    Counter,     // {n:W:START:STEP}: a width of 1 to 10 digits, a start, a step above 0
    Width,       // {track:W}: a width of 1 to 10 digits
    DateFormat,  // {taken:FORMAT}: strftime's %Y %y %m %d %H %M %S %b %B %j %%
};

/// What the pattern and the order need to know of one target, read once (see target_facts.h).
struct TargetFacts {
    MediaFacts media;
    /// Why the photo or video could not be read ("permission denied"); a file read without the
    /// fact has none.
    platform::Failure mediaFailure;
    std::optional<QDateTime> modified;  // to the second
    int modifiedNanoseconds = 0;        // the fraction of that second
    platform::Failure modifiedFailure;
    std::optional<AudioTags> tags;  // none when the file holds no tags that could be read
    /// Why the file could not be read for its tags, as mediaFailure; a file that was read but is
    /// not audio of its kind has no failure and no tags.
    platform::Failure tagsFailure;
};

/// The reasons a token's value is missing, in the user's language: translated once for a batch,
/// not once per target.
struct TokenTexts {
    TokenTexts();
    std::vector<QString> missing;  // per token of the table: "no date taken"
    QString emptyValue;            // "%1 gives an empty value"
    QString noModifiedTime;        // "no modified time: %1"
};

/// What a token's value is made from.
struct TokenInput {
    const PatternPiece& piece;  // the token, its argument and filters
    const QString& dirPath;     // the working directory, ending in "/"
    const QString& target;      // relative to dirPath
    qint64 position;            // the target's place in counting order, from 0
    const TargetFacts& facts;
    const TokenTexts& texts;
};

struct TokenMenuItem {
    const char* caption = nullptr;  // null: no item
    const char* text = nullptr;     // what the item puts into the pattern
};

struct PatternToken {
    const char* name;
    TokenArgument argument;
    TokenReads reads;
    /// The value as the target gives it (before filters); empty, or a failure, when it is missing.
    platform::Result<QString> (*value)(const TokenInput& input);
    const char* missing;  // why an empty value fails ("no date taken")
    const char* help;     // one line of help
    TokenMenuItem menu[2];
};

/// A filter as a pattern names it, with its texts (replace:SEARCH:WITH).
struct FilterStep {
    const struct PatternFilter* filter = nullptr;
    QString search;
    QString with;
};

enum class FilterArgument {
    None,        // lower
    SearchWith,  // replace:SEARCH:WITH, SEARCH not empty
};

struct PatternFilter {
    const char* name;
    FilterArgument argument;
    QString (*apply)(const QString& value, const FilterStep& step);
    const char* caption;  // the token menu's item
    const char* help;     // one line of help
};

std::span<const PatternToken> PatternTokens();
std::span<const PatternFilter> PatternFilters();

/// The table entry named exactly `name`, or null.
const PatternToken* FindToken(QStringView name);
const PatternFilter* FindFilter(QStringView name);

/// The ways a token is written, as the help shows them: "{taken[:FORMAT]}".
QString TokenForms(const PatternToken& token);
/// "replace:SEARCH:WITH".
QString FilterForms(const PatternFilter& filter);
/// The help line, the menu caption and the reason a value is missing, in the user's language.
QString TokenHelp(const PatternToken& token);
QString TokenCaption(const TokenMenuItem& item);
QString FilterHelp(const PatternFilter& filter);
QString FilterCaption(const PatternFilter& filter);

/// The value of the token piece `input.piece` for one target: the token's value, then each filter
/// in turn, then made fit for a name (NameValue). A value that comes out empty is missing: the
/// failure tells why ("no date taken"). The fallback is the caller's.
platform::Result<QString> PieceValue(const TokenInput& input);
