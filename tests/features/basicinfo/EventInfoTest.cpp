#include "features/basicinfo/EventInfo.h"

#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace basicinfo;
using namespace Qt::StringLiterals;

namespace {

class SheetOneWrite : public ::testing::Test {
protected:
    SheetOneWrite() {
        book = app.addWorkbook();
        sheet1 = book->sheet(1);
        sheet1->setName(u"1.ご婚礼情報"_s);
        venue = book->addSheet(nullptr, sheet1.get(), u"6.式場・料理他"_s);
        for (const PrincipalCells& c : kPrincipalCells) {
            sheet1->range(c.surnameReading)
                .setFormula(u"=IF(%1=\"\",\"\",PHONETIC(%1))"_s.arg(c.surname));
            sheet1->range(c.givenNameReading)
                .setFormula(u"=IF(%1=\"\",\"\",PHONETIC(%1))"_s.arg(c.givenName));
        }
        for (QStringView cell : {u"D12", u"D15"})
            sheet1->range(cell).setNumberFormat(u"yyyy/mm/dd"_s);
        sheet1->range(u"C2").setLiteral(u"元の宴会"_s);
        venue->range(u"B326").setLiteral(u"元1"_s);
        sheet1->range(u"D15").setValue(u"2026/01/01"_s);
    }
    EventInfo sample() const {
        EventInfo info;
        info.managementId = u"=1+1"_s; // outside text never becomes a formula
        info.eventName = u"感謝の宴"_s;
        info.principals[0] = {u"山田"_s, u"太郎"_s, u"ヤマダ"_s, u"タロウ"_s};
        info.principals[1] = {u"佐々木"_s, u"花"_s, u"ササキ"_s, u"ハナ"_s};
        info.occasions[0] = {u"2026/05/01"_s, u"金・大安"_s, u"11"_s, u"30"_s, u"チャペル"_s};
        info.occasions[1] = {u"2026/05/02"_s, u"土・赤口"_s, u"13"_s, u"00"_s, u"鳳凰の間"_s};
        info.personInCharge = u"担当A"_s;
        info.classification1 = u"法人"_s;
        info.classification2 = u"記念"_s;
        return info;
    }
    QString text(QStringView cell) const { return cellValueText(sheet1->range(cell)); }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> sheet1, venue;
};

TEST_F(SheetOneWrite, WritesTextsAsTextsAndDatesAndNumbersAsSuch) {
    writeEventInfo(*sheet1, venue.get(), sample(), false);
    EXPECT_FALSE(sheet1->range(u"C3").hasFormula());
    EXPECT_EQ(sheet1->range(u"C3").value(), xl::Value(u"=1+1"_s));
    EXPECT_TRUE(sheet1->range(u"D12").value().isNumber());
    EXPECT_EQ(text(u"D12"), u"2026/05/01"_s);
    EXPECT_EQ(sheet1->range(u"D13").value(), xl::Value(11.0));
    EXPECT_EQ(sheet1->range(u"E16").value(), xl::Value(0.0));
    EXPECT_EQ(text(u"D15"), u"2026/05/02"_s);
    EXPECT_EQ(text(u"F12"), u"金・大安"_s);
    EXPECT_EQ(text(u"H20"), u"担当A"_s);
}

TEST_F(SheetOneWrite, ReadingsArePhoneticTextOfTheWholeNames) {
    writeEventInfo(*sheet1, venue.get(), sample(), false);
    EXPECT_EQ(text(u"D5"), u"ヤマダ"_s);
    EXPECT_EQ(text(u"E5"), u"タロウ"_s);
    EXPECT_EQ(text(u"H5"), u"ササキ"_s);
    EXPECT_EQ(sheet1->range(u"H6").characters(1, 3).phoneticCharacters(), u"ササキ"_s)
        << "a name of three characters reads as its reading alone, not ササキ木";
    EXPECT_EQ(text(u"I5"), u"ハナ"_s);
    EXPECT_EQ(text(u"D8"), QString()) << "an empty go-between has no reading";
}

TEST_F(SheetOneWrite, TheBanquetFieldsAreWrittenInBanquetModeOnly) {
    writeEventInfo(*sheet1, venue.get(), sample(), false);
    EXPECT_EQ(text(u"C2"), u"元の宴会"_s);
    EXPECT_EQ(venue->range(u"B326").value(), xl::Value(u"元1"_s));
    writeEventInfo(*sheet1, venue.get(), sample(), true);
    EXPECT_EQ(text(u"C2"), u"感謝の宴"_s);
    EXPECT_EQ(venue->range(u"B326").value(), xl::Value(u"法人"_s));
    EXPECT_EQ(venue->range(u"B327").value(), xl::Value(u"記念"_s));
}

TEST_F(SheetOneWrite, TheReceptionDateIsWrittenOnlyWhenItDiffersFromAGivenCeremonyDate) {
    struct Case {
        QString ceremony, reception, expected;
    };
    const Case cases[] = {
        {u"2026/05/01"_s, u"2026/05/02"_s, u"2026/05/02"_s},
        {u"2026/05/01"_s, u"2026/05/01"_s, u"2026/01/01"_s}, // equal: D15 kept
        {QString(), u"2026/05/02"_s, u"2026/01/01"_s},       // no ceremony date: kept
        {u"2026/05/01"_s, QString(), QString()},             // empty reception: emptied
    };
    for (const Case& c : cases) {
        sheet1->range(u"D15").setValue(u"2026/01/01"_s);
        EventInfo info = sample();
        info.occasions[0].date = c.ceremony;
        info.occasions[1].date = c.reception;
        writeEventInfo(*sheet1, venue.get(), info, false);
        EXPECT_EQ(text(u"D15"), c.expected)
            << c.ceremony.toStdString() << " " << c.reception.toStdString();
    }
}

TEST_F(SheetOneWrite, AnEmptyBoxEmptiesItsCellAndReadingBackGivesWhatWasWritten) {
    writeEventInfo(*sheet1, venue.get(), sample(), true);
    const EventInfo read = readSheetOneInfo(*sheet1);
    EXPECT_EQ(read.principals[0], sample().principals[0]);
    EXPECT_EQ(read.occasions[0].date, u"2026/05/01"_s);
    EXPECT_EQ(read.occasions[1].minute, u"0"_s);
    EventInfo emptied = sample();
    emptied.principals[0] = {};
    emptied.personInCharge.clear();
    writeEventInfo(*sheet1, venue.get(), emptied, true);
    EXPECT_TRUE(sheet1->range(u"D6").value().isEmpty());
    EXPECT_TRUE(sheet1->range(u"H20").value().isEmpty());
    EXPECT_EQ(text(u"D5"), QString());
}

} // namespace
