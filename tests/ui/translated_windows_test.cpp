/*
 * Opens the main window and every secondary window once in English and once in each available
 * language, and checks that each caption, label and notice equals the running translation of its
 * English source. A data row installs its language, and cleanup puts English back after the row. A
 * second translator, reference_, loads the same language so that expect can tell a real catalog
 * entry from a fallback to the source text. Modal windows are inspected through callbacks
 * registered with whenModalShown before the call that opens them. A separate test checks that each
 * line of the key guide is translated unless it holds only key names.
 */
#include "secondary_window_driver.h"
#include "test_main.h"
#include "translations/languages.h"
#include "ui/input/key_guide.h"
#include "ui/input/steering_keys.h"
#include "ui/main/tform1.h"
#include "ui/notice/save_failure.h"
#include "ui/view/language.h"
#include "ui/view/look.h"
#include "ui/view/status_panel.h"
#include "ui/windows/about_box.h"
#include "ui/windows/game_compl.h"
#include "ui/windows/helpform.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/options_form.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "ui/windows/top_ten.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

// Every window in every language: the main window and each secondary window
// open, and what they show is the running language's translation of the
// English text.
class TranslatedWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Font substitutes are installed once for all rows. The temporary folder must exist because
    // each row writes its settings and scores files into it.
    void initTestCase()
    {
        installFontSubstitutes();
        QVERIFY(files_.isValid());
    }

    // Runs after each row, so a failing row cannot leave its language installed for the next one;
    // an empty name stands for English.
    void cleanup() { installLanguage({}); }

    void windows_data()
    {
        QTest::addColumn<QString>("language");
        // The empty language name is the English run, in which expect requires every text to equal
        // its source.
        QTest::newRow("English") << QString();
        for (const QString& language : tarvo::i18n::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void windows()
    {
        QFETCH(QString, language);
        // runningLanguage must then report the same name, which is empty for English.
        installLanguage(language);
        QCOMPARE(runningLanguage(), language);
        // A fresh reference translator is made for each row. loadLanguage must succeed for every
        // named language and must return false for the empty one.
        reference_ = std::make_unique<QTranslator>();
        QCOMPARE(tarvo::i18n::loadLanguage(*reference_, language), !language.isEmpty());

        TForm1 main;
        // The game's settings and scores paths point into the temporary folder, so these windows
        // read and write only there.
        GameFiles paths;
        paths.settings = files_.filePath(QStringLiteral("tv22.ini")).toStdString();
        paths.scores = files_.filePath(QStringLiteral("Tarvo.ten")).toStdString();
        main.createSecondaryWindows(paths);
        // The callbacks in checkMessages and checkIntroduction do not close their windows, so both
        // text windows get a short close interval before those checks open them.
        main.windows().textform()->setCloseInterval(20);
        main.windows().textform2()->setCloseInterval(20);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        // Level 0 is shown so that the panel's level label holds its caption before it is read.
        main.surface().panel().showLevel(0);
        expect("StatusPanel", "Tr", main.surface().panel().label("level_label")->text());

        checkOptions(main.windows().optionsForm());
        checkAbout(main.windows().aboutBox());
        checkHelp(main.windows().aboutBox());
        checkMessages(main.windows().textform());
        checkIntroduction(main.windows().textform2());
        checkTopTen(main.windows().topTen());
        // checkLevels and checkGameComplete take the main window itself: the Levels window is
        // opened from it, and the Game Complete window is built as its child.
        checkLevels(main);
        checkGameComplete(&main);
        checkSaveFailures();
    }

    // The guide to the keys in each language has the English guide's lines,
    // each in the language: a line may read as in English only when it is
    // made of key names alone.
    void keyGuide_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : tarvo::i18n::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void keyGuide()
    {
        QFETCH(QString, language);
        SteeringKeys keys;
        keys.useWasd();
        // The guide is built from the same WASD key set and the same arguments in both languages,
        // so line i of one run stands for line i of the other.
        auto guide = [&keys] { return guideText(tarvo::ui::keyGuide(&keys, true), QString(), true); };
        installLanguage({});
        const QStringList english = guide();
        installLanguage(language);
        const QStringList translated = guide();
        // Equal line counts keep that index pairing valid.
        QCOMPARE(translated.size(), english.size());
        for (qsizetype i = 0; i < english.size(); ++i) {
            const QString& line = english.at(i);
            // A line identical to the English one passes only if keyNamesOnly accepts it. The
            // failure message names the language and the line.
            QVERIFY2(translated.at(i) != line || keyNamesOnly(line),
                     qPrintable(language + QLatin1Char(' ') + line));
        }
    }

private:
    // Whether a line of the guide names keys and nothing else ("F11",
    // "LB", "Ctrl+0"): its words are capitals and digits, or the names on the
    // keys and buttons that no language translates.
    static bool keyNamesOnly(const QString& line)
    {
        // Mixed-case key names that are accepted as they stand.
        static const QStringList names{QStringLiteral("Ctrl"), QStringLiteral("Esc"), QStringLiteral("Start"),
                                       QStringLiteral("Back")};
        static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
        // Each run of Latin letters must be all capitals or one of the listed names. Digits, "+"
        // and other signs never match, so they always pass. For example, "Ctrl+0" yields only
        // "Ctrl", which is listed, so the result is true. "Pause" is neither all capitals nor
        // listed, so the result is false. A line without letters yields no match and is true.
        for (const QRegularExpressionMatch& match : word.globalMatch(line)) {
            const QString found = match.captured();
            if (found != found.toUpper() && !names.contains(found))
                return false;
        }
        return true;
    }

    // `shown` is the translation of `source`, and a translated run has one.
    void expect(const char* context, const char* source, const QString& shown)
    {
        // The shown text must first be what QCoreApplication::translate gives now. That alone
        // cannot tell a translation from the source, which translate returns when no entry exists.
        QCOMPARE(shown, QCoreApplication::translate(context, source));
        // So a translated run also asks reference_, whose translate returns an empty string for a
        // missing entry, and an English run requires the source text itself.
        if (!runningLanguage().isEmpty())
            QVERIFY2(!reference_->translate(context, source).isEmpty(), source);
        else
            QCOMPARE(shown, QString::fromUtf8(source));
    }

    // The Levels window's words, each button's caption whole on its button.
    void checkLevels(TForm1& main)
    {
        // The callback is registered before showLevels opens the modal Levels window, and closing
        // the window inside the callback lets showLevels return.
        whenModalShown([this](QWidget* window) {
            expect("TLevelsForm", "Levels", window->windowTitle());
            expect("TLevelsForm", "Start at level:", part<QLabel>(window, "startLabel")->text());
            const std::pair<const char*, const char*> buttons[] = {{"play", "Play"},
                                                                   {"import", "Import..."},
                                                                   {"export", "Export..."},
                                                                   {"delete", "Delete"},
                                                                   {"add", "Add"}};
            for (const auto& [name, caption] : buttons) {
                auto* button = part<QPushButton>(window, name);
                expect("TLevelsForm", caption, button->text());
                // A caption counts as whole when its width in the button's font, plus 8 pixels of
                // room, fits within the button's width.
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                         caption);
            }
            auto* list = part<QTreeWidget>(window, "packs");
            // Columns 0 and 3 of the packs list carry the Name and Best headings.
            expect("TLevelsForm", "Name", list->headerItem()->text(0));
            expect("TLevelsForm", "Best", list->headerItem()->text(3));
            window->close();
        });
        main.showLevels();
    }

    void checkOptions(Toptions_form* options)
    {
        expect("Toptions_form", "Options", options->windowTitle());
        expect("Toptions_form", "New Game Start from", part<QGroupBox>(options, "game")->title());
        expect("Toptions_form", "Training", part<QGroupBox>(options, "GroupBox1")->title());
        // The radio caption carries a number, so it is compared with the translated pattern filled
        // with 16 instead of being passed to expect.
        QCOMPARE(part<QRadioButton>(options, "Level16")->text(),
                 QCoreApplication::translate("Toptions_form", "Level %1").arg(16));
        expect("Toptions_form", "Stones:", part<QLabel>(options, "Stones")->text());
        expect("Toptions_form", "Apples:", part<QLabel>(options, "Label1")->text());
        expect("Toptions_form", "Bonus in trining", part<QCheckBox>(options, "ChB")->text());
        expect("Toptions_form", "Slow Game", part<QCheckBox>(options, "CheckBox1")->text());
        expect("Toptions_form", "Sound", part<QCheckBox>(options, "CheckBox2")->text());
        expect("Toptions_form", "Quick turns", part<QCheckBox>(options, "QuickTurns")->text());
        expect("Toptions_form", "Keys...", part<QPushButton>(options, "Keys")->text());
        // The keys window opens modally from the options window, so its callback is registered
        // inside the options callback, before the click on Keys. The inner callback closes the
        // keys window, then the outer one closes the options window, which lets showModal return.
        whenModalShown([this](QWidget* window) {
            whenModalShown([this](QWidget* keys) {
                checkKeys(keys);
                keys->close();
            });
            QTest::mouseClick(part<QPushButton>(window, "Keys"), Qt::LeftButton);
            window->close();
        });
        options->showModal();
    }

    // The keys window's captions, rows and buttons, and what it says while
    // a player chooses, is refused and clears keys.
    void checkKeys(QWidget* keys)
    {
        expect("TKeysForm", "Keys", keys->windowTitle());
        QStringList labels;
        // Collects the texts of all labels in the window, wherever they sit, so each caption only
        // has to appear somewhere.
        for (const QLabel* label : keys->findChildren<QLabel*>())
            labels << label->text();
        for (const char* caption : {"Command", "Fixed keys", "Your key", "Up", "Up arrow, keypad 8", "Left",
                                    "Left arrow, keypad 4", "Pause", "P, Pause"}) {
            const QString shown = QCoreApplication::translate("TKeysForm", caption);
            // Each caption must both be on show and be a translation.
            QVERIFY2(labels.contains(shown), caption);
            expect("TKeysForm", caption, shown);
        }
        expect("TKeysForm", "WASD", part<QPushButton>(keys, "wasd")->text());
        expect("TKeysForm", "No extra keys", part<QPushButton>(keys, "noExtraKeys")->text());
        expect("TKeysForm", "none", part<QPushButton>(keys, "upKey")->text());
        const auto notice = [keys] { return part<QLabel>(keys, "notice")->text(); };
        expect("TKeysForm",
               "Click a key button, then press the key. Keys count by their place on the keyboard.",
               notice());

        auto* up = part<QPushButton>(keys, "upKey");
        // Clicking a key button starts a wait: the button then reads "Press a key" and the notice
        // names the row.
        QTest::mouseClick(up, Qt::LeftButton);
        expect("TKeysForm", "Press a key", up->text());
        expect("TKeysForm", "Press the key for Up.", notice());
        pressKey(keys, Qt::Key_F2);
        // F2 is refused, and expectRefusal builds the whole expected notice from the translated
        // reason. The button is clicked again before each further key, so that each key starts a
        // new wait.
        expectRefusal(notice(), QStringLiteral("F2"), "F2 and 2 start a training game");
        QTest::mouseClick(up, Qt::LeftButton);
        pressKey(keys, Qt::Key_F6);
        expectRefusal(notice(), QStringLiteral("F6"), "F6, 6 and Esc ask to quit");
        QTest::mouseClick(up, Qt::LeftButton);
        pressKey(keys, Qt::Key_Return);
        // Return is named by the translated words "That key" instead of a key name.
        expectRefusal(notice(), translated("SteeringKeys", "That key"),
                      "Enter and Space start a new game after a finished one");
        // Escape gives up the wait.
        QTest::mouseClick(up, Qt::LeftButton);
        pressKey(keys, Qt::Key_Escape);
        expect("TKeysForm",
               "Click a key button, then press the key. Keys count by their place on the keyboard.",
               notice());
        QTest::mouseClick(up, Qt::LeftButton);
        pressKey(keys, Qt::Key_Tab);
        // Tab's reason contains no key name, so expectStays is called without arguments.
        expectStays(notice(), "That key cannot be chosen.");

        QTest::mouseClick(part<QPushButton>(keys, "pauseKey"), Qt::LeftButton);
        expect("TKeysForm", "Press the key for Pause.", notice());
        pressKey(keys, Qt::Key_K);
        // A free key is taken, and the notice fills the translated pattern with the key's letter.
        QCOMPARE(notice(), translated("TKeysForm", "%1 now pauses.").arg(QLatin1Char('K')));
        QTest::mouseClick(part<QPushButton>(keys, "wasd"), Qt::LeftButton);
        // WASD replaces the steering keys, so afterwards D is the key for Right and choosing it
        // for Up is refused as a duplicate.
        expect("TKeysForm", "W, A, S and D steer.", notice());
        QTest::mouseClick(up, Qt::LeftButton);
        pressKey(keys, Qt::Key_D);
        expectStays(notice(), "%1 cannot be chosen: it is already the key for %2.", QStringLiteral("D"),
                    translated("SteeringKeys", "Right"));
        QTest::mouseClick(part<QPushButton>(keys, "noExtraKeys"), Qt::LeftButton);
        expect("TKeysForm", "Only the fixed keys steer and pause.", notice());
    }

    // The notice of a refused key: why, in the running language, and that
    // the key stays.
    void expectRefusal(const QString& shown, const QString& key, const char* what)
    {
        // For example, with F2 the reason becomes the translated "%1 cannot be chosen: %2." filled
        // with "F2" and the translated "F2 and 2 start a training game". expectStays then wraps
        // that in the sentence saying the key stays.
        expectStays(shown, "%1 cannot be chosen: %2.", key, translated("SteeringKeys", what));
    }

    void expectStays(const QString& shown, const char* why, const QString& first = {},
                     const QString& second = {})
    {
        QString reason = translated("SteeringKeys", why);
        // A reason without placeholders, such as Tab's, is used as it stands. Otherwise one arg
        // call fills %1 and %2, and %2 gets an empty string when second is not given.
        if (!first.isEmpty())
            reason = reason.arg(first, second);
        // Every translated piece passes through translated, so each one is also checked for a
        // catalog entry.
        QCOMPARE(shown, translated("TKeysForm", "%1 The key stays as it was.").arg(reason));
    }

    // What a save failure tells, for each reason a file may not be written.
    void checkSaveFailures()
    {
        // The scores file serves two purposes: as a path for the notice functions, and with native
        // separators as the text the player sees. The folder is shown the same way.
        const std::filesystem::path file = files_.filePath(QStringLiteral("Tarvo.ten")).toStdString();
        const QString whole = QDir::toNativeSeparators(files_.filePath(QStringLiteral("Tarvo.ten")));
        const QString folder = QDir::toNativeSeparators(files_.path());
        // The system's own message for ENOSPC, which the "other" failure with that code is
        // expected to append in parentheses.
        const QString diskFull = QString::fromStdString(std::generic_category().message(ENOSPC));
        struct Reason {
            tarvo::FileFailure failure;
            const char* words;
            QStringList places;
        };
        // Each failure is paired with its English sentence and with the places that fill its
        // placeholders, in order. The error code is zero except where ENOSPC is given.
        const Reason reasons[] = {
            {{tarvo::FileProblem::read_only_folder, 0}, "the folder %1 is read-only.", {folder}},
            {{tarvo::FileProblem::write_protected, 0}, "the file %1 is write-protected.", {whole}},
            {{tarvo::FileProblem::not_a_file, 0}, "%1 is not an ordinary file.", {whole}},
            {{tarvo::FileProblem::broken_link, 0}, "%1 is a link to a place that does not exist.", {whole}},
            {{tarvo::FileProblem::no_folder, 0}, "the folder %1 does not exist.", {folder}},
            {{tarvo::FileProblem::missing, 0}, "the file %1 has been removed.", {whole}},
            {{tarvo::FileProblem::disk_full, ENOSPC}, "the disk is full.", {}},
            {{tarvo::FileProblem::other, 0}, "%1 could not be written.", {whole}},
            {{tarvo::FileProblem::other, ENOSPC}, "%1 could not be written (%2).", {whole, diskFull}},
        };
        for (const Reason& reason : reasons) {
            QString why = translated("SaveFailure", reason.words);
            // Each arg call fills the lowest-numbered placeholder that is left, so in the last
            // entry the path fills %1 and the system message fills %2. The disk-full sentence has
            // no places and stays as it is.
            for (const QString& place : reason.places)
                why = why.arg(place);
            // The score notice and the options notice wrap the same reason in their own translated
            // sentences.
            QCOMPARE(scoreNotSavedText(reason.failure, file),
                     translated("SaveFailure",
                                "Your score could not be saved: %1 The table keeps it until you "
                                "close the game.")
                         .arg(why));
            QCOMPARE(optionsNotSavedText(reason.failure, file),
                     translated("SaveFailure", "Your options could not be saved: %1 They stay as you chose "
                                               "them until you close the game.")
                         .arg(why));
        }
    }

    // The running language's words for `source`; a translated run has them.
    QString translated(const char* context, const char* source)
    {
        // Works like expect, but also returns the text so that it can be filled with arguments.
        const QString shown = QCoreApplication::translate(context, source);
        expect(context, source, shown);
        return shown;
    }

    void checkAbout(TAboutBox* about)
    {
        expect("TAboutBox", "About", about->windowTitle());
        expect("TAboutBox", "OK", part<QPushButton>(about, "OKButton")->text());
        expect("TAboutBox", "More INFO", part<QPushButton>(about, "Button1")->text());
        expect("TAboutBox", "Tarvo2 team", part<QLabel>(about, "Label1")->text());
        expect("TAboutBox", "March 2001 year.", part<QLabel>(about, "Label2")->text());
    }

    void checkHelp(TAboutBox* about)
    {
        // The help window is built as a child of the About box, with a callback that does nothing.
        Thelpform help(about, [](int) {});
        expect("Thelpform", "Help", help.windowTitle());
        const QStringList lines =
            part<QPlainTextEdit>(&help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
        // The help text must contain each translated line as a whole line.
        for (const char* line : {"Bonus:", "? : Surprise!", "Control:", "F6 : Exit"}) {
            const QString shown = QCoreApplication::translate("Thelpform", line);
            // A plain text keeps no-break spaces as plain ones.
            QVERIFY2(lines.contains(QString(shown).replace(QChar::Nbsp, QLatin1Char(' '))), line);
            expect("Thelpform", line, shown);
        }
        // The guide to the keys closes the text, in the same language.
        QStringList guide = guideText(tarvo::ui::keyGuide(nullptr, false), QString(), true);
        // The guide gets the same no-break space replacement, so both sides compare as plain text.
        guide.replaceInStrings(QString(QChar::Nbsp), QStringLiteral(" "));
        // The last guide.size() lines of the help must equal the guide, line for line.
        QCOMPARE(lines.mid(lines.size() - guide.size()), guide);
    }

    void checkMessages(Ttextform* textform)
    {
        // Each callback is registered before its show_message call. It only reads the text and
        // leaves the window to close through its interval.
        whenModalShown([this](QWidget* window) {
            expect("Ttextform", "You've eaten the stone", part<QLabel>(window, "text")->text());
        });
        // Message 2 is expected to read the stone text, and message 9 the time text.
        textform->show_message(2);
        whenModalShown([this](QWidget* window) {
            expect("Ttextform", "Out of Time!", part<QLabel>(window, "text")->text());
        });
        textform->show_message(9);
    }

    void checkIntroduction(Ttextform2* textform2)
    {
        // The word ends where "Level " ends, so the number keeps its distance.
        QWidget probe;
        const QLabel* english = addLabel(&probe, QStringLiteral("Level "), comicFont(37), Qt::black, 88, 0);
        // A throwaway widget holds an English label placed by addLabel with the font and position
        // given here. Its right edge is the mark where the translated word must end, within one
        // pixel.
        const int englishEnd = english->x() + english->width();
        whenModalShown([this, englishEnd](QWidget* window) {
            expect("Ttextform2", "Level ", part<QLabel>(window, "Label1")->text());
            const QLabel* word = part<QLabel>(window, "Label1");
            QVERIFY2(
                std::abs(word->x() + word->width() - englishEnd) <= 1,
                qPrintable(
                    QStringLiteral("ends at %1, not %2").arg(word->x() + word->width()).arg(englishEnd)));
            // The goal message carries the count 101, so it is compared with the filled pattern.
            // The level number 16 shows as plain digits in every language.
            QCOMPARE(part<QLabel>(window, "msg")->text(),
                     QCoreApplication::translate("Ttextform2", "Eat %1 apples!!!").arg(101));
            QCOMPARE(part<QLabel>(window, "level")->text(), QStringLiteral("16"));
        });
        textform2->show_level_intro(16, tarvo::LevelGoal{tarvo::GoalKind::eat_apples_most_emphatic, 101});
        whenModalShown([this](QWidget* window) {
            expect("Ttextform2", "Go to EXIT", part<QLabel>(window, "msg")->text());
        });
        // A go_to_exit goal takes no count and shows its fixed message.
        textform2->show_level_intro(14, tarvo::LevelGoal{tarvo::GoalKind::go_to_exit});
    }

    void checkTopTen(Ttop_ten* topTen)
    {
        expect("Ttop_ten", "TOP TEN", topTen->windowTitle());
        whenModalShown([this](QWidget* window) {
            // The modal top-ten title starts with three spaces, and the rest of it is checked as
            // the translation. Escape closes the dialog, so showModal returns.
            QVERIFY(window->windowTitle().startsWith(QStringLiteral("   ")));
            expect("Ttop_ten", "Top Ten Scores", window->windowTitle().mid(3));
            pressKey(window, Qt::Key_Escape);
        });
        topTen->showModal();
    }

    void checkGameComplete(QWidget* main)
    {
        // The window is built and read without being shown.
        Tgame_compl window(main);
        expect("Tgame_compl", "Game Complete!", window.windowTitle());
        expect("Tgame_compl", "OK", part<QPushButton>(&window, "OKButton")->text());
    }

    // Holds the settings and scores files for every row. Its validity is checked once in
    // initTestCase.
    QTemporaryDir files_;
    // Rebuilt for each windows row with that row's language. expect reads it in translated runs,
    // so it must be set before any check.
    std::unique_ptr<QTranslator> reference_;
};

TARVO_TEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
