#pragma once

#include <QPushButton>

class QLabel;

namespace tarvo::ui {

// The picture button every secondary window shares: a push-button face with
// the OK picture (blue letters between angle marks) and no caption. Enter and
// Space press it while it has the focus. Escape pressed while it has the
// focus is reported by escapePressed() and goes no further; each window
// decides what it means.
class OkButton : public QPushButton {
    Q_OBJECT
public:
    explicit OkButton(QWidget* parent);

signals:
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label of the secondary windows at (left, top) that takes the size of its
// text; place and font (both at 100 %) follow the window's zoom. Its text is
// plain: a name or a path that looks like markup shows as the characters it is.
QLabel* addLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour, int left,
                 int top);

} // namespace tarvo::ui
