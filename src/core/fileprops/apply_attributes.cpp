#include "core/fileprops/apply_attributes.h"

#include <utility>

#include "platform/failure.h"

QString AttributesText(unsigned bits) {
    static const std::pair<unsigned, const char*> kNames[] = {
        {platform::kAttrReadOnly, "read-only"},
        {platform::kAttrArchive, "archive"},
        {platform::kAttrHidden, "hidden"},
        {platform::kAttrSystem, "system"},
    };
    QStringList names;
    for (const auto& [bit, name] : kNames)
        if (bits & bit) names.append(QString::fromLatin1(name));
    return names.isEmpty() ? QStringLiteral("no attribute") : names.join(QLatin1String(", "));
}

AttributesResult ApplyAttributes(const AttributesRequest& request, RunFrontEnd& frontEnd) {
    AttributesResult result;
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             QStringLiteral("No file to set attribute(s)."));
        return result;
    }
    PerFileRequest run;
    run.action = QStringLiteral("Setting attributes");
    const QString change = AttributesText(request.bits);
    run.changes.reserve(size_t(request.targets.size()));
    for (const QString& target : request.targets) run.changes.push_back({target, change});
    run.apply = [&request](const QString& target) {
        return platform::SetAttributes(request.dirPath + target, request.bits);
    };
    const PerFileResult outcome = RunPerFile(run, frontEnd);
    result.set = outcome.changed;
    result.failed = outcome.failed;
    result.status = outcome.status;
    return result;
}
