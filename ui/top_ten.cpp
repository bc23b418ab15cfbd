#include "ui/top_ten.h"

#include "ui/ok_button.h"

#include <QKeyEvent>

namespace tarvo::ui {

Ttop_ten::Ttop_ten(QWidget* main, PlaySound play_sound, std::function<std::int32_t()> take_final_score,
                   std::string scores_path)
    : QDialog(main), main_(main), play_sound_(std::move(play_sound)),
      take_final_score_(std::move(take_final_score)), scores_path_(std::move(scores_path)),
      Button1_(new OkButton(this))
{
}

void Ttop_ten::show_modal()
{
    exec();
}
void Ttop_ten::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}

} // namespace tarvo::ui
