// TForm6, the high-score dialog: the ten lines of the list of the current grid shape and
// computer mode, the name entry on a new line at the end of a game, and deleting the list.
#pragma once

#include "Dialog.h"
#include "HighScore.h"

#include <QLineEdit>

#include <array>
#include <optional>

namespace quadrolix {
class Board;
}

namespace quadrolix::ui {

class NameValidator;

class TForm6 : public Dialog {
    Q_OBJECT
public:
    // What the high-score dialog needs of the main window.
    class Host {
    public:
        virtual ~Host();
        // l5: the player's name plate stops blinking while the list is open.
        virtual void l5() = 0;
        // The list of the current grid shape and computer mode, as stored; and erasing it.
        virtual HighScoreList storedList() = 0;
        virtual void eraseList() = 0;
        // The footer's shape, and the mode as the main window shows it (text and colour).
        virtual const Board& board() const = 0;
        virtual QString modeName() const = 0;
        virtual QColor modeColour() const = 0;
        // The delete question: true when confirmed; nothing when it was not answered. While it
        // is open, a press on the dialog's cover brings it to the front.
        virtual std::optional<bool> confirmDelete() = 0;
        virtual void raiseQuestion() = 0;
        // go: the main window's button under the pointer, pressed by Enter outside the dialog.
        virtual void go() = 0;
        virtual void kursor() = 0;
    };

    TForm6(DialogHost& host, Host& needs);

    // The label of list line i (Label10 for place 1 up to Label19 for place 10).
    Label* dmm(int i) const { return m_lines.at(std::size_t(i)); }
    void setLines(const HighScoreList& lines);
    // lesen for the dialog: the current list from the settings file, shown.
    void lesen();

    // OK and the delete button: both shown (OK at 150, the delete button as far from the right
    // edge), or OK alone in the middle.
    void lda(bool b);
    // The ten lines' colours, from green (place 1) to red (place 10).
    void gradient();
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
    // The main window's keys give the list the focus; they do not answer it.
    bool answersMainWindowKeys() const override { return false; }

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

protected:
    void FormShow() override;
    void FormKeyUp(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Edit1Change(const QString& text);
    // The field's own keys, after the dialog has seen them: true when the key is used up.
    bool Edit1KeyPress(QKeyEvent* e);
    void Image3MouseDown();

    Host& m_needs;
    std::array<Label*, kListLength> m_lines{};
    HighScoreList m_list;
    NameValidator* m_validator = nullptr;
    std::uint16_t m_lastGamePoints = 0;
    int m_entryLine = 0; // the list line the name goes on
    bool m_cancelled = false;
};

} // namespace quadrolix::ui
