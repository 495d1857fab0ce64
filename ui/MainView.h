// The main window as the rules see it: every GameView, EndOfGameView and BonusView call done on
// TForm1's controls, its board picture and its dialogs.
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
#include <vector>

class QWidget;

namespace quadrolix::ui {

class Label;
class TForm1;

// The pixels of an outline band (rows of one-pixel-high runs, as outlineBand gives them) as a
// region of few rectangles: rows with the same runs as the row above become one taller
// rectangle, so that a repaint of the band touches and sends only the band.
QRegion bandRegion(const std::vector<QRect>& band);

class MainView : public GameView, public EndOfGameView, public BonusView {
public:
    explicit MainView(TForm1& form) : m_form(form) {}

    // --- Painting the board picture -------------------------------------------------------
    // Tiles the picture hf over the board picture.
    void hintergrund(const QString& hf);
    // Redraws the board's outline band in this colour.
    void aussen(QColor c);
    QColor outlineColour() const { return m_outline; }
    // The colour the outline has while the program is active: yellow, or after a game has
    // ended the winner's colour until the next fresh board.
    QColor activeOutline() const { return m_activeOutline; }
    // The grid lines in the current brightness.
    void hellgitt();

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
    // The ring as it was last drawn: its twenty points and where the running stars stand.
    const std::array<RingPoint, kRingPoints>& ringPoints() const { return m_ringPoints; }
    const StarRing& ring() const { return m_ring; }

private:
    static QImage ringStar(bool highlighted);
    void drawRingStar(int point, bool highlighted);
    void drawOnBoard(int x, int y, const QImage& img);
    QWidget* widgetOf(Control control) const;
    Label* nameLabel(NameLabel l) const;

    TForm1& m_form;
    std::vector<QRect> m_band; // the outline band of the current board
    QRegion m_bandRegion;      // its pixels, for repainting
    QColor m_outline;
    QColor m_activeOutline;

    // The winner's star ring: the two star pictures, loaded once, and the board picture under
    // the ring, kept to put back.
    QImage m_stn = ringStar(false);
    QImage m_st2 = ringStar(true);
    StarRing m_ring;
    std::array<RingPoint, kRingPoints> m_ringPoints{};
    QImage m_ringBackground;
};

} // namespace quadrolix::ui
