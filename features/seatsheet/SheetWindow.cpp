/*
 * Switches the application's active window between the two sheets and sets its view, zoom and
 * scroll position, always activating a sheet before its window is fetched.
 */
#include "features/seatsheet/SheetWindow.h"

#include "xl/model/Application.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace seatsheet {
namespace {

// The window of the sheet's workbook, showing the sheet.
xl::Window windowShowing(xl::Worksheet& sheet) {
    sheet.activate();
    return sheet.parent().activeWindow();
}

} // namespace

void showWhileBuilding(xl::Worksheet& seatInput, xl::Worksheet& placeCards) {
    windowShowing(placeCards).setView(xl::WindowView::Normal);
    // Taken after the place cards, because each call activates its sheet and the seat-input sheet
    // must be the one left active.
    xl::Window window = windowShowing(seatInput);
    window.setView(xl::WindowView::Normal);
    window.setZoom(kZoomWhileBuilding);
}

void showFinished(xl::Worksheet& seatInput) {
    xl::Window window = windowShowing(seatInput);
    window.setZoom(kZoomFinished);
    window.setScrollRow(1);
    window.setScrollColumn(1);
    seatInput.application().goTo(seatInput.range(u"B2"));
}

} // namespace seatsheet
