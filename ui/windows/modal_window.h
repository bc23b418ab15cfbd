#pragma once

#include <QDialog>

class QKeyEvent;

namespace tarvo::ui {

// A secondary window that closes only by its own controls and timers:
// Escape, Enter and Return pressed on the window itself do nothing, where a
// plain dialog would close or press its default button. A key on a focused
// button still reaches the button.
class ModalWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tarvo::ui
