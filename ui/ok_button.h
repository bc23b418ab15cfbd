#pragma once

#include <QPushButton>

namespace tarvo::ui {

// The picture button every secondary window shares: a plain push button face
// with the OK picture (blue letters between angle marks) and no caption.
// Escape pressed while it has the focus is reported by escapePressed() and
// goes no further.
class OkButton : public QPushButton {
    Q_OBJECT
public:
    explicit OkButton(QWidget* parent);

signals:
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tarvo::ui
