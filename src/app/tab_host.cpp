#include "app/tab_host.h"

RunResult TabHost::RunRenameOperation(const NameTransform& transform) {
    RunResult result;
    BatchRequest request;
    std::optional<QStringList> targets = OperationTargets(&request.listed);
    if (!targets) {
        result.status = RunStatus::NoTargets;
        return result;
    }
    request.dirPath = CurrentDirPath();
    request.targets = std::move(*targets);
    request.transform = transform;
    request.logging = LoggingChoice();
    request.log = Log();
    request.order = RenameOrderFor(OperationQuery());
    return RunBatch(request, *MakeFrontEnd());
}
