// The formulas of a file this engine wrote wait to be compiled and linked until something needs
// them (WorkbookCalculation::keepPending): reading values that no formula computes leaves them
// waiting; reading a formula's value, an edit, a look at a formula's text, a change of names or
// sheets links them first, and every value read is the one reading them at once gives.
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// A list and formulas over it on another sheet, through a name and a filled column.
QByteArray ownFileOfFormulas(Application& app, bool withClock = false) {
    auto book = app.addWorkbook();
    auto list = book->sheet(1);
    list->setName(u"List"_s);
    auto main = book->addSheet(nullptr, list.get(), u"Main"_s);
    for (int row = 1; row <= 6; ++row) {
        list->cells(row, 1).setValue(Value(row));
        list->cells(row, 2).setLiteral(u"名%1"_s.arg(row));
    }
    book->names().add(u"Items"_s, u"=List!$A$1:$B$6"_s);
    main->range(u"A1"_s).setFormula(u"=VLOOKUP(3,Items,2,FALSE)"_s);
    main->range(u"A2"_s).setFormula(u"=SUM(List!A1:A6)"_s);
    main->range(u"B1:B6"_s).setFormula(u"=List!A1*10"_s); // one shared formula
    main->range(u"C1"_s).setFormula(u"=A2+B6"_s);
    if (withClock)
        main->range(u"D1"_s).setFormula(u"=NOW()*0+A2"_s);
    return io::writeXlsx(*book);
}

struct OpenedWaiting {
    std::unique_ptr<Application> app = io::makeApplication();
    std::shared_ptr<Workbook> book;
    explicit OpenedWaiting(bool withClock = false, bool formulasWait = true) {
        book =
            io::readXlsx(*app, ownFileOfFormulas(*app, withClock), {.formulasWait = formulasWait});
        app->registerWorkbook(book);
    }
    Worksheet& sheet(const QString& name) { return *book->sheet(name); }
    bool waiting() const { return book->calculation().hasPending(); }
};

} // namespace

TEST(WaitingFormulas, OpeningAnOwnFileLeavesItsFormulasWaitingAndItsValuesAsStored) {
    OpenedWaiting o;
    EXPECT_TRUE(o.waiting());
    EXPECT_EQ(o.sheet(u"List"_s).cellValue(3, 2), Value(u"名3"_s));
    EXPECT_TRUE(o.sheet(u"Main"_s).cellHasFormula(2, 1));
    EXPECT_TRUE(o.waiting()) << "no formula's value was read";
    EXPECT_EQ(o.sheet(u"Main"_s).cellValue(3, 3), Value()); // an empty cell beside them
    EXPECT_TRUE(o.waiting());
}

// Whether a cell can hold a text is told of a waiting formula without linking it: it may.
TEST(WaitingFormulas, AskingWhetherACellMayHoldATextLeavesThemWaiting) {
    OpenedWaiting o;
    Worksheet& main = o.sheet(u"Main"_s);
    EXPECT_TRUE(main.cellMayHoldText(1, 1));  // the lookup of a name
    EXPECT_TRUE(main.cellMayHoldText(2, 1));  // a sum, told once linked
    EXPECT_FALSE(main.cellMayHoldText(3, 3)); // empty
    EXPECT_TRUE(o.sheet(u"List"_s).cellMayHoldText(3, 2));
    EXPECT_FALSE(o.sheet(u"List"_s).cellMayHoldText(3, 1));
    EXPECT_TRUE(o.waiting());
    (void)main.cellValue(1, 1);
    EXPECT_FALSE(o.waiting());
    EXPECT_FALSE(main.cellMayHoldText(2, 1));
    EXPECT_TRUE(main.cellMayHoldText(1, 1));
}

TEST(WaitingFormulas, WhatNeedsTheFormulasLinksThemFirst) {
    const std::vector<std::pair<const char*, std::function<void(OpenedWaiting&)>>> needs{
        {"a formula's value",
         [](OpenedWaiting& o) {
             (void)o.sheet(u"Main"_s).cellValue(1, 1);
         }},
        {"a formula's text",
         [](OpenedWaiting& o) {
             (void)o.sheet(u"Main"_s).range(u"B2"_s).formula();
         }},
        {"a value written",
         [](OpenedWaiting& o) {
             o.sheet(u"List"_s).cells(9, 9).setValue(Value(1));
         }},
        {"a name defined",
         [](OpenedWaiting& o) {
             o.book->names().add(u"Other"_s, u"=List!$A$1"_s);
         }},
        {"a sheet renamed",
         [](OpenedWaiting& o) {
             o.sheet(u"List"_s).setName(u"List2"_s);
         }},
        {"a sheet added",
         [](OpenedWaiting& o) {
             o.book->addSheet();
         }},
        {"rows inserted",
         [](OpenedWaiting& o) {
             o.sheet(u"List"_s).range(u"3:3"_s).insert();
         }},
        {"a full calculation",
         [](OpenedWaiting& o) {
             o.book->calculate();
         }},
    };
    for (const auto& [need, apply] : needs) {
        SCOPED_TRACE(need);
        OpenedWaiting o;
        apply(o);
        EXPECT_FALSE(o.waiting());
    }
}

TEST(WaitingFormulas, EveryValueReadIsTheOneFormulasLinkedAtOnceGive) {
    // Each edit, then every formula cell's value and text, beside the same on the workbook read
    // with its formulas linked as they are read.
    const std::vector<std::pair<const char*, std::function<void(Workbook&)>>> edits{
        {"nothing",
         [](Workbook&) {
         }},
        {"a value a look-up finds",
         [](Workbook& b) {
             b.sheet(u"List"_s)->cells(3, 2).setLiteral(u"新"_s);
         }},
        {"a value the sums read",
         [](Workbook& b) {
             b.sheet(u"List"_s)->cells(6, 1).setValue(Value(60));
         }},
        {"the name redefined",
         [](Workbook& b) {
             b.names().item(u"Items"_s).setRefersTo(u"=List!$A$2:$B$6"_s);
         }},
        {"the list renamed",
         [](Workbook& b) {
             b.sheet(u"List"_s)->setName(u"名簿"_s);
         }},
        {"a row of the list deleted",
         [](Workbook& b) {
             b.sheet(u"List"_s)->range(u"2:2"_s).deleteCells();
         }},
        {"the list deleted",
         [](Workbook& b) {
             b.sheet(u"List"_s)->deleteSheet();
         }},
    };
    for (const auto& [edit, apply] : edits) {
        SCOPED_TRACE(edit);
        OpenedWaiting waiting(true, true), linked(true, false);
        apply(*waiting.book);
        apply(*linked.book);
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= 3; ++column) {
                Worksheet& a = waiting.sheet(u"Main"_s);
                Worksheet& b = linked.sheet(u"Main"_s);
                EXPECT_EQ(a.cellValue(row, column), b.cellValue(row, column))
                    << row << "," << column;
                EXPECT_EQ(a.formulaText(row, column, false), b.formulaText(row, column, false));
            }
    }
}

TEST(WaitingFormulas, AFileWithAClockIsComputedAtItsFirstSaveAndOneWithoutIsNot) {
    OpenedWaiting still;
    io::writeXlsx(*still.book);
    EXPECT_TRUE(still.waiting()) << "the stored values are current: nothing to compute";
    OpenedWaiting clock(true);
    const double before = clock.sheet(u"Main"_s).storedCells().find(1, 4)->value.number();
    clock.app->setClock([] { return QDateTime(QDate(2031, 5, 4), QTime(9, 0)); });
    io::writeXlsx(*clock.book);
    // The clock is computed by itself: it changes no value, and the other formulas still wait.
    EXPECT_TRUE(clock.waiting());
    EXPECT_TRUE(clock.book->calculation().hasPendingOn(clock.sheet(u"Main"_s)));
    EXPECT_EQ(clock.sheet(u"Main"_s).storedCells().find(1, 4)->value.number(), before)
        << "NOW()*0+A2 is computed and comes out as it was";
}

namespace {

// A file whose Main!A1 holds NOW() and Other!B2 `formula`, written under one clock.
QByteArray ownFileWithClockAnd(Application& app, const QString& formula) {
    app.setClock([] { return QDateTime(QDate(2030, 1, 1), QTime(12, 0)); });
    auto book = app.addWorkbook();
    auto main = book->sheet(1);
    main->setName(u"Main"_s);
    auto other = book->addSheet(nullptr, main.get(), u"Other"_s);
    // A name holding a quote, written doubled inside a quoted prefix: one cell reading the clock
    // and one that does not.
    auto quoted = book->addSheet(nullptr, other.get(), u"Guest's"_s);
    quoted->range(u"A1"_s).setFormula(u"=Main!A1"_s);
    quoted->range(u"A2"_s).setValue(Value(5));
    main->range(u"A1"_s).setFormula(u"=NOW()"_s);
    main->range(u"A2"_s).setValue(Value(2));
    main->range(u"B1"_s).setFormula(u"=A1+1"_s);
    main->range(u"C1:C3"_s).setFormula(u"=A2*3"_s);       // a shared formula reading no clock
    main->range(u"D1:D3"_s).setFormula(u"=$B$1+ROW()"_s); // one reading it
    main->range(u"E1"_s).setLiteral(u"x"_s);
    main->range(u"F1"_s).setFormula(u"=$A$1*2"_s); // readers beside the clock, as written
    main->range(u"F2"_s).setFormula(u"=SUM($A:$A)"_s);
    book->names().add(u"Clock"_s, u"=Main!$A$1"_s);
    book->names().add(u"Still"_s, u"=Main!$A$2"_s);
    other->range(u"B1"_s).setFormula(u"=Still*5"_s);
    other->range(u"B2"_s).setFormula(formula);
    other->range(u"B3"_s).setFormula(u"=B1+1"_s);
    return io::writeXlsx(*book);
}

} // namespace

TEST(WaitingFormulas, TheFirstSaveComputesWhatReadsTheClockAsEverythingLinkedWould) {
    // Each formula, beside the clock, saved from the file opened with its formulas waiting and
    // from the file opened with them linked, under a later clock: every stored value alike, and
    // the sheet holding no reader of the clock left waiting.
    struct Case {
        const char* formula;
        bool readsClock;
    };
    const std::vector<Case> cases{
        {"=Main!A1+1", true},
        {"='Main'!A1+1", true},
        {"=Clock+1", true},
        {"=SUM(Main!A1:A3)", true},
        {"=SUM(Main!A:A)", true},
        {"=SUM(Main!1:1)", true},
        {"=Main!B1*2", true},
        {"=Main!D3", true},
        {"=Main!F1", true},
        {"=Main!F2+1", true},
        {"=SUM(Main!B5:INDEX(Main!A:A,1))", true},
        {"=IF(TRUE,Main!A1,0)", true},
        {"=SUM(Main:Other!A1)", true},
        {"=SUM('Main:Other'!A1)", true},
        {"='Guest''s'!A1+1", true},
        {"='Guest''s'!A2+1", false},
        {"=IF(Main!E1=\"A1:A3\",Main!C2,0)", false},
        {"=SUM({1,2;3,4})+Main!A2", false},
        {"=INDEX({\"}A1\",\"Main!A1\"},1,2)&Main!E1", false},
        {"=Main!A2+TRUE+1.5E+3", false},
        {"=IF(Main!A2>1,Main!A1,0)", true},
        {"=Main!C2+Still", false},
        {"=\"Main!A1\"&Main!E1", false},
        {"=SUM(Main!A2:A3)", false},
        {"=LEN(\"NOW()\")", false},
    };
    const auto later = [] {
        return QDateTime(QDate(2031, 5, 4), QTime(9, 0));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        auto app = io::makeApplication();
        const QByteArray file = ownFileWithClockAnd(*app, QString::fromUtf8(c.formula));
        app->setClock(later);
        std::vector<QByteArray> saved;
        for (const bool formulasWait : {true, false}) {
            auto book = io::readXlsx(*app, file, {.formulasWait = formulasWait});
            app->registerWorkbook(book);
            saved.push_back(io::writeXlsx(*book));
            if (formulasWait) {
                EXPECT_EQ(book->calculation().hasPendingOn(*book->sheet(u"Other"_s)),
                          !c.readsClock);
                // The formula itself still waits unless it was found to read the clock.
                const Cell* formula = book->sheet(u"Other"_s)->storedCells().find(2, 2);
                ASSERT_NE(formula, nullptr);
                EXPECT_EQ((formula->flags & Cell::PendingFormula) != 0, !c.readsClock);
            }
        }
        auto waited = io::readXlsx(*app, saved[0]);
        auto linked = io::readXlsx(*app, saved[1]);
        for (const QString& name : {u"Main"_s, u"Other"_s})
            for (int row = 1; row <= 3; ++row)
                for (int column = 1; column <= 6; ++column) {
                    const Cell* a = waited->sheet(name)->storedCells().find(row, column);
                    const Cell* b = linked->sheet(name)->storedCells().find(row, column);
                    ASSERT_EQ(a == nullptr, b == nullptr) << name.toStdString();
                    if (a) {
                        EXPECT_EQ(a->value, b->value)
                            << name.toStdString() << " " << row << "," << column;
                    }
                }
    }
}

TEST(WaitingFormulas, AFormulaCallingAFunctionTheEngineLacksIsCompiledAsTheFileIsRead) {
    auto app = io::makeApplication();
    auto made = app->addWorkbook();
    made->sheet(1)->range(u"A1"_s).setFormula(u"=1+1"_s);
    made->sheet(1)->range(u"A2"_s).setFormula(u"=NOSUCHFUNCTION(A1)"_s);
    auto book = io::readXlsx(*app, io::writeXlsx(*made));
    EXPECT_TRUE(book->openWarnings().join(u'\n').contains(u"NOSUCHFUNCTION"_s))
        << book->openWarnings().join(u'\n').toStdString();
}
