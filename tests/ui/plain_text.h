#pragma once

// Whether a label shows its text as the characters it holds: markup in a
// name or a path is to be seen, never obeyed.

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace tarvo::ui::testing {

// The label draws exactly what a plain-text label of the same font, colours,
// wrapping and size draws for its text.
inline bool drawnAsPlainText(QLabel* label)
{
    QLabel twin(label->parentWidget());
    twin.setTextFormat(Qt::PlainText);
    twin.setText(label->text());
    twin.setFont(label->font());
    twin.setPalette(label->palette());
    twin.setStyleSheet(label->styleSheet());
    twin.setAutoFillBackground(label->autoFillBackground());
    twin.setFrameStyle(label->frameStyle());
    twin.setWordWrap(label->wordWrap());
    twin.setAlignment(label->alignment());
    twin.setMargin(label->margin());
    twin.setIndent(label->indent());
    twin.setContentsMargins(label->contentsMargins());
    twin.resize(label->size());
    return twin.grab().toImage() == label->grab().toImage();
}

} // namespace tarvo::ui::testing
