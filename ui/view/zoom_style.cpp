#include "ui/view/zoom_style.h"

#include "ui/view/zoom.h"

#include <QApplication>
#include <QProxyStyle>

namespace tarvo::ui {

namespace {

// The application's style with the sizes of its indicators, scroll bars and
// button icons at a zoom. Qt's styles draw those parts to fill the sizes
// they are given, so they stay sharp.
class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(const QString& base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        return follows(metric) ? ZoomLevel::current()(pixels) : pixels;
    }

    // A push button is at least its size at 100 % times the zoom: its
    // margins and the style's least width grow with its words, as the
    // buttons of Qt's own message boxes must.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const Zoom zoom = ZoomLevel::current();
        if (type == CT_PushButton && zoom.percent() != Zoom::least) {
            const QSize wordsAtLeast(contents.width() * Zoom::least / zoom.percent(),
                                     contents.height() * Zoom::least / zoom.percent());
            size = size.expandedTo(zoom(QProxyStyle::sizeFromContents(type, option, wordsAtLeast, widget)));
        }
        return size;
    }

private:
    static bool follows(PixelMetric metric)
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_ButtonIconSize:
        case PM_SmallIconSize:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void followZoomInControls()
{
    static bool following = false;
    if (following)
        return;
    following = true;
    const QString base = QApplication::style()->name();
    QObject::connect(&ZoomLevel::instance(), &ZoomLevel::changed, qApp,
                     [base] { QApplication::setStyle(new ZoomStyle(base)); });
}

} // namespace tarvo::ui
