// The high-score lists in the settings file: ten scrambled values L0..L9 per section.
#pragma once

#include <QString>

#include "EndOfGameView.h"

class HighScoreStore : public quadrolix::HighScoreStorage {
public:
    explicit HighScoreStore(QString path) : m_path(std::move(path)) {}

    // lesen: every value unscrambled; a missing or empty one gives the empty line of its place,
    // a damaged one the damaged-line text.
    quadrolix::HighScoreList lesen(std::u16string_view section) override;
    // schreiben: all ten values in one rewrite of the file, empty lines included.
    void schreiben(std::u16string_view section, const quadrolix::HighScoreList& lines) override;
    // Deletes the list: its section disappears from the file.
    void loeschen(std::u16string_view section);

private:
    QString m_path;
};
