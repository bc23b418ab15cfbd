/*
 * Builds the status column as children of the main window: five pictures and seven labels, each
 * placed through the window's ZoomLayout at its wide-screen position, or 20 pixels further left in
 * the narrow layout. The show and refresh methods turn game values into text and colour through
 * helpers defined elsewhere, then route every change through write and paint. Those two skip
 * unchanged values and count the real changes in rewrites_.
 */
#include "ui/view/status_panel.h"

#include "ui/view/board_view.h"
#include "ui/view/look.h"
#include "ui/view/panel_text.h"
#include "ui/view/zoom_layout.h"

#include <QLabel>

namespace tarvo::ui {

namespace {

// Its position on the wide layout. makeLabel and the constructor subtract 20 from left for the
// narrow one, so the clock at 606 goes to 586.
struct Place {
    const char* name;
    int left; // on a screen 640 pixels wide: 20 less
    int top;
};

// Pictures of the panel and the stored picture each shows.
struct PicturePlace {
    Place place;
    const char* picture;
};

// Each entry pairs a widget name with the stored picture it shows, so big_apple shows apple. This
// order is the order pictureNames reports.
constexpr PicturePlace panel_pictures[] = {
    {{"big_apple", 600, 31}, "apple"},  {{"clock", 606, 130}, "clock"},
    {{"score_img", 602, 218}, "score"}, {{"level_img", 602, 280}, "level"},
    {{"snake_img", 602, 336}, "snake"},
};

QLabel* makeLabel(QWidget* main, const Place& place, bool narrow, int pixelHeight, const QString& text,
                  const QColor& colour)
{
    auto* label = new QLabel(main);
    label->setObjectName(QLatin1String(place.name));
    label->setFocusPolicy(Qt::NoFocus);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    // Only the Active and Inactive groups get the text colour. A label disabled by showGoal or
    // setTimeLimit therefore shows the Disabled group's colour, while labelColour still reports
    // this one.
    palette.setColor(QPalette::Window, windowBackground());
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
    // The label paints windowBackground() behind its text itself.
    label->setAutoFillBackground(true);
    label->setText(text);
    ZoomLayout& layout = ZoomLayout::of(main);
    layout.setFont(label, comicFont(pixelHeight));
    layout.move(label, QPoint(narrow ? place.left - 20 : place.left, place.top));
    return label;
}

} // namespace

QColor labelColour(const QLabel* label)
{
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

StatusPanel::StatusPanel(QWidget* main, bool narrow, qreal /*devicePixelRatio*/)
    : main_(main), narrow_(narrow)
{
    ZoomLayout& layout = ZoomLayout::of(main);
    for (const PicturePlace& p : panel_pictures) {
        auto* picture = new Picture(main, QLatin1String(p.place.name));
        layout.setPicture(picture, QLatin1String(p.picture));
        layout.move(picture, QPoint(narrow ? p.place.left - 20 : p.place.left, p.place.top));
    }
    // These starting texts are the same ones clearCounters writes back.
    const QString zeros = QStringLiteral("000");
    scoreApples_ = makeLabel(main, {"score_apples", 600, 71}, narrow, 27, zeros, colour::black);
    scLb_ = makeLabel(main, {"sc_lb", 620, 104}, narrow, 13, zeros, colour::maroon);
    timeLabel_ = makeLabel(main, {"time_label", 604, 165}, narrow, 23, zeros, colour::black);
    timLimLabel_ = makeLabel(main, {"tim_lim_label", 620, 192}, narrow, 13, zeros, colour::maroon);
    scoreLabel_ =
        makeLabel(main, {"score_label", 600, 238}, narrow, 17, QStringLiteral("00000"), colour::black);
    levelLabel_ = makeLabel(main, {"level_label", 620, 300}, narrow, 17, QStringLiteral("1"), colour::black);
    snakeLabel_ =
        makeLabel(main, {"snake_label", 618, 372}, narrow, 20, QStringLiteral("0"), colour::darkRed);
}

QStringList StatusPanel::pictureNames()
{
    QStringList names;
    for (const PicturePlace& p : panel_pictures)
        names.append(QLatin1String(p.picture));
    return names;
}

QLabel* StatusPanel::label(const char* name) const
{
    return main_->findChild<QLabel*>(QLatin1String(name));
}

void StatusPanel::write(QLabel* label, const QString& text)
{
    // An unchanged text costs nothing and is not counted, so a tick that repeats every value
    // leaves rewrites_ as it was.
    if (label->text() == text)
        return;
    label->setText(text);
    // The label is resized to fit its new text.
    label->adjustSize();
    ++rewrites_;
}

void StatusPanel::paint(QLabel* label, const QColor& colour)
{
    // The comparison uses the Active colour, the one makeLabel and paint set.
    if (labelColour(label) == colour)
        return;
    QPalette palette = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
    ++rewrites_;
}

void StatusPanel::showLives(int lives)
{
    write(snakeLabel_, livesText(lives));
    paint(snakeLabel_, livesColour(lives));
}

void StatusPanel::showLevel(int level)
{
    // Blanking a non-empty label counts as a rewrite. Showing the same level again thus adds two
    // rewrites, one to "" and one back.
    write(levelLabel_, QString());
    main_->repaint();
    paint(levelLabel_, levelColour(level));
    write(levelLabel_, levelText(level));
    // Only the left position depends on the level and the layout; the top stays at 300.
    ZoomLayout::of(main_).move(levelLabel_, QPoint(levelLeft(level, narrow_), 300));
}

void StatusPanel::showGoal(int goal)
{
    // The enabled state is set before the text, and it is not counted as a rewrite.
    scLb_->setEnabled(goalEnabled(goal));
    write(scLb_, goalText(goal));
}

void StatusPanel::setTimeLimit(int limit)
{
    timLimLabel_->setEnabled(limitEnabled(limit));
    write(timLimLabel_, limitText(limit));
}

void StatusPanel::clearCounters()
{
    // Each colour goes back to black before its text is reset, so a counter that had turned red
    // starts again in black.
    paint(scoreLabel_, colour::black);
    write(scoreLabel_, QStringLiteral("00000"));
    write(scoreApples_, QStringLiteral("000"));
    paint(timeLabel_, colour::black);
    write(timeLabel_, QStringLiteral("000"));
}

void StatusPanel::refreshApples(int apples)
{
    write(scoreApples_, applesText(apples));
    // When applesColour gives no colour, the label keeps the colour it already has.
    if (const auto colour = applesColour(apples))
        paint(scoreApples_, *colour);
}

void StatusPanel::refreshTime(int ticks)
{
    // This method only ever turns the label red; in this file, clearCounters is what paints it
    // black again.
    if (timeTurnsRed(ticks))
        paint(timeLabel_, colour::red);
    write(timeLabel_, timeText(ticks));
}

void StatusPanel::refreshScore(int score)
{
    if (scoreTurnsRed(score))
        paint(scoreLabel_, colour::red);
    write(scoreLabel_, scoreText(score));
}

} // namespace tarvo::ui
