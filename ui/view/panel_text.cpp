/*
 * Turns the status panel's counts into fixed-width texts, colours and red flags, with no state of
 * their own.
 */
#include "ui/view/panel_text.h"

#include "game/level_goal.h"

#include <QCoreApplication>

namespace tarvo::ui {

namespace {

// n with leading zeros to `width` digits.
QString padded(int n, int width)
{
    // padded(7, 3) gives "007".
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

// n, then two spaces while it has fewer than three digits.
QString smallCounter(int n)
{
    QString text = QString::number(n);
    // 40 gives "40  " and 120 gives "120", so both take about the same width.
    if (n < 100)
        text += QStringLiteral("  ");
    return text;
}

const QString blank = QStringLiteral("    ");

} // namespace

QString applesText(int apples)
{
    return apples > 999 ? QStringLiteral("999") : padded(apples, 3);
}

std::optional<QColor> applesColour(int apples)
{
    // Below 2 the colour is black, and 10, 25, 50 and 100 step it up; any other count returns
    // nothing, so the caller keeps the colour it has.
    if (apples < 2)
        return colour::black;
    switch (apples) {
    case 10:
        return colour::navy;
    case 25:
        return colour::blue160;
    case 50:
        return colour::blue195;
    case 100:
        return colour::orange;
    default:
        return std::nullopt;
    }
}

QString timeText(int ticks)
{
    return ticks > 999 ? QStringLiteral("999") : padded(ticks, 3);
}

bool timeTurnsRed(int ticks)
{
    return ticks > 999;
}

QString scoreText(int score)
{
    // 42 gives "00042"; from 10000 upward there are no leading zeros.
    return score < 10000 ? padded(score, 5) : QString::number(score);
}

bool scoreTurnsRed(int score)
{
    return score > 99990;
}

QString goalText(int goal)
{
    return goalEnabled(goal) ? smallCounter(goal) : blank;
}

bool goalEnabled(int goal)
{
    // A goal of blank_goal or more shows the blank text.
    return goal < blank_goal;
}

QString limitText(int limit)
{
    return limitEnabled(limit) ? smallCounter(limit) : blank;
}

bool limitEnabled(int limit)
{
    return limit != 0;
}

QString levelText(int level)
{
    //: The level counter of a training game: two letters, short for Training.
    return level == 0 ? QCoreApplication::translate("StatusPanel", "Tr")
                      : QString::number(level) + QLatin1Char(' ');
}

QColor levelColour(int level)
{
    if (level == 0)
        return colour::maroon;
    return level < 10 ? colour::black : colour::navy;
}

int levelLeft(int level, bool narrow)
{
    // Level 0 and levels above 9 start at 615 rather than 620; the narrow layout takes 20 more
    // off, giving 595 or 600.
    const int left = (level == 0 || level > 9) ? 615 : 620;
    return narrow ? left - 20 : left;
}

QString livesText(int lives)
{
    return QString::number(lives);
}

QColor livesColour(int lives)
{
    // Three or more lives are black, 2 violet, 1 purple, and 0 or fewer dark red.
    if (lives > 2)
        return colour::black;
    if (lives == 2)
        return colour::violet;
    if (lives == 1)
        return colour::purple;
    return colour::darkRed;
}

} // namespace tarvo::ui
