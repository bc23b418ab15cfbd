#pragma once

#include "ui/sound/sound_event.h"

#include <QDialog>

class QPlainTextEdit;

namespace tarvo::ui {

class OkButton;
class SteeringKeys;

// The help window: the rules, the bonus letters and the keys in a read-only
// scrolling text, and below them the guide to every key and pad button
// (key_guide.h): the player's extra keys when given, the pad's buttons while
// a pad is connected. It is built afresh each time, so it opens at the first
// line. Escape, Space and Enter close it without a sound.
class Thelpform : public QDialog {
    Q_OBJECT
public:
    Thelpform(QWidget* parent, PlaySound play_sound, const SteeringKeys* extraKeys = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlaySound playSound_;
    QPlainTextEdit* Memo1_;
    OkButton* BitBtn1_;
};

} // namespace tarvo::ui
