#include "widgets/text_length_limit.h"

#include "widgets/message_box.h"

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
    explicit LengthLimit(QLineEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &position) const override
    {
        const int excess = int(input.size()) - MaxTextLength;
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
            ShowMessage(m_edit->window(), QStringLiteral("文字太长，只保留了前%1个字。").arg(MaxTextLength));
            m_telling = false;
        });
    }

    QPointer<QLineEdit> m_edit;
    mutable bool m_telling = false;
};

} // namespace

void LimitTextLength(QLineEdit *edit)
{
    edit->setMaxLength(MaxTextLength + 1);
    edit->setValidator(new LengthLimit(edit));
}
