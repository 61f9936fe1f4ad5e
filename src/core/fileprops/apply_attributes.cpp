/*
 * Turns a set of attribute bits into the words a change line shows, and sets exactly those bits on
 * every target through RunPerFile. ApplyAttributes gives every target the same change text and a
 * callback that joins dirPath and the target; RunPerFile handles confirmation, progress and the
 * Errors lines, and its counts and status are copied into the result.
 */
#include "core/fileprops/apply_attributes.h"

#include <QCoreApplication>
#include <utility>

#include "platform/failure.h"

namespace {

class AttributesTexts {
    Q_DECLARE_TR_FUNCTIONS(Attributes)
};

}  // namespace

QString AttributesText(unsigned bits) {
    // The table fixes the order of the words, whatever the bit values: bits 1|2 give "read-only,
    // hidden". The texts are only marked for translation here and translated at the loop.
    static const std::pair<unsigned, const char*> kNames[] = {
        {platform::kAttrReadOnly, QT_TRANSLATE_NOOP("Attributes", "read-only")},
        {platform::kAttrArchive, QT_TRANSLATE_NOOP("Attributes", "archive")},
        {platform::kAttrHidden, QT_TRANSLATE_NOOP("Attributes", "hidden")},
        {platform::kAttrSystem, QT_TRANSLATE_NOOP("Attributes", "system")},
    };
    QStringList names;
    for (const auto& [bit, name] : kNames)
        if (bits & bit) names.append(AttributesTexts::tr(name));
    // Bits 0, or bits outside the four listed, give "no attribute".
    return names.isEmpty() ? AttributesTexts::tr("no attribute") : names.join(QLatin1String(", "));
}

AttributesResult ApplyAttributes(const AttributesRequest& request, RunFrontEnd& frontEnd) {
    AttributesResult result;
    // With no targets the result stays at its defaults: status Done, counts 0.
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             AttributesTexts::tr("No file to set attribute(s)."));
        return result;
    }
    PerFileRequest run;
    run.action = AttributesTexts::tr("Setting attributes");
    const QString change = AttributesText(request.bits);
    run.changes.reserve(size_t(request.targets.size()));
    for (const QString& target : request.targets) run.changes.push_back({target, change});
    // The callback holds `request` by reference, which stays valid because RunPerFile runs before
    // ApplyAttributes returns.
    run.apply = [&request](const QString& target) {
        return platform::SetAttributes(request.dirPath + target, request.bits);
    };
    const PerFileResult outcome = RunPerFile(run, frontEnd);
    result.set = outcome.changed;
    result.failed = outcome.failed;
    result.status = outcome.status;
    return result;
}
