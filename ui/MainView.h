// The main window as the rules see it: every GameView and BonusView call done on TForm1's
// controls and board picture.
#pragma once

#include "BonusStars.h"
#include "GameView.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <vector>

class QWidget;

namespace quadrolix::ui {

class Label;
class TForm1;

// The pixels of an outline band (rows of one-pixel-high runs, as outlineBand gives them) as a
// region of few rectangles: rows with the same runs as the row above become one taller
// rectangle, so that a repaint of the band touches and sends only the band.
QRegion bandRegion(const std::vector<QRect>& band);

class MainView : public GameView, public BonusView {
public:
    explicit MainView(TForm1& form) : m_form(form) {}

    // --- Painting the board picture -------------------------------------------------------
    // Tiles the picture hf over the board picture.
    void hintergrund(const QString& hf);
    // Redraws the board's outline band in this colour.
    void aussen(QColor c);
    QColor outlineColour() const { return m_outline; }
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

private:
    void drawOnBoard(int x, int y, const QImage& img);
    QWidget* widgetOf(Control control) const;
    Label* nameLabel(NameLabel l) const;

    TForm1& m_form;
    std::vector<QRect> m_band; // the outline band of the current board
    QRegion m_bandRegion;      // its pixels, for repainting
    QColor m_outline;
};

} // namespace quadrolix::ui
