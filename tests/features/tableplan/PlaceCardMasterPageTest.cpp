// The place cards' page on the installed workbooks: the page table of the installed master and
// the card columns of its "4.席札", as every new event gets them.

#include "features/tableplan/PlaceCardPage.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/printing/PrintedPage.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tableplan;

namespace {

class PlaceCardMasterPageTest : public ::testing::TestWithParam<const char*> {
protected:
    PlaceCardMasterPageTest()
        : app(xl::io::makeApplication())
        , book(testsupport::openInstalled(*app, QString::fromUtf8(GetParam())))
        , settings(*book->sheet(u"6.式場・料理他"_s))
        , cards(*book->sheet(u"4.席札"_s)) {
        // As the arrangement dialogs have it while they work on the sheet.
        cards.unprotect(
            testsupport::installedSheetPasswords().password(installation::SheetRole::PlaceCards));
    }

    // The width of the cards' thirteen columns on paper at `zoom`, in points.
    double cardsWidthAt(int zoom) const {
        double width = 0;
        for (int column = 1; column <= 13; ++column)
            width += printing::printedColumnWidth(cards, column);
        return width * zoom / 100;
    }

    double pageWidth() const {
        const xl::PageSetup setup = cards.pageSetup();
        return printing::printedPage(setup, *printing::paperSides(setup.paperSize())).width;
    }

    std::unique_ptr<xl::Application> app;
    std::shared_ptr<xl::Workbook> book;
    xl::Worksheet& settings;
    xl::Worksheet& cards;
};

} // namespace

// Every row of the page table prints the cards at the zoom the row says: the installed card
// columns take a row of two cards across the page at 100 %, so the zoom is not lowered.
TEST_P(PlaceCardMasterPageTest, EveryRowOfThePageTablePrintsTheCardsAtItsZoom) {
    for (int row = 83; row <= 102; ++row) {
        const PlaceCardPage page = placeCardPageOfRow(settings, row);
        setUpPlaceCardPage(cards, page);
        EXPECT_EQ(cards.pageSetup().zoom(), page.zoom) << "row " << row;
        EXPECT_LE(cardsWidthAt(page.zoom), pageWidth()) << "row " << row;
    }
}

// Card columns the planner widened lower the zoom to the scale at which a row of cards still
// fits across the page.
TEST_P(PlaceCardMasterPageTest, WidenedCardColumnsLowerTheZoomUntilTheCardsFitAcross) {
    cards.columns(u"B:E"_s).setColumnWidth(12);
    setUpPlaceCardPage(cards, placeCardPageOfRow(settings, 92));
    const int zoom = cards.pageSetup().zoom().value_or(0);
    EXPECT_LT(zoom, 100);
    EXPECT_LE(cardsWidthAt(zoom), pageWidth());
    EXPECT_GT(cardsWidthAt(zoom + 1), pageWidth());
}

INSTANTIATE_TEST_SUITE_P(InstalledWorkbooks, PlaceCardMasterPageTest,
                         ::testing::Values("Marivela(OrgV4).xlsx", "Festeria(OrgBQV4).xlsx",
                                           "Demo-婚礼-連結サンプル.xlsx"),
                         [](const ::testing::TestParamInfo<const char*>& workbook) {
                             return std::string(workbook.index == 0   ? "WeddingMaster"
                                                : workbook.index == 1 ? "BanquetMaster"
                                                                      : "LinkedWeddingDemo");
                         });

namespace {

// One row of the wedding master's page table with a cell the planner typed.
class PlaceCardPageRowTest : public ::testing::Test {
protected:
    PlaceCardPageRowTest()
        : app(xl::io::makeApplication())
        , book(testsupport::openInstalled(*app, u"Marivela(OrgV4).xlsx"_s))
        , settings(*book->sheet(u"6.式場・料理他"_s))
        , cards(*book->sheet(u"4.席札"_s)) {
        const installation::SheetPasswords& passwords = testsupport::installedSheetPasswords();
        settings.unprotect(passwords.password(installation::SheetRole::Settings));
        cards.unprotect(passwords.password(installation::SheetRole::PlaceCards));
    }

    static constexpr int kRow = 87; // five seat pairs: 100 %, portrait

    std::unique_ptr<xl::Application> app;
    std::shared_ptr<xl::Workbook> book;
    xl::Worksheet& settings;
    xl::Worksheet& cards;
};

} // namespace

// A zoom the page refuses is passed over, as every refused setting is: the cards keep the zoom
// they had, and the margins and the orientation of the row are still made.
TEST_F(PlaceCardPageRowTest, AnEmptyOrRefusedZoomKeepsThePagesZoomAndTheOtherSettingsAreMade) {
    struct Typed {
        const char* name;
        std::optional<double> zoom; // nothing: the cell emptied
    };
    for (const Typed& typed : std::vector<Typed>{{"empty", {}}, {"0", 0.0}, {"5", 5.0}}) {
        cards.pageSetup().setZoom(75);
        cards.pageSetup().setOrientation(xl::PageOrientation::Portrait);
        if (typed.zoom)
            settings.cells(kRow, 7).setValue(*typed.zoom);
        else
            settings.cells(kRow, 7).clearContents();
        settings.cells(kRow, 3).setValue(2.5);
        settings.cells(kRow, 8).setValue(u"横"_s);
        setUpPlaceCardPage(cards, placeCardPageOfRow(settings, kRow));
        EXPECT_EQ(cards.pageSetup().zoom(), 75) << typed.name;
        EXPECT_NEAR(cards.pageSetup().topMargin(), 2.5 / 2.54 * 72, 0.01) << typed.name;
        EXPECT_EQ(cards.pageSetup().orientation(), xl::PageOrientation::Landscape) << typed.name;
    }
}

// A margin or zoom cell holding a text that is no number does not convert: the row's reading
// fails with a type mismatch, the generator's failure road, instead of reading 0. A text that is
// a number converts.
TEST_F(PlaceCardPageRowTest, AMarginOrZoomCellHoldingTextFailsWithATypeMismatch) {
    for (int column : {3, 4, 5, 6, 7}) {
        const xl::Value kept = settings.cellValue(kRow, column);
        settings.cells(kRow, column).setValue(u"広め"_s);
        try {
            placeCardPageOfRow(settings, kRow);
            ADD_FAILURE() << "column " << column << " read as a number";
        } catch (const xl::Error& e) {
            EXPECT_EQ(e.number(), xl::ErrorNumber::TypeMismatch) << "column " << column;
        }
        settings.cells(kRow, column).setValue(kept);
    }
    settings.cells(kRow, 3).setValue(u"2.5"_s);
    EXPECT_EQ(placeCardPageOfRow(settings, kRow).top, 2.5);
}

// The orientation cell: "横" exactly is landscape, any other content portrait, and an error value,
// whose comparison fails and is passed over into the landscape branch, landscape.
TEST_F(PlaceCardPageRowTest, AnOrientationCellHoldingAnErrorGivesLandscape) {
    struct Case {
        const char* name;
        const char16_t* formula; // written as the cell's formula or text
        bool landscape;
    };
    for (const Case& c : {Case{"error", u"=NA()", true}, Case{"横", u"横", true},
                          Case{"横 with a blank", u"横 ", false}, Case{"縦", u"縦", false}}) {
        settings.cells(kRow, 8).setFormula(QString::fromUtf16(c.formula));
        EXPECT_EQ(placeCardPageOfRow(settings, kRow).landscape, c.landscape) << c.name;
    }
    settings.cells(kRow, 8).clearContents();
    EXPECT_FALSE(placeCardPageOfRow(settings, kRow).landscape) << "empty";
}
