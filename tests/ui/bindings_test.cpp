/*
 * Reads the binding table the way each of its users does and checks the answers against the core's
 * key table. Most tests ask one lookup about a handful of keys or buttons and compare the command
 * or words it gives. One test walks every row to refuse a trigger bound twice in the same place,
 * and another names the steering commands in order for the Keys window.
 */
#include "game/keys.h"
#include "test_main.h"
#include "ui/input/bindings.h"
#include "ui/input/steering_keys.h"

#include <QSet>
#include <QTest>

using namespace tarvo::ui;
namespace key = tarvo::key;

// The one table of keys and buttons, read as its readers read it.
class BindingsTest : public QObject {
    Q_OBJECT
private slots:
    // Every key the core takes is refused as an extra key, with its words: a
    // command added to the core's table without a row here would be offered
    // to the player as a free key.
    void everyGameKeyHasItsWords()
    {
        // keyUse must give words for every code in the core's table; the failure message names the
        // missing code in hexadecimal.
        for (const tarvo::KeyBinding& binding : tarvo::key_bindings)
            QVERIFY2(!keyUse(binding.code).isEmpty(), qPrintable(QString::number(binding.code, 16)));
        // A key the core does not take gives no words, so keyUse is not simply non-empty for every
        // code.
        QVERIFY(keyUse('Q').isEmpty());
    }

    // A pad's button in play gives a key the core has a command for.
    void padButtonsInPlayGiveGameKeys()
    {
        for (const Binding& row : bindings()) {
            // Only pad rows for play are held to this; keyboard rows and rows for other contexts
            // are not checked here.
            if (row.source == BindingSource::pad && row.context == BindingContext::play)
                QVERIFY(tarvo::key_command(row.gameCode) != tarvo::KeyCommand::none);
        }
        QCOMPARE(padBinding(PadButton::x, BindingContext::play)->gameCode, key::f1);
        // B has no play row, so the lookup gives a null pointer rather than a row with no command.
        QVERIFY(padBinding(PadButton::b, BindingContext::play) == nullptr);
        QCOMPARE(padWindowCommand(PadButton::left_shoulder), WindowCommand::zoom_out);
        QCOMPARE(padWindowCommand(PadButton::a), WindowCommand::none);
    }

    // No trigger is bound twice where it holds: one of the two would never
    // be read.
    void noTriggerIsBoundTwice()
    {
        QSet<QString> seen;
        for (const Binding& row : bindings()) {
            // Keyboard triggers include the game code, so one key combination may appear in rows
            // for different codes without counting as a duplicate; a pad trigger is the button
            // alone.
            const QString trigger =
                row.source == BindingSource::pad
                    ? QStringLiteral("pad %1").arg(int(row.button))
                    : QStringLiteral("key %1 %2").arg(row.key.toCombined()).arg(row.gameCode);
            // The key joins source, context and trigger, so the same button may be bound once per
            // context.
            const QString where =
                QStringLiteral("%1 %2 %3").arg(int(row.source)).arg(int(row.context)).arg(trigger);
            QVERIFY2(!seen.contains(where), qPrintable(where));
            seen.insert(where);
        }
    }

    void windowKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<WindowCommand>("command");
        QTest::newRow("F11") << int(Qt::Key_F11) << Qt::KeyboardModifiers() << WindowCommand::full_screen;
        QTest::newRow("F8") << int(Qt::Key_F8) << Qt::KeyboardModifiers() << WindowCommand::replays;
        QTest::newRow("F7") << int(Qt::Key_F7) << Qt::KeyboardModifiers() << WindowCommand::your_games;
        // A modifier beyond those a command allows refuses it: Ctrl+F7, Alt+F8 and Ctrl+Alt+Minus
        // give no command, while Shift with Plus and the keypad flag with 0 still count.
        QTest::newRow("Ctrl+F7") << int(Qt::Key_F7) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << WindowCommand::none;
        QTest::newRow("Ctrl+Equal") << int(Qt::Key_Equal) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                    << WindowCommand::zoom_in;
        QTest::newRow("Ctrl+Shift+Plus")
            << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
            << WindowCommand::zoom_in;
        QTest::newRow("Ctrl+keypad 0")
            << int(Qt::Key_0) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier)
            << WindowCommand::zoom_reset;
        QTest::newRow("Minus alone") << int(Qt::Key_Minus) << Qt::KeyboardModifiers() << WindowCommand::none;
        QTest::newRow("Alt+F8") << int(Qt::Key_F8) << Qt::KeyboardModifiers(Qt::AltModifier)
                                << WindowCommand::none;
        QTest::newRow("Ctrl+Alt+Minus")
            << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
            << WindowCommand::none;
    }
    void windowKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(WindowCommand, command);
        QCOMPARE(windowCommand(qtKey, modifiers), command);
    }

    // The replay window's keys and the line that tells them.
    void watching()
    {
        QCOMPARE(watchKeyLine(),
                 QStringLiteral("Space: pause   + -: speed   Right: one step   Left: one step back   "
                                "N: next level   Esc: leave"));
        // P pauses although the key line names only Space, and Equal gives faster just as + does.
        QCOMPARE(watchCommand(Qt::Key_P), WatchCommand::pause);
        QCOMPARE(watchCommand(Qt::Key_Equal), WatchCommand::faster);
        QCOMPARE(watchCommand(Qt::Key_Left), WatchCommand::step_back);
        QCOMPARE(watchCommand(Qt::Key_Up), WatchCommand::none);
    }

    // The Keys window's fixed keys and pad controls, Start included.
    void keysWindowNames()
    {
        const QString fixed[] = {QStringLiteral("Up arrow, keypad 8"),
                                 QStringLiteral("Right arrow, keypad 6"),
                                 QStringLiteral("Down arrow, keypad 2"),
                                 QStringLiteral("Left arrow, keypad 4"), QStringLiteral("P, Pause")};
        const QString pad[] = {QStringLiteral("D-pad or stick up"), QStringLiteral("D-pad or stick right"),
                               QStringLiteral("D-pad or stick down"), QStringLiteral("D-pad or stick left"),
                               QStringLiteral("Start")};
        // The steering commands are numbered from 0 up to steering_commands, in the order up,
        // right, down, left and pause, which both name tables follow.
        for (int i = 0; i < steering_commands; ++i) {
            const int code = steeringGameCode(static_cast<SteeringCommand>(i));
            QCOMPARE(fixedKeysName(code), fixed[i]);
            QCOMPARE(padControlName(code), pad[i]);
        }
        QCOMPARE(otherPadButtons().first(), QStringLiteral("A: play again, OK"));
        // The list of other pad buttons leaves out the five named above, the four D-pad directions
        // and Start, and begins with A.
        QCOMPARE(otherPadButtons().size(), pad_buttons - 5);
    }
};

TARVO_TEST_MAIN(BindingsTest)
#include "bindings_test.moc"
