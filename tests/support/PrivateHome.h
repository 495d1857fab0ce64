// A desktop of its own for every test and benchmark that makes the game's windows or starts the
// program: HOME, the user's configuration, data, cache and runtime folders, and the system's
// configuration and data folders (XDG_CONFIG_DIRS, XDG_DATA_DIRS) all lie in one temporary
// folder. So nothing of the user's is read or written, and no viewer, browser, desktop setting
// or default program installed on the machine changes what a test sees: a program is registered
// for a kind of document only where a test registers one. The system's MIME database is the one
// thing taken over (linked in), so that files still have their types.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace quadrolix::testsupport {

class PrivateHome {
public:
    PrivateHome() {
        QDir root(m_root.path());
        for (const char* folder : {"home/.config", "home/.local/share/applications", "home/.cache",
                                   "home/run", "etc/xdg", "usr/share/applications"})
            root.mkpath(QString::fromLatin1(folder));
        // Qt and the desktop's tools want a runtime folder only its owner may enter.
        QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner);
        const QString mime = systemMimeDatabase();
        if (!mime.isEmpty()) QFile::link(mime, root.filePath(QStringLiteral("usr/share/mime")));
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    // HOME; a fresh home as many have it, without a documents folder.
    QString path() const { return m_root.filePath(QStringLiteral("home")); }
    QString filePath(const QString& name) const { return QDir(path()).filePath(name); }
    QString configHome() const { return path() + QStringLiteral("/.config"); }
    QString dataHome() const { return path() + QStringLiteral("/.local/share"); }
    QString runtime() const { return path() + QStringLiteral("/run"); }
    // The stand-ins for /etc/xdg and /usr/share.
    QString configDirs() const { return m_root.filePath(QStringLiteral("etc/xdg")); }
    QString dataDirs() const { return m_root.filePath(QStringLiteral("usr/share")); }

    // `base` with every variable that says where the user's and the system's desktop files
    // are pointed here, and without those that name a desktop or a browser. The session's
    // message bus is one that is not there: a program neither talks to the user's desktop
    // services (accessibility, portals) nor has a bus of its own started for it.
    QProcessEnvironment
    environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const {
        for (const char* v :
             {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
              "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID", "XDG_MENU_PREFIX",
              "XDG_DOCUMENTS_DIR", "BROWSER", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER"})
            base.remove(QString::fromLatin1(v));
        base.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                    QStringLiteral("unix:path=") + runtime() + QStringLiteral("/no-bus"));
        base.insert(QStringLiteral("HOME"), path());
        base.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        base.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        base.insert(QStringLiteral("XDG_CACHE_HOME"), path() + QStringLiteral("/.cache"));
        base.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        base.insert(QStringLiteral("XDG_CONFIG_DIRS"), configDirs());
        base.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs());
        return base;
    }

    // The same for this process, before its application object is made.
    void enter() const {
        const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        const QProcessEnvironment mine = environment(system);
        for (const QString& name : system.keys())
            if (!mine.contains(name)) qunsetenv(name.toLocal8Bit().constData());
        for (const QString& name : mine.keys())
            if (mine.value(name) != system.value(name))
                qputenv(name.toLocal8Bit().constData(), mine.value(name).toLocal8Bit());
    }

private:
    // The machine's MIME database, from the data folders it has (as the process found them,
    // before any private home was entered).
    static QString systemMimeDatabase() {
        static const QString found = [] {
            QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
            if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
            for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
                if (QFileInfo::exists(dir + QStringLiteral("/mime/packages")))
                    return QFileInfo(dir + QStringLiteral("/mime")).canonicalFilePath();
            return QString();
        }();
        return found;
    }

    QTemporaryDir m_root;
};

} // namespace quadrolix::testsupport
