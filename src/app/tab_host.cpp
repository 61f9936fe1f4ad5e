/*
 * Drives a tab's rename through the shared batch engine. It collects targets, names them off the
 * window's thread and then runs the previewed batch.
 */
#include "app/tab_host.h"

#include "app/window_front_end.h"

RunResult TabHost::RunRenameOperation(const NameTransform& transform) {
    return RunNamingOperation(NamerOf(transform));
}

RunResult TabHost::RunNamingOperation(const BatchNamer& namer) {
    // Nothing collected means the operation ended before any run began.
    std::optional<CollectedTargets> collected = OperationTargets(Listing::Keep);
    if (!collected) {
        RunResult result;
        result.status = RunStatus::NoTargets;
        return result;
    }
    RenameJob job = MakeBatchJob(CurrentDirPath(), std::move(*collected), namer, LoggingChoice(),
                                 OperationQuery(), Log());
    job.companions = CompanionChoice();
    const std::unique_ptr<RunFrontEnd> frontEnd = MakeFrontEnd();
    // An empty target list skips naming and goes straight to RunBatch, which tells the user
    // through the front end.
    if (job.targets.isEmpty()) return RunBatch(std::move(job), *frontEnd);  // "No file to rename."
    std::optional<BatchPreview> preview = PreviewInWorker(HostWindow(), job);
    // No preview means the user cancelled the naming, so nothing is renamed.
    if (!preview) {
        RunResult result;
        result.status = RunStatus::Stopped;
        return result;
    }
    return RunPreviewed(std::move(job), std::move(*preview), *frontEnd);
}
