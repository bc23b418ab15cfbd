#pragma once

#include "ui/view/zoom.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QMessageBox;

namespace tarvo::ui {

// A message box of Qt's own, its text, buttons and icon, at the program's
// zoom; at 100 % it stays exactly as Qt makes it. Call before showing it.
void zoomMessageBox(QMessageBox& box);

// Lays out one window's controls from their 100 % places, sizes, fonts and
// pictures at the program's zoom (ZoomLevel), and again whenever the zoom
// changes. A window states each control once, in 100 % pixels; stating a
// control again (a label that moves, a new font) replaces what was stated
// and takes effect at once. At 100 % every control gets exactly the stated
// figures.
class ZoomLayout : public QObject {
    Q_OBJECT
public:
    // The window's layout, made on first use; it follows ZoomLevel.
    static ZoomLayout& of(QWidget* window);

    // The program's zoom (ZoomLevel), which this layout follows.
    Zoom zoom() const { return ZoomLevel::current(); }
    // Where the 100 % origin of the window lies (the main window in full
    // screen shows its content centred).
    void setOrigin(QPoint origin);
    QPoint origin() const { return origin_; }
    // The device pixel ratio of the window's screen.
    qreal devicePixelRatio() const;

    // The window's own fixed size.
    void fixSize(QSize size);
    // A control's place and size.
    void place(QWidget* control, const QRect& rect);
    // A control's place; a label takes the size of its text, any other
    // control keeps its own size.
    void move(QWidget* control, QPoint topLeft);
    // A label centred across the window, `top` pixels down.
    void centreAcross(QWidget* label, int top);
    // A control's font.
    void setFont(QWidget* control, const QFont& font);
    // A control's stored picture (a Picture control, a label showing a
    // pixmap, or a button's icon with its icon size).
    void setPicture(QWidget* control, const QString& name);
    // Something more to do after each layout (item heights, derived places).
    void onRelayout(std::function<void(Zoom)> step);
    // Places the window now with `placement`, and again just after each zoom
    // change while it is shown, so it keeps its place by the main window.
    void placeWindow(std::function<void()> placement);

    // Lays everything out again at the zoom (and at the same origin).
    void apply(Zoom zoom);

signals:
    void relaidOut(tarvo::ui::Zoom zoom);

private:
    explicit ZoomLayout(QWidget* window);

    enum class Placement { none, rect, topLeft, centred };
    struct Entry {
        QPointer<QWidget> control;
        Placement placement = Placement::none;
        QRect rect; // rect: the whole; topLeft: x, y; centred: y only
        std::optional<QFont> font;
        QString picture;
    };
    Entry& entry(QWidget* control);
    void applyEntry(const Entry& e);
    void applyPicture(const Entry& e);

    QWidget* window_;
    QPoint origin_;
    std::optional<QSize> fixedSize_;
    std::vector<Entry> entries_;
    std::vector<std::function<void(Zoom)>> steps_;
    std::function<void()> placement_;
};

} // namespace tarvo::ui
