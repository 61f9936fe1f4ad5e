// What every name transformation gives the run: a function from a target to its new name part.
#pragma once

#include <QString>
#include <functional>
#include <optional>

/// Given a target's relative path, the new name part, or nothing when it needs no rename.
using NameTransform = std::function<std::optional<QString>(const QString& target)>;

/// Receives one line for the Errors box, from a transformation that cannot give a target its name.
using ErrorSink = std::function<void(const QString& line)>;
