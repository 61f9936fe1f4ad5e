#include "core/fileprops/apply_attributes.h"

#include "platform/sys_error.h"

AttributesResult ApplyAttributes(const AttributesRequest& request, RunFrontEnd& frontEnd) {
    AttributesResult result;
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             QStringLiteral("No file to set attribute(s)."));
        return result;
    }
    const qsizetype total = request.targets.size();
    for (qsizetype i = 0; i < total; ++i) {
        if (request.progress && !request.progress(i, total)) {
            result.stopped = true;
            break;
        }
        const QString& target = request.targets[i];
        const int err = platform::SetAttributes(request.dirPath + target, request.bits);
        if (err == 0) {
            ++result.set;
        } else {
            ++result.failed;
            frontEnd.AppendErrorLine(target + QLatin1String(" *") + platform::ErrorText(err));
        }
    }
    return result;
}
