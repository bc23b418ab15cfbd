/*
 * Measures, for English and each available language, whether every text in every window fits its
 * control and stays clear of its neighbours. fits builds the main window and its secondary windows
 * for one language and one window name, drives that window through the states that show words, and
 * collects the faults that textFaults reports in each state; the row passes only when the list is
 * empty. textFaults walks the window and its visible descendants. It compares each text's measured
 * width or wrapped height with its control, each control's rectangle with its parent and its
 * siblings, group titles with their boxes, and the title with the window. Helper functions set up
 * the keys window, failing saves, the top ten's notes and the list of games.
 */
#include "secondary_window_driver.h"
#include "standalone_options.h"
#include "store/replay_file.h"
#include "test_main.h"
#include "translations/languages.h"
#include "ui/main/tform1.h"
#include "ui/replay/your_games.h"
#include "ui/view/language.h"
#include "ui/view/status_panel.h"
#include "ui/windows/about_box.h"
#include "ui/windows/game_compl.h"
#include "ui/windows/helpform.h"
#include "ui/windows/options_form.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "ui/windows/top_ten.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

namespace {

// Room a caption bar keeps for its buttons and edges.
constexpr int caption_bar_buttons = 80;
// Room a group box keeps beside its title.
constexpr int group_title_margin = 16;
// Room a push button keeps around its text.
constexpr int button_text_margin = 8;

// Names a control by its object name and quotes its text, so each fault says where it is.
QString describe(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
}

// The text each control shows, and a reason for each one that does not fit.
QStringList textFaults(QWidget* window)
{
    QStringList faults;
    // Collects the direct children of one parent that are visible within the window and show text:
    // labels whose text is more than white space, and buttons with any text. Using direct children
    // keeps every geometry in its parent's coordinates, so containment and overlap compare like
    // with like.
    const auto visibleTexts = [window](QWidget* parent) {
        QList<QWidget*> shown;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(window))
                continue;
            const auto* label = qobject_cast<QLabel*>(child);
            const auto* button = qobject_cast<QAbstractButton*>(child);
            if ((label != nullptr && !label->text().trimmed().isEmpty()) ||
                (button != nullptr && !button->text().isEmpty()))
                shown << child;
        }
        return shown;
    };
    // The window and every descendant act as parents in turn. Hidden parents are skipped, but the
    // window itself is always kept.
    QList<QWidget*> parents{window};
    parents << window->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        if (!parent->isVisibleTo(window) && parent != window)
            continue;
        const QList<QWidget*> texts = visibleTexts(parent);
        for (QWidget* w : texts) {
            if (auto* label = qobject_cast<QLabel*>(w)) {
                // A wrapping label fails when the height it needs at its width is more than its
                // height. Any other label fails when its preferred width is more than its width.
                if (label->wordWrap()) {
                    if (label->heightForWidth(label->width()) > label->height())
                        faults << describe(w, label->text()) +
                                      QStringLiteral(" needs more lines than it has");
                } else if (label->sizeHint().width() > label->width()) {
                    faults << describe(w, label->text()) + QStringLiteral(" is cut short");
                }
            } else if (auto* push = qobject_cast<QPushButton*>(w)) {
                // A push button must be at least as wide as its text plus button_text_margin.
                if (push->fontMetrics().horizontalAdvance(push->text()) + button_text_margin > push->width())
                    faults << describe(w, push->text()) + QStringLiteral(" is wider than its button");
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                // A check box or radio button: the text beside its mark.
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
                // The style's contents rectangle is the room left beside the mark, so the text is
                // measured against it instead of the whole button.
                const QRect room = button->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
                if (button->fontMetrics().horizontalAdvance(button->text()) > room.width())
                    faults << describe(w, button->text()) + QStringLiteral(" is wider than its box");
            }
            // geometry() is relative to the parent, so a control is inside when its rectangle lies
            // within the parent's own rectangle placed at the origin.
            if (!QRect(QPoint(0, 0), parent->size()).contains(w->geometry()))
                faults << describe(w, w->property("text").toString()) + QStringLiteral(" leaves its window");
            for (QWidget* other : texts) {
                // Each overlapping pair is reported once, from the control with the lower address.
                if (other != w && w->geometry().intersects(other->geometry()) && w < other)
                    faults << describe(w, w->property("text").toString()) + QStringLiteral(" runs into ") +
                                  describe(other, other->property("text").toString());
            }
        }
        if (auto* group = qobject_cast<QGroupBox*>(parent)) {
            // A group box's title needs its width plus group_title_margin.
            if (group->fontMetrics().horizontalAdvance(group->title()) + group_title_margin > group->width())
                faults << describe(group, group->title()) + QStringLiteral(" is wider than its group");
        }
    }
    // The title is measured with the application font, not the window's font, and needs
    // caption_bar_buttons of room beyond its own width.
    const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(window->windowTitle());
    if (caption + caption_bar_buttons > window->width())
        faults << QStringLiteral("caption \"%1\" is wider than its window").arg(window->windowTitle());
    return faults;
}

// The keys a player may press in the keys window: each refused one with its
// reason, and free ones that each row takes.
constexpr Qt::Key refused_keys[] = {Qt::Key_F1,     Qt::Key_2,     Qt::Key_F3,     Qt::Key_F4,
                                    Qt::Key_5,      Qt::Key_F6,    Qt::Key_P,      Qt::Key_Pause,
                                    Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Up,
                                    Qt::Key_Right,  Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Tab};
// One free key for each entry of key_rows, in the same order: J for up, K for right, F12 for down,
// M for left and N for pause. keysWindowFaults reads free_keys by key_rows' index, so free_keys
// must have at least as many entries.
constexpr Qt::Key free_keys[] = {Qt::Key_J, Qt::Key_K, Qt::Key_F12, Qt::Key_M, Qt::Key_N};
// The object names of the key buttons, one per row.
const char* const key_rows[] = {"upKey", "rightKey", "downKey", "leftKey", "pauseKey"};

// The keys window in every state it shows words in: waiting, waiting for
// each row's key, each refusal, each choice, WASD, a key taken twice, none.
QStringList keysWindowFaults(QWidget* keys)
{
    // The window is measured as it opens, then after each click (while it waits for a key) and
    // after each key press (with the notice that follows).
    QStringList faults = textFaults(keys);
    const auto press = [&faults, keys](const char* row, Qt::Key key) {
        QTest::mouseClick(part<QPushButton>(keys, row), Qt::LeftButton);
        faults << textFaults(keys);
        pressKey(keys, key);
        faults << textFaults(keys);
    };
    // Every refused key is tried on the up row, each after a new click.
    for (const Qt::Key key : refused_keys)
        press("upKey", key);
    // Then each row takes its free key.
    for (std::size_t row = 0; row < std::size(key_rows); ++row)
        press(key_rows[row], free_keys[row]);
    QTest::mouseClick(part<QPushButton>(keys, "wasd"), Qt::LeftButton);
    faults << textFaults(keys);
    // After WASD, D belongs to another row, so pressing it on the up row shows the duplicate
    // notice.
    press("upKey", Qt::Key_D);
    QTest::mouseClick(part<QPushButton>(keys, "noExtraKeys"), Qt::LeftButton);
    faults << textFaults(keys);
    return faults;
}

} // namespace

// Every text of every window fits its control in every language, measured
// with the font the window uses: a table of languages by windows.
class TranslationFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Each row writes its files under files_, so the folder must exist.
        installFontSubstitutes();
        QVERIFY(files_.isValid());
    }

    // Puts English back after each row, so that no row inherits the previous row's language.
    void cleanup() { installLanguage({}); }

    void fits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // The empty name leads the list as the English run. Its rows are named "en", so that for
        // example "en keys" stays a distinct, readable row name.
        const QStringList languages = QStringList{QString()} + tarvo::i18n::availableLanguages();
        for (const QString& language : languages) {
            for (const char* window :
                 {"main", "options", "about", "help", "message", "introduction", "top_ten", "game_complete",
                  "keys", "save_failure", "top_ten_notes", "your_games"}) {
                const QString name = language.isEmpty() ? QStringLiteral("en") : language;
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + QLatin1String(window)))
                    << language << QString::fromLatin1(window);
            }
        }
    }

    void fits()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        installLanguage(language);
        TForm1 main;
        // The settings and scores paths point into the temporary folder.
        GameFiles paths;
        paths.settings = files_.filePath(QStringLiteral("tv22.ini")).toStdString();
        paths.scores = files_.filePath(QStringLiteral("Tarvo.ten")).toStdString();
        main.createSecondaryWindows(paths);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        QStringList faults;
        if (window == QLatin1String("main")) {
            // A second main window, built at 640 by 480, is measured too. Both windows are
            // measured at levels 0 and 16, so the status panel's captions are checked at both
            // sizes.
            TForm1 narrow(QSize(640, 480));
            for (TForm1* form : {&main, &narrow}) {
                for (int level : {0, 16}) {
                    form->surface().panel().showLevel(level);
                    faults << textFaults(form);
                }
            }
        } else if (window == QLatin1String("options")) {
            faults << textFaults(main.windows().optionsForm());
        } else if (window == QLatin1String("about")) {
            faults << textFaults(main.windows().aboutBox());
        } else if (window == QLatin1String("help")) {
            Thelpform help(main.windows().aboutBox(), [](int) {});
            faults << textFaults(&help);
        } else if (window == QLatin1String("message")) {
            // Covers every message from 0 to 9. Each callback is registered before its
            // show_message call, measures the window and closes it with Space.
            for (int cause = 0; cause <= 9; ++cause) {
                whenModalShown([&faults](QWidget* shown) {
                    faults << textFaults(shown);
                    pressKey(shown, Qt::Key_Space);
                });
                main.windows().textform()->show_message(cause);
            }
        } else if (window == QLatin1String("introduction")) {
            // The longest goals the levels give, with the widest numbers.
            using tarvo::GoalKind;
            // Each goal is shown with level 16. A callback registered before each call measures
            // the window and closes it with Space.
            for (const tarvo::LevelGoal goal :
                 {tarvo::LevelGoal{GoalKind::eat_all_apples}, tarvo::LevelGoal{GoalKind::eat_apples, 120},
                  tarvo::LevelGoal{GoalKind::eat_apples_emphatic, 100},
                  tarvo::LevelGoal{GoalKind::eat_apples_most_emphatic, 101},
                  tarvo::LevelGoal{GoalKind::reach_score, 100799}, tarvo::LevelGoal{GoalKind::go_to_exit}}) {
                whenModalShown([&faults](QWidget* shown) {
                    faults << textFaults(shown);
                    pressKey(shown, Qt::Key_Space);
                });
                main.windows().textform2()->show_level_intro(16, goal);
            }
        } else if (window == QLatin1String("top_ten")) {
            // The callback measures the top ten and closes it with Escape, so that showModal
            // returns.
            whenModalShown([&faults](QWidget* shown) {
                faults << textFaults(shown);
                pressKey(shown, Qt::Key_Escape);
            });
            main.windows().topTen()->showModal();
        } else if (window == QLatin1String("game_complete")) {
            // The window is built and measured without being shown.
            Tgame_compl complete(&main);
            faults << textFaults(&complete);
        } else if (window == QLatin1String("keys")) {
            // The keys window opens from the options window, so its callback is registered inside
            // the options callback, before the click on Keys.
            whenModalShown([&faults](QWidget* options) {
                whenModalShown([&faults](QWidget* keys) {
                    faults << keysWindowFaults(keys);
                    keys->close();
                });
                QTest::mouseClick(part<QPushButton>(options, "Keys"), Qt::LeftButton);
                options->close();
            });
            main.windows().optionsForm()->showModal();
        } else if (window == QLatin1String("save_failure")) {
            faults << saveFailureFaults(&main);
        } else if (window == QLatin1String("top_ten_notes")) {
            faults << topTenNoteFaults(&main);
        } else if (window == QLatin1String("your_games")) {
            faults << yourGamesFaults(&main);
        }
        // The keys window and the message windows are measured many times, so a fault repeated
        // across states is reported only once.
        faults.removeDuplicates();
        // Passes only with no faults; otherwise all faults are joined into one message.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

private:
    // The list of games (F7) with a game in it, and its longest notes.
    QStringList yourGamesFaults(QWidget* main)
    {
        const std::filesystem::path folder = files_.filePath(QStringLiteral("games")).toStdString();
        // The games folder is emptied first, so each row's list holds only the replay saved here.
        std::filesystem::remove_all(folder);
        tarvo::ReplayHeader header;
        header.date = "2026-12-17T04:18:33";
        header.kind = "training";
        // The header carries a large score, level 16 and a name of ten wide letters, so the list's
        // columns must hold long values.
        header.score = 100799;
        header.level = 16;
        header.name = "WWWWWWWWWW";
        // The replay text is the formatted header followed by a one-line seed, saved together with
        // the same header.
        tarvo::ReplayFolder(folder).save(tarvo::format_replay_header(header) + "seed 1\n", header);
        YourGamesWindow::Parts parts;
        parts.folder = folder;
        // The export path lies in a folder that nothing creates and has a long file name, so
        // exportClick meets a destination that does not exist.
        parts.chooseFile = [this](bool, const QString&) {
            return files_.filePath(QStringLiteral("no such folder/WWWWWWWWWWWWWWWWWWWW.tarvo2-replay"));
        };
        YourGamesWindow games(
            main, [](int) {}, parts);
        // reload lists the saved game before the first measurement.
        games.reload();
        QStringList faults = textFaults(&games);
        // The window is measured after each of two keep clicks and once after export.
        for (int i = 0; i < 2; ++i) {
            games.keepClick();
            faults << textFaults(&games);
        }
        games.exportClick();
        faults << textFaults(&games);
        return faults;
    }

    // The top-ten window's note and the options window's notice when their
    // files cannot be written: a folder stands where each file belongs.
    QStringList saveFailureFaults(QWidget* main)
    {
        QStringList faults;
        // A fresh temporary folder, in which folders are made at the scores and settings paths so
        // that neither file can be written there.
        QTemporaryDir blocked;
        const QString scores = blocked.filePath(QStringLiteral("Tarvo.ten"));
        const QString settings = blocked.filePath(QStringLiteral("tv22.ini"));
        // If the folders cannot be made, the helper reports only that fault, because the rest
        // would not meet a failed save.
        if (!QDir().mkpath(scores) || !QDir().mkpath(settings)) {
            faults << QStringLiteral("no folder in the files' place");
            return faults;
        }
        // The top ten gets a score of 400 from its callback. In the dialog a name is typed and
        // Return is pressed; saveNote must then be visible, and the window is measured before
        // Escape closes it.
        Ttop_ten topTen(
            main, [](int) {}, [] { return 400; }, scores.toStdString());
        whenModalShown([&faults](QWidget* shown) {
            QTest::keyClicks(shown->focusWidget(), QStringLiteral("Wide Wim"));
            pressKey(shown, Qt::Key_Return);
            if (part<QLabel>(shown, "saveNote")->isHidden())
                faults << QStringLiteral("the top ten does not tell of its unsaved score");
            faults << textFaults(shown);
            pressKey(shown, Qt::Key_Escape);
        });
        topTen.showModal();

        tarvo::Options fields;
        // The options are loaded from the blocked path and confirmed with Button1. This is
        // expected to leave a QMessageBox named saveNotice under main.
        StandaloneOptions options(
            main, fields, [](int) {}, settings.toStdString());
        options.load_settings();
        whenModalShown([](QWidget* shown) { part<QPushButton>(shown, "Button1")->click(); });
        options.showModal();
        const QList<QMessageBox*> notices = main->findChildren<QMessageBox*>(QStringLiteral("saveNotice"));
        if (notices.isEmpty())
            faults << QStringLiteral("the options do not tell of their unsaved values");
        // Each notice is measured, then deleted.
        for (QMessageBox* notice : notices) {
            faults << textFaults(notice);
            delete notice;
        }
        return faults;
    }

    // The top-ten window's other words: the balloon that refuses a letter
    // typed on the first and the last row, and the note while a score waits
    // for another program to let go of the file and once it is saved.
    QStringList topTenNoteFaults(QWidget* main)
    {
        QStringList faults;
        QTemporaryDir dir;
        const QString scores = dir.filePath(QStringLiteral("Tarvo.ten"));
        // Two runs, for the first row and for the last row of the table, with a score of 50 from
        // the callback.
        for (const int rank : {1, 10}) {
            // Rank 1 leaves all 150 bytes at zero. Rank 10 sets, for k from 1 to 9, the byte at 1
            // + 13(k − 1) + 11 to 100 − k: 99 at offset 12, 98 at offset 25, down to 91 at offset
            // 116.
            QByteArray table(150, '\0');
            for (int k = 1; k < rank; ++k)
                table[1 + 13 * (k - 1) + 11] = static_cast<char>(100 - k);
            QFile file(scores);
            // A failed or short write ends the helper with one fault.
            if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size()) {
                faults << QStringLiteral("no score file");
                return faults;
            }
            file.close();
            Ttop_ten topTen(
                main, [](int) {}, [] { return 50; }, scores.toStdString());
            whenModalShown([&faults, rank](QWidget* shown) {
                auto* box = part<QLineEdit>(shown, "Edit1");
                // A Greek capital omega is typed into the name box; per the heading comment, the
                // balloon should refuse it.
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8("\u03a9"),
                                    Qt::NoModifier);
                auto* balloon = part<QLabel>(shown, "nameRefusal");
                const QString where = QStringLiteral("the refusal on row %1 ").arg(rank);
                // The balloon must be visible, have the height its wrapped text needs, lie inside
                // the dialog and cover neither the name box nor Button1.
                if (balloon->isHidden())
                    faults << where + QStringLiteral("is not shown");
                if (balloon->heightForWidth(balloon->width()) > balloon->height())
                    faults << where + QStringLiteral("needs more lines than it has");
                if (!QRect(QPoint(0, 0), shown->size()).contains(balloon->geometry()))
                    faults << where + QStringLiteral("leaves its window");
                if (balloon->geometry().intersects(box->geometry()) ||
                    balloon->geometry().intersects(part<QPushButton>(shown, "Button1")->geometry()))
                    faults << where + QStringLiteral("covers the box or the button");
                // Return and then Escape end the dialog, so showModal returns and the next rank
                // can run.
                pressKey(shown, Qt::Key_Return);
                pressKey(shown, Qt::Key_Escape);
            });
            topTen.showModal();
        }

        // The score file is opened and given an exclusive flock without waiting. While that lock
        // is held, the top ten's save of the 400 score has to wait. If either step fails, the
        // helper stops with one fault.
        const int holder = ::open(QFile::encodeName(scores).constData(), O_RDWR | O_CLOEXEC);
        if (holder < 0 || ::flock(holder, LOCK_EX | LOCK_NB) != 0) {
            faults << QStringLiteral("cannot hold the score file's lock");
            return faults;
        }
        Ttop_ten topTen(
            main, [](int) {}, [] { return 400; }, scores.toStdString());
        whenModalShown([&faults, holder](QWidget* shown) {
            QTest::keyClicks(shown->focusWidget(), QStringLiteral("Wide Wim"));
            pressKey(shown, Qt::Key_Return);
            auto* note = part<QLabel>(shown, "saveNote");
            if (note->isHidden())
                faults << QStringLiteral("the top ten does not tell that its score waits");
            faults << textFaults(shown);
            // The waiting note's text is kept, then closing the descriptor releases the lock.
            const QString waiting = note->text();
            ::close(holder);
            // qWaitFor processes events for up to 60000 ms until the note's text changes, which
            // the test takes as the score being saved. The window is then measured again.
            if (!QTest::qWaitFor([note, waiting] { return note->text() != waiting; }, 60000))
                faults << QStringLiteral("the top ten does not tell that its score is saved");
            faults << textFaults(shown);
            pressKey(shown, Qt::Key_Escape);
        });
        topTen.showModal();
        return faults;
    }

    QTemporaryDir files_;
};

TARVO_TEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
