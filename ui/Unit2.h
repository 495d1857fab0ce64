// TForm2, the confirmation dialog: a question with OK and cancel; its answer is read once it
// has gone.
#pragma once

#include "Dialog.h"

namespace quadrolix::ui {

// The questions' texts.
inline const QString kTextA =
    QStringLiteral("Das begonnene Spiel wurde noch nicht abgeschlossen. Bitte die angeforderte "
                   "Aktion mit Klick auf   \"OK\"   bestätigen!");
inline const QString kTextB = QStringLiteral(
    "Wenn Sie diese Liste löschen wollen, dann bestätigen Sie das bitte mit  \"OK\".");
// The titles of its three uses.
inline const QString kTitleEndGame = QStringLiteral("Dieses Spiel beenden");
inline const QString kTitleEndProgram = QStringLiteral(" Programm beenden ");
inline const QString kTitleDeleteList = QStringLiteral("Liste löschen");

// One use of the dialog: the question, the title and its colour; an opaque title stands on
// white, with the band of three pixels under it filled white too.
struct Question {
    QString text;
    QString title;
    QColor titleColour;
    bool titleOpaque = false;
};

class TForm2 : public Dialog {
    Q_OBJECT
public:
    // What the confirmation needs of the main window.
    class Host {
    public:
        virtual ~Host();
        // l5: the player's name plate stops blinking while the question is open.
        virtual void l5() = 0;
        // nachher: the tool buttons and the captions come back as the question goes.
        virtual void nachher() = 0;
        // The window the question stands over: the high-score list while it is open, else the
        // main window.
        virtual const QWidget& questionParent() const = 0;
    };

    TForm2(DialogHost& host, Host& needs);

    // Fills in the question before it is asked: the answer is cleared, the text and the title
    // set, the title centred.
    void fragen(const Question& question);
    // The answer: true for OK, false for cancel (and while no answer has been given).
    bool bestaetigt() const { return m_bestaetigt; }

    Label* Label1;   // the question
    Label* Label2;   // the title
    Picture* Image3; // a strip of the background under the title
    Picture* aus;    // cancel
    Picture* ok;

protected:
    void FormShow() override;
    void FormClose() override;
    void FormKeyUp(QKeyEvent* e) override;

private:
    void answer(bool yes);

    Host& m_needs;
    bool m_bestaetigt = false;
};

} // namespace quadrolix::ui
