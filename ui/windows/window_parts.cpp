/*
 * Builds the bundles of callbacks and pointers that the secondary windows and the Levels window
 * are given, each wired to the game session, the preferences and the keys. Most lambdas capture
 * the session, preferences or recorder by reference, so those objects must outlive the returned
 * parts. Opening the level editor first offers back a pack left in the recovery file, then runs
 * the editor modally over whichever modal window is showing.
 */
#include "ui/windows/window_parts.h"

#include "game/level_pack.h"
#include "store/level_pack_file.h"
#include "ui/editor/level_editor.h"
#include "ui/editor/test_play.h"
#include "ui/prefs/preferences.h"
#include "ui/session/data_folder.h"
#include "ui/session/game_session.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <random>

namespace tarvo::ui {

namespace {

// Makes the pack's id from two 64-bit numbers, each built from two random_device draws with the
// first draw in the upper 32 bits.
std::string newPackId()
{
    std::random_device random;
    const auto draw = [&random] { return (std::uint64_t{random()} << 32) | random(); };
    return make_pack_id(draw(), draw());
}

// A pack the editor was drawing when the program last stopped, if the player
// takes it back.
std::optional<LevelPack> recoveredPack(QWidget* parent, const std::filesystem::path& file)
{
    // A recovery file that cannot be read, is too large or is empty yields no pack and is left
    // where it is.
    const PackFileText kept = read_pack_file(file);
    if (kept.failure || kept.too_large || kept.text.empty())
        return std::nullopt;
    PackReading reading = read_level_pack(kept.text);
    std::error_code ignored;
    // A file that holds no readable pack is deleted, so it is not offered again; errors from
    // removing it are ignored.
    if (!reading.pack) {
        std::filesystem::remove(file, ignored);
        return std::nullopt;
    }
    const auto answer = QMessageBox::question(
        parent, QCoreApplication::translate("LevelEditor", "Level editor"),
        QCoreApplication::translate("LevelEditor", "The level editor was closed before the pack %1 was "
                                                   "saved. Take back what was drawn?")
            .arg(QString::fromStdString(reading.pack->name)));
    // Declining also deletes the file; accepting keeps it on disk and hands over the pack.
    if (answer != QMessageBox::Yes) {
        std::filesystem::remove(file, ignored);
        return std::nullopt;
    }
    return std::move(*reading.pack);
}

} // namespace

SecondaryWindows::Parts programWindowParts(QWidget* main, GameSession& session, Preferences& kept,
                                           SteeringKeys& keys, std::string settings, PlaySound play)
{
    // Taken once; the score lambda captures this reference, not the session.
    tarvo::sim::Recorder& recorder = session.recorder();
    return {main,
            std::move(play),
            [&session] { session.setPaused(1); },
            [&recorder] { return recorder.take_final_score(); },
            session.scores().table(),
            &session.game().options,
            &kept,
            &keys,
            std::move(settings),
            &session.notifier(),
            [&session](const QString& name) { session.replays().nameLast(name); }};
}

TLevelsForm::Parts levelsWindowParts(QWidget* main, GameSession& session, Preferences& kept, PlaySound play)
{
    TLevelsForm::Parts parts;
    parts.folder = [&session] { return session.packFolder(); };
    parts.topTenOf = [&session](const LevelPack& pack) { return session.topTenPathOf(pack); };
    parts.chosenId = [&session] { return session.chosenPackId(); };
    parts.chosenStart = [&session] { return session.chosenStartLevel(); };
    // Stores the choice in both the session and the preferences, so it is kept as well as applied.
    parts.choose = [&session, &kept](const QString& id, int startLevel) {
        session.choosePack(id, startLevel);
        kept.setPackChoice(id, startLevel);
    };
    parts.newId = newPackId;
    parts.edit = [main, &session, play](LevelPack pack) {
        // The topmost modal window if one shows (such as the Levels window), so the editor stacks
        // above it; otherwise the main window.
        QWidget* parent =
            QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : main;
        LevelEditor::Services services;
        services.packsFolder = session.packFolder().folder();
        services.recoveryFile = dataFolder() / "editor-recovery.tarvo2-levels";
        // Looks up the active modal window again when called, because by then the editor itself is
        // modal.
        services.testPlay = [parent, play](const LevelPack& tried, int level) {
            return testPlayLevel(
                QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : parent,
                tried, level, play);
        };
        services.chooseExportFile = [parent](const QString& suggested) {
            return QFileDialog::getSaveFileName(parent, QString(), suggested,
                                                QStringLiteral("*.tarvo2-levels"));
        };
        // A recovered pack replaces the pack the caller passed in.
        if (std::optional<LevelPack> recovered = recoveredPack(parent, services.recoveryFile))
            pack = std::move(*recovered);
        LevelEditor editor(parent, std::move(pack), std::move(services));
        // Blocks until the editor closes.
        editor.exec();
    };
    return parts;
}

} // namespace tarvo::ui
