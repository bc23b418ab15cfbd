// Tarvo2: start-up of the program.

#include "translations/languages.h"
#include "ui/main/command_line.h"
#include "ui/main/quit_signals.h"
#include "ui/main/tform1.h"
#include "ui/main/tick_log.h"
#include "ui/pad/gamepads.h"
#include "ui/pad/pad_devices.h"
#include "ui/prefs/preferences.h"
#include "ui/view/language.h"
#include "ui/view/look.h"
#include "ui/view/program_art.h"
#include "ui/view/read_ahead.h"
#include "ui/view/start_art.h"
#include "ui/view/view.h"
#include "ui/view/zoom.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

void reportNoDisplay();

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

// While the application object connects to the display, Qt's messages are
// held back. When no display can be reached, Qt ends with a fatal message and
// an abort; the program gives its own one line and status 1 instead. Once
// the display is open, the held messages go out as usual.
class StartupMessages {
public:
    StartupMessages() { qInstallMessageHandler(&StartupMessages::handle); }

    static void release()
    {
        qInstallMessageHandler(nullptr);
        for (const Held& message : held()) {
            const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                             message.category.c_str());
            qt_message_output(message.type, context, message.text);
        }
        held().clear();
    }

private:
    struct Held {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString text;
    };

    static std::vector<Held>& held()
    {
        static std::vector<Held> messages;
        return messages;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtFatalMsg) {
            reportNoDisplay();
            std::fflush(stderr);
            std::_Exit(1);
        }
        auto text_of = [](const char* s) { return std::string(s != nullptr ? s : ""); };
        held().push_back({type, text_of(context.file), context.line, text_of(context.function),
                          text_of(context.category), text});
    }
};

// TARVO2_EXIT_AFTER_FIRST_PAINT=1 prints the milliseconds from launch to the
// window's first paint, and the zoom it was painted at, and ends the program:
// the start-up benchmark. The launch is TARVO2_LAUNCH_NS (nanoseconds since
// the epoch) when given, the start of main otherwise.
void exitAfterFirstPaint(tarvo::ui::TForm1& form, const QElapsedTimer& sinceMain)
{
    QObject::connect(&form, &tarvo::ui::TForm1::firstPainted, &form, [&sinceMain] {
        double ms = double(sinceMain.nsecsElapsed()) / 1e6;
        if (const char* launch = std::getenv("TARVO2_LAUNCH_NS"); launch != nullptr && *launch != '\0') {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            ms = double(now) - double(std::strtoll(launch, nullptr, 10)) / 1e6;
        }
        std::printf("first paint: %.2f ms\nzoom: %d %%\n", ms, tarvo::ui::ZoomLevel::current().percent());
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
}

// The tick-timing benchmark's record of the movement ticks and direction
// keys, and the steady pace it may ask for.
void logTicks(tarvo::ui::TForm1& form, tarvo::ui::TickLog& log)
{
    tarvo::ui::GameSession& session = form.session();
    QObject::connect(&session, &tarvo::ui::GameSession::movementTick, &form,
                     [&session, &log] { log.tick(session.game().snake_dir); });
    QObject::connect(&session, &tarvo::ui::GameSession::keyDelivered, &form,
                     [&session, &log](int code) { log.gameKey(code, session.game().waiting_turns); });
    if (log.interval() > 0)
        session.timer1().holdInterval(log.interval());
}

const char* const no_display =
    QT_TRANSLATE_NOOP("main", "tarvo2: the game needs a graphical display (X11 or Wayland); without one, run "
                              "it as: xvfb-run -a tarvo2");

const char* const unusable_scale = QT_TRANSLATE_NOOP(
    "main",
    "tarvo2: QT_SCALE_FACTOR=%1 is not a scale the game can use: give a number from 1 to 8, or unset it");
const char* const screen_scale_out_of_range = QT_TRANSLATE_NOOP(
    "main", "tarvo2: the screen's scale, %1, is outside what the game can show (1 to 8); check "
            "QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS");

// The lines that may come before the application exists look their
// translation up by hand.
QString translatedEarly(const char* source)
{
    QTranslator translator;
    tarvo::i18n::loadLanguage(translator, tarvo::i18n::systemLanguage());
    const QString text = translator.translate("main", source);
    return text.isEmpty() ? QString::fromLatin1(source) : text;
}

void report(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

// The one error box, for an error that escapes start-up. Its words may quote
// a file's path or contents: they show as plain text.
void reportError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tarvo2"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void reportNoDisplay()
{
    report(translatedEarly(no_display));
}

// Qt multiplies every window by QT_SCALE_FACTOR and hangs, crashes or draws
// gigabytes for some values (0, a negative number, NaN, 1000). A number
// outside the range the art is drawn for is brought to the nearest end of
// it; anything else is refused with one line. False when refused.
bool saneScaleFactor()
{
    const char* given = std::getenv("QT_SCALE_FACTOR");
    if (given == nullptr || *given == '\0')
        return true;
    char* end = nullptr;
    const double factor = std::strtod(given, &end);
    while (end != nullptr && std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    if (end == given || *end != '\0' || !std::isfinite(factor) || factor <= 0) {
        report(translatedEarly(unusable_scale).arg(QString::fromLocal8Bit(given)));
        return false;
    }
    const double kept =
        std::clamp(factor, double(tarvo::ui::least_art_ratio), double(tarvo::ui::most_art_ratio));
    if (kept != factor)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(kept));
    return true;
}

// Other settings (QT_SCREEN_SCALE_FACTORS, the desktop's own) can still give
// the screen a scale no window can be drawn at.
bool saneScreenScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    if (ratio >= tarvo::ui::least_art_ratio && ratio <= tarvo::ui::most_art_ratio)
        return true;
    report(translatedEarly(screen_scale_out_of_range).arg(ratio));
    return false;
}

// Prints what --help or --version asks for; status 1 when it cannot be
// written.
int printAnswer(const std::string& text)
{
    const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (!written) {
        std::fprintf(stderr, "tarvo2: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const tarvo::ui::CommandLine commandLine = tarvo::ui::readCommandLine(argc, argv);
    switch (commandLine.action) {
    case tarvo::ui::CommandLine::Action::help:
        return printAnswer(tarvo::ui::usageText());
    case tarvo::ui::CommandLine::Action::version:
        return printAnswer(tarvo::ui::versionText(TARVO_VERSION));
    case tarvo::ui::CommandLine::Action::refuse:
        std::fprintf(stderr, "%s\n", commandLine.error.c_str());
        return 2;
    case tarvo::ui::CommandLine::Action::play:
        break;
    }
    if (!displayAvailable(argc, argv)) {
        reportNoDisplay();
        return 1;
    }

    if (!saneScaleFactor())
        return 1;

    const StartupMessages holdMessages;
    QApplication app(argc, argv);
    StartupMessages::release();
    if (!saneScreenScale())
        return 1;
    try {
        QApplication::setApplicationName(QStringLiteral("Tarvo2"));
        QApplication::setApplicationVersion(QStringLiteral(TARVO_VERSION));
        QApplication::setDesktopFileName(QStringLiteral("tarvo2"));
        tarvo::ui::installFontSubstitutes();
        tarvo::ui::installLanguage(tarvo::i18n::systemLanguage());
        // tarvo2.conf, read once: the zoom the window is built at, then the rest.
        tarvo::ui::Preferences preferences;
        const tarvo::ui::Zoom start = tarvo::ui::View::restoredZoom(preferences);
        tarvo::ui::readAheadStartArt(start);
        // The thread uses the application's fonts: it ends before the
        // application does, whatever way start-up leaves.
        const auto readAheadEnds = qScopeGuard([] { tarvo::ui::ReadAhead::program().finish(); });

        // Declared before the window, so that the log is written after the
        // window is gone.
        const std::unique_ptr<tarvo::ui::TickLog> tickLog = tarvo::ui::TickLog::fromEnvironment();
        tarvo::ui::TForm1 Form1(QSize(), start, &preferences);
        QApplication::setWindowIcon(tarvo::ui::programIcon());
        if (tickLog != nullptr)
            logTicks(Form1, *tickLog);
        Form1.createSecondaryWindows({}, tarvo::ui::TForm1::Creation::onFirstUse);
        // The pads are looked for once the window is up and shown, and SDL
        // is loaded only once a device that may be a pad is there.
        QObject::connect(&Form1, &tarvo::ui::TForm1::firstPainted, &Form1, [&Form1] {
            QTimer::singleShot(0, &Form1, [&Form1] {
                new tarvo::ui::Gamepads(Form1, Form1.view(), Form1.session(), &tarvo::ui::SdlPads::start,
                                        [] { return tarvo::ui::padDevicePresent(); });
            });
        });
        Form1.restoreView();
        if (envSet("TARVO2_EXIT_AFTER_FIRST_PAINT"))
            exitAfterFirstPaint(Form1, sinceMain);
        // A signal to end keeps the game and the scores, as quitting does.
        const tarvo::ui::QuitSignals quitSignals;
        QObject::connect(&quitSignals, &tarvo::ui::QuitSignals::arrived, &Form1, [&Form1] {
            if (const QString told = Form1.endBySignal(); !told.isEmpty()) {
                std::fprintf(stderr, "tarvo2: %s\n", told.simplified().toLocal8Bit().constData());
                std::fflush(stderr);
            }
            // Every event loop ends, the modal windows' too.
            QCoreApplication::exit(0);
        });
        // The file's name as given, byte for byte: it need not be UTF-8. The
        // replay opens over the main window once that has its place on the
        // screen, frame and all.
        if (const std::filesystem::path replay = commandLine.replay; !replay.empty()) {
            QObject::connect(&Form1, &tarvo::ui::TForm1::firstPainted, &Form1, [&Form1, replay] {
                QTimer::singleShot(0, &Form1, [&Form1, replay] { Form1.watchReplay(replay); });
            });
        }
        // A pack of levels given is offered in the Levels window the same way.
        if (const std::filesystem::path levels = commandLine.levels; !levels.empty()) {
            QObject::connect(&Form1, &tarvo::ui::TForm1::firstPainted, &Form1, [&Form1, levels] {
                QTimer::singleShot(0, &Form1, [&Form1, levels] { Form1.showLevels(levels); });
            });
        }
        Form1.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(QCoreApplication::translate("main", "Unknown error"));
    }
    return 1;
}
