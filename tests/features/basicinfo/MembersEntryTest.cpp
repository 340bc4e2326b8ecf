#include "features/basicinfo/MembersEntry.h"

#include "features/basicinfo/BasicInfoTexts.h"
#include "features/basicinfo/FrmMembersList.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/files/FileInUse.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace basicinfo;
using namespace Qt::StringLiterals;

namespace {

constexpr double kMay1 = 46143; // 2026-05-01

// A template of the management workbook in a folder, and an edited event in the same engine.
class MembersEntry : public ::testing::Test {
protected:
    MembersEntry() {
        files.templatePath = dir.filePath(u"FesteriaBasicInfoV4.xlsx"_s);
        files.workingPath = dir.filePath(u"sys/FesteriaBasicInfoV4(user).xlsx"_s);
        files.displayName = u"FesteriaBasicInfoV4.xlsx"_s;
        QDir(dir.path()).mkdir(u"sys"_s);
        {
            auto book = app->addWorkbook();
            xl::Worksheet& sheet = *book->sheet(1);
            sheet.setName(u"基本情報"_s);
            sheet.range(u"A3").setFormula(u"=ROW()-8"_s);
            sheet.range(u"D3:E3").setNumberFormat(u"yyyy/mm/dd"_s);
            sheet.range(u"A4").setFormula(u"=COUNT(A9:A10000)"_s);
            sheet.range(u"C8").setLiteral(u"照合キー"_s);
            sheet.range(u"D8").setLiteral(u"新規登録日"_s);
            book->saveAs(files.templatePath);
            book->close(false);
        }
        edited = app->addWorkbook();
        sheet1 = edited->sheet(1);
        sheet1->setName(u"1.ご婚礼情報"_s);
        venue = edited->addSheet(nullptr, sheet1.get(), u"6.式場・料理他"_s);
        summary = edited->addSheet(nullptr, venue.get(), u"7.集計表"_s);
        sheet1->range(u"C3").setLiteral(u"ID-7"_s);
        sheet1->range(u"D6").setLiteral(u"山田"_s);
        sheet1->range(u"E6").setLiteral(u"太郎"_s);
        sheet1->range(u"H6").setLiteral(u"佐藤"_s);
        sheet1->range(u"I6").setLiteral(u"花子"_s);
        sheet1->range(u"D15").setNumberFormat(u"yyyy/mm/dd"_s);
        sheet1->range(u"D15").setStoredValue(xl::Value(kMay1 + 30));
        sheet1->range(u"I20").setNumberFormat(u"yyyy/mm/dd"_s);
        sheet1->range(u"I20").setStoredValue(xl::Value(kMay1));
        sheet1->range(u"D20").setLiteral(u"secret"_s);
        sheet1->range(u"D13").setStoredValue(xl::Value(11.0));
        sheet1->range(u"I15").setStoredValue(xl::Value(60.0));
        venue->range(u"B326").setLiteral(u"法人"_s);
        summary->range(u"D9").setStoredValue(xl::Value(60.0));
        summary->range(u"E31").setStoredValue(xl::Value(40.0));
        summary->range(u"F31").setStoredValue(xl::Value(12000.0));
        summary->range(u"F39").setStoredValue(xl::Value(9.0));
        summary->range(u"E45").setStoredValue(xl::Value(30.0));
        summary->range(u"F54").setStoredValue(xl::Value(3000.0));
    }
    ~MembersEntry() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EntryReport enter(bool banquet = false) {
        const EntrySources sources{*sheet1, *venue, *summary, banquet, u"/events/山田家.xlsx"_s};
        return enterEvent(*app, files, sources, QDate(2026, 6, 1));
    }
    // The working copy's first sheet, read from the file.
    std::shared_ptr<xl::Workbook> stored(const QString& path = {}) {
        auto book = reader->open(path.isEmpty() ? files.workingPath : path);
        return book;
    }
    static xl::Value at(xl::Workbook& book, QStringView cell) {
        return book.sheet(1)->range(cell).value();
    }
    // Sets the count A4 of the working copy as a stored number.
    void storedCount(double count) {
        auto book = reader->open(files.workingPath);
        book->sheet(1)->range(u"A4").setStoredValue(xl::Value(count));
        book->close(true);
    }

    QTemporaryDir dir;
    MembersFiles files;
    std::unique_ptr<xl::Application> app = xl::io::makeApplication();
    std::unique_ptr<xl::Application> reader = xl::io::makeApplication();
    std::shared_ptr<xl::Workbook> edited;
    std::shared_ptr<xl::Worksheet> sheet1, venue, summary;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
};

TEST_F(MembersEntry, AFirstEntryCopiesTheTemplateAndFillsRowNine) {
    const EntryReport report = enter();
    EXPECT_TRUE(report.written && report.added && report.closeWindow);
    EXPECT_EQ(report.row, 9);
    auto book = stored();
    xl::Worksheet& s = *book->sheet(1);
    EXPECT_EQ(at(*book, u"A9"), xl::Value(1.0)) << "the model row's record number";
    EXPECT_EQ(at(*book, u"A4"), xl::Value(1.0));
    EXPECT_EQ(at(*book, u"B9"), xl::Value(u"ID-7"_s));
    EXPECT_EQ(at(*book, u"C9"), xl::Value(u"山田太郎佐藤花子2026/05/31"_s));
    EXPECT_EQ(at(*book, u"D9"), xl::Value(kMay1));
    EXPECT_EQ(at(*book, u"E9"), xl::Value(kMay1));
    EXPECT_EQ(s.range(u"D9").text(), u"2026/05/01"_s) << "the model row's date format";
    EXPECT_EQ(at(*book, u"F9"), xl::Value(u"婚礼"_s));
    EXPECT_EQ(at(*book, u"Z9"), xl::Value(11.0));
    EXPECT_TRUE(at(*book, u"AH9").isEmpty()) << "no password in the management workbook";
    EXPECT_EQ(at(*book, u"AJ9"), xl::Value(u"/events/山田家.xlsx"_s));
    EXPECT_EQ(at(*book, u"AK9"), xl::Value(u"法人"_s));
    EXPECT_EQ(at(*book, u"AM9"), xl::Value(60.0));
    EXPECT_EQ(at(*book, u"AQ9"), xl::Value(60.0));
    EXPECT_EQ(at(*book, u"AR9"), xl::Value(40.0));
    EXPECT_EQ(at(*book, u"AS9"), xl::Value(12000.0));
    EXPECT_EQ(at(*book, u"BI9"), xl::Value(9.0));
    EXPECT_EQ(at(*book, u"BM9"), xl::Value(30.0));
    EXPECT_EQ(at(*book, u"CF9"), xl::Value(3000.0));
    EXPECT_TRUE(prompt.records().empty());
}

TEST_F(MembersEntry, TheKeyDecidesBetweenAddingAndUpdating) {
    // Each case enters a first event, changes the edited file and enters again.
    struct Case {
        const char* what;
        QString secondId;
        bool sameNames;
        int expectedRow;
    };
    const Case cases[] = {
        {"same management ID", u"ID-7"_s, false, 9},
        {"management ID in other width and case", u"ｉｄ－７"_s, false, 9},
        {"no ID, same names and date", QString(), true, 9},
        {"no ID, other names", QString(), false, 10},
        {"an ID that is part of the stored one", u"ID-"_s, true, 10},
    };
    for (const Case& c : cases) {
        QFile::remove(files.workingPath);
        sheet1->range(u"C3").setLiteral(u"ID-7"_s);
        sheet1->range(u"D6").setLiteral(u"山田"_s);
        sheet1->range(u"I20").setStoredValue(xl::Value(kMay1));
        ASSERT_EQ(enter().row, 9);
        if (c.secondId.isEmpty())
            sheet1->range(u"C3").clearContents();
        else
            sheet1->range(u"C3").setLiteral(c.secondId);
        if (!c.sameNames)
            sheet1->range(u"D6").setLiteral(u"田中"_s);
        sheet1->range(u"I20").setStoredValue(xl::Value(kMay1 + 1));
        const EntryReport report = enter();
        EXPECT_EQ(report.row, c.expectedRow) << c.what;
        auto book = stored();
        const QString row = QString::number(c.expectedRow);
        EXPECT_EQ(at(*book, u"E"_s + row), xl::Value(kMay1 + 1)) << c.what;
        EXPECT_EQ(at(*book, u"D"_s + row), xl::Value(c.expectedRow == 9 ? kMay1 : kMay1 + 1))
            << c.what << ": an update keeps the first registration date";
        EXPECT_EQ(at(*book, u"A4"), xl::Value(double(c.expectedRow - 8))) << c.what;
        book->close(false);
    }
}

TEST_F(MembersEntry, AnEmptyKeyEntersNothing) {
    ASSERT_TRUE(enter().written);
    const QByteArray before = [&] {
        QFile f(files.workingPath);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (QStringView cell : {u"C3", u"D6", u"E6", u"H6", u"I6", u"D15"})
        sheet1->range(cell).clearContents();
    const EntryReport report = enter();
    EXPECT_FALSE(report.written);
    EXPECT_TRUE(report.closeWindow);
    QFile f(files.workingPath);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(MembersEntry, RollsOverAtFiveThousandStoredRowsOnlyForANewEvent) {
    ASSERT_TRUE(enter().written); // ID-7 stored in row 9
    storedCount(4999);
    sheet1->range(u"C3").setLiteral(u"ID-8"_s);
    EntryReport report = enter();
    EXPECT_FALSE(report.rolledOver);
    EXPECT_EQ(report.row, 5008);

    storedCount(5000);
    sheet1->range(u"C3").setLiteral(u"ID-7"_s);
    report = enter();
    EXPECT_FALSE(report.rolledOver) << "a stored event is updated in place";
    EXPECT_EQ(report.row, 9);

    storedCount(5000);
    sheet1->range(u"C3").setLiteral(u"ID-9"_s);
    report = enter();
    EXPECT_TRUE(report.rolledOver);
    EXPECT_EQ(report.row, 9);
    EXPECT_EQ(QFileInfo(report.backup).fileName(), u"FesteriaBasicInfoV4(user)(2026-06-01).xlsx"_s);
    auto backup = stored(report.backup);
    EXPECT_EQ(at(*backup, u"B5008"), xl::Value(u"ID-8"_s)) << "the old rows stay in the backup";
    backup->close(false);
    auto fresh = stored();
    EXPECT_EQ(at(*fresh, u"B9"), xl::Value(u"ID-9"_s));
    EXPECT_EQ(at(*fresh, u"A4"), xl::Value(1.0));
    fresh->close(false);

    // A second roll-over on the same day keeps the first backup.
    storedCount(5000);
    sheet1->range(u"C3").setLiteral(u"ID-10"_s);
    const EntryReport again = enter();
    EXPECT_TRUE(again.rolledOver);
    EXPECT_EQ(QFileInfo(again.backup).fileName(),
              u"FesteriaBasicInfoV4(user)(2026-06-01)(2).xlsx"_s);
    EXPECT_TRUE(QFileInfo::exists(report.backup));
}

TEST_F(MembersEntry, BanquetModeEntersABanquet) {
    enter(true);
    auto book = stored();
    EXPECT_EQ(at(*book, u"F9"), xl::Value(u"宴会"_s));
}

TEST_F(MembersEntry, AWorkingCopyInUseAsksAndNoKeepsTheWindowOpen) {
    ASSERT_TRUE(enter().written);
    {
        const xl::files::WorkbookMark held = xl::files::WorkbookMark::place(files.workingPath);
        prompt.answer(ui::Answer::No);
        EntryReport report = enter();
        EXPECT_FALSE(report.closeWindow);
        EXPECT_FALSE(report.written);
        ASSERT_EQ(prompt.records().size(), 1u);
        EXPECT_TRUE(prompt.records()[0].text.startsWith(u"FesteriaBasicInfoV4.xlsx"_s +
                                                        texts::kInUseTail.toString()));
        EXPECT_EQ(prompt.records()[0].buttons, ui::Buttons::YesNo);
        prompt.answer(ui::Answer::Yes);
        report = enter();
        EXPECT_TRUE(report.closeWindow);
        EXPECT_FALSE(report.written);
    }
    EXPECT_TRUE(enter().written) << "once the file is free, OK enters the event";
}

TEST_F(MembersEntry, TheWindowStaysOpenUntilTheEntrySaysItIsDone) {
    int calls = 0;
    bool done = false;
    auto& window = ui::windows().load<FrmMembersList>(u"FesteriaBasicInfoV4.xlsx"_s, [&] {
        ++calls;
        return done;
    });
    window.show();
    EXPECT_EQ(ui::testing::layoutFaults(window).join(u'\n').toStdString(), "");
    auto* ok = window.findChild<QPushButton*>(u"CommandYes"_s);
    ok->click();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(ui::windows().find<FrmMembersList>(), nullptr);
    done = true;
    ok->click();
    EXPECT_EQ(calls, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::windows().find<FrmMembersList>(), nullptr);
}

} // namespace
