// The windows' own colours in one place: texts, name plates, frames, the board's outline.
// (The colours the rules paint with, lines and boxes, are in GameView.h.)
#pragma once

#include "GameView.h"

#include <QColor>

namespace quadrolix::ui {

inline QColor rgb(Rgb c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Texts of the main window.
inline const QColor kWindowText{0xFF, 0xFF, 0x80};        // "Punkte"
inline const QColor kBoardSideText{0xFF, 0xFF, 0xA6};     // the four labels round the board
inline const QColor kBoardSideInactive{0xC0, 0xC0, 0xC0}; // ... while the program is inactive
inline const QColor kTitleActive{0xFF, 0xFF, 0x00};       // "Quadrolix"
inline const QColor kTitleInactive{0xC0, 0xC0, 0xC0};
inline const QColor kVersionActive{0x91, 0xBD, 0xFF}; // the version label
inline const QColor kVersionInactive{0x90, 0x90, 0x90};
inline const QColor kComputerName{0xFF, 0x6A, 0x6A}; // " COMPUTER "
inline const QColor kModeTitle{0x9F, 0xCC, 0xFD};    // "Computer-Modus"
inline const QColor kMessage{0x00, 0xFF, 0xFF};      // Label11, the early end
inline const QColor kMomentBitte{0xFF, 0xFF, 0x00};  // "Moment bitte!"
inline const QColor kMindestens{0x6C, 0xA7, 0xFF};   // "mindestens"
inline const QColor kWindowGrey{0x80, 0x80, 0x80};   // the windows' designed colour
inline const QColor kEndGameTitle{0x00, 0xFF, 0xFF}; // the question before a game is ended

// The two name plates' backgrounds: the player's and the computer's colours.
inline const QColor kPlayerPlate{0xFF, 0xFF, 0xFF};
inline const QColor kComputerPlate = rgb(kPaleYellow);

// The computer modes' label colours: "Standard", "Zerstreut", "Exakt".
inline const QColor kModeColours[] = {QColor(0xD8, 0xD8, 0xD8), QColor(0xFF, 0x80, 0xFF),
                                      QColor(0xFF, 0xFF, 0x00)};

// Frame colours of the windows (light, shadow), active and inactive.
inline const QColor kFrameLightActive{0x00, 0x70, 0xF0};
inline const QColor kFrameShadowActive{0x00, 0x00, 0x80};
inline const QColor kFrameLightInactive{0xC0, 0xC0, 0xC0};
inline const QColor kFrameShadowInactive{0x30, 0x30, 0x30};
// The message dialog's frame while the program is active: red.
inline const QColor kMessageFrameLight{0xFF, 0x30, 0x30};
inline const QColor kMessageFrameShadow{0x66, 0x00, 0x00};
// The message dialog's colour under its background tiles, and its texts.
inline const QColor kMessageWindow{0x00, 0x59, 0xBB};
inline const QColor kMessageText{0xFF, 0xFF, 0x00};

// Outline colours: idle or playing and active, inactive, lost, won.
inline const QColor kOutlineActive = rgb(kOutlineYellow);
inline const QColor kOutlineInactive{0x99, 0x99, 0x99};
inline const QColor kOutlineLost = rgb(kLostOutline);
inline const QColor kOutlineWon = rgb(kWonOutline);

// The result dialog's headline: the player has won, the computer has won.
inline const QColor kPlayerWonTitle{0xFF, 0xFF, 0x00};
inline const QColor kComputerWonTitle{0x00, 0xFF, 0xFF};

// The high-score dialog: its frame (light, shadow) active and inactive, the panel's frame and
// header band, the title and the points beside it, the column titles, the footer, the status
// line's own background, and the dim cover over the dialog while a question is open.
inline const QColor kListFrameLightActive{0xF0, 0x70, 0x00};
inline const QColor kListFrameShadowActive{0x75, 0x30, 0x00};
inline const QColor kPanelLight{0x75, 0x30, 0x00};
inline const QColor kPanelShadow{0xF0, 0x70, 0x00};
inline const QColor kPanelBand{0xA0, 0x60, 0x00};
inline const QColor kListTitle{0xFA, 0xE2, 0x9A};
inline const QColor kListPoints{0x80, 0x40, 0x00};
inline const QColor kColumnTitle{0xFF, 0xFF, 0x80};
inline const QColor kColumnNote{0xE3, 0xC5, 0x48};
inline const QColor kListFooter{0x80, 0xFF, 0xFF};
inline const QColor kStatusBackground{0xFF, 0xFF, 0xCE};
inline const QColor kStatusNotPlaced{0xFF, 0x00, 0x00};
inline const QColor kQuestionCover{0x40, 0x40, 0x40, 0x90};
inline const QColor kDeleteListTitle{0xFF, 0xFF, 0x00}; // the question before the list goes

} // namespace quadrolix::ui
