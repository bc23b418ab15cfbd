/*
 * Builds the shared OK picture button, which turns Escape into a signal instead of passing it on,
 * and a helper that places coloured plain-text labels through the window's ZoomLayout.
 */
#include "ui/windows/ok_button.h"

#include "ui/view/language.h"
#include "ui/view/zoom_layout.h"

#include <QKeyEvent>
#include <QLabel>

namespace tarvo::ui {

OkButton::OkButton(QWidget* parent) : QPushButton(parent)
{
    // The picture at the window's zoom, drawn for its screen.
    ZoomLayout::of(window()).setPicture(this, QStringLiteral("ok_button"));
    // Auto-default lets Enter press the button while it has the focus, even though the window
    // itself drops Enter.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
}

void OkButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepted, so the key goes no further up to the parent window.
        event->accept();
        emit escapePressed();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QLabel* addLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour, int left,
                 int top)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    ZoomLayout& layout = ZoomLayout::of(label->window());
    layout.setFont(label, font);
    layout.move(label, QPoint(left, top));
    return label;
}

} // namespace tarvo::ui
