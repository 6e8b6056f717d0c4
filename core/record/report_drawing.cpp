#include "record/report_drawing.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace {

QString missList(const QList<QPair<QString, int>> &counts)
{
    QStringList parts;
    for (const auto &[name, count] : counts)
        parts.append(QCoreApplication::translate("Core", "%1 %2 次").arg(name).arg(count));
    return parts.isEmpty() ? QCoreApplication::translate("Core", "（没有）")
                           : parts.join(QCoreApplication::translate("Core", "，"));
}

// Minutes per day as bars over the chart's width, the longest day filling its height.
void drawTimeChart(QPainter &painter, const QRectF &chart, const QList<QPair<QDate, int>> &secondsPerDay,
                   qreal lineHeight)
{
    painter.setPen(QPen(Qt::black, lineHeight / 20));
    painter.drawLine(chart.bottomLeft(), chart.bottomRight());
    if (secondsPerDay.isEmpty())
        return;
    int longest = 60;
    for (const auto &day : secondsPerDay)
        longest = qMax(longest, day.second);
    const qreal slot = chart.width() / secondsPerDay.size();
    for (int i = 0; i < secondsPerDay.size(); ++i) {
        const qreal height = (chart.height() - lineHeight) * secondsPerDay.at(i).second / longest;
        painter.fillRect(QRectF(chart.left() + i * slot + slot * 0.15, chart.bottom() - height, slot * 0.7, height),
                         QColor(0x2e, 0x7d, 0x32));
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(chart.left(), chart.top(), chart.width(), lineHeight), Qt::AlignRight,
                     QCoreApplication::translate("Core", "最多 %1 分钟").arg((longest + 59) / 60));
}

} // namespace

void DrawLearnerReport(QPainter &painter, const QRectF &area, const QString &learner, const LearnerReport &report)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    const qreal line = area.height() / 24;
    QFont font = painter.font();
    font.setPixelSize(qMax(1, qRound(line * 0.6)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal margin = line;
    qreal y = area.top() + margin;
    auto text = [&](const QString &words) {
        painter.drawText(QRectF(area.left() + margin, y, area.width() - 2 * margin, line),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, words);
        y += line;
    };
    QFont title = font;
    title.setPixelSize(qMax(1, qRound(line * 0.9)));
    title.setBold(true);
    painter.setFont(title);
    text(QCoreApplication::translate("Core", "学习报告：%1").arg(learner));
    painter.setFont(font);
    y += line / 2;
    text(QCoreApplication::translate("Core", "学过的字：%1　已学会：%2")
             .arg(report.charactersMet)
             .arg(report.learned.size()));
    text(QCoreApplication::translate("Core", "今天要复习：%1　本周要复习：%2")
             .arg(report.dueToday)
             .arg(report.dueThisWeek));
    text(report.retention30 ? QCoreApplication::translate("Core", "近30天默写 %1 次，记住了 %2%")
                                  .arg(report.reviews30)
                                  .arg(qRound(*report.retention30 * 100))
                            : QCoreApplication::translate("Core", "近30天没有默写"));
    y += line / 2;
    text(QCoreApplication::translate("Core", "每天练习时间（近%1天）").arg(report.secondsPerDay.size()));
    const QRectF chart(area.left() + margin, y, area.width() - 2 * margin, line * 8);
    drawTimeChart(painter, chart, report.secondsPerDay, line);
    y = chart.bottom() + line;
    text(QCoreApplication::translate("Core", "写错最多的字：%1").arg(missList(report.mostMissedCharacters)));
    text(QCoreApplication::translate("Core", "写错最多的笔画：%1").arg(missList(report.mostMissedStrokes)));
    painter.restore();
}

void DrawClassOverview(QPainter &painter, const QRectF &area, const QString &className,
                       const QList<ClassOverviewRow> &rows)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    const qreal line = area.height() / (qMax<qsizetype>(rows.size(), ClassOverviewRowsPerPage) + 4);
    const qreal margin = line;
    QFont font = painter.font();
    font.setPixelSize(qMax(1, qRound(line * 0.5)));
    QFont title = font;
    title.setPixelSize(qMax(1, qRound(line * 0.9)));
    title.setBold(true);
    painter.setPen(Qt::black);
    painter.setFont(title);
    const qreal width = area.width() - 2 * margin;
    painter.drawText(QRectF(area.left() + margin, area.top() + margin, width, line),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     className.isEmpty() ? QCoreApplication::translate("Core", "全部学习者")
                                         : QCoreApplication::translate("Core", "班级：%1").arg(className));
    // The columns' shares of the width, after the texts they hold: a name or a class of
    // four or five characters, a number, up to three characters missed; a longer text is cut short with "…".
    static constexpr qreal shares[] = {0.167, 0.185, 0.111, 0.148, 0.148, 0.241};
    auto drawRow = [&](qreal y, const QStringList &cells) {
        qreal x = area.left() + margin;
        for (int column = 0; column < cells.size(); ++column) {
            const qreal cellWidth = width * shares[column];
            const QRectF cell(x + line / 8, y, cellWidth - line / 4, line);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             painter.fontMetrics().elidedText(cells.at(column), Qt::ElideRight, qFloor(cell.width())));
            x += cellWidth;
        }
        painter.drawLine(QPointF(area.left() + margin, y + line), QPointF(area.right() - margin, y + line));
    };
    painter.setPen(QPen(Qt::black, line / 30));
    qreal y = area.top() + margin + line * 1.5;
    QFont head = font;
    head.setBold(true);
    painter.setFont(head);
    drawRow(y, {QCoreApplication::translate("Core", "学习者"), QCoreApplication::translate("Core", "班级"),
                QCoreApplication::translate("Core", "已学会"), QCoreApplication::translate("Core", "今日复习"),
                QCoreApplication::translate("Core", "30天记住"), QCoreApplication::translate("Core", "写错最多的字")});
    painter.setFont(font);
    for (const ClassOverviewRow &row : rows) {
        y += line;
        drawRow(y, {row.learner, row.className, QString::number(row.learned), QString::number(row.dueToday),
                    row.retention30 ? QStringLiteral("%1%").arg(qRound(*row.retention30 * 100)) : QStringLiteral("–"),
                    row.mostMissed.join(QString())});
    }
    painter.restore();
}
