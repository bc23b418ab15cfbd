#pragma once

#include "secondary_window_driver.h"
#include "ui/view/look.h"

#include <QObject>
#include <QWidget>
#include <memory>

// The set-up the secondary windows' tests share: the game's fonts once, and
// for each test function a main window shown on screen for the window under
// test to open over, and a log of the sounds played. A test adding its own
// set-up calls these from its own init() and cleanup().
class WindowTest : public QObject {
    Q_OBJECT

protected slots:
    void initTestCase() { tarvo::ui::installFontSubstitutes(); }

    void init()
    {
        main_ = std::make_unique<QWidget>();
        tarvo::ui::testing::showMainWindow(*main_);
        sounds_ = {};
    }

    void cleanup() { main_.reset(); }

protected:
    std::unique_ptr<QWidget> main_;
    tarvo::ui::testing::SoundLog sounds_;
};
