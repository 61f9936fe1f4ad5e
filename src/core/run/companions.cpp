/*
 * Builds companion groups for the file targets, one directory at a time: the directory's file
 * entries are bucketed by the stem they share with a target, with an ".xmp" sidecar named after a
 * whole listed name counted under that name's stem. Each bucket of two or more entries becomes a
 * group whose members are ordered media first, then by name. Entries that are not yet targets are
 * appended to `targets`, and the groups are sorted by their lowest target index.
 */
#include "core/run/companions.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "core/names/name_parts.h"
#include "platform/dir_listing.h"

namespace {

// Photos (RAW formats among them) and videos, by extension: a group takes its new stem from one
// of these before any other member.
bool IsMedia(const QString& name) {
    // Matched against the lowercased extension, so ".JPG" and ".jpg" both count.
    static const QSet<QString> kMedia = {
        QStringLiteral(".jpg"),  QStringLiteral(".jpeg"), QStringLiteral(".jpe"),
        QStringLiteral(".heic"), QStringLiteral(".heif"), QStringLiteral(".avif"),
        QStringLiteral(".png"),  QStringLiteral(".tif"),  QStringLiteral(".tiff"),
        QStringLiteral(".webp"), QStringLiteral(".dng"),  QStringLiteral(".cr2"),
        QStringLiteral(".cr3"),  QStringLiteral(".crw"),  QStringLiteral(".nef"),
        QStringLiteral(".nrw"),  QStringLiteral(".arw"),  QStringLiteral(".srf"),
        QStringLiteral(".sr2"),  QStringLiteral(".orf"),  QStringLiteral(".rw2"),
        QStringLiteral(".raf"),  QStringLiteral(".pef"),  QStringLiteral(".srw"),
        QStringLiteral(".x3f"),  QStringLiteral(".3fr"),  QStringLiteral(".iiq"),
        QStringLiteral(".mp4"),  QStringLiteral(".m4v"),  QStringLiteral(".mov"),
        QStringLiteral(".avi"),  QStringLiteral(".mkv"),  QStringLiteral(".mts"),
        QStringLiteral(".m2ts"), QStringLiteral(".3gp"),  QStringLiteral(".mpg"),
        QStringLiteral(".mpeg"), QStringLiteral(".wmv"),  QStringLiteral(".webm")};
    return kMedia.contains(GetExtension(name).toLower());
}

// The stem `name` shares with its companions among `names` (the directory's entries).
QString StemOf(const QString& name, const QSet<QString>& names) {
    static const QString kSidecar = QStringLiteral(".xmp");
    // "IMG_1.JPG.xmp" takes the stem "IMG_1" only when "IMG_1.JPG" is itself a listed file;
    // otherwise, as with "IMG_1.xmp", only ".xmp" is stripped.
    if (name.endsWith(kSidecar, Qt::CaseInsensitive)) {
        const QString whole = name.chopped(kSidecar.size());
        if (!GetExtension(whole).isEmpty() && names.contains(whole)) return StripExtension(whole);
    }
    return StripExtension(name);
}

}  // namespace

std::vector<CompanionGroup> AddCompanions(const QString& dirPath, QStringList& targets) {
    // The file targets by directory.
    QHash<QString, std::vector<qsizetype>> byDir;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        // A path ending in "/" is a directory target, which never has companions.
        if (targets[i].endsWith(QLatin1Char('/'))) continue;
        byDir[GetDirPart(targets[i])].push_back(i);
    }
    std::vector<CompanionGroup> groups;
    const platform::Directory root(dirPath);
    for (auto dir = byDir.cbegin(); dir != byDir.cend(); ++dir) {
        const platform::Directory directory(root, dir.key());
        const platform::Result<std::vector<platform::DirEntry>> entries = directory.List();
        // A directory that cannot be listed adds no group and no target.
        if (!entries) continue;
        QSet<QString> names;
        names.reserve(qsizetype(entries->size()));
        for (const platform::DirEntry& entry : *entries)
            if (entry.type == platform::EntryType::File) names.insert(entry.name);
        // The entries by stem, only for the stems of targets.
        QHash<QString, QStringList> byStem;
        // operator[] makes an empty bucket for each target's stem; only stems made here collect
        // entries in the next loop, and the target itself lands in its own bucket.
        for (const qsizetype i : dir.value()) byStem[StemOf(GetNamePart(targets[i]), names)];
        for (const QString& name : std::as_const(names)) {
            const auto found = byStem.find(StemOf(name, names));
            if (found != byStem.end()) found->append(name);
        }
        QHash<QString, qsizetype> targetAt;
        // Lets a member that is already a target keep its index instead of being appended a second
        // time.
        for (const qsizetype i : dir.value()) targetAt.insert(GetNamePart(targets[i]), i);
        for (auto stem = byStem.begin(); stem != byStem.end(); ++stem) {
            QStringList& members = *stem;
            // A name that is all extension (".bashrc") has no stem to share.
            if (members.size() < 2 || stem.key().isEmpty()) continue;
            std::sort(members.begin(), members.end(), [](const QString& a, const QString& b) {
                const bool mediaA = IsMedia(a), mediaB = IsMedia(b);
                // Media sorts before non-media; within each kind the order is QString's operator<,
                // by UTF-16 code unit and case-sensitive.
                if (mediaA != mediaB) return mediaA;
                return a < b;
            });
            CompanionGroup group;
            for (const QString& member : members) {
                qsizetype at = targetAt.value(member, -1);
                if (at < 0) {
                    // The appended entry's index is the list's old size; its path is the directory
                    // part followed by the entry's name.
                    at = targets.size();
                    targets.append(dir.key() + member);
                }
                group.members.push_back(at);
                // With the stem "IMG_1", the member "IMG_1.JPG.xmp" gets the tail ".JPG.xmp".
                group.tails.append(member.mid(stem.key().size()));
            }
            groups.push_back(std::move(group));
        }
    }
    // Groups in the order of their first target, so a run is the same every time.
    std::sort(groups.begin(), groups.end(), [](const CompanionGroup& a, const CompanionGroup& b) {
        return *std::min_element(a.members.begin(), a.members.end()) <
               *std::min_element(b.members.begin(), b.members.end());
    });
    return groups;
}
