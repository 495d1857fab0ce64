// The floor for start-up: a bare 800 x 600 frameless Qt window filled with one colour, centred
// on the screen, built from Qt Widgets alone. The start-up benchmark times it against the game.
// With --text it also draws one word in the game's title font (Arial, 29 px, bold), which
// shows what setting up the system's fonts costs a window by itself.
#include <QApplication>
#include <QByteArrayView>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class Bare : public QWidget {
public:
    bool text = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x2A7F62));
        if (!text) return;
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(29);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QPoint(20, 40), QStringLiteral("Quadrolix"));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bare window;
    window.text = argc > 1 && QByteArrayView(argv[1]) == "--text";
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
