// A settings file as a player's becomes after a long while: the four options and all thirty
// high-score lists (3 modes x 10 shapes), each full.
#pragma once

#include "HighScore.h"
#include "HighScoreStore.h"
#include "Options.h"

#include <QString>

namespace quadrolix::bench {

inline HighScoreList fullList() {
    HighScoreList l;
    for (int i = 0; i < kListLength; ++i)
        l[i] = completeLine(myformat2(i + 1) + scoreText(std::uint16_t(200 - 10 * i)),
                            u"Spieler Nummer " + toU16(i), u"SP");
    return l;
}

// Writes the file at `path` (the options at their defaults).
inline void writeFullSettingsFile(const QString& path) {
    saveOptions(path, Options{});
    HighScoreStore store(path);
    for (int mode = 0; mode < 3; ++mode)
        for (int boxes : {527, 405, 299, 187, 135, 45, 147, 117, 131, 179})
            store.schreiben(listSection(modeName(mode), boxes), fullList());
}

} // namespace quadrolix::bench
