// The manual as a reader's PDF tools see it: it opens, it is A4 with enough pages, every chapter
// holds its words, the contents name the right pages, the pictures are there and kept lossless,
// and the fonts are the project's own.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// The path is fixed at compile time: the build must define QUADROLIX_MANUAL as a string literal,
// since QStringLiteral accepts nothing else.
const QString kManual = QStringLiteral(QUADROLIX_MANUAL);

// An exitCode of -1 stands for a tool that did not start or that crashed, so a caller that expects
// 0 fails without looking at the cause.
struct ToolRun {
    int exitCode = -1;
    QString out;
};

// Runs a poppler tool on the manual; the tools come with the test packages.
ToolRun tool(const QString& program, QStringList args) {
    QProcess p;
    p.start(program, args);
    ToolRun r;
    // ADD_FAILURE marks the test as failed but does not leave it; the returned -1 and empty output
    // then let the caller's own checks stop or fail.
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << program.toStdString() << " does not start (poppler-utils missing?)";
        return r;
    }
    // While it waits, QProcess moves the tool's output into its own buffer, so a long text cannot
    // fill the pipe and stall the tool.
    p.waitForFinished(60000);
    // An exit code means something only after a normal exit; a crash is turned into -1 so that it
    // cannot pass for success.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

// The extra options go before the file name, and the final "-" sends the text to standard output,
// where tool() collects it. A failed run is reported here and the text returned all the same, so
// the searches in the calling test fail as well.
QString text(const QStringList& extra = {}) {
    const ToolRun r =
        tool(QStringLiteral("pdftotext"), extra + QStringList{kManual, QStringLiteral("-")});
    EXPECT_EQ(r.exitCode, 0) << "pdftotext cannot read the manual";
    return r.out;
}

// Giving the same number as first and last page limits the text to that page, counted from 1. Line
// breaks and wide gaps shrink to single spaces, which lets a heading be searched for as "number
// space title".
QString pageText(int page) {
    return text({QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                 QString::number(page)})
        .simplified();
}

TEST(Manual, OpensAsAnA4DocumentOfAtLeastSixPages) {
    const ToolRun info = tool(QStringLiteral("pdfinfo"), {kManual});
    ASSERT_EQ(info.exitCode, 0) << "pdfinfo cannot open " << kManual.toStdString();
    // The count is taken from pdfinfo's "Pages:" line. Without the assertion below, a missing line
    // would show up as a count of 0 and hide the real cause.
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.out);
    ASSERT_TRUE(pages.hasMatch()) << info.out.toStdString();
    EXPECT_GE(pages.captured(1).toInt(), 6);
    EXPECT_TRUE(info.out.contains(QStringLiteral("(A4)"))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QStringLiteral("Quadrolix – Spielanleitung")))
        << "the document's title";
}

// Words a reader must find in each part of the manual, the program's own texts among them.
TEST(Manual, EverySectionHoldsItsWords) {
    // Simplifying the text lets a phrase be found even where the page breaks it over two lines.
    // The search covers the whole manual, so a section's name only labels the failure; it does not
    // show that the words stand in that chapter.
    const QString all = text().simplified();
    const std::vector<std::pair<const char*, QStringList>> sections = {
        {"title page", {"Quadrolix", "Spielanleitung", "Version"}},
        {"contents",
         {"Inhalt", "Das Spiel im Überblick", "Spielregeln", "Die zehn Spielfelder",
          "Die drei Computer-Modi", "Die Bestenliste", "Tasten im Überblick"}},
        {"overview", {"Hauptfenster", "Werkzeugleiste", "800 × 600", "Minimieren", "Schließen"}},
        {"rules",
         {"vierte Seite", "noch eine Linie", "sechs Punkte", "Unentschieden", "mindestens 94"}},
        {"drawing lines", {"Vorschau", "drei Bildpunkte", "Enter", "Leertaste", "zuletzt"}},
        {"grid shapes",
         {"Profi", "Semiprofi", "Fortgeschrittener", "Normalo", "Novice", "Loser", "Akademiker",
          "Exot", "Kreuzritter", "Fensterer", "527 Kästchen", "45 Kästchen", "Gitter-Typ 1..10"}},
        {"computer modes", {"„Standard“", "„Zerstreut“", "„Exakt“", "Moment bitte!"}},
        {"options",
         {"Bonus-Sterne ein/aus", "Gitter-Helligkeit 1..5", "Verzögerung ein/aus",
          "kann vom Gegner nicht mehr erreicht werden.", "200 Millisekunden"}},
        {"a game",
         {"Der Beginner wird per Zufall ermittelt.", "Dieses Spiel beenden", "Programm beenden",
          "Sie haben gewonnen!", "Der Computer hat gewonnen!", "Abbruch"}},
        {"high scores",
         {"Gewonnene Kästchen", "Bitte geben Sie Ihren Namen ein!", "Liste löschen",
          "»»» Fehler «««", "(max. 25 Stellen)", "reicht nicht für die Liste."}},
        {"keys", {"Esc", "Alt", "F4", "Rechtsklick"}},
        {"files",
         {"Quadrolix_x.mrk", "Dokumente", "~ei~.ani", "~uh~.ani", "$XDG_RUNTIME_DIR/Quadrolix",
          "Quadrolix_Info.pdf", "Fehler beim Öffnen der Datei",
          "Es ist ein unerwarteter Fehler aufgetreten!"}},
    };
    for (const auto& [section, words] : sections) {
        SCOPED_TRACE(section);
        for (const QString& w : words)
            EXPECT_TRUE(all.contains(w)) << "missing: " << w.toStdString();
    }
}

// The contents' page numbers lead to the chapters.
TEST(Manual, ContentsNameThePagesOfTheChapters) {
    // The contents are expected on page 2. The -layout option keeps the columns apart with runs of
    // spaces, on which the pattern below depends.
    const QString contents = text({QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                   QStringLiteral("2"), QStringLiteral("-layout")});
    // Two or more spaces separate the columns, so single spaces stay inside the title: "3   Die
    // zehn Spielfelder    7" gives "3", "Die zehn Spielfelder" and "7". A section line starting
    // with "3.1" does not match, as the digits must be followed by space. MultilineOption lets ^
    // and $ match at each line.
    const QRegularExpression chapterLine(
        QStringLiteral("^\\s*(\\d+)\\s{2,}(\\S.*?)\\s{2,}(\\d+)\\s*$"),
        QRegularExpression::MultilineOption);
    int chapters = 0;
    for (const QRegularExpressionMatch& m : chapterLine.globalMatch(contents)) {
        ++chapters;
        // Number and title are joined by one space because pageText() leaves just one between
        // them.
        const QString heading = m.captured(1) + QLatin1Char(' ') + m.captured(2);
        const int page = m.captured(3).toInt();
        SCOPED_TRACE(heading.toStdString());
        EXPECT_TRUE(pageText(page).contains(heading)) << "not on page " << page;
        // The page before (past the contents, which name every chapter) has not begun it.
        if (page - 1 > 2) {
            // A chapter said to begin on page 5 must not show its heading on page 4. For one on
            // page 3 the check is skipped, since page 2 is the contents.
            EXPECT_FALSE(pageText(page - 1).contains(heading)) << "already on page " << page - 1;
        }
    }
    // If the pattern matched nothing, the loop would check nothing and the test would pass; this
    // lower bound prevents that.
    EXPECT_GE(chapters, 8) << contents.toStdString();
}

// Every numbered picture is in the file, and no picture was stored with lossy compression,
// which would smear the pixel art of the board.
TEST(Manual, PicturesAreEmbeddedWithoutLoss) {
    const QString all = text().simplified();
    // This keeps the highest figure number, which equals the number of figures as long as they are
    // numbered from 1 without gaps. The colon in the pattern tells a caption from a mere mention
    // such as "Abbildung 2".
    int captions = 0;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("Abbildung (\\d+):")).globalMatch(all))
        captions = std::max(captions, m.captured(1).toInt());
    EXPECT_GE(captions, 8);

    const ToolRun list = tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), kManual});
    ASSERT_EQ(list.exitCode, 0);
    int images = 0;
    // The first two lines are the column titles and a rule.
    for (const QString& line : list.out.split(QLatin1Char('\n')).mid(2)) {
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        // The encoding is the ninth column, index 8; shorter rows, such as the empty one after the
        // last line break, have none.
        if (cols.size() < 9) continue;
        ++images;
        EXPECT_NE(cols[8], QStringLiteral("jpeg")) << line.toStdString();
    }
    // Pictures without a number are listed too, so the count may exceed the captions but not fall
    // below them.
    EXPECT_GE(images, captions) << "a numbered picture is missing";
}

TEST(Manual, UsesOnlyTheProjectsFontsAndEmbedsThem) {
    const ToolRun fonts = tool(QStringLiteral("pdffonts"), {kManual});
    ASSERT_EQ(fonts.exitCode, 0);
    const QStringList lines = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // An empty list would skip every check in the loop.
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        // An embedded subset carries a tag before its name: "ABCDEF+LiberationSans" becomes
        // "LiberationSans", and a name without a plus sign stays whole.
        const QString name = line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
        EXPECT_TRUE(name.startsWith(QStringLiteral("Liberation")) ||
                    name.startsWith(QStringLiteral("DejaVu")));
        EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << "not embedded";
    }
}

} // namespace
