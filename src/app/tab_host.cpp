#include "app/tab_host.h"

RunResult TabHost::RunRenameOperation(const NameTransform& transform) {
    return RunNamingOperation(NamerOf(transform));
}

RunResult TabHost::RunNamingOperation(const BatchNamer& namer) {
    std::optional<CollectedTargets> collected = OperationTargets(Listing::Keep);
    if (!collected) {
        RunResult result;
        result.status = RunStatus::NoTargets;
        return result;
    }
    RenameJob job = MakeBatchJob(CurrentDirPath(), std::move(*collected), namer, LoggingChoice(),
                                 OperationQuery(), Log());
    return RunBatch(std::move(job), *MakeFrontEnd());
}
