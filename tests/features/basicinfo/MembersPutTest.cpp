#include "features/basicinfo/MembersPut.h"

#include "features/basicinfo/BasicInfoTexts.h"
#include "features/basicinfo/EventInfo.h"
#include "features/basicinfo/FrmMembersPut.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace basicinfo;
using namespace Qt::StringLiterals;

namespace {

// A management workbook on disk with one event on its first sheet, and an edited event.
class MembersPut : public ::testing::Test, public MembersPutBooks {
protected:
    MembersPut() {
        path = dir.filePath(u"FesteriaBasicInfoV4.xlsx"_s);
        {
            auto book = app->addWorkbook();
            book->sheet(1)->range(u"B9"_s).setLiteral(u"ID-1"_s);
            book->saveAs(path);
            book->close(false);
        }
        members = app->open(path);
        edited = app->addWorkbook();
        edited->sheet(1)->setName(u"1.ご婚礼情報"_s);
        xl::Worksheet& s = *edited->sheet(1);
        s.range(u"C2").setLiteral(u"金婚式"_s);
        s.range(u"C3").setLiteral(u"ID-9"_s);
        s.range(u"D6").setLiteral(u"山田"_s);
        s.range(u"D13").setStoredValue(xl::Value(11.0));
        s.range(u"D20").setLiteral(u"secret"_s);
        s.range(u"H20").setLiteral(u"担当"_s);
    }
    ~MembersPut() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MembersPutEvent bindEdited() override {
        ++binds;
        return {*edited->sheet(1), u"山田家.xlsx"_s, u"担当者"_s,
                QDateTime(QDate(2026, 6, 1), QTime(9, 0))};
    }
    void releaseEdited() override { ++releases; }

    FrmMembersPut& shown(bool banquet) {
        auto& window = ui::windows().load<FrmMembersPut>(
            members, readSheetOneInfo(*edited->sheet(1)), banquet, *this);
        window.show();
        return window;
    }
    static void click(QWidget& window, const QString& name) {
        window.findChild<QPushButton*>(name)->click();
    }
    int historyLines() {
        int n = 0;
        for (int row = 21; row <= 200; ++row)
            n += edited->sheet(1)->cellValue(row, 4).isText();
        return n;
    }
    std::shared_ptr<xl::Workbook> reopened() { return reader->open(path); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<xl::Application> app = xl::io::makeApplication();
    std::unique_ptr<xl::Application> reader = xl::io::makeApplication();
    std::shared_ptr<xl::Workbook> members, edited;
    int binds = 0, releases = 0;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
};

TEST_F(MembersPut, RowsGoOnASheetOfTheirOwnAndTheLastIsMarkedUntilSaved) {
    FrmMembersPut& window = shown(false);
    EXPECT_TRUE(ui::testing::layoutFaults(window).isEmpty());
    click(window, u"CommandGo"_s);
    click(window, u"CommandGo"_s);
    xl::Worksheet& list = *members->sheet(kMembersPutSheet.toString());
    EXPECT_EQ(list.cellValue(2, 1), xl::Value(1.0));
    EXPECT_EQ(list.cellValue(3, 1), xl::Value(2.0));
    EXPECT_EQ(list.cellValue(3, 2), xl::Value(u"ID-9"_s));
    EXPECT_EQ(list.cellValue(3, 3), xl::Value(u"山田"_s));
    EXPECT_EQ(list.cellValue(3, 21), xl::Value(11.0));
    EXPECT_TRUE(list.cellValue(3, 29).isEmpty()) << "no password";
    EXPECT_EQ(list.cellValue(3, 30), xl::Value(u"担当"_s));
    EXPECT_EQ(list.cellValue(3, 31), xl::Value(u"山田家.xlsx"_s));
    EXPECT_TRUE(list.cellValue(3, 33).isEmpty()) << "no banquet name in wedding mode";
    EXPECT_NE(list.cells(2, 1).interior().colorIndex(), 8);
    EXPECT_EQ(list.cells(3, 1).interior().colorIndex(), 8);
    EXPECT_EQ(members->sheet(1)->cellValue(9, 2), xl::Value(u"ID-1"_s)) << "the events untouched";
    click(window, u"CommandEnd"_s);
    EXPECT_EQ(historyLines(), 1);
    EXPECT_EQ(binds, releases);
    auto saved = reopened();
    xl::Worksheet& kept = *saved->sheet(kMembersPutSheet.toString());
    EXPECT_EQ(kept.cellValue(3, 2), xl::Value(u"ID-9"_s));
    EXPECT_NE(kept.cells(3, 1).interior().colorIndex(), 8) << "the mark is removed before saving";
}

TEST_F(MembersPut, CancelDiscardsTheRowsAndBanquetModeWritesTheBanquetName) {
    FrmMembersPut& window = shown(true);
    EXPECT_EQ(window.windowTitle(), texts::kMembersPutCaptionBanquet.toString());
    click(window, u"CommandGo"_s);
    EXPECT_EQ(members->sheet(kMembersPutSheet.toString())->cellValue(2, 33),
              xl::Value(u"金婚式"_s));
    prompt.answer(ui::Answer::Ok);
    click(window, u"CommandCancel"_s);
    EXPECT_EQ(historyLines(), 0);
    auto saved = reopened();
    EXPECT_EQ(saved->findSheet(kMembersPutSheet.toString()), nullptr) << "the file is unchanged";
}

TEST_F(MembersPut, EndWithoutARowSavesWithoutAHistoryLine) {
    FrmMembersPut& window = shown(false);
    click(window, u"CommandEnd"_s);
    EXPECT_EQ(historyLines(), 0);
    EXPECT_EQ(binds, 0);
}

} // namespace
