// TForm2, the confirmation dialog: a question with OK and cancel, answered through a flag.
#pragma once

#include "Dialog.h"

#include <optional>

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

class TForm2 : public Dialog {
    Q_OBJECT
public:
    explicit TForm2(TForm1& main);

    // The caller's whole use: the flag cleared, the question and the title (text colour,
    // opaque on white or transparent) set, the title centred, the dialog shown and waited for.
    // The answer, or none when the program ends meanwhile.
    std::optional<bool> fragen(const QString& question, const QString& title, QColor titleColour,
                               bool titleOpaque);

    // The answer: true for OK, false for cancel; callers clear it before showing the dialog.
    bool bestaetigt = false;

    Label* Label1;   // the question
    Label* Label2;   // the title
    Picture* Image3; // a strip of the background under the title
    Picture* aus;    // cancel
    Picture* ok;

    void ausMouseDown(QWidget* sender, Qt::MouseButton button);
    void ausMouseUp(QObject* sender, Qt::MouseButton button);
    void okMouseUp(QObject* sender, Qt::MouseButton button);

protected:
    void FormShow() override;
    void FormClose() override;
    void FormKeyUp(QKeyEvent* e) override;

private:
    void answer(bool yes);
};

} // namespace quadrolix::ui
