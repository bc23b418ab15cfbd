#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace tarvo::ui {

class Picture;

// The column of pictures and counters right of the board. Its controls are
// children of the main window, placed in the main window's client pixels.
class StatusPanel {
public:
    // narrow: the layout of a screen exactly 640 pixels wide. The controls
    // follow the main window's zoom (ZoomLayout), and the pictures are drawn
    // for the main window's screen, whatever ratio is given.
    StatusPanel(QWidget* main, bool narrow, qreal devicePixelRatio);
    // The names of the stored pictures the panel shows, in the order it
    // asks for them.
    static QStringList pictureNames();

    void showLives(int lives);
    // Blanks the label and repaints the window at once, so that the old
    // number leaves no trace, then moves and rewrites it.
    void showLevel(int level);
    void showGoal(int goal);
    void setTimeLimit(int limit);
    void clearCounters();
    void refreshApples(int apples);
    void refreshTime(int ticks);
    void refreshScore(int score);

    QLabel* label(const char* name) const;
    // Label rewrites so far (text or colour); a tick that changes no value
    // rewrites nothing.
    int rewrites() const { return rewrites_; }

private:
    void write(QLabel* label, const QString& text);
    void paint(QLabel* label, const QColor& colour);

    QWidget* main_;
    bool narrow_;
    QLabel* scoreApples_;
    QLabel* scLb_;
    QLabel* timeLabel_;
    QLabel* timLimLabel_;
    QLabel* scoreLabel_;
    QLabel* levelLabel_;
    QLabel* snakeLabel_;
    int rewrites_ = 0;
};

// A label's own colour (the colour it shows while enabled).
QColor labelColour(const QLabel* label);

} // namespace tarvo::ui
