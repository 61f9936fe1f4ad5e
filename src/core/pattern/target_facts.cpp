/*
 * Fills a TargetFacts for one target with only the reads asked for. It takes the modified time
 * through the target's directory, then, when any inside-file read is wanted, opens the file once
 * and shares it between the media reader and the tag reader. Facts not asked for are left
 * untouched. Each fact asked for overwrites both its value and its failure, so nothing from an
 * earlier read of the same struct survives.
 */
#include "core/pattern/target_facts.h"

#include "platform/file_times.h"

namespace {

// Only Taken and Camera have media counterparts; Taken|Tags (1|8) gives just MediaFact::Taken.
unsigned MediaWanted(unsigned wanted) {
    unsigned media = 0;
    if (wanted & unsigned(TokenReads::Taken)) media |= unsigned(MediaFact::Taken);
    if (wanted & unsigned(TokenReads::Camera)) media |= unsigned(MediaFact::Camera);
    return media;
}

}  // namespace

void ReadTargetFacts(const platform::EntriesBelow& entries, const QString& rel, unsigned wanted,
                     TargetFacts* facts) {
    // For "a/b/c.jpg", slash is 3: name is "c.jpg" and the directory is "a/b/". With no slash it
    // is -1: name is the whole of rel and the directory part is empty.
    const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
    const QString name = rel.mid(slash + 1);
    if (wanted & unsigned(TokenReads::Modified)) {
        const platform::Result<const platform::Directory*> dir =
            entries.DirectoryOf(QStringView(rel).left(slash + 1));
        // A failure to reach the directory becomes the time's failure.
        platform::Result<platform::FileTime> when =
            dir ? platform::ModifiedTimeAt(**dir, name) : dir.failure();
        if (when) {
            facts->modified = QDateTime::fromSecsSinceEpoch(qint64(when->seconds));
            facts->modifiedNanoseconds = int(when->nanoseconds);
            facts->modifiedFailure = {};
        } else {
            facts->modified.reset();
            facts->modifiedNanoseconds = 0;
            facts->modifiedFailure = when.failure();
        }
    }
    if ((wanted & kReadsInsideFiles) == 0) return;
    // One open serves both media and tags; if it fails, each read asked for records that same
    // failure.
    const platform::Result<platform::ReadOnlyFile> file = entries.OpenFile(rel);
    const unsigned media = MediaWanted(wanted);
    if (media != 0) {
        if (!file) {
            facts->media = {};
            facts->mediaFailure = file.failure();
        } else {
            platform::Result<MediaFacts> read = ReadMediaFacts(*file, name, media);
            // What was read before of the other media facts stays.
            if (media & unsigned(MediaFact::Taken)) {
                facts->media.taken = read ? read->taken : std::nullopt;
                facts->media.takenNanoseconds = read ? read->takenNanoseconds : 0;
            }
            if (media & unsigned(MediaFact::Camera)) {
                facts->media.make = read ? read->make : QString();
                facts->media.model = read ? read->model : QString();
            }
            facts->mediaFailure = read.failure();
        }
    }
    if (wanted & unsigned(TokenReads::Tags)) {
        // Both are cleared first, so each branch below only has to set the one it finds.
        facts->tags.reset();
        facts->tagsFailure = {};
        if (!file) {
            facts->tagsFailure = file.failure();
        } else if (platform::Result<AudioTags> tags = ReadAudioTags(*file, name)) {
            facts->tags = std::move(*tags);
        } else if (tags.failure().error() != 0) {
            // The file could not be read (a failure worded by the program says what the file
            // is not: it has no tags).
            facts->tagsFailure = tags.failure();
        }
    }
}

// dot is -1 when there is no dot and 0 for a leading dot; both give no extension. "photo.tar.gz"
// gives ".gz", and "a." gives ".".
QString PatternExtension(QStringView name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot <= 0 ? QString() : name.mid(dot).toString();
}
