// The info button and the maker's page.
#include "InfoDocument.h"

#include "Durations.h"
#include "Unit1.h"
#include "Unit5.h"

#include <QDir>
#include <QFileInfo>

#ifndef QUADROLIX_MAKER_PAGE
#define QUADROLIX_MAKER_PAGE ""
#endif

namespace quadrolix::ui {

InfoDocument::InfoDocument(TForm1& form) : m_form(form) {
    m_clock.start();
}

void InfoDocument::wire() {
    TForm1& f = m_form;
    QObject::connect(f.frage, &Picture::mousePressed, &f, [&f](Qt::MouseButton button, QPoint) {
        f.frame().minMouseDown(f.frage, button);
    });
    QObject::connect(f.frage, &Picture::mouseReleased, &f, [this](Qt::MouseButton button, QPoint) {
        frageMouseUp(m_form.frage, button);
    });
    f.input().registerHandler(
        QStringLiteral("frageMouseUp"),
        [this](QObject* sender, Qt::MouseButton button) { frageMouseUp(sender, button); });
    // A click: the left button pressed and released over the control.
    QObject::connect(f.det, &Picture::mouseReleased, &f, [this](Qt::MouseButton b, QPoint p) {
        if (b == Qt::LeftButton && m_form.det->rect().contains(p)) detClick();
    });
    QObject::connect(f.Label4, &Label::mouseReleased, &f, [this](Qt::MouseButton b, QPoint p) {
        if (b == Qt::LeftButton && m_form.Label4->rect().contains(p)) detClick();
    });
}

QUrl InfoDocument::makerPage() {
    return QUrl(QStringLiteral(QUADROLIX_MAKER_PAGE), QUrl::StrictMode);
}

qint64 InfoDocument::now() const {
    return m_desktop.clockMs ? m_desktop.clockMs() : m_clock.elapsed();
}

void InfoDocument::frageMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    if (f.pointers().busy() || button != Qt::LeftButton) return;
    f.tools().takeBack(sender, f.frage);
    f.pacer().pump();
    f.pacer().sleep(ms::kInfoPause);
    // A message shown while the document opens belongs to the main window.
    f.frame().setDialogCentring(true);
    f.pointers().setOverride(Cursor::opening);
    f.view().kursor();
    const QString path = QDir::current().filePath(f.umgebung().infoDocument);
    const QString name = QFileInfo(path).fileName();
    if (m_desktop.openDocument && m_desktop.openDocument(path))
        waitForViewer(name);
    else
        failed(name);
    f.view().kursor();
}

void InfoDocument::waitForViewer(const QString& name) {
    TForm1& f = m_form;
    const qint64 start = now();
    const int deactivations = f.frame().deactivations();
    for (;;) {
        const platform::TitleSearch found = m_desktop.fenstersuche
                                                ? m_desktop.fenstersuche(name)
                                                : platform::TitleSearch::unreadable;
        if (found == platform::TitleSearch::found) break;
        // Where titles cannot be read, the viewer taking the focus is the sign that it is there.
        if (found == platform::TitleSearch::unreadable &&
            f.frame().deactivations() != deactivations)
            break;
        // The window stays live meanwhile; the hourglass keeps the board and buttons still.
        f.pacer().idle();
        if (now() - start > ms::kViewerWait || f.pacer().terminating()) break;
    }
    f.pointers().setOverride(Cursor::standard);
    f.pacer().pump();
    f.view().kursor();
}

void InfoDocument::failed(const QString& name) {
    TForm1& f = m_form;
    // The tool row goes while the message shows, the close and minimise buttons stay.
    f.vorher(true);
    f.gtt->hide();
    f.bonus->hide();
    f.stat->hide();
    const bool rtsShown = !f.rts->isHidden();
    const bool startShown = !f.start->isHidden();
    f.rts->hide();
    f.unt->hide();
    f.start->hide();
    f.pointers().setOverride(Cursor::standard);
    f.view().kursor();

    TForm5& message = *f.form5();
    message.melden(kOpenFailedLine1, kOpenFailedTop, name, false);
    message.zeigen();
    if (!message.waitWhileVisible()) return;

    f.frame().setDialogCentring(false);
    f.pointers().setOverride(Cursor::hidden);
    // The button is gone for the rest of the run, and the tool row closes up.
    f.setInfoDocument(false);
    f.restartArrows();
    f.wo();
    for (QWidget* w : {static_cast<QWidget*>(f.start), static_cast<QWidget*>(f.unt),
                       static_cast<QWidget*>(f.gtt), static_cast<QWidget*>(f.stat)})
        w->setVisible(startShown);
    f.rts->setVisible(rtsShown);
    f.bonus->setVisible(!f.gtt->isHidden());
    f.nachher();
    f.letzte->setVisible(f.game().lineDrawn());
    f.pointers().setOverride(Cursor::standard);
}

void InfoDocument::detClick() {
    if (m_desktop.openPage) m_desktop.openPage(makerPage());
}

} // namespace quadrolix::ui
