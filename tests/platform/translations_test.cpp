// The user's language from the environment, the catalogs installed for it, and a core text in
// German through the real code path (English again once the catalogs are removed).
#include "platform/translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>
#include <cerrno>
#include <clocale>
#include <optional>
#include <string>

#include "core/pattern/name_pattern.h"
#include "core/run/batch_run.h"
#include "platform/sys_error.h"

namespace {

// The variables that set the language; saved_ keeps one entry for each, in this order.
const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Removes every catalog installed in the application, Qt's own among them.
void RemoveTranslations() {
    // Only translators that are children of the application object are found; removing each before
    // deleting it keeps the application from holding a deleted translator.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row changes the environment; the environment of the test is put back after it.
    void init() {
        // init runs before every row, so the previous row's saved values are dropped first.
        saved_.clear();
        for (const char* variable : kVariables) {
            // nullopt records a variable that was unset, which restoring must keep apart from one
            // set to an empty value.
            saved_.push_back(qEnvironmentVariableIsSet(variable)
                                 ? std::optional<QByteArray>(qgetenv(variable))
                                 : std::nullopt);
            // Each variable is unset so that a row sees only what it sets itself.
            qunsetenv(variable);
        }
    }
    void cleanup() {
        // Catalogs go first, so that no row sees a language loaded by the row before it.
        RemoveTranslations();
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                qputenv(kVariables[i], *saved_[i]);
            else
                qunsetenv(kVariables[i]);
        }
    }

    void languageFromTheEnvironment_data() {
        QTest::addColumn<QStringList>("environment");  // NAME=VALUE; the others unset
        QTest::addColumn<QStringList>("languages");    // UserLanguages()
        QTest::addColumn<QString>("installed");        // the language loaded; "" for English
        QTest::newRow("nothing set") << QStringList{} << QStringList{} << "";
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de_DE"} << "de";
        // The codeset after "." and the modifier after "@" are dropped.
        QTest::newRow("codeset and modifier cut off")
            << QStringList{"LANG=de_DE.UTF-8@euro"} << QStringList{"de_DE"} << "de";
        QTest::newRow("a territory finds the language's catalog")
            << QStringList{"LANG=de_AT.UTF-8"} << QStringList{"de_AT"} << "de";
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"} << QStringList{"de_DE"}
            << "de";
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << QStringList{"LC_ALL=en_GB.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << QStringList{"en_GB"}
            << "";
        // An empty value counts as unset, so LANG decides.
        QTest::newRow("an empty LC_ALL is not set")
            << QStringList{"LC_ALL=", "LANG=de_DE.UTF-8"} << QStringList{"de_DE"} << "de";
        // "C" and "POSIX" are reported as "en".
        QTest::newRow("C is English") << QStringList{"LANG=C.UTF-8"} << QStringList{"en"} << "";
        QTest::newRow("POSIX is English")
            << QStringList{"LC_ALL=POSIX", "LANG=de_DE.UTF-8"} << QStringList{"en"} << "";
        QTest::newRow("en_GB is English")
            << QStringList{"LANG=en_GB.UTF-8"} << QStringList{"en_GB"} << "";
        QTest::newRow("a language without a catalog")
            << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"fr_FR"} << "";
        QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=de", "LC_ALL=en_US.UTF-8"}
                                        << QStringList{"de", "en_US"} << "de";
        // LANGUAGE lists its entries before the later variables, here "en" from LANG=C; "fr_FR"
        // has no catalog and "de_AT" finds the German one.
        QTest::newRow("LANGUAGE skips a language without a catalog")
            << QStringList{"LANGUAGE=fr_FR:de_AT:en", "LANG=C"}
            << QStringList{"fr_FR", "de_AT", "en", "en"} << "de";
        // English comes before German in the list, so the search stops there and nothing is
        // loaded.
        QTest::newRow("English early in LANGUAGE")
            << QStringList{"LANGUAGE=fr:en_GB:de", "LANG=de_DE.UTF-8"}
            << QStringList{"fr", "en_GB", "de", "de_DE"} << "";
        // When no language in LANGUAGE has a catalog, the later variables are still tried.
        QTest::newRow("LANG after a LANGUAGE without catalogs")
            << QStringList{"LANGUAGE=fr:it", "LANG=de_DE.UTF-8"} << QStringList{"fr", "it", "de_DE"}
            << "de";
    }
    void languageFromTheEnvironment() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, languages);
        QFETCH(QString, installed);
        for (const QString& setting : environment) {
            // Each setting is split at its first "=": the name goes in as Latin-1, and the value
            // in the local 8-bit encoding.
            qputenv(setting.section(u'=', 0, 0).toLatin1().constData(),
                    setting.section(u'=', 1).toLocal8Bit());
        }
        QCOMPARE(platform::UserLanguages(), languages);
        // The return value is the code of the language loaded, or empty when English was chosen.
        QCOMPARE(platform::InstallTranslations({"quorvel_core"}, platform::UserLanguages(),
                                               {QStringLiteral(QUORVEL_QM_DIR)}),
                 installed);
        // English loads nothing, so that every text stays as written.
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty(),
                 installed.isEmpty());
    }

    void coreTextInGerman_data() {
        QTest::addColumn<int>("text");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("a pattern refusal") << 0 << "unbekannter Platzhalter {date}"
                                           << "unknown token {date}";
        QTest::newRow("a plural: one") << 1 << "Vorschau (1 Eintrag umzubenennen)"
                                       << "Preview (1 item(s) to rename)";
        QTest::newRow("a plural: many") << 2 << "Vorschau (12 Einträge umzubenennen)"
                                        << "Preview (12 item(s) to rename)";
        QTest::newRow("a failure of the platform layer") << 3 << "keine reguläre Datei"
                                                         << "not a regular file";
    }
    void coreTextInGerman() {
        QFETCH(int, text);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // The lambda builds the text anew on each call, so it can be read again after the catalogs
        // are removed; text picks which one.
        const auto made = [text] {
            switch (text) {
                case 0:
                    return ParsePattern(QStringLiteral("{date}")).failure().Text();
                case 1:
                    return PreviewCaption(1);
                case 2:
                    return PreviewCaption(12);
                default:
                    return platform::ErrorText(platform::kNotRegularFile);
            }
        };
        // German is asked for directly, bypassing the environment.
        QCOMPARE(platform::InstallTranslations({"quorvel_core"}, {"de"},
                                               {QStringLiteral(QUORVEL_QM_DIR)}),
                 QStringLiteral("de"));
        QCOMPARE(made(), german);
        RemoveTranslations();
        // Without the catalogs the same call gives back the English source text at once.
        QCOMPARE(made(), english);
    }

    // The system words its errors in the user's language when its own catalogs are installed;
    // only its English is lowered to read inside a message.
    void systemErrorInTheUserLanguage() {
        // The current name is copied into a string because the next setlocale call may overwrite
        // the text it returns.
        const std::string locale = setlocale(LC_MESSAGES, nullptr);
        setlocale(LC_MESSAGES, "C.UTF-8");  // "C" alone would ignore LANGUAGE
        QCOMPARE(platform::ErrorText(ENOENT), QStringLiteral("no such file or directory"));
        qputenv("LANGUAGE", "de");
        // SystemErrorText gives the system's wording as is, and ErrorText gives the form used
        // inside messages.
        const QString german = platform::SystemErrorText(ENOENT);
        const QString lowered = platform::ErrorText(ENOENT);
        // The environment and locale are restored before any check, so a skip or a failure cannot
        // leave them changed.
        qunsetenv("LANGUAGE");
        setlocale(LC_MESSAGES, locale.c_str());
        // English wording while LANGUAGE asks for German means the system lacks German messages.
        if (german == QLatin1String("No such file or directory"))
            QSKIP("the system has no German messages");
        // German text must come back unchanged, since only English is lowered.
        QCOMPARE(lowered, german);
    }

  private:
    // One saved value per entry of kVariables, in the same order.
    std::vector<std::optional<QByteArray>> saved_;
};

// QTEST_GUILESS_MAIN creates a core application, which the translators and findChildren need.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
