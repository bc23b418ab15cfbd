/*
 * Carries the game core's window requests over to the main window. Each hook looks up the
 * secondary window it needs and does nothing when that window is absent; otherwise it fills the
 * window and shows it, with the modal ones run through the matching menu strip picture. The quit
 * question and the settings load both report back to the session, while the pause and timer calls
 * go straight to the session's timer hooks.
 */
#include "ui/session/window_hooks.h"

#include "ui/session/game_session.h"
#include "ui/surface/play_surface.h"
#include "ui/view/menu_strip.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/about_box.h"
#include "ui/windows/game_compl.h"
#include "ui/windows/options_form.h"
#include "ui/windows/secondary_windows.h"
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

WindowHooks::WindowHooks(GameSession& session, SecondaryWindows& windows, MenuStrip& menu,
                         const PlaySurface& surface, QWidget& main, std::function<void()> close)
    : session_(session), windows_(windows), menu_(menu), surface_(surface), main_(main),
      close_(std::move(close))
{
}

void WindowHooks::attach_board_picture()
{
    // The About box shows the title picture the board has taken over.
    if (TAboutBox* about = windows_.aboutBox())
        about->setProgramIcon(surface_.board().titlePicture());
}

void WindowHooks::show_level_intro(int level, LevelGoal goal)
{
    if (Ttextform2* intro = windows_.textform2())
        intro->show_level_intro(level, goal);
}

void WindowHooks::show_named_level_intro(int level, LevelGoal goal, std::string_view name)
{
    if (Ttextform2* intro = windows_.textform2())
        intro->show_named_level_intro(level, goal,
                                      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void WindowHooks::show_message(int cause)
{
    if (Ttextform* message = windows_.textform())
        message->show_message(cause);
}

void WindowHooks::game_complete()
{
    showGameComplete(&main_);
}

void WindowHooks::show_top_ten()
{
    Ttop_ten* table = windows_.topTen();
    // Before the session's scores are loaded their table is null, so the window is then shown
    // without being given a table.
    if (table != nullptr && session_.scores().table() != nullptr)
        table->setTable(*session_.scores().table());
    if (table != nullptr)
        menu_.whilePressed(MenuStrip::top_ten, [table] { table->showModal(); });
}

void WindowHooks::show_options()
{
    // The session's own first level is restored before the options window opens, even when there
    // is no options form.
    session_.restoreOwnFirstLevel();
    if (Toptions_form* options = windows_.optionsForm())
        menu_.whilePressed(MenuStrip::options, [options] { options->showModal(); });
}

void WindowHooks::help()
{
    TAboutBox* about = windows_.aboutBox();
    if (about == nullptr)
        return;
    // On the first show, the About box takes the board's shown picture in place of the title
    // picture that attach_board_picture set.
    if (session_.game().first_show == 1)
        about->setProgramIcon(surface_.board().shownPicture());
    menu_.whilePressed(MenuStrip::help, [about] { about->showModal(); });
}

bool WindowHooks::quit_question()
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TForm1", "Quit"),
                    QCoreApplication::translate("TForm1", "Do You Want to Quit?"),
                    QMessageBox::Yes | QMessageBox::No);
    // Yes is the default button, so Enter confirms the quit.
    box.setDefaultButton(QMessageBox::Yes);
    zoomMessageBox(box);
    const bool yes = box.exec() == QMessageBox::Yes;
    // The session learns the answer before the core gets it back.
    session_.quitAnswered(yes);
    return yes;
}

void WindowHooks::quit()
{
    close_();
}

void WindowHooks::load_settings()
{
    if (Toptions_form* options = windows_.optionsForm())
        options->load_settings();
    // The session hears of the loaded settings after the options form has read them, and also when
    // there is no options form.
    session_.settingsLoaded();
}

void WindowHooks::menu_mode(int mode)
{
    menu_.showMode(mode);
}

void WindowHooks::set_paused(int p)
{
    session_.timerHooks().set_paused(p);
}

void WindowHooks::timer1_interval(int ms)
{
    session_.timerHooks().timer1_interval(ms);
}

} // namespace tarvo::ui
