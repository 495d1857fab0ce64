// Whether Qt can start on the display server the environment names: on a Wayland desktop without
// an X server, Qt needs its Wayland module, which Debian ships as qt6-wayland. Without it Qt
// would abort with its generic "no Qt platform plugin could be initialized"; the program says
// instead, in one line, what is missing and which package brings it.
#pragma once

#include "DisplayServer.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quadrolix {

// The platforms Qt will ask for when the program runs on Wayland alone: none when there is an X
// display (the program then runs on X11), when nothing names Wayland, or when the user's own
// choice of platform (QT_QPA_PLATFORM) also names one that is not Wayland.
QStringList waylandPlatformsWanted(const platform::DisplayEnvironment& env);

// The folders Qt looks for platform plugins in, for a program in `programFolder`, in Qt's order:
// the one QT_QPA_PLATFORM_PLUGIN_PATH names (`qpaPluginPath`), then "platforms" in each of Qt's
// plugin folders: the program's folder, those of QT_PLUGIN_PATH (`pluginPath`, separated by
// colons) and Qt's own, as a qt.conf beside the program or else Qt's installation names it.
QStringList platformPluginFolders(const QString& programFolder, const QString& qpaPluginPath,
                                  const QString& pluginPath);

// The platforms that the plugins in `folders` offer (their keys, in lower case). A file counts
// only when it is a platform plugin by Qt's own description of it, whatever its name.
QStringList platformsOffered(const QStringList& folders);

// For the program's own environment and folder: the line to say when the Wayland module that
// this start needs is missing, else none. Runs before the application object exists.
std::optional<QString> missingWaylandModule();

} // namespace quadrolix
