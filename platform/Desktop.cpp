// What the program asks of the user's desktop.
#include "Desktop.h"

#include <QDesktopServices>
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

#include <cstdlib>
#include <cstring>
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

} // namespace

QString defaultHandler(const QString& mimeType) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty() || mimeType.isEmpty()) return {};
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
    // The first line names the entry. The query may name an entry whose program is gone, and
    // such an entry could not show anything.
    const QString id =
        QString::fromUtf8(query.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
    return id.isEmpty() || entryProgram(id).isEmpty() ? QString() : id;
}

bool pdfViewer() {
    return !defaultHandler(QStringLiteral("application/pdf")).isEmpty();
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
