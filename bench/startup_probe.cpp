// One start of a window, for the start-up benchmark: "bare" opens an empty 800 x 600 frameless
// window, "program" opens the main window as the program does. Either prints "painted" once its
// first frame is on the screen and ends.
#include "Platform.h"
#include "Unit1.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Reports the first paint of the window it watches, once the frame has gone to the screen.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool m_seen = false;
};

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::gray); }
};

void centre(QWidget& w) {
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    w.move(a.x() + (a.width() - w.width()) / 2, a.y() + (a.height() - w.height()) / 2);
}

} // namespace

int main(int argc, char** argv) {
    const bool program = argc > 1 && std::strcmp(argv[1], "program") == 0;
    QApplication app(argc, argv);
    FirstPaint watcher;
    std::unique_ptr<QWidget> window;
    if (program) {
        using namespace quadrolix;
        QCoreApplication::setApplicationName(ui::kAppTitle);
        ui::Umgebung env;
        env.settingsPath = QDir::home().filePath(QStringLiteral("Quadrolix_x.mrk"));
        env.tempFolder = platform::privateTempFolder();
        env.programFile = QCoreApplication::applicationFilePath();
        auto form = std::make_unique<ui::TForm1>(env);
        form->setWindowTitle(ui::kCaption);
        window = std::move(form);
    } else {
        window = std::make_unique<Bare>();
        window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window->setFixedSize(800, 600);
    }
    // The main window's surface covers it whole, so its first paint is the window's first frame.
    QWidget* painted = window.get();
    if (program) painted = static_cast<quadrolix::ui::TForm1*>(window.get())->Image1;
    painted->installEventFilter(&watcher);
    centre(*window);
    window->show();
    return app.exec();
}
