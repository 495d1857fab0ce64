// The chapter marks: numbered chapters, sections and figures, references resolved, faults in the
// sources refused (so a broken reference stops the build instead of printing nonsense).
#include <gtest/gtest.h>

#include "Markup.h"

namespace quadrolix::manual {
namespace {

// Both sources go into one prepare() call, so the counters run on from the first to the second,
// and the second can refer to ids set in the first.
TEST(Markup, NumbersChaptersSectionsAndFiguresAcrossFiles) {
    const Prepared p = prepare({
        QStringLiteral("<h1 id=\"a\">Eins</h1><h2>Erstens</h2><h2 id=\"b\">Zweitens</h2>"
                       "<figure src=\"spiel\" width=\"300\">Ein Spiel</figure>"),
        QStringLiteral("<h1>Zwei</h1><h2>Neu</h2><figure src=\"los\">Das Los</figure>"
                       "<p>Siehe <ref to=\"b\"/>, <ref to=\"a\"/> und <ref to=\"abb-los\"/>; "
                       "Knopf <img src=\"fig:knopf-gtt\" width=\"22\">.</p>"),
    });
    // The loop below indexes five headings, so a wrong count has to end the test here.
    ASSERT_EQ(p.headings.size(), 5);
    const std::vector<std::tuple<int, QString, QString>> expected = {
        {1, "1", "Eins"}, {2, "1.1", "Erstens"}, {2, "1.2", "Zweitens"},
        {1, "2", "Zwei"}, {2, "2.1", "Neu"},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& [level, number, title] = expected[k];
        EXPECT_EQ(p.headings[qsizetype(k)].level, level);
        EXPECT_EQ(p.headings[qsizetype(k)].number, number);
        EXPECT_EQ(p.headings[qsizetype(k)].title, title);
    }
    // Section numbers restart with each chapter, so the first one in chapter 2 is 2.1, while
    // figures count through: "Das Los" is number 2 although it is its chapter's first.
    EXPECT_TRUE(p.html.contains("<h2>2.1&nbsp;&nbsp;Neu</h2>"));
    EXPECT_TRUE(p.html.contains("Abbildung 1: Ein Spiel"));
    EXPECT_TRUE(p.html.contains("Abbildung 2: Das Los"));
    EXPECT_TRUE(p.html.contains("<img src=\"fig:spiel\" width=\"300\">"));
    // The wording follows the target: an h2 gives "Abschnitt", an h1 "Kapitel", and a figure,
    // addressed as "abb-" plus its src, "Abbildung".
    EXPECT_TRUE(p.html.contains("Siehe Abschnitt 1.2, Kapitel 1 und Abbildung 2;"));
    EXPECT_FALSE(p.html.contains("<ref"));
    EXPECT_FALSE(p.html.contains("<figure"));
    // The inline button picture is listed without its "fig:" prefix, though it gets no figure
    // number.
    EXPECT_EQ(p.figures, (QStringList{"spiel", "los", "knopf-gtt"}));
}

// Each source holds a single fault, so a missing exception points to one rule. An exception of
// another type fails the test too.
TEST(Markup, RefusesFaultsInTheSources) {
    const std::vector<std::pair<const char*, QString>> faults = {
        {"unknown reference", "<h1>Eins</h1><ref to=\"nirgends\"/>"},
        {"id used twice", "<h1 id=\"x\">Eins</h1><h2 id=\"x\">Zwei</h2>"},
        {"figure without a picture", "<h1>Eins</h1><figure width=\"3\">Text</figure>"},
        {"section before any chapter", "<h2>Zwei</h2>"},
    };
    for (const auto& [what, source] : faults) {
        SCOPED_TRACE(what);
        EXPECT_THROW(prepare({source}), MarkupError);
    }
}

} // namespace
} // namespace quadrolix::manual
