// File masks as the file list and the operations use them: "*" matches any run of characters, "?"
// exactly one; letter case is ignored; a mask that ends in ".*" also matches a name without a dot,
// so "*.*" matches every name. Every other character, "[" included, stands for itself. An empty
// mask filters nothing.
#pragma once

#include <QString>

class FileMask {
  public:
    explicit FileMask(const QString& mask);

    bool Matches(const QString& name) const;

  private:
    QString folded_;           // the mask, case-folded
    QString foldedNoDotStar_;  // without its final ".*", when it has one
    bool matchesAll_ = false;
    bool endsInDotStar_ = false;
};

/// True when `name` matches the wildcard `pattern`; both must already be case-folded. Runs in
/// time proportional to the product of the lengths at worst, never exponential.
bool WildcardMatch(QStringView name, QStringView pattern);
