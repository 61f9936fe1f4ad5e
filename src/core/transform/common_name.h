// Common name with number: every target gets one common name, a running number padded with zeros
// to the width of the "Starting #" text, and its own extension (the last dot and what follows).
// Numbering starts again at the start value whenever the directory changes between two
// consecutive targets, so each directory of a walk gets its own sequence. Every target is renamed.
#pragma once

#include <QString>
#include <memory>

#include "core/transform/name_transform.h"

/// The "Starting #" box holds at most this many characters.
inline constexpr int kStartingNumberMaxLength = 10;

struct StartingNumber {
    // 64 bits: ten digits do not fit in 32, and a run may go on past them (9999999999 + 1 is
    // 10000000000, written in full).
    qint64 value = 1;
    int width = 3;  // numbers are padded with zeros to this many digits
};

/// The start value and width of a "Starting #" text: its leading ASCII digits (0 when there are
/// none) and its length. Nothing when the text is empty or longer than kStartingNumberMaxLength.
std::optional<StartingNumber> ParseStartingNumber(const QString& text);

/// The characters of `text` that the "Starting #" box keeps, in order: the ASCII digits 0 to 9.
QString StartingNumberDigits(QStringView text);

/// `number` in decimal with leading zeros up to `width` digits; a wider number is written in full.
QString PadNumber(qint64 number, int width);

/// The numbers of targets given one by one in target order.
class TargetNumbering {
  public:
    explicit TargetNumbering(qint64 start) : start_(start) {}
    /// The number of the next target (a path relative to the working directory).
    qint64 Next(const QString& target);

  private:
    qint64 start_;
    qint64 counter_ = 0;
    QString dirPart_;
};

/// The transformation of a run: common name + padded number + the target's extension. It numbers
/// the targets in the order it is called, which is the run's target order; make a new one for each
/// run.
NameTransform CommonNameTransform(const QString& commonName, const StartingNumber& start);
