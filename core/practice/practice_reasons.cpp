#include "practice/practice_reasons.h"

QString ReasonInWords(const PracticeSession::Attempt &attempt, const QStringList &names)
{
    switch (attempt.match.verdict) {
    case StrokeVerdict::Accepted: return QString();
    case StrokeVerdict::Direction: return QStringLiteral("写反了");
    case StrokeVerdict::Order: {
        // Which stroke comes first: the one expected.
        const QString name = names.value(attempt.stroke);
        const QString first = QStringLiteral("笔顺不对，先写第%1笔").arg(attempt.stroke + 1);
        return name.isEmpty() ? first : first + QStringLiteral("（%1）").arg(name);
    }
    case StrokeVerdict::Position: return QStringLiteral("位置不对");
    case StrokeVerdict::Short: return QStringLiteral("这一笔太短了");
    case StrokeVerdict::Long: return QStringLiteral("这一笔太长了");
    case StrokeVerdict::Hook: return QStringLiteral("这一笔要带钩");
    case StrokeVerdict::Straight: return QStringLiteral("撇要向左下撇出");
    case StrokeVerdict::Split: {
        const QString name = names.value(attempt.stroke);
        return (name.isEmpty() ? QStringLiteral("这") : name) + QStringLiteral("是一笔，不要分开写");
    }
    case StrokeVerdict::Merged: return QStringLiteral("这是两笔，要分开写");
    case StrokeVerdict::Slant: return QStringLiteral("点要斜着写");
    case StrokeVerdict::Shape: break;
    }
    return QStringLiteral("再试一次");
}

QString HintInWords(int stroke)
{
    return QStringLiteral("第%1笔这样写，照着写一遍").arg(stroke + 1);
}

QString MissInWords(const PracticeSession::Attempt &attempt, const QStringList &names)
{
    const QString reason = ReasonInWords(attempt, names);
    return attempt.hintDue ? reason + QStringLiteral("，") + HintInWords(attempt.stroke) : reason;
}
