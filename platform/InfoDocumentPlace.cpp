// Where the info document is: the current folder, beside the program, the installed data folder.
#include "Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// The installed data folder relative to the program's folder, as the build laid them out.
#ifndef QUADROLIX_DATA_FROM_BIN
#define QUADROLIX_DATA_FROM_BIN "../share/quadrolix"
#endif

namespace quadrolix::platform {

QString findInfoDocument(const QString& programFolder) {
    const QString name = QString::fromLatin1(kInfoDocument);
    QStringList places = {QDir::currentPath()};
    if (!programFolder.isEmpty()) {
        places << programFolder;
        places << QDir(programFolder).filePath(QStringLiteral(QUADROLIX_DATA_FROM_BIN));
    }
    for (const QString& place : places) {
        const QFileInfo info(QDir(place).filePath(name));
        if (info.isFile()) return QDir::cleanPath(info.absoluteFilePath());
    }
    return name;
}

} // namespace quadrolix::platform
