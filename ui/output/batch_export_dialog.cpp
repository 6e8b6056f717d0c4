#include "output/batch_export_dialog.h"

#include "output/folder_chooser.h"
#include "widgets/control_building.h"
#include "widgets/message_box.h"
#include "widgets/radio_group.h"
#include "widgets/text_length_limit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

BatchExportDialog::BatchExportDialog(const AppContext &context, RequestSource currentRequest, QWidget *parent)
    : QDialog(parent), m_context(context), m_currentRequest(std::move(currentRequest))
{
    setWindowTitle(tr("批量导出汉字笔顺"));
    buildControls();
    layOutControls();
    resize(428, 275);
    connectControls();
}

void BatchExportDialog::buildControls()
{
    m_customCharactersButton = new QRadioButton(tr("自定义汉字"));
    m_customCharactersButton->setChecked(true);
    m_allCharactersButton = new QRadioButton(tr("全部汉字（6763个）"));
    m_schoolCharactersButton = new QRadioButton(tr("通用规范一级字（3500个）"));
    // The count comes from the tables, read only once the dialog is shown.
    m_standardCharactersButton = new QRadioButton(tr("通用规范汉字"));
    m_charactersBox = new QPlainTextEdit;
    m_charactersBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_charactersBox->setFixedHeight(50);
    m_charactersBox->setMinimumWidth(412);
    m_folderField = new QLineEdit;
    LimitTextLength(m_folderField);
    m_folderField->setReadOnly(true);
    m_browseButton = new QPushButton(tr("浏览"));
    m_fileNamingGroup = RadioGroup::ofChoices(tr("图片文件名"), ExportNamings, DefaultExportNaming);
    m_hintLabel = new QLabel(tr("请先在软件主界面上设置好参数再导出哦！"));
    m_progressBar = new QProgressBar;
    m_progressBar->hide();
    m_exportButton = new QPushButton(tr("导出"));
    m_stopButton = new QPushButton(tr("停止"));
    m_stopButton->setEnabled(false);
    NameObjects({{m_customCharactersButton, "customCharactersButton"},
                 {m_allCharactersButton, "allCharactersButton"},
                 {m_schoolCharactersButton, "schoolCharactersButton"},
                 {m_standardCharactersButton, "standardCharactersButton"},
                 {m_charactersBox, "charactersBox"},
                 {m_folderField, "folderField"},
                 {m_browseButton, "browseButton"},
                 {m_fileNamingGroup, "fileNamingGroup"},
                 {m_hintLabel, "hintLabel"},
                 {m_progressBar, "progressBar"},
                 {m_exportButton, "exportButton"},
                 {m_stopButton, "stopButton"}});
}

void BatchExportDialog::layOutControls()
{
    auto *choice = new QGridLayout;
    choice->addWidget(m_customCharactersButton, 0, 0);
    choice->addWidget(m_allCharactersButton, 0, 1);
    choice->addWidget(m_schoolCharactersButton, 1, 0);
    choice->addWidget(m_standardCharactersButton, 1, 1);
    choice->setColumnStretch(2, 1);
    auto *folder = new QHBoxLayout;
    folder->addWidget(new QLabel(tr("保存目录：")));
    folder->addWidget(m_folderField, 1);
    folder->addWidget(m_browseButton);
    auto *status = new QHBoxLayout;
    status->addWidget(m_hintLabel, 1);
    status->addWidget(m_progressBar, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_stopButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(m_charactersBox);
    layout->addLayout(folder);
    layout->addWidget(m_fileNamingGroup);
    layout->addLayout(status);
    layout->addLayout(buttons);
}

void BatchExportDialog::connectControls()
{
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(50);
    connect(m_progressTimer, &QTimer::timeout, this, &BatchExportDialog::showProgress);
    connect(m_customCharactersButton, &QRadioButton::toggled, m_charactersBox, &QPlainTextEdit::setEnabled);
    connect(m_browseButton, &QPushButton::clicked, this, &BatchExportDialog::chooseFolder);
    connect(m_exportButton, &QPushButton::clicked, this, &BatchExportDialog::startExport);
    connect(m_stopButton, &QPushButton::clicked, this, [this] {
        if (m_engine)
            m_engine->requestStop();
    });
}

BatchExportDialog::~BatchExportDialog() = default;

void BatchExportDialog::chooseFolder()
{
    const QString folder = ChooseFolder(this, LastFolder());
    if (folder.isEmpty())
        return;
    LastFolder() = folder;
    m_folderField->setText(folder);
}

void BatchExportDialog::startExport()
{
    if (m_folderField->text().isEmpty()) {
        ShowMessage(this, tr("请选择保存目录！"));
        return;
    }
    const CharacterTables &tables = m_context.data.tables;
    QStringList characters;
    if (m_customCharactersButton->isChecked()) {
        characters = ExportableCharacters(m_charactersBox->toPlainText(), tables);
    } else {
        const QString set = m_allCharactersButton->isChecked()      ? tables.gb2312Characters
                            : m_schoolCharactersButton->isChecked() ? tables.tongyongCharacters(1)
                                                                    : tables.tongyongCharacters(3);
        for (QChar ch : set)
            characters << QString(ch);
    }
    if (characters.isEmpty()) {
        ShowMessage(this, tr("没有可导出的汉字。"));
        return;
    }
    const PictureRequest request = m_currentRequest();

    // Pictures are drawn and written on worker threads while this dialog
    // stays responsive; the bar follows them.
    m_engine =
        std::make_unique<ExportEngine>(m_context.data.fonts, characters, m_folderField->text(),
                                       m_fileNamingGroup->chosen(ExportNamings), request, QThread::idealThreadCount());
    m_progressBar->setRange(0, int(characters.size()));
    m_progressBar->setValue(0);
    setRunning(true);
    m_engine->start();
    m_progressTimer->start();
}

void BatchExportDialog::showProgress()
{
    m_progressBar->setValue(m_engine->finished());
    if (m_engine->isDone())
        finishExport();
}

void BatchExportDialog::finishExport()
{
    m_progressTimer->stop();
    const ExportEngine::Result result = m_engine->wait();
    const int total = m_engine->total();
    m_engine.reset();
    setRunning(false);
    QString summary = result.stopped ? tr("已停止：已导出%1个，共%2个。").arg(result.written).arg(total)
                      : result.failed == 0 ? tr("导出完毕！")
                                           : tr("导出完毕，但有%1个文件没有写入。").arg(result.failed);
    if (result.failed > 0)
        summary += (result.stopped ? tr("\n有%1个文件没有写入。").arg(result.failed) : QString())
                   + tr("\n第一个：%1").arg(result.firstFailure);
    ShowMessage(this, summary);
    emit exportFinished();
}

void BatchExportDialog::setRunning(bool running)
{
    m_hintLabel->setVisible(!running);
    m_progressBar->setVisible(running);
    m_stopButton->setEnabled(running);
    m_exportButton->setEnabled(!running);
}

void BatchExportDialog::showEvent(QShowEvent *event)
{
    m_standardCharactersButton->setText(
        tr("通用规范汉字（%1个）").arg(m_context.data.tables.tongyongCharacters(3).size()));
    QDialog::showEvent(event);
}

void BatchExportDialog::stopExport()
{
    if (!m_engine)
        return;
    m_engine->requestStop();
    finishExport();
}

void BatchExportDialog::reject()
{
    if (m_engine && !AskOkCancel(this, tr("批量导出"), tr("批量导出正在进行，确定要停止吗？")))
        return;
    stopExport();
    QDialog::reject();
}
