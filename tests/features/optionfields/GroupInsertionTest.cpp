// The optional field groups and the table-name column inserted into a guest list of the standard
// layout made from the installed wedding master (variant "51" with the table-name column): every
// variant gets its groups once, in the master's places, and the rosters follow.
#include "features/optionfields/GroupInsertion.h"

#include "install/CellMaps.h"
#include "install/Installation.h"
#include "install/SheetPasswords.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/guests/GuestVariants.h"
#include "workbook/guests/RosterFormulas.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GroupInsertion : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine = xl::io::makeApplication().release();
        passwords = &testsupport::installedSheetPasswords();
        master = new std::shared_ptr<xl::Workbook>(testsupport::openInstalled(*engine, masterFile));
    }

    // A copy of the master bound for the program's writes, its lists brought back to the
    // standard layout: the table-name column and the inserted columns of C, B and A deleted.
    std::shared_ptr<xl::Workbook> standardBook(QStringView code) {
        auto book = copyOfMaster();
        auto list = book->sheet(u"2.招待者一覧"_s);
        for (QStringView columns : {u"AF:AF", u"AC:AD", u"M:O", u"G:I"})
            list->range(columns).deleteCells(xl::Shift::ToLeft);
        auto sample = book->sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s);
        for (QStringView columns : {u"AC:AD", u"M:O", u"G:I"})
            sample->range(columns).deleteCells(xl::Shift::ToLeft);
        auto venue = book->sheet(u"6.式場・料理他"_s);
        venue->range(u"D241").setLiteral(code.toString());
        venue->range(u"B318").setLiteral(u"追加しない"_s);
        return book;
    }

    std::shared_ptr<xl::Workbook> copyOfMaster() {
        static int copies = 0;
        auto book = testsupport::openInstalled(*engine, masterFile,
                                               scratch.filePath(u"book%1.xlsx"_s.arg(++copies)));
        for (int i = 1; i <= book->sheetCount(); ++i) {
            auto sheet = book->sheet(i);
            for (const install::SheetMap& s : install::masterMap().sheets)
                if (s.nameIn(install::Mode::Wedding) == sheet->name() && s.isProtected && s.role) {
                    xl::ProtectOptions options;
                    options.password = passwords->password(*s.role);
                    options.userInterfaceOnly = true;
                    sheet->protect(options);
                }
        }
        return book;
    }

    static QString listPassword() { return passwords->password(install::SheetRole::GuestLists); }

    static std::vector<QString> captions(xl::Worksheet& sheet, int columns) {
        std::vector<QString> row;
        for (int c = 1; c <= columns; ++c)
            row.push_back(sheet.cells(3, c).text());
        return row;
    }

    static inline xl::Application* engine = nullptr;
    static inline const install::SheetPasswords* passwords = nullptr;
    static inline std::shared_ptr<xl::Workbook>* master = nullptr;
    static inline const QString masterFile =
        install::Installation::masterFile(install::Mode::Wedding);
    QTemporaryDir scratch;
};

TEST_F(GroupInsertion, AllGroupsAndTheTableNameColumnRestoreTheMastersColumns) {
    auto book = standardBook(u"51");
    const auto expectedList = captions(*(*master)->sheet(u"2.招待者一覧"_s), 45);
    const auto expectedSample = captions(*(*master)->sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s), 44);
    const optionfields::InsertionResult r = optionfields::addOptionGroups(*book, listPassword());
    EXPECT_TRUE(r.insertedA && r.insertedB && r.insertedC);
    EXPECT_TRUE(optionfields::addTableNameColumn(*book, listPassword()));
    EXPECT_EQ(captions(*book->sheet(u"2.招待者一覧"_s), 45), expectedList);
    EXPECT_EQ(captions(*book->sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s), 44), expectedSample);
    EXPECT_EQ(book->sheet(u"6.式場・料理他"_s)->range(u"B318").text(), u"追加");
    // The lists the groups' fields offer.
    xl::Worksheet& list = *book->sheet(u"2.招待者一覧"_s);
    EXPECT_EQ(list.range(u"G8").validation().formula1(), u"=FieldA1");
    EXPECT_EQ(list.range(u"M100").validation().formula1(), u"=FieldB1");
    EXPECT_EQ(list.range(u"AD8").validation().formula1(), u"=FieldC3");
    EXPECT_EQ(list.range(u"AF8").formulaR1C1(), uR"(=IF(RC[1]<>"",INDEX(ﾃｰﾌﾞﾙ名2,RC[1],2),""))");
    EXPECT_EQ(list.range(u"AF4").text(), u"高砂");
    // The rosters read the moved columns again as the master's do.
    for (QStringView roster : {u"10.ご親族リスト", u"11.受付名簿"})
        for (int column = 5; column <= 9; ++column)
            EXPECT_EQ(book->sheet(roster.toString())->cells(10, column).formulaR1C1(),
                      (*master)->sheet(roster.toString())->cells(10, column).formulaR1C1())
                << roster.toString().toStdString() << " column " << column;
}

// Every variant, with or without the table-name column: a second run and a renamed caption
// insert nothing, and the map derived from the workbook's own list points at its captions.
TEST_F(GroupInsertion, EachVariantGetsItsGroupsOnceAndItsMapFindsThem) {
    // Each master copy takes seconds under the sanitizers: the table-name column alternates.
    bool tableName = false;
    for (const guestcheck::GuestVariant& v : guestcheck::guestVariants()) {
        tableName = !tableName;
        {
            SCOPED_TRACE(v.code.toString().toStdString() + (tableName ? " with table name" : ""));
            auto book = standardBook(v.code);
            optionfields::addOptionGroups(*book, listPassword());
            if (tableName)
                optionfields::addTableNameColumn(*book, listPassword());
            xl::Worksheet& list = *book->sheet(u"2.招待者一覧"_s);
            const auto once = captions(list, 50);
            book->sheet(u"6.式場・料理他"_s)->range(u"B245").setLiteral(u"性別"_s);
            book->sheet(u"6.式場・料理他"_s)->range(u"B255").setLiteral(u"進行"_s);
            book->sheet(u"6.式場・料理他"_s)->range(u"O255").setLiteral(u"払先"_s);
            EXPECT_FALSE(optionfields::addOptionGroups(*book, listPassword()).any());
            if (tableName) {
                EXPECT_FALSE(optionfields::addTableNameColumn(*book, listPassword()));
            }
            EXPECT_EQ(captions(list, 50), once);
            guestcheck::GuestColumns standard = guestcheck::standardGuestColumns();
            const guestcheck::GuestColumns map =
                optionfields::workbookGuestColumns(*book, standard);
            EXPECT_EQ(list.cells(3, map.table()).text(), u"ﾃｰﾌﾞﾙNo");
            EXPECT_EQ(list.cells(3, map.lastColumn()).text(),
                      (*master)->sheet(u"2.招待者一覧"_s)->cells(3, 45).text());
            EXPECT_EQ(list.cells(3, map.table() - 1).text() == u"ﾃｰﾌﾞﾙ名", tableName);
        }
    }
}

TEST_F(GroupInsertion, HiddenSheetsStayHidden) {
    auto book = standardBook(u"51");
    book->sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s)->setVisible(xl::SheetVisibility::Hidden);
    book->sheet(u"12.宿泊名簿"_s)->setVisible(xl::SheetVisibility::Hidden);
    optionfields::addOptionGroups(*book, listPassword());
    EXPECT_EQ(book->sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s)->visible(), xl::SheetVisibility::Hidden);
    EXPECT_EQ(book->sheet(u"12.宿泊名簿"_s)->visible(), xl::SheetVisibility::Hidden);
    EXPECT_EQ(book->sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s)->cells(3, 7).text(),
              (*master)->sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s)->cells(3, 7).text());
}

} // namespace
