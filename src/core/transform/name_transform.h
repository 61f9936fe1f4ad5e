// What every name transformation gives the run: a function from a target to its new name part.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

/// Given a target's relative path, the new name part, or nothing when it needs no rename.
using NameTransform = std::function<std::optional<QString>(const QString& target)>;

/// Receives one line for the Errors box, from a transformation that cannot give a target its name.
using ErrorSink = std::function<void(const QString& line)>;

/// Given a target the transform gives no new name, why it cannot have one ("no date taken"): the
/// run shows it as a failing pair. A null text: the target needs no rename.
using NameFailure = std::function<QString(const QString& target)>;

/// An operation that names the targets as a whole (counting them in an order of its own, telling
/// equal names apart) is made from every target at once, right before the run asks for names.
struct BatchNaming {
    NameTransform transform;
    NameFailure failure;  // may be empty: no target fails
};
using BatchNamer = std::function<BatchNaming(const QStringList& targets)>;
