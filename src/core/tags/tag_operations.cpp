/*
 * Builds the batch run's tag-rename naming and the per-file run that writes tags from names.
 * SetTagsFromNames first records a change for each target whose base name splits at the separator,
 * counting the others as skipped. It then gives RunPerFile an apply callback that writes each
 * target through WriteTagFromName. Before the first write in each directory, the callback removes
 * leftover replacement copies there.
 */
#include "core/tags/tag_operations.h"

#include <QCoreApplication>
#include <QSet>

#include "core/names/name_parts.h"
#include "core/names/separator.h"
#include "platform/replace_file.h"

namespace {

class TagsTexts {
    Q_DECLARE_TR_FUNCTIONS(Tags)
};

}  // namespace

TargetNamer TagRenameNamer(const QString& dirPath, TagOrder order, const QString& separator) {
    return [=](const QString& target) -> TargetName {
        return NewNameFromTag(dirPath + target, order, separator);
    };
}

TagSetResult SetTagsFromNames(const TagSetRequest& request, RunFrontEnd& frontEnd) {
    TagSetResult result;
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information, TagsTexts::tr("No file to set ID3v1 tags."));
        return result;
    }
    PerFileRequest run;
    run.action = TagsTexts::tr("Writing tags");
    const QString changeText = TagsTexts::tr("title \"%1\", artist \"%2\"");
    const bool titleFirst = request.order == TagOrder::TitleArtist;
    for (const QString& target : request.targets) {
        // The split is made on the base name without its extension, so "Song - Band.mp3" with " -
        // " gives left "Song" and right "Band".
        const auto sides = SplitAtSeparator(StripExtension(GetNamePart(target)), request.separator);
        if (!sides) {
            ++result.skipped;
            continue;
        }
        run.changes.push_back({target, changeText.arg(titleFirst ? sides->left : sides->right,
                                                      titleFirst ? sides->right : sides->left)});
    }
    // Captured by reference in apply, so it must outlive RunPerFile, which runs within this call;
    // each directory is cleaned at most once a run.
    QSet<QString> cleaned;
    run.apply = [&](const QString& target) {
        const QString dir = request.dirPath + GetDirPart(target);
        if (!cleaned.contains(dir)) {
            platform::RemoveLeftoverReplacements(dir);
            cleaned.insert(dir);
        }
        const TagWriteResult outcome =
            WriteTagFromName(request.dirPath + target, request.order, request.separator);
        // Both Updated and Appended give an empty failure; only Failed passes its failure on.
        return outcome.status == TagWriteStatus::Failed ? outcome.failure : platform::Failure();
    };
    const PerFileResult outcome = RunPerFile(run, frontEnd);
    result.written = outcome.changed;
    result.failed = outcome.failed;
    result.status = outcome.status;
    return result;
}
