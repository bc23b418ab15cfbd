#include "game/keys.h"
#include "test_main.h"
#include "ui/input/key_map.h"

#include <QKeyEvent>
#include <QTest>

using tarvo::ui::gameKeyCode;
using tarvo::ui::ScanCodes;
namespace key = tarvo::key;

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(ScanCodes)

// Key events of X11 (xkb keycodes) and of a platform without usable scan
// codes, mapped onto the key handler's codes.
class KeyMapTest : public QObject {
    Q_OBJECT
private slots:
    void mapsKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("scan");
        QTest::addColumn<ScanCodes>("scanCodes");
        QTest::addColumn<int>("code");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const auto x = ScanCodes::Xkb;
        const auto n = ScanCodes::None;

        QTest::newRow("arrow up") << int(Qt::Key_Up) << none << 111u << x << key::up;
        QTest::newRow("arrow right") << int(Qt::Key_Right) << none << 114u << x << key::right;
        QTest::newRow("arrow down") << int(Qt::Key_Down) << none << 116u << x << key::down;
        QTest::newRow("arrow left") << int(Qt::Key_Left) << none << 113u << x << key::left;

        // The keypad steers, Num Lock on or off, and is never a digit.
        QTest::newRow("keypad 8, num lock on") << int(Qt::Key_8) << keypad << 80u << x << key::keypad8;
        QTest::newRow("keypad 6, num lock on") << int(Qt::Key_6) << keypad << 85u << x << key::keypad6;
        QTest::newRow("keypad 2, num lock on") << int(Qt::Key_2) << keypad << 88u << x << key::keypad2;
        QTest::newRow("keypad 4, num lock on") << int(Qt::Key_4) << keypad << 83u << x << key::keypad4;
        QTest::newRow("keypad 8, num lock off") << int(Qt::Key_Up) << keypad << 80u << x << key::keypad8;
        QTest::newRow("keypad 4, num lock off") << int(Qt::Key_Left) << keypad << 83u << x << key::keypad4;
        QTest::newRow("keypad 6, no modifier given")
            << int(Qt::Key_Right) << none << 85u << x << key::keypad6;
        QTest::newRow("keypad 2 without scan codes") << int(Qt::Key_2) << keypad << 0u << n << key::keypad2;
        QTest::newRow("keypad 8 off, without scan codes")
            << int(Qt::Key_Up) << keypad << 0u << n << key::keypad8;
        QTest::newRow("keypad 1 is no command") << int(Qt::Key_1) << keypad << 87u << x << 0x61;
        QTest::newRow("keypad 3 is no command") << int(Qt::Key_3) << keypad << 0u << n << 0x63;
        QTest::newRow("keypad 5, num lock off") << int(Qt::Key_Clear) << keypad << 0u << n << 0x0C;
        QTest::newRow("keypad 7, num lock off") << int(Qt::Key_Home) << keypad << 0u << n << 0x24;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << keypad << 104u << x << key::enter;

        QTest::newRow("digit 1") << int(Qt::Key_1) << none << 10u << x << key::digit1;
        QTest::newRow("digit 6") << int(Qt::Key_6) << none << 15u << n << key::digit6;
        QTest::newRow("shift 4 is the 4 key")
            << int(Qt::Key_Dollar) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 13u << x << key::digit4;
        QTest::newRow("azerty 2 key") << int(Qt::Key_Eacute) << none << 11u << x << key::digit2;
        QTest::newRow("russian layout P key") << 0x0437 << none << 33u << x << key::letter_p;
        QTest::newRow("greek layout P key") << 0x03C0 << none << 33u << x << key::letter_p;
        QTest::newRow("russian layout without scan codes") << 0x0437 << none << 0u << n << 0;
        QTest::newRow("letter P") << int(Qt::Key_P) << none << 33u << x << key::letter_p;
        QTest::newRow("shift P") << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 33u << x
                                 << key::letter_p;
        QTest::newRow("pause") << int(Qt::Key_Pause) << none << 127u << x << key::pause;
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << 9u << x << key::escape;
        QTest::newRow("return") << int(Qt::Key_Return) << none << 36u << x << key::enter;
        QTest::newRow("space") << int(Qt::Key_Space) << none << 65u << x << key::space;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 67u << x << key::f1;
        QTest::newRow("F4 with alt") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::AltModifier) << 70u << x
                                     << key::f4;
        QTest::newRow("F6") << int(Qt::Key_F6) << none << 72u << n << key::f6;
        QTest::newRow("shift alone resumes") << int(Qt::Key_Shift) << none << 50u << x << 0x10;
        QTest::newRow("comma has no code") << int(Qt::Key_Comma) << none << 59u << x << 0;
    }

    void mapsKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, scan);
        QFETCH(ScanCodes, scanCodes);
        QFETCH(int, code);
        QCOMPARE(gameKeyCode(qtKey, modifiers, scan, scanCodes), code);
    }

    // The physical key: the same code for the same place whatever the
    // layout says; without scan codes, what the layout says.
    void mapsPhysicalKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("scan");
        QTest::addColumn<ScanCodes>("scanCodes");
        QTest::addColumn<int>("code");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const auto x = ScanCodes::Xkb;
        const auto n = ScanCodes::None;

        QTest::newRow("W on US") << int(Qt::Key_W) << none << 25u << x << int('W');
        QTest::newRow("W place on AZERTY") << int(Qt::Key_Z) << none << 25u << x << int('W');
        QTest::newRow("A place on AZERTY") << int(Qt::Key_Q) << none << 38u << x << int('A');
        QTest::newRow("W place on Russian") << 0x0446 << none << 25u << x << int('W');
        QTest::newRow("S place on Dvorak") << int(Qt::Key_O) << none << 39u << x << int('S');
        QTest::newRow("W without scan codes") << int(Qt::Key_Z) << none << 0u << n << int('Z');
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << 59u << x << 0xBC;
        QTest::newRow("semicolon place on AZERTY") << int(Qt::Key_M) << none << 47u << x << 0xBA;
        QTest::newRow("key beside left shift") << int(Qt::Key_Less) << none << 94u << x << 0xE2;
        QTest::newRow("comma without scan codes") << int(Qt::Key_Comma) << none << 0u << n << 0;
        QTest::newRow("keypad 5, num lock off") << int(Qt::Key_Clear) << keypad << 84u << x << 0x65;
        QTest::newRow("keypad 8") << int(Qt::Key_8) << keypad << 80u << x << key::keypad8;
        QTest::newRow("arrow up") << int(Qt::Key_Up) << none << 111u << x << key::up;
        QTest::newRow("F7") << int(Qt::Key_F7) << none << 73u << x << 0x76;
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << 9u << x << key::escape;
        QTest::newRow("digit 7") << int(Qt::Key_7) << none << 16u << x << int('7');
    }

    void mapsPhysicalKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, scan);
        QFETCH(ScanCodes, scanCodes);
        QFETCH(int, code);
        QCOMPARE(tarvo::ui::physicalKeyCode(qtKey, modifiers, scan, scanCodes), code);
    }

    void readsTheEventAndAlt()
    {
        const QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(gameKeyCode(altF4), key::f4);
        QVERIFY(tarvo::ui::altHeld(altF4));
        const QKeyEvent keypad8(QEvent::KeyPress, Qt::Key_8, Qt::KeypadModifier);
        QCOMPARE(gameKeyCode(keypad8), key::keypad8);
        QVERIFY(!tarvo::ui::altHeld(keypad8));
    }
};

TARVO_TEST_MAIN(KeyMapTest)
#include "key_map_test.moc"
