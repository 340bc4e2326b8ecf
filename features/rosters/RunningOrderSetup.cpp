#include "features/rosters/RunningOrderSetup.h"

#include "features/rosters/RosterRules.h"
#include "features/rosters/RosterTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Constants.h"
#include "xl/model/Paste.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace rosters {
namespace {

// The template's extent: columns A to N, rows as far as the master's sheet has cells (at least
// the sixty rows whose heights come along).
constexpr int kTemplateColumns = 14;
constexpr int kTemplateRows = 60;

void showDialog(const RunningOrderParts& parts) {
    parts.showRunningOrderDialog();
}

void protectForCode(xl::Worksheet& sheet, const QString& password) {
    xl::ProtectOptions o;
    o.password = password;
    o.userInterfaceOnly = true;
    sheet.protect(o);
}

void masterInUseMessage(ui::Prompt& prompt) {
    prompt.message({ui::joinLines({texts::kMasterInUse.toString(), QString(),
                                   texts::kCloseMasterFirst.toString()}),
                    ui::Buttons::Ok, ui::Icon::Exclamation});
}

} // namespace

bool setUpRunningOrder(xl::Workbook& edited, const QString& sheet1Name,
                       const RosterSettings& settings, const RunningOrderParts& parts,
                       ui::Prompt& prompt) {
    const QString password = settings.password(installation::SheetRole::RunningOrder);
    if (auto sheet = edited.findSheet(binding::names::kShinkou.toString())) {
        protectForCode(*sheet, password);
        sheet->activate();
        showDialog(parts);
        return true;
    }
    const ui::Answer answer =
        prompt.message({ui::joinLines({texts::kNoRunningOrderSheet.toString(), QString(),
                                       texts::kCopyFromMaster.toString()}),
                        ui::Buttons::YesNo, ui::Icon::Information});
    if (answer != ui::Answer::Yes)
        return false;

    const QString path = settings.masterPath;
    if (!QFileInfo::exists(path) || !parts.openMaster || parts.masterInUse(path)) {
        masterInUseMessage(prompt);
        return false;
    }
    std::shared_ptr<xl::Workbook> master;
    try {
        master = parts.openMaster(path);
    } catch (const xl::Error&) {
        masterInUseMessage(prompt);
        return false;
    }
    auto closeMaster = qScopeGuard([&master] {
        try {
            master->close(false);
        } catch (const xl::Error&) {
            // Closing a read-only copy that is already gone changes nothing.
        }
    });
    try {
        // Everything is read and checked before the edited workbook changes.
        const std::shared_ptr<xl::Worksheet> source =
            master->findSheet(binding::names::kShinkou.toString());
        if (!source) {
            prompt.message({ui::joinLines({texts::kMasterWithoutRunningOrder.toString(), QString(),
                                           texts::kAskAdministrator.toString()}),
                            ui::Buttons::Ok, ui::Icon::Exclamation});
            return false;
        }
        const std::shared_ptr<xl::Worksheet> placeholder = edited.findSheet(u"13."_s);
        if (!placeholder)
            xl::fail(xl::ErrorNumber::SubscriptOutOfRange,
                     u"The workbook has neither \"13.進行表\" nor \"13.\"."_s);
        const xl::Range used = source->usedRange();
        const int rows = std::max(kTemplateRows, used.row() + used.rowCount() - 1);
        const xl::Range block =
            source->range(source->cells(1, 1), source->cells(rows, kTemplateColumns));
        std::vector<double> heights;
        for (int r = 1; r <= kTemplateRows; ++r)
            heights.push_back(source->rowHeight(r));

        if (placeholder->protection().isProtected())
            placeholder->unprotect(password);
        xl::Application& app = edited.application();
        app.setClipboard(block, false);
        const xl::Range target = placeholder->cells(1, 1);
        target.pasteSpecial(xl::PasteType::Formulas);
        target.pasteSpecial(xl::PasteType::Formats);
        target.pasteSpecial(xl::PasteType::ColumnWidths);
        app.setCutCopyMode(false);
        for (int r = 1; r <= kTemplateRows; ++r)
            placeholder->rows(r).setRowHeight(heights[std::size_t(r - 1)]);
        placeholder->setName(binding::names::kShinkou.toString());
        for (const RunningOrderLink& link :
             runningOrderLinks(settings.formKanriSetting, sheet1Name))
            placeholder->range(link.cell).setFormulaR1C1(link.formulaR1C1);
        protectForCode(*placeholder, password);
        placeholder->activate();
    } catch (const xl::Error&) {
        masterInUseMessage(prompt);
        return false;
    }
    closeMaster.dismiss();
    master->close(false);
    showDialog(parts);
    return true;
}

} // namespace rosters
