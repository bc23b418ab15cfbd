/*
 * Tests the message window Ttextform, built on the main window and the recording sound player that
 * WindowTest supplies. Each test first tells whenModalShown what to do once the window is up, then
 * calls show_message. Values are captured inside that callback and checked only after show_message
 * returns, when the window has closed. The data rows pair each cause number with its text and its
 * font size in pixels.
 */
#include "test_main.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/textform.h"
#include "window_test.h"

#include <QLabel>
#include <QTimer>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

// The message window: one text per cause, centred; closed by its timer
// (silently) or by its button (with the button sound).
class TextformTest : public WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        WindowTest::init();
        // The form gets the recording player, so sounds_.events lists exactly what it played
        // during each test.
        form_ = std::make_unique<Ttextform>(main_.get(), sounds_.player());
    }

    void cleanup()
    {
        // Reset before the base cleanup, so the form is gone before main_, which it was built on,
        // is torn down.
        form_.reset();
        WindowTest::cleanup();
    }

    void looksAsLaidOut()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Tarvo2"));
        // The centring check in showsTheCauseCentred uses this same width of 392.
        QCOMPARE(form_->size(), QSize(392, 95));
        QVERIFY(!(form_->windowFlags() & Qt::WindowCloseButtonHint));
        auto* button = part<OkButton>(form_.get(), "Button1");
        QCOMPARE(button->geometry(), QRect(156, 64, 88, 27));
        // The button is a picture only: it has no text and its icon must be set.
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }

    void showsTheCauseCentred_data()
    {
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        // Pixels are the named point sizes times 4/3, rounded down: 18 pt gives 24, 16 pt gives
        // 21.33 and so 21, and 15 pt gives 20.
        QTest::newRow("game over, 18 pt") << 0 << "GAME OVER!" << 24;
        QTest::newRow("own tail") << 1 << "You've eaten yourself" << 21;
        QTest::newRow("stone") << 2 << "You've eaten the stone" << 21;
        QTest::newRow("fence") << 3 << "You've eaten the fence" << 21;
        QTest::newRow("level complete") << 4 << "Level Complete!" << 21;
        QTest::newRow("wall") << 5 << "You've eaten the wall" << 21;
        QTest::newRow("brick") << 6 << "You've eaten the brick" << 21;
        QTest::newRow("game complete") << 7 << "GAME COMPLETE!!!" << 21;
        QTest::newRow("death bonus, 15 pt") << 8 << "You've eaten death-bonus" << 20;
        QTest::newRow("out of time, 18 pt") << 9 << "Out of Time!" << 24;
    }

    void showsTheCauseCentred()
    {
        QFETCH(int, cause);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QString shown;
        int pixelSize = 0;
        int left = -1;
        int width = 0;
        // The label is read while the window is open, and the click then ends the showing so that
        // show_message can return.
        whenModalShown([&](QWidget* window) {
            auto* label = part<QLabel>(window, "text");
            shown = label->text();
            pixelSize = label->font().pixelSize();
            left = label->x();
            width = label->width();
            QTest::mouseClick(part<OkButton>(window, "Button1"), Qt::LeftButton);
        });
        form_->show_message(cause);
        QCOMPARE(shown, text);
        QCOMPARE(pixelSize, pixels);
        // Integer centring inside the 392-pixel form: a label 200 wide must start at (392 - 200) /
        // 2 = 96.
        QCOMPARE(left, (392 - width) / 2);
        // The label must be at least as wide as the text measured in the same font and size, so no
        // letter is cut off.
        QVERIFY(width >= QFontMetrics(comicFont(pixels)).horizontalAdvance(text));
    }

    // A cause outside 0..9 keeps the last text, at 16 points.
    void unknownCauseKeepsTheLastText()
    {
        // This first showing only sets the text to cause 0's "GAME OVER!". Its button closes it at
        // once.
        whenModalShown([](QWidget* window) { window->findChild<OkButton*>()->click(); });
        form_->show_message(0);
        QString shown;
        int pixelSize = 0;
        whenModalShown([&](QWidget* window) {
            shown = part<QLabel>(window, "text")->text();
            pixelSize = part<QLabel>(window, "text")->font().pixelSize();
            window->findChild<OkButton*>()->click();
        });
        // 12 lies outside 0..9, so the text must still read "GAME OVER!" from the call before.
        form_->show_message(12);
        QCOMPARE(shown, QStringLiteral("GAME OVER!"));
        // 21, not the 24 that cause 0 had: the size changes even though the text is kept.
        QCOMPARE(pixelSize, 21);
    }

    void timerClosesSilently()
    {
        bool stuck = false;
        // A 50 ms interval lets the timer close the window well before any test timeout.
        form_->setCloseInterval(50);
        // The empty callback leaves the closing to the timer, and stuck must still be false
        // afterwards.
        whenModalShown([](QWidget*) {}, &stuck);
        form_->show_message(4);
        QVERIFY(!stuck);
        QVERIFY(!form_->isVisible());
        // The timer closes with result 1, the same result the button gives.
        QCOMPARE(form_->result(), 1);
        QVERIFY(sounds_.events.empty());
        QVERIFY(!part<QTimer>(form_.get(), "Timer1")->isActive());
    }

    // Enter, Space and a click press the button, which has the focus; each
    // plays the button sound once and stops the timer.
    void buttonClosesWithItsSound_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("click") << 0;
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }

    void buttonClosesWithItsSound()
    {
        QFETCH(int, key);
        bool focused = false;
        whenModalShown([&](QWidget* window) {
            auto* button = part<OkButton>(window, "Button1");
            // Focus is read before anything is pressed: Enter and Space reach the button only when
            // it has the focus.
            focused = window->focusWidget() == button;
            if (key == 0) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                // Key 0 stands for the click row; every other row sends its key to the window.
                pressKey(window, key);
            }
        });
        form_->show_message(1);
        QVERIFY(focused);
        QCOMPARE(form_->result(), 1);
        // Exactly one entry: the sound plays once, not once per key event.
        QCOMPARE(sounds_.events, std::vector<int>{tarvo::snd_button});
        QVERIFY(!part<QTimer>(form_.get(), "Timer1")->isActive());
    }

    void escapeDoesNotClose()
    {
        bool openAfterEscape = false;
        whenModalShown([&](QWidget* window) {
            pressKey(window, Qt::Key_Escape);
            // Visibility is read right after Escape and before the click that really closes the
            // window.
            openAfterEscape = window->isVisible();
            window->findChild<OkButton*>()->click();
        });
        form_->show_message(2);
        QVERIFY(openAfterEscape);
    }

    // The frame of a window is known once it has been shown, so the second
    // showing is the one that can be measured exactly.
    void centredOverTheMovedMainWindow()
    {
        whenModalShown([](QWidget* window) { window->findChild<OkButton*>()->click(); });
        form_->show_message(3);
        // The main window moves only after the first showing, so the second showing has to place
        // the form again.
        main_->move(300, 200);
        QPoint expected;
        QPoint placed;
        whenModalShown([&](QWidget* window) {
            const QRect outer = main_->frameGeometry();
            const QRect own = window->frameGeometry();
            expected = QPoint(outer.left() + (outer.width() - own.width()) / 2,
                              outer.top() + (outer.height() - own.height()) / 2);
            placed = own.topLeft();
            window->findChild<OkButton*>()->click();
        });
        form_->show_message(3);
        QCOMPARE(placed, expected);
    }

private:
    std::unique_ptr<Ttextform> form_;
};

TARVO_TEST_MAIN(TextformTest)
#include "textform_test.moc"
