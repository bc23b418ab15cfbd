/*
 * Builds the options window from fixed rectangles at 100 % that ZoomLayout scales, then keeps
 * three things in step: the controls, an OptionsModel of their selections and check states, and
 * the caller's Options fields. Each change handler hands model, fields and the new value to a
 * tarvo:: click function and then plays the menu sound. showModel pushes the model back into the
 * controls with their signals blocked, so loading settings replays no clicks and no sounds. A hide
 * caused by the program saves the model, and showModal reports a failed save once exec returns.
 * Quick turns and the keys window go to Preferences instead of the settings file.
 */
#include "ui/windows/options_form.h"

#include "game/levels.h"
#include "ui/input/steering_keys.h"
#include "ui/notice/save_failure.h"
#include "ui/prefs/preferences.h"
#include "ui/view/look.h"
#include "ui/view/placement.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/keys_form.h"
#include "ui/windows/ok_button.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>

namespace tarvo::ui {

namespace {

tarvo::SettingsFile settingsAt(const std::string& path)
{
    // An empty path gives a default-constructed SettingsFile, which stands for the file's usual
    // place.
    return path.empty() ? tarvo::SettingsFile() : tarvo::SettingsFile(path);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    // All three text roles are set, so the same colour reaches group box captions, labels and
    // check box or radio captions, whichever role the style draws them with.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// A list of numbers, each right-aligned in six characters, with items 21
// pixels high on the window's background.
template <std::size_t N>
QListWidget* numberList(QWidget* parent, const std::array<std::int32_t, N>& numbers, int left)
{
    auto* list = new QListWidget(parent);
    ZoomLayout& layout = ZoomLayout::of(parent->window());
    // Top 51 puts the list below the Stones and Apples labels, which sit at top 26 with the same
    // left edges.
    layout.place(list, QRect(left, 51, 81, 151));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, windowBackground());
    list->setPalette(palette);
    // Items are made in table order, so a row the click handler receives is also an index into the
    // table.
    for (const std::int32_t number : numbers)
        new QListWidgetItem(QString::number(number).rightJustified(6, QLatin1Char(' ')), list);
    // Heights are set again on every relayout, so each row stays 21 pixels passed through the
    // current zoom.
    layout.onRelayout([list](Zoom zoom) {
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSizeHint(QSize(0, zoom(21)));
    });
    return list;
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, const QRect& place, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    ZoomLayout::of(parent->window()).place(box, place);
    box->setChecked(checked);
    return box;
}

} // namespace

Toptions_form::Toptions_form(QWidget* main, tarvo::Options& fields, PlaySound play_sound,
                             Preferences& preferences, SteeringKeys& steeringKeys, std::string settingsPath)
    : ModalWindow(main,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main), fields_(fields), playSound_(std::move(play_sound)), settings_(settingsAt(settingsPath)),
      game_(new QGroupBox(QCoreApplication::translate("Toptions_form", "New Game Start from"), this)),
      gameGroup_(new QButtonGroup(this)),
      GroupBox1_(new QGroupBox(QCoreApplication::translate("Toptions_form", "Training"), this)),
      ListBox1_(nullptr), ListBox2_(nullptr), ChB_(nullptr), CheckBox1_(nullptr), CheckBox2_(nullptr),
      Button1_(nullptr), preferences_(preferences), steeringKeys_(steeringKeys)
{
    setObjectName(QStringLiteral("options_form"));
    setWindowTitle(QCoreApplication::translate("Toptions_form", "Options"));
    applyWindowLook(this);
    // Every rectangle and size below is given at 100 %; the window is fixed at 441 by 293 before
    // zoom.
    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(QSize(441, 293));
    const QFont windowFont = comicFont(15);
    layout.setFont(this, windowFont);

    // The radio group: sixteen levels in two columns of eight, spread over
    // the height below the caption the way a radio group lays out its items.
    game_->setObjectName(QStringLiteral("game"));
    const QRect gameBox(8, 4, 209, 221);
    layout.place(game_, gameBox);
    setTextColour(game_, colour::navy);
    constexpr int per_column = tarvo::level_count / 2;
    // The caption height comes from the unscaled font, matching the 100 % rectangles it is
    // subtracted from.
    const int caption_height = QFontMetrics(windowFont).height();
    const int spread = gameBox.height() - caption_height - 5;
    const int item_height = spread / per_column;
    // Ten pixels of frame come off the width before it is halved: (209 - 10) / 2 = 99 per column.
    const int item_width = (gameBox.width() - 10) / 2;
    // The remainder of the integer division is split, with half going above the first item; with a
    // caption 20 high, spread is 196, items are 24 high, 4 pixels are left over, and the first
    // item sits at 20 + 1 + 2 = 23.
    const int top_margin = caption_height + 1 + (spread % per_column) / 2;
    for (int i = 0; i < tarvo::level_count; ++i) {
        auto* level =
            new QRadioButton(QCoreApplication::translate("Toptions_form", "Level %1").arg(i + 1), game_);
        level->setObjectName(QStringLiteral("Level%1").arg(i + 1));
        // i / per_column picks the column and i % per_column the row, so levels fill the first
        // column top to bottom and then the second; level 9 (i = 8) starts the second column at x
        // = 99 + 8 = 107.
        layout.place(level, QRect((i / per_column) * item_width + 8,
                                  (i % per_column) * item_height + top_margin, item_width, item_height));
        // The button id is the level's index from 0, and idToggled passes it on to gameClick
        // unchanged.
        gameGroup_->addButton(level, i);
        levels_[static_cast<std::size_t>(i)] = level;
    }
    // Exclusive, so checking one level unchecks the previously checked level.
    gameGroup_->setExclusive(true);

    GroupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    layout.place(GroupBox1_, QRect(224, 4, 209, 236));
    setTextColour(GroupBox1_, colour::maroon);
    addLabel(GroupBox1_, QCoreApplication::translate("Toptions_form", "Stones:"), windowFont, colour::maroon,
             16, 26)
        ->setObjectName(QStringLiteral("Stones"));
    addLabel(GroupBox1_, QCoreApplication::translate("Toptions_form", "Apples:"), windowFont, colour::maroon,
             104, 26)
        ->setObjectName(QStringLiteral("Label1"));
    // ListBox1 lists stones_table and ListBox2 apples_table, so their row numbers are indexes into
    // those tables.
    ListBox1_ = numberList(GroupBox1_, tarvo::stones_table, 16);
    ListBox1_->setObjectName(QStringLiteral("ListBox1"));
    ListBox2_ = numberList(GroupBox1_, tarvo::apples_table, 104);
    ListBox2_->setObjectName(QStringLiteral("ListBox2"));
    ChB_ = checkBox(GroupBox1_, QCoreApplication::translate("Toptions_form", "Bonus in trining"),
                    QRect(16, 206, 145, 20), true);
    ChB_->setObjectName(QStringLiteral("ChB"));

    CheckBox1_ = checkBox(this, QCoreApplication::translate("Toptions_form", "Slow Game"),
                          QRect(16, 232, 97, 17), false);
    CheckBox1_->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2_ =
        checkBox(this, QCoreApplication::translate("Toptions_form", "Sound"), QRect(136, 232, 73, 17), true);
    CheckBox2_->setObjectName(QStringLiteral("CheckBox2"));
    for (QCheckBox* box : {CheckBox1_, CheckBox2_}) {
        setTextColour(box, Qt::black);
    }

    Button1_ = new OkButton(this);
    Button1_->setObjectName(QStringLiteral("Button1"));
    layout.place(Button1_, QRect(172, 256, 105, 28));

    // The program's own controls, in the room left below Slow Game and
    // beside the button.
    QuickTurns_ = checkBox(this, QCoreApplication::translate("Toptions_form", "Quick turns"),
                           QRect(16, 256, 120, 17), false);
    QuickTurns_->setObjectName(QStringLiteral("QuickTurns"));
    setTextColour(QuickTurns_, Qt::black);
    Keys_ = new QPushButton(QCoreApplication::translate("Toptions_form", "Keys..."), this);
    Keys_->setObjectName(QStringLiteral("Keys"));
    layout.place(Keys_, QRect(320, 256, 105, 28));
    // Not auto-default, so the focus on Keys... does not make it the button that takes Enter.
    Keys_->setAutoDefault(false);

    // Tab order: the level group, the training group (its two lists and the
    // bonus switch), Slow Game, Quick turns, Keys..., the button, Sound.
    QWidget* previous = nullptr;
    // The levels are chained in order, though updateLevelTabStop later leaves only the checked one
    // reachable by Tab.
    for (QRadioButton* level : levels_) {
        if (previous != nullptr) {
            setTabOrder(previous, level);
        }
        previous = level;
    }
    // previous holds the last level here, so the chain runs on from the radio group into the
    // training lists.
    for (QWidget* next : std::initializer_list<QWidget*>{ListBox1_, ListBox2_, ChB_, CheckBox1_, QuickTurns_,
                                                         Keys_, Button1_, CheckBox2_}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The start-up values: "Level 1", 35 stones, 7 apples, bonus on, slow
    // game off, sound on.
    fields_ = tarvo::Options{};
    // Fields and model are both reset before showModel, so the controls start at these values
    // until load_settings replaces them.
    model_ = tarvo::OptionsModel{};
    showModel();
    // Quick turns then comes from the preferences over the reset value, stored in the fields as 1
    // or 0.
    fields_.quick_turns = preferences_.quickTurns() ? 1 : 0;
    QuickTurns_->setChecked(fields_.quick_turns == 1);

    // idToggled fires for the level unchecked as well as the one checked; only the checked one is
    // handled, so a change of level runs gameClick once.
    connect(gameGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            gameClick(id);
        }
    });
    connect(ListBox1_, &QListWidget::currentRowChanged, this, &Toptions_form::ListBox1Click);
    connect(ListBox2_, &QListWidget::currentRowChanged, this, &Toptions_form::ListBox2Click);
    connect(CheckBox1_, &QCheckBox::toggled, this, &Toptions_form::CheckBox1Click);
    connect(ChB_, &QCheckBox::toggled, this, &Toptions_form::ChBClick);
    connect(CheckBox2_, &QCheckBox::toggled, this, &Toptions_form::CheckBox2Click);
    connect(Button1_, &QPushButton::clicked, this, &Toptions_form::Button1Click);
    connect(QuickTurns_, &QCheckBox::toggled, this, &Toptions_form::QuickTurnsClick);
    connect(Keys_, &QPushButton::clicked, this, &Toptions_form::KeysClick);
    // Escape on the OK button closes the window with the same result as a click, but without the
    // button sound.
    connect(Button1_, &OkButton::escapePressed, this, [this] { done(1); });
}

void Toptions_form::load_settings()
{
    // The file goes into model and fields together; showModel then redraws the controls without
    // raising their handlers.
    settings_.load_settings(model_, fields_);
    showModel();
}

void Toptions_form::showModal()
{
    // Placing over the main window is skipped when there is none.
    if (main_ != nullptr) {
        ZoomLayout::of(this).placeWindow([this] { centre_over_main(main_, this); });
    }
    Button1_->setFocus();
    exec();
    // The options notice appears only the first time in a run, and firstTime records it as told;
    // the preferences check runs whenever no options notice is shown, including when an options
    // failure was already told.
    if (saveFailure_ && !notifier_->told(SavedFile::options)) {
        notifier_->firstTime(SavedFile::options);
        showSaveNotice(main_, optionsNotSavedText(saveFailure_, settings_.path()));
    } else if (const tarvo::FileFailure failed = preferences_.failureToTell()) {
        // Quick turns and the keys are kept in the preferences file.
        showSaveNotice(main_, preferencesNotSavedText(failed, preferences_.path().toStdString()));
    }
}

void Toptions_form::showModel()
{
    // Blocked only while this function runs; QuickTurns_ is not blocked because it is never set
    // here.
    const QSignalBlocker blockGroup(gameGroup_);
    const QSignalBlocker blockStones(ListBox1_);
    const QSignalBlocker blockApples(ListBox2_);
    const QSignalBlocker blockSlow(CheckBox1_);
    const QSignalBlocker blockBonus(ChB_);
    const QSignalBlocker blockSound(CheckBox2_);

    // An index outside the levels leaves whichever level was checked as it is.
    if (model_.game_index >= 0 && model_.game_index < tarvo::level_count) {
        levels_[static_cast<std::size_t>(model_.game_index)]->setChecked(true);
    }
    ListBox1_->setCurrentRow(model_.listbox1_index);
    ListBox2_->setCurrentRow(model_.listbox2_index);
    CheckBox1_->setChecked(model_.checkbox1);
    ChB_->setChecked(model_.chb);
    CheckBox2_->setChecked(model_.checkbox2);
    // Needed because a level checked here with signals blocked never reaches gameClick, which
    // otherwise updates the tab stop.
    updateLevelTabStop();
}

void Toptions_form::updateLevelTabStop()
{
    for (QRadioButton* level : levels_) {
        // ClickFocus takes unchecked levels out of the Tab chain while keeping them clickable.
        level->setFocusPolicy(level->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void Toptions_form::gameClick(int index)
{
    tarvo::game_click(model_, fields_, index);
    // The checked level has just changed, so the single tab stop has to move with it.
    updateLevelTabStop();
    playSound_(tarvo::snd_menu);
}

void Toptions_form::ListBox1Click(int index)
{
    tarvo::list_box1_click(model_, fields_, index);
    playSound_(tarvo::snd_menu);
}

void Toptions_form::ListBox2Click(int index)
{
    tarvo::list_box2_click(model_, fields_, index);
    playSound_(tarvo::snd_menu);
}

void Toptions_form::CheckBox1Click(bool checked)
{
    tarvo::check_box1_click(model_, fields_, checked);
    playSound_(tarvo::snd_menu);
}

void Toptions_form::ChBClick(bool checked)
{
    tarvo::chb_click(model_, fields_, checked);
    playSound_(tarvo::snd_menu);
}

void Toptions_form::CheckBox2Click(bool checked)
{
    // The switch flips first, so turning the sound off is silent and turning
    // it on is answered.
    tarvo::check_box2_click(model_, fields_, checked);
    playSound_(tarvo::snd_menu);
}

void Toptions_form::Button1Click()
{
    // Played before done, so the sound is already started as the window closes.
    playSound_(tarvo::snd_button);
    done(1);
}

void Toptions_form::QuickTurnsClick(bool checked)
{
    fields_.quick_turns = checked ? 1 : 0;
    // Kept both in the fields for the running game and in the preferences, which store it at once.
    preferences_.setQuickTurns(checked);
    playSound_(tarvo::snd_menu);
}

void Toptions_form::KeysClick()
{
    playSound_(tarvo::snd_menu);
    // The keys window is made on first use, as a child of this window, and reused for later opens.
    if (keysForm_ == nullptr) {
        keysForm_ = new TKeysForm(this, steeringKeys_, preferences_, playSound_);
    }
    keysForm_->showModal();
}

void Toptions_form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system; only a show by the program, such as exec,
    // moves the focus back to the OK button.
    if (!event->spontaneous()) {
        Button1_->setFocus();
    }
}

void Toptions_form::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Spontaneous hides come from the window system, such as minimising, so only a close by the
    // program saves the settings.
    if (!event->spontaneous()) {
        save_settings();
    }
}

void Toptions_form::save_settings()
{
    // Kept for showModal, which reads it after exec returns; each close overwrites the last
    // result.
    saveFailure_ = settings_.save_settings(model_);
}

} // namespace tarvo::ui
