/*
 * Holds the main window and the sound callback, and creates the icon label and the OK and More
 * INFO buttons as children of the dialog, so Qt deletes them along with it. show_modal calls
 * exec(), which blocks until the dialog closes.
 */
#include "ui/about_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tarvo::ui {

TAboutBox::TAboutBox(QWidget* main, PlaySound play_sound)
    : QDialog(main), main_(main), play_sound_(std::move(play_sound)), ProgramIcon_(new QLabel(this)),
      OKButton_(new QPushButton(QStringLiteral("OK"), this)),
      Button1_(new QPushButton(QStringLiteral("More INFO"), this))
{
}

void TAboutBox::setProgramIcon(const QPixmap& picture)
{
    ProgramIcon_->setPixmap(picture);
}
void TAboutBox::show_modal()
{
    exec();
}
void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}
void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
void TAboutBox::OKButtonClick() {}
void TAboutBox::Button1Click() {}

} // namespace tarvo::ui
