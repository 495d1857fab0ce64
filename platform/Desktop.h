// What the program asks of the user's desktop: the program registered for a kind of document,
// opening a document or a web page with it, and the titles of the other programs' windows.
#pragma once

#include <QString>

#include <functional>

class QUrl;

namespace quadrolix::platform {

// The desktop entry of the program registered as the default for a MIME type, as the
// desktop's own query reports it (`xdg-mime query default <type>`, run directly, never through
// a shell); empty when none is registered, when its entry or the program it starts is missing,
// or when the query itself fails or does not answer within a few seconds.
QString defaultHandler(const QString& mimeType);

// Whether the system has a program for PDF documents: the info document can be shown.
bool pdfViewer();

// The same question, asked now on a thread of its own: the answer is waited for when the
// returned function is called (it may be called any number of times, from one thread). Where
// the answer needs the desktop's own query program, that runs only when the answer is asked for.
std::function<bool()> pdfViewerInBackground();

// Opens a document with the program registered for its kind. False, without starting
// anything, when the file is not there or no program is registered for it; false also when the
// desktop's opener cannot be started. True means the opener runs; whether the viewer shows a
// window is for the caller to see.
bool openDocument(const QString& path);

// Opens a web page in the user's browser; false when it cannot be started.
bool openPage(const QUrl& url);

// What a search of the other windows' titles found. On a window system whose titles the
// program cannot read (anything but X11), the answer is `unreadable`.
enum class TitleSearch { found, notFound, unreadable };

// fenstersuche: whether a visible top-level window has a title that contains `text` (case
// matters). On X11 the titles come from the window manager's client list, or from the root
// window's children when no window manager keeps one.
TitleSearch fenstersuche(const QString& text);

// Sends what the program has asked of the window system so far (a window's new opacity, for
// instance) to it now, without waiting for the next repaint.
void flushWindowSystem();

} // namespace quadrolix::platform
