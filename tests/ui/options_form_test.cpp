/*
 * Qt Test cases that drive the options window through StandaloneOptions, which is given the main
 * window, an options struct, a sound callback and the settings path. Each test starts in the same
 * temporary folder with both settings files removed, fresh default fields and a new form whose
 * sound callback records events into sounds_. Interactive tests hand whenModalShown a callback
 * that works the window and closes it, then call showModal, and check the fields, the recorded
 * sounds and the bytes on disk only after showModal has returned. Persistence tests call
 * load_settings first, so that the settings file exists.
 */
#include "standalone_options.h"
#include "test_main.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/options_form.h"
#include "window_test.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// Registering tarvo::Options as a metatype is what allows QTest::addColumn<tarvo::Options> and
// QFETCH to carry whole option sets as data rows.
Q_DECLARE_METATYPE(tarvo::Options)

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

namespace {

// A file that cannot be opened, such as one that was never written, gives an empty array, so its
// size compares as 0.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// If the open fails, QVERIFY records a failure and returns from this helper only, so nothing is
// written; the calling test keeps running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Clicks an item of a list box the way the mouse does.
void clickItem(QListWidget* list, int row)
{
    // The item is scrolled into view first because visualItemRect of an item outside the visible
    // part lies outside the viewport, and the click would miss it; rows 10 and 13 may be below the
    // 151-pixel list's visible area.
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

// The options window: its controls set the option fields at once, every
// change is answered by the menu sound, and every closing saves the settings,
// which the next run reads back.
class OptionsFormTest : public WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        // path_ must be set before makeForm, which hands it to the form as the settings path.
        path_ = dir_.filePath(QStringLiteral("tv22.ini"));
        QFile::remove(path_);
        // dir_ is shared by every test of the object, so both files are deleted to keep one test's
        // saved settings from reaching the next.
        QFile::remove(dir_.filePath(QStringLiteral("tarvo2.conf")));
        WindowTest::init();
        // fields_ is reset before the form is made because the sound callback reads fields_
        // through a reference and the form writes its start-up values into it.
        fields_ = tarvo::Options{};
        form_ = makeForm(fields_);
    }

    void cleanup()
    {
        form_.reset();
        WindowTest::cleanup();
    }

    void looksAsLaidOut()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Options"));
        // geometry() is relative to the parent widget, so each rect below is in the coordinates of
        // whatever contains that control.
        QCOMPARE(form_->size(), QSize(441, 293));
        QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
        auto* game = part<QGroupBox>(form_.get(), "game");
        QCOMPARE(game->title(), QStringLiteral("New Game Start from"));
        QCOMPARE(game->geometry(), QRect(8, 4, 209, 221));
        auto* training = part<QGroupBox>(form_.get(), "GroupBox1");
        QCOMPARE(training->title(), QStringLiteral("Training"));
        QCOMPARE(training->geometry(), QRect(224, 4, 209, 236));
        QCOMPARE(part<QListWidget>(form_.get(), "ListBox1")->geometry(), QRect(16, 51, 81, 151));
        QCOMPARE(part<QListWidget>(form_.get(), "ListBox2")->geometry(), QRect(104, 51, 81, 151));
        QCOMPARE(part<QCheckBox>(form_.get(), "ChB")->text(), QStringLiteral("Bonus in trining"));
        QCOMPARE(part<QCheckBox>(form_.get(), "CheckBox1")->geometry(), QRect(16, 232, 97, 17));
        QCOMPARE(part<QCheckBox>(form_.get(), "CheckBox2")->geometry(), QRect(136, 232, 73, 17));
        QCOMPARE(part<OkButton>(form_.get(), "Button1")->geometry(), QRect(172, 256, 105, 28));

        // Two columns of eight levels, the first column 1 to 8.
        const QRect first = part<QRadioButton>(form_.get(), "Level1")->geometry();
        const QRect eighth = part<QRadioButton>(form_.get(), "Level8")->geometry();
        const QRect ninth = part<QRadioButton>(form_.get(), "Level9")->geometry();
        QCOMPARE(eighth.left(), first.left());
        QVERIFY(eighth.top() > first.top());
        QCOMPARE(ninth.top(), first.top());
        QVERIFY(ninth.left() > first.left());
        // Level16 ends the second column, so its bottom lying above the group box's height shows
        // that both columns fit inside the box.
        QVERIFY(part<QRadioButton>(form_.get(), "Level16")->geometry().bottom() < game->height());
    }

    void listItemsAreNumbersInSixCharacters()
    {
        // Eleven stones items (rows 0 to 10) and fourteen apples items (rows 0 to 13); other tests
        // click rows 10 and 13 as the last item of each list.
        const QStringList stones{"     0", "    10", "    15", "    20", "    25", "    30",
                                 "    35", "    40", "    45", "    50", "    60"};
        const QStringList apples{"     1", "     2", "     3", "     4", "     5", "     7", "    10",
                                 "    12", "    15", "    20", "    25", "    30", "    40", "    50"};
        QCOMPARE(itemTexts(part<QListWidget>(form_.get(), "ListBox1")), stones);
        QCOMPARE(itemTexts(part<QListWidget>(form_.get(), "ListBox2")), apples);
    }

    // A new window gives the fields their start-up values whatever they
    // held, and shows them.
    void startsWithTheDefaults()
    {
        // The braces follow the field order first_level, apples_count, stones_count, slow_game,
        // training_bonus, sound_on, and every value differs from the defaults 1, 7, 35, 0, 1, 1,
        // so each check below proves a reset.
        tarvo::Options changed{9, 50, 60, 1, 0, 0};
        auto form = makeForm(changed);
        QCOMPARE(changed.first_level, 1);
        QCOMPARE(changed.apples_count, 7);
        QCOMPARE(changed.stones_count, 35);
        QCOMPARE(changed.slow_game, 0);
        QCOMPARE(changed.training_bonus, 1);
        QCOMPARE(changed.sound_on, 1);
        QVERIFY(part<QRadioButton>(form.get(), "Level1")->isChecked());
        // The current item's text keeps its padding, so 35 is matched as "    35".
        QCOMPARE(part<QListWidget>(form.get(), "ListBox1")->currentItem()->text(), QStringLiteral("    35"));
        QCOMPARE(part<QListWidget>(form.get(), "ListBox2")->currentItem()->text(), QStringLiteral("     7"));
        QVERIFY(part<QCheckBox>(form.get(), "ChB")->isChecked());
        QVERIFY(!part<QCheckBox>(form.get(), "CheckBox1")->isChecked());
        QVERIFY(part<QCheckBox>(form.get(), "CheckBox2")->isChecked());
    }

    // Each choice sets its field at once and plays the menu sound once.
    void choicesSetTheFields_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<tarvo::Options>("expected");
        // Expected sets use the same field order; only the field the choice touches differs from
        // the defaults 1, 7, 35, 0, 1, 1.
        QTest::newRow("Level 16") << "level16" << tarvo::Options{16, 7, 35, 0, 1, 1};
        QTest::newRow("last stones item") << "stones-last" << tarvo::Options{1, 7, 60, 0, 1, 1};
        QTest::newRow("last apples item") << "apples-last" << tarvo::Options{1, 50, 35, 0, 1, 1};
        // Down moves the stones list one item on from 35, giving 40.
        QTest::newRow("down arrow in the stones") << "stones-down" << tarvo::Options{1, 7, 40, 0, 1, 1};
        // Right from Level1 lands on Level9, the first button of the second column, because the
        // levels stand in two columns of eight.
        QTest::newRow("right arrow in the levels") << "level-right" << tarvo::Options{9, 7, 35, 0, 1, 1};
        QTest::newRow("slow game on") << "slow" << tarvo::Options{1, 7, 35, 1, 1, 1};
        QTest::newRow("bonus off") << "bonus" << tarvo::Options{1, 7, 35, 0, 0, 1};
    }

    void choicesSetTheFields()
    {
        QFETCH(QString, choice);
        QFETCH(tarvo::Options, expected);
        whenModalShown([&](QWidget* window) {
            if (choice == QLatin1String("level16")) {
                QTest::mouseClick(part<QRadioButton>(window, "Level16"), Qt::LeftButton);
            } else if (choice == QLatin1String("stones-last")) {
                clickItem(part<QListWidget>(window, "ListBox1"), 10);
            } else if (choice == QLatin1String("apples-last")) {
                clickItem(part<QListWidget>(window, "ListBox2"), 13);
            } else if (choice == QLatin1String("stones-down")) {
                part<QListWidget>(window, "ListBox1")->setFocus();
                pressKey(window, Qt::Key_Down);
            } else if (choice == QLatin1String("level-right")) {
                part<QRadioButton>(window, "Level1")->setFocus();
                pressKey(window, Qt::Key_Right);
            } else if (choice == QLatin1String("slow")) {
                QTest::mouseClick(part<QCheckBox>(window, "CheckBox1"), Qt::LeftButton);
            } else {
                QTest::mouseClick(part<QCheckBox>(window, "ChB"), Qt::LeftButton);
            }
            // Closing ends the modal run, so showModal returns and the checks below can run.
            window->close();
        });
        form_->showModal();
        QCOMPARE(fields_.first_level, expected.first_level);
        QCOMPARE(fields_.apples_count, expected.apples_count);
        QCOMPARE(fields_.stones_count, expected.stones_count);
        QCOMPARE(fields_.slow_game, expected.slow_game);
        QCOMPARE(fields_.training_bonus, expected.training_bonus);
        // Exactly one menu sound: the choice makes one, and closing through close() makes none, as
        // the close-box row of everyClosingSaves also shows.
        QCOMPARE(sounds_.events, std::vector<int>{tarvo::snd_menu});
    }

    // The switch flips before the sound is asked for, and the sound plays
    // only while the switch is on: off is silent, on again is heard.
    void soundSwitchAnswersOnlyWhenOn()
    {
        // The recorder in makeForm reads sound_on at the moment of the call: the first click sets
        // it to 0 before the sound is asked for, so nothing is logged; the second sets it to 1
        // first, so the menu sound is logged.
        whenModalShown([&](QWidget* window) {
            auto* sound = part<QCheckBox>(window, "CheckBox2");
            QTest::mouseClick(sound, Qt::LeftButton);
            QCOMPARE(fields_.sound_on, 0);
            QVERIFY(sounds_.events.empty());
            QTest::mouseClick(sound, Qt::LeftButton);
            QCOMPARE(fields_.sound_on, 1);
            QCOMPARE(sounds_.events, std::vector<int>{tarvo::snd_menu});
            window->close();
        });
        form_->showModal();
    }

    void buttonHasTheFocusAndTabFollowsTheLayout()
    {
        QStringList visited;
        whenModalShown([&](QWidget* window) {
            // Focus is read before each Tab, so the list holds the starting focus and the six
            // controls that follow it.
            for (int i = 0; i < 7; ++i) {
                visited << window->focusWidget()->objectName();
                pressKey(window, Qt::Key_Tab);
            }
            window->close();
        });
        form_->showModal();
        QCOMPARE(visited,
                 (QStringList{"Button1", "CheckBox2", "Level1", "ListBox1", "ListBox2", "ChB", "CheckBox1"}));
    }

    // Every way of closing writes the settings, changed or not; only the
    // button sounds.
    void everyClosingSaves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::vector<int>>("sounds");
        QTest::newRow("button click") << "click" << std::vector<int>{tarvo::snd_button};
        QTest::newRow("space on the button") << "space" << std::vector<int>{tarvo::snd_button};
        // Focus starts on Button1, so an Escape sent before anything else is an Escape on the
        // button.
        QTest::newRow("escape on the button") << "escape" << std::vector<int>{};
        QTest::newRow("close box") << "closebox" << std::vector<int>{};
    }

    void everyClosingSaves()
    {
        QFETCH(QString, how);
        QFETCH(std::vector<int>, sounds);
        // With no file present, loading leaves a 45-byte settings file at path_.
        form_->load_settings();
        QByteArray changedBehindItsBack = readFile(path_);
        QCOMPARE(changedBehindItsBack.size(), 45);
        // One byte of the stored file is changed behind the form's back; reading '1' at that
        // offset afterwards proves the closing wrote the whole file again even though nothing in
        // the window changed.
        changedBehindItsBack[16] = '9';
        writeFile(path_, changedBehindItsBack);

        whenModalShown([&](QWidget* window) {
            if (how == QLatin1String("click")) {
                QTest::mouseClick(part<OkButton>(window, "Button1"), Qt::LeftButton);
            } else if (how == QLatin1String("space")) {
                pressKey(window, Qt::Key_Space);
            } else if (how == QLatin1String("escape")) {
                pressKey(window, Qt::Key_Escape);
            } else {
                window->close();
            }
        });
        form_->showModal();
        QVERIFY(!form_->isVisible());
        QCOMPARE(readFile(path_).at(16), '1');
        QCOMPARE(sounds_.events, sounds);
    }

    void escapeAwayFromTheButtonDoesNothing()
    {
        bool openAfterEscape = false;
        whenModalShown([&](QWidget* window) {
            // Clicking an item moves the focus to ListBox2, away from the button, where Escape is
            // expected not to close the window.
            clickItem(part<QListWidget>(window, "ListBox2"), 2);
            pressKey(window, Qt::Key_Escape);
            openAfterEscape = window->isVisible();
            // The window must still be closed here, or showModal would never return.
            window->close();
        });
        form_->showModal();
        QVERIFY(openAfterEscape);
    }

    // The choices of one run are those of the next: written at the closing,
    // read by the next run's first load.
    void choicesSurviveARestart()
    {
        // Loading first creates the settings file that the closing then overwrites.
        form_->load_settings();
        whenModalShown([&](QWidget* window) {
            QTest::mouseClick(part<QRadioButton>(window, "Level12"), Qt::LeftButton);
            clickItem(part<QListWidget>(window, "ListBox1"), 10);
            clickItem(part<QListWidget>(window, "ListBox2"), 13);
            QTest::mouseClick(part<QCheckBox>(window, "CheckBox1"), Qt::LeftButton);
            QTest::mouseClick(part<QCheckBox>(window, "ChB"), Qt::LeftButton);
            QTest::mouseClick(part<QCheckBox>(window, "CheckBox2"), Qt::LeftButton);
            QTest::mouseClick(part<OkButton>(window, "Button1"), Qt::LeftButton);
        });
        form_->showModal();
        // Only the 14 bytes from offset 15 are compared; the rest of the file is not checked here.
        QCOMPARE(readFile(path_).mid(15, 14), QByteArray("L< G1 S: A= B0"));
        // Destroying the form and making a new one with fresh fields stands for a new run;
        // makeForm gives default values and load_settings then replaces them from the file.
        form_.reset();

        tarvo::Options nextRun;
        auto next = makeForm(nextRun);
        next->load_settings();
        QCOMPARE(nextRun.first_level, 12);
        QCOMPARE(nextRun.stones_count, 60);
        QCOMPARE(nextRun.apples_count, 50);
        QCOMPARE(nextRun.slow_game, 1);
        QCOMPARE(nextRun.training_bonus, 0);
        QCOMPARE(nextRun.sound_on, 1);
        QVERIFY(part<QRadioButton>(next.get(), "Level12")->isChecked());
        QCOMPARE(part<QListWidget>(next.get(), "ListBox1")->currentRow(), 10);
        QCOMPARE(part<QListWidget>(next.get(), "ListBox2")->currentRow(), 13);
        QVERIFY(part<QCheckBox>(next.get(), "CheckBox1")->isChecked());
        QVERIFY(!part<QCheckBox>(next.get(), "ChB")->isChecked());
        QVERIFY(part<QCheckBox>(next.get(), "CheckBox2")->isChecked());
    }

    // Loading shows the stored choices without answering them with sounds.
    void loadingIsSilent()
    {
        // 29 characters plus 16 spaces make 45 bytes, the length load_settings itself produces,
        // and offset 15 is where the 14 compared bytes start.
        writeFile(path_, QByteArray("Don't Change!  L@ G1 S0 A0 B0") + QByteArray(16, ' '));
        form_->load_settings();
        // Loading checks the level button and sets the other controls, yet no sound may be
        // recorded for those changes.
        QVERIFY(sounds_.events.empty());
        QCOMPARE(fields_.first_level, 16);
        QCOMPARE(fields_.slow_game, 1);
        QCOMPARE(fields_.training_bonus, 0);
        QVERIFY(part<QRadioButton>(form_.get(), "Level16")->isChecked());
    }

    void centredOverTheMainWindow()
    {
        // The window is shown and closed once before the main window moves, so the check covers a
        // window opened again after such a move.
        whenModalShown([](QWidget* window) { window->close(); });
        form_->showModal();
        main_->move(10, 20);
        QPoint expected;
        QPoint placed;
        whenModalShown([&](QWidget* window) {
            const QRect outer = main_->frameGeometry();
            const QRect own = window->frameGeometry();
            // Integer halves of the size differences: a 800-pixel-wide main frame at x 10 and a
            // 449-pixel-wide form frame give 10 + 351 / 2 = 185.
            expected = QPoint(outer.left() + (outer.width() - own.width()) / 2,
                              outer.top() + (outer.height() - own.height()) / 2);
            placed = own.topLeft();
            window->close();
        });
        form_->showModal();
        QCOMPARE(placed, expected);
    }

    // The program's own controls sit in the room below Slow Game and beside
    // the button, clear of every control of the window.
    void quickTurnsAndKeysSitBelowTheOptions()
    {
        auto* quick = part<QCheckBox>(form_.get(), "QuickTurns");
        auto* keys = part<QPushButton>(form_.get(), "Keys");
        QCOMPARE(quick->text(), QStringLiteral("Quick turns"));
        QCOMPARE(quick->geometry(), QRect(16, 256, 120, 17));
        QVERIFY(!quick->isChecked());
        QCOMPARE(fields_.quick_turns, 0);
        QCOMPARE(keys->text(), QStringLiteral("Keys..."));
        QCOMPARE(keys->geometry(), QRect(320, 256, 105, 28));
        for (QWidget* added : {static_cast<QWidget*>(quick), static_cast<QWidget*>(keys)}) {
            // form_->rect() starts at 0,0 in the form's own coordinates, the same coordinates as
            // the children's geometry, so a 441 by 293 form holds Keys whose right edge is 424 and
            // bottom 283.
            QVERIFY(form_->rect().contains(added->geometry()));
            // Quick turns spans y 256 to 272, below Slow Game's 232 to 248; Keys starts at x 320,
            // right of the button's last column, 276; QVERIFY2 names the control that overlaps.
            for (const char* other : {"game", "GroupBox1", "CheckBox1", "CheckBox2", "Button1"})
                QVERIFY2(!added->geometry().intersects(part<QWidget>(form_.get(), other)->geometry()), other);
        }
    }

    // Tab runs through the old controls in their old order, with Quick turns
    // and Keys... after Slow Game.
    void tabReachesQuickTurnsAndKeysAfterSlowGame()
    {
        QStringList visited;
        whenModalShown([&](QWidget* window) {
            for (int i = 0; i < 10; ++i) {
                visited << window->focusWidget()->objectName();
                pressKey(window, Qt::Key_Tab);
            }
            window->close();
        });
        form_->showModal();
        // The tenth entry is Button1 again, so the Tab chain wraps from Keys back to the button.
        QCOMPARE(visited, (QStringList{"Button1", "CheckBox2", "Level1", "ListBox1", "ListBox2", "ChB",
                                       "CheckBox1", "QuickTurns", "Keys", "Button1"}));
    }

    // Quick turns set the field at once and are kept in tarvo2.conf, never in
    // tv22.ini; the next run starts with them.
    void quickTurnsLiveInTheProgramsOwnFile()
    {
        // Loading first gives a 45-byte tv22.ini, kept here so that it can be compared byte for
        // byte after the closing.
        form_->load_settings();
        const QByteArray settings = readFile(path_);
        QCOMPARE(settings.size(), 45);
        whenModalShown([&](QWidget* window) {
            QTest::mouseClick(part<QCheckBox>(window, "QuickTurns"), Qt::LeftButton);
            QCOMPARE(fields_.quick_turns, 1);
            QTest::mouseClick(part<OkButton>(window, "Button1"), Qt::LeftButton);
        });
        form_->showModal();
        // One menu sound for the Quick turns click, then one button sound for the closing click.
        QCOMPARE(sounds_.events, (std::vector<int>{tarvo::snd_menu, tarvo::snd_button}));
        QCOMPARE(readFile(path_), settings);
        QVERIFY(readFile(dir_.filePath(QStringLiteral("tarvo2.conf"))).contains("quick_turns=true"));
        form_.reset();

        tarvo::Options nextRun;
        auto next = makeForm(nextRun);
        // The new form is only constructed, with no load_settings call, yet quick turns come back
        // on, so tarvo2.conf is read during construction.
        QCOMPARE(nextRun.quick_turns, 1);
        QVERIFY(part<QCheckBox>(next.get(), "QuickTurns")->isChecked());
    }

    void aDamagedQuickTurnsEntryIsOff()
    {
        // The entry sits in a [controls] group with a value that is not a boolean.
        writeFile(dir_.filePath(QStringLiteral("tarvo2.conf")), "[controls]\nquick_turns=maybe\n");
        tarvo::Options fields;
        // The field is set to 1 beforehand, so reading 0 afterwards proves construction replaced
        // it.
        fields.quick_turns = 1;
        auto form = makeForm(fields);
        QCOMPARE(fields.quick_turns, 0);
        QVERIFY(!part<QCheckBox>(form.get(), "QuickTurns")->isChecked());
    }

private:
    // The callback holds fields by reference, so the options object must outlive the returned
    // form; both fields_ and the test's local structs do.
    std::unique_ptr<Toptions_form> makeForm(tarvo::Options& fields)
    {
        // The sound plays only while the switch is on, as the game's player does.
        PlaySound play = [this, &fields](int event) {
            if (fields.sound_on == 1) {
                sounds_.events.push_back(event);
            }
        };
        return std::make_unique<StandaloneOptions>(main_.get(), fields, play, path_.toStdString());
    }

    // Texts are collected in row order, so the comparison also checks the order of the items.
    static QStringList itemTexts(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) {
            texts << list->item(i)->text();
        }
        return texts;
    }

    QTemporaryDir dir_;
    QString path_;
    // fields_ is declared before form_ and is therefore destroyed after it, so the form's sound
    // callback never refers to a destroyed struct.
    tarvo::Options fields_;
    std::unique_ptr<Toptions_form> form_;
};

TARVO_TEST_MAIN(OptionsFormTest)
#include "options_form_test.moc"
