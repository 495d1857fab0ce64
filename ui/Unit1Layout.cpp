// The main window's controls and their places: created bottom to top, then placed relative to
// the close button, the name plates and the start button.
#include "Colours.h"
#include "Dialog.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Unit1.h"

namespace quadrolix::ui {

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

int bottom(const QWidget* w) {
    return w->y() + w->height();
}
void setLeft(QWidget* w, int l) {
    w->move(l, w->y());
}
void setTop(QWidget* w, int t) {
    w->move(w->x(), t);
}

} // namespace

void TForm1::createControls() {
    // The designed window: grey, with the window font; it is resized to 800 x 600 at start-up.
    resize(kWindowWidth + 16, kWindowHeight + 39);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowGrey);
    setPalette(pal);
    setFont(arial(13));

    auto label = [this](const char* name, const QString& text, int px, bool bold, QColor c) {
        auto* l = new Label(this, QString::fromLatin1(name), text, arial(px, bold), c);
        return l;
    };
    auto pic = [this](const char* name, const char* art) {
        return new Picture(this, QString::fromLatin1(name), picture(QString::fromUtf8(art)));
    };

    // Bottom to top: each control lies above the ones created before it.
    Image1 = new Surface(this, QStringLiteral("Image1"));
    gtt = pic("gtt", "gtt");
    Label1 = label("Label1", QString(), 15, false, kBoardSideText);
    Label2 = label("Label2", QStringLiteral("Quadrolix"), 29, true, Qt::black);
    Label3 = label("Label3", QStringLiteral("Quadrolix"), 29, true, kTitleActive);
    senk = pic("senk", "ssg");
    waag = pic("waag", "swg");
    Label5 = label("Label5", QStringLiteral(" SPIELER "), 16, true, rgb(kPlayerLabelText));
    Label5->setTransparent(false);
    Label6 = label("Label6", QStringLiteral(" COMPUTER "), 16, true, kComputerName);
    Label7 = label("Label7", QString(), 13, true, Qt::white);
    Label8 = label("Label8", QString(), 13, true, Qt::white);
    Label9 = label("Label9", QString(), 15, false, kBoardSideText);
    Label10 = label("Label10", QString(), 15, false, kBoardSideText);
    Label17 = label("Label17", QString(), 15, true, kBoardSideText);
    start = pic("start", "start");
    unt = pic("unt", "unt");
    rts = pic("rts", "rts");
    frage = pic("frage", "frage");
    frage->setHint(QStringLiteral(" Info-Dokument "));
    uhr = pic("uhr", "uh1");
    uhr->setHint(QStringLiteral(" Verzögerung ein/aus "));
    abb = pic("abb", "abb");
    abbg = pic("abbg", "abbg");
    Label11 = label("Label11", QString(), 13, true, kMessage);
    Label11->setWordWrap(true, 100);
    rahmen = pic("rahmen", "rahmen");
    stat = pic("stat", "z");
    stat->setHint(QStringLiteral(" Computer-Modus  E S Z "));
    Label12 = label("Label12", QStringLiteral("Computer-Modus"), 15, false, kModeTitle);
    Label13 = label("Label13", QString(), 16, true, kModeColours[0]);
    det = pic("det", "det");
    Label4 = label("Label4", QStringLiteral("QVM-Software  Version "), 12, false, kVersionActive);
    dummy = pic("dummy", "glbs");
    letzte = pic("letzte", "letzte");
    letz2 = pic("letz2", "letz2");
    Label14 = label("Label14", QStringLiteral("Punkte"), 13, false, kWindowText);
    Label15 = label("Label15", QStringLiteral("Punkte"), 13, false, kWindowText);
    Label16 = label("Label16", QStringLiteral("Moment bitte!"), 17, true, kMomentBitte);
    best = pic("best", "best");
    best->setHint(QStringLiteral(" Bestenliste "));
    helli = pic("helli", "hll");
    helli->setHint(QStringLiteral(" Gitter-Helligkeit 1..5 "));
    aufmerk = pic("aufmerk", "aufmerk");
    bonus = pic("bonus", "bonus");
    bonus->setHint(QStringLiteral(" Bonus-Sterne ein/aus "));
    bst = pic("bst", "bst");
    rotg = pic("rotg", "rotg");
    grueng = pic("grueng", "grueng");
    mindestens = label("mindestens", QStringLiteral("mindestens"), 12, false, kMindestens);
    Image2 = new Surface(this, QStringLiteral("Image2"));
    Image2->setHasPicture(false);
    aus = pic("aus", "aus");
    aus->setHint(QStringLiteral(" Schließen "));
    min = pic("min", "min");
    min->setHint(QStringLiteral(" Minimieren "));

    // Hidden at start: the abort button and its grey copy, the replay button and its copy, the
    // line previews, the end-of-game message and its frame, "Moment bitte!", the attention star,
    // the marker, the star pictures and the overlay.
    for (QWidget* w :
         std::initializer_list<QWidget*>{abb, abbg, letzte, letz2, senk, waag, Label11, Label16,
                                         aufmerk, rahmen, dummy, bst, rotg, grueng, Image2})
        w->hide();

    // The board-side labels pass their mouse events on to the board; Label4 and mindestens keep
    // theirs.
    connect(Image1, &Surface::mousePressed, this,
            [this](Qt::MouseButton b, QPoint p) { m_input.Image1MouseDown(b, p); });
    connect(Image1, &Surface::mouseMoved, this, [this](QPoint p) { m_input.Image1MouseMove(p); });
    connect(Image1, &Surface::mouseReleased, this,
            [this](Qt::MouseButton b, QPoint p) { m_input.Image1MouseUp(b, p); });
    for (Label* l : {Label1, Label2, Label3, Label5, Label6, Label7, Label8, Label9, Label10,
                     Label11, Label12, Label13, Label14, Label15, Label16, Label17}) {
        connect(l, &Label::mousePressed, this,
                [this](Qt::MouseButton b, QPoint p) { m_input.Image1MouseDown(b, p); });
        connect(l, &Label::mouseMoved, this, [this](QPoint p) { m_input.Image1MouseMove(p); });
        connect(l, &Label::mouseReleased, this,
                [this](Qt::MouseButton b, QPoint p) { m_input.Image1MouseUp(b, p); });
    }

    // Minimise and close. The other buttons get the pressed look together with their release
    // handlers, which take it back.
    for (Picture* b : {aus, min})
        connect(b, &Picture::mousePressed, this,
                [this, b](Qt::MouseButton button, QPoint) { m_frame.minMouseDown(b, button); });
    connect(min, &Picture::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { m_frame.minMouseUp(min, button); });
    connect(aus, &Picture::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { m_frame.ausMouseUp(aus, button); });

    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &TForm1::Timer1Tick);
    m_timer2.setSingleShot(true);
    connect(&m_timer2, &QTimer::timeout, this, [this] { game().Timer2Timer(); });
}

void TForm1::placeSidePanel() {
    // The top row's tops and the title.
    setTop(gtt, aus->y());
    setTop(frage, aus->y());
    Label2->move(30, aus->y());
    Label3->move(Label2->x() + 3, Label2->y() + 3);
    // The two sides' names and scores.
    Label5->move(uhr->x(), 109);
    Label6->move(Label5->x() - 12, Label5->y() + 115);
    Label7->move(Label5->x() + 10, Label5->y() + 50);
    Label8->move(Label7->x(), Label6->y() + 50);
    start->move(Label6->x() + 10, Label8->y() + 170);
    Label14->move(Label5->x() + 18, Label7->y() - 25);
    Label15->move(Label14->x(), Label8->y() - 25);
    abb->setGeometry(start->geometry());
    abbg->setGeometry(start->geometry());
    unt->move(start->x() + 23, start->y() - unt->height() - 5);
    setTop(rts, gtt->y() + 1);
    aufmerk->move(start->x() - 32, start->y() - 58);
    Label11->move(Label8->x() - 11, bottom(Label8) + 42);
    Label11->setWordWrap(true, 100);
    // (The mode letter's font is chosen where beschriften draws it.)
    Label12->move(kWindowWidth - Label12->width() - 25, bottom(start) + 55);
    setTop(Label13, Label12->y() + 20);
    letzte->move(start->x(), bottom(start) + 7);
    letz2->setGeometry(letzte->geometry());
    Label16->move(Label6->x() - 5, Label6->y() - Label16->height() - 4);
    best->move(uhr->x() - best->width() - 4, uhr->y());
}

void TForm1::placeRemaining() {
    setTop(helli, gtt->y());
    det->move(kWindowWidth - det->width() - 62, bottom(Label8) + 28);
    Label4->move(Label2->x() + 33, bottom(Label2) + 1);
    setTop(bonus, aus->y());
    setTop(mindestens, bottom(Label7) + 5);
}

// --- The tool row and the visibility of the controls ---------------------------------------

void TForm1::wo() {
    if (m_infoDocument) {
        // One button's place is left free for helli between frage and best.
        setLeft(frage, best->x() - 2 * frage->width() - 8);
        setLeft(stat, frage->x() - stat->width() - 4);
    } else {
        setLeft(stat, best->x() - 2 * stat->width() - 8);
        frage->hide();
    }
    setLeft(helli, best->x() - helli->width() - 4);
    setLeft(bonus, stat->x() - bonus->width() - 4);
    setLeft(gtt, bonus->x() - gtt->width() - 4);
    setLeft(rts, gtt->x() - rts->width() - 5);
}

void TForm1::siehdrei(bool b) {
    for (Label* l : {Label1, Label9, Label10, Label17})
        l->setVisible(b);
}

void TForm1::fontdrei(QColor c) {
    for (Label* l : {Label1, Label9, Label10, Label17})
        l->setColour(c);
}

void TForm1::vorher(bool u) {
    if (!u) {
        aus->hide();
        min->hide();
    }
    siehdrei(false);
    frage->hide();
    uhr->hide();
    helli->setVisible(!uhr->isHidden());
    abb->hide();
    best->hide();
    blau();
}

void TForm1::nachher() {
    siehdrei(true);
    aus->show();
    uhr->show();
    helli->setVisible(!uhr->isHidden());
    min->show();
    abb->setVisible(start->isHidden());
    frage->setVisible(m_infoDocument);
    best->show();
    notblau();
}

void TForm1::blau() {
    // The overlay lies above everything but the close and minimise buttons.
    Image2->show();
    m_view.kursor();
}

void TForm1::notblau() {
    // The high-score dialog keeps the overlay while it is open.
    if (m_highScoreDialog && !m_highScoreDialog->isHidden()) return;
    Image2->hide();
    m_view.kursor();
}

void TForm1::letzvisible() {
    letzte->hide();
    letz2->hide();
}

void TForm1::detweg() {
    det->hide();
}

} // namespace quadrolix::ui
