// The manual's chapter sources: numbering, figures and cross references.
#include "Markup.h"

#include <QHash>
#include <QRegularExpression>

namespace quadrolix::manual {

namespace {

// Turns the chapter sources into one HTML string in two passes. The first walks each chapter from
// mark to mark, copies the text between, numbers headings and figures, and records each id with
// its German label. The second puts those labels in place of the references, which can therefore
// point forward to a later chapter. The picture names are gathered last, from the finished HTML.
// In kMark, groups 1 to 3 hold a heading's level, id and title, and 4 and 5 a figure's attributes
// and caption, so an empty group 1 means a figure.
const QRegularExpression kMark(
    QStringLiteral(
        R"re(<h([12])(?:\s+id="([^"]*)")?\s*>(.*?)</h\1>|<figure\s+([^>]*)>(.*?)</figure>)re"),
    QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kAttribute(QStringLiteral(R"re((\w+)="([^"]*)")re"));
const QRegularExpression kRef(QStringLiteral(R"re(<ref\s+to="([^"]*)"\s*/>)re"));
const QRegularExpression kPicture(QStringLiteral(R"re(src="fig:([^"]+)")re"));

QHash<QString, QString> attributes(const QString& text) {
    QHash<QString, QString> out;
    // Only double-quoted values match, and when a name is repeated the last value wins.
    for (const QRegularExpressionMatch& m : kAttribute.globalMatch(text))
        out.insert(m.captured(1), m.captured(2));
    return out;
}

} // namespace

Prepared prepare(const QStringList& chapters) {
    Prepared out;
    QHash<QString, QString> targets; // id -> "Kapitel 3", "Abschnitt 3.2", "Abbildung 5"
    // Chapters, sections and figures share one table of ids, so a section and a figure cannot use
    // the same one. A heading without an id is still numbered but cannot be referred to.
    auto target = [&](const QString& id, const QString& text) {
        if (id.isEmpty()) return;
        if (targets.contains(id))
            throw MarkupError("the id \"" + id.toStdString() + "\" is used twice");
        targets.insert(id, text);
    };

    // section starts again with each chapter; figureNumber runs on through the whole manual.
    int chapter = 0, section = 0, figureNumber = 0;
    QString html;
    for (const QString& source : chapters) {
        qsizetype at = 0;
        for (const QRegularExpressionMatch& m : kMark.globalMatch(source)) {
            html += source.mid(at, m.capturedStart() - at);
            at = m.capturedEnd();
            if (!m.captured(1).isEmpty()) {
                const int level = m.captured(1).toInt();
                Heading h;
                h.level = level;
                h.title = m.captured(3).trimmed();
                if (level == 1) {
                    ++chapter;
                    section = 0;
                    h.number = QString::number(chapter);
                    target(m.captured(2), QStringLiteral("Kapitel ") + h.number);
                } else {
                    if (chapter == 0) throw MarkupError("a section before the first chapter");
                    ++section;
                    h.number = QStringLiteral("%1.%2").arg(chapter).arg(section);
                    target(m.captured(2), QStringLiteral("Abschnitt ") + h.number);
                }
                // The first arg fills both %1 places. Number and title then go in together, so a
                // title that itself contains "%3" is not taken for a placeholder.
                html +=
                    QStringLiteral("<h%1>%2&nbsp;&nbsp;%3</h%1>").arg(level).arg(h.number, h.title);
                out.headings.push_back(h);
            } else {
                const QHash<QString, QString> attr = attributes(m.captured(4));
                const QString src = attr.value(QStringLiteral("src"));
                if (src.isEmpty()) throw MarkupError("a figure without src");
                ++figureNumber;
                const QString label = QStringLiteral("Abbildung %1").arg(figureNumber);
                // Two figures with the same src would both default to the same id and be refused,
                // so the second showing of a picture needs an id of its own.
                target(attr.value(QStringLiteral("id"), QStringLiteral("abb-") + src), label);
                const QString width = attr.value(QStringLiteral("width"));
                html += QStringLiteral(
                            "<p class=\"figure\" align=\"center\"><img src=\"fig:%1\"%2></p>\n"
                            "<p class=\"caption\" align=\"center\">%3: %4</p>")
                            .arg(src,
                                 width.isEmpty() ? QString()
                                                 : QStringLiteral(" width=\"%1\"").arg(width),
                                 label, m.captured(5).trimmed());
            }
        }
        // The text after the last mark; a chapter without marks is copied whole here.
        html += source.mid(at);
        html += QLatin1Char('\n');
    }

    // References, now that every number is known.
    QString resolved;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : kRef.globalMatch(html)) {
        resolved += html.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        const auto it = targets.constFind(m.captured(1));
        if (it == targets.constEnd())
            throw MarkupError("a reference to the unknown id \"" + m.captured(1).toStdString() +
                              "\"");
        resolved += *it;
    }
    resolved += html.mid(at);
    out.html = resolved;

    // Searching the finished HTML finds the pictures of figure marks and those written directly as
    // img alike.
    for (const QRegularExpressionMatch& m : kPicture.globalMatch(out.html))
        if (!out.figures.contains(m.captured(1))) out.figures << m.captured(1);
    return out;
}

} // namespace quadrolix::manual
