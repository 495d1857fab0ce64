// Writes high-score lists the way the end of a game does, over and over, until it is killed: it
// reads the list, places a score, completes the new line and writes all ten values back; now
// and then it writes the options, as the program's end does. Used by the kill test.
#include "HighScore.h"
#include "HighScoreStore.h"
#include "Options.h"

#include <cstdlib>
#include <random>

using namespace quadrolix;

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    std::mt19937 rng(unsigned(std::strtoul(argv[2], nullptr, 10)));
    HighScoreStore store(path);
    const std::u16string sections[] = {u"Standard45", u"Exakt187", u"Zerstreut527"};
    Options options;
    options.stelle = 5;
    options.status = 1;
    for (unsigned n = 0;; ++n) {
        const std::u16string& section = sections[n % 3];
        HighScoreList lines = store.lesen(section);
        const std::uint16_t points = std::uint16_t(rng() % 528);
        if (const std::optional<int> i = placeScore(lines, scoreText(points)))
            lines[std::size_t(*i)] = completeLine(lines[std::size_t(*i)], u"Name" + toU16(n % 97),
                                                  n % 2 ? u"SP" : u"PC");
        store.schreiben(section, lines);
        if (n % 5 == 0) saveOptions(path, options);
    }
}
