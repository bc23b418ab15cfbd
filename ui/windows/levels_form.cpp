/*
 * Builds the levels window: a list of level packs with play, start level, import, export, delete
 * and, when given, new-pack and edit. Each showing and each change rebuilds rows_ through refill:
 * the built-in pack first with an empty id, then the shipped packs with their ids and carried text
 * but no file, then every file of parts_.folder(), readable or not. rows_ and the tree's top-level
 * items are filled in the same order, so a tree index is a rows_ index. selectionChanged sets the
 * buttons and the start range from the selected row and, for packs with an id, checks their levels
 * and counts their clears into the note. Actions go through the Parts callbacks, with file choice
 * and confirmation defaulting to Qt dialogs.
 */
#include "ui/windows/levels_form.h"

#include "game/level_check.h"
#include "game/level_edit.h"
#include "sim/clears.h"
#include "store/level_pack_file.h"
#include "ui/view/look.h"
#include "ui/view/placement.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

namespace tarvo::ui {

namespace {

// Passes the size explicitly, so the whole std::string is converted without relying on a
// terminating zero.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The best score of a top-ten file (entry 1, bytes 12 and 13, low byte
// first), read without making the file; 0 when there is none.
int bestScoreIn(const std::string& path)
{
    // Reads at most 4096 bytes; a missing, unreadable, oversized or too short file gives 0. For
    // bytes 12 = 16 and 13 = 39 the score is 16 + 39 * 256 = 10000.
    const tarvo::FileText file = tarvo::read_bounded_file(path, 4096);
    if (file.failure || file.too_large || file.text.size() < 14)
        return 0;
    const auto byte = [&file](std::size_t at) { return static_cast<unsigned char>(file.text[at]); };
    return byte(12) | (byte(13) << 8);
}

// Why a file is no pack, for the player.
QString whyNotAPack(const tarvo::FileFailure& failure, bool tooLarge, int line, const std::string& reason)
{
    if (tooLarge)
        return QCoreApplication::translate("TLevelsForm", "The file is too large for a pack of levels.");
    if (failure)
        return QCoreApplication::translate("TLevelsForm", "The file cannot be read.");
    if (line > 0)
        return QCoreApplication::translate("TLevelsForm", "Line %1: %2").arg(line).arg(fromUtf8(reason));
    return fromUtf8(reason);
}

// A file name for an exported pack: its name's letters and digits only.
QString suggestedName(const tarvo::LevelPack& pack)
{
    // Each character that is not a letter or digit becomes a hyphen, then the name is cut to 60:
    // "My levels!" gives "My-levels-.tarvo2-levels". An empty result falls back to "levels".
    QString name;
    for (const QChar c : fromUtf8(pack.name))
        name += c.isLetterOrNumber() ? c : QLatin1Char('-');
    name = name.left(60);
    if (name.isEmpty())
        name = QStringLiteral("levels");
    return name + QStringLiteral(".tarvo2-levels");
}

QString askForFile(QWidget* parent, bool save, const QString& suggested)
{
    const QString filter = QCoreApplication::translate("TLevelsForm", "Packs of levels (*.tarvo2-levels)");
    return save ? QFileDialog::getSaveFileName(
                      parent, QCoreApplication::translate("TLevelsForm", "Export a pack of levels"),
                      suggested, filter)
                : QFileDialog::getOpenFileName(
                      parent, QCoreApplication::translate("TLevelsForm", "Import a pack of levels"),
                      QString(), filter);
}

// Only Yes counts; No or closing the box gives false.
bool askYesNo(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, QCoreApplication::translate("TLevelsForm", "Levels"), question) ==
           QMessageBox::Yes;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name, const QRect& place)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setAutoDefault(false);
    ZoomLayout::of(parent).place(made, place);
    return made;
}

} // namespace

// list_, start_ and note_ are made in the initialiser list, so they exist before the body lays
// them out.
TLevelsForm::TLevelsForm(QWidget* main, PlaySound play_sound, Parts parts)
    : ModalWindow(main,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main), playSound_(std::move(play_sound)), parts_(std::move(parts)), list_(new QTreeWidget(this)),
      start_(new QSpinBox(this)), note_(new QLabel(this))
{
    setObjectName(QStringLiteral("levels_form"));
    setWindowTitle(QCoreApplication::translate("TLevelsForm", "Levels"));
    applyWindowLook(this);
    // Defaults are filled in only when Parts leaves them empty, so a caller can supply its own
    // chooser and confirmation instead of the dialogs.
    if (!parts_.chooseFile)
        parts_.chooseFile = [this](bool save, const QString& suggested) {
            return askForFile(this, save, suggested);
        };
    if (!parts_.confirm)
        parts_.confirm = [this](const QString& question) { return askYesNo(this, question); };

    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(QSize(520, 345));
    layout.setFont(this, comicFont(15));

    list_->setObjectName(QStringLiteral("packs"));
    list_->setColumnCount(4);
    list_->setHeaderLabels({QCoreApplication::translate("TLevelsForm", "Name"),
                            QCoreApplication::translate("TLevelsForm", "Author"),
                            QCoreApplication::translate("TLevelsForm", "Levels"),
                            QCoreApplication::translate("TLevelsForm", "Best")});
    list_->setRootIsDecorated(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout.place(list_, QRect(8, 8, 504, 196));
    // Widths follow the zoom on every relayout; the fourth column, Best, takes what is left.
    layout.onRelayout([this](Zoom zoom) {
        list_->setColumnWidth(0, zoom(210));
        list_->setColumnWidth(1, zoom(140));
        list_->setColumnWidth(2, zoom(60));
    });

    QLabel* startLabel = addLabel(this, QCoreApplication::translate("TLevelsForm", "Start at level:"),
                                  comicFont(15), colour::navy, 8, 214);
    startLabel->setObjectName(QStringLiteral("startLabel"));
    start_->setObjectName(QStringLiteral("start"));
    // Stays 1 to 1 until selectionChanged sets the selected pack's level count.
    start_->setRange(1, 1);
    layout.place(start_, QRect(200, 211, 64, 26));

    play_ = button(this, QCoreApplication::translate("TLevelsForm", "Play"), "play", QRect(8, 246, 96, 28));
    import_ = button(this, QCoreApplication::translate("TLevelsForm", "Import..."), "import",
                     QRect(112, 246, 96, 28));
    export_ = button(this, QCoreApplication::translate("TLevelsForm", "Export..."), "export",
                     QRect(216, 246, 96, 28));
    delete_ =
        button(this, QCoreApplication::translate("TLevelsForm", "Delete"), "delete", QRect(320, 246, 96, 28));
    add_ = button(this, QCoreApplication::translate("TLevelsForm", "Add"), "add", QRect(424, 246, 88, 28));
    // Shown only by showModalOffering, when the offered file reads as a pack.
    add_->hide();

    newPack_ = button(this, QCoreApplication::translate("TLevelsForm", "New pack..."), "newPack",
                      QRect(8, 282, 96, 28));
    edit_ =
        button(this, QCoreApplication::translate("TLevelsForm", "Edit..."), "edit", QRect(112, 282, 96, 28));
    // Creating and editing packs need the edit callback; without it the two buttons are hidden.
    newPack_->setVisible(static_cast<bool>(parts_.edit));
    edit_->setVisible(static_cast<bool>(parts_.edit));

    close_ = new OkButton(this);
    close_->setObjectName(QStringLiteral("Button1"));
    layout.place(close_, QRect(214, 282, 91, 27));

    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout.place(note_, QRect(8, 312, 504, 32));
    layout.setFont(note_, comicFont(13, false));

    connect(list_, &QTreeWidget::currentItemChanged, this, &TLevelsForm::selectionChanged);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &TLevelsForm::playClick);
    connect(play_, &QPushButton::clicked, this, &TLevelsForm::playClick);
    connect(import_, &QPushButton::clicked, this, &TLevelsForm::importClick);
    connect(export_, &QPushButton::clicked, this, &TLevelsForm::exportClick);
    connect(delete_, &QPushButton::clicked, this, &TLevelsForm::deleteClick);
    connect(add_, &QPushButton::clicked, this, &TLevelsForm::addOffered);
    connect(newPack_, &QPushButton::clicked, this, &TLevelsForm::newPackClick);
    connect(edit_, &QPushButton::clicked, this, &TLevelsForm::editClick);
    connect(close_, &QPushButton::clicked, this, [this] {
        playSound_(tarvo::snd_button);
        done(0);
    });
    connect(close_, &OkButton::escapePressed, this, [this] { done(0); });
}

int TLevelsForm::rowCount() const
{
    return static_cast<int>(rows_.size());
}

QString TLevelsForm::note() const
{
    return note_->text();
}

// An earlier offer is dropped so Add does not reappear. The start value is set after refill
// because refill's selectionChanged sets the range; set earlier it would be clamped to 1.
void TLevelsForm::showModal()
{
    offered_.clear();
    add_->hide();
    showNote(QString());
    refill(parts_.chosenId());
    start_->setValue(parts_.chosenStart());
    if (main_ != nullptr)
        ZoomLayout::of(this).placeWindow([this] { centre_over_main(main_, this); });
    close_->setFocus();
    exec();
}

// The file is only read here; nothing is imported until Add is pressed, which imports offered_.
void TLevelsForm::showModalOffering(const std::filesystem::path& file)
{
    refill(parts_.chosenId());
    start_->setValue(parts_.chosenStart());
    offered_.clear();
    add_->hide();
    const tarvo::PackFileText bytes = tarvo::read_pack_file(file);
    std::optional<tarvo::LevelPack> pack;
    QString why;
    if (bytes.failure || bytes.too_large) {
        why = whyNotAPack(bytes.failure, bytes.too_large, 0, {});
    } else {
        tarvo::PackReading reading = tarvo::read_level_pack(bytes.text);
        pack = std::move(reading.pack);
        if (!pack)
            why = whyNotAPack({}, false, reading.line, reading.reason);
    }
    if (pack) {
        offered_ = file;
        add_->show();
        showNote(QCoreApplication::translate("TLevelsForm", "Add the pack \"%1\" by %2, %3 levels?")
                     .arg(fromUtf8(pack->name), fromUtf8(pack->author))
                     .arg(pack->count()));
    } else {
        showNote(QCoreApplication::translate("TLevelsForm", "%1 is not a pack of levels. %2")
                     .arg(QString::fromStdString(file.filename().string()), why));
    }
    if (main_ != nullptr)
        ZoomLayout::of(this).placeWindow([this] { centre_over_main(main_, this); });
    (offered_.empty() ? static_cast<QWidget*>(close_) : add_)->setFocus();
    exec();
}

// An empty select picks the built-in pack, whose id is empty; an id matched by no pack leaves the
// first row, the built-in pack, selected.
void TLevelsForm::refill(const QString& select)
{
    rows_.clear();
    list_->clear();
    rows_.push_back({QString(), tarvo::builtin_pack(), {}, tarvo::builtin_pack_text(), {}});
    for (const tarvo::ShippedPack& shipped : tarvo::shipped_packs())
        rows_.push_back({QString::fromStdString(shipped.pack.id), shipped.pack, {}, shipped.text, {}});
    // Unreadable files get a row too, with no pack and an id left empty, so they can be seen and
    // deleted.
    for (tarvo::ListedPack& listed : parts_.folder().list()) {
        Row row;
        row.file = listed.file;
        if (listed.pack)
            row.id = QString::fromStdString(listed.pack->id);
        else
            row.why = whyNotAPack(listed.failure, listed.too_large, listed.line, listed.reason);
        row.pack = std::move(listed.pack);
        rows_.push_back(std::move(row));
    }
    QTreeWidgetItem* selected = nullptr;
    for (const Row& row : rows_) {
        QTreeWidgetItem* item = nullptr;
        if (row.pack) {
            // The built-in pack is passed as such for its top ten; every other pack by its own
            // LevelPack.
            const int best =
                bestScoreIn(parts_.topTenOf(row.id.isEmpty() ? tarvo::builtin_pack() : *row.pack));
            item = new QTreeWidgetItem({fromUtf8(row.pack->name), fromUtf8(row.pack->author),
                                        QString::number(row.pack->count()), QString::number(best)});
        } else {
            // A file that is no pack shows its file name and why, in grey, with the reason also as
            // a tooltip since the column may cut it.
            item = new QTreeWidgetItem({QString::fromStdString(row.file.filename().string()), row.why});
            item->setForeground(0, QBrush(Qt::gray));
            item->setForeground(1, QBrush(Qt::gray));
            item->setToolTip(1, row.why);
        }
        list_->addTopLevelItem(item);
        if (row.pack && row.id == select)
            selected = item;
    }
    list_->setCurrentItem(selected != nullptr ? selected : list_->topLevelItem(0));
    // Run directly so the buttons, range and note match the rebuilt list.
    selectionChanged();
}

const TLevelsForm::Row* TLevelsForm::selectedAny() const
{
    // With no current item the index is -1, and null comes back.
    const int at = list_->indexOfTopLevelItem(list_->currentItem());
    if (at < 0 || at >= rowCount())
        return nullptr;
    return &rows_[static_cast<std::size_t>(at)];
}

// Like selectedAny, but null for rows whose file is no pack.
const TLevelsForm::Row* TLevelsForm::selectedRow() const
{
    const Row* row = selectedAny();
    return row != nullptr && row->pack ? row : nullptr;
}

void TLevelsForm::selectionChanged()
{
    const Row* row = selectedRow();
    // At least 1: a pack with no levels still gives a range of 1 to 1.
    start_->setRange(1, row != nullptr ? std::max(1, row->pack->count()) : 1);
    play_->setEnabled(row != nullptr);
    export_->setEnabled(row != nullptr);
    // A file that is no pack may be deleted too; the built-in pack never.
    const Row* any = selectedAny();
    delete_->setEnabled(any != nullptr && !any->file.empty());
    // The player's own packs are edited; the game's are copied first.
    edit_->setEnabled(row != nullptr && !row->file.empty());
    // Only packs with an id are checked; the built-in pack is skipped.
    if (row != nullptr && !row->id.isEmpty())
        tellWhatIsProven(*row);
}

// The pack is copied into a shared pointer because check_clear takes one. The first level that
// fails check_level disables Play and stops there, so clears are counted only when every level
// passes; a pack of 4 with 3 clears shows "Levels cleared: 3 of 4."
void TLevelsForm::tellWhatIsProven(const Row& row)
{
    // A level that cannot be played through keeps its pack from play (the
    // built-in levels are the game's own and always play).
    const auto shared = std::make_shared<const tarvo::LevelPack>(*row.pack);
    for (int n = 1; n <= shared->count(); ++n) {
        if (!tarvo::check_level(*shared->level(n)).empty()) {
            play_->setEnabled(false);
            showNote(QCoreApplication::translate("TLevelsForm",
                                                 "Level %1 of this pack cannot be played through "
                                                 "yet: mend it in the editor first.")
                         .arg(n));
            return;
        }
    }
    // Cleared by checking each level's clear, not by trusting a mark.
    int cleared = 0;
    for (int n = 1; n <= shared->count(); ++n)
        cleared += tarvo::sim::check_clear(shared, n).state == tarvo::sim::ClearState::cleared ? 1 : 0;
    if (cleared == shared->count())
        showNote(QCoreApplication::translate("TLevelsForm", "Every level of this pack is cleared."));
    else
        //: %1 levels of %2 have a clear: a game that completes them.
        showNote(QCoreApplication::translate("TLevelsForm", "Levels cleared: %1 of %2.")
                     .arg(cleared)
                     .arg(shared->count()));
}

// Yes copies the game's own levels, No starts an empty pack; either way the name is the translated
// "My levels". The id is taken before the pack is moved into edit, and refill then selects it.
void TLevelsForm::newPackClick()
{
    if (!parts_.edit || !parts_.newId)
        return;
    playSound_(tarvo::snd_button);
    const bool copy = parts_.confirm(QCoreApplication::translate(
        "TLevelsForm",
        "Start the new pack as a copy of the game's own sixteen levels? (No: one empty level.)"));
    const std::string name = QCoreApplication::translate("TLevelsForm", "My levels").toStdString();
    tarvo::LevelPack pack =
        copy ? tarvo::copy_of_builtin(parts_.newId(), name) : tarvo::new_pack(parts_.newId(), name);
    const QString id = QString::fromStdString(pack.id);
    parts_.edit(std::move(pack));
    refill(id);
}

// The id is copied first because refill clears rows_, which would free the string row->id refers
// to.
void TLevelsForm::editClick()
{
    const Row* row = selectedRow();
    if (row == nullptr || row->file.empty() || !parts_.edit)
        return;
    playSound_(tarvo::snd_button);
    const QString id = row->id;
    parts_.edit(*row->pack);
    refill(id);
}

// Hands the pack and start level to choose and closes with result 1, unlike the close button's 0.
void TLevelsForm::playClick()
{
    const Row* row = selectedRow();
    if (row == nullptr)
        return;
    playSound_(tarvo::snd_button);
    parts_.choose(row->id, start_->value());
    done(1);
}

void TLevelsForm::importClick()
{
    playSound_(tarvo::snd_menu);
    const QString file = parts_.chooseFile(false, QString());
    if (!file.isEmpty())
        importFrom(file.toStdString());
}

// std::exchange empties offered_ as it passes it on, so the same offer is never imported twice.
void TLevelsForm::addOffered()
{
    playSound_(tarvo::snd_menu);
    add_->hide();
    importFrom(std::exchange(offered_, {}));
}

// Tries without replacing first; only when the id is taken and the player agrees is it imported
// again with replace. A refused replace leaves the outcome same_id, which clears the note.
void TLevelsForm::importFrom(const std::filesystem::path& file)
{
    const tarvo::PackFolder folder = parts_.folder();
    tarvo::ImportResult result = folder.import_file(file, false);
    if (result.outcome == tarvo::ImportOutcome::same_id &&
        parts_.confirm(QCoreApplication::translate(
                           "TLevelsForm", "The pack \"%1\" is already there. Replace it with this one?")
                           .arg(fromUtf8(result.existing_name))))
        result = folder.import_file(file, true);
    using tarvo::ImportOutcome;
    switch (result.outcome) {
    case ImportOutcome::added:
    case ImportOutcome::replaced: {
        const QString id = QString::fromStdString(result.pack->id);
        // A pack chosen already is read again for the next game.
        if (id == parts_.chosenId())
            parts_.choose(id, parts_.chosenStart());
        refill(id);
        showNote(QCoreApplication::translate("TLevelsForm", "Added: %1").arg(fromUtf8(result.pack->name)));
        return;
    }
    case ImportOutcome::same_id:
        showNote(QString());
        return;
    case ImportOutcome::carried_id:
        showNote(QCoreApplication::translate(
            "TLevelsForm", "This pack has the id of the game's own levels and cannot be added."));
        return;
    case ImportOutcome::not_written:
        showNote(QCoreApplication::translate("TLevelsForm", "The pack could not be kept in %1.")
                     .arg(QString::fromStdString(folder.folder().string())));
        return;
    case ImportOutcome::unreadable:
    case ImportOutcome::not_a_pack:
        showNote(QCoreApplication::translate("TLevelsForm", "%1 is not a pack of levels. %2")
                     .arg(QString::fromStdString(file.filename().string()),
                          whyNotAPack(result.failure, result.too_large, result.line, result.reason)));
        return;
    }
}

// Carried packs are exported from the text the game holds; a file is read again so its bytes go
// out as they are on disk. export_pack_text's result is true only on failure.
void TLevelsForm::exportClick()
{
    const Row* row = selectedRow();
    if (row == nullptr)
        return;
    playSound_(tarvo::snd_menu);
    const QString target = parts_.chooseFile(true, suggestedName(*row->pack));
    if (target.isEmpty())
        return;
    std::string text;
    if (row->file.empty()) {
        text = std::string(row->carriedText);
    } else {
        tarvo::PackFileText bytes = tarvo::read_pack_file(row->file);
        if (bytes.failure || bytes.too_large) {
            showNote(QCoreApplication::translate("TLevelsForm", "The file cannot be read."));
            return;
        }
        text = std::move(bytes.text);
    }
    const bool failed = static_cast<bool>(tarvo::export_pack_text(text, target.toStdString()));
    showNote(failed ? QCoreApplication::translate("TLevelsForm", "%1 could not be written.").arg(target)
                    : QCoreApplication::translate("TLevelsForm", "Exported to %1").arg(target));
}

// A file that is no pack is handled first, since selectedRow gives null for it.
void TLevelsForm::deleteClick()
{
    const Row* any = selectedAny();
    if (any != nullptr && !any->pack && !any->file.empty()) {
        deleteUnreadable(any->file);
        return;
    }
    const Row* row = selectedRow();
    // The packs the game carries are never deleted.
    if (row == nullptr || row->file.empty())
        return;
    playSound_(tarvo::snd_menu);
    const QString id = row->id;
    if (!parts_.confirm(QCoreApplication::translate("TLevelsForm", "Delete the pack \"%1\"?")
                            .arg(fromUtf8(row->pack->name))))
        return;
    // Removed by id. If it was the chosen pack, the choice falls back to the built-in pack at
    // level 1.
    parts_.folder().remove(id.toStdString());
    // The next games play the game's own levels.
    if (id == parts_.chosenId())
        parts_.choose(QString(), 1);
    refill(parts_.chosenId());
}

// Removed by its path, since such a file has no id to name it by.
void TLevelsForm::deleteUnreadable(const std::filesystem::path& file)
{
    playSound_(tarvo::snd_menu);
    const QString name = QString::fromStdString(file.filename().string());
    if (!parts_.confirm(
            QCoreApplication::translate("TLevelsForm", "Delete the file %1? It is not a pack of levels.")
                .arg(name)))
        return;
    parts_.folder().remove_unreadable(file);
    refill(parts_.chosenId());
}

void TLevelsForm::showNote(const QString& text)
{
    note_->setText(text);
}

} // namespace tarvo::ui
