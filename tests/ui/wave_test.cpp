/*
 * Tests the WAVE reader by building small RIFF files in memory from a set of fields and passing
 * them to readWave. fileOf lays out the RIFF header, any extra chunks, the format chunk and the
 * data chunk. The flags in WaveFields can reorder those chunks, repeat one or misstate a length.
 * One data-driven test checks that accepted files give the expected channel count, rate and sample
 * bytes. The other checks that each damaged or unsupported file gives an empty optional.
 */
#include "test_main.h"
#include "ui/sound/wave.h"

#include <QTest>
#include <cstdint>
#include <functional>

using tarvo::ui::readWave;

namespace {

// The fields of a small WAVE file, as the game's generator writes them unless
// a case changes one.
struct WaveFields {
    QByteArray riff = "RIFF";
    QByteArray wave = "WAVE";
    int riffSizeChange = 0;
    int fmtLength = 16;
    int formatTag = 1;
    int channels = 1;
    int sampleRate = 22254;
    int bytesPerSecond = 22254;
    int bytesPerFrame = 1;
    int bitsPerSample = 8;
    QByteArray data = QByteArray("\x80\x90\xa0\x90\x80", 5);
    int dataLengthChange = 0;
    QByteArray chunkBeforeFormat;
    QByteArray chunkBeforeData;
    bool dataBeforeFormat = false;
    bool formatTwice = false;
};

// Writes the low `bytes` bytes of value, least significant first: 22254 (0x56EE) with 4 bytes
// gives EE 56 00 00. Negative fields cast to uint32 wrap, so -1 is written as FF FF FF FF.
void putLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The declared length is the body size plus lengthChange, so it can lie about the body. An odd
// body gets one zero pad byte that the length leaves out: the 5 default samples make a 14-byte
// chunk declaring length 5.
QByteArray chunk(const char* id, const QByteArray& body, int lengthChange = 0)
{
    QByteArray out(id, 4);
    putLe(out, static_cast<std::uint32_t>(body.size() + lengthChange), 4);
    out.append(body);
    if (body.size() % 2 != 0)
        out.append('\0');
    return out;
}

QByteArray fileOf(const WaveFields& f)
{
    QByteArray format;
    putLe(format, static_cast<std::uint32_t>(f.formatTag), 2);
    putLe(format, static_cast<std::uint32_t>(f.channels), 2);
    putLe(format, static_cast<std::uint32_t>(f.sampleRate), 4);
    putLe(format, static_cast<std::uint32_t>(f.bytesPerSecond), 4);
    putLe(format, static_cast<std::uint32_t>(f.bytesPerFrame), 2);
    putLe(format, static_cast<std::uint32_t>(f.bitsPerSample), 2);
    // Cuts the 16 written bytes to fmtLength or pads them with zeros. 14 drops bitsPerSample, and
    // 18 adds two zero bytes.
    format.resize(f.fmtLength, '\0');
    const QByteArray fmtChunk = chunk("fmt ", format);
    const QByteArray dataChunk = chunk("data", f.data, f.dataLengthChange);
    // The body starts with the form type, so the RIFF size counts it.
    QByteArray body = f.wave + f.chunkBeforeFormat;
    if (f.dataBeforeFormat)
        body += f.chunkBeforeData + dataChunk + fmtChunk;
    else
        body += fmtChunk + (f.formatTwice ? fmtChunk : QByteArray()) + f.chunkBeforeData + dataChunk;
    QByteArray file = f.riff;
    // For the default fields the body is 4 + 24 + 14 = 42 bytes, so the file is 50 bytes.
    putLe(file, static_cast<std::uint32_t>(body.size() + f.riffSizeChange), 4);
    return file + body;
}

using Change = std::function<void(WaveFields&)>;

} // namespace

// Which files the game's reader takes, and what it reads from them. The
// effects the generator makes are checked in tests/assets.
class WaveTest : public QObject {
    Q_OBJECT
private slots:
    void readsPlainFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QByteArray>("samples");
        WaveFields mono;
        // The file holds a pad byte after the 5 samples, and the expected samples leave it out.
        QTest::newRow("mono, odd length, padded") << fileOf(mono) << 1 << 22254 << mono.data;
        WaveFields stereo;
        stereo.channels = 2;
        stereo.sampleRate = 22050;
        stereo.bytesPerSecond = 44100;
        stereo.bytesPerFrame = 2;
        stereo.data = QByteArray("\x10\x20\x30\x40", 4);
        QTest::newRow("stereo") << fileOf(stereo) << 2 << 22050 << stereo.data;
        WaveFields listed;
        // "INFOabc" is 7 bytes, so this chunk is padded too.
        listed.chunkBeforeFormat = chunk("LIST", "INFOabc");
        listed.chunkBeforeData = chunk("fact", QByteArray(4, '\x05'));
        QTest::newRow("other chunks skipped") << fileOf(listed) << 1 << 22254 << listed.data;
        WaveFields longFormat;
        longFormat.fmtLength = 18;
        QTest::newRow("format chunk with extra bytes") << fileOf(longFormat) << 1 << 22254 << longFormat.data;
        // These bytes sit beyond the declared RIFF size, and the expected result is unchanged.
        QByteArray trailing = fileOf(mono) + "junk after the RIFF chunk";
        QTest::newRow("bytes after the RIFF chunk") << trailing << 1 << 22254 << mono.data;
    }

    void readsPlainFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QByteArray, samples);
        // An empty optional here fails the row at the QVERIFY before any field is read.
        const std::optional<tarvo::ui::Wave> wave = readWave(file);
        QVERIFY(wave.has_value());
        QCOMPARE(wave->channels, channels);
        QCOMPARE(wave->sampleRate, rate);
        QCOMPARE(wave->samples, samples);
    }

    void refusesDamagedOrForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Each row starts from the default fields and changes only what its lambda sets.
        const auto row = [](const char* name, const Change& change) {
            WaveFields fields;
            change(fields);
            QTest::newRow(name) << fileOf(fields);
        };
        QTest::newRow("empty") << QByteArray();
        // Only the 12 header bytes: RIFF, size and WAVE.
        QTest::newRow("header only") << fileOf(WaveFields()).left(12);
        // The format body spans bytes 20 to 35, so 30 ends inside it.
        QTest::newRow("cut inside the format chunk") << fileOf(WaveFields()).left(30);
        // Drops the pad byte and the last two samples while the lengths still claim all five.
        QTest::newRow("cut inside the samples") << fileOf(WaveFields()).chopped(3);
        row("big-endian RIFX", [](WaveFields& f) { f.riff = "RIFX"; });
        row("not WAVE", [](WaveFields& f) { f.wave = "AVI "; });
        row("RIFF size past the end", [](WaveFields& f) { f.riffSizeChange = 2; });
        row("data length past the end", [](WaveFields& f) { f.dataLengthChange = 4; });
        // The declared length becomes 0x7FFFFFF5, which still fits in 32 bits but lies far past
        // the file's end.
        row("data length huge", [](WaveFields& f) { f.dataLengthChange = 0x7FFFFFF0; });
        row("no samples", [](WaveFields& f) { f.data.clear(); });
        row("samples before the format", [](WaveFields& f) { f.dataBeforeFormat = true; });
        row("two format chunks", [](WaveFields& f) { f.formatTwice = true; });
        row("format chunk short", [](WaveFields& f) { f.fmtLength = 14; });
        row("float samples", [](WaveFields& f) { f.formatTag = 3; });
        row("extensible format", [](WaveFields& f) { f.formatTag = 0xFFFE; });
        row("A-law", [](WaveFields& f) { f.formatTag = 6; });
        row("16-bit samples", [](WaveFields& f) {
            f.bitsPerSample = 16;
            f.bytesPerFrame = 2;
            f.bytesPerSecond = 44508;
        });
        row("no channels", [](WaveFields& f) {
            f.channels = 0;
            f.bytesPerFrame = 0;
            f.bytesPerSecond = 0;
        });
        row("three channels", [](WaveFields& f) {
            f.channels = 3;
            f.bytesPerFrame = 3;
            f.bytesPerSecond = 3 * 22254;
            f.data = QByteArray(6, '\x80');
        });
        row("rate 0", [](WaveFields& f) {
            f.sampleRate = 0;
            f.bytesPerSecond = 0;
        });
        // -1 is written as 0xFFFFFFFF, a rate of about 4.29 billion per second.
        row("rate 4 GHz", [](WaveFields& f) {
            f.sampleRate = -1;
            f.bytesPerSecond = -1;
        });
        // With one 8-bit channel a frame is 1 byte, so 2 contradicts the other fields.
        row("frame size wrong", [](WaveFields& f) { f.bytesPerFrame = 2; });
        // The byte rate differs from 22254 × 1.
        row("byte rate wrong", [](WaveFields& f) { f.bytesPerSecond = 22050; });
        // The fields agree with each other, but 5 sample bytes leave half of a 2-byte frame.
        row("stereo with half a frame", [](WaveFields& f) {
            f.channels = 2;
            f.bytesPerFrame = 2;
            f.bytesPerSecond = 2 * 22254;
        });
    }

    void refusesDamagedOrForeignFiles()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!readWave(file).has_value());
    }
};

TARVO_TEST_MAIN(WaveTest)
#include "wave_test.moc"
