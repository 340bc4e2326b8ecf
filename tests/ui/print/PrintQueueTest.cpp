// Sheets printed through a real print system, a CUPS scheduler of the test's own: a job the queue
// prints, a printer that fails part way through the job, and a printer that goes away before the
// job reaches it or while it prints it. Qt's printer hands the job over and takes no notice of
// the answer, so that each failure would pass for printed unless the queue is asked.

#include "ui/print/PrintQueue.h"

#include "CupsScheduler.h"
#include "support/Patience.h"
#include "support/PdfMeasures.h"
#include "ui/print/PrintJob.h"
#include "ui/print/QueuedJobWatch.h"
#include "ui/print/SheetPrint.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>
#include <optional>

using namespace ui;
using namespace Qt::StringLiterals;

namespace {

class PrintQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::CupsScheduler::installed())
            GTEST_SKIP() << "CUPS's scheduler is not installed (scripts/deps.sh installs it)";
        scheduler.emplace();
        ASSERT_TRUE(scheduler->running()) << scheduler->failure().toStdString();
        for (int row = 1; row <= 120; row += 3)
            sheet->range(u"A%1"_s.arg(row)).setValue(xl::Value(u"受付名簿 %1"_s.arg(row)));
        book->setSaved(true);
        pages = int(SheetPrint(*sheet, printedColumnScale(*sheet)).pages().size());
    }

    // The printer of the queue, as the print dialog leaves it.
    void choose(QPrinter& printer, const QString& queue) {
        printer.setPrinterName(queue);
        setUpDevice(printer);
        printer.setResolution(printResolution());
        printer.setDocName(u"受付名簿"_s);
    }

    // The workbook's sheets printed on `printer`, as 印刷… prints them.
    PrintOutcome printWorkbook(QPrinter& printer, SentJob& sent) {
        return printOnPrinter(printer, printedSheets(*book), occasionOf(*book), {}, &sent);
    }

    // Follows the job until it ends: how it ended and whether the failure was told.
    struct Ending {
        JobProgress progress = JobProgress::Waiting;
        bool told = false;
    };
    static Ending follow(const SentJob& job) {
        Ending ending;
        bool ended = false;
        QObject::connect(QueuedJobWatch::follow(job, [&ending] { ending.told = true; }),
                         &QueuedJobWatch::ended, [&](JobProgress progress) {
                             ending.progress = progress;
                             ended = true;
                         });
        EXPECT_TRUE(testsupport::spinUntil([&] { return ended; })) << "the job never ended";
        return ending;
    }

    QString received(const QString& name) const {
        return QDir(scheduler->received()).filePath(name);
    }

    std::optional<testsupport::CupsScheduler> scheduler;
    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    std::shared_ptr<xl::Worksheet> sheet = book->sheet(1);
    int pages = 0;
};

// The job's file: the backend's sixth argument, or its standard input.
QString withJobFile(const QString& script) {
    return uR"(job="${6:-/dev/stdin}")"_s + u'\n' + script;
}

} // namespace

TEST_F(PrintQueueTest, AJobTheQueuePrintsIsPrintedWhole) {
    ASSERT_GT(pages, 1);
    ASSERT_TRUE(scheduler->addQueue(
        u"Office"_s,
        withJobFile(
            uR"(cat "$job" > "$RECEIVED/job.part" && mv "$RECEIVED/job.part" "$RECEIVED/job.pdf")"_s)))
        << scheduler->failure().toStdString();
    QPrinter printer(QPrinter::HighResolution);
    choose(printer, u"Office"_s);
    SentJob sent;
    ASSERT_EQ(printWorkbook(printer, sent), PrintOutcome::Printed);
    EXPECT_EQ(sent.printer, u"Office"_s);
    ASSERT_GT(sent.number, 0);
    const Ending ending = follow(sent);
    EXPECT_EQ(ending.progress, JobProgress::Printed);
    EXPECT_FALSE(ending.told);
    if (testsupport::pdfMeasuringToolsAvailable()) {
        const QList<testsupport::PdfPage> printed = testsupport::measurePdf(received(u"job.pdf"_s));
        ASSERT_EQ(printed.size(), pages);
        ASSERT_FALSE(printed.front().words.isEmpty());
        EXPECT_EQ(printed.front().words.front().text, u"受付名簿"_s);
    }
    EXPECT_TRUE(book->saved());
}

// A queue that keeps no record of the jobs it ended: a job printed and forgotten is not told as
// failed.
TEST_F(PrintQueueTest, AJobAQueueForgetsOnceItEndedIsNotToldAsFailed) {
    scheduler.reset();
    scheduler.emplace(testsupport::CupsScheduler::History::Forgotten);
    ASSERT_TRUE(scheduler->running()) << scheduler->failure().toStdString();
    ASSERT_TRUE(
        scheduler->addQueue(u"Office"_s, withJobFile(uR"(cat "$job" > "$RECEIVED/job.pdf")"_s)))
        << scheduler->failure().toStdString();
    QPrinter printer(QPrinter::HighResolution);
    choose(printer, u"Office"_s);
    SentJob sent;
    ASSERT_EQ(printWorkbook(printer, sent), PrintOutcome::Printed);
    const Ending ending = follow(sent);
    EXPECT_TRUE(ending.progress == JobProgress::Printed ||
                ending.progress == JobProgress::Forgotten);
    EXPECT_FALSE(ending.told);
    EXPECT_TRUE(QFile::exists(received(u"job.pdf"_s)));
}

// A printer that takes the job and fails part way through it (its backend stops after the first
// bytes): the user is told once the queue gives the job up, and the workbook is as it was.
TEST_F(PrintQueueTest, APrinterThatFailsPartWayThroughTheJobIsTold) {
    ASSERT_TRUE(
        scheduler->addQueue(u"Jammed"_s, withJobFile(uR"(head -c 2000 "$job" > "$RECEIVED/part"
echo "ERROR: paper jam" >&2
exit 1)"_s)))
        << scheduler->failure().toStdString();
    QPrinter printer(QPrinter::HighResolution);
    choose(printer, u"Jammed"_s);
    SentJob sent;
    ASSERT_EQ(printWorkbook(printer, sent), PrintOutcome::Printed) << "the queue took the job";
    ASSERT_GT(sent.number, 0);
    const Ending ending = follow(sent);
    EXPECT_EQ(ending.progress, JobProgress::Failed);
    EXPECT_TRUE(ending.told);
    EXPECT_TRUE(QFile::exists(received(u"part"_s))) << "the printer had begun the job";
    EXPECT_TRUE(book->saved());
}

// A printer removed after the print dialog chose it: the job reaches no queue, which is told at
// once, and nothing is left to follow.
TEST_F(PrintQueueTest, APrinterRemovedBeforeTheJobReachesItIsTold) {
    ASSERT_TRUE(
        scheduler->addQueue(u"Gone"_s, withJobFile(uR"(cat "$job" > "$RECEIVED/job.pdf")"_s)))
        << scheduler->failure().toStdString();
    QPrinter printer(QPrinter::HighResolution);
    choose(printer, u"Gone"_s);
    ASSERT_TRUE(scheduler->removeQueue(u"Gone"_s)) << scheduler->failure().toStdString();
    SentJob sent;
    EXPECT_EQ(printWorkbook(printer, sent), PrintOutcome::DeviceFailed);
    EXPECT_EQ(sent.number, 0);
    EXPECT_FALSE(QFile::exists(received(u"job.pdf"_s)));
    EXPECT_TRUE(book->saved());
}

// A printer removed while it prints the job (its backend waits until the queue is gone): the
// queue cancels the job with the printer, and the user is told it failed.
TEST_F(PrintQueueTest, APrinterRemovedWhileItPrintsIsTold) {
    ASSERT_TRUE(scheduler->addQueue(u"Unplugged"_s, uR"(touch "$RECEIVED/started"
while [ ! -e "$RECEIVED/never" ]; do sleep 1; done)"_s))
        << scheduler->failure().toStdString();
    QPrinter printer(QPrinter::HighResolution);
    choose(printer, u"Unplugged"_s);
    SentJob sent;
    ASSERT_EQ(printWorkbook(printer, sent), PrintOutcome::Printed);
    ASSERT_GT(sent.number, 0);
    ASSERT_TRUE(testsupport::spinUntil([&] {
        return QFile::exists(received(u"started"_s)) || progressOf(sent) != JobProgress::Waiting;
    }));
    ASSERT_TRUE(QFile::exists(received(u"started"_s))) << "the printer began the job";
    EXPECT_EQ(progressOf(sent), JobProgress::Waiting) << "printing";
    ASSERT_TRUE(scheduler->removeQueue(u"Unplugged"_s)) << scheduler->failure().toStdString();
    const Ending ending = follow(sent);
    EXPECT_EQ(ending.progress, JobProgress::Failed);
    EXPECT_TRUE(ending.told);
    EXPECT_TRUE(book->saved());
}
