// A stand-in for the desktop's document viewer and browser in the program tests: it shows one
// small window whose title holds the name of what it was asked to show, and notes its process
// id and what it was given in "standin.log" in the home folder. It ends by itself after a
// minute, or when its display goes away.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <unistd.h>

int main(int argc, char** argv) {
    // Ended by the test like a viewer its user closes: quietly, with success.
    std::signal(SIGTERM, [](int) { ::_exit(0); });
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QFile log(QDir::home().filePath(QStringLiteral("standin.log")));
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write(
            QStringLiteral("%1\t%2\n").arg(QCoreApplication::applicationPid()).arg(what).toUtf8());
    log.close();
    // A web page shows its address, a document its file name, as viewers do.
    const QUrl url(what);
    const bool page = url.scheme().startsWith(QLatin1String("http"));
    QWidget window;
    window.setWindowTitle((page ? what : QFileInfo(what).fileName()) +
                          QStringLiteral(" – Anzeige"));
    window.setGeometry(0, 0, 220, 90);
    window.show();
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
