// A main window on a private temporary folder, and the test program's entry.
#include "WindowFixture.h"

#include "Application.h"
#include "Options.h"
#include "PrivateHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace quadrolix::ui;

TestWindow::TestWindow(WindowOptions o) {
    QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
    QFile::setPermissions(tempFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (o.writeSettings) {
        Options opt;
        opt.stelle = o.stelle;
        opt.hell = o.hell;
        saveOptions(settingsPath(), opt);
    }
    Umgebung env;
    env.settingsPath = settingsPath();
    env.tempFolder = tempFolder();
    env.programFile = QCoreApplication::applicationFilePath();
    env.infoDocument = m_dir.filePath(QStringLiteral("Quadrolix_Info.pdf"));
    if (o.infoDocument) {
        QFile f(env.infoDocument);
        if (f.open(QIODevice::WriteOnly)) f.write("%PDF-1.4\n");
    }
    env.betrachter = [] { return true; };
    env.pacer = &m_pacer;
    env.dialogWait = &m_pacer;
    m_form = std::make_unique<TForm1>(env);
    m_access = std::make_unique<TForm1Access>(*m_form);
    if (o.dialogs) m_access->makeDialogs();
    m_access->timer1().stop(); // tests step the arrows themselves
}

TestWindow::~TestWindow() {
    close();
}

QString TestWindow::settingsPath() const {
    return m_dir.filePath(QStringLiteral("Quadrolix_x.mrk"));
}
QString TestWindow::tempFolder() const {
    return m_dir.filePath(QStringLiteral("tmp"));
}

QImage TestWindow::grab() {
    m_access->frame().myactivate();
    m_access->timer1().stop();
    return m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int main(int argc, char** argv) {
    // Keep everything the program might look up inside a private folder.
    const quadrolix::testsupport::PrivateHome home;
    home.enter();
    // The program's own application object, which hands escaping errors to one handler.
    quadrolix::Application app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
