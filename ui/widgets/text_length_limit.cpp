#include "widgets/text_length_limit.h"

#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace {

// The box's own cut would come first and silently: it is set one character
// beyond the limit, and this validator, which sees every change whole, cuts
// the rest and says so.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit *edit, int limit) : QValidator(edit), m_edit(edit), m_limit(limit) {}

    State validate(QString &input, int &position) const override
    {
        const int excess = int(input.size()) - m_limit;
        if (excess <= 0)
            return Acceptable;
        // The cursor stands after what was just inserted: its end goes.
        const int cutAt = std::max(position - excess, 0);
        input.remove(cutAt, excess);
        position = cutAt;
        tellOnce();
        return Acceptable;
    }

private:
    // After the change has settled: a message box inside the box's own
    // editing would run an event loop in the middle of it.
    void tellOnce() const
    {
        if (m_telling)
            return;
        m_telling = true;
        QTimer::singleShot(0, m_edit, [this] {
            ShowMessage(m_edit->window(),
                        QCoreApplication::translate("TextLengthLimit", "文字太长，只保留了前%1个字。").arg(m_limit));
            m_telling = false;
        });
    }

    QPointer<QLineEdit> m_edit;
    int m_limit;
    mutable bool m_telling = false;
};

} // namespace

void LimitTextLength(QLineEdit *edit, int limit)
{
    edit->setMaxLength(limit + 1);
    edit->setValidator(new LengthLimit(edit, limit));
}
