// The floor for start-up and idle: a bare 800 x 600 frameless Qt window filled with one colour,
// centred on the screen, built from Qt Widgets alone. The start-up benchmark times it against
// the game. With --text it also draws one word in the game's title font (Arial, 29 px, bold),
// which shows what setting up the system's fonts costs a window by itself. With --squares two
// 20-pixel squares swing to and fro by 7 pixels, one pixel every 55 ms, as the game's two hint
// arrows do while it waits: the idle benchmark's floor for an animated window.
#include <QApplication>
#include <QByteArrayView>
#include <QPainter>
#include <QScreen>
#include <QTimer>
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

class Square : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0xFF8000)); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bare window;
    const QByteArrayView mode = argc > 1 ? QByteArrayView(argv[1]) : QByteArrayView();
    window.text = mode == "--text";
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.setWindowTitle(QStringLiteral("startup-bare"));
    window.setFixedSize(800, 600);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(a.x() + (a.width() - window.width()) / 2,
                a.y() + (a.height() - window.height()) / 2);
    QTimer timer;
    int step = 0;
    bool forward = true;
    if (mode == "--squares") {
        auto* up = new Square(&window);
        auto* left = new Square(&window);
        up->setGeometry(700, 480, 20, 20);
        left->setGeometry(600, 40, 20, 20);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &window, [&, up, left] {
            const int d = forward ? 1 : -1;
            step += d;
            up->move(up->x(), up->y() - d);
            left->move(left->x() - d, left->y());
            if (step == 7 || step == 0) forward = !forward;
        });
        timer.start(55);
    }
    window.show();
    return app.exec();
}
