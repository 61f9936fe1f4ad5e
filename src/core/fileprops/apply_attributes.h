// "Apply Attribute(s)": every target gets exactly the ticked set of read-only, archive, hidden and
// system attributes. No preview, no log, no final message; a target that cannot be set is an
// Errors line and the run goes on.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/run/batch_run.h"
#include "platform/attributes.h"

struct AttributesRequest {
    QString dirPath;  // ending in "/"
    QStringList targets;
    // platform::AttributeBit values: read-only 1, hidden 2, system 4, archive 32
    unsigned bits = 0;
    /// Called before each target with how many are done; false stops before the next one. None:
    /// every target is set.
    std::function<bool(qsizetype done, qsizetype total)> progress = {};
};

struct AttributesResult {
    qsizetype set = 0;
    qsizetype failed = 0;
    bool stopped = false;  // through `progress`, before the last target
};

/// Shows "No file to set attribute(s)." when there are no targets; otherwise sets each target and
/// appends the target, " *" and the failure text to the Errors box for each that fails.
AttributesResult ApplyAttributes(const AttributesRequest& request, RunFrontEnd& frontEnd);
