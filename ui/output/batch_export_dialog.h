#pragma once

#include "app/app_context.h"
#include "export/export_engine.h"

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

// "批量导出汉字笔顺": one stroke-chart picture per character, typed, all 6763
// of GB2312, the 3500 of level 1 of 通用规范汉字表 or all of that table that
// has stroke data, with the settings of the stroke-order tab. Made once and
// only shown and hidden afterwards, so it keeps its contents between showings.
class BatchExportDialog : public QDialog {
    Q_OBJECT
public:
    using RequestSource = std::function<PictureRequest()>;

    BatchExportDialog(const AppContext &context, RequestSource currentRequest, QWidget *parent = nullptr);
    ~BatchExportDialog() override;

    bool isExporting() const { return m_engine != nullptr; }
    // Stops a running export; what has started is finished first, and the
    // message says how much was written.
    void stopExport();

signals:
    // The export has ended and its message has been shown.
    void exportFinished();

protected:
    // Closing (Esc, Alt+F4, the title bar) during an export asks first, then stops it.
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void layOutControls();
    void connectControls();
    void chooseFolder();
    void startExport();
    void showProgress();
    void finishExport();
    void setRunning(bool running);

    const AppContext &m_context;
    RequestSource m_currentRequest;
    std::unique_ptr<ExportEngine> m_engine;
    QTimer *m_progressTimer;

    QRadioButton *m_customCharactersButton;
    QRadioButton *m_allCharactersButton;
    QRadioButton *m_schoolCharactersButton;   // 通用规范一级字（3500个）
    QRadioButton *m_standardCharactersButton; // 通用规范汉字（N个）
    QPlainTextEdit *m_charactersBox;
    QLineEdit *m_folderField;
    QPushButton *m_browseButton;
    RadioGroup *m_fileNamingGroup;
    QLabel *m_hintLabel;
    QProgressBar *m_progressBar;
    QPushButton *m_exportButton;
    QPushButton *m_stopButton;
};
