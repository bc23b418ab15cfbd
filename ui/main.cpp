// Tarvo2: start-up of the program.

#include "translations/languages.h"
#include "ui/language.h"
#include "ui/look.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

bool envSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// A display to open: X11, Wayland, or a platform chosen by hand.
bool displayAvailable(int argc, char** argv)
{
    if (envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

// TARVO2_EXIT_AFTER_FIRST_PAINT=1 prints the milliseconds from launch to the
// window's first paint and ends the program: the start-up benchmark. The
// launch is TARVO2_LAUNCH_NS (nanoseconds since the epoch) when given, the
// start of main otherwise.
void exitAfterFirstPaint(tarvo::ui::TForm1& form, const QElapsedTimer& sinceMain)
{
    QObject::connect(&form, &tarvo::ui::TForm1::firstPainted, &form, [&sinceMain] {
        double ms = double(sinceMain.nsecsElapsed()) / 1e6;
        if (const char* launch = std::getenv("TARVO2_LAUNCH_NS"); launch != nullptr && *launch != '\0') {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            ms = double(now) - double(std::strtoll(launch, nullptr, 10)) / 1e6;
        }
        std::printf("first paint: %.2f ms\n", ms);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
}

const char* const no_display =
    QT_TRANSLATE_NOOP("main", "tarvo2: the game needs a graphical display (X11 or Wayland); without one, run "
                              "it as: xvfb-run -a tarvo2");

// The no-display line comes before the application exists, so its
// translation is looked up by hand.
QByteArray noDisplayMessage()
{
    QTranslator translator;
    tarvo::i18n::loadLanguage(translator, tarvo::i18n::systemLanguage());
    const QString text = translator.translate("main", no_display);
    return (text.isEmpty() ? QString::fromLatin1(no_display) : text).toLocal8Bit();
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (!displayAvailable(argc, argv)) {
        std::fprintf(stderr, "%s\n", noDisplayMessage().constData());
        return 1;
    }

    QApplication app(argc, argv);
    try {
        QApplication::setApplicationName(QStringLiteral("Tarvo2"));
        QApplication::setDesktopFileName(QStringLiteral("tarvo2"));
        tarvo::ui::installFontSubstitutes();
        QApplication::setWindowIcon(tarvo::ui::programIcon());
        tarvo::ui::installLanguage(tarvo::i18n::systemLanguage());

        tarvo::ui::TForm1 Form1;
        Form1.createSecondaryWindows({}, tarvo::ui::TForm1::Creation::afterFirstPaint);
        if (envSet("TARVO2_EXIT_AFTER_FIRST_PAINT"))
            exitAfterFirstPaint(Form1, sinceMain);
        Form1.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Tarvo2"), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Tarvo2"),
                              QCoreApplication::translate("main", "Unknown error"));
    }
    return 0;
}
