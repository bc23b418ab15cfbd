#include "game/control.h"
#include "game/keys.h"
#include "secondary_window_driver.h"
#include "standalone_options.h"
#include "test_main.h"
#include "ui/input/steering_keys.h"
#include "ui/main/tform1.h"
#include "ui/prefs/preferences.h"
#include "ui/windows/keys_form.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/options_form.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;
namespace key = tarvo::key;

Q_DECLARE_METATYPE(SteeringCommand)

// The player's extra keys: which keys a command may take and why others are
// refused, how they are stored in tarvo2.conf, the keys window that chooses
// them, and the main window steering with them.
class KeysFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        settings_ = dir_->filePath(QStringLiteral("tv22.ini")).toStdString();
        sounds_ = {};
    }

    void cleanup() { dir_.reset(); }

    // physical and layout: the key's codes by its place and by the layout.
    void choosing_data()
    {
        QTest::addColumn<SteeringCommand>("command");
        QTest::addColumn<int>("physical");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("refusal"); // empty: chosen

        const auto up = SteeringCommand::up;
        const auto pause = SteeringCommand::pause;
        QTest::newRow("a letter") << up << int('W') << int('W') << QString();
        QTest::newRow("a digit without a command") << up << int('8') << int('8') << QString();
        QTest::newRow("keypad 5") << SteeringCommand::down << 0x65 << 0x65 << QString();
        QTest::newRow("a function key without a command") << pause << 0x7B << 0x7B << QString();
        QTest::newRow("punctuation") << SteeringCommand::left << 0xBC << 0 << QString();
        QTest::newRow("the W place under AZERTY") << up << int('W') << int('Z') << QString();
        QTest::newRow("F1") << up << key::f1 << key::f1 << "F1 cannot be chosen: F1 and 1 start a new game.";
        QTest::newRow("digit 3") << up << key::digit3 << key::digit3
                                 << "3 cannot be chosen: F3 and 3 open the options.";
        QTest::newRow("F6") << up << key::f6 << key::f6 << "F6 cannot be chosen: F6, 6 and Esc ask to quit.";
        QTest::newRow("Esc") << up << key::escape << key::escape
                             << "That key cannot be chosen: F6, 6 and Esc ask to quit.";
        QTest::newRow("P") << up << key::letter_p << key::letter_p
                           << "P cannot be chosen: P and Pause pause the game.";
        QTest::newRow("Pause for pause")
            << pause << key::pause << key::pause << "That key cannot be chosen: P and Pause pause the game.";
        QTest::newRow("Space") << up << key::space << key::space
                               << "That key cannot be chosen: Enter and Space start a new game after a "
                                  "finished one.";
        QTest::newRow("Enter") << pause << key::enter << key::enter
                               << "That key cannot be chosen: Enter and Space start a new game after a "
                                  "finished one.";
        QTest::newRow("another direction's arrow")
            << up << key::left << key::left
            << "That key cannot be chosen: the Left arrow and keypad 4 steer left.";
        QTest::newRow("its own arrow")
            << up << key::up << key::up << "That key cannot be chosen: the Up arrow and keypad 8 steer up.";
        QTest::newRow("keypad 2") << SteeringCommand::right << key::keypad2 << key::keypad2
                                  << "KP2 cannot be chosen: the Down arrow and keypad 2 steer down.";
        QTest::newRow("a place whose layout letter is P")
            << up << int('R') << key::letter_p << "R cannot be chosen: P and Pause pause the game.";
        QTest::newRow("the extra key of another command")
            << pause << int('Q') << int('Q') << "Q cannot be chosen: it is already the key for Left.";
        const QString zoomKeys = QStringLiteral("Ctrl with Plus, Minus, Equals or 0 changes the zoom.");
        QTest::newRow("F11, the window's full screen")
            << pause << 0x7A << 0x7A << "F11 cannot be chosen: F11 switches full screen.";
        QTest::newRow("F8, the window's replays")
            << pause << 0x77 << 0x77 << "F8 cannot be chosen: F8 shows the replays.";
        QTest::newRow("F7, the window's list of games")
            << pause << 0x76 << 0x76 << "F7 cannot be chosen: F7 lists your games.";
        QTest::newRow("Minus, a zoom key with Ctrl")
            << up << 0xBD << 0 << "Minus cannot be chosen: " + zoomKeys;
        QTest::newRow("Equal, a zoom key with Ctrl")
            << up << 0xBB << 0 << "Equal cannot be chosen: " + zoomKeys;
        QTest::newRow("digit 0") << up << int('0') << int('0') << "0 cannot be chosen: " + zoomKeys;
        QTest::newRow("keypad plus") << up << 0x6B << 0x6B << "KP+ cannot be chosen: " + zoomKeys;
        QTest::newRow("a layout's Plus at another place")
            << up << 0xDD << 0xBB << "RightBracket cannot be chosen: " + zoomKeys;
        QTest::newRow("a key with no name") << up << 0x10 << 0x10 << "That key cannot be chosen.";
        QTest::newRow("an unknown key") << up << 0 << 0 << "That key cannot be chosen.";
    }

    // Left already has Q; a refused key leaves the old key (or none) in place.
    void choosing()
    {
        QFETCH(SteeringCommand, command);
        QFETCH(int, physical);
        QFETCH(int, layout);
        QFETCH(QString, refusal);
        SteeringKeys keys;
        QCOMPARE(keys.choose(SteeringCommand::left, 'Q', 'Q'), QString());
        const int before = keys.key(command);

        QCOMPARE(keys.choose(command, physical, layout), refusal);
        QCOMPARE(keys.key(command), refusal.isEmpty() ? physical : before);
    }

    void extraKeysGiveTheirCommandsCode()
    {
        SteeringKeys keys;
        keys.useWasd();
        QCOMPARE(keys.choose(SteeringCommand::pause, 'O', 'O'), QString());
        QCOMPARE(keys.gameKey('W'), key::up);
        QCOMPARE(keys.gameKey('D'), key::right);
        QCOMPARE(keys.gameKey('S'), key::down);
        QCOMPARE(keys.gameKey('A'), key::left);
        QCOMPARE(keys.gameKey('O'), key::letter_p);
        QCOMPARE(keys.gameKey('E'), 0);
        QCOMPARE(keys.gameKey(0), 0);
        keys.clearAll();
        QCOMPARE(keys.gameKey('W'), 0);
    }

    // WASD takes the pause key's letter away from it rather than give one
    // key two commands.
    void wasdTakesItsLettersFromPause()
    {
        SteeringKeys keys;
        QCOMPARE(keys.choose(SteeringCommand::pause, 'S', 'S'), QString());
        keys.useWasd();
        QCOMPARE(keys.key(SteeringCommand::down), int('S'));
        QCOMPARE(keys.key(SteeringCommand::pause), 0);
    }

    void keysSurviveARestart()
    {
        {
            Preferences preferences(settings_);
            SteeringKeys keys;
            keys.useWasd();
            QCOMPARE(keys.choose(SteeringCommand::pause, 0x65, 0x65), QString());
            preferences.setExtraKeys(keys.names());
        }
        Preferences nextRun(settings_);
        SteeringKeys loaded;
        loaded.load(nextRun.extraKeys());
        QCOMPARE(loaded.key(SteeringCommand::up), int('W'));
        QCOMPARE(loaded.key(SteeringCommand::left), int('A'));
        QCOMPARE(loaded.key(SteeringCommand::pause), 0x65);
        QCOMPARE(nextRun.extraKeys()[4], QStringLiteral("KP5"));
    }

    // Each row: the stored text of controls/up and controls/right, and the
    // keys they load as.
    void damagedEntriesAreNone_data()
    {
        QTest::addColumn<QByteArray>("up");
        QTest::addColumn<QByteArray>("right");
        QTest::addColumn<int>("upKey");
        QTest::addColumn<int>("rightKey");
        QTest::newRow("both fine") << QByteArray("W") << QByteArray("D") << int('W') << int('D');
        QTest::newRow("unknown name") << QByteArray("Wubble") << QByteArray("D") << 0 << int('D');
        QTest::newRow("a key with a command") << QByteArray("F1") << QByteArray("P") << 0 << 0;
        QTest::newRow("the same key twice") << QByteArray("W") << QByteArray("W") << int('W') << 0;
        QTest::newRow("empty") << QByteArray("") << QByteArray(" D ") << 0 << int('D');
        QTest::newRow("binary junk") << QByteArray("\\x01\\xff") << QByteArray("KP9") << 0 << 0x69;
        QTest::newRow("the window's keys") << QByteArray("F11") << QByteArray("Minus") << 0 << 0;
    }

    void damagedEntriesAreNone()
    {
        QFETCH(QByteArray, up);
        QFETCH(QByteArray, right);
        QFETCH(int, upKey);
        QFETCH(int, rightKey);
        QFile conf(Preferences::pathBeside(settings_));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[controls]\nup=" + up + "\nright=" + right + "\n");
        conf.close();
        Preferences preferences(settings_);
        SteeringKeys keys;
        keys.load(preferences.extraKeys());
        QCOMPARE(keys.key(SteeringCommand::up), upKey);
        QCOMPARE(keys.key(SteeringCommand::right), rightKey);
    }

    // Clicking a row and pressing a key chooses it, shows it, stores it and
    // answers with the menu sound.
    void clickingARowAndPressingAKeyChoosesIt()
    {
        Preferences preferences(settings_);
        SteeringKeys keys;
        QWidget main;
        showMainWindow(main);
        TKeysForm form(&main, keys, preferences, sounds_.player());
        QString shown;
        whenModalShown([&](QWidget* window) {
            auto* right = part<QPushButton>(window, "rightKey");
            QCOMPARE(right->text(), QStringLiteral("none"));
            QTest::mouseClick(right, Qt::LeftButton);
            QCOMPARE(right->text(), QStringLiteral("Press a key"));
            pressKey(window, Qt::Key_L);
            shown = right->text();
            window->close();
        });
        form.showModal();
        QCOMPARE(shown, QStringLiteral("L"));
        QCOMPARE(keys.key(SteeringCommand::right), int('L'));
        QCOMPARE(Preferences(settings_).extraKeys()[1], QStringLiteral("L"));
        QCOMPARE(sounds_.events, std::vector<int>{tarvo::snd_menu});
    }

    // A key with a command is refused in the window, with the reason, and
    // the old key stays; Tab is caught as a key too.
    void aKeyWithACommandIsRefusedInTheWindow_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("reason");
        const int none = Qt::NoModifier;
        QTest::newRow("F2") << int(Qt::Key_F2) << none
                            << "F2 cannot be chosen: F2 and 2 start a training game.";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "That key cannot be chosen.";
        QTest::newRow("F11") << int(Qt::Key_F11) << none << "F11 cannot be chosen: F11 switches full screen.";
        QTest::newRow("F8") << int(Qt::Key_F8) << none << "F8 cannot be chosen: F8 shows the replays.";
        QTest::newRow("Plus")
            << int(Qt::Key_Plus) << none
            << "That key cannot be chosen: Ctrl with Plus, Minus, Equals or 0 changes the zoom.";
        QTest::newRow("Right arrow")
            << int(Qt::Key_Right) << none
            << "That key cannot be chosen: the Right arrow and keypad 6 steer right.";
        QTest::newRow("keypad 8 with Num Lock on")
            << int(Qt::Key_8) << int(Qt::KeypadModifier)
            << "KP8 cannot be chosen: the Up arrow and keypad 8 steer up.";
    }

    void aKeyWithACommandIsRefusedInTheWindow()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(QString, reason);
        Preferences preferences(settings_);
        SteeringKeys keys;
        QCOMPARE(keys.choose(SteeringCommand::up, 'I', 'I'), QString());
        QWidget main;
        showMainWindow(main);
        TKeysForm form(&main, keys, preferences, sounds_.player());
        QString notice;
        QString shown;
        bool open = false;
        whenModalShown([&](QWidget* window) {
            auto* up = part<QPushButton>(window, "upKey");
            QTest::mouseClick(up, Qt::LeftButton);
            // The lock keys and modifiers on the way to a key are not the key.
            for (const Qt::Key onTheWay : {Qt::Key_NumLock, Qt::Key_Shift, Qt::Key_CapsLock})
                pressKey(window, onTheWay);
            pressKey(window, qtKey, Qt::KeyboardModifiers(modifiers));
            notice = part<QLabel>(window, "notice")->text();
            shown = up->text();
            open = window->isVisible();
            window->close();
        });
        form.showModal();
        QVERIFY(open);
        QCOMPARE(notice, reason + QStringLiteral(" The key stays as it was."));
        QCOMPARE(shown, QStringLiteral("I"));
        QCOMPARE(keys.key(SteeringCommand::up), int('I'));
        QVERIFY(sounds_.events.empty());
    }

    // Escape while a key button waits gives up the wait: the key stays as it
    // was, nothing is stored and the window stays open; the next Escape
    // closes it.
    void escapeGivesUpTheWait()
    {
        Preferences preferences(settings_);
        SteeringKeys keys;
        QCOMPARE(keys.choose(SteeringCommand::up, 'I', 'I'), QString());
        QWidget main;
        showMainWindow(main);
        TKeysForm form(&main, keys, preferences, sounds_.player());
        QString idle;
        QString notice;
        QString shown;
        bool stillWaiting = true;
        bool openAfterFirst = false;
        bool closedBySecond = false;
        whenModalShown([&](QWidget* window) {
            idle = part<QLabel>(window, "notice")->text();
            auto* up = part<QPushButton>(window, "upKey");
            QTest::mouseClick(up, Qt::LeftButton);
            pressKey(window, Qt::Key_Escape);
            notice = part<QLabel>(window, "notice")->text();
            shown = up->text();
            stillWaiting = catchesKeys(up);
            openAfterFirst = window->isVisible();
            pressKey(window, Qt::Key_Escape);
            closedBySecond = !window->isVisible();
            window->close();
        });
        form.showModal();
        QVERIFY(openAfterFirst);
        QVERIFY(!stillWaiting);
        QCOMPARE(shown, QStringLiteral("I"));
        QCOMPARE(notice, idle);
        QCOMPARE(keys.key(SteeringCommand::up), int('I'));
        QVERIFY(Preferences(settings_).extraKeys()[0].isEmpty());
        QVERIFY(sounds_.events.empty());
        QVERIFY(closedBySecond);
    }

    // Escape closes the window from whichever button has the focus, without
    // a sound.
    void escapeClosesTheWindowFromAnyButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("WASD") << "wasd";
        QTest::newRow("No extra keys") << "noExtraKeys";
        QTest::newRow("OK") << "Button1";
    }

    void escapeClosesTheWindowFromAnyButton()
    {
        QFETCH(QString, button);
        Preferences preferences(settings_);
        SteeringKeys keys;
        QWidget main;
        showMainWindow(main);
        TKeysForm form(&main, keys, preferences, sounds_.player());
        bool closedByEscape = false;
        whenModalShown([&](QWidget* window) {
            auto* focused = part<QPushButton>(window, button.toLatin1().constData());
            focused->setFocus();
            sounds_.events.clear();
            pressKey(window, Qt::Key_Escape);
            closedByEscape = !window->isVisible();
            window->close();
        });
        form.showModal();
        QVERIFY(closedByEscape);
        QCOMPARE(form.result(), 1);
        QVERIFY(sounds_.events.empty());
    }

    void wasdAndNoneAreOneClick()
    {
        Preferences preferences(settings_);
        SteeringKeys keys;
        QWidget main;
        showMainWindow(main);
        TKeysForm form(&main, keys, preferences, sounds_.player());
        QStringList afterWasd;
        QStringList afterNone;
        whenModalShown([&](QWidget* window) {
            const char* rows[] = {"upKey", "rightKey", "downKey", "leftKey", "pauseKey"};
            QTest::mouseClick(part<QPushButton>(window, "wasd"), Qt::LeftButton);
            for (const char* row : rows)
                afterWasd << part<QPushButton>(window, row)->text();
            QTest::mouseClick(part<QPushButton>(window, "noExtraKeys"), Qt::LeftButton);
            for (const char* row : rows)
                afterNone << part<QPushButton>(window, row)->text();
            window->close();
        });
        form.showModal();
        QCOMPARE(afterWasd, (QStringList{"W", "D", "S", "A", "none"}));
        QCOMPARE(afterNone, (QStringList{"none", "none", "none", "none", "none"}));
        QCOMPARE(Preferences(settings_).extraKeys()[0], QString());
    }

    // An entry that gives a key two commands, or names no key, is dropped
    // as the options load, and the file is cleaned of it at once.
    void droppedEntriesAreCleanedOutOfTheFile()
    {
        QFile conf(Preferences::pathBeside(settings_));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[controls]\nup=W\nright=Wubble\npause=F11\n[view]\nzoom=125\n");
        conf.close();
        QWidget main;
        tarvo::Options fields;
        const StandaloneOptions options(&main, fields, sounds_.player(), settings_);
        QCOMPARE(options.keys.key(SteeringCommand::up), int('W'));
        QCOMPARE(options.keys.key(SteeringCommand::pause), 0);
        const Preferences stored(settings_);
        QCOMPARE(stored.extraKeys()[0], QStringLiteral("W"));
        QCOMPARE(stored.extraKeys()[1], QString());
        QCOMPARE(stored.extraKeys()[4], QString());
        QCOMPARE(stored.zoom().value_or(0), 125);
    }

    // The options window's Keys... button opens the keys window, whose
    // choices the next run's options window loads.
    void theOptionsWindowOpensTheKeysAndTheNextRunKeepsThem()
    {
        QWidget main;
        showMainWindow(main);
        tarvo::Options fields;
        {
            StandaloneOptions options(&main, fields, sounds_.player(), settings_);
            bool keysOpened = false;
            whenModalShown([&](QWidget* window) {
                whenModalShown([&](QWidget* keys) {
                    keysOpened = keys->objectName() == QLatin1String("keys_form");
                    QTest::mouseClick(part<QPushButton>(keys, "wasd"), Qt::LeftButton);
                    QTest::mouseClick(part<OkButton>(keys, "Button1"), Qt::LeftButton);
                });
                QTest::mouseClick(part<QPushButton>(window, "Keys"), Qt::LeftButton);
                window->close();
            });
            options.showModal();
            QVERIFY(keysOpened);
        }
        StandaloneOptions nextRun(&main, fields, sounds_.player(), settings_);
        QCOMPARE(nextRun.keys.key(SteeringCommand::up), int('W'));
        QCOMPARE(nextRun.keys.key(SteeringCommand::left), int('A'));
    }

    // In the main window the chosen keys steer and pause; without them the
    // same letters do nothing but resume.
    void theMainWindowSteersWithTheChosenKeys()
    {
        {
            Preferences preferences(settings_);
            SteeringKeys keys;
            keys.useWasd();
            QCOMPARE(keys.choose(SteeringCommand::pause, 'O', 'O'), QString());
            preferences.setExtraKeys(keys.names());
        }
        TForm1 form(QSize(1024, 768));
        GameFiles files;
        files.settings = settings_;
        files.scores = dir_->filePath(QStringLiteral("Tarvo.ten")).toStdString();
        form.createSecondaryWindows(files);
        tarvo::Game& g = form.session().game();
        tarvo::trainingClick(g);

        QTest::keyClick(&form, Qt::Key_D);
        QCOMPARE(g.next_dir, 1);
        QVERIFY(form.session().timer1().isEnabled());
        QTest::keyClick(&form, Qt::Key_A);
        QCOMPARE(g.next_dir, 3);
        QTest::keyClick(&form, Qt::Key_O);
        QVERIFY(!form.session().timer1().isEnabled());
        QTest::keyClick(&form, Qt::Key_W);
        QCOMPARE(g.next_dir, 0);
        QVERIFY(form.session().timer1().isEnabled());
        // A letter that is no extra key steers nothing.
        QTest::keyClick(&form, Qt::Key_E);
        QCOMPARE(g.next_dir, 0);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::string settings_;
    SoundLog sounds_;
};

TARVO_TEST_MAIN(KeysFormTest)
#include "keys_form_test.moc"
