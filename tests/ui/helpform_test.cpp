#include "secondary_window_driver.h"
#include "ui/helpform.h"
#include "ui/ok_button.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

// The help window: the text line for line, opening at its first line; Escape,
// Space and Enter close it silently, the button with the mouse sounds.
class HelpformTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        main_ = std::make_unique<QWidget>();
        showMainWindow(*main_);
        sounds_ = {};
    }

    void cleanup() { main_.reset(); }

    void looksAsLaidOut()
    {
        Thelpform help(main_.get(), sounds_.player());
        QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help.size(), QSize(519, 346));
        QVERIFY(help.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!help.windowIcon().isNull());
        QCOMPARE(part<QLabel>(&help, "Label1")->text(), QStringLiteral("TARVO 2"));
        QCOMPARE(part<QLabel>(&help, "Label1")->pos(), QPoint(159, 5));
        QCOMPARE(part<QLabel>(&help, "Image1")->geometry(), QRect(109, 4, 44, 40));
        auto* memo = part<QPlainTextEdit>(&help, "Memo1");
        QCOMPARE(memo->geometry(), QRect(8, 48, 500, 260));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(part<OkButton>(&help, "BitBtn1")->geometry(), QRect(216, 316, 85, 26));
        QVERIFY(part<OkButton>(&help, "BitBtn1")->isDefault());
    }

    void textLineForLine()
    {
        Thelpform help(main_.get(), sounds_.player());
        const QStringList lines =
            part<QPlainTextEdit>(&help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
        const QStringList expected{
            "In this game, your aim is to guide your snake around the game ",
            "board, eating all the apples while avoiding stones, the fence, ",
            "the walls and your own tail! It's easy to negotiate the twists ",
            "and turns when you're short and starving, but with each apple ",
            "you eat your length and speed increases. The game has two ",
            "modes: Normal and Training.  Normal Mode consists of 16 ",
            "levels. Each level is more difficult: The number of apples ",
            "increases, new obstacles appear, and the play area gets ",
            "smaller.  Watch out for the Bonus Squares - small squares with ",
            "symbols on them. They can be useful, harmful, or fun. Eat the ",
            "mushrooms, too.",
            "",
            "Bonus:",
            "B : Add Score",
            "S : Decrease Snake Speed",
            "L : Decrease Snake Tail Length",
            "N : Go To Next Level",
            "D : Death (Don't eat it!)",
            "T : Time-Bonus",
            "? : Surprise!",
            "",
            "In Option menu you can change Start level, adjust difficulty of ",
            "training game - select number of stones and apples.",
            "",
            "Control:",
            "Move: Arrow keys",
            "F1 : Start New Game",
            "F2 : Training",
            "F3 : Options Menu",
            "F4 : Top Ten Table",
            "F5 : Help",
            "F6 : Exit",
            "P : pause ",
            "",
            "System requirements: Windows 95/98/ME/NT/2000; SVGA ",
            "graphic adapter with ",
            "16-bit or 24-bit color; and 2Mb of hard disk space.",
        };
        QCOMPARE(lines, expected);
    }

    // The page keys scroll the text without closing; a new window opens at
    // the first line again, with the text holding the focus.
    void scrollsAndReopensAtTheTop()
    {
        int scrolled = 0;
        bool openAfterScrolling = false;
        runHelp([&](QWidget* window) {
            pressKey(window, Qt::Key_PageDown);
            pressKey(window, Qt::Key_Down);
            scrolled = part<QPlainTextEdit>(window, "Memo1")->verticalScrollBar()->value();
            openAfterScrolling = window->isVisible();
            window->close();
        });
        QVERIFY(scrolled > 0);
        QVERIFY(openAfterScrolling);

        int top = -1;
        bool memoFocused = false;
        runHelp([&](QWidget* window) {
            auto* memo = part<QPlainTextEdit>(window, "Memo1");
            top = memo->verticalScrollBar()->value();
            memoFocused = window->focusWidget() == memo;
            window->close();
        });
        QCOMPARE(top, 0);
        QVERIFY(memoFocused);
    }

    void keysCloseSilently_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onButton");
        QTest::newRow("escape in the text") << int(Qt::Key_Escape) << false;
        QTest::newRow("space in the text") << int(Qt::Key_Space) << false;
        QTest::newRow("enter in the text") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad enter in the text") << int(Qt::Key_Enter) << false;
        QTest::newRow("escape on the button") << int(Qt::Key_Escape) << true;
        QTest::newRow("space on the button") << int(Qt::Key_Space) << true;
        QTest::newRow("enter on the button") << int(Qt::Key_Return) << true;
    }

    void keysCloseSilently()
    {
        QFETCH(int, key);
        QFETCH(bool, onButton);
        bool buttonFocused = false;
        const int result = runHelp([&](QWidget* window) {
            if (onButton) {
                pressKey(window, Qt::Key_Tab);
                buttonFocused = window->focusWidget() == part<OkButton>(window, "BitBtn1");
            }
            pressKey(window, key);
        });
        QCOMPARE(buttonFocused, onButton);
        QCOMPARE(result, 1);
        QVERIFY(sounds_.events.empty());
    }

    void buttonClickSounds()
    {
        const int result = runHelp(
            [&](QWidget* window) { QTest::mouseClick(part<OkButton>(window, "BitBtn1"), Qt::LeftButton); });
        QCOMPARE(result, 1);
        QCOMPARE(sounds_.events, std::vector<int>{tarvo::snd_button});
    }

private:
    int runHelp(std::function<void(QWidget*)> drive)
    {
        bool stuck = false;
        Thelpform help(main_.get(), sounds_.player());
        whenModalShown(std::move(drive), &stuck);
        const int result = help.exec();
        return stuck ? -1 : result;
    }

    std::unique_ptr<QWidget> main_;
    SoundLog sounds_;
};

QTEST_MAIN(HelpformTest)
#include "helpform_test.moc"
