/*
 * Constructs the options dialog with its OK button as a child, which Qt deletes along with the
 * dialog. show_modal runs the dialog's own event loop.
 */
#include "ui/options_form.h"

#include "ui/ok_button.h"

#include <QKeyEvent>

namespace tarvo::ui {

// The fields are held by reference, so the Options object must outlive the dialog.
Toptions_form::Toptions_form(QWidget* main, tarvo::Options& fields, PlaySound play_sound,
                             std::string settings_path)
    : QDialog(main), main_(main), fields_(fields), play_sound_(std::move(play_sound)),
      settings_path_(std::move(settings_path)), Button1_(new OkButton(this))
{
}

void Toptions_form::load_settings() {}
void Toptions_form::show_modal()
{
    // exec blocks here until the dialog closes.
    exec();
}
void Toptions_form::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}
void Toptions_form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
void Toptions_form::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
}
void Toptions_form::save_settings() {}

} // namespace tarvo::ui
