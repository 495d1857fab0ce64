// TForm6, the high-score dialog.
#include "Unit6.h"

#include "Board.h"
#include "Colours.h"
#include "Durations.h"
#include "Fonts.h"
#include "Paint.h"
#include "Pictures.h"
#include "Pointers.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QValidator>

namespace quadrolix::ui {

namespace {

constexpr int kWidth = 525;
constexpr int kPanelLeft = 25;
constexpr int kPanelTop = 51;
constexpr int kPanelHeight = 300;
constexpr int kPanelFrame = 3;
constexpr int kBandBottom = 25; // the header band, in panel pixels
constexpr int kButtonHeight = 32;
constexpr int kHeight = kPanelTop + kPanelHeight + kButtonHeight + 80;
constexpr int kButtonTop = kHeight - kButtonHeight - 33;
constexpr int kTitleTop = 16;
constexpr int kLineLeft = kPanelLeft + 15;
constexpr int kLineTop = kPanelTop + 40;
constexpr int kLineStep = 25;
constexpr int kNameLeft = 136;
constexpr int kNameWidth = 302;
constexpr int kNameHeight = 23;
constexpr int kFooterMargin = 33;
constexpr int kFrameWidth = 7;

QString q(std::u16string_view s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

int right(const QWidget* w) {
    return w->x() + w->width();
}

void setLeft(QWidget* w, int l) {
    w->move(l, w->y());
}

// Places w centred over `other`.
void centreAbove(QWidget* w, const QWidget* other) {
    setLeft(w, other->x() + (other->width() - w->width()) / 2);
}

} // namespace

// The name rule applied to every change of the field, typed, pasted or dropped: the text the
// edit would have becomes the text the list can hold, with the cursor among the characters
// that stay.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    QString before; // the field's text before the change

    State validate(QString& input, int& pos) const override {
        const std::u16string proposed = input.toStdU16String();
        const std::u16string old = before.toStdU16String();
        const std::u16string kept = nameFieldText(old, proposed);
        if (kept != proposed) {
            const qsizetype upTo = std::clamp<qsizetype>(pos, 0, input.size());
            pos = int(nameFieldText(old, std::u16string_view(proposed).substr(0, upTo)).size());
            input = q(kept);
        }
        return Acceptable;
    }
};

namespace {

// The name field's caret: a block three pixels wide.
class BlockCaret : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth) return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TForm6::Host::~Host() = default;

TForm6::TForm6(DialogHost& host, Host& needs)
    : Dialog(host, QStringLiteral("Form6"), QSize(kWidth, kHeight), kWindowGrey,
             QStringLiteral("hig2")),
      m_needs(needs) {
    Pointers& pointers = host.pointers();
    pointers.apply(this, Cursor::list);

    // The black panel with its frame and the header band.
    Image2 = new Surface(this, QStringLiteral("Image2"));
    Image2->setGeometry(kPanelLeft, kPanelTop, kWidth - 2 * kPanelLeft, kPanelHeight);
    QImage panel(Image2->size(), QImage::Format_RGB32);
    panel.fill(Qt::black);
    border(panel, panel.rect(), kPanelLight, kPanelShadow, false, kPanelFrame);
    QPainter(&panel).fillRect(
        QRect(QPoint(kPanelFrame, kPanelFrame), QPoint(panel.width() - 3 - 1, kBandBottom - 1)),
        kPanelBand);
    Image2->canvas() = panel;
    dragBy(Image2);

    auto label = [this](const char* name, const QString& text, const QFont& font, QColor c) {
        auto* l = new Label(this, QString::fromLatin1(name), text, font, c);
        dragBy(l);
        return l;
    };
    Label3 = label("Label3", QStringLiteral("Gewonnene Kästchen"), arial(21, true), kListTitle);
    Label3->move(0, kTitleTop);
    Label1 = label("Label1", QString(), arial(21, true), kListPoints);
    Label1->setBackground(kListTitle);
    Label1->setTransparent(false);
    Label1->move(0, kTitleTop);
    Label1->hide();

    // The column titles on the header band.
    const int titleTop = kPanelTop + 6;
    Platz = label("Platz", QStringLiteral("Platz"), arial(13), kColumnTitle);
    Punkte = label("Punkte", QStringLiteral("Punkte"), arial(13), kColumnTitle);
    Nam = label("Nam", QStringLiteral("Name "), arial(13), kColumnTitle);
    maxi = label("maxi", QStringLiteral("(max. 25 Stellen)"), arial(13), kColumnNote);
    Winner = label("Winner", QStringLiteral("Gewinner"), arial(13), kColumnTitle);
    Platz->move(42, titleTop);
    Punkte->move(91, titleTop);
    Nam->move(220, titleTop);
    maxi->move(right(Nam), titleTop);
    Winner->move(kWidth - Winner->width() - 32, titleTop);

    // The ten lines.
    for (int i = 0; i < kListLength; ++i) {
        Label* l = label(QStringLiteral("Label%1").arg(i + 10).toLatin1().constData(), QString(),
                         courierNew(20, true), Qt::white);
        l->move(kLineLeft, kLineTop + kLineStep * i);
        m_lines[std::size_t(i)] = l;
    }

    // The name field: white on black, no frame, a block caret.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto* caret = new BlockCaret;
    caret->setParent(Edit1);
    Edit1->setStyle(caret);
    Edit1->setFrame(false);
    // The name begins exactly in the name column of the line under it: the field's own inner
    // margin is taken back.
    Edit1->setTextMargins(-3, 0, 0, 0);
    Edit1->setFont(courierNew(20, true));
    QPalette pal = Edit1->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    Edit1->setPalette(pal);
    Edit1->setMaxLength(int(kMaxNameLength));
    Edit1->setGeometry(kNameLeft, kLineTop, kNameWidth, kNameHeight);
    m_validator = new NameValidator(Edit1);
    Edit1->setValidator(m_validator);
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm6::Edit1Change);
    pointers.apply(Edit1, Cursor::text);
    Edit1->hide();
    PC = label("PC", QStringLiteral("SP"), courierNew(20, true), Qt::white);
    PC->move(kWidth - 65, Edit1->y());
    PC->hide();

    // The status line, OK with its grey cover, the delete button.
    Label2 = label("Label2", QString(), arial(16, true), Qt::white);
    Label2->setBackground(kStatusBackground);
    ok = button(QStringLiteral("ok"), QStringLiteral("ok"), QPoint(0, kButtonTop));
    Label2->move(0, ok->y() - 35);
    grau = new Picture(this, QStringLiteral("grau"), picture(QStringLiteral("grau")));
    grau->setGeometry(ok->geometry());
    grau->hide();
    liste = button(QStringLiteral("liste"), QStringLiteral("Liste löschen"), QPoint(0, ok->y()));
    lda(false);

    // The footer: shape and mode, each under its caption.
    Label6 = label("Label6", QString(), arial(13), kListFooter);
    Label4 = label("Label4", QString(), arial(15, true), kListFooter);
    Label7 = label("Label7", QStringLiteral("Modus"), arial(13), kListFooter);
    Label5 = label("Label5", QString(), arial(15, true), kListFooter);
    Label4->move(kFooterMargin, kHeight - 55);
    Label6->move(0, Label4->y() - 20);
    Label5->move(0, Label4->y());
    Label7->move(0, Label6->y());

    // The cover over everything while the delete question is open.
    QImage cover(size(), QImage::Format_ARGB32_Premultiplied);
    cover.fill(kQuestionCover);
    Image3 = new Picture(this, QStringLiteral("Image3"), cover);
    pointers.apply(Image3, Cursor::noEntry);
    Image3->hide();

    rahmen(true);

    wireButton(ok, [this] { schliessen(); });
    ok->setAccessibleName(QStringLiteral("OK"));
    grau->setAccessibleName(QStringLiteral("OK, erst mit einem Namen"));
    liste->setAccessibleName(QStringLiteral("Liste löschen"));
    Edit1->setAccessibleName(QStringLiteral("Name"));
    Image3->setAccessibleName(QStringLiteral("Liste gesperrt, solange die Frage offen ist"));
    // The delete button covers the dialog before its pause, then asks.
    m_buttons.wire(liste, leftButton, [this](QObject*, Qt::MouseButton mb) {
        if (mb != Qt::LeftButton) return;
        Image3->show();
        buttonPause();
        loesch();
    });
    connect(Image3, &Picture::mousePressed, this, [this] { Image3MouseDown(); });
}

// --- The lines -----------------------------------------------------------------------------

void TForm6::setLines(const HighScoreList& lines) {
    m_list = lines;
    for (int i = 0; i < kListLength; ++i)
        dmm(i)->setText(q(lines[std::size_t(i)]));
}

void TForm6::lesen() {
    setLines(m_needs.storedList());
}

void TForm6::gradient() {
    for (int i = 0; i < kListLength; ++i)
        dmm(i)->setColour(rgb(listLineColour(i)));
}

void TForm6::lda(bool b) {
    if (b) {
        setLeft(ok, 150);
        setLeft(liste, width() - 150 - liste->width());
        liste->show();
    } else {
        setLeft(ok, (width() - ok->width()) / 2);
        liste->hide();
    }
}

void TForm6::fuer6() {
    const Board& board = m_needs.board();
    Label6->setText(QString::number(board.boxCount()) + QStringLiteral(" Felder"));
    const std::string_view name = gridShape(board.shape()).name;
    Label4->setText(QString::fromUtf8(name.data(), qsizetype(name.size())));
    Label5->setText(m_needs.modeName());
    Label5->setColour(m_needs.modeColour());
    // The mode stands as far in from the right edge as the shape from the left.
    setLeft(Label5, width() - Label4->x() - Label5->width());
    centreAbove(Label7, Label5);
    centreAbove(Label6, Label4);
    gradient();
}

void TForm6::nameFieldAt(int i) {
    m_entryLine = i;
    Edit1->show();
    Edit1->move(Edit1->x(), dmm(i)->y());
    PC->move(PC->x(), dmm(i)->y());
    dmm(i)->setColour(Qt::white);
}

void TForm6::setStatus(const QString& text, bool placed) {
    grau->setVisible(placed);
    Label2->setText(text);
    Label2->setTransparent(placed);
    Label2->setColour(placed ? QColor(Qt::white) : kStatusNotPlaced);
    setLeft(Label2, (width() - Label2->width()) / 2);
}

// --- Frame and cover --------------------------------------------------------------------------

void TForm6::rahmen(bool active) {
    border(Image1->canvas(), Image1->canvas().rect(),
           active ? kListFrameLightActive : kFrameLightInactive,
           active ? kListFrameShadowActive : kFrameShadowInactive, false, kFrameWidth);
    Image1->update();
}

bool TForm6::nameEntryShowing() const {
    return !isHidden() && !Edit1->isHidden();
}

void TForm6::setGreyCover(bool on) {
    Image3->setVisible(on);
}

// --- Showing and closing ----------------------------------------------------------------------

void TForm6::FormShow() {
    m_cancelled = false;
    m_needs.l5();
    // Above the main window's bottom edge, a little left of its middle.
    const QRect r = host().mainWindow().frameGeometry();
    move(r.x() + (r.width() - width()) / 2 - 11, r.y() + r.height() - height() - 12);
    const bool entry = !Edit1->isHidden();
    PC->setVisible(entry);
    int gap = 0;
    if (entry) {
        Label1->setText(QStringLiteral(" %1 ").arg(m_lastGamePoints));
        Label1->show();
        gap = 7;
    } else {
        Label1->setText(QString());
        Label1->hide();
    }
    // Title and points stand centred as one group.
    setLeft(Label3, (width() - Label3->width() - Label1->width() - gap) / 2);
    setLeft(Label1, right(Label3) + gap);
    lda(!entry && offersDelete(m_list));
    grau->setGeometry(ok->geometry());
    // Keys that reach the dialog while a name is entered go on to the field.
    setFocusProxy(entry ? Edit1 : nullptr);
    // What a screen reader says as the list opens: the place and the request, or why the score
    // does not enter, or the list it is.
    const QString list =
        QStringLiteral("%1, %2, Modus %3").arg(Label6->text(), Label4->text(), Label5->text());
    if (entry)
        describe(Label3->text(), QStringLiteral("Platz %1 mit %2 Punkten. %3 %4")
                                     .arg(m_entryLine + 1)
                                     .arg(m_lastGamePoints)
                                     .arg(Label2->text(), list));
    else if (!Label2->isHidden() && !Label2->text().isEmpty())
        describe(Label3->text(), Label2->text().trimmed() + QStringLiteral(" ") + list);
    else
        describe(QStringLiteral("Bestenliste"), list);
}

bool TForm6::event(QEvent* e) {
    // FormActivate: the name field takes the keys.
    if (e->type() == QEvent::WindowActivate && !Edit1->isHidden()) Edit1->setFocus();
    return Dialog::event(e);
}

// --- The name field ---------------------------------------------------------------------------

void TForm6::Edit1Change(const QString& text) {
    m_validator->before = text;
    // The field never begins with a blank (the validator takes leading blanks away), so a name
    // without its trailing blanks is empty exactly when the field is.
    grau->setVisible(text.isEmpty());
    if (!Edit1->isHidden()) Label2->setVisible(!grau->isHidden());
}

bool TForm6::Edit1KeyPress(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // With the pointer outside the dialog, Enter is the main window's (FormKeyUp).
        if (!Edit1->text().isEmpty() && frameGeometry().contains(QCursor::pos())) schliessen();
        return true;
    }
    return e->text() == QStringLiteral("*");
}

bool TForm6::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (watched != Edit1 || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return Dialog::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // The dialog sees the field's keys first; the field gets what the dialog leaves.
    if (type == QEvent::KeyPress) {
        FormKeyDown(k);
        if (!Edit1KeyPress(k)) static_cast<QObject*>(Edit1)->event(k);
    } else {
        FormKeyUp(k);
    }
    return true;
}

// --- Keys and buttons -------------------------------------------------------------------------

void TForm6::FormKeyUp(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    switch (e->key()) {
    case Qt::Key_Escape:
        m_cancelled = true;
        schliessen();
        break;
    case Qt::Key_Space:
    case Qt::Key_L:
        if (!liste->isHidden()) loesch();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!frameGeometry().contains(QCursor::pos()))
            m_needs.go();
        else if (!(!grau->isHidden() && !Edit1->isHidden()))
            schliessen();
        break;
    default:
        break;
    }
}

void TForm6::Image3MouseDown() {
    // The cover stands only under the delete question: a press on it brings the question up.
    m_needs.raiseQuestion();
}

void TForm6::loesch() {
    const std::optional<bool> confirmed = m_needs.confirmDelete();
    if (!confirmed) return; // not answered: the program is ending
    if (*confirmed) {
        Label1->hide();
        Label2->hide();
        m_needs.eraseList();
        lda(false);
        lesen();
    }
    Image3->hide();
    host().pointers().setOverride(Cursor::standard);
    m_needs.kursor();
}

} // namespace quadrolix::ui
