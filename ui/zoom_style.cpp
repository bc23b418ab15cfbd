#include "ui/zoom_style.h"

#include "ui/zoom.h"

#include <QApplication>
#include <QProxyStyle>

namespace tarvo::ui {

namespace {

// The application's style with the sizes of its indicators, scroll bars and
// button icons at a zoom. Qt's styles draw those parts to fill the sizes
// they are given, so they stay sharp.
class ZoomStyle : public QProxyStyle {
public:
    ZoomStyle(const QString& base, Zoom zoom) : QProxyStyle(base), zoom_(zoom) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        return follows(metric) ? zoom_(pixels) : pixels;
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

    Zoom zoom_;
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
                     [base](Zoom zoom) { QApplication::setStyle(new ZoomStyle(base, zoom)); });
}

} // namespace tarvo::ui
