/*
 * Uses each target's ID3v1 tag in two directions. TagRenameTransform gives a name transform that
 * reads a target's tag to propose its new name and passes read errors to an ErrorSink.
 * SetTagsFromNames writes a tag from each target's name in turn, counts the files written, skipped
 * and failed, and reports each failure to the front end as an Errors line.
 */
#include "core/mp3/tag_operations.h"

#include <QSet>

#include "core/names/name_parts.h"
#include "platform/replace_file.h"

NameTransform TagRenameTransform(const QString& dirPath, TagOrder order, const QString& separator,
                                 ErrorSink errors) {
    // The capture is by value, so the directory, separator and sink stay with the transform after
    // this call returns.
    return [=](const QString& target) -> std::optional<QString> {
        QString error;
        const QString newName = NewNameFromTag(dirPath + target, order, separator, &error);
        // A read error leaves the target alone even though a name came back; the line reads
        // "target *reason".
        if (!error.isEmpty()) {
            if (errors) errors(target + QLatin1String(" *") + error);
            return std::nullopt;
        }
        // A file without a usable tag comes back with its own name part, so it asks for no rename.
        if (newName == GetNamePart(target)) return std::nullopt;
        return newName;
    };
}

TagSetResult SetTagsFromNames(const TagSetRequest& request, RunFrontEnd& frontEnd) {
    TagSetResult result;
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             QStringLiteral("No file to set ID3v1 tags."));
        return result;
    }
    const qsizetype total = request.targets.size();
    QSet<QString> cleaned;
    for (qsizetype i = 0; i < total; ++i) {
        // Progress is asked before each target; a false answer stops before target i is touched,
        // and the rest are not counted.
        if (request.progress && !request.progress(i, total)) {
            result.stopped = true;
            break;
        }
        const QString& target = request.targets[i];
        const QString dir = request.dirPath + GetDirPart(target);
        // Leftover replacement files are removed once per directory, before the first write into
        // it.
        if (!cleaned.contains(dir)) {
            platform::RemoveLeftoverReplacements(dir);
            cleaned.insert(dir);
        }
        const TagWriteResult outcome =
            WriteTagFromName(request.dirPath + target, request.order, request.separator);
        switch (outcome.status) {
            case TagWriteStatus::Updated:
            case TagWriteStatus::Appended:
                ++result.written;
                break;
            // A name without the separator is only counted as skipped and gets no Errors line.
            case TagWriteStatus::NoSeparator:
                ++result.skipped;
                break;
            case TagWriteStatus::Failed:
                ++result.failed;
                frontEnd.AppendErrorLine(target + QLatin1String(" *") + outcome.error);
                break;
        }
    }
    return result;
}
