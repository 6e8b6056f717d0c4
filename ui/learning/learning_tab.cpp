#include "learning/learning_tab.h"

#include "learning/report_window.h"
#include "learning/session_recorder.h"
#include "characterinfo/character_info.h"
#include "pinyin/voice_button.h"
#include "practice/practice_panel.h"
#include "record/review_prompt.h"
#include "widgets/message_box.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The learner of a list entry; the first entry, "不记录", has none.
QString learnerOf(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toString() : QString();
}

} // namespace

LearningTab::LearningTab(AppContext &context, VoicePlayer &voice, QWidget *parent)
    : QWidget(parent), m_context(context), m_recorder(new SessionRecorder(this)), m_promptVoice(new VoiceButton(voice))
{
    buildControls();
    buildPromptVoice();
    layOutControls();
    connectControls();
    m_recorder->onFault([this](const QString &message) { say(message); });
    m_context.practiceLog = m_recorder;
    openRecord();
}

LearningTab::~LearningTab()
{
    if (m_context.practiceLog == m_recorder)
        m_context.practiceLog = nullptr;
}

void LearningTab::buildControls()
{
    m_recordLine = new QLabel;
    m_recordLine->setWordWrap(true);
    m_learnerList = new QListWidget;
    m_nameEdit = new QLineEdit;
    m_nameEdit->setPlaceholderText(tr("名字"));
    m_classEdit = new QLineEdit;
    m_classEdit->setPlaceholderText(tr("班级（可不填）"));
    m_addLearnerButton = new QPushButton(tr("添加"));
    m_renameButton = new QPushButton(tr("改名"));
    m_removeButton = new QPushButton(tr("移除"));
    m_restoreButton = new QPushButton(tr("恢复"));
    m_lessonList = new QListWidget;
    m_lessonList->setToolTip(tr("勾选的课文按顺序提供新字"));
    m_lessonTitleEdit = new QLineEdit;
    m_lessonTitleEdit->setPlaceholderText(tr("课文题目"));
    m_lessonTextEdit = new QPlainTextEdit;
    m_lessonTextEdit->setPlaceholderText(tr("课文（可直接粘贴）"));
    m_addLessonButton = new QPushButton(tr("添加课文"));
    m_importButton = new QPushButton(tr("导入课文…"));
    m_importButton->setToolTip(tr("UTF-8 文本文件，每行“题目<Tab>课文”"));
    m_newPerDayBox = new QSpinBox;
    m_newPerDayBox->setRange(0, 100);
    m_reviewButton = new QPushButton(tr("今日复习"));
    m_reportButton = new QPushButton(tr("学习报告"));
    m_dictationButton = new QPushButton(tr("听写"));
    m_mistakesButton = new QPushButton(tr("错字本"));
    m_mistakesButton->setToolTip(tr("写错最多的字做成字帖，带拼音和笔顺"));
    m_dictationButton->setToolTip(tr("听写选中的课文里的词"));
    m_overviewButton = new QPushButton(tr("班级概览"));
    m_overviewButton->setToolTip(tr("所选学习者的班级里每个人的进度；不选学习者时是全部学习者"));
    m_exportButton = new QPushButton(tr("导出…"));
    m_exportButton->setToolTip(tr("所选学习者的记录存为 JSON 文件；不选学习者时导出全部"));
    m_importRecordButton = new QPushButton(tr("导入…"));
    m_importRecordButton->setToolTip(tr("从导出的 JSON 文件加入学习者和课文"));
    m_inkBox = new QCheckBox(tr("保存笔迹"));
    m_inkBox->setToolTip(tr("每一笔的笔迹随记录保存，家长可以回看"));
    m_mistakesAgainButton = new QPushButton(tr("再写写错的词"));
    m_mistakesAgainButton->hide();
    m_promptLine = new QLabel;
    m_promptLine->setAlignment(Qt::AlignCenter);
    QFont larger = m_promptLine->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.8);
    m_promptLine->setFont(larger);
    m_queueLine = new QLabel;
    m_reviewPanel = new PracticePanel(m_context);
    m_reviewPanel->setRecordedMode(PracticeMode::FromMemory);
    m_reportWindow = new ReportWindow(this);
    m_overviewWindow = new ReportWindow(this);
    const QList<QPair<QObject *, const char *>> names{{m_recordLine, "recordLine"},
                                                      {m_learnerList, "learnerList"},
                                                      {m_nameEdit, "learnerNameEdit"},
                                                      {m_classEdit, "learnerClassEdit"},
                                                      {m_addLearnerButton, "addLearnerButton"},
                                                      {m_renameButton, "renameLearnerButton"},
                                                      {m_removeButton, "removeLearnerButton"},
                                                      {m_restoreButton, "restoreLearnerButton"},
                                                      {m_lessonList, "lessonList"},
                                                      {m_lessonTitleEdit, "lessonTitleEdit"},
                                                      {m_lessonTextEdit, "lessonTextEdit"},
                                                      {m_addLessonButton, "addLessonButton"},
                                                      {m_importButton, "importLessonsButton"},
                                                      {m_newPerDayBox, "newPerDayBox"},
                                                      {m_reviewButton, "reviewButton"},
                                                      {m_reportButton, "reportButton"},
                                                      {m_dictationButton, "dictationButton"},
                                                      {m_mistakesButton, "mistakesButton"},
                                                      {m_mistakesAgainButton, "mistakesAgainButton"},
                                                      {m_promptLine, "reviewPrompt"},
                                                      {m_queueLine, "queueLine"},
                                                      {m_reviewPanel, "reviewPanel"},
                                                      {m_reportWindow, "reportWindow"},
                                                      {m_overviewButton, "classOverviewButton"},
                                                      {m_exportButton, "exportRecordButton"},
                                                      {m_importRecordButton, "importRecordButton"},
                                                      {m_inkBox, "keepInkBox"},
                                                      {m_overviewWindow, "classOverviewWindow"}};
    for (const auto &[object, name] : names)
        object->setObjectName(QLatin1String(name));
}

void LearningTab::layOutControls()
{
    auto *learners = new QGridLayout;
    learners->addWidget(new QLabel(tr("学习者")), 0, 0, 1, 2);
    learners->addWidget(m_learnerList, 1, 0, 1, 2);
    learners->addWidget(m_nameEdit, 2, 0);
    learners->addWidget(m_classEdit, 2, 1);
    learners->addWidget(m_addLearnerButton, 3, 0);
    learners->addWidget(m_renameButton, 3, 1);
    learners->addWidget(m_removeButton, 4, 0);
    learners->addWidget(m_restoreButton, 4, 1);
    auto *perDay = new QHBoxLayout;
    perDay->addWidget(new QLabel(tr("每天新字")));
    perDay->addWidget(m_newPerDayBox);
    learners->addLayout(perDay, 5, 0, 1, 2);
    learners->addWidget(m_exportButton, 6, 0);
    learners->addWidget(m_importRecordButton, 6, 1);
    learners->addWidget(m_overviewButton, 7, 0);
    learners->addWidget(m_inkBox, 7, 1);

    auto *lessons = new QVBoxLayout;
    lessons->addWidget(new QLabel(tr("课文")));
    lessons->addWidget(m_lessonList, 2);
    lessons->addWidget(m_lessonTitleEdit);
    lessons->addWidget(m_lessonTextEdit, 1);
    auto *lessonButtons = new QHBoxLayout;
    lessonButtons->addWidget(m_addLessonButton);
    lessonButtons->addWidget(m_importButton);
    lessons->addLayout(lessonButtons);

    auto *review = new QVBoxLayout;
    auto *reviewButtons = new QHBoxLayout;
    reviewButtons->addWidget(m_reviewButton);
    reviewButtons->addWidget(m_dictationButton);
    reviewButtons->addWidget(m_queueLine, 1);
    reviewButtons->addWidget(m_mistakesButton);
    reviewButtons->addWidget(m_reportButton);
    review->addLayout(reviewButtons);
    review->addLayout(promptWithVoice());
    review->addWidget(m_mistakesAgainButton, 0, Qt::AlignCenter);
    review->addWidget(m_reviewPanel, 1);

    auto *columns = new QHBoxLayout;
    columns->addLayout(learners, 2);
    columns->addLayout(lessons, 2);
    columns->addLayout(review, 5);
    auto *page = new QVBoxLayout(this);
    page->addWidget(m_recordLine);
    page->addLayout(columns, 1);
}

void LearningTab::connectControls()
{
    connect(m_learnerList, &QListWidget::currentItemChanged, this, &LearningTab::chooseLearner);
    connect(m_addLearnerButton, &QPushButton::clicked, this, &LearningTab::addLearner);
    connect(m_renameButton, &QPushButton::clicked, this, &LearningTab::renameLearner);
    connect(m_removeButton, &QPushButton::clicked, this, &LearningTab::removeLearner);
    connect(m_restoreButton, &QPushButton::clicked, this, &LearningTab::restoreLearner);
    connect(m_addLessonButton, &QPushButton::clicked, this, &LearningTab::addLesson);
    connect(m_importButton, &QPushButton::clicked, this, &LearningTab::importLessons);
    connect(m_lessonList, &QListWidget::itemChanged, this, &LearningTab::chosenLessonsChanged);
    connect(m_newPerDayBox, &QSpinBox::valueChanged, this, &LearningTab::newPerDayChanged);
    connect(m_reviewButton, &QPushButton::clicked, this, &LearningTab::startReview);
    connect(m_reportButton, &QPushButton::clicked, this, &LearningTab::showReport);
    connect(m_dictationButton, &QPushButton::clicked, this, &LearningTab::dictateLesson);
    connect(m_mistakesButton, &QPushButton::clicked, this, &LearningTab::makeMistakesCopybook);
    connect(m_overviewButton, &QPushButton::clicked, this, &LearningTab::showClassOverview);
    connect(m_exportButton, &QPushButton::clicked, this, &LearningTab::exportRecord);
    connect(m_importRecordButton, &QPushButton::clicked, this, &LearningTab::importRecord);
    connect(m_inkBox, &QCheckBox::toggled, this, &LearningTab::keepInkChanged);
    connect(m_mistakesAgainButton, &QPushButton::clicked, this, [this] { startDictation(m_dictation.mistaken); });
    connect(m_recorder, &SessionRecorder::sessionRecorded, this, [this](const PracticePanel *panel) {
        if (panel != m_reviewPanel)
            return;
        if (m_exercise == Exercise::Review)
            reviewRecorded();
        else if (m_exercise == Exercise::Dictation)
            dictationRecorded();
    });
}

// The record at its usual place; a fault offers what the record allows: a
// damaged or foreign file set aside for a new one, or read-only, or none.
void LearningTab::openRecord()
{
    const QString path = LearningRecord::DefaultPath();
    RecordOpening opening = LearningRecord::open(path);
    if (opening.problem != RecordProblem::None) {
        QMessageBox box(QMessageBox::Warning, tr("学习记录"), opening.message, QMessageBox::NoButton, this);
        QPushButton *fresh = nullptr;
        if (opening.problem == RecordProblem::Damaged || opening.problem == RecordProblem::Foreign)
            fresh = box.addButton(tr("留下这个文件，另建新的记录"), QMessageBox::AcceptRole);
        QPushButton *readOnly = opening.problem == RecordProblem::Foreign
                                    ? nullptr
                                    : box.addButton(tr("只读打开"), QMessageBox::ActionRole);
        box.addButton(tr("不记录"), QMessageBox::RejectRole);
        box.exec();
        QString error;
        if (fresh && box.clickedButton() == fresh) {
            if (LearningRecord::setAside(path, &error))
                opening = LearningRecord::open(path);
            else
                opening.message = error;
        } else if (readOnly && box.clickedButton() == readOnly) {
            opening = LearningRecord::open(path, LearningRecord::Access::ReadOnly);
        }
    }
    m_record = std::move(opening.record);
    m_recorder->setRecord(m_record.get());
    if (!m_record)
        say(opening.message.isEmpty() ? tr("没有学习记录：练习照常进行，但不记录。") : opening.message);
    else
        say(tr("学习记录：%1%2").arg(path, m_record->readOnly() ? tr("（只读）") : QString()));
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_addLearnerButton, m_renameButton, m_removeButton, m_restoreButton,
                                          m_addLessonButton, m_importButton, m_importRecordButton, m_inkBox})
        control->setEnabled(m_record && !m_record->readOnly());
    m_exportButton->setEnabled(m_record != nullptr);
    m_overviewButton->setEnabled(m_record != nullptr);
    m_showing = true;
    m_inkBox->setChecked(m_record && m_record->keepsInk());
    m_showing = false;
    showLearners();
    showLessons();
}

QString LearningTab::currentLearner() const
{
    return m_recorder->learner();
}

void LearningTab::chooseLearnerNamed(const QString &name)
{
    const bool known = m_record && !name.isEmpty() && m_record->learner(name).has_value();
    m_recorder->setLearner(known ? name : QString());
    showLearners();
}

void LearningTab::say(const QString &text)
{
    m_recordLine->setText(text);
}

bool LearningTab::check(bool done)
{
    if (!done)
        ShowMessage(this, m_record->lastError());
    return done;
}

void LearningTab::showLearners()
{
    const QString current = m_recorder->learner();
    m_showing = true;
    m_learnerList->clear();
    m_learnerList->addItem(tr("（不记录）"));
    if (m_record) {
        for (const Learner &learner : m_record->learners()) {
            const QString caption = learner.className.isEmpty()
                                        ? learner.name
                                        : QStringLiteral("%1（%2）").arg(learner.name, learner.className);
            auto *item = new QListWidgetItem(caption, m_learnerList);
            item->setData(Qt::UserRole, learner.name);
            if (learner.name == current)
                m_learnerList->setCurrentItem(item);
        }
    }
    if (!m_learnerList->currentItem())
        m_learnerList->setCurrentRow(0);
    m_showing = false;
    chooseLearner();
}

void LearningTab::showLessons()
{
    const std::optional<Learner> learner =
        m_record && !m_recorder->learner().isEmpty() ? m_record->learner(m_recorder->learner()) : std::nullopt;
    m_showing = true;
    m_lessonList->clear();
    if (m_record) {
        // The chosen ones first in their order, then the others.
        QList<Lesson> lessons = m_record->lessons();
        const QStringList chosen = learner ? learner->lessons : QStringList();
        std::stable_sort(lessons.begin(), lessons.end(), [&](const Lesson &a, const Lesson &b) {
            const auto place = [&](const Lesson &l) {
                const qsizetype at = chosen.indexOf(l.title);
                return at < 0 ? chosen.size() : at;
            };
            return place(a) < place(b);
        });
        for (const Lesson &lesson : lessons) {
            auto *item = new QListWidgetItem(lesson.title, m_lessonList);
            item->setToolTip(lesson.text);
            if (learner) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(chosen.contains(lesson.title) ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    m_newPerDayBox->setEnabled(learner.has_value() && !m_record->readOnly());
    m_newPerDayBox->setValue(learner ? learner->newPerDay : 0);
    m_showing = false;
}

void LearningTab::chooseLearner()
{
    if (m_showing)
        return;
    const QString learner = learnerOf(m_learnerList->currentItem());
    m_recorder->setLearner(learner);
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_reviewButton, m_reportButton, m_dictationButton, m_mistakesButton})
        control->setEnabled(m_record && !learner.isEmpty());
    m_queue.clear();
    m_exercise = Exercise::None;
    m_mistakesAgainButton->hide();
    m_queueLine->setText(learner.isEmpty() ? tr("不记录练习") : tr("正在记录：%1").arg(learner));
    m_promptLine->clear();
    showLessons();
    emit currentLearnerChanged(learner);
}

void LearningTab::addLearner()
{
    const QString name = m_nameEdit->text().trimmed();
    if (name.isEmpty() || !check(m_record->addLearner(name, m_classEdit->text().trimmed())))
        return;
    m_nameEdit->clear();
    m_classEdit->clear();
    m_recorder->setLearner(name);
    showLearners();
}

void LearningTab::renameLearner()
{
    const QString learner = learnerOf(m_learnerList->currentItem());
    const QString name = m_nameEdit->text().trimmed();
    if (learner.isEmpty() || name.isEmpty() || !check(m_record->renameLearner(learner, name)))
        return;
    m_nameEdit->clear();
    m_recorder->setLearner(name);
    showLearners();
}

// Asks first, and offers to export the learner's record before; a removed
// learner is kept until restored.
void LearningTab::removeLearner()
{
    const QString learner = learnerOf(m_learnerList->currentItem());
    if (learner.isEmpty())
        return;
    QMessageBox box(QMessageBox::Question, tr("移除学习者"),
                    tr("移除 %1？记录仍然保留，可以用“恢复”找回。").arg(learner), QMessageBox::NoButton, this);
    QPushButton *exportFirst = box.addButton(tr("先导出再移除…"), QMessageBox::AcceptRole);
    QPushButton *remove = box.addButton(tr("移除"), QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(tr("取消"), QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() == exportFirst) {
        const QString path = QFileDialog::getSaveFileName(this, tr("导出学习记录"), learner + QStringLiteral(".json"),
                                                          QStringLiteral("JSON (*.json)"));
        const std::optional<QJsonObject> exported = m_record->exportLearners({learner});
        if (path.isEmpty() || !check(exported.has_value()))
            return;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(*exported).toJson()) < 0 || !file.commit()) {
            ShowMessage(this, tr("无法写入 %1：%2").arg(path, file.errorString()));
            return;
        }
    } else if (box.clickedButton() != remove) {
        return;
    }
    if (check(m_record->removeLearner(learner))) {
        m_recorder->setLearner(QString());
        showLearners();
    }
}

void LearningTab::restoreLearner()
{
    QStringList removed;
    for (const Learner &learner : m_record->learners(true))
        if (learner.removed)
            removed.append(learner.name);
    if (removed.isEmpty()) {
        ShowMessage(this, tr("没有移除的学习者。"));
        return;
    }
    bool chosen = false;
    const QString name = QInputDialog::getItem(this, tr("恢复学习者"), tr("学习者"), removed, 0, false, &chosen);
    if (chosen && check(m_record->restoreLearner(name))) {
        m_recorder->setLearner(name);
        showLearners();
    }
}

void LearningTab::addLesson()
{
    const Lesson lesson{m_lessonTitleEdit->text().trimmed(), m_lessonTextEdit->toPlainText()};
    if (lesson.title.isEmpty() || lesson.text.trimmed().isEmpty() || !check(m_record->saveLessons({lesson})))
        return;
    m_lessonTitleEdit->clear();
    m_lessonTextEdit->clear();
    showLessons();
}

std::optional<QByteArray> LearningTab::readChosenFile(const QString &title, const QString &filter, QString *path)
{
    *path = QFileDialog::getOpenFileName(this, title, QString(), filter);
    if (path->isEmpty())
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(this, tr("无法读取 %1：%2").arg(*path, file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

void LearningTab::importLessons()
{
    QString path;
    const std::optional<QByteArray> bytes = readChosenFile(tr("导入课文"), tr("文本文件 (*.txt);;所有文件 (*)"), &path);
    if (!bytes)
        return;
    QString error;
    const std::optional<QList<Lesson>> lessons = ParseLessonFile(*bytes, &error);
    if (!lessons) {
        ShowMessage(this, QStringLiteral("%1：%2").arg(path, error));
        return;
    }
    if (check(m_record->saveLessons(*lessons)))
        showLessons();
}

void LearningTab::chosenLessonsChanged()
{
    const QString learner = m_recorder->learner();
    if (m_showing || learner.isEmpty())
        return;
    QStringList chosen;
    for (int row = 0; row < m_lessonList->count(); ++row)
        if (m_lessonList->item(row)->checkState() == Qt::Checked)
            chosen.append(m_lessonList->item(row)->text());
    check(m_record->setLearnerLessons(learner, chosen));
}

void LearningTab::newPerDayChanged(int count)
{
    if (!m_showing && !m_recorder->learner().isEmpty())
        check(m_record->setNewPerDay(m_recorder->learner(), count));
}

void LearningTab::startReview()
{
    const std::optional<QList<QueueEntry>> queue =
        m_record->todaysQueue(m_recorder->learner(), QDateTime::currentDateTime());
    if (!check(queue.has_value()))
        return;
    m_queue = *queue;
    m_exercise = Exercise::Review;
    m_mistakesAgainButton->hide();
    m_reviewPanel->setRecordedMode(PracticeMode::FromMemory);
    showNextInQueue();
}

// Written from memory in an empty cell, the prompt the character's pinyin and a word it is in.
void LearningTab::showNextInQueue()
{
    if (m_queue.isEmpty()) {
        m_queueLine->setText(tr("今天的字都写完了"));
        m_promptLine->clear();
        m_promptVoice->setCharacter(QString(), -1);
        return;
    }
    const QueueEntry &entry = m_queue.first();
    m_queueLine->setText(tr("今天还剩 %1 个字").arg(m_queue.size()));
    m_promptLine->setText(ReviewPrompt(entry.character, m_record->lessons()));
    voiceReview(entry.character);
    practiseInCell(entry.character);
}

// From memory: 描红 stays off, also for a character met for the first time,
// and one written just before (人 of 大人 and 人口) starts afresh.
void LearningTab::practiseInCell(const QString &character)
{
    PracticePanel::Choices choices = m_reviewPanel->choices();
    choices.guide = false;
    choices.charactersMet.insert(character);
    m_reviewPanel->takeChoices(choices);
    // Forgotten, the character broken off is not told as abandoned by the panel.
    m_recorder->sessionAbandoned(*m_reviewPanel);
    m_reviewPanel->forgetCharacter();
    m_reviewPanel->practise(character, StrokeChartSettings(), SweepSpeed::Normal);
}

void LearningTab::reviewRecorded()
{
    if (m_queue.isEmpty())
        return;
    m_queue.removeFirst();
    m_queueLine->setText(tr("今天还剩 %1 个字").arg(m_queue.size()));
    // The finished character stays a moment before the next.
    QTimer::singleShot(800, this, [this] {
        if (m_exercise == Exercise::Review)
            showNextInQueue();
    });
}

// The words of the lesson selected in the list.
void LearningTab::dictateLesson()
{
    const QListWidgetItem *item = m_lessonList->currentItem();
    const std::optional<Lesson> lesson = item ? m_record->lesson(item->text()) : std::nullopt;
    if (!lesson) {
        ShowMessage(this, tr("请先在课文里选一课。"));
        return;
    }
    startDictation(LessonWords(lesson->text));
}

void LearningTab::startDictation(const QStringList &words)
{
    m_dictation = DictationRun{words};
    m_exercise = Exercise::Dictation;
    m_mistakesAgainButton->hide();
    m_reviewPanel->setRecordedMode(PracticeMode::Dictation);
    showDictation();
}

// The word's pinyin is the prompt; its characters are written one by one from memory.
void LearningTab::showDictation()
{
    if (m_dictation.finished()) {
        m_exercise = Exercise::None;
        m_queueLine->setText(tr("听写完了"));
        m_promptLine->setText(m_dictation.mistaken.isEmpty()
                                  ? tr("全对了！")
                                  : tr("写错的词：%1").arg(m_dictation.mistaken.join(QStringLiteral("　"))));
        m_mistakesAgainButton->setVisible(!m_dictation.mistaken.isEmpty());
        m_promptVoice->setCharacter(QString(), -1);
        return;
    }
    const QString word = m_dictation.words.at(m_dictation.word);
    m_queueLine->setText(tr("听写：第 %1 个词，共 %2 个").arg(m_dictation.word + 1).arg(m_dictation.words.size()));
    m_promptLine->setText(CharacterInfoTable::embedded().readingsInContext(word).join(QLatin1Char(' '))
                          + tr("（第 %1 个字）").arg(m_dictation.character + 1));
    dictateWord(word, m_dictation.character == 0);
    practiseInCell(m_dictation.currentCharacter());
}

void LearningTab::dictationRecorded()
{
    m_dictation.written(m_reviewPanel->session().score() < 100);
    QTimer::singleShot(800, this, [this] {
        if (m_exercise == Exercise::Dictation)
            showDictation();
    });
}

void LearningTab::buildPromptVoice()
{
    m_promptVoice->setObjectName(QStringLiteral("promptVoice"));
    m_promptVoice->setFont(m_promptLine->font());
    m_reviewPanel->hideVoice();
}

QLayout *LearningTab::promptWithVoice()
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_promptLine);
    row->addWidget(m_promptVoice);
    row->addStretch(1);
    return row;
}

void LearningTab::voiceReview(const QString &character)
{
    const QString word = ReviewWord(character, m_record->lessons());
    if (word.isEmpty())
        m_promptVoice->setCharacter(character, 0);
    else
        m_promptVoice->setCharacter(word, int(word.indexOf(character)));
}

void LearningTab::dictateWord(const QString &word, bool firstCharacter)
{
    m_promptVoice->setWord(word);
    if (firstCharacter)
        m_promptVoice->say(true);
}

void LearningTab::showReport()
{
    const QString learner = m_recorder->learner();
    const std::optional<LearnerReport> report = m_record->report(learner, QDateTime::currentDateTime());
    if (!check(report.has_value()))
        return;
    m_reportWindow->showReport(learner, *report);
    m_reportWindow->show();
}

void LearningTab::makeMistakesCopybook()
{
    const std::optional<LearnerReport> report = m_record->report(m_recorder->learner(), QDateTime::currentDateTime());
    if (!check(report.has_value()))
        return;
    QString characters;
    for (const auto &[character, misses] : report->mostMissedCharacters)
        characters += character;
    if (characters.isEmpty()) {
        ShowMessage(this, tr("还没有写错的字。"));
        return;
    }
    emit mistakesCopybookRequested(characters);
}

// The class of the learner chosen; with none chosen, every learner.
void LearningTab::showClassOverview()
{
    const std::optional<Learner> learner =
        m_recorder->learner().isEmpty() ? std::nullopt : m_record->learner(m_recorder->learner());
    const QString className = learner ? learner->className : QString();
    const std::optional<QList<ClassOverviewRow>> rows =
        m_record->classOverview(className, QDateTime::currentDateTime());
    if (!check(rows.has_value()))
        return;
    m_overviewWindow->showClassOverview(className, *rows);
    m_overviewWindow->show();
}

// The learner chosen, or with none chosen every learner, with the lessons.
void LearningTab::exportRecord()
{
    const QString learner = m_recorder->learner();
    const QString path = QFileDialog::getSaveFileName(
        this, tr("导出学习记录"), learner.isEmpty() ? tr("学习记录.json") : learner + QStringLiteral(".json"),
        QStringLiteral("JSON (*.json)"));
    if (path.isEmpty())
        return;
    const std::optional<QJsonObject> exported =
        m_record->exportLearners(learner.isEmpty() ? QStringList() : QStringList{learner});
    if (!check(exported.has_value()))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(*exported).toJson()) < 0 || !file.commit())
        ShowMessage(this, tr("无法写入 %1：%2").arg(path, file.errorString()));
    else
        say(tr("已导出到 %1").arg(path));
}

void LearningTab::importRecord()
{
    QString path;
    const std::optional<QByteArray> bytes =
        readChosenFile(tr("导入学习记录"), tr("JSON 文件 (*.json);;所有文件 (*)"), &path);
    if (!bytes)
        return;
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parsing);
    if (!document.isObject()) {
        ShowMessage(this, tr("%1 不是导出的学习记录。").arg(path));
        return;
    }
    if (!check(m_record->importLearners(document.object())))
        return;
    say(tr("已导入 %1").arg(path));
    showLearners();
    showLessons();
}

void LearningTab::keepInkChanged(bool keep)
{
    if (!m_showing && m_record)
        check(m_record->setKeepsInk(keep));
}
