#include "output/save_command.h"

#include "app/display_image.h"
#include "app/message_box.h"
#include "app/radio_group.h"
#include "app/stroke_tab.h"
#include "output/animation_frames.h"
#include "output/gif_writer.h"
#include "output/stroke_picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

// The character to save: the selection's first (the first of the box when
// nothing is selected), shown on screen first; empty after telling the user
// why there is none.
QString characterToSave(StrokeTab &tab, AppContext &context)
{
    SelectionKeepingEdit *edt1 = tab.edt1;
    if (edt1->text().isEmpty()) {
        ShowMessage(&tab, QStringLiteral("请先输入汉字！"));
        return {};
    }
    if (!edt1->hasKeptSelection()) {
        edt1->setFocus();
        edt1->select(0, 1);
    }
    const QString ch = tab.selectedCharacter();
    if (ch != context.query.CurrentChar) {
        tab.btn1->click();
        QCoreApplication::processEvents();
    }
    if (!context.data.tables.isSupported(ch)) {
        ShowMessage(&tab, QStringLiteral("该汉字不在标准字库中！"));
        return {};
    }
    return ch;
}

// what is "图片" or "动画".
void reportWrite(StrokeTab &tab, bool written, const QString &what, const QString &path, const QString &error)
{
    if (written)
        ShowMessage(&tab, what + QStringLiteral("已保存！"));
    else
        ShowMessage(&tab, what + QStringLiteral("没有保存：%1\n%2").arg(QDir::toNativeSeparators(path), error));
}

} // namespace

QString AskSaveFileName(QWidget &owner, const QString &filter, const std::function<QString(const QString &)> &withExtension,
                        const QString &suggestedName)
{
    QFileDialog dialog(&owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite
                      | QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(filter);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    if (!NamesAFile(chosen)) {
        ShowMessage(&owner, QStringLiteral("“%1”不是有效的文件名，请输入一个文件名。").arg(QDir::toNativeSeparators(chosen)));
        return {};
    }
    const QString path = withExtension(chosen);
    if (QFileInfo::exists(path)
        && !AskOkCancel(owner.window(), QStringLiteral("提示信息"), QStringLiteral("该文件名已存在，你确定要覆盖吗？")))
        return {};
    return path;
}

void btn2Click(StrokeTab &tab, AppContext &context)
{
    const QString ch = characterToSave(tab, context);
    if (ch.isEmpty())
        return;
    const PictureRequest request = tab.readPictureRequest();
    const QString path = AskSaveFileName(tab, QStringLiteral("图片(*.bmp,*.jpg,*.png) (*.bmp *.jpg *.png)"),
                                         [&](const QString &name) { return WithPictureExtension(name, request.type); });
    if (path.isEmpty())
        return;
    QString error;
    const bool written = SaveBiShun(context.fonts, ch, path, request, &error);
    reportWrite(tab, written, QStringLiteral("图片"), path, error);
}

void SaveAnimationClick(StrokeTab &tab, AppContext &context)
{
    const QString ch = characterToSave(tab, context);
    if (ch.isEmpty())
        return;
    const QSize display = tab.scrlbx1->viewport()->size();
    if (display.isEmpty()) {
        ShowMessage(&tab, QStringLiteral("显示区域太小，无法生成动画，请把窗口放大后再保存。"));
        return;
    }
    const QString path = AskSaveFileName(
        tab, QStringLiteral("GIF动图(*.gif)"),
        [](const QString &name) { return WithExtension(name, QStringLiteral(".gif")); }, ch + QStringLiteral(".gif"));
    if (path.isEmpty())
        return;
    // Drawn at the size the display shows, then cut to the practice cell.
    const StrokeChartSettings look = tab.lookSettings();
    const FrameSequence frames =
        tab.rg11->index() == 2
            ? StepFrames(context.fonts, ch, look, context.scale, display, StepCellArea(display, context.scale))
            : SweepFrames(context.fonts, ch, context.data.tables.digitsFor(ch.at(0)), look, display,
                          SweepCellArea(display), tab.sweepSpeed());
    QString error;
    const bool written = WriteGif(frames, path, &error);
    reportWrite(tab, written, QStringLiteral("动画"), path, error);
}
