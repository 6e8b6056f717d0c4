#include "practice/practice_reasons.h"

#include <QCoreApplication>

QString ReasonInWords(const PracticeSession::Attempt &attempt, const QStringList &names)
{
    switch (attempt.match.verdict) {
    case StrokeVerdict::Accepted: return QString();
    case StrokeVerdict::Direction: return QCoreApplication::translate("Core", "写反了");
    case StrokeVerdict::Order: {
        // Which stroke comes first: the one expected.
        const QString name = names.value(attempt.stroke);
        const QString first = QCoreApplication::translate("Core", "笔顺不对，先写第%1笔").arg(attempt.stroke + 1);
        return name.isEmpty() ? first : QCoreApplication::translate("Core", "%1（%2）").arg(first, name);
    }
    case StrokeVerdict::Position: return QCoreApplication::translate("Core", "位置不对");
    case StrokeVerdict::Short: return QCoreApplication::translate("Core", "这一笔太短了");
    case StrokeVerdict::Long: return QCoreApplication::translate("Core", "这一笔太长了");
    case StrokeVerdict::Hook: return QCoreApplication::translate("Core", "这一笔要带钩");
    case StrokeVerdict::Straight: return QCoreApplication::translate("Core", "撇要向左下撇出");
    case StrokeVerdict::Split: {
        const QString name = names.value(attempt.stroke);
        return name.isEmpty() ? QCoreApplication::translate("Core", "这是一笔，不要分开写")
                              : QCoreApplication::translate("Core", "%1是一笔，不要分开写").arg(name);
    }
    case StrokeVerdict::Merged: return QCoreApplication::translate("Core", "这是两笔，要分开写");
    case StrokeVerdict::Slant: return QCoreApplication::translate("Core", "点要斜着写");
    case StrokeVerdict::Shape: break;
    }
    return QCoreApplication::translate("Core", "再试一次");
}

QString HintInWords(int stroke)
{
    return QCoreApplication::translate("Core", "第%1笔这样写，照着写一遍").arg(stroke + 1);
}

QString MissInWords(const PracticeSession::Attempt &attempt, const QStringList &names)
{
    const QString reason = ReasonInWords(attempt, names);
    return attempt.hintDue ? QCoreApplication::translate("Core", "%1，%2").arg(reason, HintInWords(attempt.stroke))
                           : reason;
}
