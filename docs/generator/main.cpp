// Build-time generator of the player's manual: reads the German chapters of a folder and writes
// "Quadrolix_Info.pdf" with the program's own pictures (run on the offscreen platform).
#include "Figures.h"
#include "Manual.h"

#include <QDir>

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: quadrolix_manualgen CHAPTER_FOLDER OUTPUT_PDF\n"
                             "       quadrolix_manualgen --figures FOLDER\n");
        return 2;
    }
    try {
        if (args[1] == QLatin1String("--figures")) {
            // Every picture of the manual as a PNG file, to look at them one by one.
            QDir().mkpath(args[2]);
            for (const QString& name : quadrolix::manual::figureNames()) {
                QImage image = quadrolix::manual::figure(name);
                image.setDevicePixelRatio(1);
                if (!image.save(QDir(args[2]).filePath(name + QStringLiteral(".png"))))
                    throw std::runtime_error("cannot write " + name.toStdString());
            }
            return 0;
        }
        quadrolix::manual::ManualSource source = quadrolix::manual::readSource(args[1]);
        source.version = QStringLiteral(QUADROLIX_VERSION).section(QLatin1Char('.'), 0, 1);
        quadrolix::manual::writeManual(source, args[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quadrolix_manualgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
