/*
 * Reads and writes the presets file as one JSON object whose "presets" array holds an object per
 * preset: its name, pattern, order word and companions flag. Load reads the whole file, checks
 * each entry through ReadEntry, refuses a name given twice and sorts the list with NameOrder. Save
 * and Delete each begin with Load, change the list in memory and hand all of it to Write, so an
 * unreadable or damaged file stops a change before anything is written. Write goes through
 * QSaveFile, which replaces the file only when commit succeeds.
 */
#include "core/pattern/presets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>

#include "platform/file_io.h"

namespace {

// Exists only to give tr() the translation context "Presets" for this file's messages.
class PresetsTexts {
    Q_DECLARE_TR_FUNCTIONS(Presets)
};

// The file's keys. Write uses the same constants that ReadEntry and Load read, so a file this code
// writes is read back as it was.
const QString kPresets = QStringLiteral("presets");
const QString kName = QStringLiteral("name");
const QString kPattern = QStringLiteral("pattern");
const QString kOrder = QStringLiteral("order");
const QString kCompanions = QStringLiteral("companions");

// Every failure Load finds after the bytes were read goes through here, so each names the file and
// says it was left alone.
platform::Failure Damaged(const QString& path, const QString& what) {
    return platform::Failure::OfText(
        PresetsTexts::tr(
            "The presets file %1 is damaged: %2. It is left as it is; mend it, or move it away to "
            "start a new one.")
            .arg(path, what));
}

// "entry 3", or "entry 3 (Holiday)" once its name is known.
QString EntryName(qsizetype index, const QString& name = QString()) {
    // `index` counts from 0 and is shown from 1: entries[2] is "entry 3". An empty name falls back
    // to the form without parentheses.
    return name.isEmpty() ? PresetsTexts::tr("entry %1").arg(index + 1)
                          : PresetsTexts::tr("entry %1 (%2)").arg(index + 1).arg(name);
}

// The preset of one entry of the file, or what is wrong with it.
platform::Result<Preset> ReadEntry(const QJsonValue& value, qsizetype index) {
    // The checks run in this order and the first that fails is returned. The name is read before
    // entryName is built, so every later message also carries the preset's name.
    if (!value.isObject())
        return platform::Failure::OfText(
            PresetsTexts::tr("%1 is not a preset").arg(EntryName(index)));
    const QJsonObject entry = value.toObject();
    Preset preset;
    if (!entry.value(kName).isString())
        return platform::Failure::OfText(PresetsTexts::tr("%1 has no name").arg(EntryName(index)));
    preset.name = entry.value(kName).toString();
    const QString entryName = EntryName(index, preset.name);
    // A name that is a string but fails CheckPresetName is reported here; an empty name reads
    // "entry 3: a preset's name cannot be empty", because EntryName leaves out an empty name.
    if (const platform::Failure bad = CheckPresetName(preset.name))
        return platform::Failure::OfText(QStringLiteral("%1: %2").arg(entryName, bad.Text()));
    if (!entry.value(kPattern).isString())
        return platform::Failure::OfText(PresetsTexts::tr("%1 has no pattern").arg(entryName));
    preset.choice.pattern = entry.value(kPattern).toString();
    // Order and companions may be left out: their defaults.
    if (entry.contains(kOrder)) {
        // A non-string value turns into an empty string, which OrderOfWord rejects, so a number or
        // null is reported the same way as an unknown word.
        const std::optional<PatternOrder> order = OrderOfWord(entry.value(kOrder).toString());
        if (!order) {
            return platform::Failure::OfText(
                PresetsTexts::tr("%1: the order is not name, taken or modified").arg(entryName));
        }
        preset.choice.order = *order;
    }
    if (entry.contains(kCompanions)) {
        // Only a JSON boolean is accepted: the string "true" is refused.
        if (!entry.value(kCompanions).isBool()) {
            return platform::Failure::OfText(
                PresetsTexts::tr("%1: companions is not true or false").arg(entryName));
        }
        preset.choice.companions =
            entry.value(kCompanions).toBool() ? Companions::On : Companions::Off;
    }
    return preset;
}

// Case-folded comparison first, then exact comparison to break ties, so the order is total for
// distinct names: "Apple" and "apple" fold equal, and "Apple" comes first because 'A' (0x41) is
// below 'a' (0x61).
bool NameOrder(const Preset& a, const Preset& b) {
    const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.name < b.name;
}

}  // namespace

// Name, and any value not listed, fall through to "name".
QString OrderWord(PatternOrder order) {
    switch (order) {
        case PatternOrder::Taken:
            return QStringLiteral("taken");
        case PatternOrder::Modified:
            return QStringLiteral("modified");
        case PatternOrder::Name:
            break;
    }
    return QStringLiteral("name");
}

// Matches exactly against OrderWord's words, so the two functions round-trip; "Taken" is not
// accepted.
std::optional<PatternOrder> OrderOfWord(const QString& word) {
    for (const PatternOrder order :
         {PatternOrder::Name, PatternOrder::Taken, PatternOrder::Modified})
        if (word == OrderWord(order)) return order;
    return std::nullopt;
}

// Only C0 controls (below 0x20) and DEL are refused; every other character, spaces included,
// passes.
platform::Failure CheckPresetName(const QString& name) {
    if (name.isEmpty())
        return platform::Failure::OfText(PresetsTexts::tr("a preset's name cannot be empty"));
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return platform::Failure::OfText(PresetsTexts::tr(
                "a preset's name cannot hold a tab, a line break or another control "
                "character"));
        }
    }
    return {};
}

// The generic configuration location is not tied to one application's name, so the window and the
// command line build the same path.
QString PresetsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quorvel/presets.json");
}

// A linear, case-sensitive search that returns a copy of the preset it finds.
std::optional<Preset> FindPreset(const std::vector<Preset>& presets, const QString& name) {
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&name](const Preset& p) { return p.name == name; });
    if (found == presets.end()) return std::nullopt;
    return *found;
}

// Only stores the path; nothing is read until Load.
PresetStore::PresetStore(QString path) : path_(std::move(path)) {}

// A missing file (ENOENT) counts as no presets yet; any other read failure is reported without the
// "damaged" wording.
platform::Result<std::vector<Preset>> PresetStore::Load() const {
    const platform::Result<QByteArray> bytes = platform::ReadWholeFile(path_);
    if (!bytes) {
        if (bytes.failure().error() == ENOENT) return std::vector<Preset>{};
        return platform::Failure::OfText(PresetsTexts::tr("The presets file %1 cannot be read: %2.")
                                             .arg(path_, bytes.failure().Text()));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const qsizetype line = bytes->left(error.offset).count('\n') + 1;
        return Damaged(path_, PresetsTexts::tr("line %1: %2").arg(line).arg(error.errorString()));
    }
    // The top level must be an object with a "presets" array; an empty array is valid and gives no
    // presets.
    if (!document.isObject() || !document.object().value(kPresets).isArray())
        return Damaged(path_, PresetsTexts::tr("it holds no list of presets"));
    const QJsonArray entries = document.object().value(kPresets).toArray();
    std::vector<Preset> presets;
    presets.reserve(size_t(entries.size()));
    // Duplicates are found by exact name, so "Holiday" and "holiday" may both be kept.
    QSet<QString> names;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        platform::Result<Preset> preset = ReadEntry(entries[i], i);
        // One bad entry fails the whole Load; no partial list is returned.
        if (!preset) return Damaged(path_, preset.failure().Text());
        if (names.contains(preset->name))
            return Damaged(path_, PresetsTexts::tr("the name %1 is there twice").arg(preset->name));
        names.insert(preset->name);
        presets.push_back(std::move(*preset));
    }
    // Sorted after reading, so the entries' order in the file does not matter.
    std::sort(presets.begin(), presets.end(), NameOrder);
    return presets;
}

platform::Result<Saved> PresetStore::Save(const Preset& preset) const {
    // A bad name is refused before the file is even read.
    if (const platform::Failure bad = CheckPresetName(preset.name)) return bad;
    platform::Result<std::vector<Preset>> loaded = Load();
    if (!loaded) return loaded.failure();
    std::vector<Preset>& presets = *loaded;
    Saved saved = Saved::Added;
    const auto same = std::find_if(presets.begin(), presets.end(),
                                   [&preset](const Preset& p) { return p.name == preset.name; });
    // A replaced preset keeps its place, because its name, and so its sort position, does not
    // change; only an added one needs the sort again.
    if (same != presets.end()) {
        *same = preset;
        saved = Saved::Replaced;
    } else {
        presets.push_back(preset);
        std::sort(presets.begin(), presets.end(), NameOrder);
    }
    // Added or Replaced is reported only once the new file is committed.
    if (const platform::Failure failed = Write(presets)) return failed;
    return saved;
}

platform::Result<Deleted> PresetStore::Delete(const QString& name) const {
    platform::Result<std::vector<Preset>> loaded = Load();
    if (!loaded) return loaded.failure();
    std::vector<Preset>& presets = *loaded;
    // Load guarantees at most one match. When nothing matches, NoSuchPreset is returned and the
    // file is not written.
    const auto gone = std::remove_if(presets.begin(), presets.end(),
                                     [&name](const Preset& p) { return p.name == name; });
    if (gone == presets.end()) return Deleted::NoSuchPreset;
    presets.erase(gone, presets.end());
    if (const platform::Failure failed = Write(presets)) return failed;
    return Deleted::Done;
}

// Serialises the whole list each time, in the shape ReadEntry accepts: the order as its word and
// companions as a JSON boolean.
platform::Failure PresetStore::Write(const std::vector<Preset>& presets) const {
    QJsonArray entries;
    for (const Preset& preset : presets) {
        entries.append(QJsonObject{
            {kName, preset.name},
            {kPattern, preset.choice.pattern},
            {kOrder, OrderWord(preset.choice.order)},
            {kCompanions, preset.choice.companions == Companions::On},
        });
    }
    const auto failure = [this](const QString& why) {
        return platform::Failure::OfText(
            PresetsTexts::tr("The presets file %1 cannot be written: %2.").arg(path_, why));
    };
    // mkpath also succeeds when the directory already exists, and makes any missing parents.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return failure(PresetsTexts::tr("its directory cannot be made"));
    // QSaveFile writes to a temporary file and replaces the target only in commit; a failed write
    // makes commit fail, leaving the old file whole.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
    file.write(QJsonDocument(QJsonObject{{kPresets, entries}}).toJson(QJsonDocument::Indented));
    if (!file.commit()) return failure(file.errorString());
    return {};
}
