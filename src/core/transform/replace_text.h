// Replace text: every occurrence of a search text in a name, extension included, gives way to a
// replacement. Matches are found from left to right and never overlap; the inserted text is never
// searched again. Without regard to case, the characters outside the matches keep their case and
// the replacement goes in exactly as given.
//
// The search can also be a Perl-compatible regular expression, matched against the whole name
// the same way: every match is replaced, and in the replacement \0 stands for the match, \1 to
// \9 for its groups and \\ for one backslash. A pattern is checked once, before any target.
#pragma once

#include <QString>
#include <optional>

#include "core/transform/name_transform.h"
#include "platform/failure.h"

/// The name with every occurrence of `search` replaced, or nothing when `search` does not occur
/// (an empty search text never occurs). A name that holds the search text gets a result, also when
/// the replacement gives the same name back (the run leaves such a name alone).
std::optional<QString> ReplaceText(const QString& name, const QString& search,
                                   const QString& replacement, Qt::CaseSensitivity caseMode);

/// ReplaceText on each target's name part, for the run.
NameTransform ReplaceTransform(const QString& search, const QString& replacement,
                               Qt::CaseSensitivity caseMode);

/// Why a regular-expression replace cannot run, worded as a sentence for the user; no failure
/// when it can.
/// It cannot when the pattern does not compile (the message names the error and its offset),
/// when the replacement refers to a group the pattern does not have, or when the replacement
/// would put "/" into a name.
platform::Failure RegexReplaceError(const QString& pattern, const QString& replacement);

/// The reason of the Errors line of a name on which the matcher gave up.
QString RegexTooCostlyReason();

/// For the run: each target's name part with every match of `pattern` replaced by `replacement`
/// (see above), or nothing when the pattern does not match; as with plain text, a name that
/// matches gets a result. The pattern and the replacement must have passed RegexReplaceError; the
/// pattern is compiled once. When the matcher gives up on a name (a pattern whose backtracking
/// passes the match limit, such as "(a+)+c" on a long run of "a"), whether it matches is not
/// known: the target cannot be named, for RegexTooCostlyReason().
TargetNamer RegexReplaceNamer(const QString& pattern, const QString& replacement,
                              Qt::CaseSensitivity caseMode);
