#include "ui/windows/textform2.h"

#include "ui/view/look.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace tarvo::ui {

namespace {

// The goals the levels give (goal_pattern), their number written as %1.
[[maybe_unused]] const char* const goals[] = {
    QT_TRANSLATE_NOOP("Ttextform2", "Eat all apples on level"),
    QT_TRANSLATE_NOOP("Ttextform2", "Eat %1 apples"),
    QT_TRANSLATE_NOOP("Ttextform2", "Eat %1 apples!"),
    QT_TRANSLATE_NOOP("Ttextform2", "Eat %1 apples!!!"),
    QT_TRANSLATE_NOOP("Ttextform2", "Get %1 of score"),
    QT_TRANSLATE_NOOP("Ttextform2", "Go to EXIT"),
};

// A level without a name shows its goal at goal_top; a named one shows the
// name there, just under "Level" (which has no descenders), and the goal
// below it, clear of the button.
constexpr int goal_top = 52;
constexpr int name_top = 40;
constexpr int named_goal_top = 61;
constexpr int widest_name = 299;

const char* const level_word = QT_TRANSLATE_NOOP("Ttextform2", "Level ");

} // namespace

Ttextform2::Ttextform2(QWidget* main, PlaySound play_sound, std::function<void()> stopGameTimers)
    : SelfClosingWindow(main, std::move(play_sound), 3500, QRect(112, 87, 91, 27)),
      stopGameTimers_(std::move(stopGameTimers)),
      Label1_(addLabel(this, QCoreApplication::translate("Ttextform2", level_word), comicFont(37),
                       colour::purple, 88, 0)),
      level_(addLabel(this, QString(), comicFont(37), colour::navy, 192, 0)),
      msg_(addLabel(this, QString(), comicFont(17), colour::maroon, 0, 52)),
      name_(addLabel(this, QString(), comicFont(17), colour::navy, 0, name_top))
{
    setObjectName(QStringLiteral("textform2"));
    setWindowTitle(QStringLiteral("Tarvo2"));
    applyWindowLook(this);
    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(QSize(307, 118));

    Label1_->setObjectName(QStringLiteral("Label1"));
    // A translated word ends where "Level " ends, so the number follows it
    // at the same distance whatever the word's length.
    const QString word = Label1_->text();
    if (word != QLatin1String(level_word)) {
        const QFontMetrics metrics(comicFont(37));
        const int left =
            88 + metrics.horizontalAdvance(QLatin1String(level_word)) - metrics.horizontalAdvance(word);
        layout.move(Label1_, QPoint(std::max(0, left), 0));
    }
    level_->setObjectName(QStringLiteral("level"));
    msg_->setObjectName(QStringLiteral("msg"));
    name_->setObjectName(QStringLiteral("name"));
    name_->hide();
}

void Ttextform2::show_level_intro(int level, LevelGoal goal)
{
    showIntro(level, goal, QString());
}

void Ttextform2::show_named_level_intro(int level, LevelGoal goal, const QString& name)
{
    showIntro(level, goal, name);
}

void Ttextform2::showIntro(int level, LevelGoal goal, const QString& name)
{
    level_->setText(QString::number(level));
    level_->adjustSize();
    // The goal's English wording is the translation's source text.
    const QString wording = QCoreApplication::translate("Ttextform2", goal_pattern(goal.kind));
    msg_->setText(goal_has_number(goal.kind) ? wording.arg(goal.number) : wording);
    ZoomLayout& layout = ZoomLayout::of(this);
    name_->setVisible(!name.isEmpty());
    if (!name.isEmpty()) {
        name_->setText(QFontMetrics(comicFont(17)).elidedText(name, Qt::ElideRight, widest_name));
        layout.centreAcross(name_, name_top);
    }
    layout.centreAcross(msg_, name.isEmpty() ? goal_top : named_goal_top);

    if (stopGameTimers_) {
        stopGameTimers_();
    }
    showUntilClosed();
}

} // namespace tarvo::ui
