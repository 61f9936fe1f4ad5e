// cRegistry: one open key of a per-user store of named text values. On this platform a key path
// "Software\Quorvel" under the current user's root is the INI file
// $XDG_CONFIG_HOME/Quorvel/Quorvel.conf; deeper parts of the path are groups inside it. Like the
// store it stands for, it reports no errors: a key that cannot be opened reads as empty and
// ignores writes.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QSettings;

inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;

class cRegistry {
  public:
    cRegistry();
    ~cRegistry();
    cRegistry(const cRegistry&) = delete;
    cRegistry& operator=(const cRegistry&) = delete;

    /// Writes a text value; the empty name writes the key's default value.
    void SetValue(const QString& valName, const QString& valData);
    /// The text value, or the empty text when it does not exist or cannot be read.
    QString GetValue(const QString& valName) const;
    /// Opens `keyName` below `keyRoot`, creating it when missing. Only the current user's root
    /// has a store here; any other root leaves the handle unusable.
    void CreateKey(std::uint32_t keyRoot, const QString& keyName);
    /// Writes what was set and closes the key.
    void CloseKey();

  private:
    std::unique_ptr<QSettings> key_;
};

/// The settings file that holds `keyName` ("Software\Quorvel" gives
/// $XDG_CONFIG_HOME/Quorvel/Quorvel.conf), or the empty text when the path names no store.
QString RegistryFilePath(const QString& keyName);
