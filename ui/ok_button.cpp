#include "ui/ok_button.h"

#include <QIcon>
#include <QKeyEvent>

namespace tarvo::ui {

OkButton::OkButton(QWidget* parent) : QPushButton(parent)
{
    setIcon(QIcon(QStringLiteral(":/pictures/ok_button.png")));
}

void OkButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit escapePressed();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace tarvo::ui
