#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>

#include "app/main_window.h"
#include "platform/file_names.h"
#include "platform/translations.h"

namespace {

// Marked here and translated when it is printed: the translators are installed after static
// initialisation.
const char kHelp[] = QT_TRANSLATE_NOOP(
    "quorvel",
    "Usage: quorvel [DIRECTORY]\n"
    "\n"
    "Opens the Quorvel window, which renames the files (or directories) of a directory in one\n"
    "batch, on DIRECTORY; without it, or when it is not a directory, on the directory of the\n"
    "last run (at the first run the program's own directory). A directory whose name starts\n"
    "with '-' is given as ./NAME.\n"
    "\n"
    "  -h, --help     show this help\n"
    "      --version  show the version\n"
    "\n"
    "Qt's own options are taken too, e.g. -platform NAME or -style NAME. The same operations\n"
    "run from a terminal or a script with quorvel-cli (see quorvel-cli --help).\n");

QStringList Catalogs() {
    return {QStringLiteral("quorvel_core"), QStringLiteral("quorvel_app")};
}

// --help and --version are answered before the window's application is made, so that they work
// without a display.
bool AnswerOnTerminal(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            QCoreApplication terminal(argc, argv);
            platform::InstallTranslations(Catalogs());
            std::fputs(QCoreApplication::translate("quorvel", kHelp).toLocal8Bit().constData(),
                       stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            // The program's name and version, in every language.
            std::fputs("Quorvel " QUORVEL_VERSION "\n", stdout);  // notr
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AnswerOnTerminal(argc, argv)) return 0;
    QApplication app(argc, argv);
    platform::InstallTranslations(Catalogs());
    Q_INIT_RESOURCE(quorvel_icons);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/quorvel-48.png"));
    icon.addFile(QStringLiteral(":/icons/quorvel-256.png"));
    QApplication::setWindowIcon(icon);
    // Ties the window to the installed desktop entry (its name and icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    // Qt has taken its own options out of argv; the start directory is taken as the file
    // system's bytes, so that any directory name can be given.
    const QString startDir = argc > 1 ? platform::DecodeName(QByteArray(argv[1])) : QString();
    Main window;
    if (!window.Load(startDir)) return 1;
    window.show();
    return app.exec();
}
