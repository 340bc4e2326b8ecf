#include "app/wiring/PrintSheetsCommand.h"

#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "features/printsheets/ChartSheet.h"
#include "features/printsheets/FrmSekijiPrintLayout.h"
#include "features/printsheets/PrintBook.h"
#include "features/printsheets/PrintTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/workbook/PrintCommands.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/tables/PageColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

using binding::Sheet;
namespace texts = printsheets::texts;

void warn(QStringView first, QStringView second) {
    mainwindow::warnUser(ui::joinLines({first.toString(), QString(), second.toString()}));
}

} // namespace

printsheets::PrintBook printSheetsBook(ProgramState& state) {
    binding::Bindings& bindings = state.bindings;
    xl::Application& engine = *state.engine.application;
    printsheets::PrintBook book;
    book.edited = bindings.edited.book;
    book.kanri = bindings.environment.handle(Sheet::Kanri);
    if (!book.kanri)
        xl::fail(binding::kObjectVariableNotSet, u"The environment workbook is not bound."_s);
    book.seatInputPassword = state.sheetPasswords.password(installation::SheetRole::SeatInput);
    book.templatesPassword = state.sheetPasswords.password(installation::SheetRole::Templates);
    book.banquetMode = state.banquetMode();
    book.userName = engine.userName();
    book.now = [&engine] {
        return engine.now();
    };
    // An arrangement of several grid pages prints every page's tables, joined side by side; the
    // standard sheets would hold the first page's alone.
    if (const auto store = bindings.edited.handle(Sheet::TblZokusei);
        store && tables::highestPage(tables::TableStore(store)) > 1)
        book.layout = printsheets::PrintLayout::threePages();
    return book;
}

PrintSheetsRefusal printSheetsRefusal(const binding::BoundBook& edited) {
    if (!edited.workbook().names().find(u"TblArea1"_s))
        return PrintSheetsRefusal::NoSeatLayout;
    // Any drawn table group will do, a layout of a single group too.
    if (!printsheets::hasTableGroup(edited.sheet(Sheet::Layout)))
        return PrintSheetsRefusal::NoTableLayout;
    return PrintSheetsRefusal::None;
}

void printSheets(ProgramState& state) {
    binding::Bindings& bindings = state.bindings;
    const binding::EditedFileScope editedFile(bindings);
    try {
        if (!editedFile.bound())
            xl::fail(binding::kObjectVariableNotSet, u"No edited workbook."_s);
        bindings.edited.sheet(Sheet::Kihon).activate();
        bindings.edited.sheet(Sheet::Sekiji).activate();
    } catch (const xl::Error&) {
        mainwindow::warnUser(mainwindow::noEditedFileMessage());
        return;
    }
    try {
        switch (printSheetsRefusal(bindings.edited)) {
        case PrintSheetsRefusal::NoSeatLayout:
            warn(texts::kNoSeatLayout, texts::kDrawSeatLayoutFirst);
            bindings.edited.sheet(Sheet::Sekiji).activate();
            return;
        case PrintSheetsRefusal::NoTableLayout:
            warn(texts::kNoTableLayout, texts::kDrawTableLayoutFirst);
            return;
        case PrintSheetsRefusal::None:
            break;
        }
        bindings.iniFileSet();
        printsheets::PrintSheets controller(printSheetsBook(state), ui::prompt());
        auto& window = ui::windows().load<printsheets::FrmSekijiPrintLayout>(controller);
        const std::shared_ptr<xl::Workbook> edited = controller.book().edited;
        window.setPreview([&window, edited](const QString& sheetName) {
            ui::printing::previewMadeSheet(&window, edited->findSheet(sheetName), sheetName);
        });
        controller.load();
        window.showModal();
    } catch (const xl::Error&) {
        mainwindow::warnUser(mainwindow::noEditedFileMessage());
    }
}

} // namespace app::wiring
