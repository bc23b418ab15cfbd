#include "ui/windows/top_ten.h"

#include "store/code_page.h"
#include "store/full_names.h"
#include "store/ranking.h"
#include "ui/notice/save_failure.h"
#include "ui/view/language.h"
#include "ui/view/look.h"
#include "ui/view/placement.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>
#include <algorithm>

namespace tarvo::ui {

namespace {

// Names take what the score file's code page can store and the letters of
// the Latin script it lacks that the name box's font draws (the file then
// holds their nearest spelling), letters turned to upper case as they are
// typed; any other character is refused, and the window is told which one so
// that it can say why.
class NameValidator : public QValidator {
public:
    NameValidator(QLineEdit* box, std::function<void(char32_t)> refused)
        : QValidator(box), box_(box), refused_(std::move(refused))
    {
    }

    State validate(QString& input, int& pos) const override
    {
        // A letter typed as a base letter and a combining accent is the one
        // letter.
        const qsizetype before = input.left(pos).normalized(QString::NormalizationForm_C).size();
        const tarvo::TypedFullName name =
            tarvo::typed_full_name(input.normalized(QString::NormalizationForm_C).toStdU32String());
        const std::optional<char32_t> refused = name.refused ? name.refused : undrawn(name.full);
        if (refused) {
            refused_(*refused);
            return Invalid;
        }
        input = QString::fromStdU32String(name.full);
        pos = static_cast<int>(before);
        return Acceptable;
    }

private:
    // The first letter beyond the code page that the box's font cannot draw.
    std::optional<char32_t> undrawn(const std::u32string& full) const
    {
        const QFontMetrics metrics = box_->fontMetrics();
        for (const char32_t c : full) {
            if (!tarvo::cp1252_byte(c) && !metrics.inFontUcs4(c)) {
                return c;
            }
        }
        return std::nullopt;
    }

    QLineEdit* box_;
    std::function<void(char32_t)> refused_;
};

// A refused character as the player is shown it: itself, or its code when it
// draws nothing of its own (a control character, a lone accent).
QString characterShown(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    const bool drawn = QChar::isPrint(c) && category != QChar::Mark_NonSpacing &&
                       category != QChar::Mark_SpacingCombining && category != QChar::Mark_Enclosing;
    if (drawn) {
        return QString::fromUcs4(&c, 1);
    }
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

// The table's two captions start with three blanks, in every language.
const QString captionBlanks = QStringLiteral("   ");

constexpr int windowWidth = 273;
constexpr int windowHeight = 383;
constexpr int scoreLeft = 182;
constexpr int buttonTop = 352;
constexpr int editLeft = 51;
constexpr int editWidth = 121;
constexpr int editHeight = 31;
// The refusal beside the name box, across most of the window's width.
constexpr int refusalLeft = 24;
constexpr int refusalWidth = 225;
constexpr int refusalGap = 2;
// How often a score that waits for the file tries again.
constexpr int saveRetryMs = 500;

int editTop(int rank)
{
    return 32 * rank - 8;
}

// A label's height for its words at `width` (100 % pixels) at the zoom, in
// 100 % pixels, rounded up.
int wrappedHeight(QLabel* label, int width, Zoom zoom)
{
    return zoom.unzoomedUp(label->heightForWidth(zoom(width)));
}

int rowTop(int k)
{
    return 34 + 32 * (k - 1);
}

int rowLeft(int k)
{
    return k < 10 ? 40 : 35;
}

// The band that marks row k: across its number, name and score, centred in
// the window, and as high as the row's text (the first row's starts where
// the banner ends).
QRect rowMarkRect(int k)
{
    constexpr int left = 28;
    constexpr int height = 26;
    return {left, rowTop(k) - 1, windowWidth - 2 * left, height};
}

// Row k's number and name as the table shows them. A name is read in the
// file's code page, with the name as typed in place of the letters it spells
// where one is kept beside the table; one from the file may hold any byte,
// and each that is no character to show (a control character, a byte the
// code page leaves undefined) shows as "?". The name is cut where it would
// run into the score column.
QString rowText(int k, const std::u32string& name, const QFontMetrics& metrics)
{
    const QString number = QStringLiteral("%1.").arg(k);
    QString text = number + QString::fromStdU32String(name);
    const int room = scoreLeft - rowLeft(k);
    while (text.size() > number.size() && metrics.horizontalAdvance(text) > room) {
        text.chop(1);
    }
    return text;
}

QColor scoreColour(int k)
{
    switch (k) {
    case 1:
        return Qt::red;
    case 2:
        return Qt::blue;
    case 3:
        return colour::navy;
    default:
        return Qt::black;
    }
}

} // namespace

Ttop_ten::Ttop_ten(QWidget* main, PlaySound play_sound, std::function<std::int32_t()> take_final_score,
                   std::string scoresPath)
    : Ttop_ten(main, std::move(play_sound), std::move(take_final_score),
               std::make_unique<tarvo::ScoreTable>(std::move(scoresPath)), nullptr)
{
    table_->open_scores();
    table_->read_scores();
    table_->close_scores();
    fill_table();
}

Ttop_ten::Ttop_ten(QWidget* main, PlaySound play_sound, std::function<std::int32_t()> take_final_score,
                   tarvo::ScoreTable& table)
    : Ttop_ten(main, std::move(play_sound), std::move(take_final_score), std::unique_ptr<tarvo::ScoreTable>(),
               &table)
{
    fill_table();
}

Ttop_ten::Ttop_ten(QWidget* main, PlaySound play_sound, std::function<std::int32_t()> take_final_score,
                   std::unique_ptr<tarvo::ScoreTable> own, tarvo::ScoreTable* table)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main),
      playSound_(std::move(play_sound)), takeFinalScore_(std::move(take_final_score)),
      ownTable_(std::move(own)), table_(table != nullptr ? table : ownTable_.get()),
      rowMark_(new QWidget(this)), Edit1_(new QLineEdit(this)), Button1_(new OkButton(this)),
      saveNote_(new QLabel(this)), nameNote_(new QLabel(this)), saveRetry_(new QTimer(this))
{
    setObjectName(QStringLiteral("top_ten"));
    setWindowTitle(QCoreApplication::translate("Ttop_ten", "TOP TEN"));
    applyWindowLook(this);
    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(QSize(windowWidth, windowHeight));
    const QFont rowFont = comicFont(17);
    layout.setFont(this, rowFont);

    rowMark_->setObjectName(QStringLiteral("rowMark"));
    rowMark_->setAutoFillBackground(true);
    QPalette markPalette = rowMark_->palette();
    markPalette.setColor(QPalette::Window, QColor(255, 236, 160));
    rowMark_->setPalette(markPalette);
    layout.place(rowMark_, rowMarkRect(1));
    rowMark_->hide();

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    layout.place(banner, QRect(66, 3, 148, 30));
    layout.setPicture(banner, QStringLiteral("top_scores"));

    for (int k = 1; k <= tarvo::score_entries; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        names_[i] = addLabel(this, QString(), rowFont, Qt::black, rowLeft(k), rowTop(k));
        names_[i]->setObjectName(QStringLiteral("Label%1").arg(k));
        scores_[i] = addLabel(this, QString(), rowFont, scoreColour(k), scoreLeft, rowTop(k));
        scores_[i]->setObjectName(QStringLiteral("score%1").arg(k));
    }

    Edit1_->setObjectName(QStringLiteral("Edit1"));
    layout.place(Edit1_, QRect(editLeft, 26, editWidth, editHeight));
    Edit1_->setMaxLength(8);
    Edit1_->setValidator(new NameValidator(Edit1_, [this](char32_t refused) { showNameRefusal(refused); }));
    connect(Edit1_, &QLineEdit::textEdited, nameNote_, &QWidget::hide);
    Edit1_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: black; border: 1px solid black; padding: 0 2px; }"));
    Edit1_->hide();
    Edit1_->installEventFilter(this);
    Button1_->installEventFilter(this);

    Button1_->setObjectName(QStringLiteral("Button1"));
    layout.place(Button1_, QRect(88, 352, 105, 27));
    setTabOrder(Edit1_, Button1_);
    connect(Button1_, &QPushButton::clicked, this, &Ttop_ten::Button1Click);
    connect(Button1_, &OkButton::escapePressed, this, [this] { done(1); });

    saveNote_->setObjectName(QStringLiteral("saveNote"));
    saveNote_->setTextFormat(Qt::PlainText); // it quotes the file's path
    layout.setFont(saveNote_, comicFont(13));
    saveNote_->setWordWrap(true);
    QPalette notePalette = saveNote_->palette();
    notePalette.setColor(QPalette::WindowText, colour::maroon);
    saveNote_->setPalette(notePalette);
    saveNote_->hide();

    // A balloon over the rows, in the colours of a tooltip.
    nameNote_->setObjectName(QStringLiteral("nameRefusal"));
    nameNote_->setTextFormat(Qt::PlainText);
    layout.setFont(nameNote_, comicFont(13));
    nameNote_->setWordWrap(true);
    nameNote_->setFrameShape(QFrame::Box);
    nameNote_->setAutoFillBackground(true);
    QPalette balloonPalette = nameNote_->palette();
    balloonPalette.setColor(QPalette::Window, QColor(255, 255, 225));
    balloonPalette.setColor(QPalette::WindowText, colour::maroon);
    nameNote_->setPalette(balloonPalette);
    layout.onRelayout([this](Zoom zoom) { nameNote_->setMargin(zoom(3)); });
    nameNote_->hide();

    saveRetry_->setObjectName(QStringLiteral("saveRetry"));
    saveRetry_->setInterval(saveRetryMs);
    connect(saveRetry_, &QTimer::timeout, this, &Ttop_ten::retrySaving);
}

Ttop_ten::~Ttop_ten()
{
    if (!entering_ && !table_->unsaved().empty()) {
        tarvo::save_unsaved(*table_);
    }
}

void Ttop_ten::setTable(tarvo::ScoreTable& table)
{
    if (&table == table_ || isVisible())
        return;
    // A score the old table still waits to write is its keeper's to keep.
    saveRetry_->stop();
    table_ = &table;
    chosen_ = 0;
    justEntered_ = 0;
    fill_table();
}

void Ttop_ten::showModal()
{
    if (main_ != nullptr) {
        ZoomLayout::of(this).placeWindow([this] { move(besideMain(main_, QPoint(250, 60))); });
    }
    exec();
}

void Ttop_ten::fill_table()
{
    fill_table(tarvo::match_full_names(*table_, tarvo::read_full_names(table_->path())));
}

void Ttop_ten::fill_table(const tarvo::FullNames& typed)
{
    for (int k = 1; k <= tarvo::score_entries; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Cut as at 100 %, so a name shows the same letters at every zoom.
        names_[i]->setText(
            rowText(k, tarvo::shown_entry_name(*table_, k, typed), QFontMetrics(comicFont(17))));
        names_[i]->adjustSize();
        scores_[i]->setText(QString::fromStdString(table_->entry_score_text(k)));
        scores_[i]->adjustSize();
    }
    markChosenRow();
}

std::vector<tarvo::ScoreEntry> Ttop_ten::entries() const
{
    std::vector<tarvo::ScoreEntry> rows;
    for (int k = 1; k <= tarvo::score_entries; ++k)
        rows.push_back({table_->score(k), table_->entry_name(k)});
    return rows;
}

int Ttop_ten::chosenRow() const
{
    // Until Up or Down: the row just entered, or else the best.
    return chosen_ != 0 ? chosen_ : (justEntered_ != 0 ? justEntered_ : 1);
}

std::optional<tarvo::ScoreEntry> Ttop_ten::chosenEntry() const
{
    const int k = chosenRow();
    if (table_->score(k) <= 0)
        return std::nullopt;
    return tarvo::ScoreEntry{table_->score(k), table_->entry_name(k)};
}

bool Ttop_ten::chosenIsJustOffered() const
{
    return justEntered_ != 0 && chosenRow() == justEntered_;
}

void Ttop_ten::chooseRow(int step)
{
    int lastFilled = 1;
    while (lastFilled < tarvo::score_entries && table_->score(lastFilled + 1) > 0)
        ++lastFilled;
    chosen_ = std::clamp(chosenRow() + step, 1, std::max(lastFilled, chosenRow()));
    markChosenRow();
}

void Ttop_ten::markChosenRow()
{
    const int k = chosenRow();
    if (entering_ || table_->score(k) <= 0) {
        rowMark_->hide();
        return;
    }
    ZoomLayout::of(this).place(rowMark_, rowMarkRect(k));
    rowMark_->lower();
    rowMark_->show();
}

void Ttop_ten::FormActivate()
{
    setWindowTitle(captionBlanks + QCoreApplication::translate("Ttop_ten", "Top Ten Scores"));
    chosen_ = 0;
    hideSaveFailure();
    nameNote_->hide();
    if (failureWhileHidden_) {
        failureWhileHidden_ = false;
        showSaveFailure(table_->failure());
    } else if (!table_->unsaved().empty()) {
        noteTellsWaiting_ = true;
        showNote(scoreWaitsText(table_->path()));
    }
    Button1_->setFocus();
    new_score_ = takeFinalScore_ ? takeFinalScore_() : 0;
    const int rank = tarvo::offer_score(*table_, new_score_);
    justEntered_ = rank;
    if (rank == 0) {
        Edit1_->hide();
        fill_table(); // the table may have taken in another copy's scores
        return;
    }
    setWindowTitle(captionBlanks + QCoreApplication::translate("Ttop_ten", "Enter your name"));
    new_rank_ = rank;
    entering_ = true;
    ZoomLayout::of(this).place(Edit1_, QRect(editLeft, editTop(new_rank_), editWidth, editHeight));
    Edit1_->clear();
    Edit1_->show();
    Edit1_->raise();
    fill_table();
    Edit1_->setFocus();
}

void Ttop_ten::Edit1Exit()
{
    // Hiding the edit box takes its focus away, which would commit again.
    if (!entering_) {
        return;
    }
    entering_ = false;
    const tarvo::TypedFullName name = tarvo::typed_full_name(Edit1_->text().toStdU32String());
    const tarvo::Commit commit = tarvo::commit_name(*table_, new_rank_, name.bytes);
    const tarvo::FullNames typed = keepTypedName(commit.rank, name.full);
    Edit1_->hide();
    nameNote_->hide();
    Button1_->setFocus();
    fill_table(typed);
    // The entry the name went to: another copy's scores taken in first may
    // have moved it.
    const int entered = commit.rank != 0 ? commit.rank : new_rank_;
    emit nameCommitted(QString::fromStdU32String(tarvo::shown_entry_name(*table_, entered, typed)));
    tellSaving(commit.failure, commit.waiting);
}

tarvo::FullNames Ttop_ten::keepTypedName(int rank, const std::u32string& typed)
{
    tarvo::FullNames names = tarvo::match_full_names(*table_, tarvo::read_full_names(table_->path()), rank);
    if (rank < 1) {
        return names;
    }
    names[static_cast<std::size_t>(rank - 1)] = typed;
    // The table holds the name's spelling whatever becomes of this file: a
    // name kept only there is still a name.
    tarvo::write_full_names(*table_, names);
    return names;
}

void Ttop_ten::tellSaving(const tarvo::FileFailure& failure, bool waiting)
{
    if (waiting) {
        saveRetry_->start();
    } else {
        saveRetry_->stop();
    }
    if (!isVisible()) {
        // Told at the next showing: the waiting there, a failure here.
        failureWhileHidden_ = failureWhileHidden_ || (failure && !notifier_->told(SavedFile::scores));
        return;
    }
    if (failure) {
        showSaveFailure(failure);
    } else if (waiting) {
        noteTellsWaiting_ = true;
        showNote(scoreWaitsText(table_->path()));
    } else if (noteTellsWaiting_ && !saveNote_->isHidden()) {
        noteTellsWaiting_ = false;
        showNote(scoreSavedText());
    }
}

void Ttop_ten::retrySaving()
{
    // While a name is typed its score stands in the table under the old
    // name: the commit writes both.
    if (entering_) {
        return;
    }
    const tarvo::Saving saving = tarvo::save_unsaved(*table_);
    fill_table(); // the table may have taken in another copy's scores
    tellSaving(saving.failure, saving.waiting);
}

void Ttop_ten::showSaveFailure(const tarvo::FileFailure& failure)
{
    if (!notifier_->firstTime(SavedFile::scores))
        return;
    noteTellsWaiting_ = false;
    showNote(scoreNotSavedText(failure, table_->path()));
}

void Ttop_ten::showNote(const QString& text)
{
    // The window grows below its button to make room for the words.
    constexpr int margin = 8;
    const int width = windowWidth - 2 * margin;
    saveNote_->setText(text);
    ZoomLayout& layout = ZoomLayout::of(this);
    const int height = wrappedHeight(saveNote_, width, layout.zoom());
    layout.place(saveNote_, QRect(margin, windowHeight, width, height));
    layout.fixSize(QSize(windowWidth, windowHeight + height + margin));
    saveNote_->show();
}

void Ttop_ten::hideSaveFailure()
{
    noteTellsWaiting_ = false;
    if (!saveNote_->isHidden()) {
        saveNote_->hide();
        ZoomLayout::of(this).fixSize(QSize(windowWidth, windowHeight));
    }
}

void Ttop_ten::showNameRefusal(char32_t refused)
{
    //: %1 is the character that was typed and refused.
    nameNote_->setText(QCoreApplication::translate("Ttop_ten", "“%1” cannot be stored in a name: names "
                                                               "take only letters of the Latin alphabet, "
                                                               "digits and signs.")
                           .arg(characterShown(refused)));
    // Below the box when there is room above the button, else above it.
    ZoomLayout& layout = ZoomLayout::of(this);
    nameNote_->setMargin(layout.zoom()(3));
    const int height = wrappedHeight(nameNote_, refusalWidth, layout.zoom());
    const int below = editTop(new_rank_) + editHeight + refusalGap;
    const int top =
        below + height <= buttonTop - refusalGap ? below : editTop(new_rank_) - refusalGap - height;
    layout.place(nameNote_, QRect(refusalLeft, top, refusalWidth, height));
    nameNote_->show();
    nameNote_->raise();
}

void Ttop_ten::Button1Click()
{
    playSound_(tarvo::snd_button);
    done(1);
}

bool Ttop_ten::eventFilter(QObject* watched, QEvent* event)
{
    // The button would take Up and Down for moving the focus; here they
    // choose the row.
    if (watched == Button1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            chooseRow(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    if (watched == Edit1_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Edit1Exit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box for another control commits; switching to
            // another program does not.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                Edit1Exit();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Ttop_ten::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window from the window itself (and from Button1, see
    // escapePressed) but not while a name is being typed.
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        if (focusWidget() != Edit1_) {
            done(1);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (focusWidget() != Edit1_) {
            chooseRow(event->key() == Qt::Key_Up ? -1 : 1);
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void Ttop_ten::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormActivate();
    }
}

void Ttop_ten::hideEvent(QHideEvent* event)
{
    // Every way out of name entry stores the name (minimizing is no way out).
    if (!event->spontaneous()) {
        Edit1Exit();
    }
    QDialog::hideEvent(event);
}

} // namespace tarvo::ui
