#include "app/tab_host.h"

RunResult TabHost::RunRenameOperation(const NameTransform& transform, NothingToDo nothingToDo) {
    RunResult result;
    std::optional<QStringList> targets = OperationTargets();
    if (!targets) {
        result.status = RunStatus::NoTargets;
        return result;
    }
    BatchRequest request;
    request.dirPath = CurrentDirPath();
    request.targets = std::move(*targets);
    request.transform = transform;
    request.logging = LoggingChoice();
    request.nothingToDo = nothingToDo;
    request.order = RenameOrderFor(OperationQuery());
    return RunBatch(request, *MakeFrontEnd());
}
