// The manual's chapter sources: HTML that Qt's rich text understands, plus three marks of our
// own that the generator turns into numbered chapters, figures and cross references.
//
//   <h1 id="regeln">Spielregeln</h1>       a chapter, numbered 1, 2, ...; id optional
//   <h2 id="ende">Das Spielende</h2>       a section, numbered 1.1, 1.2, ...
//   <figure src="spiel" width="480">Text</figure>
//                                          a picture by its name (see Figures.h), centred, with
//                                          the caption "Abbildung N: Text" under it; its id
//                                          is "abb-spiel" unless it names one (id="...")
//   <ref to="ende"/>                       "Abschnitt 1.2", "Kapitel 1" or "Abbildung N"
//   <img src="fig:knopf-gtt">              a picture inside the text, at its natural size
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace quadrolix::manual {

struct Heading {
    int level = 1;  // 1 chapter, 2 section
    QString number; // "3" or "3.2"
    QString title;  // as written, without the number
};

struct Prepared {
    QString html;            // all chapters, ready for QTextDocument
    QList<Heading> headings; // in order
    QStringList figures;     // every picture the text names, in order of first use
};

// A fault in the sources: an unknown reference, a figure without a name, an id used twice.
class MarkupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Numbers the chapters, sections and figures of the chapters (in the given order), resolves the
// references and replaces the figure marks.
Prepared prepare(const QStringList& chapters);

} // namespace quadrolix::manual
