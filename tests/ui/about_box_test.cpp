/*
 * Tests the About window through the WindowTest fixture, which gives each test a main window
 * (main_) and a sound recorder (sounds_) whose events list holds the sound ids the window played.
 * init builds a new TAboutBox parented on main_ for every test and cleanup destroys it before the
 * fixture's own cleanup. Each test registers a whenModalShown callback before calling showModal;
 * the callback does the checking and key presses on the shown window and ends by closing it. Tests
 * that open the help window register a second callback inside the first, so that it catches the
 * help window that pressing Enter shows.
 */
#include "test_main.h"
#include "ui/input/steering_keys.h"
#include "ui/windows/about_box.h"
#include "ui/windows/helpform.h"
#include "window_test.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

// The About window: the title picture and credits, "More INFO" focused, the
// help window opened beside it, Escape closing it silently from anywhere.
class AboutBoxTest : public WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        WindowTest::init();
        // The box gets the recorder's player, so every sound it plays lands in sounds_.events.
        about_ = std::make_unique<TAboutBox>(main_.get(), sounds_.player());
    }

    void cleanup()
    {
        // The box goes first, while main_, which was given to it as parent, still exists.
        about_.reset();
        WindowTest::cleanup();
    }

    // Fixed sizes and positions of the window and its parts; OK carries the default mark before
    // the window is first shown.
    void looksAsLaidOut()
    {
        QCOMPARE(about_->windowTitle(), QStringLiteral("About"));
        QCOMPARE(about_->size(), QSize(421, 323));
        QVERIFY(about_->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(part<QFrame>(about_.get(), "Panel1")->geometry(), QRect(10, 10, 400, 270));
        auto* ok = part<QPushButton>(about_.get(), "OKButton");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(9, 286, 120, 30));
        QVERIFY(ok->isDefault());
        auto* more = part<QPushButton>(about_.get(), "Button1");
        QCOMPARE(more->text(), QStringLiteral("More INFO"));
        QCOMPARE(more->geometry(), QRect(136, 286, 145, 30));
        QCOMPARE(part<QLabel>(about_.get(), "Label2")->text(), QStringLiteral("March 2001 year."));
        QCOMPARE(part<QLabel>(about_.get(), "Label2")->pos(), QPoint(240, 205));
        QVERIFY(!part<QLabel>(about_.get(), "Label1")->text().isEmpty());
        QVERIFY(!part<QLabel>(about_.get(), "Label3")->text().isEmpty());
    }

    void showsTheTitlePictureGiven()
    {
        // A solid 323 by 176 picture; sampling one pixel at (5, 5) proves the label shows this
        // picture and not an earlier one.
        QPixmap title(323, 176);
        title.fill(Qt::magenta);
        about_->setProgramIcon(title);
        auto* icon = part<QLabel>(about_.get(), "ProgramIcon");
        QCOMPARE(icon->pos(), QPoint(34, 10));
        QCOMPARE(icon->size(), QSize(323, 176));
        QCOMPARE(icon->pixmap().toImage().pixelColor(5, 5), QColor(Qt::magenta));
    }

    // "OK" sounds; Escape from either button and the close box are silent.
    void closing_data()
    {
        // "how" drives closing: "click" clicks OK; a "-ok" ending first moves the focus to OK; an
        // "escape" or "enter" start picks the key; any other value, such as "closebox", calls
        // close(). "sounds" holds the sound ids expected from that way of closing.
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::vector<int>>("sounds");
        QTest::newRow("click OK") << "click" << std::vector<int>{tarvo::snd_button};
        QTest::newRow("enter on OK") << "enter-ok" << std::vector<int>{tarvo::snd_button};
        QTest::newRow("escape on More INFO") << "escape" << std::vector<int>{};
        QTest::newRow("escape on OK") << "escape-ok" << std::vector<int>{};
        QTest::newRow("close box") << "closebox" << std::vector<int>{};
    }

    void closing()
    {
        QFETCH(QString, how);
        QFETCH(std::vector<int>, sounds);
        bool moreInfoFocused = false;
        whenModalShown([&](QWidget* window) {
            // Read before any key is pressed, so it shows the focus the window had on showing.
            moreInfoFocused = window->focusWidget() == part<QPushButton>(window, "Button1");
            if (how == QLatin1String("click")) {
                QTest::mouseClick(part<QPushButton>(window, "OKButton"), Qt::LeftButton);
                return;
            }
            if (how.endsWith(QLatin1String("-ok"))) {
                part<QPushButton>(window, "OKButton")->setFocus();
            }
            if (how.startsWith(QLatin1String("escape"))) {
                pressKey(window, Qt::Key_Escape);
            } else if (how.startsWith(QLatin1String("enter"))) {
                pressKey(window, Qt::Key_Return);
            } else {
                window->close();
            }
        });
        about_->showModal();
        QVERIFY(moreInfoFocused);
        QVERIFY(!about_->isVisible());
        QCOMPARE(sounds_.events, sounds);
    }

    // "More INFO" (Enter, as it has the focus) opens the help window 20
    // pixels right of and 30 below the About window's corner; closing it
    // leaves the About window open with its focus where it was.
    void moreInfoOpensHelpBesideIt()
    {
        QPoint aboutCorner;
        QPoint helpCorner;
        bool helpWasModal = false;
        bool focusKept = false;
        whenModalShown([&](QWidget* window) {
            // The window is moved first, so the check that the help window sits 20 and 30 pixels
            // off is measured from a place of the test's own choosing.
            window->move(window->pos() + QPoint(33, 17));
            aboutCorner = window->pos();
            whenModalShown([&](QWidget* help) {
                helpWasModal = qobject_cast<Thelpform*>(help) != nullptr;
                helpCorner = help->pos();
                // Space dismisses the help window, so control returns to the About window's
                // callback.
                pressKey(help, Qt::Key_Space);
            });
            pressKey(window, Qt::Key_Return);
            // Checked after the help window has closed and before Escape, so it shows where the
            // focus landed on return.
            focusKept = window->isVisible() && window->focusWidget() == part<QPushButton>(window, "Button1");
            pressKey(window, Qt::Key_Escape);
        });
        about_->showModal();
        QVERIFY(helpWasModal);
        QCOMPARE(helpCorner, aboutCorner + QPoint(20, 30));
        QVERIFY(focusKept);
        // Opening help, closing it and escaping the About window play a single button sound in
        // all.
        QCOMPARE(sounds_.events, std::vector<int>{tarvo::snd_button});
        // The help window is not left behind as a child of the About box.
        QVERIFY(about_->findChildren<Thelpform*>().isEmpty());
    }

    // The help window tells the player's extra keys as they are when it
    // opens, not as they were when the About window was made.
    void helpTellsTheExtraKeysAsTheyAre()
    {
        SteeringKeys keys;
        // This box is built with the fixture's main window and the test's own keys, and the keys
        // are only changed after it exists.
        TAboutBox about(main_.get(), sounds_.player(), &keys);
        keys.useWasd();
        QStringList lines;
        whenModalShown([&](QWidget* window) {
            whenModalShown([&](QWidget* help) {
                lines = part<QPlainTextEdit>(help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
                pressKey(help, Qt::Key_Space);
            });
            pressKey(window, Qt::Key_Return);
            pressKey(window, Qt::Key_Escape);
        });
        about.showModal();
        QVERIFY(lines.contains(QStringLiteral("Up: W")));
        QVERIFY(lines.contains(QStringLiteral("Pause: none")));
    }

    // The button marked as the default is the one Enter presses, at every
    // moment: "More INFO" at each showing, while the help window it opened is
    // on top, after that window has closed and once the window is active
    // again; "OK" once Tab has moved the focus there.
    void defaultLookFollowsTheFocus()
    {
        // Lists the buttons marked as default, joined by "+": "Button1" is More INFO alone,
        // "OKButton+Button1" would be both, and an empty string would be neither.
        const auto marked = [](QWidget* window) {
            QStringList names;
            for (const char* name : {"OKButton", "Button1"}) {
                if (part<QPushButton>(window, name)->isDefault()) {
                    names << QString::fromLatin1(name);
                }
            }
            return names.join(QLatin1Char('+'));
        };
        QStringList seen;
        int helpShowings = 0;
        const auto openHelp = [&](QWidget* window) {
            // Runs while the help window is shown and records the About window's default button at
            // that moment, then closes the help window with Escape.
            whenModalShown([&seen, &helpShowings, marked, window](QWidget* help) {
                ++helpShowings;
                seen << QStringLiteral("help on top: ") + marked(window);
                pressKey(help, Qt::Key_Escape);
            });
            pressKey(window, Qt::Key_Return);
        };
        // The window is made active again on purpose, because a change of activation can move the
        // default mark.
        const auto activate = [](QWidget* window) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
        };
        whenModalShown([&](QWidget* window) {
            seen << QStringLiteral("shown: ") + marked(window);
            openHelp(window);
            seen << QStringLiteral("help closed: ") + marked(window);
            activate(window);
            seen << QStringLiteral("active again: ") + marked(window);
            openHelp(window);
            activate(window);
            // The first Tab takes the focus from More INFO to OK, the second brings it back, and
            // the third leaves it on OK when Escape closes the window.
            pressKey(window, Qt::Key_Tab);
            seen << QStringLiteral("tab: ") + marked(window);
            pressKey(window, Qt::Key_Tab);
            seen << QStringLiteral("tab again: ") + marked(window);
            pressKey(window, Qt::Key_Tab); // closes with the focus on OK
            pressKey(window, Qt::Key_Escape);
        });
        about_->showModal();
        whenModalShown([&](QWidget* window) {
            // The window was closed with the focus on OK, yet the next showing marks More INFO
            // again.
            seen << QStringLiteral("shown again: ") + marked(window);
            pressKey(window, Qt::Key_Escape);
        });
        about_->showModal();
        // Both openings of help showed a window, so both "help on top" entries come from a real
        // help window.
        QCOMPARE(helpShowings, 2);
        QCOMPARE(seen,
                 QStringList({QStringLiteral("shown: Button1"), QStringLiteral("help on top: Button1"),
                              QStringLiteral("help closed: Button1"), QStringLiteral("active again: Button1"),
                              QStringLiteral("help on top: Button1"), QStringLiteral("tab: OKButton"),
                              QStringLiteral("tab again: Button1"), QStringLiteral("shown again: Button1")}));
    }

    // The first showing is centred on the screen, the later ones over the
    // main window.
    void placement()
    {
        // The main window is moved so that centring over it can land somewhere other than centring
        // on the screen.
        main_->move(30, 40);
        QPoint first;
        QSize outer;
        whenModalShown([&](QWidget* window) {
            first = window->frameGeometry().topLeft();
            outer = window->frameGeometry().size();
            pressKey(window, Qt::Key_Escape);
        });
        about_->showModal();
        const QRect screen = main_->screen()->geometry();
        // Centring uses whole-pixel division: a 1920 by 1080 screen and a 431 by 355 frame give
        // (744, 362).
        QCOMPARE(first, QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                               screen.top() + (screen.height() - outer.height()) / 2));

        QPoint second;
        whenModalShown([&](QWidget* window) {
            second = window->frameGeometry().topLeft();
            pressKey(window, Qt::Key_Escape);
        });
        about_->showModal();
        // The second showing is centred on the main window's frame, with the outer size measured
        // at the first showing.
        const QRect main = main_->frameGeometry();
        QCOMPARE(second, QPoint(main.left() + (main.width() - outer.width()) / 2,
                                main.top() + (main.height() - outer.height()) / 2));
    }

private:
    // Built anew in init and destroyed in cleanup; helpTellsTheExtraKeysAsTheyAre uses its own box
    // instead.
    std::unique_ptr<TAboutBox> about_;
};

TARVO_TEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
