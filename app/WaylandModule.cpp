// Whether Qt can start on the display server the environment names.
#include "WaylandModule.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSettings>
#include <QtGlobal>

namespace quadrolix {

namespace {

bool isWayland(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

// What Qt's platform plugins declare themselves as.
constexpr auto kPlatformPluginId =
    QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3");

// Qt's plugin folder as qt.conf beside the program names it ([Paths] Prefix, relative to the
// program's folder, and Plugins, relative to the prefix), or as Qt's installation has it.
QString qtPluginFolder(const QString& programFolder) {
    const QString conf = QDir(programFolder).filePath(QStringLiteral("qt.conf"));
    if (programFolder.isEmpty() || !QFileInfo(conf).isFile())
        return QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QSettings settings(conf, QSettings::IniFormat);
    const QString prefix = QDir(programFolder).absoluteFilePath(
        settings.value(QStringLiteral("Paths/Prefix"), QStringLiteral(".")).toString());
    return QDir(prefix).absoluteFilePath(
        settings.value(QStringLiteral("Paths/Plugins"), QStringLiteral("plugins")).toString());
}

} // namespace

QStringList waylandPlatformsWanted(const platform::DisplayEnvironment& env) {
    // With an X display the program runs on X11 (platform::choosePlatform), whatever else.
    if (!env.display.isEmpty()) return {};
    const QString chosen = env.qpaPlatform.trimmed();
    if (!chosen.isEmpty()) {
        // The user's own list: Qt tries each in turn, so one that is not Wayland may serve.
        QStringList names;
        for (const QString& name : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!isWayland(name.trimmed())) return {};
            names << name.trimmed().toLower();
        }
        return names;
    }
    // Qt's own choice goes to Wayland when a compositor's socket is named or the session is one.
    const bool wayland =
        !env.waylandDisplay.isEmpty() ||
        env.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    return wayland ? QStringList{QStringLiteral("wayland")} : QStringList{};
}

QStringList platformPluginFolders(const QString& programFolder, const QString& qpaPluginPath,
                                  const QString& pluginPath) {
    QStringList folders;
    if (!qpaPluginPath.isEmpty()) folders << qpaPluginPath;
    QStringList pluginFolders;
    if (!programFolder.isEmpty()) pluginFolders << programFolder;
    pluginFolders << pluginPath.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    pluginFolders << qtPluginFolder(programFolder);
    for (const QString& folder : pluginFolders)
        folders << QDir(folder).filePath(QStringLiteral("platforms"));
    return folders;
}

QStringList platformsOffered(const QStringList& folders) {
    QStringList offered;
    for (const QString& folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            // Qt reads a plugin's description from the file without loading it.
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            if (meta.value(QLatin1String("IID")).toString() != kPlatformPluginId) continue;
            const QJsonArray keys =
                meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const auto& key : keys)
                offered << key.toString().toLower();
        }
    }
    offered.removeDuplicates();
    return offered;
}

std::optional<QString> missingWaylandModule() {
    const QStringList wanted = waylandPlatformsWanted(platform::DisplayEnvironment::current());
    if (wanted.isEmpty()) return std::nullopt;
    // The program's folder as Qt will know it once the application object exists.
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QStringList offered = platformsOffered(
        platformPluginFolders(programFolder, qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"),
                              qEnvironmentVariable("QT_PLUGIN_PATH")));
    for (const QString& name : wanted)
        if (offered.contains(name)) return std::nullopt;
    return QStringLiteral("Quadrolix: Ohne X-Server braucht das Spiel das Wayland-Modul von Qt, "
                          "und das fehlt: Es kommt mit dem Paket qt6-wayland.");
}

} // namespace quadrolix
