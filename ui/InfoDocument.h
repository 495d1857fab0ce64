// The info button and the maker's page: opening the player's manual "Quadrolix_Info.pdf" in the
// desktop's PDF viewer (with the hourglass until the viewer's window is there, and a message
// when it cannot be opened), and the maker's web page from the portrait and the version label.
#pragma once

#include "Desktop.h"

#include <QElapsedTimer>
#include <QString>
#include <QUrl>
#include <Qt>

#include <functional>

class QObject;

namespace quadrolix {
class Game;
class Pacer;
} // namespace quadrolix

namespace quadrolix::ui {

class Pointers;
class ToolButtons;
class WindowFrame;

class InfoDocument {
public:
    // What opening the manual needs of the main window.
    class Host {
    public:
        virtual ~Host();
        virtual Pointers& pointers() = 0;
        virtual Pacer& pacer() = 0;
        virtual void kursor() = 0;
        virtual const Game& game() = 0;
        // The manual, as a path from the current folder.
        virtual QString documentPath() const = 0;
        // The button group around the failure message, and the message itself (no title):
        // false when the program ends before it is acknowledged.
        virtual void vorher(bool keepWindowButtons) = 0;
        virtual void nachher() = 0;
        virtual bool message(const QString& line1, int top, const QString& line2) = 0;
        // The document could not be opened: the info button is gone for the rest of the run.
        virtual void dropInfoDocument() = 0;
    };

    // What the info button needs of the desktop. The program uses the platform's services and
    // the real clock; tests put their own in.
    struct Desktop {
        std::function<bool(const QString& path)> openDocument = platform::openDocument;
        std::function<platform::TitleSearch(const QString& text)> fenstersuche =
            platform::fenstersuche;
        std::function<bool(const QUrl& url)> openPage = platform::openPage;
        std::function<qint64()> clockMs; // empty: the time since the program started
    };

    InfoDocument(Host& host, WindowFrame& frame, ToolButtons& tools);

    void setDesktop(Desktop desktop) { m_desktop = std::move(desktop); }

    // The info button's release.
    void frageMouseUp(QObject* sender, Qt::MouseButton button);
    // The portrait's and the version label's click: the maker's page; nothing is reported.
    void detClick();

    // The maker's web page, as the build sets it.
    static QUrl makerPage();

private:
    // Waits for the viewer's window (its title holds the document's name), at most 8000 ms.
    void waitForViewer(const QString& name);
    // The document could not be opened: the message, then the tool row without the button.
    void failed(const QString& name);
    qint64 now() const;

    Host& m_host;
    WindowFrame& m_frame;
    ToolButtons& m_tools;
    Desktop m_desktop;
    QElapsedTimer m_clock;
};

} // namespace quadrolix::ui
