#include <QCoreApplication>

#include "cli/cli.h"
#include "platform/file_names.h"
#include "platform/translations.h"

int main(int argc, char* argv[]) {
    // Arguments are taken as the file system's bytes, so that any name can be given.
    QStringList args;
    for (int i = 1; i < argc; ++i) args.append(platform::DecodeName(QByteArray(argv[i])));
    QCoreApplication app(argc, argv);
    platform::InstallTranslations({QStringLiteral("quorvel_core"), QStringLiteral("quorvel_cli")});
    return cli::Main(args);
}
