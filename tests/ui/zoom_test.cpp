#include "art/sprites.h"
#include "game/control.h"
#include "test_main.h"
#include "ui/main/tform1.h"
#include "ui/notice/save_failure.h"
#include "ui/prefs/preferences.h"
#include "ui/view/board_view.h"
#include "ui/view/program_art.h"
#include "ui/view/status_panel.h"
#include "ui/view/view.h"
#include "ui/view/zoom.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/options_form.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using tarvo::ui::Picture;
using tarvo::ui::Preferences;
using tarvo::ui::TForm1;
using tarvo::ui::Zoom;

namespace {

// Runs `look` on the next modal window once it is up, then closes it; sets
// *seen when it has looked.
void whenShown(std::function<void(QWidget*)> look, bool* seen)
{
    *seen = false;
    QTimer::singleShot(0, [look = std::move(look), seen] {
        QPointer<QWidget> window = QApplication::activeModalWidget();
        QVERIFY(!window.isNull());
        *seen = true;
        look(window);
        if (auto* box = qobject_cast<QMessageBox*>(window.data()))
            box->done(QMessageBox::No);
        else if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->done(1);
    });
}

// The part of an image a board cell covers, `cell` pixels square.
QImage cellOf(const QImage& image, int col, int row, int cell)
{
    return image.copy((col - 1) * cell, (row - 1) * cell, cell, cell).convertToFormat(QImage::Format_RGB32);
}

QImage spriteOf(const QImage& sheet, int code, int cell)
{
    return sheet.copy((code % 4) * cell, (code / 4) * cell, cell, cell).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The zoom: its arithmetic, every window at 150 % and 200 %, the board's
// sprites at whole-pixel cells, the keys, full screen and tarvo2.conf.
class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        files = std::make_unique<QTemporaryDir>();
        QVERIFY(files->isValid());
    }

    void cleanup()
    {
        form.reset();
        tarvo::ui::ZoomLevel::instance().set(Zoom());
    }

    void zoomArithmetic_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("scaled");
        QTest::newRow("100 % keeps") << 100 << 13 << 13;
        QTest::newRow("125 % of a cell") << 125 << 20 << 25;
        QTest::newRow("125 % rounds half up") << 125 << 130 << 163;
        QTest::newRow("175 % of 27") << 175 << 27 << 47;
        QTest::newRow("230 % of a cell") << 230 << 20 << 46;
        QTest::newRow("negative rounds away from zero") << 150 << -21 << -32;
    }

    void zoomArithmetic()
    {
        QFETCH(int, percent);
        QFETCH(int, pixels);
        QFETCH(int, scaled);
        QCOMPARE(Zoom(percent)(pixels), scaled);
    }

    void steps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("larger");
        QTest::addColumn<int>("smaller");
        QTest::addColumn<int>("windowed");
        QTest::newRow("least") << 100 << 125 << 100 << 100;
        QTest::newRow("a step") << 175 << 200 << 150 << 175;
        QTest::newRow("most") << 400 << 400 << 375 << 400;
        QTest::newRow("between steps") << 230 << 250 << 225 << 225;
        QTest::newRow("below range") << 40 << 100 << 100 << 100;
        QTest::newRow("above range") << 1000 << 400 << 400 << 400;
    }

    void steps()
    {
        QFETCH(int, from);
        QFETCH(int, larger);
        QFETCH(int, smaller);
        QFETCH(int, windowed);
        QCOMPARE(Zoom(from).larger().percent(), larger);
        QCOMPARE(Zoom(from).smaller().percent(), smaller);
        QCOMPARE(Zoom::windowed(from).percent(), windowed);
    }

    void largestFitting_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("largest");
        QTest::newRow("1920 x 1080: 250 % hides the bottom rows") << QSize(1920, 1080) << 225;
        QTest::newRow("1920 x 1050 (a panel)") << QSize(1920, 1050) << 200;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 175;
        QTest::newRow("exactly 400 %") << QSize(2648, 1874) << 400;
        QTest::newRow("a pixel short of 400 %") << QSize(2648, 1873) << 375;
        QTest::newRow("smaller than the window") << QSize(600, 400) << 100;
    }

    void largestFitting()
    {
        QFETCH(QSize, available);
        QTEST(Zoom::largestFitting(available, QSize(660, 460), QSize(8, 34)).percent(), "largest");
    }

    // On a 1920 x 1080 screen: a stored zoom too large for it is shown at the
    // largest that fits and stays stored; the keys go no further; Ctrl+0
    // leaves the window where it can be seen.
    void zoomStaysOnTheScreen()
    {
        const QString settings = files->filePath("tv22.ini");
        QFile file(files->filePath("tarvo2.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[view]\nzoom=400\n");
        file.close();
        QScreen* hd = fullHdScreen();
        QVERIFY2(hd != nullptr, "the test's screens come from zoom_test.screens.json");

        makeForm();
        form->setScreen(hd);
        form->move(hd->geometry().topLeft());
        form->restoreView();
        const int fits =
            Zoom::largestFitting(hd->availableGeometry().size(), QSize(660, 460), QSize(8, 34)).percent();
        QCOMPARE(fits, 225);
        QCOMPARE(form->view().windowZoom(), Zoom(fits));
        QCOMPARE(Preferences(settings.toStdString()).zoom().value_or(0), 400);

        form->move(hd->availableGeometry().topLeft() + QPoint(20, 10));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(hd->availableGeometry().contains(form->frameGeometry()));
        QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(form->view().windowZoom(), Zoom(fits));
        QVERIFY(hd->availableGeometry().contains(form->frameGeometry()));
        QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(form->view().windowZoom(), Zoom(fits - Zoom::step));
        QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(form->view().windowZoom(), Zoom(fits));

        // Back to 100 %: about the window's middle, not in a corner.
        const QPoint middle = form->geometry().center();
        QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form->view().windowZoom(), Zoom(100));
        QVERIFY(hd->availableGeometry().contains(form->frameGeometry()));
        QVERIFY((form->geometry().center() - middle).manhattanLength() <= 2);
    }

    void firstStartAndFullScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("firstStart");
        QTest::addColumn<int>("fullScreen");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(660, 460) << 150 << 230;
        QTest::newRow("1920 x 1050 (a panel)") << QSize(1920, 1050) << QSize(660, 460) << 150 << 225;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << QSize(660, 460) << 225 << 310;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << QSize(660, 460) << 325 << 465;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(660, 460) << 100 << 155;
        QTest::newRow("640 x 480, narrow") << QSize(640, 480) << QSize(640, 460) << 100 << 100;
        QTest::newRow("smaller than the window") << QSize(600, 400) << QSize(660, 460) << 100 << 85;
    }

    void firstStartAndFullScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, client);
        const QSize frame(8, 34);
        const Zoom first = Zoom::firstStart(screen, client, frame);
        QTEST(first.percent(), "firstStart");
        const Zoom full = Zoom::fullScreen(screen, client);
        QTEST(full.percent(), "fullScreen");
        // Cells stay whole pixels, and the window fits where it must.
        QCOMPARE(full.percent() % 5, 0);
        QVERIFY(full(client).width() <= screen.width() && full(client).height() <= screen.height());
        if (first.percent() > 100)
            QVERIFY(4 * (first(client).height() + frame.height()) <= 3 * screen.height());
    }

    // The main window, its controls and every secondary window: 100 %
    // figures times the zoom, places relative to the main window included.
    void windowsFollowTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("150 %") << 150;
        QTest::newRow("200 %") << 200;
    }

    void windowsFollowTheZoom()
    {
        QFETCH(int, percent);
        const Zoom zoom(percent);
        makeForm();
        form->view().setWindowZoom(zoom);
        QCOMPARE(form->view().zoom(), zoom);
        QCOMPARE(form->size(), zoom(QSize(660, 460)));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->findChild<Picture*>("exit")->geometry(), zoom(QRect(408, 2, 40, 16)));
        const QSize apple = tarvo::ui::programPicture("apple", Zoom(), 1).size();
        QCOMPARE(form->findChild<Picture*>("big_apple")->geometry(), zoom(QRect(QPoint(600, 31), apple)));
        QCOMPARE(form->surface().board().geometry(), zoom(QRect(100, 130, 323, 176)));
        QCOMPARE(form->surface().panel().label("snake_label")->pos(), zoom(QPoint(618, 372)));
        QCOMPARE(form->surface().panel().label("snake_label")->font().pixelSize(), zoom(20));

        form->setGeometry(QRect(QPoint(50, 40), form->size()));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QPoint main = form->pos();
        const QSize mainSize = form->frameGeometry().size();
        bool seen = false;
        // The windows stay until looked at.
        form->windows().textform()->setCloseInterval(60000);
        form->windows().textform2()->setCloseInterval(60000);
        // Centred over the main window: the offset is half the difference.
        const auto centred = [&](QWidget* window) {
            const QSize outer = window->frameGeometry().size();
            return main +
                   QPoint((mainSize.width() - outer.width()) / 2, (mainSize.height() - outer.height()) / 2);
        };

        whenShown(
            [&](QWidget* window) {
                QCOMPARE(window->size(), zoom(QSize(441, 293)));
                QCOMPARE(window->pos(), centred(window));
                QCOMPARE(window->findChild<QWidget*>("Button1")->geometry(), zoom(QRect(172, 256, 105, 28)));
                QCOMPARE(window->findChild<QWidget*>("GroupBox1")->geometry(), zoom(QRect(224, 4, 209, 236)));
            },
            &seen);
        QTest::keyClick(form.get(), Qt::Key_F3);
        QVERIFY(seen);

        whenShown(
            [&](QWidget* window) {
                QCOMPARE(window->size(), zoom(QSize(273, 383)));
                QCOMPARE(window->pos(), main + zoom(QPoint(250, 60)));
                QCOMPARE(window->findChild<QWidget*>("Button1")->geometry(), zoom(QRect(88, 352, 105, 27)));
                QCOMPARE(window->findChild<QLabel*>("Label1")->pos(), zoom(QPoint(40, 34)));
                QCOMPARE(window->findChild<QLabel*>("Label1")->font().pixelSize(), zoom(17));
            },
            &seen);
        QTest::keyClick(form.get(), Qt::Key_F4);
        QVERIFY(seen);

        whenShown(
            [&](QWidget* window) {
                QCOMPARE(window->size(), zoom(QSize(421, 323)));
                QCOMPARE(window->findChild<QWidget*>("Button1")->geometry(), zoom(QRect(136, 286, 145, 30)));
                QCOMPARE(window->findChild<QWidget*>("Panel1")->geometry(), zoom(QRect(10, 10, 400, 270)));
            },
            &seen);
        QTest::keyClick(form.get(), Qt::Key_F5);
        QVERIFY(seen);

        whenShown(
            [&](QWidget* window) {
                QCOMPARE(window->size(), zoom(QSize(392, 95)));
                QCOMPARE(window->pos(), centred(window));
                QCOMPARE(window->findChild<QWidget*>("Button1")->geometry(), zoom(QRect(156, 64, 88, 27)));
                auto* text = window->findChild<QLabel*>("text");
                QCOMPARE(text->y(), zoom(8));
                QCOMPARE(text->x(), (window->width() - text->width()) / 2);
            },
            &seen);
        form->windows().textform()->show_message(4);
        QVERIFY(seen);

        whenShown(
            [&](QWidget* window) {
                QCOMPARE(window->size(), zoom(QSize(307, 118)));
                QCOMPARE(window->pos(), centred(window));
                QCOMPARE(window->findChild<QWidget*>("Button1")->geometry(), zoom(QRect(112, 87, 91, 27)));
                QCOMPARE(window->findChild<QLabel*>("msg")->y(), zoom(52));
            },
            &seen);
        QTest::keyClick(form.get(), Qt::Key_F1);
        QVERIFY(seen);
    }

    // A window open while the zoom changes takes the new size and keeps its
    // place by the main window: centred over it, or at its offset from it.
    void openWindowKeepsItsPlace()
    {
        makeForm();
        form->setGeometry(QRect(QPoint(50, 40), form->size()));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const auto zoomIn = [](QWidget* window) {
            QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
            QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        };
        bool seen = false;
        whenShown(
            [&](QWidget* window) {
                zoomIn(window);
                QCOMPARE(window->size(), Zoom(150)(QSize(441, 293)));
                const QSize outer = window->frameGeometry().size();
                const QSize mainSize = form->frameGeometry().size();
                QTRY_COMPARE(window->pos(), form->pos() + QPoint((mainSize.width() - outer.width()) / 2,
                                                                 (mainSize.height() - outer.height()) / 2));
            },
            &seen);
        QTest::keyClick(form.get(), Qt::Key_F3);
        QVERIFY(seen);

        whenShown(
            [&](QWidget* window) {
                zoomIn(window);
                QCOMPARE(window->size(), Zoom(200)(QSize(273, 383)));
                QTRY_COMPARE(window->pos(), form->pos() + Zoom(200)(QPoint(250, 60)));
            },
            &seen);
        QTest::keyClick(form.get(), Qt::Key_F4);
        QVERIFY(seen);
    }

    // Qt's own parts of the controls, the boxes of the check boxes and radio
    // buttons and the lists' scroll bars, follow the zoom; back at 100 % a
    // window is drawn exactly as before the zoom ever changed.
    void controlsFollowTheZoom()
    {
        makeForm();
        QWidget* options = form->windows().optionsForm();
        const auto metric = [options](QStyle::PixelMetric which) {
            return options->style()->pixelMetric(which, nullptr, options);
        };
        const QStyle::PixelMetric metrics[] = {QStyle::PM_IndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight,
                                               QStyle::PM_ScrollBarExtent};
        QList<int> plain;
        for (const QStyle::PixelMetric which : metrics)
            plain << metric(which);
        options->show();
        QVERIFY(QTest::qWaitForWindowExposed(options));
        const QImage before = options->grab().toImage();

        form->view().setWindowZoom(Zoom(200));
        for (int i = 0; i < int(std::size(metrics)); ++i)
            QCOMPARE(metric(metrics[i]), 2 * plain[i]);

        form->view().setWindowZoom(Zoom());
        for (int i = 0; i < int(std::size(metrics)); ++i)
            QCOMPARE(metric(metrics[i]), plain[i]);
        QCOMPARE(options->grab().toImage(), before);
        options->hide();
    }

    // Qt's own message box, the quit question, shows its text and icon at
    // the zoom, and as Qt makes it at 100 %.
    void quitQuestionAtTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
    }

    void quitQuestionAtTheZoom()
    {
        QFETCH(int, percent);
        const Zoom zoom(percent);
        makeForm();
        form->view().setWindowZoom(zoom);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        bool seen = false;
        whenShown(
            [&](QWidget* window) {
                auto* box = qobject_cast<QMessageBox*>(window);
                QVERIFY(box != nullptr);
                QCOMPARE(box->font(), zoom(QApplication::font(box)));
                const QMessageBox plain(QMessageBox::Question, QString(), QString());
                QCOMPARE(box->iconPixmap().deviceIndependentSize().toSize(),
                         zoom(plain.iconPixmap().deviceIndependentSize().toSize()));
                // The buttons grow too: 80 x 22 is their size at 100 % here.
                for (const QAbstractButton* button : box->buttons())
                    QVERIFY2(
                        button->width() >= zoom(80) && button->height() >= zoom(22),
                        qPrintable(QStringLiteral("%1 x %2").arg(button->width()).arg(button->height())));
            },
            &seen);
        QTest::keyClick(form.get(), Qt::Key_F6);
        QVERIFY(seen);
    }

    // The board's cells show their sprites' pixels exactly as the sheet
    // drawn at that scale has them: whole-pixel cells with no seam, no
    // blending and no shift, in a window and in full screen.
    void boardCellsAreTheSheetsPixels_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("100 %") << 100 << false;
        QTest::newRow("125 %") << 125 << false;
        QTest::newRow("150 %") << 150 << false;
        QTest::newRow("175 %") << 175 << false;
        QTest::newRow("200 %") << 200 << false;
        QTest::newRow("250 %") << 250 << false;
        QTest::newRow("full screen") << 100 << true;
    }

    void boardCellsAreTheSheetsPixels()
    {
        QFETCH(int, percent);
        QFETCH(bool, fullScreen);
        makeForm();
        form->view().setWindowZoom(Zoom(percent));
        if (fullScreen)
            form->view().setFullScreen(true);
        tarvo::trainingClick(form->session().game());
        const Zoom zoom = form->view().zoom();
        const int cell = zoom(20);
        tarvo::ui::BoardView* board = &form->surface().board();
        QCOMPARE(board->size(), QSize(28 * cell, 21 * cell));
        QCOMPARE(board->pos(), tarvo::ui::ZoomLayout::of(form.get()).origin() + zoom(QPoint(20, 20)));

        const QImage sheet = tarvo::art::spriteSheet(cell / 20.0);
        const QImage shown = board->grab().toImage();
        QCOMPARE(shown.size(), QSize(28 * cell, 21 * cell));
        const tarvo::Game& g = form->session().game();
        for (const QPoint at : {QPoint(1, 1), QPoint(2, 2), QPoint(14, 11), QPoint(27, 20), QPoint(28, 21)}) {
            const int code = g.board.at(at.x(), at.y());
            QVERIFY2(cellOf(shown, at.x(), at.y(), cell) == spriteOf(sheet, code, cell),
                     qPrintable(QStringLiteral("cell %1,%2 code %3").arg(at.x()).arg(at.y()).arg(code)));
        }
        // A zoom change draws every cell again at the new scale.
        if (!fullScreen) {
            form->view().setWindowZoom(zoom.larger());
            const int larger = form->view().zoom()(20);
            const QImage again = board->grab().toImage();
            const QImage largerSheet = tarvo::art::spriteSheet(larger / 20.0);
            QVERIFY(cellOf(again, 14, 11, larger) == spriteOf(largerSheet, g.board.at(14, 11), larger));
        }
    }

    // The pictures are drawn for their size on screen, not stretched.
    void picturesAreDrawnAtTheZoom()
    {
        makeForm();
        form->view().setWindowZoom(Zoom(175));
        const QImage shown = form->findChild<Picture*>("exit")->picture().toImage();
        QCOMPARE(shown.size(), Zoom(175)(QSize(40, 16)));
        QCOMPARE(shown, tarvo::ui::programPicture("exit", Zoom(175), 1).toImage());
        QVERIFY(shown != tarvo::ui::programPicture("exit", Zoom(100), 1).toImage().scaled(shown.size()));
    }

    // The zoom keys and F11 are the window's: a paused game stays paused and
    // the latches keep their state; the game's keys still work after them.
    void viewKeysNeverReachTheGame_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("Ctrl+Plus") << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier) << 150
                                   << false;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << 150 << false;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::KeypadModifier)
                                     << 150 << false;
        QTest::newRow("Ctrl+Minus") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << 100 << false;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << int(Qt::ControlModifier) << 100 << false;
        QTest::newRow("F11") << int(Qt::Key_F11) << int(Qt::NoModifier) << 125 << true;
    }

    void viewKeysNeverReachTheGame()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        makeForm();
        form->view().setWindowZoom(Zoom(125));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // A new game, paused by the second F1: the latch stays set.
        QTest::keyClick(form.get(), Qt::Key_F1);
        QTest::keyClick(form.get(), Qt::Key_F1);
        QVERIFY(!form->session().timer1().isEnabled());
        QCOMPARE(form->session().game().f1_latch, 1);
        const int lives = form->session().game().lives;

        QTest::keyClick(form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(form->view().windowZoom().percent(), "percent");
        QTEST(form->view().fullScreen(), "fullScreen");
        QVERIFY(!form->session().timer1().isEnabled());
        QCOMPARE(form->session().game().f1_latch, 1);
        QCOMPARE(form->session().game().lives, lives);

        // A game key at the new zoom: an arrow resumes and steers.
        QTest::keyClick(form.get(), Qt::Key_Down);
        QVERIFY(form->session().timer1().isEnabled());
        QCOMPARE(form->session().game().f1_latch, 0);
        QCOMPARE(int(form->session().game().next_dir), 2);
    }

    // Ctrl or Shift alone is still a game key, as any key is: it resumes a
    // paused game, once it is clear it is not part of a zoom key.
    void loneModifierStillResumes_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl") << int(Qt::Key_Control);
        QTest::newRow("Shift") << int(Qt::Key_Shift);
    }

    void loneModifierStillResumes()
    {
        QFETCH(int, key);
        makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F1);
        QTest::keyClick(form.get(), Qt::Key_F1);
        QVERIFY(!form->session().timer1().isEnabled());
        QTest::keyClick(form.get(), Qt::Key(key));
        QVERIFY(form->session().timer1().isEnabled());
        QCOMPARE(form->session().game().f1_latch, 0);
        // With the next key it goes first.
        QTest::keyClick(form.get(), Qt::Key_P);
        QTest::keyPress(form.get(), Qt::Key(key));
        QVERIFY(!form->session().timer1().isEnabled());
        QTest::keyClick(form.get(), Qt::Key_Left);
        QVERIFY(form->session().timer1().isEnabled());
        QTest::keyRelease(form.get(), Qt::Key(key));
    }

    void fullScreenCentresTheGameAndReturns()
    {
        makeForm();
        form->view().setWindowZoom(Zoom(125));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QRect windowed = form->geometry();
        form->view().setFullScreen(true);
        const QSize screen = form->screen()->geometry().size();
        QCOMPARE(form->size(), screen);
        const Zoom full = Zoom::fullScreen(screen, QSize(660, 460));
        QCOMPARE(form->view().zoom(), full);
        QCOMPARE(tarvo::ui::ZoomLevel::current(), full);
        const QPoint origin((screen.width() - full(660)) / 2, (screen.height() - full(460)) / 2);
        QCOMPARE(tarvo::ui::ZoomLayout::of(form.get()).origin(), origin);
        QCOMPARE(form->findChild<Picture*>("new_game")->pos(), origin + full(QPoint(20, 2)));
        QCOMPARE(form->surface().panel().label("snake_label")->pos(), origin + full(QPoint(618, 372)));
        // The surround is the window's colour.
        const QImage shot = form->grab().toImage();
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(216, 208, 200));
        QCOMPARE(QColor(shot.pixel(screen.width() - 1, screen.height() - 1)), QColor(216, 208, 200));

        form->view().setFullScreen(false);
        QCOMPARE(form->view().zoom(), Zoom(125));
        QCOMPARE(form->geometry(), windowed);
        QCOMPARE(form->findChild<Picture*>("new_game")->pos(), Zoom(125)(QPoint(20, 2)));
    }

    // Full screen and back, again and again, leaves the window exactly where
    // it was, frame and all. Each change waits for the window system to have
    // taken the frame away or given it back.
    void fullScreenRoundTripsKeepThePlace()
    {
        makeForm();
        form->view().setWindowZoom(Zoom(125));
        form->move(50, 40);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(hasFrame());
        const QRect inner = form->geometry();
        const QRect outer = form->frameGeometry();
        for (int trip = 0; trip < 3; ++trip) {
            QTest::keyClick(form.get(), Qt::Key_F11);
            QTRY_VERIFY_WITH_TIMEOUT(!hasFrame(), settle_ms);
            QTest::keyClick(form.get(), Qt::Key_F11);
            QTRY_VERIFY_WITH_TIMEOUT(hasFrame(), settle_ms);
            QCOMPARE(form->geometry(), inner);
            QCOMPARE(form->frameGeometry(), outer);
        }
    }

    // Started in full screen, the window it leaves for is wholly on the
    // screen, title bar included, though it had no frame to measure.
    void startedInFullScreenLeavesForTheScreen()
    {
        QFile file(files->filePath("tarvo2.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[view]\nzoom=225\nfull_screen=true\n");
        file.close();
        makeForm();
        form->restoreView();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!hasFrame(), settle_ms);
        QTest::keyClick(form.get(), Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(hasFrame(), settle_ms);
        QCOMPARE(form->size(), Zoom(225)(QSize(660, 460)));
        QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
    }

    // In full screen the zoom keys keep full screen and the game as shown;
    // they choose, and keep, the zoom the window comes back at, wholly on
    // the screen (a 1920 x 1080 one) and about its old middle.
    void zoomKeysInFullScreenChooseTheWindowsZoom_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Ctrl+0 from 150 %") << 150 << int(Qt::Key_0) << 100;
        QTest::newRow("Ctrl+0 from 225 %") << 225 << int(Qt::Key_0) << 100;
        QTest::newRow("Ctrl+Minus from 225 %") << 225 << int(Qt::Key_Minus) << 200;
        QTest::newRow("Ctrl+Plus from 150 %") << 150 << int(Qt::Key_Plus) << 175;
        QTest::newRow("Ctrl+Plus at the largest that fits") << 225 << int(Qt::Key_Plus) << 225;
    }

    void zoomKeysInFullScreenChooseTheWindowsZoom()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        const QString settings = files->filePath("tv22.ini");
        QFile file(files->filePath("tarvo2.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[view]\nzoom=%1\n").arg(from).toLatin1());
        file.close();
        QScreen* hd = fullHdScreen();
        QVERIFY(hd != nullptr);
        makeForm();
        form->setScreen(hd);
        form->move(hd->geometry().topLeft());
        form->restoreView();
        QCOMPARE(form->view().windowZoom(), Zoom(from));
        // Near the screen's top left, so that a larger window must move.
        form->move(hd->availableGeometry().topLeft() + QPoint(20, 10));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QPoint middle = form->geometry().center();

        QTest::keyClick(form.get(), Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(!hasFrame(), settle_ms);
        const Zoom full = Zoom::fullScreen(hd->geometry().size(), QSize(660, 460));
        QTest::keyClick(form.get(), Qt::Key(key), Qt::ControlModifier);
        QVERIFY(form->view().fullScreen());
        QCOMPARE(form->geometry(), hd->geometry());
        QCOMPARE(form->view().zoom(), full);
        QCOMPARE(form->view().windowZoom(), Zoom(to));
        QCOMPARE(Preferences(settings.toStdString()).zoom().value_or(0), to);

        QTest::keyClick(form.get(), Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(hasFrame(), settle_ms);
        QCOMPARE(form->view().zoom(), Zoom(to));
        QCOMPARE(form->size(), Zoom(to)(QSize(660, 460)));
        QVERIFY2(hd->availableGeometry().contains(form->frameGeometry()),
                 qPrintable(
                     QStringLiteral("%1,%2").arg(form->frameGeometry().x()).arg(form->frameGeometry().y())));
        if (to <= from)
            QVERIFY((form->geometry().center() - middle).manhattanLength() <= 2);
        const Preferences kept(settings.toStdString());
        QCOMPARE(kept.zoom().value_or(0), to);
        QVERIFY(!kept.fullScreen());
    }

    // tarvo2.conf: what is kept, and what a missing, empty, damaged or
    // out-of-range file gives.
    void preferencesFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("fullScreen");
        // 0: the zoom a first start picks for the screen.
        QTest::newRow("missing") << QByteArray() << 0 << false;
        QTest::newRow("empty") << QByteArray("") << 0 << false;
        QTest::newRow("kept") << QByteArray("[view]\nzoom=175\nfull_screen=false\n") << 175 << false;
        QTest::newRow("full screen") << QByteArray("[view]\nzoom=200\nfull_screen=true\n") << 200 << true;
        QTest::newRow("between steps") << QByteArray("[view]\nzoom=260\n") << 250 << false;
        QTest::newRow("too large") << QByteArray("[view]\nzoom=9000\n") << 400 << false;
        QTest::newRow("too small") << QByteArray("[view]\nzoom=-5\n") << 100 << false;
        QTest::newRow("not a number") << QByteArray("[view]\nzoom=huge\nfull_screen=maybe\n") << 0 << false;
        static const char damaged[] = "\xff\xfe[vi\0ew\nzoom=\x01\x02\n=\n[[[";
        QTest::newRow("damaged") << QByteArray(damaged, sizeof damaged - 1) << 0 << false;
        QByteArray huge = "[view]\nzoom=175\n";
        huge.append(64 * 1024, '\n');
        QTest::newRow("larger than a preferences file") << huge << 0 << false;
    }

    void preferencesFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, percent);
        QFETCH(bool, fullScreen);

        const QString settings = files->filePath("tv22.ini");
        const QString path = files->filePath("tarvo2.conf");
        if (QTest::currentDataTag() != QByteArray("missing")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        {
            makeForm();
            if (percent == 0) {
                const QSize available = form->screen()->availableGeometry().size();
                percent = Zoom::firstStart(available, QSize(660, 460), QSize(8, 34)).percent();
            }
            form->restoreView();
            QCOMPARE(form->view().windowZoom(), Zoom(percent));
            QCOMPARE(form->view().fullScreen(), fullScreen);
            // The zoom told before the window is built, so that it is built
            // at it, is the one it is shown at.
            const Preferences before(settings.toStdString());
            QCOMPARE(tarvo::ui::View::restoredZoom(before, *form->screen(), QSize(660, 460)),
                     form->view().zoom());
            // Changes are kept at once; in full screen a zoom is the one
            // the window comes back at, and full screen stays.
            form->view().setWindowZoom(Zoom(percent).larger());
            QCOMPARE(form->view().fullScreen(), fullScreen);
            const Preferences meanwhile(settings.toStdString());
            QCOMPARE(meanwhile.zoom().value_or(0), Zoom(percent).larger().percent());
            QCOMPARE(meanwhile.fullScreen(), fullScreen);
            form->view().setFullScreen(true);
        }
        Preferences again(settings.toStdString());
        QCOMPARE(again.zoom().value_or(0), Zoom(percent).larger().percent());
        QCOMPARE(again.fullScreen(), true);
    }

    // A zoom that cannot be kept (a folder stands in the file's place) is
    // told once, in a notice that does not stop the game; it still shows.
    void aZoomThatCannotBeKeptIsToldOnce()
    {
        QVERIFY(QDir(files->path()).mkdir("tarvo2.conf"));
        makeForm();
        form->restoreView();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->view().setWindowZoom(Zoom(125));
        QCOMPARE(form->view().windowZoom(), Zoom(125));
        QList<QMessageBox*> notices = form->findChildren<QMessageBox*>("saveNotice");
        QCOMPARE(notices.size(), 1);
        QVERIFY(!notices[0]->isModal());
        QVERIFY2(notices[0]->text().contains("zoom") && notices[0]->text().contains("not an ordinary file"),
                 qPrintable(notices[0]->text()));
        notices[0]->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->view().setWindowZoom(Zoom(100));
        form->view().setFullScreen(true);
        QVERIFY(form->findChildren<QMessageBox*>("saveNotice").isEmpty());
    }

    // The notice that something could not be saved opens centred over the
    // main window, frames included, at every zoom, wherever the main window
    // is.
    void saveNoticeIsCentredOverTheMainWindow_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("100 %") << 100 << QPoint(50, 40);
        QTest::newRow("150 %") << 150 << QPoint(700, 300);
        QTest::newRow("225 %, full HD screen") << 225 << QPoint(3900, 20);
    }

    void saveNoticeIsCentredOverTheMainWindow()
    {
        QFETCH(int, percent);
        QFETCH(QPoint, at);
        makeForm();
        form->view().setWindowZoom(Zoom(percent));
        form->move(at);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QString text =
            tarvo::ui::preferencesNotSavedText(tarvo::FileFailure{tarvo::FileProblem::disk_full, 0},
                                               files->filePath("tarvo2.conf").toStdString());
        QPointer<QWidget> notice = tarvo::ui::showSaveNotice(form.get(), text);
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        const QRect main = form->frameGeometry();
        const QRect outer = notice->frameGeometry();
        QCOMPARE(outer.topLeft(), main.topLeft() + QPoint((main.width() - outer.width()) / 2,
                                                          (main.height() - outer.height()) / 2));
        notice->close();
    }

    // Art of a scale no longer shown is let go: twenty zoom changes over
    // the whole range leave the memory where it was, within 10 MiB.
    void zoomChangesGiveTheirMemoryBack()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory in quarantine");
#endif
        makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const auto changeZoom = [this](int percent) {
            form->view().setWindowZoom(Zoom(percent));
            QCoreApplication::processEvents();
        };
        // One round first, so that what stays for the run (fonts, the style)
        // is there before the count starts.
        for (const int percent : {400, 100})
            changeZoom(percent);
        const long before = residentKiB();
        for (int i = 0; i < 20; ++i)
            changeZoom(i < 10 ? 100 + Zoom::step * (i + 3) : 400 - Zoom::step * (i - 7));
        changeZoom(100);
        const long after = residentKiB();
        QVERIFY2(after - before <= 10 * 1024,
                 qPrintable(QStringLiteral("%1 KiB before, %2 KiB after").arg(before).arg(after)));
    }

private:
    // How long the window system may take to give a window its full-screen
    // or framed state: a bound on waiting, not a measure.
    static constexpr int settle_ms = 30000;

    static QScreen* fullHdScreen()
    {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == QLatin1String("full HD"))
                return screen;
        }
        return nullptr;
    }

    // Whether the window system draws the main window's frame: not in full
    // screen.
    bool hasFrame() const
    {
        return form->frameGeometry() != form->geometry();
    }

    static long residentKiB()
    {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        }
        return 0;
    }

    void makeForm()
    {
        form = std::make_unique<TForm1>(QSize(1024, 768));
        tarvo::ui::GameFiles paths;
        paths.settings = files->filePath("tv22.ini").toStdString();
        paths.scores = files->filePath("Tarvo.ten").toStdString();
        form->createSecondaryWindows(paths);
        form->windows().textform()->setCloseInterval(20);
        form->windows().textform2()->setCloseInterval(20);
    }

    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<TForm1> form;
};

TARVO_TEST_MAIN(ZoomTest)
#include "zoom_test.moc"
