#include "output/batch_export_dialog.h"

#include "app/message_box.h"
#include "app/radio_group.h"
#include "app/text_length_limit.h"
#include "output/folder_chooser.h"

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
    : QDialog(parent)
    , m_context(context)
    , m_currentRequest(std::move(currentRequest))
{
    setWindowTitle(QStringLiteral("批量导出汉字笔顺"));

    rb1 = new QRadioButton(QStringLiteral("自定义汉字"));
    rb1->setChecked(true);
    rb2 = new QRadioButton(QStringLiteral("全部汉字（6763个）"));
    mmo1 = new QPlainTextEdit;
    mmo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmo1->setFixedHeight(50);
    mmo1->setMinimumWidth(412);
    edt1 = new QLineEdit;
    LimitTextLength(edt1);
    edt1->setReadOnly(true);
    btn1 = new QPushButton(QStringLiteral("浏览"));
    rg1 = new RadioGroup(QStringLiteral("图片文件名"), {QStringLiteral("以字本身命名"), QStringLiteral("以字的Unicode码命名")}, 0);
    lbl2 = new QLabel(QStringLiteral("请先在软件主界面上设置好参数再导出哦！"));
    pb1 = new QProgressBar;
    pb1->hide();
    btn2 = new QPushButton(QStringLiteral("导出"));
    btn3 = new QPushButton(QStringLiteral("停止"));
    btn3->setEnabled(false);

    auto *choice = new QHBoxLayout;
    choice->addWidget(rb1);
    choice->addWidget(rb2);
    choice->addStretch();
    auto *folder = new QHBoxLayout;
    folder->addWidget(new QLabel(QStringLiteral("保存目录：")));
    folder->addWidget(edt1, 1);
    folder->addWidget(btn1);
    auto *status = new QHBoxLayout;
    status->addWidget(lbl2, 1);
    status->addWidget(pb1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn2);
    buttons->addWidget(btn3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(mmo1);
    layout->addLayout(folder);
    layout->addWidget(rg1);
    layout->addLayout(status);
    layout->addLayout(buttons);
    resize(428, 275);

    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(50);
    connect(m_progressTimer, &QTimer::timeout, this, &BatchExportDialog::showProgress);
    connect(rb1, &QRadioButton::toggled, mmo1, &QPlainTextEdit::setEnabled);
    connect(btn1, &QPushButton::clicked, this, &BatchExportDialog::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &BatchExportDialog::btn2Click);
    connect(btn3, &QPushButton::clicked, this, [this] {
        if (m_engine)
            m_engine->requestStop();
    });
}

BatchExportDialog::~BatchExportDialog() = default;

void BatchExportDialog::btn1Click()
{
    const QString folder = ChooseFolder(this, LastFolder());
    if (folder.isEmpty())
        return;
    LastFolder() = folder;
    edt1->setText(folder);
}

void BatchExportDialog::btn2Click()
{
    if (edt1->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("请选择保存目录！"));
        return;
    }
    const CharacterTables &tables = m_context.data.tables;
    QStringList characters;
    if (rb1->isChecked()) {
        characters = ExportableCharacters(mmo1->toPlainText(), tables);
    } else {
        for (QChar ch : tables.SupportedCharacters)
            characters << QString(ch);
    }
    if (characters.isEmpty()) {
        ShowMessage(this, QStringLiteral("没有可导出的汉字。"));
        return;
    }
    const PictureRequest request = m_currentRequest();

    // Pictures are drawn and written on worker threads while this dialog
    // stays responsive; the bar follows them.
    m_engine = std::make_unique<ExportEngine>(m_context.data.fonts, characters, edt1->text(),
                                              ExportNaming(rg1->index()), request, QThread::idealThreadCount());
    pb1->setRange(0, int(characters.size()));
    pb1->setValue(0);
    setRunning(true);
    m_engine->start();
    m_progressTimer->start();
}

void BatchExportDialog::showProgress()
{
    pb1->setValue(m_engine->finished());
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
    QString summary = result.stopped ? QStringLiteral("已停止：已导出%1个，共%2个。").arg(result.written).arg(total)
                      : result.failed == 0 ? QStringLiteral("导出完毕！")
                                           : QStringLiteral("导出完毕，但有%1个文件没有写入。").arg(result.failed);
    if (result.failed > 0)
        summary += (result.stopped ? QStringLiteral("\n有%1个文件没有写入。").arg(result.failed) : QString())
                   + QStringLiteral("\n第一个：%1").arg(result.firstFailure);
    ShowMessage(this, summary);
    emit exportFinished();
}

void BatchExportDialog::setRunning(bool running)
{
    lbl2->setVisible(!running);
    pb1->setVisible(running);
    btn3->setEnabled(running);
    btn2->setEnabled(!running);
}

void BatchExportDialog::reject()
{
    // Closing during an export stops it; what has started is finished first.
    if (m_engine) {
        m_engine->requestStop();
        finishExport();
    }
    QDialog::reject();
}
