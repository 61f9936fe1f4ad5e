/*
 * Works out the user's languages from the environment and installs Qt translators for the first of
 * them that has catalogs. UserLanguages turns each environment value into a language code.
 * InstallTranslations walks those codes in order and stops at the first English one. For each code
 * it tries the full form and then the bare language. A form is chosen only when the first catalog
 * exists there; every catalog found in that form is then installed, along with Qt's qtbase
 * catalog.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; "" for a value that names no language.
QString LanguageOf(QString value) {
    // Drops the encoding and the modifier, in that order: "de_DE.UTF-8@euro" becomes "de_DE". An
    // empty LANGUAGE item gives "", which the caller skips.
    value = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).trimmed();
    // Mapping C and POSIX to "en" lets IsEnglish in InstallTranslations stop the search there.
    if (value == QLatin1String("C") || value == QLatin1String("POSIX")) return QStringLiteral("en");
    return value;
}

bool IsEnglish(const QString& language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

// "de_DE" -> {"de_DE", "de"}: the forms a catalog may be named by, most precise first.
QStringList FormsOf(const QString& language) {
    QStringList forms{language};
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    if (base != language) forms.append(base);
    return forms;
}

// The file of `catalog` for `language` in the first of `dirs` that holds one, or "".
QString CatalogFile(const QString& catalog, const QString& language, const QStringList& dirs) {
    for (const QString& dir : dirs) {
        const QString path =
            dir + QLatin1Char('/') + catalog + QLatin1Char('_') + language + QLatin1String(".qm");
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

void Install(const QString& path) {
    // Parenting the translator to the application keeps it alive after installation; a load that
    // fails deletes it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(path))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

QStringList UserLanguages() {
    QStringList languages;
    const QByteArray list = qgetenv("LANGUAGE");
    for (const QString& item : QString::fromLocal8Bit(list).split(QLatin1Char(':'))) {
        const QString language = LanguageOf(item);
        if (!language.isEmpty()) languages.append(language);
    }
    // The break keeps only the first variable that is set, so LC_ALL outranks LC_MESSAGES, which
    // outranks LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString language = LanguageOf(QString::fromLocal8Bit(qgetenv(variable)));
        if (language.isEmpty()) continue;
        languages.append(language);
        break;
    }
    return languages;
}

QStringList TranslationDirs() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir + QLatin1String("/translations"),
            QDir::cleanPath(programDir + QLatin1String("/../share/quorvel/translations"))};
}

QString InstallTranslations(const QStringList& catalogs, const QStringList& languages,
                            const QStringList& dirs) {
    if (catalogs.isEmpty()) return {};
    for (const QString& wanted : languages) {
        // English reached before any catalog stops the search, so "en:de" loads nothing.
        if (IsEnglish(wanted)) return {};
        for (const QString& language : FormsOf(wanted)) {
            // With languages {"de_AT"} and only quorvel_core_de.qm present, the form "de_AT" is
            // skipped and "de" is installed and returned.
            if (CatalogFile(catalogs.first(), language, dirs).isEmpty()) continue;
            for (const QString& catalog : catalogs) {
                const QString path = CatalogFile(catalog, language, dirs);
                if (!path.isEmpty()) Install(path);
            }
            const QString qtPath =
                CatalogFile(QStringLiteral("qtbase"), language,
                            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
            if (!qtPath.isEmpty()) Install(qtPath);
            return language;
        }
    }
    return {};
}

QString InstallTranslations(const QStringList& catalogs) {
    return InstallTranslations(catalogs, UserLanguages(), TranslationDirs());
}

}  // namespace platform
