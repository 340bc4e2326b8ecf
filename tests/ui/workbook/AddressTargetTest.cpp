#include "ui/workbook/AddressTarget.h"

#include "WorkbookFixture.h"
#include "xl/model/Names.h"

using namespace ui;
using namespace ui::testing;
using namespace Qt::StringLiterals;

namespace {

class AddressTargetTest : public WorkbookFixture {
protected:
    AddressTargetTest() {
        book->names().add(u"招待者ﾘｽﾄ"_s, u"='2.招待者一覧'!$A$4:$AS$1003"_s);
        book->names().add(u"席次枠"_s, u"='3.席次入力'!$B$4:$D$9"_s);
        book->names().add(u"分類数"_s, u"=2"_s);
        hidden = book->addSheet(nullptr, seats.get(), u"8.ﾃｰﾌﾞﾙ属性"_s);
        hidden->setVisible(xl::SheetVisibility::Hidden);
        // The seat sheet's own 席次枠 stands before the workbook's on that sheet.
        xl::Name& local = book->names().addDefinition(u"席次枠"_s, seats.get());
        local.setRefersTo(u"='3.席次入力'!$E$2"_s);
    }
    std::shared_ptr<xl::Worksheet> hidden;
};

} // namespace

TEST_F(AddressTargetTest, CellsBlocksSheetsAndNamesAreFoundAsTheNameBoxFindsThem) {
    struct Case {
        QString typed;
        xl::Worksheet* shownOn;
        xl::Worksheet* sheet;
        xl::Rect area;
    };
    const std::vector<Case> cases{
        {u"C8"_s, guests.get(), guests.get(), xl::Rect::cell(8, 3)},
        {u" c8:f27 "_s, guests.get(), guests.get(), {8, 3, 27, 6}},
        {u"$AP$28"_s, guests.get(), guests.get(), xl::Rect::cell(28, 42)},
        {u"B:D"_s, guests.get(), guests.get(), {1, 2, xl::kMaxRows, 4}},
        {u"3:5"_s, guests.get(), guests.get(), {3, 1, 5, xl::kMaxColumns}},
        {u"3.席次入力!A2"_s, guests.get(), seats.get(), xl::Rect::cell(2, 1)},
        {u"'3.席次入力'!A2:B3"_s, guests.get(), seats.get(), {2, 1, 3, 2}},
        {u"招待者ﾘｽﾄ"_s, seats.get(), guests.get(), {4, 1, 1003, 45}},
        {u"席次枠"_s, guests.get(), seats.get(), {4, 2, 9, 4}},
        {u"席次枠"_s, seats.get(), seats.get(), xl::Rect::cell(2, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const std::optional<AddressTarget> target = addressTarget(*book, *c.shownOn, c.typed);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->sheet.get(), c.sheet);
        EXPECT_EQ(target->area, c.area);
    }
}

TEST_F(AddressTargetTest, TextsOfNoShownBlockGoNowhere) {
    for (const QString& typed : {u""_s, u"どこでもない"_s, u"分類数"_s, u"8.ﾃｰﾌﾞﾙ属性!A1"_s,
                                 u"9.無い!A1"_s, u"A0"_s, u"C8:"_s, u"XFE1"_s}) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_FALSE(addressTarget(*book, *guests, typed));
    }
}
