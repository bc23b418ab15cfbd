#pragma once

#include "ui/view/zoom.h"

#include <QLabel>

class QTimer;

namespace tarvo::ui {

// A line at the top of the main window for a few seconds ("Pad connected:
// ..."): it takes no focus and holds up nothing.
class PadNotice : public QLabel {
    Q_OBJECT
public:
    explicit PadNotice(QWidget* main);

    // Shows the text at the zoom the windows are shown at.
    void tell(const QString& text, Zoom zoom);

private:
    QWidget* main_;
    QTimer* hideTimer_;
};

} // namespace tarvo::ui
