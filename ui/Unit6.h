// TForm6, the high-score dialog: the ten lines of the list of the current grid shape and
// computer mode, the name entry on a new line at the end of a game, and deleting the list.
#pragma once

#include "Dialog.h"
#include "HighScore.h"

#include <QLineEdit>

#include <array>

namespace quadrolix::ui {

class NameValidator;

class TForm6 : public Dialog {
    Q_OBJECT
public:
    explicit TForm6(TForm1& main);
    ~TForm6() override;

    // The label of list line i (Label10 for place 1 up to Label19 for place 10).
    Label* dmm(int i) const { return m_lines.at(std::size_t(i)); }
    // The ten lines shown, as last read or placed.
    const HighScoreList& lines() const { return m_list; }
    void setLines(const HighScoreList& lines);
    // lesen for the dialog: the current list from the settings file, shown.
    void lesen();

    // OK and the delete button: both shown (OK at 150, the delete button as far from the right
    // edge), or OK alone in the middle.
    void lda(bool b);
    // The ten lines' colours, from green (place 1) to red (place 10).
    void gradient();
    // Whether any line is damaged.
    bool falsch() const;
    // Asks, then deletes the list: its section leaves the settings file.
    void loesch();
    // The footer: box count, shape name, mode name in its colour; then the line colours.
    void fuer6();

    // The end of a game: the name field and the winner code on line i, that line in white.
    void nameFieldAt(int i);
    // The status line under the list: the request for a name (OK covered by grau) or why the
    // score is not entered (red on the label's own background); centred.
    void setStatus(const QString& text, bool placed);

    // At the end of a game: the points the title shows beside it while a name is entered.
    void setLastGamePoints(std::uint16_t points) { m_lastGamePoints = points; }
    // Whether Esc closed the dialog since it was last shown.
    bool cancelled() const { return m_cancelled; }

    void rahmen(bool active) override;
    bool nameEntryShowing() const override;
    void setGreyCover(bool on) override;

    Surface* Image2; // the black panel with its frame and header band
    Label* Label3;   // "Gewonnene Kästchen"
    Label* Label1;   // the last game's points, while a name is entered
    Label* Platz;
    Label* Punkte;
    Label* Nam;
    Label* maxi;
    Label* Winner;
    QLineEdit* Edit1; // the name
    Label* PC;        // the winner code beside the name
    Label* Label2;    // the status line
    Picture* ok;
    Picture* grau; // the grey OK over ok while a name is missing
    Picture* liste;
    Label* Label6;   // box count
    Label* Label4;   // shape name
    Label* Label7;   // "Modus"
    Label* Label5;   // mode name
    Picture* Image3; // the cover while the delete question is open

    void okMouseDown(QWidget* sender, Qt::MouseButton button);
    void okMouseUp(QObject* sender, Qt::MouseButton button);
    void listeMouseUp(QObject* sender, Qt::MouseButton button);
    void Image3MouseDown(Qt::MouseButton button);

protected:
    void FormShow() override;
    void FormKeyUp(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Edit1Change(const QString& text);
    // The field's own keys, after the dialog has seen them: true when the key is used up.
    bool Edit1KeyPress(QKeyEvent* e);
    void closeOnEnterPress();

    std::array<Label*, kListLength> m_lines{};
    HighScoreList m_list;
    NameValidator* m_validator = nullptr;
    bool m_swallowEnterRelease = false;
    std::uint16_t m_lastGamePoints = 0;
    bool m_cancelled = false;
};

} // namespace quadrolix::ui
