/*
 * Builds the OK picture button and a helper that places a coloured label at a fixed position.
 */
#include "ui/ok_button.h"

#include "ui/language.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>

namespace tarvo::ui {

OkButton::OkButton(QWidget* parent) : QPushButton(parent)
{
    const QString ok_picture = localPath(QStringLiteral(":/pictures/ok_button.png"));
    // QIcon picks the @2x picture by itself on a high-density screen.
    setIcon(QIcon(ok_picture));
    const QPixmap picture(ok_picture);
    // The icon takes the picture's own size; a picture that fails to load leaves Qt's default icon
    // size.
    if (!picture.isNull()) {
        setIconSize(picture.size());
    }
    // With autoDefault, Enter presses the button while it has the focus in a dialog.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
}

void OkButton::keyPressEvent(QKeyEvent* event)
{
    // The Escape key is accepted here, so the dialog's own Escape handling never sees it; only the
    // signal reports it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit escapePressed();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QLabel* addLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour, int left,
                 int top)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(left, top);
    // The label is sized to its text and font after moving, so the text is not cut at the default
    // size.
    label->adjustSize();
    return label;
}

} // namespace tarvo::ui
