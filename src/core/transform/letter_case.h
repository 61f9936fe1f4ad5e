// Upper case, lower case and capitals for whole names, extension included, with Qt's Unicode case
// mapping. The capital operations only raise letters, never lower one. A name that would not
// change needs no rename.
#pragma once

#include <QString>
#include <optional>

#include "core/transform/name_transform.h"

enum class LetterCase { Upper, Lower };

/// The whole name in upper or lower case ("naïve.txt" gives "NAÏVE.TXT"), or nothing when it is
/// in that case already. Characters without case, and bytes that are not UTF-8, stay as they are.
std::optional<QString> ConvertCase(const QString& name, LetterCase letterCase);

/// The text with its first character (a whole code point) in upper case, the rest unchanged.
QString CapitalizeFirst(const QString& text);

/// The first character raised as by CapitalizeFirst, and every lower-case letter that directly
/// follows a separator raised to its title case. Word characters are the letters of every script
/// with their combining marks, digits, the apostrophe (' or ’) and the dot; every other character
/// separates words (spaces, signs, a byte that is not UTF-8): "don't stop.mp3" gives
/// "Don't Stop.mp3", "l'été à paris" gives "L'été À Paris", "track2go" gives "Track2go".
QString CapitalizeWords(const QString& text);

/// "&Cap first letter": CapitalizeFirst, or nothing when the first character is already a capital
/// or has no case (and for an empty name).
std::optional<QString> CapFirstLetter(const QString& name);

/// "&Cap First Letters": CapitalizeWords, or nothing when it changes nothing.
std::optional<QString> CapEachFirstLetter(const QString& name);

/// The three operations on each target's name part, for the run.
NameTransform CaseTransform(LetterCase letterCase);
NameTransform CapFirstTransform();
NameTransform CapEachFirstTransform();
