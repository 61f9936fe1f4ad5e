#include "app/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

// "Software\Quorvel\Deeper" -> {"Quorvel", "Deeper"}: the store, then the groups inside it.
QStringList KeyParts(const QString& keyName) {
    QStringList parts = keyName.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare("Software"_L1, Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    return parts;
}

QString GroupOf(const QStringList& parts) {
    return parts.mid(1).join(QLatin1Char('/'));
}

// The default value of a key has no name; INI keys need one.
QString StoredName(const QString& valName) {
    return valName.isEmpty() ? QStringLiteral("(Default)") : valName;
}

}  // namespace

QString RegistryFilePath(const QString& keyName) {
    const QStringList parts = KeyParts(keyName);
    if (parts.isEmpty()) return {};
    // A store name that could leave the configuration directory is no store.
    const QString& store = parts.first();
    if (store == QLatin1String(".") || store == QLatin1String("..") ||
        store.contains(QLatin1Char('/')))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + store + QLatin1Char('/') + store + QLatin1String(".conf");
}

cRegistry::cRegistry() = default;
cRegistry::~cRegistry() = default;

void cRegistry::SetValue(const QString& valName, const QString& valData) {
    if (key_) key_->setValue(StoredName(valName), valData);
}

QString cRegistry::GetValue(const QString& valName) const {
    if (!key_) return {};
    const QVariant value = key_->value(StoredName(valName));
    return value.isValid() ? value.toString() : QString();
}

void cRegistry::CreateKey(std::uint32_t keyRoot, const QString& keyName) {
    // A new key replaces the handle; the previous one writes what it holds as it goes.
    key_.reset();
    if (keyRoot != HKEY_CURRENT_USER) return;
    const QString file = RegistryFilePath(keyName);
    if (file.isEmpty()) return;
    QDir().mkpath(QFileInfo(file).absolutePath());
    key_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
    const QString group = GroupOf(KeyParts(keyName));
    if (!group.isEmpty()) key_->beginGroup(group);
}

void cRegistry::CloseKey() {
    if (key_) key_->sync();
    key_.reset();
}
