#include "xl/model/Names.h"

#include "ModelFixture.h"

using namespace xl;

TEST(NameValidity, FollowsTheApplicationsRules) {
    for (const char16_t* good :
         {u"TblArea1", u"TblArea7.2", u"招待者ﾘｽﾄ", u"ﾃｰﾌﾞﾙ名2", u"組合せ計１", u"_x", u"\\back",
          u"挙式日", u"締日警告", u"A1B", u"RC1x"})
        EXPECT_TRUE(Names::isValidName(QString::fromUtf16(good)))
            << QString::fromUtf16(good).toStdString();
    for (const char16_t* bad : {u"", u"A1", u"XFD100", u"R1C1", u"R", u"c", u"R[1]C", u"1abc",
                                u"a b", u"a-b", u".x", u"名前!"})
        EXPECT_FALSE(Names::isValidName(QString::fromUtf16(bad)))
            << QString::fromUtf16(bad).toStdString();
}

TEST_F(ModelTest, NamesInJapaneseAndWithADotReferToRanges) {
    sheet->setName(u"3.席次入力"_s);
    Names& names = book->names();
    names.addR1C1(u"TblArea7.2"_s, u"='3.席次入力'!R19C3:R36C27"_s);
    names.add(u"招待者ﾘｽﾄ"_s, u"='3.席次入力'!$B$8:$AH$2000"_s);
    EXPECT_EQ(names.item(u"tblarea7.2"_s).refersTo(), u"='3.席次入力'!$C$19:$AA$36");
    EXPECT_EQ(names.item(u"TblArea7.2"_s).refersToR1C1(), u"='3.席次入力'!R19C3:R36C27");
    EXPECT_EQ(names.item(u"招待者ﾘｽﾄ"_s).refersToRange().address(), u"$B$8:$AH$2000");
    EXPECT_EQ(sheet->range(u"TblArea7.2").address(), u"$C$19:$AA$36");
    EXPECT_XL_ERROR(names.item(u"TblArea7.3"_s), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(names.add(u"A1"_s, u"=Sheet1!$A$1"_s), ErrorNumber::ApplicationDefined);
}

TEST_F(ModelTest, AddingAnExistingNameGivesItTheNewReference) {
    Names& names = book->names();
    names.add(u"締日"_s, u"=Sheet1!$D$20"_s);
    names.add(u"締日"_s, u"=Sheet1!$D$21"_s);
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(names.item(1).refersTo(), u"=Sheet1!$D$21");
    names.item(u"締日"_s).deleteName();
    EXPECT_EQ(names.count(), 0);
}

TEST_F(ModelTest, LocalNamesWinOnTheirOwnSheet) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Other"_s);
    Names& names = book->names();
    names.add(u"Area"_s, u"=Sheet1!$A$1"_s);
    names.add(u"Other!Area"_s, u"=Other!$B$2"_s);
    EXPECT_EQ(names.resolve(u"Area"_s, other.get())->refersTo(), u"=Other!$B$2");
    EXPECT_EQ(names.resolve(u"Area"_s, sheet.get())->refersTo(), u"=Sheet1!$A$1");
    EXPECT_EQ(names.item(u"Other!Area"_s).name(), u"Other!Area");
    EXPECT_EQ(other->range(u"Area").address(), u"$B$2");
    // A name on another sheet is no range of this one.
    names.add(u"Far"_s, u"=Other!$C$3"_s);
    EXPECT_XL_ERROR(sheet->range(u"Far"), ErrorNumber::ApplicationDefined);
}

TEST_F(ModelTest, NamesWithSeveralAreas) {
    book->names().add(u"Both"_s, u"=Sheet1!$A$1:$A$3,Sheet1!$C$1:$C$3"_s);
    const Range r = sheet->range(u"Both");
    EXPECT_EQ(r.areaCount(), 2);
    EXPECT_EQ(r.address(), u"$A$1:$A$3,$C$1:$C$3");
}

// Names are found without regard to case, as they were added, also among many names and after
// some were removed: every formula's dependencies look them up by the text it spells.
TEST_F(ModelTest, NamesAreFoundWithoutRegardToCaseAmongManyAndAfterRemovals) {
    Names& names = book->names();
    for (int n = 1; n <= 300; ++n)
        names.addR1C1(u"TblArea"_s + QString::number(n), u"=Sheet1!R%1C1"_s.arg(n));
    names.add(u"Ｆｕｌｌ"_s, u"=Sheet1!$B$1"_s); // full-width letters have cases too
    EXPECT_EQ(names.resolve(u"TBLAREA17"_s, sheet.get())->refersTo(), u"=Sheet1!$A$17");
    EXPECT_EQ(names.resolve(u"ｆｕｌｌ"_s, sheet.get())->refersTo(), u"=Sheet1!$B$1");
    EXPECT_EQ(names.resolve(u"TblArea301"_s, sheet.get()), nullptr);

    names.item(u"tblarea17"_s).deleteName();
    EXPECT_EQ(names.resolve(u"TblArea17"_s, sheet.get()), nullptr);
    EXPECT_EQ(names.resolve(u"TblArea18"_s, sheet.get())->refersTo(), u"=Sheet1!$A$18");
    names.add(u"tblAREA17"_s, u"=Sheet1!$C$3"_s);
    EXPECT_EQ(names.count(), 301);
    EXPECT_EQ(names.resolve(u"TblArea17"_s, sheet.get())->localName(), u"tblAREA17");
    sheet->range(u"C3").setValue(5.0);
    sheet->range(u"D1").setFormula(u"=TBLAREA17*2"_s);
    EXPECT_EQ(sheet->range(u"D1").value(), xl::Value(10.0));
}

namespace {

// A book whose formulas read names directly, together, through another name and beside a
// sheet's own name of the same spelling; every formula evaluated before the removal.
struct NamedBook {
    explicit NamedBook(Application& app)
        : book(app.addWorkbook())
        , sheet(book->sheet(1)) {
        for (int row = 1; row <= 3; ++row)
            sheet->cells(row, 1).setValue(double(row));
        Names& names = book->names();
        names.add(u"TblArea1"_s, u"=Sheet1!$A$1"_s);
        names.add(u"TblArea2"_s, u"=Sheet1!$A$2"_s);
        names.add(u"TblArea3"_s, u"=Sheet1!$A$3"_s);
        names.add(u"Sheet1!TblArea3"_s, u"=Sheet1!$A$1:$A$3"_s);
        names.add(u"Kept"_s, u"=Sheet1!$A$1:$A$3"_s);
        names.add(u"Through"_s, u"=TblArea1*10"_s);
        const std::vector<QString> formulas{
            u"=TblArea1+TblArea2"_s,          u"=SUM(Kept)+1"_s,   u"=Through*2"_s,
            u"=IFERROR(TblArea2,\"gone\")"_s, u"=SUM(TblArea3)"_s, u"=ISERROR(TblArea1)"_s};
        for (std::size_t i = 0; i < formulas.size(); ++i)
            sheet->cells(int(i) + 1, 4).setFormula(formulas[i]);
        for (int row = 1; row <= int(formulas.size()); ++row)
            (void)sheet->cells(row, 4).value();
    }
    std::vector<Name*> workbookBlockNames() {
        std::vector<Name*> found;
        for (const auto& name : book->names().all())
            if (!name->scope() && name->localName().startsWith(u"TblArea"_s))
                found.push_back(name.get());
        return found;
    }
    std::vector<std::pair<QString, Value>> readers() const {
        std::vector<std::pair<QString, Value>> out;
        for (int row = 1; row <= 6; ++row)
            out.emplace_back(sheet->cells(row, 4).formula(), sheet->cells(row, 4).value());
        return out;
    }
    std::shared_ptr<Workbook> book;
    std::shared_ptr<Worksheet> sheet;
};

} // namespace

TEST_F(ModelTest, RemovingNamesAtOnceLeavesTheirReadersAsRemovingThemOneByOne) {
    NamedBook atOnce(app), oneByOne(app);
    atOnce.book->names().remove(atOnce.workbookBlockNames());
    for (Name* name : oneByOne.workbookBlockNames())
        oneByOne.book->names().remove(*name);

    EXPECT_EQ(atOnce.readers(), oneByOne.readers());
    const Value nameError(ErrorValue::Name);
    EXPECT_EQ(atOnce.readers()[0].second, nameError);
    EXPECT_EQ(atOnce.readers()[1].second, Value(7.0)); // reads only a kept name
    EXPECT_EQ(atOnce.readers()[2].second, nameError);  // through a kept name to a removed one
    EXPECT_EQ(atOnce.readers()[3].second, Value(u"gone"_s));
    EXPECT_EQ(atOnce.readers()[4].second, Value(6.0)); // the sheet's own name stays
    EXPECT_EQ(atOnce.readers()[5].second, Value(true));
    EXPECT_EQ(atOnce.book->names().count(), 3);

    // A name defined again is read again, and follows its cells.
    for (NamedBook* named : {&atOnce, &oneByOne}) {
        named->book->names().add(u"TblArea1"_s, u"=Sheet1!$A$3"_s);
        named->book->names().add(u"TblArea2"_s, u"=Sheet1!$A$3"_s);
        named->sheet->range(u"A3").setValue(4.0);
    }
    EXPECT_EQ(atOnce.readers(), oneByOne.readers());
    EXPECT_EQ(atOnce.readers()[0].second, Value(8.0));
    EXPECT_EQ(atOnce.readers()[2].second, Value(80.0));
}

// A formula takes the definition its sheet resolves a name to at each reading: a sheet's own name
// added after the workbook's was read, the sheet's name removed again, and a name of a sheet
// that is deleted.
TEST_F(ModelTest, FormulasFollowTheNameTheirSheetResolvesAsNamesComeAndGo) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Other"_s);
    Names& names = book->names();
    sheet->range(u"A1").setValue(1.0);
    sheet->range(u"B1").setValue(2.0);
    names.add(u"Area"_s, u"=Sheet1!$A$1"_s);
    sheet->range(u"C1").setFormula(u"=Area*10"_s);
    other->range(u"C1").setFormula(u"=Area*10"_s);
    EXPECT_EQ(sheet->range(u"C1").value(), Value(10.0));
    EXPECT_EQ(other->range(u"C1").value(), Value(10.0));

    names.add(u"Sheet1!Area"_s, u"=Sheet1!$B$1"_s);
    EXPECT_EQ(sheet->range(u"C1").value(), Value(20.0));
    EXPECT_EQ(other->range(u"C1").value(), Value(10.0)) << "the workbook's name on other sheets";

    names.remove(names.item(u"Sheet1!Area"_s));
    EXPECT_EQ(sheet->range(u"C1").value(), Value(10.0));

    names.add(u"Other!Local"_s, u"=Sheet1!$B$1"_s);
    sheet->range(u"D1").setFormula(u"=Other!Local+1"_s);
    EXPECT_EQ(sheet->range(u"D1").value(), Value(3.0));
    other->deleteSheet();
    EXPECT_TRUE(sheet->range(u"D1").value().isError());
}

// A sheet's own name, added, redefined and removed, names anew for the formulas on that sheet,
// those that name it with the sheet, and those that read it so through another name; a formula
// on another sheet that reads the name alone, or through a name read at its own sheet, keeps the
// workbook's.
TEST_F(ModelTest, ASheetsOwnNameNamesAnewWhereverItMayBeReadThroughThatSheet) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Other"_s);
    Names& names = book->names();
    sheet->range(u"A1").setValue(1.0);
    sheet->range(u"B1").setValue(2.0);
    sheet->range(u"C1").setValue(3.0);
    names.add(u"Area"_s, u"=Sheet1!$A$1"_s);
    names.add(u"Through"_s, u"=Area*100"_s);
    names.add(u"ViaOther"_s, u"=Other!Area*1000"_s);
    struct Reader {
        Worksheet* sheet;
        const char16_t* cell;
        const char16_t* formula;
    };
    const std::vector<Reader> readers = {
        {sheet.get(), u"D1", u"=Area*10"},      {other.get(), u"D1", u"=Area*10"},
        {sheet.get(), u"D2", u"=Through"},      {other.get(), u"D2", u"=Through"},
        {sheet.get(), u"D3", u"=Other!Area+1"}, {sheet.get(), u"D4", u"=ViaOther"},
    };
    for (const Reader& r : readers)
        r.sheet->range(QString::fromUtf16(r.cell)).setFormula(QString::fromUtf16(r.formula));
    const auto values = [&] {
        std::vector<Value> v;
        for (const Reader& r : readers)
            v.push_back(r.sheet->range(QString::fromUtf16(r.cell)).value());
        return v;
    };
    const std::vector<Value> before = values();
    EXPECT_EQ(before[0], Value(10.0));
    EXPECT_EQ(before[3], Value(100.0));

    names.add(u"Other!Area"_s, u"=Sheet1!$B$1"_s);
    EXPECT_EQ(values(), (std::vector<Value>{Value(10.0), Value(20.0), Value(100.0), Value(200.0),
                                            Value(3.0), Value(2000.0)}));
    names.item(u"Other!Area"_s).setRefersTo(u"=Sheet1!$C$1"_s);
    EXPECT_EQ(values(), (std::vector<Value>{Value(10.0), Value(30.0), Value(100.0), Value(300.0),
                                            Value(4.0), Value(3000.0)}));
    names.remove(std::vector<Name*>{&names.item(u"Other!Area"_s)});
    EXPECT_EQ(values(), before);
}
