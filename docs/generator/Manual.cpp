// Sets the manual and writes it as a PDF.
#include "Manual.h"

#include "BoardScene.h"
#include "Figures.h"
#include "Markup.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <stdexcept>

namespace quadrolix::manual {

namespace {

// The page: A4, in device pixels of the PDF writer.
constexpr int kDpi = 1200;
// Paper measures are in millimetres from the paper's edges, and mm() turns them into painter
// units. What they leave for text is 210 - 24 - 22 = 164 mm by 297 - 27 - 25 = 245 mm, the page
// size that writeManual() gives the document.
constexpr double kPageWidthMm = 210.0;
constexpr double kPageHeightMm = 297.0;
constexpr double kLeftMm = 24.0;
constexpr double kRightMm = 22.0;
constexpr double kTopMm = 27.0;
constexpr double kBottomMm = 25.0;
constexpr double kHeadMm = 15.0; // baseline of the running head
constexpr double kFootMm = 15.0; // baseline of the page number, from the bottom edge

// Millimetres to writer units: at 1200 dpi one millimetre is about 47.24 units, so mm(24) is about
// 1134. It holds only while the writer's resolution is kDpi.
double mm(double v) {
    return v * kDpi / 25.4;
}

// Ink and accent repeat the #1E1E1E and #123C78 of the style sheet below, so a change to one needs
// the same change in the other.
const QColor kInk(0x1E, 0x1E, 0x1E);
const QColor kAccent(0x12, 0x3C, 0x78);
const QColor kQuiet(0x6A, 0x72, 0x80);

// The page-break-before of h1 starts each chapter on a new page, and keepTogether() sees that
// break in the block format and leaves such headings alone. Sizes in pt follow the paint device's
// resolution, as the document is laid out for the PDF writer.
const char* const kStyle = R"(
body { font-family: 'Liberation Serif'; font-size: 11pt; color: #1E1E1E; }
p { margin-top: 0px; margin-bottom: 7px; line-height: 122%; }
h1 { font-family: 'Liberation Sans'; font-size: 20pt; font-weight: bold; color: #123C78;
     margin-top: 0px; margin-bottom: 16px; page-break-before: always; }
h2 { font-family: 'Liberation Sans'; font-size: 13pt; font-weight: bold; color: #123C78;
     margin-top: 14px; margin-bottom: 6px; }
h3 { font-family: 'Liberation Sans'; font-size: 11pt; font-weight: bold; color: #1E1E1E;
     margin-top: 10px; margin-bottom: 4px; }
p.figure { margin-top: 8px; margin-bottom: 0px; line-height: 100%; }
p.caption { font-family: 'Liberation Sans'; font-size: 9pt; font-style: italic; color: #3A4250;
            margin-top: 5px; margin-bottom: 14px; }
p.toctitle { font-family: 'Liberation Sans'; font-size: 20pt; font-weight: bold; color: #123C78;
             margin-bottom: 18px; }
p.note { font-family: 'Liberation Sans'; font-size: 9.5pt; background-color: #EEF3FA;
         margin-top: 4px; margin-bottom: 10px; }
td { font-family: 'Liberation Sans'; font-size: 9.5pt; line-height: 115%; }
th { font-family: 'Liberation Sans'; font-size: 9.5pt; font-weight: bold; background-color: #DCE6F2;
     text-align: left; }
td.toc { font-family: 'Liberation Serif'; font-size: 10pt; line-height: 100%; }
td.tocchapter { font-family: 'Liberation Sans'; font-size: 10pt; font-weight: bold; line-height: 100%; }
span.key { font-family: 'Liberation Sans'; font-weight: bold; font-size: 9.5pt;
           background-color: #E6E9EE; }
span.file { font-family: 'DejaVu Sans Mono'; font-size: 9pt; }
li { margin-bottom: 3px; line-height: 122%; }
)";

// Table classes of the sources, spelled out for Qt's rich text.
QString expandTables(QString html) {
    // The tag is matched letter by letter: a table with a further attribute or other spacing in
    // its tag stays as it is.
    html.replace(QStringLiteral("<table class=\"grid\">"),
                 QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
                                "border=\"1\" style=\"border-collapse: collapse; "
                                "border-color: #A9B6C8; border-style: solid; "
                                "margin-top: 2px; margin-bottom: 10px;\">"));
    html.replace(QStringLiteral("<table class=\"plain\">"),
                 QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
                                "border=\"0\">"));
    return html;
}

// With an empty page list every entry shows "00", which takes the room of a two-digit number in
// the first layout. Otherwise pages must hold one number for each heading, in the same order. The
// title is a plain paragraph and not a heading, so headingPages() does not count it.
QString tocHtml(const QList<Heading>& headings, const QList<int>& pages) {
    QString html = QStringLiteral("<p class=\"toctitle\">Inhalt</p>\n"
                                  "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">\n");
    for (int k = 0; k < headings.size(); ++k) {
        const Heading& h = headings[k];
        const QString page = pages.isEmpty() ? QStringLiteral("00") : QString::number(pages[k]);
        if (h.level == 1) {
            // Both kinds of row fill four columns: here number, title over two columns and page;
            // below an empty cell, number, title and page. The three texts go in with one arg()
            // call, so a percent sign and digit inside a title is not taken for a place marker.
            html += QStringLiteral("<tr><td class=\"tocchapter\" width=\"7%\" style=\"padding-top: "
                                   "5px\">%1</td><td class=\"tocchapter\" colspan=\"2\" "
                                   "style=\"padding-top: 5px\">%2</td><td class=\"tocchapter\" "
                                   "align=\"right\" style=\"padding-top: 5px\">%3</td></tr>\n")
                        .arg(h.number, h.title, page);
        } else {
            html += QStringLiteral("<tr><td></td><td class=\"toc\" width=\"7%\">%1</td>"
                                   "<td class=\"toc\">%2</td><td class=\"toc\" align=\"right\">%3"
                                   "</td></tr>\n")
                        .arg(h.number, h.title, page);
        }
    }
    return html + QStringLiteral("</table>\n");
}

// Where the lines of a block lie, in document coordinates.
struct Span {
    double top = 0;
    double bottom = 0;
};

// Gives the extent of the text lines and not of the block, as the layout can push lines to the
// next page inside a block. A block without lines falls back to its bounding rectangle.
Span lines(QTextDocument& doc, const QTextBlock& block) {
    const QRectF r = doc.documentLayout()->blockBoundingRect(block);
    const QTextLayout* tl = block.layout();
    if (!tl || tl->lineCount() == 0) return {r.top(), r.bottom()};
    // Line positions count from the layout's own zero, which need not be the top of its bounding
    // rectangle. With the block at 1000 and the rectangle's own top at 20, the zero lies at 980,
    // and a first line at 20 comes out at 1000 again.
    const double origin = r.top() - tl->boundingRect().top();
    const QTextLine first = tl->lineAt(0);
    const QTextLine last = tl->lineAt(tl->lineCount() - 1);
    return {origin + first.y(), origin + last.y() + last.height()};
}

int pageOf(double y, double pageHeight) {
    return int(std::floor((y + 0.5) / pageHeight));
}

// An image takes up one character in the block's text, so the limit of one character leaves out
// pictures that stand within a sentence.
bool isFigure(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.isImageFormat() && f.toImageFormat().name().startsWith(QStringLiteral("fig:")) &&
            block.text().trimmed().size() <= 1)
            return true;
    }
    return false;
}

// Setting a block format replaces the whole of it, so the present one is copied and only the flag
// added. Margins, heading level and a break after the block survive.
void breakBefore(const QTextBlock& block) {
    QTextBlockFormat f = block.blockFormat();
    f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(f);
}

// A paragraph that the page parts so that one of its lines stands alone.
bool lonelyLine(QTextDocument& doc, const QTextBlock& block, double pageHeight) {
    // Counts the lines on the page of the first line and those after it. Five lines parted 1 and
    // 4, or 4 and 1, give true; 3 and 2 give false, as does a paragraph that stays whole. A
    // paragraph of two or three lines can therefore never be parted. Text in tables is left out,
    // since a break there belongs to the table.
    const QTextLayout* tl = block.layout();
    if (!tl || tl->lineCount() < 2 || QTextCursor(block).currentTable()) return false;
    const QRectF r = doc.documentLayout()->blockBoundingRect(block);
    const double origin = r.top() - tl->boundingRect().top();
    const int first = pageOf(origin + tl->lineAt(0).y(), pageHeight);
    int onFirst = 0;
    for (int k = 0; k < tl->lineCount(); ++k)
        onFirst += pageOf(origin + tl->lineAt(k).y(), pageHeight) == first;
    const int rest = tl->lineCount() - onFirst;
    return rest > 0 && (onFirst == 1 || rest == 1);
}

// The same for a table, which is a frame of the document and carries its page break in the frame
// format, not in the blocks of its cells.
void breakBefore(QTextFrame* frame) {
    QTextFrameFormat f = frame->frameFormat();
    f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    frame->setFrameFormat(f);
}

// Keeps every heading on the page of the text that follows it, every picture on the page of its
// caption and every table that fits on a page on one page, by moving them to the next page where
// the page would part them.
void keepTogether(QTextDocument& doc) {
    const double pageHeight = doc.pageSize().height();
    auto atTop = [](const QTextBlock& b) {
        return (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
    };
    // Each round makes one move at most and then starts again from the top, because a new break
    // shifts everything behind it and the positions measured before no longer hold. The limit ends
    // the work even if moves should undo each other.
    for (int round = 0; round < 200; ++round) {
        bool moved = false;
        // Tables first: moving one can part a heading from it, which the blocks then mend.
        for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
            // A table that already has its break is not looked at again; without this, one that
            // still crosses a page would be moved in every round.
            if (frame->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const QRectF r = doc.documentLayout()->frameBoundingRect(frame);
            // Tables of nine tenths of a page or more may be parted. The 1 taken off the bottom
            // keeps a table that ends exactly on the page edge on its page: with pages 1000 high,
            // a bottom of 1000 gives page 0 instead of 1.
            if (r.height() < pageHeight * 0.9 &&
                pageOf(r.top(), pageHeight) != pageOf(r.bottom() - 1, pageHeight)) {
                breakBefore(frame);
                moved = true;
                break;
            }
        }
        // Blocks are looked at only in a round that moved no table, and the loop ends with the
        // first block moved.
        for (QTextBlock b = doc.begin(); b.isValid() && !moved; b = b.next()) {
            const QTextBlock next = b.next();
            if (atTop(b)) continue;
            const bool heading = next.isValid() && b.blockFormat().headingLevel() > 0;
            // A picture counts as one with a caption only if the next block begins with this word.
            // Any other picture is treated as an ordinary paragraph.
            const bool figure = next.isValid() && isFigure(b) &&
                                next.text().startsWith(QStringLiteral("Abbildung"));
            if (!heading && !figure) {
                // No single line of a paragraph alone at the foot or the head of a page.
                if (lonelyLine(doc, b, pageHeight)) {
                    breakBefore(b);
                    moved = true;
                }
                continue;
            }
            // A heading needs only the first line of its text on its page, a picture the whole
            // caption. Stacked headings are mended one per round: if the lower one was moved to
            // its text, the next round finds the upper one on another page and passes the break up
            // to it.
            const Span mine = lines(doc, b);
            const Span theirs = lines(doc, next);
            const int from = pageOf(mine.top, pageHeight);
            const int to = pageOf(figure ? theirs.bottom - 1 : theirs.top, pageHeight);
            if (from != to) {
                // A table or paragraph moved to the next page takes its heading along: the
                // break goes before the heading instead.
                if (heading && atTop(next)) {
                    // If this break stayed, the text would start yet another page after the
                    // heading has moved, and the heading would stand alone on its page.
                    QTextBlockFormat f = next.blockFormat();
                    f.setPageBreakPolicy(f.pageBreakPolicy() &
                                         ~QTextFormat::PageBreak_AlwaysBefore);
                    QTextCursor(next).setBlockFormat(f);
                }
                // When the next block is the first cell of a table, the break sits in the table's
                // format and has to be cleared there.
                if (QTextTable* table = QTextCursor(next).currentTable()) {
                    QTextTableFormat f = table->format();
                    f.setPageBreakPolicy(f.pageBreakPolicy() &
                                         ~QTextFormat::PageBreak_AlwaysBefore);
                    table->setFormat(f);
                }
                breakBefore(b);
                moved = true;
            }
        }
        if (!moved) return;
    }
}

// The pages on which the headings begin, counted from the title page (page 1).
QList<int> headingPages(QTextDocument& doc, int count, int firstPage) {
    // Adds the page of each heading's first line to firstPage, so that with firstPage 2 a heading
    // on the document's fourth page, index 3, is on page 5.
    QList<int> pages;
    const double pageHeight = doc.pageSize().height();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0)
            pages << firstPage + pageOf(lines(doc, b).top, pageHeight);
    // Page numbers and headings are paired by position alone. One heading more or less in the
    // layout would shift the numbers of all that follow, so a mismatch stops the run.
    if (pages.size() != count)
        throw std::runtime_error("the headings of the text and of the layout do not match");
    return pages;
}

void paintTitlePage(QPainter& p, const QRectF page, const ManualSource& source) {
    // The band at the top: the game's own background texture, its frame and the title as the
    // window shows it.
    const QRectF band(0, 0, page.width(), mm(98));
    {
        // The texture is tiled at 96 pixels to the inch, 794 by 371 pixels for the band, and then
        // scaled up to it. Drawn straight in writer units, each tile would shrink to a twelfth of
        // that size. The loops step by the tile's size, so art() must give an image that is not
        // empty.
        const QSize cssPixels(int(std::ceil(kPageWidthMm / 25.4 * 96)),
                              int(std::ceil(98 / 25.4 * 96)));
        const QImage tile = art(QStringLiteral("hig"));
        QImage bandImage(cssPixels, QImage::Format_RGB32);
        QPainter bp(&bandImage);
        for (int x = 0; x < bandImage.width(); x += tile.width())
            for (int y = 0; y < bandImage.height(); y += tile.height())
                bp.drawImage(x, y, tile);
        bp.end();
        p.drawImage(band, bandImage);
        p.fillRect(QRectF(0, band.bottom() - mm(1.6), page.width(), mm(1.6)),
                   QColor(0x00, 0x70, 0xF0));
    }
    QFont title(QStringLiteral("Liberation Sans"));
    title.setBold(true);
    title.setPointSizeF(66);
    p.setFont(title);
    const QRectF titleBox(0, mm(22), page.width(), mm(36));
    p.setPen(Qt::black);
    // The black copy, shifted 1.1 mm up and to the left, must come first, so that the yellow title
    // covers it and leaves only its edge as a shadow.
    p.drawText(titleBox.translated(-mm(1.1), -mm(1.1)), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Quadrolix"));
    p.setPen(QColor(0xFF, 0xFF, 0x00));
    p.drawText(titleBox, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Quadrolix"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPointSizeF(22);
    p.setFont(sub);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, mm(60), page.width(), mm(14)), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Spielanleitung"));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPointSizeF(12.5);
    p.setFont(line);
    p.setPen(QColor(0xFF, 0xFF, 0xA6));
    p.drawText(QRectF(0, mm(75), page.width(), mm(10)), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Kästchen erobern gegen den Computer"));

    // A game in progress, as the window shows it.
    const QImage game = figure(QStringLiteral("spiel"));
    // The width is fixed and the height follows the picture: one of 800 by 600 pixels becomes 150
    // by 112.5 mm. The larger rectangle filled beneath it shows as a border of 0.8 mm.
    const double w = mm(150);
    const double h = w * game.height() / game.width();
    const QRectF at((page.width() - w) / 2, mm(120), w, h);
    p.fillRect(at.adjusted(-mm(0.8), -mm(0.8), mm(0.8), mm(0.8)), QColor(0x40, 0x46, 0x52));
    p.drawImage(at, game);

    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSizeF(10.5);
    p.setFont(small);
    p.setPen(kQuiet);
    p.drawText(QRectF(0, at.bottom() + mm(8), page.width(), mm(8)), Qt::AlignHCenter,
               QStringLiteral("Ein Spiel auf dem Feld „Normalo“ im Computer-Modus „Exakt“"));
    QFont version(QStringLiteral("Liberation Sans"));
    version.setPointSizeF(11);
    version.setBold(true);
    p.setFont(version);
    p.setPen(kAccent);
    // Version and last line are placed from the foot of the page, while the caption above hangs
    // from the picture's lower edge; a much taller picture would run the two into each other.
    p.drawText(QRectF(0, page.height() - mm(34), page.width(), mm(8)), Qt::AlignHCenter,
               QStringLiteral("Version ") + source.version);
    p.setFont(small);
    p.setPen(kQuiet);
    p.drawText(QRectF(0, page.height() - mm(27), page.width(), mm(8)), Qt::AlignHCenter,
               QStringLiteral("Punkte und Kästchen für einen Spieler gegen den Computer"));
}

// Expects page coordinates and no clip, so writeManual() calls it after restoring the painter. The
// rule lies at 16.5 mm, above the text, which begins at 27 mm.
void paintHeadAndFoot(QPainter& p, const QRectF page, int number, const QString& chapter) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8.5);
    p.setFont(f);
    p.setPen(kQuiet);
    const double left = mm(kLeftMm), right = page.width() - mm(kRightMm);
    const double head = mm(kHeadMm);
    p.drawText(QRectF(left, head - mm(5), right - left, mm(5)), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Quadrolix – Spielanleitung"));
    p.drawText(QRectF(left, head - mm(5), right - left, mm(5)), Qt::AlignRight | Qt::AlignBottom,
               chapter);
    p.setPen(QPen(QColor(0xB8, 0xC2, 0xD0), mm(0.25)));
    p.drawLine(QPointF(left, head + mm(1.5)), QPointF(right, head + mm(1.5)));
    QFont n(QStringLiteral("Liberation Sans"));
    n.setPointSizeF(9.5);
    p.setFont(n);
    p.setPen(kInk);
    const double foot = page.height() - mm(kFootMm);
    p.drawText(QRectF(left, foot - mm(5), right - left, mm(5)), Qt::AlignHCenter | Qt::AlignBottom,
               QString::number(number));
}

} // namespace

// Reads the chapters in the order of their file names, which thus sets the order in the manual;
// "10.html" comes before "2.html". A folder that does not exist gives an empty list and fails like
// an empty one. Only the chapters are filled in here, not the version.
ManualSource readSource(const QString& folder) {
    ManualSource source;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) throw std::runtime_error("no chapters in " + folder.toStdString());
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + f.fileName().toStdString());
        source.chapters << QString::fromUtf8(f.readAll());
    }
    return source;
}

void writeManual(const ManualSource& source, const QString& pdfPath) {
    const Prepared text = prepare(source.chapters);

    // The PDF grows under another name in the same folder, so a failure while laying out or
    // painting leaves an earlier manual untouched. A partial file left from a previous run is
    // removed first.
    const QString partial = pdfPath + QStringLiteral(".part");
    QFile::remove(partial);
    {
        // The writer lives only in this block, so that it has let go of the file before the rename
        // below.
        QPdfWriter writer(partial);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // With no margins the painter's origin is the corner of the paper, as the millimetre
        // measures above expect. The page rectangle is read after size, margins and resolution are
        // set, because width() and height() depend on all three.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(kDpi);
        writer.setTitle(QStringLiteral("Quadrolix – Spielanleitung"));
        writer.setCreator(QStringLiteral("Quadrolix"));
        const QRectF page(0, 0, writer.width(), writer.height());

        QTextDocument doc;
        // Laying out for the writer makes document units equal to its units, so point sizes and
        // body size agree. At screen resolution the text would come out tiny on a page of about
        // 7748 by 11575 units.
        doc.documentLayout()->setPaintDevice(&writer);
        doc.setUseDesignMetrics(true);
        doc.setDocumentMargin(0);
        QFont base(QStringLiteral("Liberation Serif"));
        base.setPointSizeF(11);
        doc.setDefaultFont(base);
        // The style sheet applies only to HTML set after it, so it has to come before setHtml().
        doc.setDefaultStyleSheet(QString::fromUtf8(kStyle));
        const QSizeF body(page.width() - mm(kLeftMm) - mm(kRightMm),
                          page.height() - mm(kTopMm) - mm(kBottomMm));
        doc.setPageSize(body);
        for (const QString& name : text.figures)
            doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("fig:") + name),
                            figure(name));

        // Lay out with place-holders for the page numbers, keep headings and pictures with what
        // belongs to them, then fill in the numbers (they take no more room than the holders).
        const QString chapters = expandTables(text.html);
        QList<int> pages;
        // The first round runs with an empty page list, the second prints the numbers found, and a
        // round that finds the same numbers again ends the loop with the right ones in the
        // document. setHtml() builds the document anew and drops the added breaks, so
        // keepTogether() runs every time.
        for (int round = 0; round < 3; ++round) {
            doc.setHtml(QStringLiteral("<html><body>") + tocHtml(text.headings, pages) + chapters +
                        QStringLiteral("</body></html>"));
            keepTogether(doc);
            const QList<int> found = headingPages(doc, int(text.headings.size()), 2);
            if (found == pages) break;
            pages = found;
        }

        // The running head names the chapter a page belongs to.
        QStringList chapterOfPage(doc.pageCount() + 2);
        // Each chapter writes its name from its first page to the end, and the next one overwrites
        // the rest: with chapters on pages 4 and 9, the first keeps 4 to 8. Pages before the first
        // chapter stay empty and get "Inhalt" below. The list is indexed by printed number, whose
        // highest is the page count plus 1.
        for (int k = 0; k < text.headings.size(); ++k)
            if (text.headings[k].level == 1)
                for (int pg = pages[k]; pg < chapterOfPage.size(); ++pg)
                    chapterOfPage[pg] =
                        text.headings[k].number + QStringLiteral("  ") + text.headings[k].title;

        QPainter p;
        if (!p.begin(&writer)) throw std::runtime_error("cannot write " + pdfPath.toStdString());
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Pictures keep every pixel: no lossy compression of the pixel art.
        p.setRenderHint(QPainter::LosslessImageRendering);
        paintTitlePage(p, page, source);
        // The writer opens with a page of its own, which the title has taken, so each document
        // page needs newPage() first. Document page 0 is therefore number 2, matching the first
        // page given to headingPages().
        for (int k = 0; k < doc.pageCount(); ++k) {
            writer.newPage();
            const int number = k + 2;
            p.save();
            // The document is one long strip. Moving it up by k body heights brings page k to the
            // top margin: for k = 2, the strip's position 2 * body.height() lands at 27 mm.
            p.translate(mm(kLeftMm), mm(kTopMm) - k * body.height());
            QAbstractTextDocumentLayout::PaintContext ctx;
            // Lines that only touch the page's edge belong to the neighbouring page: drawn
            // here too, they would be clipped out of sight but stay in the text of this page.
            ctx.clip = QRectF(0, k * body.height() + 1, body.width(), body.height() - 2);
            ctx.palette.setColor(QPalette::Text, kInk);
            // The context's clip lets the layout pass over blocks outside it; the painter's clip
            // cuts what reaches across the edge, such as a paragraph that goes on to the next
            // page.
            p.setClipRect(ctx.clip);
            doc.documentLayout()->draw(&p, ctx);
            p.restore();
            const QString chapter = chapterOfPage.value(number);
            paintHeadAndFoot(p, page, number,
                             chapter.isEmpty() ? QStringLiteral("Inhalt") : chapter);
        }
        if (!p.end()) throw std::runtime_error("cannot write " + pdfPath.toStdString());
    }
    // QFile::rename() does not overwrite an existing file, so the old manual has to go first.
    QFile::remove(pdfPath);
    if (!QFile::rename(partial, pdfPath))
        throw std::runtime_error("cannot write " + pdfPath.toStdString());
}

} // namespace quadrolix::manual
