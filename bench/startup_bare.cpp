// The floor for start-up: a bare 800 x 600 frameless Qt window filled with one colour, centred
// on the screen, built from Qt Widgets alone. The start-up benchmark times it against the game.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x2A7F62)); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bare window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.setWindowTitle(QStringLiteral("startup-bare"));
    window.setFixedSize(800, 600);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(a.x() + (a.width() - window.width()) / 2,
                a.y() + (a.height() - window.height()) / 2);
    window.show();
    return app.exec();
}
