#pragma once

#include "features/layout/DrawingChecks.h"
#include "features/layout/DrawingInputs.h"
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutRecords.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <memory>

namespace layout::testing {

// A round table of `chairs` chairs in the clockwise order, in the drawing's default colours.
inline TableAttributes roundTableAttributes(int chairs) {
    using namespace Qt::StringLiterals;
    TableAttributes t;
    t.shapeText = u"1.丸テーブル"_s;
    t.orderText = u"1.時計回り"_s;
    t.chairs = chairs;
    t.tableColor = u"HEBCE87"_s;
    t.chairColor = u"H0000FF"_s;
    return t;
}

// A workbook with the three sheets of a layout, bound and released as the edited workbook is.
class TestLayoutBook : public LayoutBook {
public:
    explicit TestLayoutBook(
        std::shared_ptr<xl::Application> engine = std::make_shared<xl::Application>());

    std::optional<LayoutSheets> bind() override;
    void release() override;

    std::shared_ptr<xl::Application> application;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> layout;
    std::shared_ptr<xl::Worksheet> tables;
    std::shared_ptr<xl::Worksheet> chairs;
    bool open = true; // false: the workbook cannot be bound
    bool bound = false;
    int binds = 0;
    int releases = 0;
};

// The installation's palette and settings.
DrawingSettings testSettings();

// The boxes of the two drawing pages filled with values that pass every check, in millimetres.
SimplePageEntries validSimpleEntries();
GeneralPageEntries validGeneralEntries();

// A test with the layout workbook and a scripted prompt in place of the message boxes.
class LayoutTest : public ::testing::Test {
protected:
    TestLayoutBook book;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    DrawingSettings settings = testSettings();
    DrawingPages pages;
    Counters counters;

    xl::drawing::Shapes& shapes() { return book.layout->shapes(); }
    xl::Value tableCell(int row, int column) { return book.tables->cells(row, column).value(); }
    xl::Value chairCell(int row, int column) { return book.chairs->cells(row, column).value(); }
};

} // namespace layout::testing
