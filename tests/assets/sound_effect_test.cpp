// Every sound effect of the program opens in Qt Multimedia's QSoundEffect,
// which is what the game plays them with.

#include <QSoundEffect>
#include <QtTest>

class SoundEffectTest : public QObject {
    Q_OBJECT

private slots:
    void loads_data();
    void loads();
};

void SoundEffectTest::loads_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"s1", "s2", "s3", "s4", "s7", "s9", "s11", "s13"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void SoundEffectTest::loads()
{
    QFETCH(QString, name);
    QSoundEffect effect;
    effect.setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
    QTRY_VERIFY_WITH_TIMEOUT(
        effect.status() != QSoundEffect::Loading && effect.status() != QSoundEffect::Null, 10000);
    QCOMPARE(effect.status(), QSoundEffect::Ready);
}

QTEST_MAIN(SoundEffectTest)
#include "sound_effect_test.moc"
