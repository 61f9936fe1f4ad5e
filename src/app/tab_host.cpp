#include "app/tab_host.h"

RunResult TabHost::RunRenameOperation(const NameTransform& transform) {
    return RunNamingOperation([&transform](const QStringList&) {
        return BatchNaming{transform, {}};
    });
}

RunResult TabHost::RunNamingOperation(const BatchNamer& namer) {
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
    request.log = Log();
    request.order = RenameOrderFor(OperationQuery());
    return RunBatch(request, *MakeFrontEnd());
}
