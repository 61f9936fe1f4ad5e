#include "app/tab_host.h"

RunResult TabHost::RunRenameOperation(const NameTransform& transform, NothingToDo nothingToDo) {
    return RunNamingOperation(
        [&transform](const QStringList&) {
            return BatchNaming{transform, {}};
        },
        nothingToDo);
}

RunResult TabHost::RunNamingOperation(const BatchNamer& namer, NothingToDo nothingToDo) {
    RunResult result;
    BatchRequest request;
    std::optional<QStringList> targets = OperationTargets(&request.listed);
    if (!targets) {
        result.status = RunStatus::NoTargets;
        return result;
    }
    request.dirPath = CurrentDirPath();
    request.targets = std::move(*targets);
    BatchNaming naming = namer(request.targets);
    request.transform = std::move(naming.transform);
    request.failure = std::move(naming.failure);
    request.logging = LoggingChoice();
    request.nothingToDo = nothingToDo;
    request.order = RenameOrderFor(OperationQuery());
    return RunBatch(request, *MakeFrontEnd());
}
