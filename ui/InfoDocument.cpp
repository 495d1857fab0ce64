// The info button and the maker's page.
#include "InfoDocument.h"

#include "Durations.h"
#include "Game.h"
#include "Pacer.h"
#include "Pointers.h"
#include "ToolButtons.h"
#include "Unit5.h"
#include "WindowFrame.h"

#include <QFileInfo>

#ifndef QUADROLIX_MAKER_PAGE
#define QUADROLIX_MAKER_PAGE ""
#endif

namespace quadrolix::ui {

InfoDocument::Host::~Host() = default;

InfoDocument::InfoDocument(Host& host, WindowFrame& frame, ToolButtons& tools)
    : m_host(host), m_frame(frame), m_tools(tools) {
    m_clock.start();
}

QUrl InfoDocument::makerPage() {
    return QUrl(QStringLiteral(QUADROLIX_MAKER_PAGE), QUrl::StrictMode);
}

qint64 InfoDocument::now() const {
    return m_desktop.clockMs ? m_desktop.clockMs() : m_clock.elapsed();
}

void InfoDocument::frageMouseUp(QObject*, Qt::MouseButton button) {
    Pointers& pointers = m_host.pointers();
    if (pointers.busy() || button != Qt::LeftButton) return;
    m_host.pacer().pump();
    m_host.pacer().sleep(ms::kInfoPause);
    // A message shown while the document opens belongs to the main window.
    m_frame.setDialogCentring(true);
    pointers.setOverride(Cursor::opening);
    m_host.kursor();
    const QString path = m_host.documentPath();
    const QString name = QFileInfo(path).fileName();
    if (m_desktop.openDocument && m_desktop.openDocument(path))
        waitForViewer(name);
    else
        failed(name);
    m_host.kursor();
}

void InfoDocument::waitForViewer(const QString& name) {
    Pacer& pacer = m_host.pacer();
    const qint64 start = now();
    const int deactivations = m_frame.deactivations();
    for (;;) {
        const platform::TitleSearch found = m_desktop.fenstersuche
                                                ? m_desktop.fenstersuche(name)
                                                : platform::TitleSearch::unreadable;
        if (found == platform::TitleSearch::found) break;
        // Where titles cannot be read, the viewer taking the focus is the sign that it is there.
        if (found == platform::TitleSearch::unreadable && m_frame.deactivations() != deactivations)
            break;
        // The window stays live meanwhile; the hourglass keeps the board and buttons still.
        pacer.idle();
        if (now() - start > ms::kViewerWait || pacer.terminating()) break;
    }
    m_host.pointers().setOverride(Cursor::standard);
    pacer.pump();
    m_host.kursor();
}

void InfoDocument::failed(const QString& name) {
    Pointers& pointers = m_host.pointers();
    // The tool row goes while the message shows, the close and minimise buttons stay.
    m_host.vorher(true);
    const ToolButtons::RowState before = m_tools.clearForMessage();
    pointers.setOverride(Cursor::standard);
    m_host.kursor();
    if (!m_host.message(kOpenFailedLine1, kOpenFailedTop, name)) return;

    m_frame.setDialogCentring(false);
    pointers.setOverride(Cursor::hidden);
    // The button is gone for the rest of the run, and the tool row closes up.
    m_host.dropInfoDocument();
    m_tools.restoreAfterMessage(before, false);
    m_host.nachher();
    m_tools.setReplayVisible(m_host.game().lineDrawn());
    pointers.setOverride(Cursor::standard);
}

void InfoDocument::detClick() {
    if (m_desktop.openPage) m_desktop.openPage(makerPage());
}

} // namespace quadrolix::ui
