/*
 * A modal dialog holding an image label and an OK button; show_game_complete builds one over the
 * main window and runs it until it is closed.
 */
#include "ui/game_compl.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tarvo::ui {

Tgame_compl::Tgame_compl(QWidget* main)
    : QDialog(main), Image1_(new QLabel(this)), OKButton_(new QPushButton(QStringLiteral("OK"), this))
{
}

void Tgame_compl::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}

void show_game_complete(QWidget* main)
{
    Tgame_compl window(main);
    window.exec();
}

} // namespace tarvo::ui
