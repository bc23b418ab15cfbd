/*
 * Owns the program's secondary windows: make creates the text, about, top-ten and options windows
 * from one set of shared parts, while the levels window is created separately by makeLevels and at
 * most once. The show and picture calls check their window for null, so calling them before it
 * exists does nothing.
 */
#include "ui/windows/secondary_windows.h"

#include "ui/windows/about_box.h"
#include "ui/windows/options_form.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "ui/windows/top_ten.h"

namespace tarvo::ui {

SecondaryWindows::~SecondaryWindows()
{
    destroy();
}

void SecondaryWindows::make(const Parts& parts)
{
    textform_ = new Ttextform(parts.main, parts.play);
    textform_->setObjectName(QStringLiteral("textform"));
    aboutBox_ = new TAboutBox(parts.main, parts.play, parts.steeringKeys);
    aboutBox_->setObjectName(QStringLiteral("AboutBox"));
    textform2_ = new Ttextform2(parts.main, parts.play, parts.stopGameTimers);
    textform2_->setObjectName(QStringLiteral("textform2"));
    topTen_ = new Ttop_ten(parts.main, parts.play, parts.takeFinalScore, *parts.scores);
    topTen_->setObjectName(QStringLiteral("top_ten"));
    topTen_->setNotifier(*parts.notifier);
    // topTen_ as the context object ends the connection when that window is deleted.
    QObject::connect(topTen_, &Ttop_ten::nameCommitted, topTen_, parts.nameEntered);
    optionsForm_ = new Toptions_form(parts.main, *parts.options, parts.play, *parts.preferences,
                                     *parts.steeringKeys, parts.settings);
    optionsForm_->setObjectName(QStringLiteral("options_form"));
    optionsForm_->setNotifier(*parts.notifier);
}

void SecondaryWindows::makeLevels(QWidget* main, PlaySound play, TLevelsForm::Parts parts)
{
    // Later calls keep the first window and drop their arguments.
    if (levelsForm_ == nullptr)
        levelsForm_ = new TLevelsForm(main, std::move(play), std::move(parts));
}

void SecondaryWindows::showLevels()
{
    if (levelsForm_ != nullptr)
        levelsForm_->showModal();
}

void SecondaryWindows::showLevelsOffering(const std::filesystem::path& file)
{
    if (levelsForm_ != nullptr)
        levelsForm_->showModalOffering(file);
}

void SecondaryWindows::titlePictureChanged(const QPixmap& title)
{
    // A new title picture reaches the about box only while it shows the program icon.
    if (aboutBox_ != nullptr && aboutBox_->showsProgramIcon())
        aboutBox_->setProgramIcon(title);
}

void SecondaryWindows::destroy()
{
    delete topTen_;
    // The cleared pointer makes a repeated call, such as the destructor's after destroy, delete
    // nothing.
    topTen_ = nullptr;
}

} // namespace tarvo::ui
