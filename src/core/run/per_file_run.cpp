/*
 * Asks the front end once to confirm every change, then applies each target in order through the
 * request's apply function, counting changed and failed targets and making each failure an Errors
 * line.
 */
#include "core/run/per_file_run.h"

#include <QCoreApplication>

namespace {

class PerFileRunTexts {
    Q_DECLARE_TR_FUNCTIONS(PerFileRun)
};

}  // namespace

QString ChangesCaption(qsizetype count) {
    return PerFileRunTexts::tr("Preview (%n item(s) to change)", nullptr, int(count));
}

PerFileResult RunPerFile(const PerFileRequest& request, RunFrontEnd& frontEnd) {
    PerFileResult result;
    const qsizetype total = qsizetype(request.changes.size());
    if (total == 0) return result;
    if (!frontEnd.ConfirmChanges({ChangesCaption(total), request.action, request.changes})) {
        result.status = PerFileStatus::Cancelled;
        return result;
    }
    for (qsizetype i = 0; i < total; ++i) {
        // Progress is asked before each target, so a stop spares the rest: of three targets, a
        // refusal at i = 1 leaves just one attempted.
        if (!frontEnd.ReportProgress(i, total)) {
            result.status = PerFileStatus::Stopped;
            break;
        }
        const QString& target = request.changes[size_t(i)].target;
        if (const platform::Failure failure = request.apply(target)) {
            ++result.failed;
            frontEnd.AppendErrorLine(target + QLatin1String(" *") + failure.Text());
        } else {
            ++result.changed;
        }
    }
    return result;
}
