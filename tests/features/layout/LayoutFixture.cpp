/*
 * Gives layout tests a workbook with three sheets, plus settings and filled-in page entries. bind
 * hands out the sheets and release ends their use; the counters and the bound flag let a test
 * check that the calls pair up.
 */
#include "LayoutFixture.h"

#include "xl/drawing/Shapes.h"

using namespace Qt::StringLiterals;

namespace layout::testing {

// The workbook is made through the member because the move leaves engine empty, so application
// must be declared before book: members are initialised in declaration order.
TestLayoutBook::TestLayoutBook(std::shared_ptr<xl::Application> engine)
    : application(std::move(engine))
    , book(application->addWorkbook()) {
    layout = book->sheet(1);
    layout->setName(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s);
    tables = book->addSheet(nullptr, layout.get(), u"8.ﾃｰﾌﾞﾙ属性"_s);
    chairs = book->addSheet(nullptr, tables.get(), u"9.椅子属性"_s);
}

// The count and the screen switch come before the open check, so after a refused bind updating
// stays off until release.
std::optional<LayoutSheets> TestLayoutBook::bind() {
    ++binds;
    application->setScreenUpdating(false);
    if (!open)
        return std::nullopt;
    bound = true;
    return LayoutSheets{layout.get(), tables.get(), chairs.get()};
}

void TestLayoutBook::release() {
    ++releases;
    bound = false;
    application->setScreenUpdating(true);
}

DrawingSettings testSettings() {
    DrawingSettings settings;
    const QStringList values{u"&HFFFFFF"_s, u"&HFF8000"_s, u"&H336699"_s};
    // Palette numbers start at 1, so values[1] becomes colour 2, the head chairs' &HFF8000.
    for (int i = 0; i < values.size(); ++i)
        settings.palette.setValue(i + 1, values[i]);
    settings.palette.setValue(15, u"&HFFC0CB"_s);
    settings.headTableColor = 15;
    settings.headChairColor = 2;
    return settings;
}

// The entries agree with each other: 3 columns by 3 rows hold the 9 tables.
SimplePageEntries validSimpleEntries() {
    SimplePageEntries p;
    p.chairs = u"8"_s;
    p.sideChairs = u"0"_s;
    p.endChairs = u"0"_s;
    p.tables = u"9"_s;
    p.headWidth = u"3600"_s;
    p.headDepth = u"900"_s;
    p.headChairWidth = u"450"_s;
    p.headChairDepth = u"450"_s;
    p.headCentreX = u"5000"_s;
    p.headCentreY = u"1000"_s;
    p.width = u"1800"_s;
    p.depth = u"900"_s;
    p.diameter = u"1800"_s;
    p.headGap = u"1000"_s;
    p.angle = u"0"_s;
    p.columnPitch = u"2800"_s;
    p.rowPitch = u"2800"_s;
    p.columns = u"3"_s;
    p.rows = u"3"_s;
    return p;
}

GeneralPageEntries validGeneralEntries() {
    GeneralPageEntries p;
    p.chairs = u"8"_s;
    p.sideChairs = u"0"_s;
    p.endChairs = u"0"_s;
    p.tables = u"9"_s;
    p.diameterWidth = p.diameterDepth = u"1800"_s;
    p.width = u"1800"_s;
    p.depth = u"900"_s;
    p.angle = u"0"_s;
    p.startX = p.startY = u"2000"_s;
    p.columnPitch = p.rowPitch = u"2800"_s;
    p.columns = p.rows = u"3"_s;
    p.chairWidth = p.chairDepth = u"450"_s;
    return p;
}

} // namespace layout::testing
