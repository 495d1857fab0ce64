// What the program asks of the desktop: the registered PDF viewer, refusing to open what cannot
// be shown, and finding another window by its title on a real X server.
#include "Desktop.h"
#include "Eventually.h"
#include "PrivateHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace quadrolix::platform;
using quadrolix::testsupport::eventually;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// A desktop of its own: a private home with nothing registered but what a test writes.
class PrivateDesktop {
public:
    PrivateDesktop() { m_home.enter(); }
    // A file of the desktop: below "config/" the user's configuration, "data/" the user's data,
    // "etc/" the system's configuration and "share/" the system's data.
    QString path(const QString& name) const {
        const QString folder = name.section('/', 0, 0), rest = name.section('/', 1);
        if (folder == "config") return m_home.configHome() + '/' + rest;
        if (folder == "data") return m_home.dataHome() + '/' + rest;
        if (folder == "etc") return m_home.configDirs() + '/' + rest;
        if (folder == "share") return m_home.dataDirs() + '/' + rest;
        return m_home.filePath(name);
    }
    void registerPdf(const char* entry) {
        write(path("config/mimeapps.list"),
              QByteArray("[Default Applications]\napplication/pdf=") + entry + "\n");
    }
    void entry(const char* name, const QString& program) {
        write(path("data/applications/") + name,
              "[Desktop Entry]\nType=Application\nName=Anzeige\nExec=" + program.toUtf8() +
                  " %f\nMimeType=application/pdf;\n");
    }

private:
    quadrolix::testsupport::PrivateHome m_home;
};

} // namespace

TEST(DefaultHandler, OnlyAViewerThatIsReallyThereCounts) {
    struct Row {
        const char* name;
        const char* registered; // the entry named in mimeapps.list, or none
        const char* entry;      // the entry that exists, or none
        QString program;
        const char* expected;
    };
    const Row rows[] = {
        {"registered and there", "anzeige.desktop", "anzeige.desktop", "/bin/true",
         "anzeige.desktop"},
        {"registered, entry missing", "anzeige.desktop", nullptr, "/bin/true", ""},
        {"registered, its program missing", "anzeige.desktop", "anzeige.desktop",
         "/nonexistent/anzeige", ""},
        // The desktop's own choice: an installed viewer that says it shows PDF documents.
        {"nothing registered, a viewer installed", nullptr, "anzeige.desktop", "/bin/true",
         "anzeige.desktop"},
        {"nothing registered, its program missing", nullptr, "anzeige.desktop",
         "/nonexistent/anzeige", ""},
        {"nothing registered, nothing installed", nullptr, nullptr, "", ""},
        {"program found on the PATH", "anzeige.desktop", "anzeige.desktop", "true",
         "anzeige.desktop"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PrivateDesktop desktop;
        if (row.registered) desktop.registerPdf(row.registered);
        if (row.entry) desktop.entry(row.entry, row.program);
        EXPECT_EQ(defaultHandler("application/pdf"), QString::fromLatin1(row.expected));
        EXPECT_EQ(pdfViewer(), *row.expected != 0);
    }
}

namespace {

// What the desktop's own query answers (its first line), for comparison.
QString queried(const char* mimeType) {
    QProcess query;
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"), {"query", "default", mimeType});
    if (!query.waitForFinished(10000)) return QStringLiteral("<no answer>");
    return QString::fromUtf8(query.readAllStandardOutput()).section('\n', 0, 0).trimmed();
}

} // namespace

// The lookup reads the desktop's files as its query does: the desktop's own list before the
// common one, the configuration before the data folders, an entry whose program is gone
// skipped, then the index of what the installed programs open, then the installed entry that
// prefers itself most. Every row is also asked of the desktop's query itself.
TEST(DefaultHandler, ReadsTheFilesTheDesktopsQueryReads) {
    struct Row {
        const char* name;
        const char* desktop; // XDG_CURRENT_DESKTOP, or none
        std::function<void(PrivateDesktop&)> prepare;
        const char* expected;
    };
    auto list = [](PrivateDesktop& d, const QString& file, const char* entry) {
        write(d.path(file), QByteArray("[Added Associations]\napplication/pdf=andere.desktop;\n"
                                       "[Default Applications]\napplication/pdf=") +
                                entry + ";andere.desktop;\n");
    };
    const Row rows[] = {
        {"the desktop's own list first", "Anders:Zweit",
         [&](PrivateDesktop& d) {
             d.entry("eins.desktop", "/bin/true");
             d.entry("zwei.desktop", "/bin/true");
             list(d, "config/mimeapps.list", "eins.desktop");
             list(d, "config/zweit-mimeapps.list", "zwei.desktop");
         },
         "zwei.desktop"},
        {"an entry without its program is passed over", nullptr,
         [&](PrivateDesktop& d) {
             d.entry("weg.desktop", "/nonexistent/weg");
             d.entry("da.desktop", "/bin/true");
             list(d, "config/mimeapps.list", "weg.desktop");
             list(d, "share/applications/mimeapps.list", "da.desktop");
         },
         "da.desktop"},
        {"the configuration before the data folders", nullptr,
         [&](PrivateDesktop& d) {
             d.entry("eins.desktop", "/bin/true");
             d.entry("zwei.desktop", "/bin/true");
             list(d, "etc/mimeapps.list", "eins.desktop");
             list(d, "data/applications/mimeapps.list", "zwei.desktop");
         },
         "eins.desktop"},
        {"the index of the installed programs", nullptr,
         [&](PrivateDesktop& d) {
             d.entry("index.desktop", "/bin/true");
             d.entry("anderes.desktop", "/bin/true");
             write(d.path("share/applications/mimeinfo.cache"),
                   "[MIME Cache]\nimage/png=anderes.desktop;\napplication/pdf=index.desktop;"
                   "anderes.desktop;\n");
         },
         "index.desktop"},
        {"the index names a program that is gone", nullptr,
         [&](PrivateDesktop& d) {
             d.entry("index.desktop", "/nonexistent/index");
             d.entry("anderes.desktop", "/bin/true");
             write(d.path("share/applications/mimeinfo.cache"),
                   "[MIME Cache]\napplication/pdf=index.desktop;anderes.desktop;\n");
         },
         ""},
        {"the installed entry that prefers itself most", nullptr,
         [&](PrivateDesktop& d) {
             d.entry("a.desktop", "/bin/true");
             write(d.path("share/applications/b.desktop"),
                   "[Desktop Entry]\nType=Application\nName=B\nExec=/bin/true %f\n"
                   "MimeType=application/pdf;\nInitialPreference=5\n");
             d.entry("c.desktop", "/bin/true");
         },
         "b.desktop"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PrivateDesktop desktop;
        if (row.desktop) qputenv("XDG_CURRENT_DESKTOP", row.desktop);
        row.prepare(desktop);
        EXPECT_EQ(defaultHandler("application/pdf"), QString::fromLatin1(row.expected));
        if (*row.expected) {
            EXPECT_EQ(queried("application/pdf"), QString::fromLatin1(row.expected));
        }
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
}

TEST(DefaultHandler, WithoutTheDesktopsQueryThereIsNone) {
    PrivateDesktop desktop;
    desktop.registerPdf("anzeige.desktop");
    desktop.entry("anzeige.desktop", "/bin/true");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", desktop.path("nothing").toUtf8());
    EXPECT_EQ(defaultHandler("application/pdf"), "");
    qputenv("PATH", path);
    EXPECT_EQ(defaultHandler(""), "");
}

TEST(OpenDocument, RefusesAMissingFileAndADocumentWithoutViewer) {
    PrivateDesktop desktop;
    const QString pdf = desktop.path("Quadrolix_Info.pdf");
    write(pdf, "%PDF-1.4\n");
    EXPECT_FALSE(openDocument(pdf)); // nothing registered for it
    desktop.registerPdf("anzeige.desktop");
    desktop.entry("anzeige.desktop", "/bin/true");
    EXPECT_FALSE(openDocument(desktop.path("missing/Quadrolix_Info.pdf")));
    EXPECT_FALSE(openDocument(desktop.path(""))); // a folder is no document
    EXPECT_FALSE(openPage(QUrl()));
}

TEST(WindowTitles, AVisibleWindowIsFoundByPartOfItsTitle) {
    QWidget other;
    other.setWindowTitle(QStringLiteral("Ärger – Quadrolix_Info.pdf"));
    other.setGeometry(10, 10, 200, 80);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    flushWindowSystem();
    // The window manager lists a window a moment after it is on the screen (the program waits
    // for its viewer's window in the same way).
    EXPECT_TRUE(
        eventually([] { return fenstersuche("Quadrolix_Info.pdf") == TitleSearch::found; }));
    EXPECT_EQ(fenstersuche("Ärger"), TitleSearch::found);
    EXPECT_EQ(fenstersuche("quadrolix_info.pdf"), TitleSearch::notFound); // case matters
    EXPECT_EQ(fenstersuche("Quadrolix_Info.pdf2"), TitleSearch::notFound);
    other.hide();
    EXPECT_TRUE(
        eventually([] { return fenstersuche("Quadrolix_Info.pdf") == TitleSearch::notFound; }));
}

int main(int argc, char** argv) {
    const quadrolix::testsupport::PrivateHome home;
    home.enter();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
