#include "test_main.h"
#include "ui/platform/optional_library.h"
#include "ui/sound/pulse_output.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using tarvo::ui::PulseOutput;

namespace {

const std::vector<PulseOutput::Format> monoAndStereo{{1, 22254}, {2, 22050}};

// Samples that stand out from silence (128), none like another seed's.
QByteArray pattern(int bytes, std::uint32_t seed)
{
    QByteArray out(bytes, '\0');
    std::uint32_t state = seed * 2654435761u + 1;
    for (char& sample : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const auto value = static_cast<std::uint8_t>(state >> 24);
        sample = static_cast<char>(value == 128 ? 129 : value);
    }
    return out;
}

QByteArray silence(int bytes)
{
    return QByteArray(bytes, '\x80');
}

bool play(PulseOutput& output, std::size_t format, const QByteArray& samples)
{
    return output.play(format, samples.constData(), static_cast<std::size_t>(samples.size()));
}

// A PulseAudio server of the test's own with one null sink of 8-bit mono at
// 22254 Hz, the format of format 0, so that what the output plays there comes
// out of the sink's monitor byte for byte. The sink never rewinds: a rewind
// replays into the monitor behind what it already gave out, which would cut
// the start of a sound from the recording (not from what a speaker plays).
class PrivateServer {
public:
    explicit PrivateServer(const QString& dir) : dir_(dir) {}
    ~PrivateServer()
    {
        for (QProcess* p : {&recorder_, &server_}) {
            p->kill();
            p->waitForFinished();
        }
    }

    QByteArray address() const { return "unix:" + socket().toLocal8Bit(); }

    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_);
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_);
        env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(address()));
        env.remove(QStringLiteral("DISPLAY"));
        server_.setProcessEnvironment(env);
        recorder_.setProcessEnvironment(env);
        // The modules load in this order: the sink is there by the time the
        // socket appears, which is what the test waits for before recording.
        server_.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=probe rate=22254 channels=1 format=u8 norewinds=1"),
             QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket()});
        return server_.waitForStarted();
    }

    QString socket() const { return dir_ + QStringLiteral("/native"); }
    bool running() const { return server_.state() == QProcess::Running; }
    QString errors() { return QString::fromLocal8Bit(server_.readAllStandardError()); }

    // Records the sink's monitor in its own format, 8-bit mono at 22254 Hz.
    void record()
    {
        recorder_.start(QStringLiteral("parec"),
                        {QStringLiteral("-d"), QStringLiteral("probe.monitor"), QStringLiteral("--raw"),
                         QStringLiteral("--format=u8"), QStringLiteral("--rate=22254"),
                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
    }

    const QByteArray& recorded()
    {
        recording_ += recorder_.readAllStandardOutput();
        return recording_;
    }

    // The output's streams as the server lists them: "Corked: yes" or "no", one a stream.
    QStringList corkedStates()
    {
        QProcess pactl;
        pactl.setProcessEnvironment(server_.processEnvironment());
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
        pactl.waitForFinished();
        QStringList states;
        for (const QString& line : QString::fromLocal8Bit(pactl.readAllStandardOutput()).split(u'\n')) {
            if (line.trimmed().startsWith(QStringLiteral("Corked:")))
                states << line.trimmed();
        }
        return states;
    }

private:
    QString dir_;
    QProcess server_;
    QProcess recorder_;
    QByteArray recording_;
};

constexpr int patient = 60000; // ms: a stuck connection, never a slow machine

// A Unix socket that takes a connection and reads nothing, as a server that
// was stopped (kill -STOP) after it started listening.
class SilentServer {
public:
    explicit SilentServer(const QString& path)
    {
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
        listening_ = bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     listen(listener_, 4) == 0;
    }
    ~SilentServer()
    {
        if (client_ >= 0)
            close(client_);
        close(listener_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool listening() const { return listening_; }

    // Takes the client's connection and waits for its first message.
    bool greeted()
    {
        if (!readable(listener_))
            return false;
        client_ = accept(listener_, nullptr, nullptr);
        return client_ >= 0 && readable(client_);
    }

private:
    static bool readable(int fd)
    {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, patient) == 1;
    }

    int listener_ = -1;
    int client_ = -1;
    bool listening_ = false;
};

// Starts a server of the test's own; why not, when it cannot be started
// here.
QString startOrWhyNot(PrivateServer& server)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        return QStringLiteral("pulseaudio and pulseaudio-utils are not installed");
    if (!server.start())
        return QStringLiteral("pulseaudio would not start here");
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(server.socket()) && server.running() && waited.elapsed() < patient)
        QTest::qWait(20);
    if (!QFile::exists(server.socket()))
        return QStringLiteral("pulseaudio would not start here: ") + server.errors();
    return {};
}

// A small table of the C library's functions, for the loader libpulse goes
// through.
struct CFunctions {
    int (*abs)(int) = nullptr;
    long (*labs)(long) = nullptr;
};

} // namespace

// The output with no library, no server, a server that never answers, and a
// server of the test's own.
class PulseOutputTest : public QObject {
    Q_OBJECT
private slots:
    void silentWithoutTheLibrary()
    {
        PulseOutput output(monoAndStereo, "libtarvo-no-such-pulse.so.0");
        QVERIFY(!output.connected());
        QVERIFY(!play(output, 0, pattern(100, 1)));
    }

    void silentWithoutAServer()
    {
        QTemporaryDir dir;
        const QByteArray nowhere = "unix:" + dir.filePath(QStringLiteral("no-server")).toLocal8Bit();
        PulseOutput output(monoAndStereo, "libpulse.so.0", nowhere.constData());
        QTRY_VERIFY_WITH_TIMEOUT(output.failed(), patient);
        QVERIFY(!play(output, 0, pattern(100, 1)));
        QVERIFY(!output.connected());
    }

    // A server that takes the connection and never answers, as a stopped one
    // does: the effect waits for a connection that never comes, and the
    // output goes without waiting for it.
    // The first of a library's names that loads is used; its functions are
    // found all or none, and a failure says which library or function is
    // missing.
    void optionalLibraryAllOrNothing_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("askForAMissingFunction");
        QTest::addColumn<QStringList>("whyNames");
        const QString libc = QStringLiteral("libc.so.6");
        const QString none = QStringLiteral("libtarvo-no-such-library.so.0");
        const QString noneEither = QStringLiteral("libtarvo-no-such-library.so.1");
        QTest::newRow("found") << QStringList{libc} << false << QStringList{};
        QTest::newRow("the second name") << QStringList{none, libc} << false << QStringList{};
        QTest::newRow("no library") << QStringList{none, noneEither} << false
                                    << QStringList{none, noneEither};
        QTest::newRow("a function missing")
            << QStringList{libc} << true << QStringList{QStringLiteral(" has no tarvo_no_such_function")};
    }

    void optionalLibraryAllOrNothing()
    {
        using tarvo::ui::libraryFunction;
        QFETCH(QStringList, names);
        QFETCH(bool, askForAMissingFunction);
        QFETCH(QStringList, whyNames);
        std::vector<tarvo::ui::LibraryName> tried;
        for (const QString& name : names)
            tried.push_back({name});
        tarvo::ui::OptionalLibrary& library = tarvo::ui::OptionalLibrary::named(tried);
        QCOMPARE(&tarvo::ui::OptionalLibrary::named(tried), &library); // one object a library
        CFunctions table;
        QString why;
        const bool found =
            askForAMissingFunction
                ? library.functions(table,
                                    {libraryFunction<&CFunctions::abs>("abs"),
                                     libraryFunction<&CFunctions::labs>("tarvo_no_such_function")},
                                    &why)
                : library.functions(
                      table,
                      {libraryFunction<&CFunctions::abs>("abs"), libraryFunction<&CFunctions::labs>("labs")},
                      &why);
        QCOMPARE(found, whyNames.isEmpty());
        for (const QString& name : whyNames)
            QVERIFY2(why.contains(name), qPrintable(why));
        if (found) {
            QCOMPARE(table.abs(-3), 3);
            QCOMPARE(table.labs(-4L), 4L);
        } else {
            // Nothing of a table that is not whole.
            QVERIFY(table.abs == nullptr && table.labs == nullptr);
        }
        // The library is loaded once: asked again, it gives the same answer.
        QCOMPARE(library.load(), found || askForAMissingFunction);
    }

    void silentWithAServerThatNeverAnswers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("native"));
        SilentServer stopped(path);
        QVERIFY(stopped.listening());
        const QByteArray address = "unix:" + path.toLocal8Bit();
        {
            PulseOutput output(monoAndStereo, "libpulse.so.0", address.constData());
            QVERIFY(stopped.greeted());
            QVERIFY(play(output, 0, pattern(100, 1)));
            QVERIFY(!output.connected());
            QVERIFY(!output.failed());
        }
    }

    // The sound is loaded at the first key or click, and the effect that
    // key asks for plays as soon as the connection is up.
    void firstEffectWaitsForTheConnection()
    {
        QTemporaryDir dir;
        PrivateServer server(dir.path());
        if (const QString why = startOrWhyNot(server); !why.isEmpty())
            QSKIP(qPrintable(why));
        server.record();
        QTRY_VERIFY_WITH_TIMEOUT(server.recorded().size() > 0, patient);
        const QByteArray address = server.address();
        PulseOutput output(monoAndStereo, "libpulse.so.0", address.constData());
        const QByteArray first = pattern(3000, 4);
        // Asked for at once, before the connection is up (the connection
        // takes milliseconds; on a loaded machine it may win the race, and
        // the effect must play all the same).
        QVERIFY(play(output, 0, first));
        QTRY_VERIFY_WITH_TIMEOUT(server.recorded().contains(first), patient);
    }

    void playsOnAServer()
    {
        QTemporaryDir dir;
        PrivateServer server(dir.path());
        if (const QString why = startOrWhyNot(server); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QByteArray address = server.address();
        PulseOutput output(monoAndStereo, "libpulse.so.0", address.constData());
        QTRY_VERIFY_WITH_TIMEOUT(output.connected(), patient);
        server.record();
        QTRY_VERIFY_WITH_TIMEOUT(server.recorded().size() > 0, patient);

        // The samples arrive as they are.
        const QByteArray first = pattern(3000, 1);
        QTRY_VERIFY_WITH_TIMEOUT(play(output, 0, first), patient);
        QTRY_VERIFY_WITH_TIMEOUT(server.recorded().contains(first), patient);

        // A new sound cuts off the one playing, in its stream or another:
        // thirty seconds of samples stop as soon as something else plays.
        const QByteArray longOne = pattern(22254 * 30, 2);
        for (std::size_t other : {std::size_t{0}, std::size_t{1}}) {
            const qsizetype from = server.recorded().size();
            QVERIFY(play(output, 0, longOne));
            QTRY_VERIFY_WITH_TIMEOUT(server.recorded().indexOf(longOne.left(2000), from) >= 0, patient);
            QVERIFY(play(output, other, other == 0 ? first : pattern(2000, 3)));
            const qsizetype start = server.recorded().indexOf(longOne.left(2000), from);
            QTRY_VERIFY_WITH_TIMEOUT(server.recorded().indexOf(silence(22254), start) >= 0, patient);
            QVERIFY(server.recorded().indexOf(longOne, from) < 0);
        }

        // Nothing runs once everything has played.
        QTRY_VERIFY_WITH_TIMEOUT(!server.corkedStates().isEmpty() &&
                                     !server.corkedStates().contains(QStringLiteral("Corked: no")),
                                 patient);
    }
};

TARVO_TEST_MAIN(PulseOutputTest)
#include "pulse_output_test.moc"
