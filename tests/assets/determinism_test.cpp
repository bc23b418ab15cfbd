// The art generator makes the same bytes every run, and the program holds
// exactly what it makes.

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {

// Runs the generator into `folder` and returns every file it wrote, by path.
std::map<QString, QByteArray> generate(const QString& folder)
{
    QProcess gen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    gen.setProcessEnvironment(env);
    gen.start(QStringLiteral(TARVO_ARTGEN), {folder});
    if (!gen.waitForFinished(-1) || gen.exitStatus() != QProcess::NormalExit || gen.exitCode() != 0)
        return {};
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files[path.mid(folder.size() + 1)] = f.readAll();
    }
    return files;
}

// Where the program holds a generated file: the art of a scale other than
// 1x in a folder of that scale (pictures/fi/title@2x.png is
// :/pictures@2x/fi/title.png), anything else at its own path.
QString resourcePathOf(const QString& generated)
{
    static const QRegularExpression scaled(QStringLiteral("^(pictures|sprites)/(.*)(@[0-9.]+x)\\.png$"));
    QString path = generated;
    path.replace(scaled, QStringLiteral("\\1\\3/\\2.png"));
    return QStringLiteral(":/") + path;
}

} // namespace

class DeterminismTest : public QObject {
    Q_OBJECT

private slots:
    void twoRunsMakeTheSameBytesAsTheProgramHolds();
};

void DeterminismTest::twoRunsMakeTheSameBytesAsTheProgramHolds()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    const auto a = generate(first.path());
    const auto b = generate(second.path());
    QVERIFY2(!a.empty(), "the generator failed");
    QCOMPARE(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        const auto other = b.find(path);
        QVERIFY2(other != b.end(), qPrintable(path));
        QVERIFY2(other->second == bytes, qPrintable(path + QStringLiteral(" differs between two runs")));
        QFile stored(resourcePathOf(path));
        QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(" is not a resource")));
        QVERIFY2(stored.readAll() == bytes,
                 qPrintable(path + QStringLiteral(" differs from the program's copy")));
    }
}

QTEST_GUILESS_MAIN(DeterminismTest)
#include "determinism_test.moc"
