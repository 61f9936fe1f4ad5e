#include <QApplication>

#include "app/main_window.h"
#include "platform/file_names.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Qt has taken its own options out of argv; the start directory is taken as the file
    // system's bytes, so that any directory name can be given.
    const QString startDir = argc > 1 ? platform::DecodeName(QByteArray(argv[1])) : QString();
    Main window;
    if (!window.Load(startDir)) return 1;
    window.show();
    return app.exec();
}
