// Reading, writing and deleting a stored high-score list.
#include "HighScoreStore.h"

#include "Scrambler.h"
#include "SettingsFile.h"

using namespace quadrolix;

namespace {
QString q(std::u16string_view s) {
    // QChar and char16_t are both 16 bits wide; the length is passed because a view need not end
    // in a null, and QString copies the characters.
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}
} // namespace

HighScoreList HighScoreStore::lesen(std::u16string_view section) {
    const SettingsFile file(m_path);
    HighScoreList lines;
    for (int i = 0; i < kListLength; ++i) {
        // A missing key yields an empty string, which lineFromStored turns into the empty line of
        // place i + 1.
        const QString stored = file.readString(q(section), q(listKey(i)), QString());
        lines[i] = lineFromStored(stored.toStdU16String(), i + 1);
    }
    return lines;
}

void HighScoreStore::schreiben(std::u16string_view section, const HighScoreList& lines) {
    std::vector<std::pair<QString, QString>> values;
    // Every index is written, so entries that moved down overwrite their old places.
    for (int i = 0; i < kListLength; ++i)
        values.emplace_back(q(listKey(i)), q(codieren(lines[i])));
    SettingsFile(m_path).writeStrings(q(section), values);
}

void HighScoreStore::loeschen(std::u16string_view section) {
    SettingsFile(m_path).eraseSection(q(section));
}
