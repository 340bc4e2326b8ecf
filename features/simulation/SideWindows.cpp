#include "features/simulation/SideWindows.h"

#include "features/simulation/SideSheets.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace simulation {
namespace {

// One step of the window road; a failure passes over to the next step on purpose: the user may
// have closed a window or sheet in between.
template <typename Step> void attempt(Step step) {
    try {
        step();
    } catch (const xl::Error&) {
    }
}

QString caption(const xl::Workbook& book, int number) {
    return book.name() + u':' + QString::number(number);
}

void showIn(xl::Application& engine, xl::Workbook& book, int window, QStringView sheet,
            int zoom = 0) {
    attempt([&] {
        xl::Window w = engine.window(caption(book, window));
        w.activate();
        book.sheet(sheet.toString())->activate();
        if (zoom > 0)
            w.setZoom(zoom);
    });
}

// Panes frozen at C4 and the first scrolled column D, in the active window.
void freezeSideSheet(xl::Application& engine, xl::Workbook& book, QStringView sheet) {
    attempt([&] {
        std::shared_ptr<xl::Worksheet> side = book.sheet(sheet.toString());
        side->activate();
        side->range(u"C4"_s).select();
        xl::Window w = *engine.activeWindow();
        w.setFreezePanes(true);
        w.setScrollColumn(4);
    });
}

} // namespace

void openSideWindows(xl::Application& engine, xl::Workbook& book) {
    attempt([&] {
        xl::Window first = *engine.activeWindow();
        first.setLeft(0);
        freezeSideSheet(engine, book, kGroomSheet);
        first.newWindow();
        freezeSideSheet(engine, book, kBrideSheet);
        engine.activeWindow()->setLeft(50);
    });
    attempt([&] { engine.window(caption(book, 1)).activate(); });
    attempt([&] { engine.arrangeWindows(xl::ArrangeStyle::Vertical); });
    attempt([&] {
        engine.activeWindow()->newWindow();
        book.sheet(binding::names::kSyoutai.toString())->activate();
    });
    attempt([&] { engine.window(caption(book, 2)).activate(); });
    attempt([&] { engine.window(caption(book, 1)).activate(); });
}

void closeSideWindows(xl::Application& engine, xl::Workbook& book) {
    attempt([&] {
        if (engine.windows().size() >= 3) {
            for (int number : {2, 1})
                attempt([&] {
                    xl::Window w = engine.window(caption(book, number));
                    w.activate();
                    w.close();
                });
        }
    });
    attempt([&] { engine.arrangeWindows(xl::ArrangeStyle::Vertical); });
}

void goToSideRow(xl::Application& engine, xl::Workbook& book, bool groom, int row) {
    attempt([&] {
        xl::Window w = engine.window(caption(book, groom ? 1 : 2));
        w.activate();
        std::shared_ptr<xl::Worksheet> side =
            book.sheet((groom ? kGroomSheet : kBrideSheet).toString());
        side->activate();
        side->range(side->cells(row, 3), side->cells(row, sidecol::kRank)).select();
        // A few rows above it in sight as well, below the frozen header rows, and its name.
        w.setScrollRow(std::max(kFirstSideRow, row - 3));
        w.setScrollColumn(3);
    });
}

bool showSheetOption(xl::Application& engine, xl::Workbook& book, SheetOption option, bool open) {
    using namespace binding::names;
    if (option == SheetOption::Sides) {
        if (!open && engine.windows().size() <= 2) {
            openSideWindows(engine, book);
            open = true;
        }
        showIn(engine, book, 3, kSyoutai);
        showIn(engine, book, 2, kBrideSheet);
        showIn(engine, book, 1, kGroomSheet);
        return open;
    }
    showIn(engine, book, 1, kGroomSheet);
    showIn(engine, book, 2, kBrideSheet);
    switch (option) {
    case SheetOption::SeatInput:
        showIn(engine, book, 3, kSekiji, 75);
        break;
    case SheetOption::Layout:
        showIn(engine, book, 3, kLayout, 100);
        break;
    default:
        showIn(engine, book, 3, kSyoutai);
        break;
    }
    return open;
}

} // namespace simulation
