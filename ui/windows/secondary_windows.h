#pragma once

#include "ui/sound/sound_event.h"
#include "ui/windows/levels_form.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class QPixmap;
class QString;
class QWidget;

namespace tarvo {
class ScoreTable;
struct Options;
} // namespace tarvo

namespace tarvo::ui {

class Preferences;
class SaveNotifier;
class SteeringKeys;
class TAboutBox;
class Toptions_form;
class Ttextform;
class Ttextform2;
class Ttop_ten;

// The windows the game opens over the main window: the message, About, the
// level introduction, the top ten and the options. Null until made.
class SecondaryWindows {
public:
    // What the windows are made with.
    struct Parts {
        QWidget* main;
        PlaySound play;
        std::function<void()> stopGameTimers;
        std::function<std::int32_t()> takeFinalScore;
        tarvo::ScoreTable* scores;
        tarvo::Options* options;
        Preferences* preferences;
        SteeringKeys* steeringKeys;
        std::string settings;
        SaveNotifier* notifier;
        // The name entered in the top ten, as the table shows it.
        std::function<void(const QString&)> nameEntered;
    };

    SecondaryWindows() = default;
    SecondaryWindows(const SecondaryWindows&) = delete;
    SecondaryWindows& operator=(const SecondaryWindows&) = delete;
    ~SecondaryWindows();

    bool made() const { return textform_ != nullptr; }
    // Makes them, children of the main window, in this order: textform,
    // AboutBox, textform2, top_ten, options_form.
    void make(const Parts& parts);
    // Deletes them; the top ten first, as it shows a table the session owns.
    void destroy();

    Ttextform* textform() const { return textform_; }
    TAboutBox* aboutBox() const { return aboutBox_; }
    Ttextform2* textform2() const { return textform2_; }
    Ttop_ten* topTen() const { return topTen_; }
    Toptions_form* optionsForm() const { return optionsForm_; }

    // Makes the Levels window, after make().
    void makeLevels(QWidget* main, PlaySound play, TLevelsForm::Parts parts);
    TLevelsForm* levelsForm() const { return levelsForm_; }
    // Shows the Levels window (nothing before it is made), and the same
    // offering to add the pack in `file` first.
    void showLevels();
    void showLevelsOffering(const std::filesystem::path& file);

    // The About box shows the title picture at its new zoom, once it shows it.
    void titlePictureChanged(const QPixmap& title);

private:
    Ttextform* textform_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    Ttextform2* textform2_ = nullptr;
    Ttop_ten* topTen_ = nullptr;
    Toptions_form* optionsForm_ = nullptr;
    TLevelsForm* levelsForm_ = nullptr;
};

} // namespace tarvo::ui
