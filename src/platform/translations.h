// The user's language, from the environment, and the translations of Quorvel's texts into it.
// English is the language the texts are written in: for it (or when no catalog for the user's
// language is installed) nothing is loaded and every text stays as written.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

/// The languages the user asked for, most wanted first, as gettext reads them: the list in
/// LANGUAGE ("de_AT:de:en"), then the first of LC_ALL, LC_MESSAGES and LANG that is set. Each
/// is cut to language and territory ("de_DE.UTF-8@euro" gives "de_DE"); "C" and "POSIX" mean
/// the written English and end the list.
QStringList UserLanguages();

/// The directories searched for catalogs: `translations` beside the program (a build tree) and
/// `../share/quorvel/translations` from it (an installed program).
QStringList TranslationDirs();

/// Installs in the running application the catalogs named by `catalogs` ("quorvel_core",
/// "quorvel_cli") for the first of the user's languages that has the first of them in
/// `dirs`, together with Qt's own catalog for that language ("qtbase") where it is installed.
/// English, or a language without catalogs, loads nothing. Returns the language loaded ("de"),
/// or an empty string. Needs a QCoreApplication.
QString InstallTranslations(const QStringList& catalogs, const QStringList& languages,
                            const QStringList& dirs);

/// The same for the user's languages and the standard directories.
QString InstallTranslations(const QStringList& catalogs);

}  // namespace platform
