/*
 * A dialog with a text box and an OK button that keeps a sound callback; its key handler and event
 * filter pass everything to QDialog unchanged.
 */
#include "ui/helpform.h"

#include "ui/ok_button.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace tarvo::ui {

Thelpform::Thelpform(QWidget* parent, PlaySound play_sound)
    : QDialog(parent), play_sound_(std::move(play_sound)), Memo1_(new QPlainTextEdit(this)),
      BitBtn1_(new OkButton(this))
{
}

void Thelpform::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}
bool Thelpform::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvo::ui
