/*
 * Splits names at their last dot and paths at their last slash by index arithmetic, and checks a
 * new name as one path component, giving a translated reason when it fails.
 */
#include "core/names/name_parts.h"

#include <QCoreApplication>

namespace {

class NamesTexts {
    Q_DECLARE_TR_FUNCTIONS(Names)
};

}  // namespace

QString GetExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // For "a.tar.gz" the dot is at 5, giving ".gz"; a leading dot, as in ".bashrc", gives the
    // whole name.
    return dot < 0 ? QString() : name.mid(dot);
}

QString StripExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString GetDirPart(const QString& path) {
    // With no slash lastIndexOf gives -1, so left(0) is empty; for "a/b" it gives 1 and "a/".
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString GetNamePart(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString InvalidNameReason(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0))) {
        return NamesTexts::tr("invalid name");
    }
    return {};
}
