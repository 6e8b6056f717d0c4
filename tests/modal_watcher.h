#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers the modal dialogs an action opens and records their texts, so that
// message boxes can be checked without a person to click them.
class ModalWatcher {
public:
    // What to do with a dialog: the default answers message boxes with OK and rejects anything else.
    explicit ModalWatcher(std::function<void(QWidget *)> answer = {}) : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Marked rather than remembered by address: the next dialog may
            // be made at the very address of the last one.
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->property("answeredByTest").toBool())
                return;
            modal->setProperty("answeredByTest", true);
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                texts << box->text();
            else
                texts << modal->metaObject()->className();
            if (m_answer) {
                m_answer(modal);
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
            } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                dialog->reject();
            }
        });
        m_timer.start();
    }

    QStringList texts;

private:
    std::function<void(QWidget *)> m_answer;
    QTimer m_timer;
};

// An answer that picks `path` in a file or folder dialog and accepts every message box.
inline std::function<void(QWidget *)> ChoosingPath(const QString &path)
{
    return [path](QWidget *modal) {
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            files->selectFile(path);
            static_cast<QDialog *>(files)->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->accept();
        }
    };
}
