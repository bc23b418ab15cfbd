#include "ui/windows/about_box.h"

#include "ui/view/look.h"
#include "ui/view/placement.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/helpform.h"
#include "ui/windows/ok_button.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tarvo::ui {

namespace {

// A button of the window that keeps the default look while the window is
// inactive but the button is still its focus (the help window on top, another
// program in front): Enter presses it once the window is active again, so the
// marked button must be this one. Qt hands the look to the window's main
// default button when the focus leaves with the activation; the focus-in a
// dialog sends its focus widget at each showing takes it back.
class TextButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        QPushButton::focusOutEvent(event);
        if (event->reason() == Qt::ActiveWindowFocusReason && window()->focusWidget() == this) {
            QFocusEvent keepLook(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(this, &keepLook);
        }
    }
};

QPushButton* textButton(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* button = new TextButton(caption, parent);
    ZoomLayout& layout = ZoomLayout::of(parent);
    layout.place(button, place);
    layout.setFont(button, comicFont(17));
    button->setAutoDefault(true);
    return button;
}

} // namespace

TAboutBox::TAboutBox(QWidget* main, PlaySound play_sound, const SteeringKeys* extraKeys)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main), playSound_(std::move(play_sound)), extraKeys_(extraKeys), ProgramIcon_(nullptr),
      OKButton_(textButton(this, QCoreApplication::translate("TAboutBox", "OK"), QRect(9, 286, 120, 30))),
      Button1_(
          textButton(this, QCoreApplication::translate("TAboutBox", "More INFO"), QRect(136, 286, 145, 30)))
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QCoreApplication::translate("TAboutBox", "About"));
    applyWindowLook(this);
    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(QSize(421, 323));

    // An etched frame: lowered outside, raised inside.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    layout.place(panel, QRect(10, 10, 400, 270));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);

    ProgramIcon_ = new QLabel(panel);
    ProgramIcon_->setObjectName(QStringLiteral("ProgramIcon"));
    layout.place(ProgramIcon_, QRect(34, 10, 323, 176));

    addLabel(panel, QCoreApplication::translate("TAboutBox", "Tarvo2 team"), comicFont(20), colour::maroon,
             16, 200)
        ->setObjectName(QStringLiteral("Label1"));
    addLabel(panel, QCoreApplication::translate("TAboutBox", "March 2001 year."), comicFont(17), Qt::black,
             240, 205)
        ->setObjectName(QStringLiteral("Label2"));
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPixelSize(13);
    sans.setBold(true);
    addLabel(panel, QStringLiteral("http://www.tarvo2.invalid/"), sans, Qt::black, 72, 240)
        ->setObjectName(QStringLiteral("Label3"));

    OKButton_->setObjectName(QStringLiteral("OKButton"));
    OKButton_->setDefault(true);
    Button1_->setObjectName(QStringLiteral("Button1"));
    setTabOrder(OKButton_, Button1_);

    connect(OKButton_, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    connect(Button1_, &QPushButton::clicked, this, &TAboutBox::Button1Click);
}

bool TAboutBox::showsProgramIcon() const
{
    return !ProgramIcon_->pixmap().isNull();
}

void TAboutBox::setProgramIcon(const QPixmap& picture)
{
    ProgramIcon_->setPixmap(picture);
    ProgramIcon_->resize(picture.deviceIndependentSize().toSize());
}

void TAboutBox::showModal()
{
    if (!shownBefore_) {
        ZoomLayout::of(this).placeWindow([this] { centreOnScreen(main_, this); });
    } else if (main_ != nullptr) {
        ZoomLayout::of(this).placeWindow([this] { centre_over_main(main_, this); });
    }
    shownBefore_ = true;
    exec();
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window from either button or from the window itself,
    // without a sound.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        done(1);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        Button1_->setFocus();
    }
}

void TAboutBox::OKButtonClick()
{
    playSound_(tarvo::snd_button);
    done(1);
}

void TAboutBox::Button1Click()
{
    playSound_(tarvo::snd_button);
    Thelpform help(this, playSound_, extraKeys_);
    help.move(pos() + ZoomLayout::of(this).zoom()(QPoint(20, 30)));
    help.exec();
}

} // namespace tarvo::ui
