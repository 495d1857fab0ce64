// A main window on a private temporary folder: its own settings file, pointer folder and
// (optionally) an info document; the real user's files are never touched.
#pragma once

#include "Unit1.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}

struct WindowOptions {
    int stelle = 3;
    int hell = 2;
    bool infoDocument = false;
    bool writeSettings = true;
};

class TestWindow {
public:
    explicit TestWindow(WindowOptions o = {});
    ~TestWindow();

    quadrolix::ui::TForm1& form() { return *m_form; }
    quadrolix::ui::TForm1* operator->() { return m_form.get(); }
    QString settingsPath() const;
    QString tempFolder() const;
    // Destroys the window (its shutdown step runs).
    void close() { m_form.reset(); }
    // The window's picture as a person would see it, in the active look.
    QImage grab();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<quadrolix::ui::TForm1> m_form;
};
