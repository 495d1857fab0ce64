// The program's rhythm: every pause, blink step and timer interval, in milliseconds.
#pragma once

namespace quadrolix::ms {

inline constexpr int kSearchPause = 10;        // the sacrifice search rests after each restore
inline constexpr int kIdleWait = 10;           // a wait for the player rests this long per round
inline constexpr int kFadeStep = 25;           // one step of the main window's fade-in
inline constexpr int kArrowStep = 55;          // Timer1: one step of the start arrows while idle
inline constexpr int kStarRingStep = 60;       // Timer1: one step of the winner's star ring
inline constexpr int kBlinkStep = 70;          // one visibility step of a blinking computer line
inline constexpr int kCapturePauseShort = 80;  // between two captured boxes, delay setting off
inline constexpr int kButtonReleaseMin = 80;   // a button waits this long after its release ...
inline constexpr int kLotteryTick = 95;        // the lottery flips the beginner this often
inline constexpr int kProbePause = 100;        // before the computer's probe
inline constexpr int kAbortPause = 100;        // after the abort button's release
inline constexpr int kClosePause = 100;        // after the close button's release, pointer hidden
inline constexpr int kDialogButtonPause = 100; // after a dialog button's release
inline constexpr int kInfoPause = 100;         // after the info button's release
inline constexpr int kButtonReleaseMax = 120;  // ... and at most this long
inline constexpr int kMinimisePause = 120;     // after the minimise button's release
inline constexpr int kClockButtonPause = 100;  // after the delay button's release
inline constexpr int kReplayOn = 120;          // the replayed last line shows this long ...
inline constexpr int kReplayOff = 100;         // ... then hides this long, three times
inline constexpr int kReplayFinal = 500;       // and shows once more this long
inline constexpr int kAttentionFlash = 125;    // the star round the start button flashes this long
inline constexpr int kCapturePauseLong = 200;  // between two captured boxes, delay setting on
inline constexpr int kSmallBoardPause = 200; // before the sacrifice search on boards below 50 boxes
inline constexpr int kBlinkUnit = 333;       // Timer2: the player's label blink unit
inline constexpr int kBlinkNormal = 2 * kBlinkUnit; // 666: normal colours between two blinks
inline constexpr int kBlinkDark = 5 * kBlinkUnit;   // 1665: black on pale yellow
inline constexpr int kLotteryFirstTick = 600;       // the lottery's first flip comes after this
inline constexpr int kResultPause = 1000;  // the board rests before the result dialog shows
inline constexpr int kLotteryClose = 1100; // the lottery dialog stays after its last flip
inline constexpr int kViewerWait = 8000;   // the longest wait for the info document's viewer

} // namespace quadrolix::ms
