/*
 * Matches file names against masks in which "*" stands for any run of characters and "?" for any
 * one character. FileMask folds the mask's case once and each name's case per call, then uses
 * WildcardMatch. A mask made only of stars, or "*.*", matches every name. A mask ending in ".*"
 * also matches a name that has no dot when the rest of the mask matches it.
 */
#include "core/browse/mask.h"

namespace {

// An empty string counts as only stars, so an empty mask matches every name.
bool IsOnlyStars(QStringView s) {
    for (const QChar c : s)
        if (c != QLatin1Char('*')) return false;
    return true;
}

}  // namespace

// For example, name "ab.txt" with pattern "*.t?t": the star saves p=0 and n=0. A mismatch at 'a'
// retries from n=1, then n=2. There "." matches, "?" matches "x", and the remaining pattern is
// used up, so the result is true.
bool WildcardMatch(QStringView name, QStringView pattern) {
    // Greedy match with one backtrack point: the last "*" seen. Each "*" only ever moves forward,
    // so masks such as "**" or "*.*.*" cannot blow up.
    qsizetype n = 0, p = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') || pattern[p] == name[n])) {
            ++p, ++n;
        } else if (starP >= 0) {
            // On a mismatch, go back to just after the last star and let that star take one more
            // name character.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
    // Trailing stars match the empty rest, so "abc" matches "abc**".
    return p == pattern.size();
}

FileMask::FileMask(const QString& mask) : folded_(mask.toCaseFolded()) {
    // Masks of only stars, or "*.*", skip case folding and matching for every name.
    matchesAll_ = IsOnlyStars(folded_) || folded_ == QLatin1String("*.*");
    endsInDotStar_ = folded_.endsWith(QLatin1String(".*"));
    if (endsInDotStar_) foldedNoDotStar_ = folded_.left(folded_.size() - 2);
}

bool FileMask::Matches(const QString& name) const {
    if (matchesAll_) return true;
    const QString folded = name.toCaseFolded();
    // A mask ending in ".*" gets a second try on names with no dot, without the ".*": "readme"
    // matches "read*.*".
    if (WildcardMatch(folded, folded_)) return true;
    return endsInDotStar_ && !folded.contains(QLatin1Char('.')) &&
           WildcardMatch(folded, foldedNoDotStar_);
}
