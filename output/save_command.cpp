#include "output/save_command.h"

#include "app/message_box.h"
#include "app/stroke_tab.h"
#include "output/stroke_picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The dialog shows the one filter "图片(*.bmp,*.jpg,*.png)"; the patterns Qt
// filters by follow it and are hidden.
QString askFileName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite
                      | QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QStringLiteral("图片(*.bmp,*.jpg,*.png) (*.bmp *.jpg *.png)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

void btn2Click(StrokeTab &tab, AppContext &context)
{
    QLineEdit *edt1 = tab.edt1;
    if (edt1->text().isEmpty()) {
        ShowMessage(&tab, QStringLiteral("请先输入汉字！"));
        return;
    }
    if (!edt1->hasSelectedText()) {
        edt1->setFocus();
        edt1->setSelection(0, 1);
    }
    const QString ch = tab.selectedCharacter();
    if (ch != context.query.CurrentChar) {
        tab.btn1->click();
        QCoreApplication::processEvents();
    }
    if (!context.data.tables.isSupported(ch)) {
        ShowMessage(&tab, QStringLiteral("该汉字不在标准字库中！"));
        return;
    }
    const std::optional<PictureRequest> request = tab.readPictureRequest();
    if (!request)
        return;
    const QString chosen = askFileName(&tab);
    if (chosen.isEmpty())
        return;
    const QString path = WithPictureExtension(chosen, request->type);
    if (QFileInfo::exists(path)
        && !AskOkCancel(tab.window(), QStringLiteral("提示信息"), QStringLiteral("该文件名已存在，你确定要覆盖吗？")))
        return;

    QString error;
    if (SaveBiShun(context.fonts, ch, path, *request, &error))
        ShowMessage(&tab, QStringLiteral("图片已保存！"));
    else
        ShowMessage(&tab, QStringLiteral("图片没有保存：%1\n%2").arg(QDir::toNativeSeparators(path), error));
}
