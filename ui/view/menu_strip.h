#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <functional>

class QWidget;

namespace tarvo::ui {

class Picture;

// The six picture buttons along the top of the main window and their pressed
// looks. New game and training exchange their picture with a hidden twin
// when the game switches between them; options, top ten and help show their
// pressed picture while their window is open. Clicks are reported by the
// command's index, in the strip's order.
class MenuStrip : public QObject {
    Q_OBJECT
public:
    enum Button { new_game, training, options, top_ten, help, exit, buttons };

    explicit MenuStrip(QWidget* window);
    // The names of the stored pictures of the strip, in the order refresh()
    // first asks for them.
    static QStringList pictureNames();

    Picture* button(Button which) const { return pictures_[which]; }

    // The pictures at the window's zoom, pressed or not as they are now.
    void refresh();
    // The game's menu mode (menu_new_game or menu_training) shown by the
    // new game and training pictures.
    void showMode(int mode);
    // Shows the button pressed while `show` runs (its window is open).
    void whilePressed(Button which, const std::function<void()>& show);

signals:
    void clicked(tarvo::ui::MenuStrip::Button which);

private:
    void exchange(Button which);
    QPixmap& twin(Button which) { return twins_[which]; }

    QWidget* window_;
    Picture* pictures_[buttons] = {};
    // The hidden twins holding the other pictures, and the exchange buffer.
    QPixmap twins_[buttons];
    QPixmap bufer_;
    int mode_ = 0;
    // The button held pressed while its window is open.
    Button held_ = buttons;
};

} // namespace tarvo::ui
