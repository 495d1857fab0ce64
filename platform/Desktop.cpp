// What the program asks of the user's desktop.
#include "Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#if QT_CONFIG(xcb)
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

namespace quadrolix::platform {

namespace {

// The query answers at once on a working desktop; a hanging one must not hold the window.
constexpr int kQueryTimeoutMs = 5000;

// The program a desktop entry starts: the first word of its Exec line (or its TryExec), found
// as a file or on the PATH. Empty when the entry or its program is not there.
QString entryProgram(const QString& id) {
    QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    if (path.isEmpty() && id.contains(QLatin1Char('-')))
        path = QStandardPaths::locate(
            QStandardPaths::ApplicationsLocation,
            QString(id).replace(id.indexOf(QLatin1Char('-')), 1, QLatin1Char('/')));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inEntry = false;
    QString exec, tryExec;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5).trimmed();
        else if (inEntry && line.startsWith(QLatin1String("TryExec=")))
            tryExec = line.mid(8).trimmed();
    }
    QString program = tryExec;
    if (program.isEmpty())
        program = exec.startsWith(QLatin1Char('"')) ? exec.mid(1).section(QLatin1Char('"'), 0, 0)
                                                    : exec.section(QLatin1Char(' '), 0, 0);
    if (program.isEmpty()) return {};
    const QFileInfo info(program);
    if (info.isAbsolute()) return info.isFile() && info.isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

// --- The desktop's choice of a program for a kind of document ----------------------------
//
// What `xdg-mime query default` answers, worked out here without starting it: the query is a
// shell script that starts a dozen programs (tens of milliseconds, at every start of the game),
// and on every desktop but KDE it only reads the files below, in this order.

// A colon-separated list of folders from the environment, or its default; empty parts dropped.
QStringList folderList(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString userFolder(const char* variable, const char* inHome) {
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QDir::homePath() + QLatin1String(inHome) : value;
}

// The configuration folders (the user's first), then the data folders (the user's first).
QStringList configFolders() {
    return QStringList{userFolder("XDG_CONFIG_HOME", "/.config")} +
           folderList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

QStringList dataFolders() {
    return QStringList{userFolder("XDG_DATA_HOME", "/.local/share")} +
           folderList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share/:/usr/share/"));
}

QList<QByteArray> fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().split('\n');
}

// The first entry a mimeapps.list names for the type in its [Default Applications] section.
QString listedDefault(const QString& path, const QByteArray& mimeType) {
    bool inDefaults = false;
    const QByteArray key = mimeType + '=';
    for (const QByteArray& line : fileLines(path)) {
        if (line.startsWith("[Default Applications]"))
            inDefaults = true;
        else if (line.startsWith('['))
            inDefaults = false;
        else if (inDefaults && line.startsWith(key))
            return QString::fromUtf8(line.mid(key.size()).split(';').first());
    }
    return {};
}

// The mimeapps.list files of a folder: the current desktops' own ones first
// ("gnome-mimeapps.list" for XDG_CURRENT_DESKTOP=GNOME), then the common one. The first entry
// named for the type whose program is there decides.
QString mimeappsDefault(const QString& folder, const QByteArray& mimeType) {
    QStringList prefixes;
    for (const QString& desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        prefixes << desktop.toLower() + QLatin1Char('-');
    prefixes << QString();
    for (const QString& prefix : prefixes) {
        const QString id = listedDefault(
            folder + QLatin1Char('/') + prefix + QStringLiteral("mimeapps.list"), mimeType);
        if (!id.isEmpty() && !entryProgram(id).isEmpty()) return id;
    }
    return {};
}

// The first line of defaults.list or mimeinfo.cache (the desktop's index of what each
// installed program opens) that names the type.
QString indexedDefault(const QString& applications, const QByteArray& mimeType) {
    QStringList prefixes;
    if (const QString menu = qEnvironmentVariable("XDG_MENU_PREFIX"); !menu.isEmpty())
        prefixes << menu;
    prefixes << QString();
    const QByteArray key = mimeType + '=';
    for (const QString& prefix : prefixes)
        for (const char* name : {"defaults.list", "mimeinfo.cache"})
            for (const QByteArray& line :
                 fileLines(applications + QLatin1Char('/') + prefix + QLatin1String(name)))
                if (line.contains(key))
                    return QString::fromUtf8(line.split('=').value(1).split(';').first());
    return {};
}

// Without any index: the installed entry that lists the type, the one with the highest
// InitialPreference (the first of equals), searched through every data folder.
void searchEntries(const QString& folder, const QByteArray& mimeType, int* preference,
                   QString* best) {
    const QDir dir(folder);
    const QByteArray listed = mimeType + ';';
    // Picked from the plain listing: a name filter would build a pattern matcher for it.
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.endsWith(QLatin1String(".desktop"))) names << name;
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        const QList<QByteArray> lines = fileLines(dir.filePath(name));
        if (!std::any_of(lines.begin(), lines.end(),
                         [&](const QByteArray& l) { return l.contains(listed); }))
            continue;
        int pref = 0;
        for (const QByteArray& l : lines)
            if (const int at = l.indexOf("InitialPreference="); at >= 0)
                pref = l.mid(at + 18).trimmed().toInt();
        if (pref > *preference) {
            *preference = pref;
            *best = name;
        }
    }
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        searchEntries(dir.filePath(sub), mimeType, preference, best);
}

// Whether the desktop's query would ask KDE's own service index instead of reading the files.
QString kdeTrader() {
    if (QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") +
                          QStringLiteral("/flatpak-info")))
        return {};
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    static const QStringList known = {
        QStringLiteral("Cinnamon"), QStringLiteral("X-Cinnamon"), QStringLiteral("ENLIGHTENMENT"),
        QStringLiteral("KDE"),      QStringLiteral("DEEPIN"),     QStringLiteral("Deepin"),
        QStringLiteral("deepin"),   QStringLiteral("LXDE"),       QStringLiteral("LXQt"),
        QStringLiteral("MATE"),     QStringLiteral("XFCE"),       QStringLiteral("X-Generic")};
    const bool kde = desktop == QLatin1String("KDE") ||
                     (!known.contains(desktop) && !desktop.startsWith(QLatin1String("GNOME")) &&
                      !qEnvironmentVariable("KDE_FULL_SESSION").isEmpty());
    if (!kde) return {};
    const QString version = qEnvironmentVariable("KDE_SESSION_VERSION");
    const QString tool = version.isEmpty()               ? QStringLiteral("ktradertest")
                         : version == QLatin1String("4") ? QStringLiteral("ktraderclient")
                         : version == QLatin1String("5") ? QStringLiteral("ktraderclient5")
                                                         : QString();
    return tool.isEmpty() ? QString() : QStandardPaths::findExecutable(tool);
}

// KDE's answer, from the desktop's query itself.
QString queriedDefault(const QString& xdgMime, const QString& mimeType) {
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.setStandardInputFile(QProcess::nullDevice());
    // What the query says about itself on its error channel is not the player's business.
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
    // The first line names the entry.
    return QString::fromUtf8(query.readAllStandardOutput())
        .section(QLatin1Char('\n'), 0, 0)
        .trimmed();
}

QString desktopDefault(const QString& xdgMime, const QString& mimeType) {
    if (!kdeTrader().isEmpty()) return queriedDefault(xdgMime, mimeType);
    const QByteArray type = mimeType.toUtf8();
    for (const QString& folder : configFolders())
        if (QString id = mimeappsDefault(folder, type); !id.isEmpty()) return id;
    const QStringList data = dataFolders();
    for (const QString& folder : data)
        if (QString id = mimeappsDefault(folder + QStringLiteral("/applications"), type);
            !id.isEmpty())
            return id;
    for (const QString& folder : data)
        if (QString id = indexedDefault(folder + QStringLiteral("/applications"), type);
            !id.isEmpty())
            return id;
    int preference = -1;
    QString best;
    for (const QString& folder : data)
        searchEntries(folder + QStringLiteral("/applications"), type, &preference, &best);
    return best;
}

} // namespace

QString defaultHandler(const QString& mimeType) {
    // Without the desktop's query and opener (xdg-utils) nothing can be opened.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty() || mimeType.isEmpty()) return {};
    // The answer may name an entry whose program is gone, and such an entry could not show
    // anything.
    const QString id = desktopDefault(xdgMime, mimeType);
    return id.isEmpty() || entryProgram(id).isEmpty() ? QString() : id;
}

bool pdfViewer() {
    return !defaultHandler(QStringLiteral("application/pdf")).isEmpty();
}

std::function<bool()> pdfViewerInBackground() {
    // The query program needs the thread that runs the event loop.
    if (!kdeTrader().isEmpty()) return pdfViewer;
    std::shared_future<bool> answer = std::async(std::launch::async, pdfViewer).share();
    return [answer] { return answer.get(); };
}

bool openDocument(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    if (defaultHandler(type.name()).isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool openPage(const QUrl& url) {
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

#if QT_CONFIG(xcb)
namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The windows the window manager lists as its clients; without a window manager, the root
// window's children.
std::vector<xcb_window_t> topLevels(xcb_connection_t* c, xcb_window_t root, xcb_atom_t list) {
    std::vector<xcb_window_t> out;
    if (list != XCB_ATOM_NONE) {
        auto r = reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, list, XCB_ATOM_WINDOW, 0, 16384), nullptr));
        if (r && r->format == 32 && r->type == XCB_ATOM_WINDOW) {
            const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
            out.assign(w, w + xcb_get_property_value_length(r.get()) / 4);
            return out;
        }
    }
    auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (tree) {
        const xcb_window_t* w = xcb_query_tree_children(tree.get());
        out.assign(w, w + xcb_query_tree_children_length(tree.get()));
    }
    return out;
}

QString title(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netName, xcb_atom_t utf8) {
    constexpr uint32_t kLongs = 1024; // titles up to 4 KB
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE) {
        auto r = reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, netName, utf8, 0, kLongs), nullptr));
        if (r && r->format == 8 && r->type == utf8 && xcb_get_property_value_length(r.get()) > 0)
            return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r.get())),
                                     xcb_get_property_value_length(r.get()));
    }
    auto r = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongs),
        nullptr));
    if (!r || r->format != 8) return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get());
    return r->type == utf8 ? QString::fromUtf8(bytes, n) : QString::fromLatin1(bytes, n);
}

bool viewable(xcb_connection_t* c, xcb_window_t w) {
    auto r = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace
#endif

TitleSearch fenstersuche(const QString& text) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || xcb_connection_has_error(c)) return TitleSearch::unreadable;
    const xcb_atom_t clientList = atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
        for (xcb_window_t w : topLevels(c, it.data->root, clientList)) {
            if (viewable(c, w) && title(c, w, netName, utf8).contains(text, Qt::CaseSensitive))
                return TitleSearch::found;
        }
    }
    return TitleSearch::notFound;
#else
    Q_UNUSED(text);
    return TitleSearch::unreadable;
#endif
}

void flushWindowSystem() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr) xcb_flush(c);
#endif
}

} // namespace quadrolix::platform
