#pragma once

// Drives the modal secondary windows the way a player does: a callback runs
// once the window is up and active, keys go to the control with the focus,
// and a guard closes a window that never closes by itself so that a fault
// fails the test instead of hanging it.

#include "ui/sound/sound_event.h"
#include "ui/view/look.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <vector>

namespace tarvo::ui::testing {

// The sound events a window asked for, in order.
struct SoundLog {
    std::vector<int> events;
    PlaySound player()
    {
        return [this](int event) { events.push_back(event); };
    }
};

// The main window the secondary windows are placed against.
inline void showMainWindow(QWidget& main)
{
    main.setGeometry(120, 90, 660, 460);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
}

// Runs drive(window) when the next modal window is up and active. If the
// window is still open 30 seconds after drive has run, it is closed and
// *stuck is set.
inline void whenModalShown(std::function<void(QWidget*)> drive, bool* stuck = nullptr)
{
    QTimer::singleShot(0, [drive = std::move(drive), stuck] {
        QPointer<QWidget> window = QApplication::activeModalWidget();
        if (window.isNull()) {
            QFAIL("no modal window is open");
        }
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        drive(window);
        if (!window.isNull() && window->isVisible()) {
            QTimer::singleShot(30000, window, [window, stuck] {
                if (!window->isVisible()) {
                    return;
                }
                if (stuck != nullptr) {
                    *stuck = true;
                }
                window->close();
            });
        }
    });
}

// A key pressed and released on whatever has the focus in the window.
inline void pressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Thrown by part() after it has recorded the failure: it ends the test
// function instead of letting it crash on a null pointer.
struct MissingControl : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The control of the window with this object name and kind. A missing one
// fails the test, naming the control and the window.
template <class T> T* part(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        const QByteArray message =
            QByteArrayLiteral("missing control ") + name + " in window " + window->objectName().toLatin1();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        throw MissingControl(message.toStdString());
    }
    return found;
}

} // namespace tarvo::ui::testing
