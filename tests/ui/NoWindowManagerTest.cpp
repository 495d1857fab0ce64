// The windows on a display without a window manager: nobody but the program gives the keyboard
// to a window there.
#include "WindowFixture.h"

#include "Unit5.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quadrolix;
using namespace quadrolix::ui;

// When a dialog that had the keyboard closes, the main window gets it back: otherwise the keys
// would go to the screen's root, and the board would take none until the player clicked.
TEST(NoWindowManager, TheMainWindowGetsTheKeyboardBackWhenADialogCloses) {
    TestWindow w;
    w->zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.form(); }));
    TForm5& message = *w->form5();
    bool hadIt = false;
    w.pacer().onIdle = [&] {
        if (message.isHidden()) return;
        hadIt = QTest::qWaitFor([&] { return QApplication::activeWindow() == &message; });
        QTest::keyClick(&message, Qt::Key_Return);
    };
    EXPECT_TRUE(w->message(QStringLiteral("Fehler beim Öffnen der Datei"), kOpenFailedTop,
                           QStringLiteral("Quadrolix_Info.pdf")));
    EXPECT_TRUE(hadIt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.form(); }));
}
