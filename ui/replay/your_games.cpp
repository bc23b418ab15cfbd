/*
 * Lists the replays kept in a folder as rows of date, kind, pack, level, score, moves, time and
 * name, and lets the player watch, delete, export, import and keep them. The rows come from the
 * folder's index, read by reload and drawn by fillList and showRow. Rows with no tally yet are
 * read one file per event-loop slice by countSlice, and the tallies are written back once every
 * row has one. An import is read, then played through a ReplayPlayer a slice at a time by
 * checkSlice, and finishImport takes it into the folder only if the whole replay checks out. Every
 * action goes through the Parts functions, so the dialogs, the clock and the watch window can be
 * swapped out; showYourGames opens the window over the main window or over the top ten.
 */
#include "ui/replay/your_games.h"

#include "game/shipped_packs.h"
#include "sim/replay_player.h"
#include "ui/input/game_input.h"
#include "ui/replay/watch_window.h"
#include "ui/session/replay_keeper.h"
#include "ui/view/look.h"
#include "ui/view/placement.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/top_ten.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace tarvo::ui {

namespace {

// Looks the string up in the YourGames translation context; the QT_TRANSLATE_NOOP marks at each
// call let the translation tools find the strings.
QString text(const char* source)
{
    return QCoreApplication::translate("YourGames", source);
}

// Takes the bytes as UTF-8 with their explicit length, so a zero byte inside does not end the
// text.
QString fromUtf8(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The last part of the path, turned from the file system's local 8-bit bytes into a QString;
// export and import turn chosen names back with QFile::encodeName.
QString fileName(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.filename().string()));
}

QString kindText(const std::string& kind)
{
    // The two known kinds get translated words; any other kind is shown as its own text.
    if (kind == "game")
        return text(QT_TRANSLATE_NOOP("YourGames", "game"));
    if (kind == "training")
        return text(QT_TRANSLATE_NOOP("YourGames", "training"));
    return fromUtf8(kind);
}

// The built-in levels, a pack the game carries by its name, another by the
// start of its id.
QString packText(const std::string& id)
{
    // An empty id is the built-in set; an id no shipped pack has is cut to its first 8 characters,
    // or shown whole if it is shorter.
    if (id.empty())
        return text(QT_TRANSLATE_NOOP("YourGames", "built-in"));
    for (const tarvo::ShippedPack& shipped : tarvo::shipped_packs())
        if (shipped.pack.id == id)
            return fromUtf8(shipped.pack.name);
    return fromUtf8(id.substr(0, 8));
}

// 1:05 or 1:02:05; nothing when not known (yet).
QString durationText(std::int64_t ms)
{
    // Negative values show as an empty cell.
    if (ms < 0)
        return {};
    const std::int64_t seconds = ms / 1000;
    const QString minutesSeconds =
        QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // For example, 65000 ms is 65 s and shows as 1:05; 3725000 ms is 3725 s, with minutes 62 % 60
    // = 2 and seconds 5, so 2:05 is padded to 02:05 behind the hour: 1:02:05.
    if (seconds < 3600)
        return minutesSeconds;
    return QStringLiteral("%1:%2")
        .arg(seconds / 3600)
        .arg(minutesSeconds.rightJustified(5, QLatin1Char('0')));
}

QString askForFile(QWidget* parent, bool save, const QString& suggested)
{
    // One filter serves both dialogs; an export suggests a name, while an import starts with none.
    // A cancelled dialog gives an empty string, which the callers take as nothing to do.
    const QString filter = text(QT_TRANSLATE_NOOP("YourGames", "Replays (*.tarvo2-replay)"));
    return save
               ? QFileDialog::getSaveFileName(parent, text(QT_TRANSLATE_NOOP("YourGames", "Export a replay")),
                                              suggested, filter)
               : QFileDialog::getOpenFileName(parent, text(QT_TRANSLATE_NOOP("YourGames", "Import a replay")),
                                              QString(), filter);
}

bool askYesNo(QWidget* parent, const QString& question)
{
    // Only an explicit Yes counts; any other answer counts as no.
    return QMessageBox::question(parent, text(QT_TRANSLATE_NOOP("YourGames", "Your games")), question) ==
           QMessageBox::Yes;
}

std::string dateNow()
{
    // Local time as year-month-day, a T, then hour:minute:second; it is the default clock for
    // dating imports.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toStdString();
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name, const QRect& place)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    // Off so the button does not become the dialog's default button when it has the focus; its
    // place is given in unzoomed units to the parent's ZoomLayout.
    made->setAutoDefault(false);
    ZoomLayout::of(parent).place(made, place);
    return made;
}

// The columns in header order; columns is their count, and col_name, the last, gets no fixed
// width.
enum Column { col_date, col_kind, col_pack, col_level, col_score, col_moves, col_time, col_name, columns };

} // namespace

YourGamesWindow::YourGamesWindow(QWidget* main, PlaySound playSound, Parts parts)
    : ModalWindow(main,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main), playSound_(std::move(playSound)), parts_(std::move(parts)), list_(new QTreeWidget(this)),
      note_(new QLabel(this)), countTimer_(new QTimer(this)), checkTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("your_games"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("YourGames", "Your games")));
    applyWindowLook(this);
    // Only the functions the caller left empty are filled with the real dialogs, clock and watch
    // window; a function the caller gave is kept.
    if (!parts_.chooseFile)
        parts_.chooseFile = [this](bool save, const QString& suggested) {
            return askForFile(this, save, suggested);
        };
    if (!parts_.confirm)
        parts_.confirm = [this](const QString& question) { return askYesNo(this, question); };
    if (!parts_.now)
        parts_.now = dateNow;
    if (!parts_.watch)
        parts_.watch = [this](const std::filesystem::path& path) { watchReplayFile(this, path, playSound_); };

    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(QSize(640, 345));
    layout.setFont(this, comicFont(13, false));

    list_->setObjectName(QStringLiteral("games"));
    list_->setColumnCount(columns);
    list_->setHeaderLabels(
        {text(QT_TRANSLATE_NOOP("YourGames", "Date")), text(QT_TRANSLATE_NOOP("YourGames", "Kind")),
         text(QT_TRANSLATE_NOOP("YourGames", "Pack")), text(QT_TRANSLATE_NOOP("YourGames", "Level")),
         text(QT_TRANSLATE_NOOP("YourGames", "Score")), text(QT_TRANSLATE_NOOP("YourGames", "Moves")),
         text(QT_TRANSLATE_NOOP("YourGames", "Time")), text(QT_TRANSLATE_NOOP("YourGames", "Name"))});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout.place(list_, QRect(8, 8, 624, 226));
    // On every zoom the fixed columns get their zoomed widths again; Name is left out, and the
    // tree header stretches its last section over the rest.
    layout.onRelayout([this](Zoom zoom) {
        constexpr int widths[] = {150, 70, 80, 44, 56, 56, 56};
        for (int c = 0; c < col_name; ++c)
            list_->setColumnWidth(c, zoom(widths[c]));
    });

    watch_ = button(this, text(QT_TRANSLATE_NOOP("YourGames", "Watch")), "watch", QRect(8, 244, 116, 28));
    delete_ =
        button(this, text(QT_TRANSLATE_NOOP("YourGames", "Delete")), "delete", QRect(132, 244, 116, 28));
    export_ =
        button(this, text(QT_TRANSLATE_NOOP("YourGames", "Export...")), "export", QRect(256, 244, 116, 28));
    import_ =
        button(this, text(QT_TRANSLATE_NOOP("YourGames", "Import...")), "import", QRect(380, 244, 116, 28));
    keep_ = button(this, text(QT_TRANSLATE_NOOP("YourGames", "Keep")), "keep", QRect(504, 244, 128, 28));
    // Keep is a toggle; selectionChanged sets its checked state to the chosen row's keep mark.
    keep_->setCheckable(true);

    close_ = new OkButton(this);
    close_->setObjectName(QStringLiteral("Button1"));
    layout.place(close_, QRect(274, 280, 91, 27));

    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout.place(note_, QRect(8, 310, 624, 34));

    // Both timers are single-shot and started with 0, so each slice runs after the events already
    // waiting, and only the slice before starts the next one.
    countTimer_->setSingleShot(true);
    checkTimer_->setSingleShot(true);
    connect(countTimer_, &QTimer::timeout, this, &YourGamesWindow::countSlice);
    connect(checkTimer_, &QTimer::timeout, this, &YourGamesWindow::checkSlice);
    connect(list_, &QTreeWidget::currentItemChanged, this, &YourGamesWindow::selectionChanged);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &YourGamesWindow::watchClick);
    connect(watch_, &QPushButton::clicked, this, &YourGamesWindow::watchClick);
    connect(delete_, &QPushButton::clicked, this, &YourGamesWindow::deleteClick);
    connect(export_, &QPushButton::clicked, this, &YourGamesWindow::exportClick);
    connect(import_, &QPushButton::clicked, this, &YourGamesWindow::importClick);
    connect(keep_, &QPushButton::clicked, this, &YourGamesWindow::keepClick);
    // Close plays the button sound; Escape on it leaves without a sound.
    connect(close_, &QPushButton::clicked, this, [this] {
        playSound_(tarvo::snd_button);
        done(0);
    });
    connect(close_, &OkButton::escapePressed, this, [this] { done(0); });
}

YourGamesWindow::~YourGamesWindow() = default;

void YourGamesWindow::showModal(const std::optional<std::filesystem::path>& select)
{
    // The note from an earlier opening is cleared before the list is read again.
    showNote(QString());
    reload(select);
    if (main_ != nullptr)
        ZoomLayout::of(this).placeWindow([this] { centre_over_main(main_, this); });
    close_->setFocus();
    // Blocks until Close or Escape calls done(0).
    exec();
}

void YourGamesWindow::reload(const std::optional<std::filesystem::path>& select)
{
    // The index is read fresh on each reload and turned around; a row's number in rows_ is also
    // its row in the list, which showRow and chosenRow rely on.
    rows_ = tarvo::ReplayFolder(parts_.folder).index();
    std::reverse(rows_.begin(), rows_.end());
    fillList(select ? select->filename().string() : std::string());
    // Counting of rows with no tally starts again whenever the list is reloaded.
    if (counting())
        countTimer_->start(0);
}

void YourGamesWindow::fillList(const std::string& selectFile)
{
    // Signals stay blocked while the list is rebuilt, so selectionChanged runs once at the end
    // rather than once for each row.
    const QSignalBlocker quiet(list_);
    list_->clear();
    QTreeWidgetItem* selected = nullptr;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        auto* item = new QTreeWidgetItem(list_);
        // The first row is chosen by default, and a row whose file equals selectFile takes its
        // place.
        if (rows_[static_cast<std::size_t>(row)].file == selectFile || selected == nullptr)
            selected = item;
        showRow(row);
    }
    if (selected != nullptr)
        list_->setCurrentItem(selected);
    // Called by hand, because the blocker kept currentItemChanged quiet.
    selectionChanged();
}

void YourGamesWindow::showRow(int row)
{
    QTreeWidgetItem* item = list_->topLevelItem(row);
    const tarvo::ReplayIndexRow& r = rows_[static_cast<std::size_t>(row)];
    item->setText(col_date, QString::fromStdString(r.date()));
    // The keep mark: a tick the player cannot click (Keep switches it).
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    item->setCheckState(col_date, r.keep ? Qt::Checked : Qt::Unchecked);
    item->setText(col_kind, kindText(r.kind));
    item->setText(col_pack, packText(r.pack_id));
    item->setText(col_level, r.kind.empty() ? QString() : QString::number(r.level));
    item->setText(col_score, QString::number(r.score));
    item->setText(col_moves, r.moves < 0 ? QString() : QString::number(r.moves));
    item->setText(col_time, durationText(r.play_ms));
    item->setText(col_name, fromUtf8(tarvo::unpadded_name(r.name)));
    for (const int c : {col_level, col_score, col_moves, col_time})
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

int YourGamesWindow::chosenRow() const
{
    // -1 when nothing is chosen, as in an empty list; callers test for it before indexing rows_.
    return list_->currentItem() == nullptr ? -1 : list_->indexOfTopLevelItem(list_->currentItem());
}

void YourGamesWindow::chooseRow(int row)
{
    // A row out of range gives no item, which leaves nothing chosen.
    list_->setCurrentItem(list_->topLevelItem(row));
}

std::optional<std::filesystem::path> YourGamesWindow::chosenPath() const
{
    const int row = chosenRow();
    if (row < 0)
        return std::nullopt;
    // The index keeps bare file names, so the folder is put in front of them.
    return parts_.folder / rows_[static_cast<std::size_t>(row)].file;
}

QString YourGamesWindow::note() const
{
    return note_->text();
}

void YourGamesWindow::showNote(const QString& line)
{
    note_->setText(line);
}

void YourGamesWindow::selectionChanged()
{
    const int row = chosenRow();
    for (QPushButton* b : {watch_, delete_, export_, keep_})
        b->setEnabled(row >= 0);
    // The Keep button mirrors the chosen row's mark; with no row it is unchecked and, like Watch,
    // Delete and Export, disabled.
    keep_->setChecked(row >= 0 && rows_[static_cast<std::size_t>(row)].keep);
    // Import does not depend on the chosen row, only on whether an import is being checked.
    import_->setEnabled(!importing());
}

bool YourGamesWindow::counting() const
{
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const tarvo::ReplayIndexRow& r) { return !r.has_tally(); });
}

void YourGamesWindow::countSlice()
{
    // One file a slice: a replay's file is bounded by max_replay_bytes.
    const auto pending = std::find_if(rows_.begin(), rows_.end(),
                                      [](const tarvo::ReplayIndexRow& r) { return !r.has_tally(); });
    if (pending == rows_.end())
        return;
    // Rows are taken in list order. Each slice reads one file and either fills in the row's
    // details or, if the file failed or is too large, keeps the row as it was.
    const tarvo::ReplayText file = tarvo::read_replay_file(parts_.folder / pending->file);
    tarvo::ReplayIndexRow counted =
        file.failure || file.too_large ? *pending : tarvo::detailed_row(*pending, file.text);
    // A file that cannot be read counts as no moves and no time: it is not
    // read again each time the list shows.
    counted.moves = std::max<std::int64_t>(counted.moves, 0);
    counted.play_ms = std::max<std::int64_t>(counted.play_ms, 0);
    *pending = std::move(counted);
    // The iterator's distance from the start is the list row, since rows_ and the list share their
    // order.
    showRow(static_cast<int>(pending - rows_.begin()));
    if (counting()) {
        countTimer_->start(0);
        return;
    }
    // The tallies reach the folder only after the last row is counted.
    tarvo::ReplayFolder(parts_.folder).set_tallies(rows_);
}

void YourGamesWindow::watchClick()
{
    const std::optional<std::filesystem::path> path = chosenPath();
    // With no chosen row the click does nothing, not even a sound.
    if (!path)
        return;
    playSound_(tarvo::snd_button);
    parts_.watch(*path);
}

void YourGamesWindow::deleteClick()
{
    const std::optional<std::filesystem::path> path = chosenPath();
    if (!path)
        return;
    playSound_(tarvo::snd_button);
    // Read before the question, while the row still exists.
    const tarvo::ReplayIndexRow& row = rows_[static_cast<std::size_t>(chosenRow())];
    //: %1 is the date of the game, %2 its score.
    const QString question = text(QT_TRANSLATE_NOOP("YourGames", "Delete the game of %1 with the score %2?"))
                                 .arg(QString::fromStdString(row.date()))
                                 .arg(row.score);
    if (!parts_.confirm(question))
        return;
    const int at = chosenRow();
    if (tarvo::ReplayFolder(parts_.folder).remove(*path))
        showNote(text(QT_TRANSLATE_NOOP("YourGames", "The game could not be deleted.")));
    else
        showNote(text(QT_TRANSLATE_NOOP("YourGames", "The game is deleted.")));
    reload();
    // Chooses the row that moved into the deleted one's place, or the last row if the deleted one
    // was last. With 4 rows and row 3 deleted, min(3, 2) = 2. In an empty list this is -1, and
    // nothing is chosen.
    chooseRow(std::min(at, static_cast<int>(rows_.size()) - 1));
}

void YourGamesWindow::exportClick()
{
    const std::optional<std::filesystem::path> path = chosenPath();
    if (!path)
        return;
    playSound_(tarvo::snd_button);
    // Suggests the replay's own file name; an empty answer is a cancel.
    const QString to = parts_.chooseFile(true, fileName(*path));
    if (to.isEmpty())
        return;
    // The chosen name goes back to the file system's bytes, so a name that is not UTF-8 still
    // reaches the right file.
    const std::filesystem::path target(QFile::encodeName(to).toStdString());
    if (tarvo::ReplayFolder(parts_.folder).export_copy(*path, target))
        //: %1 is a file name.
        showNote(text(QT_TRANSLATE_NOOP("YourGames", "%1 could not be written.")).arg(fileName(target)));
    else
        //: %1 is a file name.
        showNote(text(QT_TRANSLATE_NOOP("YourGames", "The game is saved as %1.")).arg(fileName(target)));
}

void YourGamesWindow::keepClick()
{
    const std::optional<std::filesystem::path> path = chosenPath();
    if (!path)
        return;
    playSound_(tarvo::snd_button);
    const int at = chosenRow();
    // The new mark is the opposite of the row's current one.
    const bool keep = !rows_[static_cast<std::size_t>(at)].keep;
    tarvo::ReplayFolder(parts_.folder).set_keep(*path, keep);
    // Reloading with the path chooses the same file again in the fresh list.
    reload(path);
    showNote(rows_[static_cast<std::size_t>(at)].keep
                 ? text(QT_TRANSLATE_NOOP("YourGames", "This game is kept however many games follow."))
                 : text(QT_TRANSLATE_NOOP("YourGames", "This game goes once enough newer games are saved.")));
}

void YourGamesWindow::importClick()
{
    // A second import cannot start while one is still being checked.
    if (importing())
        return;
    playSound_(tarvo::snd_button);
    const QString from = parts_.chooseFile(false, QString());
    if (from.isEmpty())
        return;
    const std::filesystem::path source(QFile::encodeName(from).toStdString());
    // Kept for the notes, which finishImport may show only many slices later.
    importName_ = fileName(source);
    const tarvo::ReplayText file = tarvo::read_replay_file(source);
    if (file.failure || file.too_large) {
        //: %1 is a file name.
        showNote(text(QT_TRANSLATE_NOOP("YourGames", "%1 cannot be read.")).arg(importName_));
        return;
    }
    // Checked whole before it is taken in: the header, then the game played
    // to its end, a slice at a time.
    importText_ = file.text;
    checker_ = std::make_unique<tarvo::sim::ReplayPlayer>(importText_);
    import_->setEnabled(false);
    //: %1 is a file name.
    showNote(text(QT_TRANSLATE_NOOP("YourGames", "Checking %1...")).arg(importName_));
    // The first slice runs now; checkTimer_ runs the later ones.
    checkSlice();
}

void YourGamesWindow::checkSlice()
{
    // At most slice_steps lines per slice; the loop stops earlier when step returns false.
    for (int i = 0; i < slice_steps && checker_->step(); ++i) {
    }
    // Not at the end yet, so another slice is queued behind the waiting events.
    if (!checker_->at_end()) {
        checkTimer_->start(0);
        return;
    }
    finishImport();
}

void YourGamesWindow::finishImport()
{
    // The check's end is judged before the problem and header are read. The checker is dropped and
    // Import enabled again before any return, so every outcome frees the window for the next
    // import.
    checker_->ended_as_recorded();
    const tarvo::ReplayProblem problem = checker_->problem();
    const tarvo::ReplayHeader header = checker_->header();
    checker_.reset();
    import_->setEnabled(true);
    // Moved out, and the member then emptied, so nothing of this import is left for the next.
    std::string imported = std::move(importText_);
    importText_.clear();
    // A refused replay is not saved; the note gives the watch window's words for why.
    if (problem) {
        //: %1 is a file name, %2 why it is no replay the game plays.
        showNote(text(QT_TRANSLATE_NOOP("YourGames", "%1 is not imported: %2"))
                     .arg(importName_, WatchWindow::reasonText(problem)));
        return;
    }
    const tarvo::ReplayFolder::Saved saved =
        tarvo::ReplayFolder(parts_.folder).import_replay(imported, header, parts_.now());
    if (saved.failure) {
        //: %1 is a file name.
        showNote(text(QT_TRANSLATE_NOOP("YourGames", "%1 could not be saved in the replays folder."))
                     .arg(importName_));
        return;
    }
    // Reads the list again with the new file chosen.
    reload(saved.path);
    //: %1 is a file name.
    showNote(text(QT_TRANSLATE_NOOP("YourGames", "%1 is imported and kept.")).arg(importName_));
}

void showYourGames(QWidget& main, const ReplayKeeper& replays, const Ttop_ten* topTen, GameInput& game,
                   const PlaySound& playSound)
{
    const QWidget* modal = QApplication::activeModalWidget();
    const bool fromTopTen = topTen != nullptr && topTen->isVisible();
    // Opens only when no other modal window is up, or when the one up is the visible top ten.
    if (modal != nullptr && !(fromTopTen && modal == topTen))
        return;
    const std::optional<std::filesystem::path> chosen =
        fromTopTen ? replays.ofRow(topTen->chosenEntry(), topTen->chosenIsJustOffered()) : std::nullopt;
    // The game is paused before the modal window takes over.
    game.pauseGame();
    // Opens over the active window, or over main when none is active.
    QWidget* over = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : &main;
    YourGamesWindow::Parts parts;
    // Only the folder is given; the constructor fills in the dialogs, the clock and the watch
    // window.
    parts.folder = replays.folder();
    YourGamesWindow window(over, playSound, std::move(parts));
    window.showModal(chosen);
}

} // namespace tarvo::ui
