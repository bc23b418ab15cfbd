#include "ui/top_ten.h"

#include "store/ranking.h"
#include "ui/language.h"
#include "ui/look.h"
#include "ui/ok_button.h"
#include "ui/placement.h"
#include "ui/save_failure.h"
#include "ui/zoom_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace tarvo::ui {

namespace {

// Names take printable ASCII only, turned to upper case as they are typed;
// any other character is refused.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*pos*/) const override
    {
        for (const QChar c : input) {
            if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
                return Invalid;
            }
        }
        input = input.toUpper();
        return Acceptable;
    }
};

// The table's two captions start with three blanks, in every language.
const QString captionBlanks = QStringLiteral("   ");

constexpr int windowWidth = 273;
constexpr int windowHeight = 383;
constexpr int scoreLeft = 182;

int rowTop(int k)
{
    return 34 + 32 * (k - 1);
}

int rowLeft(int k)
{
    return k < 10 ? 40 : 35;
}

// Row k's number and name as the table shows them. A name from the file may
// hold any byte: each one outside printable ASCII shows as "?", and the name
// is cut where it would run into the score column.
QString rowText(int k, const std::string& name, const QFontMetrics& metrics)
{
    const QString number = QStringLiteral("%1.").arg(k);
    QString text = number;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte >= 0x20 && byte <= 0x7E ? QChar(byte) : QLatin1Char('?');
    }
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
        return QColor(0, 0, 128);
    default:
        return Qt::black;
    }
}

} // namespace

Ttop_ten::Ttop_ten(QWidget* main, PlaySound play_sound, std::function<std::int32_t()> take_final_score,
                   std::string scoresPath)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main),
      playSound_(std::move(play_sound)), takeFinalScore_(std::move(take_final_score)),
      table_(std::move(scoresPath)), Edit1_(new QLineEdit(this)), Button1_(new OkButton(this)),
      saveNote_(new QLabel(this))
{
    setObjectName(QStringLiteral("top_ten"));
    setWindowTitle(QCoreApplication::translate("Ttop_ten", "TOP TEN"));
    applyWindowLook(this);
    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(QSize(windowWidth, windowHeight));
    const QFont rowFont = comicFont(17);
    layout.setFont(this, rowFont);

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
    layout.place(Edit1_, QRect(51, 26, 121, 31));
    Edit1_->setMaxLength(8);
    Edit1_->setValidator(new NameValidator(Edit1_));
    Edit1_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: black; border: 1px solid black; padding: 0 2px; }"));
    Edit1_->hide();
    Edit1_->installEventFilter(this);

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
    notePalette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    saveNote_->setPalette(notePalette);
    saveNote_->hide();

    table_.open_scores();
    table_.read_scores();
    table_.close_scores();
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
    for (int k = 1; k <= tarvo::score_entries; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Cut as at 100 %, so a name shows the same letters at every zoom.
        names_[i]->setText(rowText(k, table_.entry_name(k), QFontMetrics(comicFont(17))));
        names_[i]->adjustSize();
        scores_[i]->setText(QString::fromStdString(table_.entry_score_text(k)));
        scores_[i]->adjustSize();
    }
}

void Ttop_ten::FormActivate()
{
    setWindowTitle(captionBlanks + QCoreApplication::translate("Ttop_ten", "Top Ten Scores"));
    hideSaveFailure();
    Button1_->setFocus();
    new_score_ = takeFinalScore_ ? takeFinalScore_() : 0;
    const int rank = tarvo::offer_score(table_, new_score_);
    if (rank == 0) {
        Edit1_->hide();
        return;
    }
    setWindowTitle(captionBlanks + QCoreApplication::translate("Ttop_ten", "Enter your name"));
    new_rank_ = rank;
    entering_ = true;
    ZoomLayout::of(this).place(Edit1_, QRect(51, 32 * new_rank_ - 8, 121, 31));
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
    const tarvo::Commit commit =
        tarvo::commit_name(table_, new_rank_, Edit1_->text().toLatin1().toStdString());
    Edit1_->hide();
    Button1_->setFocus();
    fill_table();
    if (commit.failure) {
        showSaveFailure(commit.failure);
    }
}

void Ttop_ten::showSaveFailure(const tarvo::FileFailure& failure)
{
    if (saveFailureTold_) {
        return;
    }
    saveFailureTold_ = true;
    // The window grows below its button to make room for the words.
    constexpr int margin = 8;
    const int width = windowWidth - 2 * margin;
    saveNote_->setText(scoreNotSavedText(failure, table_.path()));
    // The words' height at the zoom, in 100 % pixels, rounded up.
    ZoomLayout& layout = ZoomLayout::of(this);
    const Zoom zoom = layout.zoom();
    const int height = (saveNote_->heightForWidth(zoom(width)) * 100 + zoom.percent() - 1) / zoom.percent();
    layout.place(saveNote_, QRect(margin, windowHeight, width, height));
    layout.fixSize(QSize(windowWidth, windowHeight + height + margin));
    saveNote_->show();
}

void Ttop_ten::hideSaveFailure()
{
    if (!saveNote_->isHidden()) {
        saveNote_->hide();
        ZoomLayout::of(this).fixSize(QSize(windowWidth, windowHeight));
    }
}

void Ttop_ten::Button1Click()
{
    playSound_(tarvo::snd_button);
    done(1);
}

bool Ttop_ten::eventFilter(QObject* watched, QEvent* event)
{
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
