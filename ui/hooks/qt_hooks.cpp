/*
 * Forwards the game's hook calls to the main window: board drawing, the status panel's counters,
 * sounds, the menu strip and the two timers. Windows the main window may lack (level intro,
 * message, top ten, options, about) are checked for null, and the call does nothing when one is
 * missing. Top ten, options and about are shown modally inside menu().whilePressed with their menu
 * item. The quit question reports its answer to the window's recorder before returning it.
 */
#include "ui/hooks/qt_hooks.h"

#include "ui/main/tform1.h"
#include "ui/view/board_view.h"
#include "ui/view/status_panel.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/about_box.h"
#include "ui/windows/game_compl.h"
#include "ui/windows/options_form.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "ui/windows/top_ten.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tarvo::ui {

namespace {

// The quit question's buttons are Qt's own; their words come with the
// program's translations.
[[maybe_unused]] const char* const question_buttons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

} // namespace

void QtHooks::redraw_board()
{
    // The board view is redrawn only when the game's first_show is 0; otherwise the call does
    // nothing.
    if (window_.game().first_show == 0)
        window_.boardView()->redraw(window_.game());
}

void QtHooks::attach_board_picture()
{
    window_.attachBoard();
}

void QtHooks::show_lives(int lives)
{
    window_.panel().showLives(lives);
}

void QtHooks::show_level(int level)
{
    window_.panel().showLevel(level);
}

void QtHooks::show_goal(int goal)
{
    window_.panel().showGoal(goal);
}

void QtHooks::set_time_limit(int limit)
{
    window_.panel().setTimeLimit(limit);
}

void QtHooks::clear_counters()
{
    window_.panel().clearCounters();
}

void QtHooks::apples_counter(int apples)
{
    window_.panel().refreshApples(apples);
}

void QtHooks::time_counter(int ticks)
{
    window_.panel().refreshTime(ticks);
}

void QtHooks::score_counter(int score)
{
    window_.panel().refreshScore(score);
}

void QtHooks::play_sound(int event)
{
    window_.playSound(event);
}

void QtHooks::show_level_intro(int level, LevelGoal goal)
{
    if (Ttextform2* intro = window_.textform2())
        intro->show_level_intro(level, goal);
}

void QtHooks::show_message(int cause)
{
    if (Ttextform* message = window_.textform())
        message->show_message(cause);
}

void QtHooks::game_complete()
{
    showGameComplete(&window_);
}

void QtHooks::show_top_ten()
{
    if (Ttop_ten* table = window_.topTen())
        window_.menu().whilePressed(MenuStrip::top_ten, [table] { table->showModal(); });
}

void QtHooks::show_options()
{
    if (Toptions_form* options = window_.optionsForm())
        window_.menu().whilePressed(MenuStrip::options, [options] { options->showModal(); });
}

void QtHooks::help()
{
    TAboutBox* about = window_.aboutBox();
    if (about == nullptr)
        return;
    // When first_show is 1, the about box takes the board's currently shown picture as its icon
    // before it opens.
    if (window_.game().first_show == 1)
        about->setProgramIcon(window_.boardView()->shownPicture());
    window_.menu().whilePressed(MenuStrip::help, [about] { about->showModal(); });
}

bool QtHooks::quit_question()
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TForm1", "Quit"),
                    QCoreApplication::translate("TForm1", "Do You Want to Quit?"),
                    QMessageBox::Yes | QMessageBox::No);
    // Yes is the default button, so pressing Enter confirms quitting.
    box.setDefaultButton(QMessageBox::Yes);
    zoomMessageBox(box);
    const bool yes = box.exec() == QMessageBox::Yes;
    // The answer goes to the recorder whether it is yes or no, before the caller acts on it.
    window_.recorder().quit_answered(yes);
    return yes;
}

void QtHooks::quit()
{
    window_.close();
}

void QtHooks::load_settings()
{
    if (Toptions_form* options = window_.optionsForm())
        options->load_settings();
}

void QtHooks::menu_mode(int mode)
{
    window_.menu().showMode(mode);
}

void QtHooks::set_paused(int p)
{
    // Only p == 1 stops both timers; any other value enables them, so set_paused(2) leaves them
    // running just as 0 does.
    window_.timer1().setEnabled(p != 1);
    window_.timer2().setEnabled(p != 1);
}

void QtHooks::timer1_interval(int ms)
{
    // Only timer1 takes the new interval; timer2 keeps its own.
    window_.timer1().setInterval(ms);
}

} // namespace tarvo::ui
