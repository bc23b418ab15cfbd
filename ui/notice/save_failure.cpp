#include "ui/notice/save_failure.h"

#include "ui/view/placement.h"
#include "ui/view/zoom_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <system_error>

namespace tarvo::ui {

namespace {

namespace fs = std::filesystem;

QString shown(const fs::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

QString text(const char* source)
{
    return QCoreApplication::translate("SaveFailure", source);
}

// The file's whole path, as far as it can be told.
fs::path wholePath(const fs::path& file)
{
    std::error_code ignored;
    fs::path whole = fs::absolute(file, ignored);
    return whole.empty() ? file : whole;
}

// Why the file could not be written, as the end of a sentence.
QString reason(const tarvo::FileFailure& failure, const fs::path& file)
{
    const fs::path whole = wholePath(file);
    const fs::path folder = whole.parent_path();
    switch (failure.problem) {
    case tarvo::FileProblem::read_only_folder:
        return text(QT_TRANSLATE_NOOP("SaveFailure", "the folder %1 is read-only.")).arg(shown(folder));
    case tarvo::FileProblem::write_protected:
        return text(QT_TRANSLATE_NOOP("SaveFailure", "the file %1 is write-protected.")).arg(shown(whole));
    case tarvo::FileProblem::not_a_file:
        return text(QT_TRANSLATE_NOOP("SaveFailure", "%1 is not an ordinary file.")).arg(shown(whole));
    case tarvo::FileProblem::broken_link:
        return text(QT_TRANSLATE_NOOP("SaveFailure", "%1 is a link to a place that does not exist."))
            .arg(shown(whole));
    case tarvo::FileProblem::no_folder:
        return text(QT_TRANSLATE_NOOP("SaveFailure", "the folder %1 does not exist.")).arg(shown(folder));
    case tarvo::FileProblem::missing:
        return text(QT_TRANSLATE_NOOP("SaveFailure", "the file %1 has been removed.")).arg(shown(whole));
    case tarvo::FileProblem::disk_full:
        return text(QT_TRANSLATE_NOOP("SaveFailure", "the disk is full."));
    case tarvo::FileProblem::none:
    case tarvo::FileProblem::other:
        break;
    }
    if (failure.error != 0) {
        //: %2 is the system's own words for the error, in English.
        return text(QT_TRANSLATE_NOOP("SaveFailure", "%1 could not be written (%2)."))
            .arg(shown(whole), QString::fromStdString(std::generic_category().message(failure.error)));
    }
    return text(QT_TRANSLATE_NOOP("SaveFailure", "%1 could not be written.")).arg(shown(whole));
}

} // namespace

QString scoreNotSavedText(const tarvo::FileFailure& failure, const fs::path& file)
{
    //: %1 is the reason, the end of a sentence ("the disk is full.").
    return text(QT_TRANSLATE_NOOP(
                    "SaveFailure",
                    "Your score could not be saved: %1 The table keeps it until you close the game."))
        .arg(reason(failure, file));
}

QString replayNotSavedText(const tarvo::FileFailure& failure, const fs::path& file)
{
    //: %1 is the reason, the end of a sentence ("the disk is full.").
    return text(QT_TRANSLATE_NOOP(
                    "SaveFailure",
                    "The replay of this game could not be saved: %1 The game goes on as before."))
        .arg(reason(failure, file));
}

QString optionsNotSavedText(const tarvo::FileFailure& failure, const fs::path& file)
{
    //: %1 is the reason, the end of a sentence ("the disk is full.").
    return text(QT_TRANSLATE_NOOP("SaveFailure", "Your options could not be saved: %1 They stay as you chose "
                                                 "them until you close the game."))
        .arg(reason(failure, file));
}

QString preferencesNotSavedText(const tarvo::FileFailure& failure, const fs::path& file)
{
    //: %1 is the reason, the end of a sentence ("the disk is full.").
    return text(QT_TRANSLATE_NOOP("SaveFailure", "Your zoom and key choices could not be saved: %1 They stay "
                                                 "as you chose them until you close the game."))
        .arg(reason(failure, file));
}

QString scoreWaitsText(const fs::path& file)
{
    //: %1 is the score file's path.
    return text(QT_TRANSLATE_NOOP("SaveFailure", "Your score waits to be saved: another program is using %1. "
                                                 "It is saved as soon as that program lets go of the file."))
        .arg(shown(wholePath(file)));
}

QString scoreSavedText()
{
    return text(QT_TRANSLATE_NOOP("SaveFailure", "Your score has been saved."));
}

QString scoreKeptForNextStartText(const fs::path& file)
{
    //: %1 is the score file's path.
    return text(QT_TRANSLATE_NOOP("SaveFailure",
                                  "Your score still waits to be saved: another program is using %1. "
                                  "It is kept, and saved the next time Tarvo2 starts."))
        .arg(shown(wholePath(file)));
}

QString waitingScoreSavedText()
{
    return text(QT_TRANSLATE_NOOP(
        "SaveFailure", "The score that waited when Tarvo2 last ended has been saved in the top ten."));
}

QWidget* showSaveNotice(QWidget* main, const QString& text)
{
    auto* notice =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Tarvo2"), text, QMessageBox::Ok, main);
    notice->setObjectName(QStringLiteral("saveNotice"));
    // The text quotes file paths, which may hold anything.
    notice->setTextFormat(Qt::PlainText);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setModal(false);
    notice->setWindowModality(Qt::NonModal);
    zoomMessageBox(*notice);
    notice->show();
    // A message box takes its final size as it is shown, from its words.
    if (main != nullptr) {
        centre_over_main(main, notice);
    }
    return notice;
}

void showScoreKeptNotice(QWidget* main, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tarvo2"), text, QMessageBox::Ok, main);
    box.setObjectName(QStringLiteral("scoreKeptNotice"));
    box.setTextFormat(Qt::PlainText); // it quotes the file's path
    zoomMessageBox(box);
    box.exec();
}

} // namespace tarvo::ui
