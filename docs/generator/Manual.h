// Sets the manual: title page, contents, the numbered chapters with their pictures, running
// heads and page numbers on A4, written as a PDF by Qt's own PDF writer.
#pragma once

#include <QString>
#include <QStringList>

namespace quadrolix::manual {

struct ManualSource {
    QStringList chapters; // chapter sources in order (see Markup.h)
    QString version;      // "1.0"
};

// Reads the chapter files (*.html, in the order of their names) of a folder. Throws
// std::runtime_error when there are none or one cannot be read.
ManualSource readSource(const QString& folder);

// Writes the manual to pdfPath. Throws std::runtime_error on any fault: a picture the text names
// that cannot be painted, a file that cannot be written.
void writeManual(const ManualSource& source, const QString& pdfPath);

} // namespace quadrolix::manual
