// The main window as the rules see it: every GameView, EndOfGameView and BonusView call, done on
// the board picture and the side panel (this part's own controls), on the buttons and
// previews through their owners, and on the dialogs through the main window.
#pragma once

#include "BonusStars.h"
#include "EndOfGameView.h"
#include "GameView.h"
#include "StarRing.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace quadrolix {
class Game;
class Pacer;
} // namespace quadrolix

namespace quadrolix::ui {

class BoardInput;
class Label;
class Picture;
class Pointers;
class Surface;
class TForm6;
class ToolButtons;

// The pixels of an outline band (rows of one-pixel-high runs, as outlineBand gives them) as a
// region of few rectangles: rows with the same runs as the row above become one taller
// rectangle, so that a repaint of the band touches and sends only the band.
QRegion bandRegion(const std::vector<QRect>& band);

class MainView : public GameView, public EndOfGameView, public BonusView {
public:
    // What the view needs of the main window.
    class Host {
    public:
        virtual ~Host();
        virtual QWidget& window() = 0;
        virtual const Game& game() const = 0;
        virtual Pacer& pacer() = 0;
        virtual Pointers& pointers() = 0;
        virtual int hell() const = 0;
        virtual bool infoDocument() const = 0;
        // Timer2 (the player's name plate blinking) and Timer1 (the start arrows, the
        // winner's star ring).
        virtual void startTimer2(int intervalMs) = 0;
        virtual void stopTimer2() = 0;
        virtual void setTimer1Handler(Timer1Handler handler) = 0;
        virtual void startTimer1(int intervalMs) = 0;
        virtual void stopTimer1() = 0;
        virtual bool timer1Stopped() const = 0;
        // The end of a game's two dialogs: the high-score dialog to fill, and asking both.
        virtual TForm6& highScoreDialog() = 0;
        virtual bool listShowing() const = 0;
        virtual std::optional<ListClosed> askHighScores(std::uint16_t lastGamePoints) = 0;
        virtual bool askResult() = 0;
    };

    // The board picture, the overlay and the side panel, made by the main window in its
    // stacking order.
    struct Controls {
        Surface* Image1;
        Label* Label1;
        Label* Label2;
        Label* Label3;
        Label* Label5;
        Label* Label6;
        Label* Label7;
        Label* Label8;
        Label* Label9;
        Label* Label10;
        Label* Label17;
        Label* Label11;
        Picture* rahmen;
        Label* Label12;
        Label* Label13;
        Picture* det;
        Label* Label4;
        Label* Label14;
        Label* Label15;
        Label* Label16;
        Picture* bst;
        Picture* rotg;
        Picture* grueng;
        Label* mindestens;
        Surface* Image2;
    };

    MainView(Host& host, ToolButtons& tools, BoardInput& input, const Controls& controls);

    // --- Painting the board picture -------------------------------------------------------
    // The empty-box picture "cll", loaded at start-up and freed at shutdown.
    void loadCell();
    void freeCell();
    // Tiles the picture hf over the board picture.
    void hintergrund(const QString& hf);
    // The main window's frame on its board picture, active or inactive colours.
    void graurand(bool active);
    // Redraws the board's outline band in this colour.
    void aussen(QColor c);
    // The grid lines in the current brightness.
    void hellgitt();

    // --- The side panel -------------------------------------------------------------------
    // The active or inactive look of the title, the version, the captions, the frame and the
    // outline.
    void showActive(bool active);
    void lightTitle();
    bool lit() const;
    // siehdrei / fontdrei: the four captions round the board shown or hidden, and their colour.
    void siehdrei(bool b);
    void fontdrei(QColor c);
    // The computer mode's name under its caption, in the mode's colour.
    void showMode(const QString& name, QColor colour);
    QString modeName() const;
    QColor modeColour() const;
    // detweg: the portrait goes when the first game starts.
    void detweg();
    // The version after the version label's designed caption.
    void showVersion(const QString& version);
    // The portrait and the version label open the maker's page with a click (the left button
    // pressed and released over the control).
    void onMakerClick(std::function<void()> click);
    // The blocking overlay over the window: blau shows it; notblau hides it unless the
    // high-score dialog is open.
    void showOverlay();
    void hideOverlay();
    bool overlayShown() const;
    // A press on the overlay.
    void onOverlayPress(std::function<void()> press);
    // The board's description for a screen reader, brought up to date: whose turn it is, the
    // free boxes, the line under the pointer, the computer's last line.
    void describeBoard();

    // --- GameView --------------------------------------------------------------------------
    void paintLine(int x1, int y1, int x2, int y2, Rgb colour) override;
    void paintBox(int x, int y, BoxPicture picture) override;
    void setVisible(Control control, bool visible) override;
    bool isVisible(Control control) const override;
    void moveTo(Control control, int left, int top) override;
    void loadLineImages(bool computer) override;
    void loadLinePointer() override;
    void loadMarker(bool horizontal) override;
    void setLabelOpaque(NameLabel label, bool opaque) override;
    void setLabelTextColour(NameLabel label, Rgb colour) override;
    void setLabelBackground(NameLabel label, Rgb colour) override;
    void startTimer2(int intervalMs) override;
    void stopTimer2() override;
    void setScreenPointer(Cursor shape) override;
    void setWindowPointer(Cursor shape) override;
    void kursor() override;
    void bd(const Scoreboard& scores) override;
    void setBoxCountCaption(const std::string& text) override;
    void paintBackground() override;
    void paintBoard() override;

    // --- BonusView -------------------------------------------------------------------------
    void hideRts() override;
    void paintBonusStar(int x, int y) override;
    void paintEmptyBox(int x, int y) override;

    // --- EndOfGameView (MainViewEnd.cpp) ---------------------------------------------------
    void aussen(Rgb colour) override;
    void blau() override;
    void notblau() override;
    void hideToolButton(ToolButton button) override;
    void showIdleToolButtons() override;
    void sterne(PointsLabel label) override;
    void weg() override;
    void showLabel11(std::u16string_view text) override;
    void hideLabel11() override;
    void letzvisible() override;
    void setTimer1Handler(Timer1Handler handler) override;
    void startTimer1(int intervalMs) override;
    void fuer6() override;
    void setWinnerCaption(std::u16string_view code) override;
    void resetNameEntry() override;
    void showListLines(const HighScoreList& lines) override;
    void showNameFieldAt(int line) override;
    void setStatusLine(const StatusLine& status) override;
    std::optional<ListClosed> askHighScores(std::uint16_t lastGamePoints) override;
    std::u16string nameFieldText() const override;
    bool askResult() override;

    // Timery: one step of the four highlighted stars round the ring.
    void Timery();

private:
    static QImage ringStar(bool highlighted);
    void drawRingStar(int point, bool highlighted);
    void drawOnBoard(int x, int y, const QImage& img);
    // Shows anew what was drawn on the board picture, and notes that it covers the background.
    void shown(const QRegion& drawn);
    // The frame's band round the window, 12 pixels wide.
    QRegion frameBand() const;
    QWidget* widgetOf(Control control) const;
    Label* nameLabel(NameLabel l) const;

    Host& m_host;
    ToolButtons& m_tools;
    BoardInput& m_input;
    Controls m_c;
    QImage m_cell;             // "cll", the empty-box picture
    std::vector<QRect> m_band; // the outline band of the current board
    QRegion m_bandRegion;      // its pixels, for repainting
    // Where the board picture holds more than the background's tiles since they were last laid
    // (unknown before the first time: all of it). A new background lays its tiles there only.
    std::optional<QRegion> m_drawn;
    QString m_tile;                    // the tile last laid
    QRegion m_freshBackground;         // where it was laid, until the board is shown
    std::optional<bool> m_frameActive; // the frame's look as last drawn
    // The colour the outline has while the program is active: yellow, or after a game has
    // ended the winner's colour until the next fresh board.
    QColor m_activeOutline;
    // The marker of the computer's last line: where it stands and along which way.
    QPoint m_marker;
    bool m_markerHorizontal = false;
    bool m_markerPlaced = false;

    // The winner's star ring: the two star pictures, loaded once, and the board picture under
    // the ring, kept to put back.
    QImage m_stn = ringStar(false);
    QImage m_st2 = ringStar(true);
    StarRing m_ring;
    std::array<RingPoint, kRingPoints> m_ringPoints{};
    QImage m_ringBackground;
};

} // namespace quadrolix::ui
