/*
 * Escape, Enter and Return are accepted and dropped here; every other key gets QDialog's usual
 * handling.
 */
#include "ui/windows/modal_window.h"

#include <QKeyEvent>

namespace tarvo::ui {

void ModalWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace tarvo::ui
