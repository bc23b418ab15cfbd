#include "plain_text.h"
#include "secondary_window_driver.h"
#include "standalone_options.h"
#include "test_main.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/options_form.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

namespace {

// The save notices that are open.
QList<QMessageBox*> notices()
{
    QList<QMessageBox*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->objectName() == QLatin1String("saveNotice") && box->isVisible()) {
            found.append(box);
        }
    }
    return found;
}

} // namespace

// Options that cannot be saved when the options window closes: a notice
// after the window tells the player why, once in a run, without holding up
// the game. Options that are saved show nothing more.
class OptionsSaveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void toldOnceWhenTheOptionsCannotBeSaved_data()
    {
        QTest::addColumn<QString>("folder"); // the file's folder in the temporary one
        QTest::addColumn<bool>("fileIsAFolder");
        QTest::addColumn<int>("noticesAtFirst");
        QTest::newRow("saved") << QString() << false << 0;
        QTest::newRow("a folder in the file's place") << QString() << true << 1;
        // The path is quoted as it is, never read as markup.
        QTest::newRow("in a folder named like markup") << "<H1>big" << true << 1;
    }

    void toldOnceWhenTheOptionsCannotBeSaved()
    {
        QFETCH(QString, folder);
        QFETCH(bool, fileIsAFolder);
        QFETCH(int, noticesAtFirst);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (!folder.isEmpty()) {
            QVERIFY(QDir(dir.path()).mkdir(folder));
        }
        const QString path =
            dir.filePath(folder.isEmpty() ? QStringLiteral("tv22.ini") : folder + "/tv22.ini");
        if (fileIsAFolder) {
            QVERIFY(QDir().mkpath(path));
        }
        QWidget main;
        showMainWindow(main);
        SoundLog sounds;
        tarvo::Options fields;
        StandaloneOptions form(&main, fields, sounds.player(), path.toStdString());
        form.load_settings();

        auto closeWithTheButton = [&form] {
            whenModalShown([](QWidget* window) { part<OkButton>(window, "Button1")->click(); });
            form.showModal();
        };
        closeWithTheButton();
        const QList<QMessageBox*> first = notices();
        QCOMPARE(first.size(), noticesAtFirst);
        if (noticesAtFirst == 0) {
            return;
        }
        QMessageBox* notice = first.front();
        QCOMPARE(notice->text(), "Your options could not be saved: " + QDir::toNativeSeparators(path) +
                                     " is not an ordinary file. They stay as you chose them until you "
                                     "close the game.");
        auto* words = notice->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(words != nullptr);
        QVERIFY(drawnAsPlainText(words));
        QVERIFY(!notice->isModal());
        QCOMPARE(notice->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // Closed by Enter, and gone for good.
        QPointer<QMessageBox> closing(notice);
        QTest::keyClick(notice, Qt::Key_Return);
        QTRY_VERIFY(closing.isNull());

        closeWithTheButton();
        QVERIFY(notices().isEmpty());
    }
};

TARVO_TEST_MAIN(OptionsSaveTest)
#include "options_save_test.moc"
