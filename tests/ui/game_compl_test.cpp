/*
 * Tests the game-complete window. It checks the window's laid-out size, banner and OK button. It
 * also checks that only OK, Enter or the close box closes it, that it is deleted once closed, and
 * that it is centred on the screen.
 */
#include "test_main.h"
#include "ui/windows/game_compl.h"
#include "window_test.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

// The game-complete banner: shown in the middle of the screen, closed by
// "OK", Enter or the close box, and gone once closed.
class GameComplTest : public WindowTest {
    Q_OBJECT

private slots:

    void looksAsLaidOut()
    {
        Tgame_compl window(main_.get());
        QCOMPARE(window.windowTitle(), QStringLiteral("Game Complete!"));
        QCOMPARE(window.size(), QSize(478, 112));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        auto* banner = part<QLabel>(&window, "Image1");
        QCOMPARE(banner->geometry(), QRect(40, 8, 403, 61));
        QVERIFY(!banner->pixmap().isNull());
        auto* ok = part<QPushButton>(&window, "OKButton");
        QCOMPARE(ok->geometry(), QRect(193, 78, 104, 27));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->font().pixelSize(), 15);
        // OK is the default button, the one Enter is expected to press in the "enter" data row.
        QVERIFY(ok->isDefault());
    }

    void closesByOkEnterOrCloseBoxOnly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click OK") << "click";
        QTest::newRow("enter") << "enter";
        QTest::newRow("close box") << "closebox";
    }

    void closesByOkEnterOrCloseBoxOnly()
    {
        QFETCH(QString, how);
        bool openAfterEscape = false;
        bool stuck = false;
        QPoint placed;
        QSize outer;
        // The callback runs once the window is shown modally; it records the frame, then presses
        // Escape, which must leave the window open, before closing it the row's way.
        whenModalShown(
            [&](QWidget* window) {
                placed = window->frameGeometry().topLeft();
                outer = window->frameGeometry().size();
                pressKey(window, Qt::Key_Escape);
                openAfterEscape = window->isVisible();
                if (how == QLatin1String("click")) {
                    QTest::mouseClick(part<QPushButton>(window, "OKButton"), Qt::LeftButton);
                } else if (how == QLatin1String("enter")) {
                    pressKey(window, Qt::Key_Return);
                } else {
                    window->close();
                }
            },
            &stuck);
        showGameComplete(main_.get());
        QVERIFY(!stuck);
        QVERIFY(openAfterEscape);
        // No Tgame_compl child of the main window remains, so closing also deletes the window.
        QVERIFY(main_->findChildren<Tgame_compl*>().isEmpty());

        // Placed in the middle of the screen, wherever the main window is.
        const QRect screen = main_->screen()->geometry();
        // The frame is centred on the screen: a 1920 x 1080 screen at (0, 0) with a 480 x 140
        // frame gives (720, 470).
        QCOMPARE(placed, QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                                screen.top() + (screen.height() - outer.height()) / 2));
    }

private:
};

TARVO_TEST_MAIN(GameComplTest)
#include "game_compl_test.moc"
