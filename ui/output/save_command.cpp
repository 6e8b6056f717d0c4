#include "output/save_command.h"

#include "app/app_context.h"
#include "export/animation_frames.h"
#include "output/gif_writer.h"
#include "export/stroke_picture.h"
#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// what is "图片" or "动画".
void reportWrite(QWidget &owner, bool written, const QString &what, const QString &path, const QString &error)
{
    if (written)
        ShowMessage(&owner, what + QCoreApplication::translate("SaveCommand", "已保存！"));
    else
        ShowMessage(&owner, what
                                + QCoreApplication::translate("SaveCommand", "没有保存：%1\n%2")
                                      .arg(QDir::toNativeSeparators(path), error));
}

} // namespace

QString AskSaveFileName(QWidget &owner, const QString &filter,
                        const std::function<QString(const QString &)> &withExtension, const QString &suggestedName)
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
        ShowMessage(&owner, QCoreApplication::translate("SaveCommand", "“%1”不是有效的文件名，请输入一个文件名。")
                                .arg(QDir::toNativeSeparators(chosen)));
        return {};
    }
    const QString path = withExtension(chosen);
    if (QFileInfo::exists(path)
        && !AskOkCancel(owner.window(), QCoreApplication::translate("SaveCommand", "提示信息"),
                        QCoreApplication::translate("SaveCommand", "该文件名已存在，你确定要覆盖吗？")))
        return {};
    return path;
}

void SaveChartPicture(QWidget &owner, const AppContext &context, const QString &ch, const PictureRequest &request)
{
    const QString path = AskSaveFileName(
        owner, QCoreApplication::translate("SaveCommand", "图片(*.bmp,*.jpg,*.png) (*.bmp *.jpg *.png)"),
        [&](const QString &name) { return WithPictureExtension(name, request.type); });
    if (path.isEmpty())
        return;
    QString error;
    const bool written = SaveStrokeChartPicture(context.fonts, ch, path, request, &error);
    reportWrite(owner, written, QCoreApplication::translate("SaveCommand", "图片"), path, error);
}

void SaveAnimation(QWidget &owner, const AppContext &context, const QString &ch, const AnimationSaveRequest &request)
{
    const QSize display = request.display;
    if (display.isEmpty()) {
        ShowMessage(&owner,
                    QCoreApplication::translate("SaveCommand", "显示区域太小，无法生成动画，请把窗口放大后再保存。"));
        return;
    }
    const QString path = AskSaveFileName(
        owner, QCoreApplication::translate("SaveCommand", "GIF动图(*.gif)"),
        [](const QString &name) { return WithExtension(name, QStringLiteral(".gif")); }, ch + QStringLiteral(".gif"));
    if (path.isEmpty())
        return;
    // Drawn at the size the display shows, then cut to the practice cell.
    const FrameSequence frames =
        request.strokeByStroke
            ? StepFrames(context.fonts, ch, request.look, context.scale, display, StepCellArea(display, context.scale))
            : SweepFrames(context.fonts, ch, context.data.tables.digitsFor(ch.at(0)), request.look, display,
                          SweepCellArea(display), request.speed);
    QString error;
    const bool written = WriteGif(frames, path, &error);
    reportWrite(owner, written, QCoreApplication::translate("SaveCommand", "动画"), path, error);
}
