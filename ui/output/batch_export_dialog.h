#pragma once

#include "app/app_context.h"
#include "output/export_engine.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class RadioGroup;

// "批量导出汉字笔顺": one stroke-chart picture per character, typed or all
// 6763, with the settings of the stroke-order tab. Made once and only shown
// and hidden afterwards, so it keeps its contents between showings.
class BatchExportDialog : public QDialog {
    Q_OBJECT
public:
    using RequestSource = std::function<PictureRequest()>;

    BatchExportDialog(const AppContext &context, RequestSource currentRequest, QWidget *parent = nullptr);
    ~BatchExportDialog() override;

    bool isExporting() const { return m_engine != nullptr; }

    QRadioButton *customCharactersButton;
    QRadioButton *allCharactersButton;
    QPlainTextEdit *charactersBox;
    QLineEdit *folderField;
    QPushButton *browseButton;
    RadioGroup *fileNamingGroup;
    QLabel *hintLabel;
    QProgressBar *progressBar;
    QPushButton *exportButton;
    QPushButton *stopButton;

signals:
    // The export has ended and its message has been shown.
    void exportFinished();

protected:
    void reject() override;

private:
    void chooseFolder();
    void startExport();
    void showProgress();
    void finishExport();
    void setRunning(bool running);

    const AppContext &m_context;
    RequestSource m_currentRequest;
    std::unique_ptr<ExportEngine> m_engine;
    QTimer *m_progressTimer;
};
