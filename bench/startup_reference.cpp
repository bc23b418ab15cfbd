// The yardstick of scripts/startup-benchmark: the smallest Qt Widgets window
// of the main window's size, reporting its first paint the way tarvo2 does
// and, under TARVO2_EXIT_AFTER_FIRST_PAINT, ending after it.
//
//   startup_reference [PERCENT] [--label]
//
// PERCENT is the zoom (default 100). --label adds one line of text in the
// font of the game's score, "000" in bold Comic Sans MS (Comic Neue where
// that font is missing) 27 pixels high at 100 %: what the first text of any
// window costs, the font configuration and the font engine, measured apart
// from the rest of the game.

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (painted_)
            return;
        painted_ = true;
        double ms = -1;
        if (const char* launch = std::getenv("TARVO2_LAUNCH_NS"); launch != nullptr && *launch != '\0')
            ms =
                double(QDateTime::currentMSecsSinceEpoch()) - double(std::strtoll(launch, nullptr, 10)) / 1e6;
        std::printf("first paint: %.2f ms\n", ms);
        std::fflush(stdout);
        if (std::getenv("TARVO2_EXIT_AFTER_FIRST_PAINT") != nullptr)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool painted_ = false;
};

// The game's font and substitution, written out here: taking them from the
// game's code would link its stored art into the yardstick.
void addScoreLabel(QWidget& window, int percent)
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(27 * percent / 100);
    font.setBold(true);
    auto* label = new QLabel(QStringLiteral("000"), &window);
    label->setFont(font);
    label->move(600 * percent / 100, 71 * percent / 100);
    label->adjustSize();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int percent = args.size() > 1 ? args.at(1).toInt() : 100;
    Window window;
    window.setFixedSize(660 * percent / 100, 460 * percent / 100);
    if (args.contains(QStringLiteral("--label")))
        addScoreLabel(window, percent);
    window.show();
    return QApplication::exec();
}
