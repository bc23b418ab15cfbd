// The yardstick of scripts/startup-benchmark: the smallest Qt Widgets window
// of the main window's size, reporting its first paint the way tarvo2 does
// and, under TARVO2_EXIT_AFTER_FIRST_PAINT, ending after it. An argument gives
// the zoom in per cent (default 100).

#include <QApplication>
#include <QDateTime>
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int percent = args.size() > 1 ? args.at(1).toInt() : 100;
    Window window;
    window.setFixedSize(660 * percent / 100, 460 * percent / 100);
    window.show();
    return QApplication::exec();
}
