// Every edit a user would lose by closing without saving marks the workbook changed, so that
// closing asks first; looking at the workbook does not.

#include "ModelFixture.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Names.h"
#include "xl/model/Validation.h"

#include <functional>
#include <vector>

using namespace xl;

namespace {

struct Edit {
    const char* what;
    std::function<void(Worksheet&, Workbook&)> apply;
};

} // namespace

TEST_F(ModelTest, EditsBeyondCellValuesMarkTheWorkbookChanged) {
    sheet->shapes().addShape(drawing::AutoShape::Rectangle, 10, 10, 40, 20).setName(u"Box"_s);
    book->names().add(u"Old"_s, u"=Sheet1!$A$1"_s);
    sheet->range(u"C1:D2").merge();
    const std::vector<Edit> edits{
        {"font",
         [](Worksheet& s, Workbook&) {
             s.range(u"A1").font().setBold(true);
         }},
        {"fill",
         [](Worksheet& s, Workbook&) {
             s.range(u"A1").interior().setColorIndex(6);
         }},
        {"border",
         [](Worksheet& s, Workbook&) {
             s.range(u"A1").borders(BorderIndex::EdgeTop).setLineStyle(LineStyle::Continuous);
         }},
        {"number format",
         [](Worksheet& s, Workbook&) {
             s.range(u"A1").setNumberFormat(u"0.0"_s);
         }},
        {"alignment",
         [](Worksheet& s, Workbook&) {
             s.range(u"A1").setHorizontalAlignment(HAlign::Center);
         }},
        {"column width",
         [](Worksheet& s, Workbook&) {
             s.range(u"B1").setColumnWidth(20);
         }},
        {"row height",
         [](Worksheet& s, Workbook&) {
             s.range(u"A3").setRowHeight(30);
         }},
        {"merge",
         [](Worksheet& s, Workbook&) {
             s.range(u"A5:B5").merge();
         }},
        {"unmerge",
         [](Worksheet& s, Workbook&) {
             s.range(u"C1").unmerge();
         }},
        {"new name",
         [](Worksheet&, Workbook& b) {
             b.names().add(u"New"_s, u"=Sheet1!$B$2"_s);
         }},
        {"redefined name",
         [](Worksheet&, Workbook& b) {
             b.names().item(u"Old"_s).setRefersTo(u"=Sheet1!$A$2"_s);
         }},
        {"deleted name",
         [](Worksheet&, Workbook& b) {
             b.names().item(u"Old"_s).deleteName();
         }},
        {"validation",
         [](Worksheet& s, Workbook&) {
             s.range(u"E1").validation().add(ValidationType::List, {}, {}, u"a,b"_s);
         }},
        {"conditional format",
         [](Worksheet& s, Workbook&) {
             s.range(u"F1").formatConditions().add(FormatConditionType::Expression, {}, u"=1"_s);
         }},
        {"new shape",
         [](Worksheet& s, Workbook&) {
             s.shapes().addShape(drawing::AutoShape::Oval, 0, 0, 9, 9);
         }},
        {"moved shape",
         [](Worksheet& s, Workbook&) {
             s.shapes().item(u"Box").incrementLeft(5);
         }},
        {"shape text",
         [](Worksheet& s, Workbook&) {
             s.shapes().item(u"Box").textFrame().characters().setText(u"高砂"_s);
         }},
        {"shape fill",
         [](Worksheet& s, Workbook&) {
             s.shapes().item(u"Box").fill().foreColor().setRgb(255);
         }},
        {"deleted shape",
         [](Worksheet& s, Workbook&) {
             s.shapes().item(u"Box").remove();
         }},
    };
    for (const Edit& edit : edits) {
        book->setSaved(true);
        edit.apply(*sheet, *book);
        EXPECT_FALSE(book->saved()) << edit.what;
    }

    // Looking changes nothing: formats, names, shapes read; a shape selected.
    book->setSaved(true);
    (void)sheet->range(u"A1").font().bold();
    (void)sheet->range(u"B1").columnWidth();
    (void)book->names().item(u"New"_s).refersTo();
    sheet->shapes().item(1).select(true);
    (void)sheet->shapes().item(1).left();
    EXPECT_TRUE(book->saved());
}
