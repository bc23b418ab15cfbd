#include "test_main.h"
#include "ui/view/board_view.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

using tarvo::Game;
using tarvo::ui::BoardView;

namespace {

// A sprite sheet in which every sprite is one flat colour of its own.
QRgb spriteColour(int index)
{
    return qRgb(index, 255 - index, (index * 7) % 256);
}

QPixmap flatSheet(int scale)
{
    QImage sheet(80 * scale, 460 * scale, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int i = 0; i < 92; ++i)
        painter.fillRect((i % 4) * 20 * scale, (i / 4) * 20 * scale, 20 * scale, 20 * scale,
                         QColor(spriteColour(i)));
    painter.end();
    return QPixmap::fromImage(sheet);
}

// Every drawn cell gets code 1 + (col + row) % 6, as a laid board would.
void layBoard(Game& g)
{
    for (int col = 1; col <= 28; ++col)
        for (int row = 1; row <= 21; ++row)
            g.board.at(col, row) = static_cast<std::uint8_t>(1 + (col + row) % 6);
}

// The colour at the middle of a cell of pole1, in device pixels.
QRgb cellColour(const QPixmap& pole1, int col, int row)
{
    const qreal r = pole1.devicePixelRatio();
    return pole1.toImage().pixel(int(((col - 1) * 20 + 10) * r), int(((row - 1) * 20 + 10) * r));
}

} // namespace

// The board view draws exactly the cells whose code changed, at every
// device pixel ratio, and nothing before the board is attached.
class BoardViewTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        g = std::make_unique<Game>();
        layBoard(*g);
    }

    void nothingBeforeAttach()
    {
        BoardView view(nullptr, 1, flatSheet(1));
        QPixmap title(323, 176);
        view.setTitlePicture(title);
        QCOMPARE(view.size(), QSize(323, 176));
        view.redraw(*g);
        QCOMPARE(view.copies(), 0);
        QCOMPARE(g->shown.at(5, 5), 0);
        QVERIFY(view.pole1().isNull());
        QCOMPARE(view.shownPicture().cacheKey(), title.cacheKey());
    }

    void attachActsOnce()
    {
        BoardView view(nullptr, 1, flatSheet(1));
        view.attach(QPoint(5, 20));
        QCOMPARE(view.geometry(), QRect(5, 20, 560, 420));
        view.attach(QPoint(20, 20));
        QCOMPARE(view.geometry(), QRect(5, 20, 560, 420));
    }

    void drawsOnlyChangedCells_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("sheetScale");
        QTest::newRow("ratio 1") << qreal(1) << 1;
        QTest::newRow("ratio 2") << qreal(2) << 2;
    }

    void drawsOnlyChangedCells()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, sheetScale);
        BoardView view(nullptr, ratio, flatSheet(sheetScale));
        view.attach(QPoint(20, 20));
        g->board.at(0, 5) = 70; // margin cells are never drawn
        g->board.at(7, 0) = 70;
        view.redraw(*g);
        QCOMPARE(view.lastDrawn(), 28 * 21);
        QCOMPARE(view.pole1().deviceIndependentSize(), QSizeF(560, 420));
        QCOMPARE(view.pole1().devicePixelRatio(), ratio);
        QCOMPARE(g->shown.at(0, 5), 0);
        QCOMPARE(g->shown.at(7, 0), 0);
        QCOMPARE(g->shown.at(28, 21), g->board.at(28, 21));
        QCOMPARE(cellColour(view.pole1(), 1, 1), spriteColour(g->board.at(1, 1)));
        QCOMPARE(cellColour(view.pole1(), 28, 21), spriteColour(g->board.at(28, 21)));
        // The last cell covers the last 20 x 20 square exactly.
        const QImage image = view.pole1().toImage();
        QCOMPARE(image.pixel(int(540 * ratio), int(400 * ratio)), spriteColour(g->board.at(28, 21)));
        QCOMPARE(image.pixel(int(560 * ratio) - 1, int(420 * ratio) - 1), spriteColour(g->board.at(28, 21)));

        view.redraw(*g);
        QCOMPARE(view.lastDrawn(), 0);
        QCOMPARE(view.copies(), 2);

        // A movement tick: head, neck and tail change.
        const QRgb untouched = cellColour(view.pole1(), 10, 11);
        g->board.at(10, 10) = 22;
        g->board.at(9, 10) = 31;
        g->board.at(6, 10) = 1 + (6 + 10) % 6; // the same code again: not a change
        g->board.at(5, 10) = 28;
        view.redraw(*g);
        QCOMPARE(view.lastDrawn(), 3);
        QCOMPARE(cellColour(view.pole1(), 10, 10), spriteColour(22));
        QCOMPARE(cellColour(view.pole1(), 9, 10), spriteColour(31));
        QCOMPARE(cellColour(view.pole1(), 5, 10), spriteColour(28));
        QCOMPARE(cellColour(view.pole1(), 10, 11), untouched);
        QCOMPARE(g->shown.at(10, 10), 22);
    }

    void paintsTheBoardAtItsPlace()
    {
        QWidget main;
        main.resize(660, 460);
        auto* view = new BoardView(&main, 1, flatSheet(1));
        view->attach(QPoint(20, 20));
        view->redraw(*g);
        const QImage shot = main.grab().toImage();
        QCOMPARE(shot.pixel(20 + 5, 20 + 5), spriteColour(g->board.at(1, 1)));
        QCOMPARE(shot.pixel(20 + 545, 20 + 405), spriteColour(g->board.at(28, 21)));
    }

    void pictureClicksOncePerClick()
    {
        tarvo::ui::Picture picture(nullptr, "new_game");
        picture.setPicture(QPixmap(81, 16));
        QCOMPARE(picture.size(), QSize(81, 16));
        int clicks = 0;
        connect(&picture, &tarvo::ui::Picture::clicked, this, [&] { ++clicks; });
        QTest::mouseClick(&picture, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // A double click: a click, then the second press comes as a double click.
        QTest::mouseClick(&picture, Qt::LeftButton);
        QTest::mouseDClick(&picture, Qt::LeftButton);
        QTest::mouseRelease(&picture, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QTest::mouseClick(&picture, Qt::RightButton);
        QTest::mousePress(&picture, Qt::LeftButton);
        QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(200, 8)); // let go outside
        QCOMPARE(clicks, 2);
    }

private:
    std::unique_ptr<Game> g;
};

TARVO_TEST_MAIN(BoardViewTest)
#include "board_view_test.moc"
