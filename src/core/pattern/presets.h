// Presets: a pattern with its order and the companion choice, kept under a name the user gives,
// in one readable JSON file in the user's configuration directory that the window and quorvel-cli
// share. A file that cannot be read or is damaged is told, naming the file and what is wrong, and
// is never written over: a change is refused until the file is mended or moved away. Every write
// replaces the whole file at once, so that a crash leaves the old file or the new one.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/pattern/pattern_naming.h"
#include "platform/failure.h"

/// Whether the files that share an entry's stem go with it (not yet applied when renaming).
enum class Companions { Off, On };

/// What the pattern operation runs: the pattern as the user typed it, the order its counter
/// counts in, and the companion choice. The command "pattern" and a preset run the same one.
struct PatternChoice {
    QString pattern;
    PatternOrder order = PatternOrder::Name;
    Companions companions = Companions::Off;

    friend bool operator==(const PatternChoice&, const PatternChoice&) = default;
};

struct Preset {
    QString name;
    PatternChoice choice;

    friend bool operator==(const Preset&, const Preset&) = default;
};

/// The word of an order on the command line and in the file: "name", "taken", "modified".
QString OrderWord(PatternOrder order);
/// The order a word names, or nothing.
std::optional<PatternOrder> OrderOfWord(const QString& word);

/// Fails when `name` cannot name a preset: it is empty, or holds a control character (a tab or
/// a line break would split the line that lists it).
platform::Failure CheckPresetName(const QString& name);

/// "Quorvel/presets.json" in the user's configuration directory, beside the window's settings.
QString PresetsFilePath();

enum class Saved { Added, Replaced };
enum class Deleted { Done, NoSuchPreset };

class PresetStore {
  public:
    explicit PresetStore(QString path = PresetsFilePath());
    const QString& path() const { return path_; }

    /// Every preset, in name order (letter case aside first); none while the file is not there.
    /// Fails, naming the file and what is wrong, when it cannot be read or is damaged (not JSON,
    /// an entry without a name or a pattern, an unknown order, a name given twice).
    platform::Result<std::vector<Preset>> Load() const;
    /// Adds `preset`, or replaces the one of its name (exactly), keeping every other as it is.
    /// Refused, and nothing written, when its name fails CheckPresetName or the file fails Load;
    /// fails when the file cannot be written (the old one is then left whole).
    platform::Result<Saved> Save(const Preset& preset) const;
    /// Removes the preset named `name` (exactly); refused as Save is.
    platform::Result<Deleted> Delete(const QString& name) const;

  private:
    platform::Failure Write(const std::vector<Preset>& presets) const;

    QString path_;
};

/// The preset named `name` exactly, or nothing.
std::optional<Preset> FindPreset(const std::vector<Preset>& presets, const QString& name);
