#include "secondary_window_driver.h"
#include "ui/ok_button.h"
#include "ui/options_form.h"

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
        QTest::addColumn<bool>("fileIsAFolder");
        QTest::addColumn<int>("noticesAtFirst");
        QTest::newRow("saved") << false << 0;
        QTest::newRow("a folder in the file's place") << true << 1;
    }

    void toldOnceWhenTheOptionsCannotBeSaved()
    {
        QFETCH(bool, fileIsAFolder);
        QFETCH(int, noticesAtFirst);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("tv22.ini"));
        if (fileIsAFolder) {
            QVERIFY(QDir().mkpath(path));
        }
        QWidget main;
        showMainWindow(main);
        SoundLog sounds;
        tarvo::Options fields;
        Toptions_form form(&main, fields, sounds.player(), path.toStdString());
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

QTEST_MAIN(OptionsSaveTest)
#include "options_save_test.moc"
