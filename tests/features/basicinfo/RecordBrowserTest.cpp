#include "features/basicinfo/RecordBrowser.h"

#include "features/basicinfo/FrmKonreiInfoGet.h"
#include "features/basicinfo/ImportBooks.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace basicinfo;
using namespace Qt::StringLiterals;

namespace {

QStringList historyMessages(xl::Worksheet& sheet1) {
    QStringList messages;
    for (int row = 21; row <= 200; ++row) // the change history lies below the event's cells
        if (const xl::Value v = sheet1.cellValue(row, 4); v.isText())
            messages << v.text();
    return messages;
}

// A basic-information workbook with records 1 to 4 in rows 9 to 12, where record 3 lacks its key
// (a gap that ">" does not pass), and an edited file with sheet 1 and "6.式場・料理他".
class Browser : public ::testing::Test, public BasicInfoBooks {
protected:
    Browser() {
        records = app.addWorkbook();
        records->setFile(u"/sys/FesteriaBasicInfoV4.xlsx"_s, false);
        xl::Worksheet& s = *records->sheet(1);
        s.range(u"D8").setLiteral(u"新規登録日"_s);
        for (int row = 9; row <= 12; ++row) {
            s.cells(row, 1).setFormula(u"=ROW()-8"_s);
            s.cells(row, 2).setLiteral(u"ID-%1"_s.arg(row - 8));
            if (row != 11)
                s.cells(row, 3).setLiteral(u"key%1"_s.arg(row - 8));
            s.cells(row, 4).setNumberFormat(u"yyyy/mm/dd"_s);
            s.cells(row, 4).setStoredValue(xl::Value(46143.0 + row));
            s.cells(row, 6).setLiteral(row == 12 ? u"宴会"_s : u"婚礼"_s);
            s.cells(row, 7).setLiteral(u"宴%1"_s.arg(row - 8));
            s.cells(row, 8).setLiteral(u"姓%1"_s.arg(row - 8));
            s.cells(row, 10).setLiteral(u"セイ%1"_s.arg(row - 8));
            s.cells(row, 24).setLiteral(u"2026/05/01"_s);
            s.cells(row, 29).setLiteral(u"2026/05/02"_s);
            s.cells(row, 34).setLiteral(u"pw"_s);
            s.cells(row, 35).setLiteral(u"担当%1"_s.arg(row - 8));
            s.cells(row, 37).setLiteral(u"分類%1"_s.arg(row - 8));
        }
        edited = app.addWorkbook();
        edited->sheet(1)->setName(u"1.ご婚礼情報"_s);
        venue = edited->addSheet(nullptr, edited->sheet(1).get(), u"6.式場・料理他"_s);
        edited->sheet(1)->range(u"C2").setLiteral(u"元"_s);
        edited->sheet(1)->range(u"D20").setLiteral(u"kept"_s);
    }
    ~Browser() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EditedSheets bindEdited() override {
        if (failBinding)
            throw xl::Error(91, u"closed"_s);
        ++binds;
        return {*edited->sheet(1), venue.get(), u"担当者"_s,
                QDateTime(QDate(2026, 6, 1), QTime(9, 0))};
    }
    void releaseEdited() override { ++releases; }
    void closeSource() override { records->close(false); }

    FrmKonreiInfoGet& shown(bool banquet) {
        auto& window = ui::windows().load<FrmKonreiInfoGet>(records->sheet(1), records->fullName(),
                                                            banquet, *this);
        EXPECT_TRUE(window.loadFirst());
        window.show();
        return window;
    }
    static void click(QWidget& window, const QString& name) {
        window.findChild<QPushButton*>(name)->click();
    }
    static QString box(QWidget& window, const QString& name) {
        return window.findChild<QLineEdit*>(name)->text();
    }
    int highlightedRows() const {
        int n = 0;
        for (int row = 1; row <= 20; ++row)
            n += records->sheet(1)->cells(row, 1).interior().colorIndex() == 8;
        return n;
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> records, edited;
    std::shared_ptr<xl::Worksheet> venue;
    bool failBinding = false;
    int binds = 0, releases = 0;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
};

TEST_F(Browser, NavigationStaysWithinTheRecordsAndStopsAtAGapInTheKeys) {
    RecordBrowser b(records->sheet(1));
    struct Step {
        void (RecordBrowser::*move)();
        int row;
    };
    const Step steps[] = {
        {&RecordBrowser::previous, 9}, {&RecordBrowser::next, 10}, {&RecordBrowser::next, 10},
        {&RecordBrowser::last, 12},    {&RecordBrowser::next, 12}, {&RecordBrowser::previous, 11},
        {&RecordBrowser::first, 9},
    };
    for (const Step& s : steps) {
        (b.*s.move)();
        EXPECT_EQ(b.row(), s.row);
    }
    RecordBrowser empty(app.addWorkbook()->sheet(1));
    empty.last();
    EXPECT_EQ(empty.row(), 9) << "an empty workbook shows its first row, not the captions";
}

TEST_F(Browser, DecideShowsTheTypedRecordOrTheFirstOrTheLast) {
    FrmKonreiInfoGet& window = shown(false);
    EXPECT_TRUE(ui::testing::layoutFaults(window).isEmpty());
    struct Case {
        QString typed;
        QString shownNumber; // TextSerNo
        QString numberBox;   // TextNoInput afterwards
    };
    const Case cases[] = {
        {u"2"_s, u"2"_s, u"2"_s},  {QString(), u"1"_s, u"1"_s}, {u"0"_s, u"1"_s, u"1"_s},
        {u"-3"_s, u"1"_s, u"1"_s}, {u"abc"_s, u"1"_s, u"1"_s},  {u"4"_s, u"4"_s, u"4"_s},
        {u"9"_s, u"4"_s, u"4"_s},  {u"3x"_s, u"3"_s, u"3x"_s},
    };
    for (const Case& c : cases) {
        window.findChild<QLineEdit*>(u"TextNoInput"_s)->setText(c.typed);
        click(window, u"CommandNoInput"_s);
        EXPECT_EQ(box(window, u"TextSerNo"_s), c.shownNumber) << c.typed.toStdString();
        EXPECT_EQ(box(window, u"TextNoInput"_s), c.numberBox) << c.typed.toStdString();
        EXPECT_EQ(highlightedRows(), 1) << c.typed.toStdString();
    }
    click(window, u"CommandTop"_s);
    EXPECT_EQ(box(window, u"TextKID"_s), u"ID-1"_s);
    EXPECT_EQ(window.findChild<QLabel*>(u"LabelAddDate"_s)->text(), u"2026/05/10"_s);
    EXPECT_EQ(box(window, u"TextSei(0)"_s), u"姓1"_s);
    EXPECT_EQ(box(window, u"TextSeiFuri(0)"_s), u"セイ1"_s);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"TextPW"_s), nullptr) << "no password box";
    EXPECT_FALSE(window.findChild<QLineEdit*>(u"TextEnkaiName"_s)->isEnabled());
    EXPECT_EQ(box(window, u"TextEnkaiName"_s), u"宴1"_s) << "disabled, still filled";
}

TEST_F(Browser, ImportWritesTheRecordOnShowInEitherMode) {
    for (bool banquet : {false, true}) {
        FrmKonreiInfoGet& window = shown(banquet);
        click(window, u"CommandNext"_s);
        window.findChild<QLineEdit*>(u"TextTantousya"_s)->setText(u"=HYPERLINK(\"x\")"_s);
        prompt.answer(ui::Answer::Cancel);
        click(window, u"CommandGo"_s);
        EXPECT_EQ(binds, 0) << "cancel writes nothing";
        prompt.answer(ui::Answer::Ok);
        click(window, u"CommandGo"_s);
        xl::Worksheet& sheet1 = *edited->sheet(1);
        EXPECT_EQ(sheet1.range(u"C3").value(), xl::Value(u"ID-2"_s));
        EXPECT_EQ(sheet1.range(u"D6").value(), xl::Value(u"姓2"_s));
        EXPECT_EQ(sheet1.range(u"D6").characters(1, 2).phoneticCharacters(), u"セイ2"_s);
        EXPECT_TRUE(sheet1.range(u"D12").value().isNumber());
        EXPECT_FALSE(sheet1.range(u"H20").hasFormula());
        EXPECT_EQ(sheet1.range(u"D20").value(), xl::Value(u"kept"_s)) << "no password written";
        EXPECT_EQ(sheet1.range(u"C2").value(), xl::Value(banquet ? u"宴2"_s : u"元"_s));
        EXPECT_EQ(venue->range(u"B326").value(), banquet ? xl::Value(u"分類2"_s) : xl::Value());
        EXPECT_EQ(prompt.records().back().text.split(u"\r\n"_s).first(),
                  banquet ? u"「1.基本情報」シートに書込みを行ってよろしいですか？"_s
                          : u"「1.ご婚礼情報」シートに書込みを行ってよろしいですか？"_s);
        EXPECT_EQ(binds, releases);
        EXPECT_EQ(
            historyMessages(sheet1),
            QStringList(
                u"基本情報を外部ファイル【/sys/FesteriaBasicInfoV4.xlsx】から取込みました。"_s));
        window.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        binds = releases = 0;
        for (int row = 21; row <= 200; ++row)
            edited->sheet(1)->cells(row, 4).clearContents();
    }
}

TEST_F(Browser, BackClosesTheWorkbookUnsavedAndAFailureClosesTheWindow) {
    FrmKonreiInfoGet& window = shown(false);
    failBinding = true;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    click(window, u"CommandGo"_s);
    EXPECT_TRUE(prompt.records().back().text.startsWith(
        u"基本情報ファイルが途中で閉じられた可能性があります。"_s));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::windows().find<FrmKonreiInfoGet>(), nullptr);

    FrmKonreiInfoGet& again = shown(false);
    click(again, u"CommandCancel"_s);
    EXPECT_EQ(app.findWorkbook(u"FesteriaBasicInfoV4.xlsx"_s), nullptr);
}

} // namespace
