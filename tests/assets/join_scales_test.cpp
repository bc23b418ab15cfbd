// The band-join checks of the snake, the dead snake and the fence at every
// scale the program can show the board at: a board cell of 20 x zoom x the
// screen's device pixel ratio pixels, drawn at run time by the art library.
// Windows zoom in 25 % steps and full screen in 5 % steps, so every whole
// cell size from 20 pixels up to 100 (500 %) is a scale the program draws;
// beyond that, the 25 % steps on a screen of ratio 2.

#include "art/paint.h"
#include "art/sprites.h"
#include "art_checks.h"

#include <QPainter>
#include <QtTest>
#include <cmath>

using namespace tarvo::test;

namespace {

// A sheet holding only the given pieces, drawn for cells of `cell` pixels.
QImage sheetOf(const std::vector<Piece>& pieces, int cell)
{
    QImage sheet(4 * cell, 23 * cell, QImage::Format_RGB32);
    sheet.fill(tarvo::art::windowColour);
    QPainter painter(&sheet);
    for (const Piece& piece : pieces)
        painter.drawImage((piece.code % 4) * cell, (piece.code / 4) * cell,
                          tarvo::art::spriteImage(piece.code, cell / 20.0));
    return sheet;
}

} // namespace

class JoinScalesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(tarvo::art::loadArtFont()); }

    void piecesMeetAtEveryScale_data()
    {
        QTest::addColumn<int>("cell");
        for (int cell = 20; cell <= 100; ++cell)
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(cell))) << cell;
        for (int cell = 110; cell <= 160; cell += 10)
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(cell))) << cell;
    }

    void piecesMeetAtEveryScale()
    {
        QFETCH(int, cell);
        const qreal scale = cell / 20.0;
        const struct {
            const char* name;
            const std::vector<Piece>& pieces;
            int span; // the narrowest band, in pixels at 1x
        } sets[] = {
            {"living snake", livingSnakePieces(), 8},
            {"dead snake", deadSnakePieces(), 4},
            {"fence", fencePieces(), 3},
        };
        for (const auto& set : sets) {
            const QImage sheet = sheetOf(set.pieces, cell);
            const int minSpan = int(std::floor(set.span * scale));
            const QStringList joins = joinFaults(sheet, set.pieces, minSpan);
            QVERIFY2(joins.isEmpty(), qPrintable(set.name + QStringLiteral(": ") + joins.join('\n')));
            const QStringList closed = closedSideFaults(sheet, set.pieces);
            QVERIFY2(closed.isEmpty(), qPrintable(set.name + QStringLiteral(": ") + closed.join('\n')));
        }
    }
};

QTEST_MAIN(JoinScalesTest)
#include "join_scales_test.moc"
