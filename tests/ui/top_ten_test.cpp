#include "plain_text.h"
#include "test_main.h"
#include "ui/view/zoom.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/top_ten.h"
#include "window_test.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <fcntl.h>
#include <initializer_list>
#include <sys/file.h>
#include <unistd.h>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// A score file holding the given scores from entry 1 on, every name "OLDk"
// for entry k, and empty entries after them.
void writeScores(const QString& path, std::initializer_list<int> scores)
{
    QByteArray bytes(150, '\0');
    int k = 1;
    for (int entry = 1; entry <= 10; ++entry) {
        const int at = 1 + 13 * (entry - 1);
        const int score = entry <= static_cast<int>(scores.size()) ? *(scores.begin() + entry - 1) : 0;
        const QByteArray name =
            entry <= static_cast<int>(scores.size()) ? "OLD" + QByteArray::number(k++) : QByteArray(10, '_');
        bytes.replace(at, name.size(), name);
        bytes[at + 11] = static_cast<char>(score & 0xFF);
        bytes[at + 12] = static_cast<char>((score >> 8) & 0xFF);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Types text character by character, as the keyboard delivers it (QTest's
// own typing knows ASCII only).
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The name slot of entry k as stored in the file.
QByteArray slot(const QByteArray& file, int k)
{
    return file.mid(1 + 13 * (k - 1), 11);
}

} // namespace

// The top-ten window: the table as read from the file; a finished game's
// score, asked for once per showing, enters at its rank and takes the typed
// name, which is written to the file.
class TopTenTest : public WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Tarvo.ten"));
        QFile::remove(path_);
        QDir(path_).removeRecursively();
        WindowTest::init();
        offers_ = {};
        asked_ = 0;
    }

    void cleanup()
    {
        top_.reset();
        ZoomLevel::instance().set(Zoom());
        WindowTest::cleanup();
    }

    void freshTableIsCreatedAndShown()
    {
        makeWindow();
        QCOMPARE(readFile(path_).size(), 150);
        QCOMPARE(top_->windowTitle(), QStringLiteral("TOP TEN"));
        QCOMPARE(top_->size(), QSize(273, 383));
        QVERIFY(!(top_->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(part<OkButton>(top_.get(), "Button1")->geometry(), QRect(88, 352, 105, 27));
        for (int k = 1; k <= 10; ++k) {
            auto* name = part<QLabel>(top_.get(), QStringLiteral("Label%1").arg(k).toLatin1());
            auto* score = part<QLabel>(top_.get(), QStringLiteral("score%1").arg(k).toLatin1());
            QCOMPARE(name->text(), QStringLiteral("%1.__________").arg(k));
            QCOMPARE(score->text(), QStringLiteral("00000"));
            QCOMPARE(name->pos(), QPoint(k < 10 ? 40 : 35, 34 + 32 * (k - 1)));
            QCOMPARE(score->pos(), QPoint(182, 34 + 32 * (k - 1)));
        }
        QCOMPARE(scoreColour(1), QColor(Qt::red));
        QCOMPARE(scoreColour(2), QColor(Qt::blue));
        QCOMPARE(scoreColour(3), QColor(0, 0, 128));
        QCOMPARE(scoreColour(10), QColor(Qt::black));
    }

    // Scores 500, 400, 400, 300: a new 400 ranks fourth, below both 400s;
    // the 300 moves to row five. The name typed there is shown and stored.
    void lostGameEntersAtItsRankWithTheTypedName()
    {
        writeScores(path_, {500, 400, 400, 300, 42});
        offers_ = {400};
        makeWindow();
        QCOMPARE(part<QLabel>(top_.get(), "score5")->text(), QStringLiteral("00042"));

        QString caption;
        int editTop = -1;
        bool editFocused = false;
        bool buttonFocusedAfterEnter = false;
        whenModalShown([&](QWidget* window) {
            caption = window->windowTitle();
            auto* edit = part<QLineEdit>(window, "Edit1");
            editTop = edit->isVisible() ? edit->y() : -1;
            editFocused = window->focusWidget() == edit && edit->text().isEmpty();
            QTest::keyClicks(edit, QStringLiteral("abc"));
            pressKey(window, Qt::Key_Return);
            buttonFocusedAfterEnter = window->focusWidget() == part<OkButton>(window, "Button1") &&
                                      !edit->isVisible() && window->isVisible();
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();

        QCOMPARE(caption, QStringLiteral("   Enter your name"));
        QCOMPARE(editTop, 32 * 4 - 8);
        QVERIFY(editFocused);
        QVERIFY(buttonFocusedAfterEnter);
        QVERIFY(sounds_.events.empty());
        QCOMPARE(part<QLabel>(top_.get(), "Label3")->text(), QStringLiteral("3.OLD3"));
        QCOMPARE(part<QLabel>(top_.get(), "Label4")->text(), QStringLiteral("4.ABC ......"));
        QCOMPARE(part<QLabel>(top_.get(), "score4")->text(), QStringLiteral("00400"));
        QCOMPARE(part<QLabel>(top_.get(), "Label5")->text(), QStringLiteral("5.OLD4"));
        QCOMPARE(part<QLabel>(top_.get(), "score5")->text(), QStringLiteral("00300"));
        QCOMPARE(part<QLabel>(top_.get(), "Label6")->text(), QStringLiteral("6.OLD5"));

        const QByteArray file = readFile(path_);
        QCOMPARE(slot(file, 4), QByteArray("\0ABC ......", 11));
        QCOMPARE(static_cast<unsigned char>(file.at(1 + 13 * 3 + 11)), 400 & 0xFF);
        QCOMPARE(static_cast<unsigned char>(file.at(1 + 13 * 3 + 12)), 400 >> 8);

        // The next showing asks again, gets nothing, and only shows the table.
        whenModalShown([&](QWidget* window) {
            caption = window->windowTitle();
            editTop = part<QLineEdit>(window, "Edit1")->isVisible() ? 0 : -1;
            part<OkButton>(window, "Button1")->click();
        });
        top_->showModal();
        QCOMPARE(asked_, 2);
        QCOMPARE(caption, QStringLiteral("   Top Ten Scores"));
        QCOMPARE(editTop, -1);
        QCOMPARE(readFile(path_), file);
        QCOMPARE(sounds_.events, std::vector<int>{tarvo::snd_button});
    }

    // The row whose game F8 shows: the score just entered, then the rows
    // chosen with Up and Down, each press moving it; the name stored is told
    // as the table shows it.
    void theRowToWatchIsChosenWithUpAndDown()
    {
        writeScores(path_, {500, 400, 300});
        offers_ = {450};
        makeWindow();
        QSignalSpy committed(top_.get(), &Ttop_ten::nameCommitted);
        std::vector<std::int32_t> chosen;
        QString chosenName;
        whenModalShown([&](QWidget* window) {
            QTest::keyClicks(part<QLineEdit>(window, "Edit1"), QStringLiteral("abc"));
            pressKey(window, Qt::Key_Return);
            chosen.push_back(top_->chosenEntry()->score);
            chosenName = QString::fromStdString(top_->chosenEntry()->name);
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
                pressKey(window, key);
                chosen.push_back(top_->chosenEntry()->score);
            }
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.at(0).at(0).toString(), QStringLiteral("ABC ......"));
        QCOMPARE(chosenName, QStringLiteral("ABC ......"));
        QCOMPARE(chosen, (std::vector<std::int32_t>{450, 400, 300, 400, 450, 500}));
        QCOMPARE(top_->entries().size(), std::size_t(10));
        QCOMPARE(top_->entries()[1].score, 450);
    }

    // Enter, Tab away and a click on the button all store the name; the
    // click then closes the window with the button sound.
    void everyWayOutOfNameEntryCommits_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        QTest::newRow("enter") << "enter" << false;
        QTest::newRow("tab") << "tab" << false;
        QTest::newRow("button click") << "click" << true;
    }

    void everyWayOutOfNameEntryCommits()
    {
        QFETCH(QString, how);
        QFETCH(bool, closes);
        offers_ = {1234};
        makeWindow();
        bool openAfter = false;
        whenModalShown([&](QWidget* window) {
            QTest::keyClicks(window->focusWidget(), QStringLiteral("Zed"));
            if (how == QLatin1String("enter")) {
                pressKey(window, Qt::Key_Enter);
            } else if (how == QLatin1String("tab")) {
                pressKey(window, Qt::Key_Tab);
            } else {
                QTest::mouseClick(part<OkButton>(window, "Button1"), Qt::LeftButton);
            }
            openAfter = window->isVisible();
            if (openAfter) {
                window->close();
            }
        });
        top_->showModal();
        QCOMPARE(openAfter, !closes);
        QCOMPARE(part<QLabel>(top_.get(), "Label1")->text(), QStringLiteral("1.ZED ......"));
        QCOMPARE(slot(readFile(path_), 1), QByteArray("\0ZED ......", 11));
        QCOMPARE(sounds_.events, closes ? std::vector<int>{tarvo::snd_button} : std::vector<int>{});
    }

    // Letters turn upper case as typed and at most eight characters go in.
    // The file keeps one byte a character, in the Windows-1252 code page:
    // letters with accents are taken, and Latin letters it lacks are shown
    // as typed while the file holds their nearest spelling; letters of other
    // alphabets are refused.
    void typedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("three letters") << "abc"
                                       << "ABC"
                                       << "ABC ......" << QByteArray("\0ABC ......", 11);
        QTest::newRow("empty name") << ""
                                    << ""
                                    << " ........." << QByteArray("\0 .........", 11);
        QTest::newRow("eight letters") << "abcdefgh"
                                       << "ABCDEFGH"
                                       << "ABCDEFGH ." << QByteArray("\0ABCDEFGH .", 11);
        QTest::newRow("a ninth is refused") << "abcdefghi"
                                            << "ABCDEFGH"
                                            << "ABCDEFGH ." << QByteArray("\0ABCDEFGH .", 11);
        QTest::newRow("digits and signs") << "r2-d2!"
                                          << "R2-D2!"
                                          << "R2-D2! ..." << QByteArray("\0R2-D2! ...", 11);
        QTest::newRow("german umlauts")
            << QString::fromUtf8("m\u00fcllerhans") << QString::fromUtf8("M\u00dcLLERHA")
            << QString::fromUtf8("M\u00dcLLERHA .") << QByteArray("\0M\xdcLLERHA .", 11);
        QTest::newRow("finnish letters")
            << QString::fromUtf8("j\u00e4\u00e4skel\u00e4inen")
            << QString::fromUtf8("J\u00c4\u00c4SKEL\u00c4") << QString::fromUtf8("J\u00c4\u00c4SKEL\u00c4 .")
            << QByteArray("\0J\xc4\xc4SKEL\xc4 .", 11);
        QTest::newRow("sharp s stays, y diaeresis, oe and s caron rise")
            << QString::fromUtf8("\u00df\u00ff\u0153\u0161\u20ac")
            << QString::fromUtf8("\u00df\u0178\u0152\u0160\u20ac")
            << QString::fromUtf8("\u00df\u0178\u0152\u0160\u20ac ....")
            << QByteArray("\0\xdf\x9f\x8c\x8a\x80 ....", 11);
        QTest::newRow("latin letters the code page lacks: nearest spelling in the file")
            << QString::fromUtf8("\u0142\u00f3d\u017a") << QString::fromUtf8("\u0141\u00d3D\u0179")
            << QString::fromUtf8("\u0141\u00d3D\u0179 .....")
            << QByteArray("\0L\xd3"
                          "DZ .....",
                          11);
        QTest::newRow("letters of other alphabets are refused")
            << QString::fromUtf8("\u03c9\u0151z") << QString::fromUtf8("\u0150Z")
            << QString::fromUtf8("\u0150Z .......") << QByteArray("\0\xd6Z .......", 11);
    }

    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, edit);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        offers_ = {7};
        makeWindow();
        QSignalSpy committed(top_.get(), &Ttop_ten::nameCommitted);
        QString inBox;
        whenModalShown([&](QWidget* window) {
            auto* box = part<QLineEdit>(window, "Edit1");
            typeText(box, typed);
            inBox = box->text();
            pressKey(window, Qt::Key_Return);
            window->close();
        });
        top_->showModal();
        QCOMPARE(inBox, edit);
        QCOMPARE(part<QLabel>(top_.get(), "Label1")->text(), "1." + shown);
        // The replay of the game is named as the table shows the name.
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.at(0).at(0).toString(), shown);
        QCOMPARE(slot(readFile(path_), 1), stored);

        // The next run shows the name as it was typed.
        top_.reset();
        makeWindow();
        QCOMPARE(part<QLabel>(top_.get(), "Label1")->text(), "1." + shown);
    }

    // A character the file cannot hold is not typed into the box, and a
    // balloon beside the box says why, clear of the box and the button and
    // inside the window, until the next character is taken.
    void refusedCharacterIsExplained_data()
    {
        QTest::addColumn<int>("rank");
        QTest::newRow("first row: below the box") << 1;
        QTest::newRow("last row: above the box") << 10;
    }

    void refusedCharacterIsExplained()
    {
        QFETCH(int, rank);
        if (rank == 10) {
            writeScores(path_, {900, 800, 700, 600, 500, 400, 300, 200, 100});
        }
        offers_ = {50};
        makeWindow();
        auto* balloon = part<QLabel>(top_.get(), "nameRefusal");
        bool hiddenAtFirst = false;
        QString text;
        QString inBox;
        bool plain = false;
        QRect balloonRect;
        QRect boxRect;
        QRect buttonRect;
        QSize windowSize;
        bool fits = false;
        bool goneAfterALetter = false;
        whenModalShown([&](QWidget* window) {
            auto* box = part<QLineEdit>(window, "Edit1");
            hiddenAtFirst = balloon->isHidden();
            typeText(box, QStringLiteral("a"));
            typeText(box, QString::fromUtf8("\u03a9"));
            inBox = box->text();
            text = balloon->isVisible() ? balloon->text() : QString();
            plain = drawnAsPlainText(balloon);
            balloonRect = balloon->geometry();
            boxRect = box->geometry();
            buttonRect = part<OkButton>(window, "Button1")->geometry();
            windowSize = window->size();
            fits = balloon->heightForWidth(balloon->width()) <= balloon->height();
            typeText(box, QStringLiteral("b"));
            goneAfterALetter = balloon->isHidden() && box->text() == QLatin1String("AB");
            pressKey(window, Qt::Key_Return);
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();
        QVERIFY(hiddenAtFirst);
        QCOMPARE(inBox, QStringLiteral("A"));
        QCOMPARE(text,
                 QString::fromUtf8("\u201c\u03a9\u201d cannot be stored in a name: names take only letters "
                                   "of the Latin alphabet, digits and signs."));
        QVERIFY(plain);
        QVERIFY(fits);
        QVERIFY(QRect(QPoint(0, 0), windowSize).contains(balloonRect));
        QVERIFY(!balloonRect.intersects(boxRect));
        QVERIFY(!balloonRect.intersects(buttonRect));
        QCOMPARE(balloonRect.top() > boxRect.top(), rank == 1);
        QVERIFY(goneAfterALetter);
        QCOMPARE(slot(readFile(path_), rank), QByteArray("\0AB .......", 11));
    }

    void escapeWhileTypingDoesNothing()
    {
        offers_ = {99};
        makeWindow();
        bool stillTyping = false;
        whenModalShown([&](QWidget* window) {
            auto* box = part<QLineEdit>(window, "Edit1");
            QTest::keyClicks(box, QStringLiteral("ab"));
            pressKey(window, Qt::Key_Escape);
            stillTyping = window->isVisible() && box->isVisible() && window->focusWidget() == box;
            pressKey(window, Qt::Key_Return);
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();
        QVERIFY(stillTyping);
        QVERIFY(sounds_.events.empty());
    }

    // The row F8 acts on is marked from the start, with a band behind its
    // number, name and score, at every zoom; Up and Down move it within the
    // rows that hold a score. A score that does not enter leaves it on the
    // best row, even after one that did.
    void theChosenRowIsMarkedFromTheStart_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
    }

    void theChosenRowIsMarkedFromTheStart()
    {
        QFETCH(int, percent);
        const Zoom zoom(percent);
        ZoomLevel::instance().set(zoom);
        writeScores(path_, {900, 800, 700, 600, 500, 400, 300, 200, 150, 100});
        offers_ = {850, 50};
        makeWindow();
        whenModalShown([](QWidget* window) {
            QTest::keyClicks(part<QLineEdit>(window, "Edit1"), QStringLiteral("abc"));
            pressKey(window, Qt::Key_Return);
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();

        std::vector<int> marked;
        std::vector<std::int32_t> chosen;
        bool behindTheText = false;
        whenModalShown([&](QWidget* window) {
            const auto note = [&] {
                marked.push_back(markedRow(window));
                chosen.push_back(top_->chosenEntry() ? top_->chosenEntry()->score : -1);
            };
            note();
            behindTheText = markIsBehindTheText(window, 1);
            for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
                pressKey(window, key);
                note();
            }
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();
        QVERIFY(behindTheText);
        QCOMPARE(marked, (std::vector<int>{1, 1, 2, 3, 2}));
        QCOMPARE(chosen, (std::vector<std::int32_t>{900, 900, 850, 800, 850}));
        QCOMPARE(part<QWidget>(top_.get(), "rowMark")->geometry(), zoom(QRect(28, 65, 217, 26)));
    }

    // No mark while a name is typed, nor on a table without scores; Down
    // stops at the last score.
    void noMarkWhileTypingNorWithoutScores()
    {
        offers_ = {99};
        makeWindow();
        int whileTyping = -1;
        int afterward = -1;
        whenModalShown([&](QWidget* window) {
            whileTyping = markedRow(window);
            QTest::keyClicks(part<QLineEdit>(window, "Edit1"), QStringLiteral("ab"));
            pressKey(window, Qt::Key_Return);
            pressKey(window, Qt::Key_Down);
            afterward = markedRow(window);
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();
        QCOMPARE(whileTyping, 0);
        QCOMPARE(afterward, 1);

        QFile::remove(path_);
        makeWindow();
        int empty = -1;
        whenModalShown([&](QWidget* window) {
            pressKey(window, Qt::Key_Down);
            empty = markedRow(window);
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();
        QCOMPARE(empty, 0);
        QVERIFY(!top_->chosenEntry());
    }

    // A score equal to the tenth does not enter, nor does a score of 0.
    void scoresThatDoNotEnter_data()
    {
        QTest::addColumn<int>("offered");
        QTest::newRow("equal to the tenth") << 100;
        QTest::newRow("nothing to offer") << 0;
    }

    void scoresThatDoNotEnter()
    {
        QFETCH(int, offered);
        writeScores(path_, {900, 800, 700, 600, 500, 400, 300, 200, 150, 100});
        const QByteArray before = readFile(path_);
        offers_ = {offered};
        makeWindow();
        QString caption;
        bool editShown = true;
        whenModalShown([&](QWidget* window) {
            caption = window->windowTitle();
            editShown = part<QLineEdit>(window, "Edit1")->isVisible();
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();
        QCOMPARE(caption, QStringLiteral("   Top Ten Scores"));
        QVERIFY(!editShown);
        QCOMPARE(part<QLabel>(top_.get(), "score10")->text(), QStringLiteral("00100"));
        QCOMPARE(readFile(path_), before);
    }

    // A score that cannot be written is still entered and shown, and the
    // window says so below its button, once in a run; the next showing is
    // the plain table again. A saved score shows the window as it always is.
    void unsavedScoreIsToldOnce_data()
    {
        QTest::addColumn<QString>("folder"); // the file's folder in the temporary one
        QTest::addColumn<bool>("fileIsAFolder");
        QTest::addColumn<bool>("toldAtFirst");
        QTest::newRow("saved") << QString() << false << false;
        QTest::newRow("a folder in the file's place") << QString() << true << true;
        // The path is quoted as it is, never read as markup.
        QTest::newRow("in a folder named like markup") << "<H1>big" << true << true;
    }

    void unsavedScoreIsToldOnce()
    {
        QFETCH(QString, folder);
        QFETCH(bool, fileIsAFolder);
        QFETCH(bool, toldAtFirst);
        if (!folder.isEmpty()) {
            QVERIFY(QDir(dir_.path()).mkdir(folder));
            path_ = dir_.filePath(folder + QStringLiteral("/Tarvo.ten"));
        }
        if (fileIsAFolder) {
            QVERIFY(QDir().mkpath(path_));
        }
        offers_ = {400, 300};
        makeWindow();
        auto* note = part<QLabel>(top_.get(), "saveNote");
        QVERIFY(note != nullptr);

        struct Seen {
            bool noteBeforeCommit = true;
            bool noteAfterCommit = false;
            QString text;
            bool plain = false;
            QSize size;
            QRect noteGeometry;
        };
        auto enterName = [&](Seen& seen, const QString& name) {
            whenModalShown([&seen, name, note](QWidget* window) {
                seen.noteBeforeCommit = !note->isHidden();
                QTest::keyClicks(window->focusWidget(), name);
                pressKey(window, Qt::Key_Return);
                seen.noteAfterCommit = !note->isHidden();
                seen.text = note->text();
                seen.plain = drawnAsPlainText(note);
                seen.size = window->size();
                seen.noteGeometry = note->geometry();
                pressKey(window, Qt::Key_Escape);
            });
            top_->showModal();
        };
        Seen first;
        enterName(first, QStringLiteral("one"));
        Seen second;
        enterName(second, QStringLiteral("two"));

        QVERIFY(!first.noteBeforeCommit);
        QCOMPARE(first.noteAfterCommit, toldAtFirst);
        QVERIFY(!second.noteBeforeCommit);
        QVERIFY(!second.noteAfterCommit);
        QCOMPARE(second.size, QSize(273, 383));
        if (toldAtFirst) {
            const QString inTheFilesPlace = QDir::toNativeSeparators(path_);
            QCOMPARE(first.text,
                     "Your score could not be saved: " + inTheFilesPlace +
                         " is not an ordinary file. The table keeps it until you close the game.");
            QVERIFY(first.plain);
            // Below the button, inside the grown window.
            QCOMPARE(first.size.width(), 273);
            QVERIFY(first.noteGeometry.top() >= 383);
            QVERIFY(first.noteGeometry.bottom() < first.size.height());
            QVERIFY(first.noteGeometry.height() > 0);
        } else {
            QCOMPARE(first.size, QSize(273, 383));
        }
        // Saved or not, the run keeps both scores.
        QCOMPARE(part<QLabel>(top_.get(), "Label1")->text(), QStringLiteral("1.ONE ......"));
        QCOMPARE(part<QLabel>(top_.get(), "score1")->text(), QStringLiteral("00400"));
        QCOMPARE(part<QLabel>(top_.get(), "Label2")->text(), QStringLiteral("2.TWO ......"));
        QCOMPARE(part<QLabel>(top_.get(), "score2")->text(), QStringLiteral("00300"));
    }

    // Names in a file written elsewhere may hold any byte: the table reads
    // them in the Windows-1252 code page, shows each control character and
    // each byte the code page leaves undefined as "?", keeps every name clear
    // of the score column, and moves the entries with their bytes as they are.
    void namesFromTheFileShowPrintably()
    {
        const QList<QByteArray> storedSlots{
            QByteArray("A\nB\0\0\0\0\0\0\0\0", 11),
            QByteArray("\x1b[31mX\x07\x7f\0\0", 11),
            QByteArray("\0J\xf6RG\x9d\x81\x80\0\0\0", 11),
            QByteArray("WWWWWWWWWWW", 11),
            QByteArray("\0WWWWWWWW .", 11),
        };
        QByteArray bytes(150, '\0');
        for (int k = 1; k <= 10; ++k) {
            const int at = 1 + 13 * (k - 1);
            bytes.replace(at, 11, k <= storedSlots.size() ? storedSlots[k - 1] : QByteArray(10, '_') + '\0');
            bytes[at + 11] = static_cast<char>(100 - k);
        }
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        offers_ = {500};
        makeWindow();
        QCOMPARE(part<QLabel>(top_.get(), "Label1")->text(), QStringLiteral("1.A?B"));
        QCOMPARE(part<QLabel>(top_.get(), "Label2")->text(), QStringLiteral("2.?[31mX??"));
        QCOMPARE(part<QLabel>(top_.get(), "Label3")->text(), QString::fromUtf8("3.J\u00f6RG??\u20ac"));
        // A typed name of eight wide letters is shown whole.
        QCOMPARE(part<QLabel>(top_.get(), "Label5")->text(), QStringLiteral("5.WWWWWWWW ."));
        auto* wide = part<QLabel>(top_.get(), "Label4");
        QVERIFY(QStringLiteral("4.WWWWWWWWWWW").startsWith(wide->text()));
        QVERIFY(wide->text().size() < 13);
        for (int k = 1; k <= 10; ++k) {
            auto* name = part<QLabel>(top_.get(), QStringLiteral("Label%1").arg(k).toLatin1());
            QVERIFY2(name->x() + name->fontMetrics().horizontalAdvance(name->text()) <= 182,
                     qPrintable(name->text()));
        }

        // A new best score moves every entry down a row, with the bytes of its
        // name as they were (a zero byte is no character).
        whenModalShown([](QWidget* window) {
            pressKey(window, Qt::Key_Return);
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();
        const QByteArray after = readFile(path_);
        for (int k = 1; k <= storedSlots.size(); ++k) {
            QCOMPARE(QByteArray(slot(after, k + 1)).replace('\0', ""),
                     QByteArray(storedSlots[k - 1]).replace('\0', ""));
        }
        QCOMPARE(part<QLabel>(top_.get(), "Label2")->text(), QStringLiteral("2.A?B"));
    }

    // Names are shown as the characters they are, whether from the file or
    // typed: markup restyles no row and hides no name.
    void namesThatLookLikeMarkupShowAsTheyAre()
    {
        const QList<QByteArray> storedSlots{
            QByteArray("\0<H1>BIG\0\0\0", 11),
            QByteArray("\0<BR>TWO\0\0\0", 11),
            QByteArray("\0<S>OUT\0\0\0\0", 11),
            QByteArray("<A HREF=X>Z", 11),
        };
        QByteArray bytes(150, '\0');
        for (int k = 1; k <= 10; ++k) {
            const int at = 1 + 13 * (k - 1);
            bytes.replace(at, 11, k <= storedSlots.size() ? storedSlots[k - 1] : QByteArray(10, '_') + '\0');
            bytes[at + 11] = static_cast<char>(k <= storedSlots.size() ? 100 - k : 0);
        }
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        offers_ = {50};
        makeWindow();
        whenModalShown([](QWidget* window) {
            typeText(window->focusWidget(), QStringLiteral("<h1>x"));
            pressKey(window, Qt::Key_Return);
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();

        const QStringList expected{"1.<H1>BIG", "2.<BR>TWO", "3.<S>OUT", "4.<A HREF=X>Z", "5.<H1>X ...."};
        for (int k = 1; k <= 10; ++k) {
            auto* name = part<QLabel>(top_.get(), QStringLiteral("Label%1").arg(k).toLatin1());
            if (k <= expected.size()) {
                QVERIFY2(expected[k - 1].startsWith(name->text()) && name->text().size() > 4,
                         qPrintable(name->text()));
            }
            QVERIFY2(drawnAsPlainText(name), qPrintable(name->text()));
        }
    }

    // Another program holds the file's lock when the name is committed: the
    // window goes on at once, keeps the score in its table, says that it
    // waits, and writes it when the lock is let go.
    void scoreWaitsWhileAnotherProgramHoldsTheFile()
    {
        writeScores(path_, {500});
        const QByteArray before = readFile(path_);
        int holder = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
        offers_ = {400};
        makeWindow(); // the table is read without the lock
        QCOMPARE(part<QLabel>(top_.get(), "Label1")->text(), QStringLiteral("1.OLD1"));

        auto* note = part<QLabel>(top_.get(), "saveNote");
        QString waiting;
        QByteArray whileHeld;
        QString rowWhileHeld;
        bool stillOpen = false;
        bool written = false;
        QString saved;
        whenModalShown([&](QWidget* window) {
            typeText(window->focusWidget(), QStringLiteral("ann"));
            pressKey(window, Qt::Key_Return);
            waiting = note->isVisible() ? note->text() : QString();
            whileHeld = readFile(path_);
            rowWhileHeld = part<QLabel>(window, "Label2")->text();
            stillOpen = window->isVisible() && window->focusWidget() == part<OkButton>(window, "Button1");
            ::close(holder);
            holder = -1;
            written = QTest::qWaitFor(
                [this] { return slot(readFile(path_), 2) == QByteArray("\0ANN ......", 11); }, 60000);
            saved = note->isVisible() ? note->text() : QString();
            pressKey(window, Qt::Key_Escape);
        });
        top_->showModal();
        if (holder >= 0) {
            ::close(holder);
        }
        QCOMPARE(waiting, "Your score waits to be saved: another program is using " +
                              QDir::toNativeSeparators(path_) +
                              ". It is saved as soon as that program lets go of the file.");
        QCOMPARE(whileHeld, before);
        QCOMPARE(rowWhileHeld, QStringLiteral("2.ANN ......"));
        QVERIFY(stillOpen);
        QVERIFY(written);
        QCOMPARE(saved, QStringLiteral("Your score has been saved."));
        QCOMPARE(slot(readFile(path_), 1), QByteArray("OLD1\0\0\0\0\0\0\0", 11));
    }

    void placedBesideTheMainWindowsCorner()
    {
        makeWindow();
        main_->move(200, 150);
        QPoint placed;
        whenModalShown([&](QWidget* window) {
            placed = window->pos();
            part<OkButton>(window, "Button1")->click();
        });
        top_->showModal();
        QCOMPARE(placed, main_->pos() + QPoint(250, 60));
    }

private:
    void makeWindow()
    {
        auto take = [this]() -> std::int32_t {
            ++asked_;
            if (offers_.empty()) {
                return 0;
            }
            const std::int32_t score = offers_.front();
            offers_.erase(offers_.begin());
            return score;
        };
        top_ = std::make_unique<Ttop_ten>(main_.get(), sounds_.player(), take, path_.toStdString());
    }

    // The row whose number, name and score lie on the shown mark; 0 when
    // none is marked.
    static int markedRow(QWidget* window)
    {
        const QWidget* mark = part<QWidget>(window, "rowMark");
        if (!mark->isVisible())
            return 0;
        int row = 0;
        for (int k = 1; k <= 10; ++k) {
            const QRect name = part<QLabel>(window, QStringLiteral("Label%1").arg(k).toLatin1())->geometry();
            const QRect score = part<QLabel>(window, QStringLiteral("score%1").arg(k).toLatin1())->geometry();
            if (mark->geometry().contains(name) && mark->geometry().contains(score)) {
                if (row != 0)
                    return -1; // more than one row
                row = k;
            }
        }
        return row;
    }

    // The mark shows between the row's words and under its letters, which
    // are drawn over it.
    static bool markIsBehindTheText(QWidget* window, int k)
    {
        const QImage shot = window->grab().toImage();
        const QColor mark(255, 236, 160);
        const QRect score = part<QLabel>(window, QStringLiteral("score%1").arg(k).toLatin1())->geometry();
        const QRect name = part<QLabel>(window, QStringLiteral("Label%1").arg(k).toLatin1())->geometry();
        bool letters = false;
        for (int x = score.left(); x <= score.right(); ++x)
            letters = letters || QColor(shot.pixel(x, score.center().y())) != mark;
        const QPoint between(name.right() + 1, score.center().y());
        return letters && QColor(shot.pixel(between)) == mark && QColor(shot.pixel(score.topLeft())) == mark;
    }

    QColor scoreColour(int k) const
    {
        return part<QLabel>(top_.get(), QStringLiteral("score%1").arg(k).toLatin1())
            ->palette()
            .color(QPalette::WindowText);
    }

    QTemporaryDir dir_;
    QString path_;
    std::vector<std::int32_t> offers_; // what take_final_score gives, one per call
    int asked_ = 0;
    std::unique_ptr<Ttop_ten> top_;
};

TARVO_TEST_MAIN(TopTenTest)
#include "top_ten_test.moc"
