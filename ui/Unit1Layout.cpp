// The main window's controls and their places: created bottom to top, then placed relative to
// the close button, the name plates and the start button.
#include "Colours.h"
#include "Controls.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Unit1.h"

namespace quadrolix::ui {

namespace {

constexpr int kWindowWidth = 800;

int bottom(const QWidget* w) {
    return w->y() + w->height();
}
void setTop(QWidget* w, int t) {
    w->move(w->x(), t);
}

} // namespace

TForm1::Made TForm1::createControls() {
    // The designed window: grey, with the window font; it is resized to 800 x 600 at start-up.
    resize(kWindowWidth + 16, 600 + 39);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowGrey);
    setPalette(pal);
    setFont(arial(13));

    auto label = [this](const char* name, const QString& text, int px, bool bold, QColor c) {
        return new Label(this, QString::fromLatin1(name), text, arial(px, bold), c);
    };
    auto pic = [this](const char* name, const char* art) {
        return new Picture(this, QString::fromLatin1(name), picture(QString::fromUtf8(art)));
    };

    // Bottom to top: each control lies above the ones created before it.
    Made m{};
    MainView::Controls& v = m.view;
    ToolButtons::Pictures& t = m.tools;
    v.Image1 = new Surface(this, QStringLiteral("Image1"));
    t.gtt = pic("gtt", "gtt");
    v.Label1 = label("Label1", QString(), 15, false, kBoardSideText);
    v.Label2 = label("Label2", QStringLiteral("Quadrolix"), 29, true, Qt::black);
    v.Label3 = label("Label3", QStringLiteral("Quadrolix"), 29, true, kTitleActive);
    m.senk = pic("senk", "ssg");
    m.waag = pic("waag", "swg");
    v.Label5 = label("Label5", QStringLiteral(" SPIELER "), 16, true, rgb(kPlayerLabelText));
    v.Label5->setTransparent(false);
    v.Label6 = label("Label6", QStringLiteral(" COMPUTER "), 16, true, kComputerName);
    v.Label7 = label("Label7", QString(), 13, true, Qt::white);
    v.Label8 = label("Label8", QString(), 13, true, Qt::white);
    v.Label9 = label("Label9", QString(), 15, false, kBoardSideText);
    v.Label10 = label("Label10", QString(), 15, false, kBoardSideText);
    v.Label17 = label("Label17", QString(), 15, true, kBoardSideText);
    t.start = pic("start", "start");
    t.unt = pic("unt", "unt");
    t.rts = pic("rts", "rts");
    t.frage = pic("frage", "frage");
    t.frage->setHint(QStringLiteral(" Info-Dokument "));
    t.uhr = pic("uhr", "uh1");
    t.uhr->setHint(QStringLiteral(" Verzögerung ein/aus "));
    t.abb = pic("abb", "abb");
    t.abbg = pic("abbg", "abbg");
    v.Label11 = label("Label11", QString(), 13, true, kMessage);
    v.Label11->setWordWrap(true, 100);
    v.rahmen = pic("rahmen", "rahmen");
    t.stat = pic("stat", "z");
    t.stat->setHint(QStringLiteral(" Computer-Modus  E S Z "));
    v.Label12 = label("Label12", QStringLiteral("Computer-Modus"), 15, false, kModeTitle);
    v.Label13 = label("Label13", QString(), 16, true, kModeColours[0]);
    v.det = pic("det", "det");
    v.Label4 = label("Label4", QStringLiteral("QVM-Software  Version "), 12, false, kVersionActive);
    t.dummy = pic("dummy", "glbs");
    t.letzte = pic("letzte", "letzte");
    t.letz2 = pic("letz2", "letz2");
    v.Label14 = label("Label14", QStringLiteral("Punkte"), 13, false, kWindowText);
    v.Label15 = label("Label15", QStringLiteral("Punkte"), 13, false, kWindowText);
    v.Label16 = label("Label16", QStringLiteral("Moment bitte!"), 17, true, kMomentBitte);
    t.best = pic("best", "best");
    t.best->setHint(QStringLiteral(" Bestenliste "));
    t.helli = pic("helli", "hll");
    t.helli->setHint(QStringLiteral(" Gitter-Helligkeit 1..5 "));
    t.aufmerk = pic("aufmerk", "aufmerk");
    t.bonus = pic("bonus", "bonus");
    t.bonus->setHint(QStringLiteral(" Bonus-Sterne ein/aus "));
    v.bst = pic("bst", "bst");
    v.rotg = pic("rotg", "rotg");
    v.grueng = pic("grueng", "grueng");
    v.mindestens = label("mindestens", QStringLiteral("mindestens"), 12, false, kMindestens);
    v.Image2 = new Surface(this, QStringLiteral("Image2"));
    v.Image2->setHasPicture(false);
    t.aus = pic("aus", "aus");
    t.aus->setHint(QStringLiteral(" Schließen "));
    t.min = pic("min", "min");
    t.min->setHint(QStringLiteral(" Minimieren "));

    // Hidden at start: the abort button and its grey copy, the replay button and its copy, the
    // line previews, the end-of-game message and its frame, "Moment bitte!", the attention star,
    // the marker, the star pictures and the overlay.
    for (QWidget* w : std::initializer_list<QWidget*>{
             t.abb, t.abbg, t.letzte, t.letz2, m.senk, m.waag, v.Label11, v.Label16, t.aufmerk,
             v.rahmen, t.dummy, v.bst, v.rotg, v.grueng, v.Image2})
        w->hide();
    return m;
}

void TForm1::placeSidePanel(const Made& m) {
    const MainView::Controls& v = m.view;
    const ToolButtons::Pictures& t = m.tools;
    // The top row's tops and the title.
    setTop(t.gtt, t.aus->y());
    setTop(t.frage, t.aus->y());
    v.Label2->move(30, t.aus->y());
    v.Label3->move(v.Label2->x() + 3, v.Label2->y() + 3);
    // The two sides' names and scores.
    v.Label5->move(t.uhr->x(), 109);
    v.Label6->move(v.Label5->x() - 12, v.Label5->y() + 115);
    v.Label7->move(v.Label5->x() + 10, v.Label5->y() + 50);
    v.Label8->move(v.Label7->x(), v.Label6->y() + 50);
    t.start->move(v.Label6->x() + 10, v.Label8->y() + 170);
    v.Label14->move(v.Label5->x() + 18, v.Label7->y() - 25);
    v.Label15->move(v.Label14->x(), v.Label8->y() - 25);
    t.abb->setGeometry(t.start->geometry());
    t.abbg->setGeometry(t.start->geometry());
    t.unt->move(t.start->x() + 23, t.start->y() - t.unt->height() - 5);
    setTop(t.rts, t.gtt->y() + 1);
    t.aufmerk->move(t.start->x() - 32, t.start->y() - 58);
    v.Label11->move(v.Label8->x() - 11, bottom(v.Label8) + 42);
    v.Label11->setWordWrap(true, 100);
    // (The mode letter's font is chosen where beschriften draws it.)
    v.Label12->move(kWindowWidth - v.Label12->width() - 25, bottom(t.start) + 55);
    setTop(v.Label13, v.Label12->y() + 20);
    t.letzte->move(t.start->x(), bottom(t.start) + 7);
    t.letz2->setGeometry(t.letzte->geometry());
    v.Label16->move(v.Label6->x() - 5, v.Label6->y() - v.Label16->height() - 4);
    t.best->move(t.uhr->x() - t.best->width() - 4, t.uhr->y());
}

void TForm1::placeRemaining(const Made& m) {
    const MainView::Controls& v = m.view;
    const ToolButtons::Pictures& t = m.tools;
    setTop(t.helli, t.gtt->y());
    v.det->move(kWindowWidth - v.det->width() - 62, bottom(v.Label8) + 28);
    v.Label4->move(v.Label2->x() + 33, bottom(v.Label2) + 1);
    setTop(t.bonus, t.aus->y());
    setTop(v.mindestens, bottom(v.Label7) + 5);
}

// --- The button group operations round a question ---------------------------------------------

void TForm1::wo() {
    m_tools->wo(m_infoDocument);
}

void TForm1::vorher(bool keepWindowButtons) {
    m_tools->vorher(keepWindowButtons);
    m_view->siehdrei(false);
    blau();
}

void TForm1::nachher() {
    m_view->siehdrei(true);
    m_tools->nachher(m_infoDocument);
    notblau();
}

void TForm1::blau() {
    // The overlay lies above everything but the close and minimise buttons.
    m_view->blau();
}

void TForm1::notblau() {
    m_view->notblau();
}

void TForm1::letzvisible() {
    m_tools->letzvisible();
}

} // namespace quadrolix::ui
