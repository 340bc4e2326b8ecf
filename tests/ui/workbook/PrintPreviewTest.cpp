// The print preview pages through a sheet's pages as they print, at its zoom, and prints them
// through the system's print dialog; the PDF saved from the window is told when it cannot be
// written, and leaves no file behind.

#include "ui/workbook/PrintPreview.h"

#include "WorkbookFixture.h"
#include "support/FileSizeLimit.h"
#include "support/Patience.h"
#include "support/PdfMeasures.h"
#include "ui/print/CupsScheduler.h"
#include "ui/print/PrintJob.h"
#include "ui/workbook/PrintCommands.h"
#include "ui/workbook/PrintTexts.h"
#include "ui/workbook/SheetGrid.h"
#include "ui/workbook/WorkbookWindow.h"
#include "ui/workbook/WorkbookWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ui::testing {
namespace {

class PrintPreviewTest : public WorkbookFixture {
protected:
    PrintPreviewTest() {
        guests->range(u"A1"_s).setValue(xl::Value(u"ご列席者"_s));
        guests->range(u"A100"_s).setValue(xl::Value(u"最後の行"_s)); // a second page
    }

    // The guest list filled down several pages and printed whole to a PDF in `dir`: the PDF's path.
    QString guestsOverPagesPrintedIn(const QTemporaryDir& dir) {
        for (int row = 1; row <= 260; ++row)
            guests->range(u"A%1"_s.arg(row)).setValue(xl::Value(u"行%1"_s.arg(row)));
        const QString whole = dir.filePath(u"whole.pdf"_s);
        EXPECT_EQ(writePdf(whole, {guests}, occasionOf(*book)), PdfFailure::None);
        return whole;
    }

    // The share of a picture's pixels that are not white.
    static double ink(const QImage& picture) {
        qint64 inked = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                inked += picture.pixel(x, y) != qRgb(255, 255, 255);
        return double(inked) / (double(picture.width() / 2) * (picture.height() / 2));
    }
};

} // namespace

TEST_F(PrintPreviewTest, ThePreviewPagesThroughTheSheetAtItsZoom) {
    PrintPreview preview({guests});
    preview.show();
    ASSERT_EQ(preview.pageCount(), 2);
    auto* number = preview.findChild<QLabel*>(u"PageNumber"_s);
    auto* previous = preview.findChild<QPushButton*>(u"PreviousPage"_s);
    auto* next = preview.findChild<QPushButton*>(u"NextPage"_s);
    ASSERT_TRUE(number && previous && next);
    EXPECT_EQ(number->text(), u"1 / 2 ページ"_s);
    EXPECT_FALSE(previous->isEnabled());

    const QImage first = preview.pagePicture();
    // A4 upright at the print's resolution.
    EXPECT_NEAR(double(first.height()) / first.width(), 297.0 / 210, 0.01);
    EXPECT_GT(ink(first), 0.0);
    QTest::mouseClick(next, Qt::LeftButton); // as the planner clicks it
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(number->text(), u"2 / 2 ページ"_s);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_NE(preview.pagePicture(), first);

    auto* zoom = preview.findChild<QComboBox*>(u"Zoom"_s);
    ASSERT_TRUE(zoom);
    zoom->setCurrentIndex(zoom->findData(2.0));
    EXPECT_DOUBLE_EQ(preview.zoom(), 2.0);
    EXPECT_NEAR(preview.pagePicture().width(), 2 * first.width(), 2);
}

// The preview opens whole on the screen, its frame and buttons within the screen's free area, on
// a laptop's 1366 × 768 as on a larger one (ui_workbook_print_preview_on_x11 runs it under a
// window manager, which frames it).
TEST_F(PrintPreviewTest, ThePreviewOpensWholeOnTheScreen) {
    PrintPreview preview({guests});
    preview.show();
    const QRect area = preview.screen()->availableGeometry();
    if (QGuiApplication::platformName() == u"xcb") {
        // Framed once the window manager has mapped it.
        ASSERT_TRUE(testsupport::spinUntil(
            [&] { return preview.frameGeometry().size() != preview.geometry().size(); }));
    }
    EXPECT_TRUE(area.contains(preview.frameGeometry()))
        << "frame " << preview.frameGeometry().width() << "x" << preview.frameGeometry().height()
        << "+" << preview.frameGeometry().x() << "+" << preview.frameGeometry().y() << " on "
        << area.width() << "x" << area.height();
    for (const char* button : {"PreviousPage", "NextPage", "PrintButton", "ClosePreview"}) {
        auto* shown = preview.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(shown, nullptr) << button;
        EXPECT_TRUE(area.contains(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())))
            << button;
    }
}

TEST_F(PrintPreviewTest, AnEmptySheetPreviewsNoPage) {
    PrintPreview preview({seats});
    EXPECT_EQ(preview.pageCount(), 0);
    EXPECT_EQ(preview.findChild<QLabel*>(u"PageNumber"_s)->text(), u"0 / 0 ページ"_s);
    EXPECT_TRUE(preview.pagePicture().isNull());
}

// A folder that cannot take the file: one that is not there, and one the user may not write in
// (a folder made read-only; to root, who may write in any such folder, the system's /sys, in
// which no process may make a file).
TEST_F(PrintPreviewTest, APdfThatCannotBeCreatedIsToldAndLeavesNoFile) {
    QTemporaryDir dir;
    QTemporaryDir readOnly;
    ASSERT_TRUE(QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool root = ::geteuid() == 0;
    for (const QString& nowhere :
         {dir.filePath(u"missing/event.pdf"_s),
          root ? u"/sys/event.pdf"_s : QDir(readOnly.path()).filePath(u"event.pdf"_s)}) {
        SCOPED_TRACE(nowhere.toStdString());
        prompt.clear();
        prompt.answerText(nowhere).answer(Answer::Ok);
        printing::savePdf(nullptr, {guests});
        EXPECT_EQ(prompt.messageTexts(), QStringList{kPdfCannotCreate.toString()});
        EXPECT_FALSE(QFile::exists(nowhere));
    }
    EXPECT_TRUE(QDir(readOnly.path()).isEmpty());
    QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A name without the extension gets it.
    prompt.clear();
    prompt.answerText(dir.filePath(u"event"_s));
    printing::savePdf(nullptr, {guests});
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(u"event.pdf"_s)));
}

// A name typed without ".pdf" is saved with it: where a file of that name is already there, the
// planner is asked before it is replaced, as the file dialog asks for the name it was given.
TEST_F(PrintPreviewTest, APdfNamedWithoutItsExtensionReplacesAFileOnlyWhenThePlannerSaysSo) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"席次表.pdf"_s);
    const auto planners = [&] {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the chart saved before");
    }
    const QString question = kPdfReplaceQuestion.toString().arg(u"席次表.pdf"_s);
    struct Case {
        Answer answer;
        bool replaced;
    };
    for (const Case& c : {Case{Answer::No, false}, Case{Answer::Yes, true}}) {
        SCOPED_TRACE(c.replaced ? "replaced" : "kept");
        prompt.clear();
        prompt.answerText(dir.filePath(u"席次表"_s)).answer(c.answer);
        printing::savePdf(nullptr, {guests});
        EXPECT_EQ(prompt.messageTexts(), QStringList{question});
        EXPECT_EQ(planners() != QByteArray("the chart saved before"), c.replaced);
        EXPECT_EQ(planners().startsWith("%PDF"), c.replaced);
    }
    // The name given whole: the file dialog has asked already.
    prompt.clear();
    prompt.answerText(pdf);
    printing::savePdf(nullptr, {guests});
    EXPECT_TRUE(prompt.messageTexts().isEmpty()) << prompt.messageTexts().join(u'\n').toStdString();
}

// A disk that fills part way through the PDF: the planner is told, and the file of that name is as
// it was (docs/decisions.md, "A PDF is written whole or not at all").
TEST_F(PrintPreviewTest, APdfThatTheDiskCannotHoldIsToldAndLeavesTheFileAsItWas) {
    for (int row = 1; row <= 600; row += 3)
        guests->range(u"A%1"_s.arg(row)).setValue(xl::Value(u"ご列席者 %1"_s.arg(row)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"event.pdf"_s);
    {
        QFile planners(pdf);
        ASSERT_TRUE(planners.open(QIODevice::WriteOnly));
        planners.write("the planner's own file");
    }
    prompt.answerText(pdf).answer(Answer::Ok);
    {
        const testsupport::FileSizeLimit fullAfter(4096);
        printing::savePdf(nullptr, {guests});
    }
    EXPECT_TRUE(prompt.messageTexts().contains(kPdfCannotWrite.toString()))
        << prompt.messageTexts().join(u'\n').toStdString();
    QFile planners(pdf);
    ASSERT_TRUE(planners.open(QIODevice::ReadOnly));
    EXPECT_EQ(planners.readAll(), QByteArray("the planner's own file"));
}

// The preview's 印刷… opens the system's print dialog; its printer to a PDF file prints the
// preview's pages there, as the planner chooses it in the dialog.
TEST_F(PrintPreviewTest, ThePreviewPrintsToThePrinterTheDialogChooses) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"printed.pdf"_s);
    PrintPreview preview({guests});
    preview.show();
    auto* print = preview.findChild<QPushButton*>(u"PrintButton"_s);
    ASSERT_TRUE(print);
    bool answered = false;
    // The dialog is modal: it is answered from the event loop once it shows.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        // The dialog's printer to a file: its name is the dialog's own field.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        if (auto* name = dialog->findChild<QLineEdit*>(u"filename"_s))
            name->setText(pdf);
        answered = true;
        dialog->accept();
    });
    poll.start(10);
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_TRUE(answered);
    EXPECT_TRUE(prompt.messageTexts().isEmpty()) << prompt.messageTexts().join(u'\n').toStdString();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
}

namespace {

// Answers the print dialog, once it shows, with its printer to the PDF file `pdf`.
void answerPrintDialogWithFile(QTimer& poll, const QString& pdf, bool& answered) {
    QObject::connect(&poll, &QTimer::timeout, [&poll, pdf, &answered] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        if (auto* name = dialog->findChild<QLineEdit*>(u"filename"_s))
            name->setText(pdf);
        answered = true;
        dialog->accept();
    });
    poll.start(10);
}

// The same, with the pages `from` to `to` chosen in the dialog.
void answerPrintDialogWithPages(QTimer& poll, const QString& pdf, int from, int to,
                                bool& answered) {
    QObject::connect(&poll, &QTimer::timeout, [&poll, pdf, from, to, &answered] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        if (auto* name = dialog->findChild<QLineEdit*>(u"filename"_s))
            name->setText(pdf);
        // As the planner sets them: the range's choice and its two boxes.
        auto* range = dialog->findChild<QRadioButton*>(u"printRange"_s);
        auto* first = dialog->findChild<QSpinBox*>(u"from"_s);
        auto* last = dialog->findChild<QSpinBox*>(u"to"_s);
        if (!range || !first || !last) {
            dialog->reject();
            return;
        }
        range->setChecked(true);
        last->setValue(to);
        first->setValue(from);
        answered = true;
        dialog->accept();
    });
    poll.start(10);
}

} // namespace

// Pages chosen in the print dialog that the job does not reach: told as such, with the job's own
// count, not as a sheet with nothing to print; pages it reaches print.
TEST_F(PrintPreviewTest, PagesChosenBeyondTheLastAreToldWithTheJobsCount) {
    QTemporaryDir dir;
    const struct {
        int from;
        int to;
        QStringList messages;
        int printed;
    } cases[] = {
        {7, 9, {kNoPageInRange.toString().arg(7).arg(9).arg(2)}, 0},
        {2, 2, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        prompt.clear();
        if (!c.messages.isEmpty())
            prompt.answer(Answer::Ok);
        const QString pdf = dir.filePath(u"pages-%1.pdf"_s.arg(c.from));
        QTimer poll;
        bool answered = false;
        answerPrintDialogWithPages(poll, pdf, c.from, c.to, answered);
        printing::print(nullptr, {guests});
        ASSERT_TRUE(answered);
        EXPECT_EQ(prompt.messageTexts(), c.messages);
        EXPECT_EQ(QFile::exists(pdf), c.printed > 0);
        if (c.printed > 0 && testsupport::pdfMeasuringToolsAvailable()) {
            EXPECT_EQ(testsupport::measurePdf(pdf).size(), c.printed);
        }
    }
}

// A printer that cannot take the job (the dialog's printer to a file in a folder that is not
// there, as a printer that has gone) and a sheet with nothing to print are told in Japanese, and
// no file is left.
TEST_F(PrintPreviewTest, APrintThatCannotBeDoneIsTold) {
    QTemporaryDir dir;
    const struct {
        const char* what;
        bool empty;
        QString pdf;
        QStringView message;
    } cases[] = {
        {"a printer that cannot start", false, dir.filePath(u"missing/printed.pdf"_s),
         kPrinterFailed},
        {"an empty sheet", true, dir.filePath(u"empty.pdf"_s), kNothingToPrint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        prompt.answer(Answer::Ok);
        QTimer poll;
        bool answered = false;
        answerPrintDialogWithFile(poll, c.pdf, answered);
        printing::print(nullptr, {c.empty ? seats : guests});
        ASSERT_TRUE(answered);
        EXPECT_EQ(prompt.messageTexts(), QStringList{c.message.toString()});
        EXPECT_FALSE(QFile::exists(c.pdf));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

namespace {

// Sends input through the X server as a user's keyboard and mouse do (xdotool): it reaches the
// window the window manager made active, as a planner's keys and clicks do.
bool xInput(const QStringList& arguments) {
    QProcess tool;
    tool.start(u"xdotool"_s, arguments);
    return testsupport::waitForExit(tool) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

bool clickOn(QWidget* widget) {
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return xInput({u"mousemove"_s, u"--sync"_s, QString::number(centre.x()),
                   QString::number(centre.y()), u"click"_s, u"1"_s});
}

} // namespace

// Under a window system with a window manager (ui_workbook_print_preview_on_x11), with the keys
// and clicks of the X server: Page Down, Page Up and the page buttons turn the pages, Ctrl+P
// opens the print dialog, and its printer to a PDF file, taken with Return, prints the
// preview's pages there.
TEST_F(PrintPreviewTest, KeysAndClicksOfTheWindowSystemPageThroughAndPrint) {
    if (QGuiApplication::platformName() != u"xcb" ||
        QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        GTEST_SKIP() << "needs an X display and xdotool (ui_workbook_print_preview_on_x11)";
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    PrintPreview preview({guests});
    preview.show();
    preview.activateWindow();
    ASSERT_TRUE(testsupport::spinUntil([&] { return QApplication::activeWindow() == &preview; }));
    auto* next = preview.findChild<QPushButton*>(u"NextPage"_s);
    auto* previous = preview.findChild<QPushButton*>(u"PreviousPage"_s);
    auto* number = preview.findChild<QLabel*>(u"PageNumber"_s);
    ASSERT_TRUE(next && previous && number);
    const auto turnsTo = [&](int page) {
        return testsupport::spinUntil([&] { return preview.currentPage() == page; });
    };

    ASSERT_TRUE(xInput({u"key"_s, u"Next"_s}));
    EXPECT_TRUE(turnsTo(1)) << "Page Down";
    EXPECT_EQ(number->text(), u"2 / 2 ページ"_s);
    ASSERT_TRUE(xInput({u"key"_s, u"Prior"_s}));
    EXPECT_TRUE(turnsTo(0)) << "Page Up";
    ASSERT_TRUE(clickOn(next));
    EXPECT_TRUE(turnsTo(1)) << "次のページ clicked";
    ASSERT_TRUE(clickOn(previous));
    EXPECT_TRUE(turnsTo(0)) << "前のページ clicked";

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"printed.pdf"_s);
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
            return;
        poll.stop();
        // The dialog's printer to a file, its name typed in the dialog's own field; Return
        // prints, as the dialog's default button.
        auto* name = dialog->findChild<QLineEdit*>(u"filename"_s);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        if (name) {
            name->setText(pdf);
            name->setFocus();
        }
        answered = xInput({u"key"_s, u"Return"_s});
    });
    poll.start(10);
    ASSERT_TRUE(xInput({u"key"_s, u"ctrl+p"_s}));
    ASSERT_TRUE(testsupport::spinUntil([&] { return answered && QFile::exists(pdf); }))
        << "the print dialog opened and printed";
    EXPECT_TRUE(prompt.messageTexts().isEmpty()) << prompt.messageTexts().join(u'\n').toStdString();
    const QList<testsupport::PdfPage> pages = testsupport::measurePdf(pdf);
    ASSERT_EQ(pages.size(), preview.pageCount());
    ASSERT_FALSE(pages[0].words.isEmpty());
    ASSERT_FALSE(pages[1].words.isEmpty());
    // The PDF's text names some ideographs by their radicals (docs/decisions.md, "Printing: where
    // the program's pages and LibreOffice's differ"): read as the characters they stand for.
    const auto read = [](const QString& word) {
        return word.normalized(QString::NormalizationForm_KC);
    };
    EXPECT_EQ(read(pages[0].words.front().text), u"ご列席者"_s);
    EXPECT_EQ(read(pages[1].words.front().text), u"最後の行"_s);
}

// The workbook window's commands: 印刷プレビュー shows the sheet in view; 印刷… (Ctrl+P) and
// PDF保存 print the workbook's visible sheets in order, the hidden one left out.
TEST_F(PrintPreviewTest, TheWindowPreviewsTheSheetInViewAndPrintsTheVisibleSheets) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    seats->range(u"A1"_s).setValue(xl::Value(u"席次"_s));
    auto hidden = book->addSheet(nullptr, seats.get(), u"管理"_s);
    hidden->range(u"A1"_s).setValue(xl::Value(u"管理表"_s));
    hidden->setVisible(xl::SheetVisibility::Hidden);
    guests->activate();
    WorkbookWindows windows{app};
    windows.setArea({0, 0, 1000, 700});
    windows.show();
    QApplication::processEvents();
    WorkbookWindow* window = windows.activeWidget();
    ASSERT_NE(window, nullptr);
    // The shortcut is the window's: it takes the keys once the window is active.
    window->activateWindow();
    ASSERT_TRUE(testsupport::spinUntil([&] { return QApplication::activeWindow() == window; }));
    window->grid().setFocus();

    int previewed = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<PrintPreview*>(QApplication::activeModalWidget());
        if (!preview || !preview->isVisible())
            return;
        poll.stop();
        previewed = preview->pageCount();
        preview->accept();
    });
    poll.start(10);
    auto* previewButton = window->findChild<QToolButton*>(u"PreviewButton"_s);
    ASSERT_NE(previewButton, nullptr);
    previewButton->click();
    EXPECT_EQ(previewed, 2) << "the guest list's two pages";

    // The first word of each page printed.
    auto firstWords = [](const QString& pdf) {
        QStringList words;
        for (const testsupport::PdfPage& page : testsupport::measurePdf(pdf))
            words << (page.words.isEmpty()
                          ? QString()
                          : page.words.front().text.normalized(QString::NormalizationForm_KC));
        return words;
    };
    const QStringList visibleSheets{u"ご列席者"_s, u"最後の行"_s, u"席次"_s};
    QTemporaryDir dir;
    // 印刷… by its button and, on a window system, by Ctrl+P: the offscreen platform delivers no
    // shortcut (ui_workbook_print_preview_on_x11 runs this under a window manager).
    auto* printButton = window->findChild<QToolButton*>(u"PrintButton"_s);
    ASSERT_NE(printButton, nullptr);
    std::vector<std::pair<QString, std::function<void()>>> triggers{{u"button"_s, [&] {
                                                                         printButton->click();
                                                                     }}};
    if (QGuiApplication::platformName() != u"offscreen")
        triggers.emplace_back(
            u"Ctrl+P"_s, [&] { QTest::keyClick(&window->grid(), Qt::Key_P, Qt::ControlModifier); });
    for (const auto& [how, trigger] : triggers) {
        SCOPED_TRACE(how.toStdString());
        const QString printed = dir.filePath(how.left(1) + u"printed.pdf"_s);
        QTimer dialogPoll;
        bool answered = false;
        answerPrintDialogWithFile(dialogPoll, printed, answered);
        trigger();
        ASSERT_TRUE(answered) << "the print dialog opens";
        EXPECT_EQ(firstWords(printed), visibleSheets);
    }

    const QString saved = dir.filePath(u"saved.pdf"_s);
    prompt.answerText(saved);
    auto* pdfButton = window->findChild<QToolButton*>(u"SavePdfButton"_s);
    ASSERT_NE(pdfButton, nullptr);
    pdfButton->click();
    EXPECT_EQ(firstWords(saved), visibleSheets);
    EXPECT_TRUE(prompt.messageTexts().isEmpty()) << prompt.messageTexts().join(u'\n').toStdString();
}

} // namespace ui::testing

namespace ui::testing {
namespace {

// Drives the print dialog, once it shows, as the planner does: the printer to a PDF file named
// `pdf`, its options shown, "Pages" chosen and `list` typed into its field, then 印刷. On a window
// system the clicks and keys are the X server's (xdotool). How the dialog answered is kept: shut
// as it prints, kept open (the program's message told why), or refused with Qt's own message.
class PageListAnswer {
public:
    PageListAnswer(QString list, QString pdf, const ScriptedPrompt& prompt)
        : list_(std::move(list))
        , pdf_(std::move(pdf))
        , prompt_(prompt) {
        QObject::connect(&choose_, &QTimer::timeout, [this] { chooseInDialog(); });
        QObject::connect(&watch_, &QTimer::timeout, [this] { watchAnswer(); });
        choose_.start(10);
    }
    // The same with the system's queue `queue` as the printer, and of the pages listed those of
    // the dialog's "Page Set" at `pageSet` (0 all, 1 odd, 2 even).
    static std::unique_ptr<PageListAnswer> onQueue(QString list, QString queue,
                                                   const ScriptedPrompt& prompt, int pageSet = 0) {
        auto answer = std::make_unique<PageListAnswer>(std::move(list), QString(), prompt);
        answer->queue_ = std::move(queue);
        answer->pageSet_ = pageSet;
        return answer;
    }
    PageListAnswer(const PageListAnswer&) = delete;
    PageListAnswer& operator=(const PageListAnswer&) = delete;

    bool answered = false;
    bool keptOpen = false;
    bool refusedByQt = false;
    QString typed; // what the field held once the list was typed

private:
    static bool onWindowSystem() {
        return QGuiApplication::platformName() == u"xcb" &&
               !QStandardPaths::findExecutable(u"xdotool"_s).isEmpty();
    }

    void click(QAbstractButton* button) {
        if (onWindowSystem())
            clickOn(button);
        else
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void chooseInDialog() {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() ||
            (onWindowSystem() && QApplication::activeWindow() != dialog))
            return;
        choose_.stop();
        dialog_ = dialog;
        auto* printers = dialog->findChild<QComboBox*>(u"printers"_s);
        auto* name = dialog->findChild<QLineEdit*>(u"filename"_s);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        auto* choice = dialog->findChild<QRadioButton*>(u"pagesRadioButton"_s);
        auto* field = dialog->findChild<QLineEdit*>(u"pagesLineEdit"_s);
        if (!printers || !name || !buttons || !choice || !field) {
            dialog->reject();
            return;
        }
        if (queue_.isEmpty()) {
            printers->setCurrentIndex(printers->count() - 1); // the printer to a PDF file
            name->setText(pdf_);
        } else {
            printers->setCurrentIndex(printers->findText(queue_));
            if (printers->currentText() != queue_) {
                dialog->reject();
                return;
            }
        }
        // The options, folded away at first: the button beside 印刷 and キャンセル.
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
                click(button);
        if (!testsupport::spinUntil([&] { return choice->isVisible(); }) || !choice->isEnabled()) {
            dialog->reject();
            return;
        }
        // The window manager may still move the dialog it has just made taller: clicked again
        // where it stands until the choice takes the click.
        const QDeadlineTimer hang(testsupport::kHangGuardMs);
        while (!choice->isChecked() && !hang.hasExpired()) {
            click(choice);
            QGuiApplication::sync();
            QCoreApplication::processEvents();
        }
        const bool ascii =
            std::all_of(list_.begin(), list_.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii) {
            // Text of a Japanese input method comes as the text it commits, not as keys.
            field->setFocus();
            QInputMethodEvent commit;
            commit.setCommitString(list_);
            QCoreApplication::sendEvent(field, &commit);
        } else if (onWindowSystem()) {
            // What the X server sent for the tool's clicks and keys has reached the field once
            // the program and the server are in step.
            clickOn(field);
            QGuiApplication::sync();
            QCoreApplication::processEvents();
            xInput({u"type"_s, u"--delay"_s, u"20"_s, list_});
            QGuiApplication::sync();
            QCoreApplication::processEvents();
        } else {
            field->setFocus();
            QTest::keyClicks(field, list_);
        }
        if (pageSet_ != 0) {
            auto* set = dialog->findChild<QComboBox*>(u"pageSetCombo"_s);
            if (!set || !set->isVisible() || !set->isEnabled()) {
                dialog->reject();
                return;
            }
            set->setCurrentIndex(pageSet_);
        }
        typed = field->text();
        answered = true;
        watch_.start(10);
        click(buttons->button(QDialogButtonBox::Ok));
    }

    void watchAnswer() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            watch_.stop();
            refusedByQt = true;
            box->reject();
            QTimer::singleShot(0, dialog_, [dialog = dialog_] { dialog->reject(); });
            return;
        }
        if (!dialog_)
            return;
        if (!dialog_->isVisible()) {
            watch_.stop();
            return;
        }
        // Still open once the program's message was given: the list was refused.
        if (!prompt_.messageTexts().isEmpty()) {
            watch_.stop();
            keptOpen = true;
            dialog_->reject();
        }
    }

    QString list_;
    QString pdf_;
    QString queue_;
    int pageSet_ = 0;
    const ScriptedPrompt& prompt_;
    QTimer choose_;
    QTimer watch_;
    QPointer<QPrintDialog> dialog_;
};

// A queue's backend that keeps the job's options (its fifth argument) and the job, each written
// whole before it appears.
const QString kKeepingBackend = uR"(job="${6:-/dev/stdin}"
printf '%s' "$5" > "$RECEIVED/options.part" && mv "$RECEIVED/options.part" "$RECEIVED/options"
cat "$job" > "$RECEIVED/job.part" && mv "$RECEIVED/job.part" "$RECEIVED/job.pdf")"_s;

// The first word of each page of a PDF.
QStringList firstWordsOf(const QString& pdf) {
    QStringList words;
    for (const testsupport::PdfPage& page : testsupport::measurePdf(pdf))
        words << (page.words.isEmpty()
                      ? QString()
                      : page.words.front().text.normalized(QString::NormalizationForm_KC));
    return words;
}

} // namespace

// The print dialog's "Pages" list, typed as the planner types it (ui_workbook_print_preview_on_x11
// types it with the X server's keys): the pages listed print, in order, and no other; a list
// that names no pages keeps the dialog open with a message that says how to write one, and
// prints nothing. Qt's dialog alone refuses every list and offers none for a PDF file
// (SystemPrintDialog).
TEST_F(PrintPreviewTest, ThePrintDialogsPageListPrintsThePagesListed) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    QTemporaryDir dir;
    const QStringList pages = firstWordsOf(guestsOverPagesPrintedIn(dir));
    ASSERT_GE(pages.size(), 5);

    const struct {
        QString list;
        QStringList printed; // empty: refused
    } cases[] = {
        {u"1-2,4"_s, {pages[0], pages[1], pages[3]}},
        {u"５，１"_s, {pages[0], pages[4]}}, // full-width, from a Japanese input method
        {u"3-1"_s, {}},
        {u"二"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        prompt.clear();
        if (c.printed.isEmpty())
            prompt.answer(Answer::Ok);
        const QString pdf = dir.filePath(u"listed.pdf"_s);
        QFile::remove(pdf);
        PageListAnswer answer(c.list, pdf, prompt);
        printing::print(nullptr, {guests});
        ASSERT_TRUE(answer.answered) << "the dialog offered its page list";
        EXPECT_EQ(answer.typed, c.list);
        EXPECT_FALSE(answer.refusedByQt) << "Qt's dialog refused the list";
        if (c.printed.isEmpty()) {
            EXPECT_TRUE(answer.keptOpen);
            EXPECT_EQ(prompt.messageTexts(),
                      QStringList{kPageListUnreadable.toString().arg(c.list)});
            EXPECT_FALSE(QFile::exists(pdf));
        } else {
            EXPECT_TRUE(prompt.messageTexts().isEmpty())
                << prompt.messageTexts().join(u'\n').toStdString();
            EXPECT_EQ(firstWordsOf(pdf), c.printed);
        }
    }
}

// The page list on a printer of the system's queues (a CUPS scheduler of the test's own): the
// queue gets the pages listed, once. Qt's dialog hands the queue its list besides the printer's
// (as "page-ranges"): the queue would choose again among the pages the program chose.
TEST_F(PrintPreviewTest, ThePageListOnAQueuePrintsThePagesListedOnce) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    if (!testsupport::CupsScheduler::installed())
        GTEST_SKIP() << "CUPS's scheduler is not installed (scripts/deps.sh installs it)";
    QTemporaryDir dir;
    const QStringList pages = firstWordsOf(guestsOverPagesPrintedIn(dir));
    ASSERT_GE(pages.size(), 4);

    testsupport::CupsScheduler scheduler;
    ASSERT_TRUE(scheduler.running()) << scheduler.failure().toStdString();
    ASSERT_TRUE(scheduler.addQueue(u"Office"_s, kKeepingBackend))
        << scheduler.failure().toStdString();
    const QDir received(scheduler.received());

    const auto answer = PageListAnswer::onQueue(u"2,4"_s, u"Office"_s, prompt);
    printing::print(nullptr, {guests});
    ASSERT_TRUE(answer->answered) << "the dialog offered its page list for the queue";
    ASSERT_FALSE(answer->refusedByQt) << "Qt's dialog refused the list";
    EXPECT_TRUE(prompt.messageTexts().isEmpty()) << prompt.messageTexts().join(u'\n').toStdString();
    ASSERT_TRUE(testsupport::spinUntil([&] {
        return QFile::exists(received.filePath(u"job.pdf"_s));
    })) << "the queue printed the job";
    EXPECT_EQ(firstWordsOf(received.filePath(u"job.pdf"_s)), (QStringList{pages[1], pages[3]}));
    QFile options(received.filePath(u"options"_s));
    ASSERT_TRUE(options.open(QIODevice::ReadOnly));
    EXPECT_FALSE(options.readAll().contains("page-ranges"));
}

// The odd or even pages of a page list on a queue are those of odd or even numbers among the
// pages listed, and the queue gets them alone: of "2,4,5" the odd page is 5. Qt's dialog hands the
// queue its page set to count over the job's pages, and the other set where the list starts on an
// even page (docs/decisions.md, "Odd and even pages are counted by their numbers").
TEST_F(PrintPreviewTest, TheOddOrEvenPagesOfAPageListAreThoseOfTheirNumbers) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    if (!testsupport::CupsScheduler::installed())
        GTEST_SKIP() << "CUPS's scheduler is not installed (scripts/deps.sh installs it)";
    QTemporaryDir dir;
    const QStringList pages = firstWordsOf(guestsOverPagesPrintedIn(dir));
    ASSERT_GE(pages.size(), 5);

    testsupport::CupsScheduler scheduler;
    ASSERT_TRUE(scheduler.running()) << scheduler.failure().toStdString();
    ASSERT_TRUE(scheduler.addQueue(u"Office"_s, kKeepingBackend))
        << scheduler.failure().toStdString();
    const QDir received(scheduler.received());

    const struct {
        QString list;
        int pageSet;
        QStringList printed; // none: told that the pages chosen hold none of the set
    } cases[] = {
        {u"2,4,5"_s, 1, {pages[4]}},           // odd
        {u"2,4,5"_s, 2, {pages[1], pages[3]}}, // even
        {u"5"_s, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.toStdString() + " " + std::to_string(c.pageSet));
        prompt.clear();
        QFile::remove(received.filePath(u"job.pdf"_s));
        QFile::remove(received.filePath(u"options"_s));
        if (c.printed.isEmpty())
            prompt.answer(Answer::Ok);
        const auto answer = PageListAnswer::onQueue(c.list, u"Office"_s, prompt, c.pageSet);
        printing::print(nullptr, {guests});
        ASSERT_TRUE(answer->answered) << "the dialog offered its page list and page set";
        ASSERT_FALSE(answer->refusedByQt) << "Qt's dialog refused the list";
        if (c.printed.isEmpty()) {
            EXPECT_EQ(prompt.messageTexts(),
                      QStringList{kNoPageInSet.toString()
                                      .arg(kPagesOfRange.toString().arg(5).arg(5).arg(kEvenPages))
                                      .arg(pages.size())});
            EXPECT_FALSE(QFile::exists(received.filePath(u"job.pdf"_s)));
            continue;
        }
        EXPECT_TRUE(prompt.messageTexts().isEmpty())
            << prompt.messageTexts().join(u'\n').toStdString();
        ASSERT_TRUE(testsupport::spinUntil([&] {
            return QFile::exists(received.filePath(u"job.pdf"_s));
        })) << "the queue printed the job";
        EXPECT_EQ(firstWordsOf(received.filePath(u"job.pdf"_s)), c.printed);
        QFile options(received.filePath(u"options"_s));
        ASSERT_TRUE(options.open(QIODevice::ReadOnly));
        const QByteArray given = options.readAll();
        EXPECT_FALSE(given.contains("page-set=odd") || given.contains("page-set=even"))
            << given.toStdString();
    }
}

// A second click on PDF保存 given while the first one's PDF is written waits in the queue: it is
// dropped with the work, not answered by a second PDF once the first is done (docs/decisions.md,
// "Printing shows the hourglass and answers no click meanwhile").
TEST_F(PrintPreviewTest, AClickGivenWhileAPdfIsWrittenIsNotAnsweredAfterIt) {
    WorkbookWindows windows{app};
    windows.setArea({0, 0, 1000, 700});
    windows.show();
    QApplication::processEvents();
    WorkbookWindow* window = windows.activeWidget();
    ASSERT_NE(window, nullptr);
    auto* pdfButton = window->findChild<QToolButton*>(u"SavePdfButton"_s);
    ASSERT_NE(pdfButton, nullptr);
    QTemporaryDir dir;
    prompt.answerText(dir.filePath(u"saved.pdf"_s));
    // The second click, in the queue before the first is answered.
    const QPointF centre = QPointF(pdfButton->rect().center());
    const QPointF global = QPointF(pdfButton->mapToGlobal(pdfButton->rect().center()));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            pdfButton,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    pdfButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.records().size(), 1u) << "PDF保存 was answered twice";
    EXPECT_TRUE(QFile::exists(dir.filePath(u"saved.pdf"_s)));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";
}

} // namespace ui::testing
