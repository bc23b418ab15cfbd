#include "secondary_window_driver.h"
#include "translations/languages.h"
#include "ui/about_box.h"
#include "ui/game_compl.h"
#include "ui/helpform.h"
#include "ui/language.h"
#include "ui/options_form.h"
#include "ui/status_panel.h"
#include "ui/textform.h"
#include "ui/textform2.h"
#include "ui/tform1.h"
#include "ui/top_ten.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

// Every window in every language: the main window and each secondary window
// open, and what they show is the running language's translation of the
// English text.
class TranslatedWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutes();
        QVERIFY(files_.isValid());
    }

    void cleanup() { installLanguage({}); }

    void windows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString& language : tarvo::i18n::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void windows()
    {
        QFETCH(QString, language);
        installLanguage(language);
        QCOMPARE(runningLanguage(), language);
        reference_ = std::make_unique<QTranslator>();
        QCOMPARE(tarvo::i18n::loadLanguage(*reference_, language), !language.isEmpty());

        TForm1 main;
        GameFiles paths;
        paths.settings = files_.filePath(QStringLiteral("tv22.ini")).toStdString();
        paths.scores = files_.filePath(QStringLiteral("Tarvo.ten")).toStdString();
        main.createSecondaryWindows(paths);
        main.textform()->setCloseInterval(20);
        main.textform2()->setCloseInterval(20);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        main.panel().showLevel(0);
        expect("StatusPanel", "Tr", main.panel().label("level_label")->text());

        checkOptions(main.optionsForm());
        checkAbout(main.aboutBox());
        checkHelp(main.aboutBox());
        checkMessages(main.textform());
        checkIntroduction(main.textform2());
        checkTopTen(main.topTen());
        checkGameComplete(&main);
    }

private:
    // `shown` is the translation of `source`, and a translated run has one.
    void expect(const char* context, const char* source, const QString& shown)
    {
        QCOMPARE(shown, QCoreApplication::translate(context, source));
        if (!runningLanguage().isEmpty())
            QVERIFY2(!reference_->translate(context, source).isEmpty(), source);
        else
            QCOMPARE(shown, QString::fromUtf8(source));
    }

    void checkOptions(Toptions_form* options)
    {
        expect("Toptions_form", "Options", options->windowTitle());
        expect("Toptions_form", "New Game Start from", part<QGroupBox>(options, "game")->title());
        expect("Toptions_form", "Training", part<QGroupBox>(options, "GroupBox1")->title());
        QCOMPARE(part<QRadioButton>(options, "Level16")->text(),
                 QCoreApplication::translate("Toptions_form", "Level %1").arg(16));
        expect("Toptions_form", "Stones:", part<QLabel>(options, "Stones")->text());
        expect("Toptions_form", "Apples:", part<QLabel>(options, "Label1")->text());
        expect("Toptions_form", "Bonus in trining", part<QCheckBox>(options, "ChB")->text());
        expect("Toptions_form", "Slow Game", part<QCheckBox>(options, "CheckBox1")->text());
        expect("Toptions_form", "Sound", part<QCheckBox>(options, "CheckBox2")->text());
        whenModalShown([](QWidget* window) { pressKey(window, Qt::Key_Escape); });
        options->showModal();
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
        Thelpform help(about, [](int) {});
        expect("Thelpform", "Help", help.windowTitle());
        const QStringList lines =
            part<QPlainTextEdit>(&help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
        for (const char* line : {"Bonus:", "? : Surprise!", "Control:", "F6 : Exit"}) {
            const QString shown = QCoreApplication::translate("Thelpform", line);
            // A plain text keeps no-break spaces as plain ones.
            QVERIFY2(lines.contains(QString(shown).replace(QChar::Nbsp, QLatin1Char(' '))), line);
            expect("Thelpform", line, shown);
        }
    }

    void checkMessages(Ttextform* textform)
    {
        whenModalShown([this](QWidget* window) {
            expect("Ttextform", "You've eaten the stone", part<QLabel>(window, "text")->text());
        });
        textform->show_message(2);
        whenModalShown([this](QWidget* window) {
            expect("Ttextform", "Out of Time!", part<QLabel>(window, "text")->text());
        });
        textform->show_message(9);
    }

    void checkIntroduction(Ttextform2* textform2)
    {
        whenModalShown([this](QWidget* window) {
            expect("Ttextform2", "Level ", part<QLabel>(window, "Label1")->text());
            QCOMPARE(part<QLabel>(window, "msg")->text(),
                     QCoreApplication::translate("Ttextform2", "Eat %1 apples!!!").arg(101));
            QCOMPARE(part<QLabel>(window, "level")->text(), QStringLiteral("16"));
        });
        textform2->show_level_intro(16, QStringLiteral("Eat 101 apples!!!"));
        whenModalShown([this](QWidget* window) {
            expect("Ttextform2", "Go to EXIT", part<QLabel>(window, "msg")->text());
        });
        textform2->show_level_intro(14, QStringLiteral("Go to EXIT"));
    }

    void checkTopTen(Ttop_ten* topTen)
    {
        expect("Ttop_ten", "TOP TEN", topTen->windowTitle());
        whenModalShown([this](QWidget* window) {
            QVERIFY(window->windowTitle().startsWith(QStringLiteral("   ")));
            expect("Ttop_ten", "Top Ten Scores", window->windowTitle().mid(3));
            pressKey(window, Qt::Key_Escape);
        });
        topTen->showModal();
    }

    void checkGameComplete(QWidget* main)
    {
        Tgame_compl window(main);
        expect("Tgame_compl", "Game Complete!", window.windowTitle());
        expect("Tgame_compl", "OK", part<QPushButton>(&window, "OKButton")->text());
    }

    QTemporaryDir files_;
    std::unique_ptr<QTranslator> reference_;
};

QTEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
