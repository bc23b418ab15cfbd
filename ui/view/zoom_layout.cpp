/*
 * Keeps, for each window, the 100 % places, fonts and pictures of its controls, and lays them out
 * again through Zoom whenever ZoomLevel changes; it also scales Qt's message boxes on request.
 * of() finds or creates the window's one layout, which the window owns and which is connected to
 * ZoomLevel::changed. Each setter records its figures in an Entry and applies them at once.
 * apply() replays the fixed size, then every entry, then the relayout steps, and finally a
 * deferred placement of the window.
 */
#include "ui/view/zoom_layout.h"

#include "ui/view/board_view.h"
#include "ui/view/program_art.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

namespace tarvo::ui {

namespace {

QStyle::StandardPixmap standardPixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Information:
    case QMessageBox::NoIcon:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

void zoomMessageBox(QMessageBox& box)
{
    const Zoom zoom = ZoomLevel::current();
    // Zoom() is 100 %, so at that zoom the box keeps Qt's own font and icon.
    if (zoom == Zoom())
        return;
    box.setFont(zoom(box.font()));
    if (box.icon() == QMessageBox::NoIcon)
        return;
    // The style may have the icon at its own size only; it is then enlarged.
    const QSize wanted = zoom(box.iconPixmap().deviceIndependentSize().toSize());
    const qreal ratio = box.devicePixelRatio();
    const QIcon icon = box.style()->standardIcon(standardPixmapOf(box.icon()), nullptr, &box);
    QPixmap picture = icon.pixmap(wanted, ratio);
    if (picture.deviceIndependentSize().toSize() != wanted) {
        // Scaled in device pixels and then tagged with the ratio, so its device-independent size
        // is the wanted one.
        picture = picture.scaled(wanted * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    }
    box.setIconPixmap(picture);
}

ZoomLayout& ZoomLayout::of(QWidget* window)
{
    // Only direct children are searched, so a dialog nested in this window keeps a layout of its
    // own.
    if (auto* layout = window->findChild<ZoomLayout*>(QString(), Qt::FindDirectChildrenOnly))
        return *layout;
    return *new ZoomLayout(window);
}

ZoomLayout::ZoomLayout(QWidget* window) : QObject(window), window_(window)
{
    connect(&ZoomLevel::instance(), &ZoomLevel::changed, this, &ZoomLayout::apply);
}

qreal ZoomLayout::devicePixelRatio() const
{
    return window_->devicePixelRatio();
}

void ZoomLayout::setOrigin(QPoint origin)
{
    origin_ = origin;
}

ZoomLayout::Entry& ZoomLayout::entry(QWidget* control)
{
    for (Entry& e : entries_) {
        if (e.control == control)
            return e;
    }
    // Controls deleted since leave their places to new ones.
    std::erase_if(entries_, [](const Entry& e) { return e.control.isNull(); });
    entries_.push_back(Entry{control, Placement::none, {}, {}, {}});
    return entries_.back();
}

void ZoomLayout::fixSize(QSize size)
{
    fixedSize_ = size;
    // The 100 % size is kept so apply() can work it out again: 478 × 112 at 150 % becomes 717 ×
    // 168.
    window_->setFixedSize(zoom()(size));
}

void ZoomLayout::place(QWidget* control, const QRect& rect)
{
    Entry& e = entry(control);
    e.placement = Placement::rect;
    e.rect = rect;
    applyEntry(e);
}

void ZoomLayout::move(QWidget* control, QPoint topLeft)
{
    Entry& e = entry(control);
    e.placement = Placement::topLeft;
    e.rect = QRect(topLeft, QSize());
    applyEntry(e);
}

void ZoomLayout::centreAcross(QWidget* label, int top)
{
    Entry& e = entry(label);
    e.placement = Placement::centred;
    // Only the top is stored; the left is worked out from the parent's width each time the entry
    // is applied.
    e.rect = QRect(0, top, 0, 0);
    applyEntry(e);
}

void ZoomLayout::setFont(QWidget* control, const QFont& font)
{
    Entry& e = entry(control);
    e.font = font;
    applyEntry(e);
}

void ZoomLayout::setPicture(QWidget* control, const QString& name)
{
    Entry& e = entry(control);
    e.picture = name;
    applyEntry(e);
}

void ZoomLayout::onRelayout(std::function<void(Zoom)> step)
{
    // The step runs at once at the current zoom, then after every later layout, in the order the
    // steps were added.
    step(zoom());
    steps_.push_back(std::move(step));
}

void ZoomLayout::placeWindow(std::function<void()> placement)
{
    placement_ = std::move(placement);
    placement_();
}

void ZoomLayout::applyPicture(const Entry& e)
{
    // The picture is made at both the zoom and the screen's pixel ratio; a control that is none of
    // the three kinds below gets nothing.
    const QPixmap picture = programPicture(e.picture, zoom(), devicePixelRatio());
    if (auto* shown = qobject_cast<Picture*>(e.control)) {
        shown->setPicture(picture);
    } else if (auto* label = qobject_cast<QLabel*>(e.control)) {
        label->setPixmap(picture);
    } else if (auto* button = qobject_cast<QAbstractButton*>(e.control)) {
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.deviceIndependentSize().toSize());
    }
}

void ZoomLayout::applyEntry(const Entry& e)
{
    QWidget* control = e.control;
    // Controls deleted since they were stated are skipped.
    if (control == nullptr)
        return;
    // The font comes first, so that adjustSize() below measures a label's text in its zoomed font.
    if (e.font)
        control->setFont(zoom()(*e.font));
    if (!e.picture.isEmpty())
        applyPicture(e);
    // The origin shifts the window's own controls; nested ones follow them.
    const QPoint origin = control->parentWidget() == window_ ? origin_ : QPoint();
    auto* label = qobject_cast<QLabel*>(control);
    switch (e.placement) {
    case Placement::none:
        break;
    case Placement::rect:
        // The corner and the size are rounded separately: (193, 78, 104, 27) at 150 % becomes
        // (290, 117, 156, 41).
        control->setGeometry(QRect(origin + zoom()(e.rect.topLeft()), zoom()(e.rect.size())));
        break;
    case Placement::topLeft:
        if (label != nullptr)
            label->adjustSize();
        control->move(origin + zoom()(e.rect.topLeft()));
        break;
    case Placement::centred: {
        if (label != nullptr)
            label->adjustSize();
        const QWidget* across = control->parentWidget();
        const int width = across != nullptr ? across->width() : 0;
        // Centred on the parent's current width, without the origin: a 200-wide label in a
        // 717-wide window goes to x = 258.
        control->move((width - control->width()) / 2, zoom()(e.rect.top()));
        break;
    }
    }
}

void ZoomLayout::apply(Zoom zoom)
{
    // The window is resized first, so centred labels measure its new width.
    if (fixedSize_)
        window_->setFixedSize(zoom(*fixedSize_));
    for (std::size_t i = 0; i < entries_.size(); ++i)
        applyEntry(entries_[i]);
    for (const auto& step : steps_)
        step(zoom);
    // Once the main window has taken its own new size and place.
    if (placement_ && window_->isVisible()) {
        // Runs after pending events and is dropped if the window is destroyed; visibility is
        // checked again because the window may have closed meanwhile.
        QTimer::singleShot(0, window_, [this] {
            if (window_->isVisible())
                placement_();
        });
    }
    // Emitted before the deferred placement has run.
    emit relaidOut(zoom);
}

} // namespace tarvo::ui
