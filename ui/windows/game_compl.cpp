/*
 * Builds the banner shown when the game is complete: a picture and an OK button laid out at the
 * program's zoom. showGameComplete() runs it modally and destroys it once it closes.
 */
#include "ui/windows/game_compl.h"

#include "ui/view/language.h"
#include "ui/view/look.h"
#include "ui/view/placement.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tarvo::ui {

Tgame_compl::Tgame_compl(QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Image1_(new QLabel(this)),
      OKButton_(new QPushButton(QCoreApplication::translate("Tgame_compl", "OK"), this))
{
    setObjectName(QStringLiteral("game_compl"));
    setWindowTitle(QCoreApplication::translate("Tgame_compl", "Game Complete!"));
    applyWindowLook(this);
    ZoomLayout& layout = ZoomLayout::of(this);
    // The 100 % size; the layout resizes the window whenever the zoom changes.
    layout.fixSize(QSize(478, 112));

    Image1_->setObjectName(QStringLiteral("Image1"));
    layout.place(Image1_, QRect(40, 8, 403, 61));
    // The layout makes the picture at the current zoom and remakes it on every zoom change.
    layout.setPicture(Image1_, QStringLiteral("game_complete"));

    OKButton_->setObjectName(QStringLiteral("OKButton"));
    layout.place(OKButton_, QRect(193, 78, 104, 27));
    layout.setFont(OKButton_, comicFont(15));
    // Only the button's text colour changes; the rest of its palette stays as it was.
    QPalette palette = OKButton_->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    OKButton_->setPalette(palette);
    OKButton_->setDefault(true);
    connect(OKButton_, &QPushButton::clicked, this, [this] { done(1); });
}

void Tgame_compl::keyPressEvent(QKeyEvent* event)
{
    // OK, Enter and the close box close the window; Escape does not.
    if (event->key() == Qt::Key_Escape) {
        // Accepted here, so QDialog's own Escape handling, which would close the window, never
        // runs.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showGameComplete(QWidget* main)
{
    Tgame_compl window(main);
    // Centred only once, before it opens; a zoom change while it is open does not centre it again.
    centreOnScreen(main, &window);
    window.exec();
}

} // namespace tarvo::ui
