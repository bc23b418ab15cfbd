#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Closes every modal window of ours shortly after it opens, as a player
// who clicks OK at once; the quit question is answered No.
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* window = QApplication::activeModalWidget();
            if (window == nullptr)
                return;
            ++closed_;
            if (auto* box = qobject_cast<QMessageBox*>(window))
                box->done(QMessageBox::No);
            else if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(1);
        });
        timer_.start(5);
    }
    int closed() const { return closed_; }

private:
    QTimer timer_;
    int closed_ = 0;
};
