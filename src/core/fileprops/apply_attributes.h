// "Apply Attribute(s)": every target gets exactly the ticked set of read-only, archive, hidden and
// system attributes, through the per-file run (core/run/per_file_run.h): the changes are
// confirmed, progress is reported, a target that cannot be set is an Errors line and the run goes
// on. No log, no final message.
#pragma once

#include <QString>
#include <QStringList>

#include "core/run/batch_run.h"
#include "core/run/per_file_run.h"
#include "platform/attributes.h"

struct AttributesRequest {
    QString dirPath;  // ending in "/"
    QStringList targets;
    // platform::AttributeBit values: read-only 1, hidden 2, system 4, archive 32
    unsigned bits = 0;
};

struct AttributesResult {
    qsizetype set = 0;
    qsizetype failed = 0;
    PerFileStatus status = PerFileStatus::Done;
};

/// The attributes of `bits` as the changes show them: "read-only, archive, hidden, system" (those
/// set, in this order), or "no attribute".
QString AttributesText(unsigned bits);

/// Shows "No file to set attribute(s)." when there are no targets; otherwise sets each target and
/// appends the target, " *" and the failure text to the Errors box for each that fails.
AttributesResult ApplyAttributes(const AttributesRequest& request, RunFrontEnd& frontEnd);
