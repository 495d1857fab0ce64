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

namespace quadrolix::ui {

class TForm1;

class InfoDocument {
public:
    // What the info button needs of the desktop. The program uses the platform's services and
    // the real clock; tests put their own in.
    struct Desktop {
        std::function<bool(const QString& path)> openDocument = platform::openDocument;
        std::function<platform::TitleSearch(const QString& text)> fenstersuche =
            platform::fenstersuche;
        std::function<bool(const QUrl& url)> openPage = platform::openPage;
        std::function<qint64()> clockMs; // empty: the time since the program started
    };

    explicit InfoDocument(TForm1& form);

    // Connects the info button, the portrait and the version label, and makes the info
    // button's release reachable by name for the keyboard.
    void wire();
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

    TForm1& m_form;
    Desktop m_desktop;
    QElapsedTimer m_clock;
};

} // namespace quadrolix::ui
