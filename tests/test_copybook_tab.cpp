#include "app/app_context.h"
    QTest::keyClick(tab.pageField->lineEdit(), Qt::Key_Return);
    // One wording on both copybook tabs, with the pages there are.
    QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("“页码”必须是1到7之间的整数，请重新输入。")});
    QCOMPARE(tab.pageField->currentText(), QString::number(kept));
    QCOMPARE(tab.CopybookPage(), kept);
    tab.textBox->setFocus();
    QTest::qWait(50);
    QCOMPARE(watcher.texts.size(), 1);
}

void TestCopybookTab::offsetsRedrawOnlyForUsableValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("redraws");
    QTest::newRow("lone minus") << QStringLiteral("-") << false;
    QTest::newRow("lone point") << QStringLiteral(".") << false;
    QTest::newRow("minus point") << QStringLiteral("-.") << false;
    QTest::newRow("-12.5") << QStringLiteral("-12.5") << true;
    QTest::newRow("-30") << QStringLiteral("-30") << true;
    QTest::newRow("30") << QStringLiteral("30") << true;
    QTest::newRow("30.5") << QStringLiteral("30.5") << false;
}

void TestCopybookTab::offsetsRedrawOnlyForUsableValues()
{
    QFETCH(QString, text);
    QFETCH(bool, redraws);
    CopybookTab tab(context());
    if (tab.fontList->count() > 1)
        tab.fontList->setCurrentIndex(1);
    QSignalSpy redrawn(tab.previewButton, &QPushButton::clicked);
    tab.horizontalOffsetField->setText(text);
    QCOMPARE(redrawn.count() > 0, redraws);
    // A text that is no number never reaches the page as one.
    if (tab.fontList->currentIndex() > 0 && !redraws && text != QStringLiteral("30.5"))
        QCOMPARE(tab.readSettings().offsetX, 0.0);
}

void TestCopybookTab::offsetKeyFilter()
{
    CopybookTab tab(context());
    tab.horizontalOffsetField->clear();
    QTest::keyClicks(tab.horizontalOffsetField, QStringLiteral("1-2.5.x"));
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("12.5"));
    tab.horizontalOffsetField->setCursorPosition(0);
    QTest::keyClicks(tab.horizontalOffsetField, QStringLiteral("-"));
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("-12.5"));
    tab.horizontalOffsetField->setCursorPosition(0);
    QTest::keyClicks(tab.horizontalOffsetField, QStringLiteral("-"));
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("-12.5"));
}

void TestCopybookTab::systemFontShowsTheOffsets()
{
    CopybookTab tab(context());
    if (tab.fontList->count() < 2)
        QSKIP("no Chinese system font installed");
    tab.horizontalOffsetField->setText(QStringLiteral("5"));
    tab.fontList->setCurrentIndex(1);
    QVERIFY(!tab.offsetGroup->isHidden());
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("0"));
    tab.horizontalOffsetField->setText(QStringLiteral("5"));
    tab.verticalOffsetField->setText(QStringLiteral("-2"));
    CopybookSettings settings = tab.readSettings();
    QCOMPARE(settings.systemFamily, tab.fontList->family(1));
    QCOMPARE(settings.offsetX, 5.0);
    QCOMPARE(settings.offsetY, -2.0);
    tab.fontList->setCurrentIndex(0);
    QVERIFY(tab.offsetGroup->isHidden());
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("0"));
    QCOMPARE(tab.verticalOffsetField->text(), QStringLiteral("0"));
    settings = tab.readSettings();
    QVERIFY(settings.systemFamily.isEmpty());
}

// A lesson sentence typed key by key: the punctuation is left out of the
// blocks and the page count and named on one line; no box interrupts the typing.
void TestCopybookTab::lessonTextLeavesOutWhatHasNoStrokes()
{
    CopybookTab tab(context());
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    ModalWatcher watcher;
    tab.textBox->clear();
    tab.textBox->setFocus();
    typeKeys(tab.textBox, QStringLiteral("春天来了，小草绿了。"));
    QTest::qWait(50);
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(tab.textBox->text(), QStringLiteral("春天来了，小草绿了。"));
    QCOMPARE(tab.readSettings().text, QStringLiteral("春天来了小草绿了"));
    QCOMPARE(tab.pageCountLabel->text(), QStringLiteral("共：2 页A4纸")); // 8 characters × 3 rows
    QVERIFY(!tab.skippedLine->isHidden());
    QCOMPARE(tab.skippedLine->text(), QStringLiteral("已略过：，。"));
    QVERIFY(previewHasInk(tab));

    // Spaces, letters, digits and characters outside the set go the same way.
    tab.textBox->setText(QStringLiteral("天 地a1龘"));
    QCOMPARE(tab.skippedLine->text(), QStringLiteral("已略过：（空格）a1龘"));
    QCOMPARE(tab.pageCountLabel->text(), QStringLiteral("共：1 页A4纸"));
    tab.textBox->setText(QStringLiteral("天地"));
    QVERIFY(tab.skippedLine->isHidden());
    QCOMPARE(watcher.texts, QStringList());
}

void TestCopybookTab::textOfNothingButPunctuationHasNoPages()
{
    CopybookTab tab(context());
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.textBox->setText(QStringLiteral("，。"));
    QCOMPARE(tab.pageCountLabel->text(), QStringLiteral("共：0 页A4纸"));
    QCOMPARE(tab.skippedLine->text(), QStringLiteral("已略过：，。"));
    QVERIFY(!previewHasInk(tab));
    for (QPushButton *button : {tab.saveButton, tab.btnPdf, tab.printButton}) {
        ModalWatcher watcher;
        button->click();
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("没有可练习的汉字。")});
    }
}

// The right click selects the text to be typed over; no menu opens on top,
// which would take the next typed letter as its accelerator.
void TestCopybookTab::rightClickSelectsAllWithoutAMenu()
{
    CopybookTab tab(context());
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.textBox->deselect();
    QTest::mouseClick(tab.textBox, Qt::RightButton);
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(tab.textBox, &menuAsked);
    QTest::qWait(20);
    QCOMPARE(tab.textBox->selectedText(), tab.textBox->text());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestCopybookTab::swatchesAndPageArrowsHaveNames()
{
    CopybookTab tab(context());
    auto name = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    QCOMPARE(name(tab.modelColourPanel), QStringLiteral("字颜色"));
    QCOMPARE(name(tab.tracingColourPanel), QStringLiteral("描红色"));
    QCOMPARE(name(tab.frameColourPanel), QStringLiteral("框颜色"));
    QCOMPARE(name(tab.pageArrows->upButton()), QStringLiteral("下一页"));
    QCOMPARE(name(tab.pageArrows->downButton()), QStringLiteral("上一页"));
}

void TestCopybookTab::pdfOffersTheCopybooksTitle()
{
    CopybookTab tab(context());
    QString offered;
    ModalWatcher watcher([&](QWidget *modal) {
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            offered = QFileInfo(files->selectedFiles().value(0)).fileName();
            static_cast<QDialog *>(files)->reject();
        }
    });
    tab.btnPdf->click();
    QCOMPARE(offered, QStringLiteral("语文汉字字帖.pdf"));
}

void TestCopybookTab::previewStaysCentredAndTheWheelTurnsAPage()
{
    CopybookTab tab(context());
    tab.resize(1200, 700);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto centred = [&] {
        return tab.preview->x() == (tab.previewScroll->viewport()->width() - tab.preview->width()) / 2;
    };
    QTRY_VERIFY(centred());
    tab.resize(1000, 650);
    QTRY_VERIFY(centred());

    QScrollBar *bar = tab.previewScroll->verticalScrollBar();
    QVERIFY(bar->maximum() > bar->pageStep());
    QCOMPARE(bar->value(), 0);
    const QPoint inside = tab.previewScroll->viewport()->rect().center();
    QWheelEvent down(inside, tab.previewScroll->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tab.previewScroll->viewport(), &down);
    QCOMPARE(bar->value(), bar->pageStep());
    QWheelEvent up(inside, tab.previewScroll->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tab.previewScroll->viewport(), &up);
    QCOMPARE(bar->value(), 0);
    // A turn that no control of the tab takes reaches the tab: it pages the preview as well.
    QWheelEvent onTab(QPointF(1, 1), tab.mapToGlobal(QPoint(1, 1)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&tab, &onTab);
    QCOMPARE(bar->value(), bar->pageStep());
}

void TestCopybookTab::saveWritesEveryPageAndKeepsThePage()
{
    CopybookTab tab(context());
    tab.RefreshCopybookPages();
    typePage(tab, QStringLiteral("3"));
    tab.resolutionGroup->setIndex(0);
    QTemporaryDir folder;
    LastFolder().clear();
    {
        ModalWatcher watcher(ChoosingPath(folder.path()));
        tab.saveButton->click();
        QCOMPARE(watcher.texts,
                 (QStringList{QStringLiteral("QFileDialog"), QStringLiteral("保存完毕！")}));
    }
    QCOMPARE(LastFolder(), folder.path() + QLatin1Char('/'));
    QStringList expected;
    for (int page = 1; page <= 7; ++page)
        expected << QStringLiteral("%1.jpg").arg(page);
    QStringList written = QDir(folder.path()).entryList(QDir::Files);
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(written, expected);
    QCOMPARE(QImage(folder.filePath(QStringLiteral("7.jpg"))).size(), QSize(794, 1123));
    QCOMPARE(tab.CopybookPage(), 3);
    QCOMPARE(tab.pageField->currentText(), QStringLiteral("3"));
}

void TestCopybookTab::cancelledFolderChoiceWritesNothing()
{
    CopybookTab tab(context());
    ModalWatcher watcher; // rejects the folder dialog
    tab.saveButton->click();
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("QFileDialog")});
}

void TestCopybookTab::printWritesTheJobAfterClearingTheLastOne()
{
    QTemporaryDir work;
    AppContext &c = context();
    const QString keptWorkFolder = c.WorkFolder;
    c.WorkFolder = work.path() + QLatin1Char('/');
    CopybookTab tab(c);
    tab.resolutionGroup->setIndex(0);
    tab.rowsPerCharacterList->setCurrentIndex(14); // one character per page; the space is left out
    tab.textBox->setText(QStringLiteral("天地 人"));
    typePage(tab, QStringLiteral("2"));
    {
        QFile stale(work.filePath(QStringLiteral("3.jpg")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("an earlier job's page");
    }
    bool disabledDuringJob = false;
    ModalWatcher watcher([&](QWidget *modal) {
        disabledDuringJob = !tab.printButton->isEnabled() && !tab.saveGroup->isEnabled();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->accept();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject(); // the print dialog: nothing is printed
    });
    tab.printButton->click();
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("QPrintDialog")});
    QVERIFY(disabledDuringJob);
    QVERIFY(tab.printButton->isEnabled() && tab.saveGroup->isEnabled());
    QVERIFY(QFile::exists(work.filePath(QStringLiteral("1.jpg"))));
    // The earlier job's file gave way to this job's third page, 人.
    QCOMPARE(QImage(work.filePath(QStringLiteral("3.jpg"))).size(), QSize(794, 1123));
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("4.jpg"))));
    QCOMPARE(tab.CopybookPage(), 2);
    c.WorkFolder = keptWorkFolder;
}

void TestCopybookTab::printingToPdfGivesOneSheetPerPage()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    CopybookSettings settings;
    settings.text = CopybookSampleText;
    PageFileJob job{7, folder, PictureType::Jpg, Resolution::Dpi96, {}};
    job.drawPage = [settings](QPainter &p, const StrokeFontSet &fonts, QSizeF sheet, int page) {
        return CopybookPageLayout(p, fonts, settings, sheet.width(), sheet.height(), page).complete
                   ? QString()
                   : QStringLiteral("stopped");
    };
    QCOMPARE(WritePageFiles(TestData().fonts, job, 2).written, 7);
    const QStringList files = PageFilePaths(folder, 7, PictureType::Jpg);

    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPagePrinter(printer, QStringLiteral("语文汉字字帖"), 7);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(all);
        QVERIFY(PrintPageFilesOn(printer, files));
    }
    QCOMPARE(pdfPageCount(all), 7);

    const QString range = dir.filePath(QStringLiteral("range.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPagePrinter(printer, QStringLiteral("语文汉字字帖"), 7);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(range);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 4);
        QVERIFY(PrintPageFilesOn(printer, files));
    }
    QCOMPARE(pdfPageCount(range), 3);
}

void TestCopybookTab::fontListWritesEachNameInItsFont()
{
    FontList list;
    QCOMPARE(list.itemText(0), QStringLiteral("楷体（默认）"));
    QCOMPARE(list.maxVisibleItems(), 26);
    QCOMPARE(list.font().pointSize(), FontList::ChosenPointSize);
    QCOMPARE(list.displayFamily(0), QStringLiteral("楷体"));
    QStyleOptionViewItem option;
    option.initFrom(list.view());
    QCOMPARE(list.itemDelegate()->sizeHint(option, list.model()->index(0, 0)).height(), FontList::ItemHeight);
    for (int i = 1; i < list.count(); ++i) {
        QVERIFY(!list.itemText(i).startsWith(QLatin1Char('@')));
        QCOMPARE(list.displayFamily(i), list.family(i));
    }

    // Opened, the list is wide enough for every name in its own family.
    list.show();
    list.showPopup();
    for (int i = 0; i < list.count(); ++i) {
        const QFontMetrics metrics(QFont(list.displayFamily(i), FontList::ListPointSize));
        QVERIFY2(list.view()->viewport()->width() >= metrics.horizontalAdvance(list.itemText(i)),
                 qPrintable(list.itemText(i)));
    }
    list.hidePopup();
}

// On this machine: Noto's collections offer their SC faces only, never the
// Japanese, Korean, traditional or monospaced ones.
void TestCopybookTab::fontListOffersOnlySimplifiedChineseFaces()
{
    FontList list;
    QStringList families;
    for (int i = 1; i < list.count(); ++i)
        families << list.family(i);
    static const QRegularExpression otherForms(QStringLiteral("\\b(JP|KR|TC|HK|TW|Mono)\\b"));
    for (const QString &family : families)
        QVERIFY2(!otherForms.match(family).hasMatch(), qPrintable(family));
    for (const QString &expected : {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")})
        if (QFontDatabase::hasFamily(expected))
            QVERIFY2(families.contains(expected), qPrintable(families.join(u',')));
}

void TestCopybookTab::fontChoiceKeepsTheSimplifiedVariantByItsChineseName()
{
    const QString noto = QStringLiteral("/fonts/NotoSansCJK-Regular.ttc");
    const QString notoBold = QStringLiteral("/fonts/NotoSansCJK-Bold.ttc");
    const QString wqy = QStringLiteral("/fonts/wqy-zenhei.ttc");
    const QString ukai = QStringLiteral("/fonts/ukai.ttc");
    auto face = [](const QString &family, const QString &file, const QString &chinese = {}) {
        InstalledFace f{family, {{family, QStringLiteral("en")}}, file};
        if (!chinese.isEmpty())
            f.names.append({chinese, QStringLiteral("zh-cn")});
        return f;
    };
    QList<InstalledFace> faces;
    for (const QString &file : {noto, notoBold})
        for (const QString &region : {"JP", "KR", "SC", "TC", "HK"}) {
            faces << face(QStringLiteral("Noto Sans CJK ") + region, file);
            faces << face(QStringLiteral("Noto Sans Mono CJK ") + region, file);
        }
    faces << face(QStringLiteral("WenQuanYi Zen Hei"), wqy, QStringLiteral("文泉驿正黑"))
          << face(QStringLiteral("WenQuanYi Zen Hei Mono"), wqy, QStringLiteral("文泉驿等宽正黑"))
          << face(QStringLiteral("WenQuanYi Zen Hei Sharp"), wqy, QStringLiteral("文泉驿点阵正黑"));
    faces << face(QStringLiteral("AR PL UKai TW"), ukai) << face(QStringLiteral("AR PL UKai CN"), ukai, QStringLiteral("文鼎PL中楷"))
          << face(QStringLiteral("AR PL UKai HK"), ukai) << face(QStringLiteral("AR PL UKai TW MBE"), ukai);
    faces << face(QStringLiteral("Source Han Serif JP"), QStringLiteral("/fonts/SourceHanSerifJP.otf"))
          << face(QStringLiteral("LXGW WenKai"), QStringLiteral("/fonts/LXGWWenKai.ttf"), QStringLiteral("霞鹜文楷"))
          << face(QStringLiteral("@SimSun"), QStringLiteral("/fonts/simsun-vertical.ttf"));
    QStringList chosen; // family = name shown, in the list's order
    for (const FontChoice &choice : ChooseSimplifiedChineseFonts(faces))
        chosen << choice.family + QStringLiteral(" = ") + choice.displayName;
    QCOMPARE(chosen, (QStringList{QStringLiteral("Noto Sans CJK SC = Noto Sans CJK SC"),
                                  QStringLiteral("WenQuanYi Zen Hei = 文泉驿正黑"),
                                  QStringLiteral("AR PL UKai CN = 文鼎PL中楷"),
                                  QStringLiteral("LXGW WenKai = 霞鹜文楷")}));
}

QTEST_MAIN(TestCopybookTab)
#include "test_copybook_tab.moc"
