// Every sound effect of the program opens in the game's WAVE reader, which is
// what the game plays them through, and gives back exactly the samples and
// the format the generator made.

#include "art/sounds.h"
#include "ui/sound/wave.h"

#include <QFile>
#include <QtTest>

class SoundEffectTest : public QObject {
    Q_OBJECT

private slots:
    void loads_data();
    void loads();
};

void SoundEffectTest::loads_data()
{
    QTest::addColumn<int>("index");
    const std::vector<tarvo::art::Effect>& effects = tarvo::art::effects();
    for (std::size_t i = 0; i < effects.size(); ++i)
        QTest::newRow(qPrintable(effects[i].name)) << static_cast<int>(i);
}

void SoundEffectTest::loads()
{
    QFETCH(int, index);
    const tarvo::art::Effect& made = tarvo::art::effects()[static_cast<std::size_t>(index)];
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(made.name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<tarvo::ui::Wave> wave = tarvo::ui::readWave(file.readAll());
    QVERIFY(wave.has_value());
    QCOMPARE(wave->channels, made.channels);
    QCOMPARE(wave->sampleRate, made.sampleRate);
    const std::vector<std::uint8_t> samples = tarvo::art::synthesise(made);
    QCOMPARE(wave->samples, QByteArray(reinterpret_cast<const char*>(samples.data()),
                                       static_cast<qsizetype>(samples.size())));
}

QTEST_MAIN(SoundEffectTest)
#include "sound_effect_test.moc"
