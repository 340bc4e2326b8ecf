#include "features/maintenance/Customisation.h"

#include "features/maintenance/CustomisationTexts.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/MasterEnd.h"
#include "features/maintenance/MasterSession.h"
#include "features/maintenance/SymbolValidation.h"
#include "ui/kit/Prompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/binding/ProtectionShapes.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Constants.h"
#include "xl/model/Names.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using binding::Sheet;

// The sheets of the protection rows 1 to 12 (row 5, the layout sheet, is never applied).
constexpr std::array<Sheet, 12> kProtectionSheets = {
    Sheet::Kihon,      Sheet::Syoutai,  Sheet::Sekiji,   Sheet::Sekifuda,
    Sheet::Layout,     Sheet::Shikijo,  Sheet::Syukei,   Sheet::TblZokusei,
    Sheet::IsuZokusei, Sheet::Shinzoku, Sheet::Uketsuke, Sheet::Syukuhaku};

constexpr double kHistoryRowHeight = 24;

// A number cell that is empty counts as 0.
double widthOf(xl::Worksheet& sheet, QStringView cell) {
    const xl::Value value = sheet.range(cell).value();
    return value.isNumber() ? value.number() : 0.0;
}

// A step of the opening or of an end whose failure is passed over.
template <typename Step> void passOverCustomisationStep(Step step) {
    try {
        step();
    } catch (const xl::Error&) {
        // Passed over on purpose: the window's placement, a sheet's activation, the release.
    }
}

} // namespace

MasterCustomisation::MasterCustomisation(CustomisationContext context, ui::Prompt& prompt)
    : context_(std::move(context))
    , prompt_(prompt)
    , pendingOptions_(context_.options) {}

MasterCustomisation::~MasterCustomisation() = default;

xl::Worksheet& MasterCustomisation::settings() const {
    return context_.session.bindings().master.sheet(Sheet::Shikijo);
}

void MasterCustomisation::bind() {
    binding::Bindings& bindings = context_.session.bindings();
    if (!context_.session.isOpen())
        xl::fail(binding::kObjectVariableNotSet, u"The master is no longer open."_s);
    bindings.orgFileSetMent();
    // The running order, which the binder does not bind, is protected again like every bound
    // sheet, so that a "解除" of item (1) lasts only until the next command.
    if (runningOrder_)
        runningOrder_->protect(
            userInterfaceOnly(context_.passwords.password(installation::SheetRole::RunningOrder)));
}

void MasterCustomisation::release() {
    passOverCustomisationStep([&] { context_.session.bindings().orgFileNothingMent(); });
}

void MasterCustomisation::tellDone(const QStringList& lines) {
    prompt_.message({ui::joinLines(lines), ui::Buttons::Ok, ui::Icon::Information});
}

void MasterCustomisation::itemFailed(int errorNumber) {
    passOverCustomisationStep([&] { context_.session.engine().setScreenUpdating(true); });
    prompt_.message({ui::joinLines({texts::kItemFailed1.toString() + QString::number(errorNumber) +
                                        texts::kItemFailed2.toString(),
                                    QString(), texts::kItemFailed3.toString(), QString(),
                                    texts::kItemFailed4.toString()}),
                     ui::Buttons::Ok, ui::Icon::Exclamation});
}

// Every item: bind, work, and on a failure the item's message; the master is released on every
// road but item (1)'s success, which leaves the sheets it unprotected open.
template <typename Work> void MasterCustomisation::item(Work work) {
    try {
        bind();
        work();
    } catch (const xl::Error& error) {
        release();
        itemFailed(error.number());
    }
}

// ---- The opening ----------------------------------------------------------------------------

bool MasterCustomisation::open() {
    xl::Application& engine = context_.session.engine();
    const auto failed = [&] {
        release();
        passOverCustomisationStep([&] { engine.setScreenUpdating(true); });
        prompt_.message({ui::joinLines({texts::kMasterInUse1.toString(), QString(),
                                        texts::kMasterInUse2.toString()}),
                         ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    };
    try {
        bind();
    } catch (const xl::Error&) {
        return failed();
    }
    passOverCustomisationStep([&] {
        settings().activate();
        engine.setScreenUpdating(false);
    });
    try {
        xl::Workbook& book = context_.session.bindings().master.workbook();
        if (!book.names().find(texts::kLayoutName.toString()))
            convertOlderMaster();
        readChoices();
    } catch (const xl::Error&) {
        return failed();
    }
    passOverCustomisationStep([&] { settings().activate(); });
    release();
    return true;
}

void MasterCustomisation::convertOlderMaster() {
    xl::Worksheet& sheet = settings();
    const QString password = context_.passwords.password(installation::SheetRole::Settings);
    sheet.activate();
    if (sheet.range(u"B287").text() == texts::kLayoutName) {
        sheet.unprotect(password);
        // Fifteen rows before the old row 270: the layout kind moves from row 287 to row 302.
        sheet.rows(u"270:284").insert(xl::Shift::Down);
        for (const QStringView area : {u"B257:C286", u"E257:F286", u"H257:I286"}) {
            sheet.range(area).setLocked(false);
            sheet.range(area).setFormulaHidden(false);
        }
        sheet.range(u"A1").select();
    }
    xl::Names& names = context_.session.bindings().master.workbook().names();
    names.addR1C1(u"FieldB1"_s, u"='6.式場・料理他'!R256C2:R286C2"_s);
    names.addR1C1(u"FieldB2"_s, u"='6.式場・料理他'!R256C5:R286C5"_s);
    names.addR1C1(u"FieldB3"_s, u"='6.式場・料理他'!R256C8:R286C8"_s);
    names.addR1C1(texts::kLayoutName.toString(), u"='6.式場・料理他'!R302C4"_s);
    pending_ = true;
    prompt_.message({texts::kConverted.toString(), ui::Buttons::Ok, ui::Icon::Information});
    sheet.protect(userInterfaceOnly(password));
}

void MasterCustomisation::readChoices() {
    xl::Worksheet& sheet = settings();
    const binding::BoundBook& master = context_.session.bindings().master;
    CustomisationChoices& c = opened_;
    for (int row = 1; row <= 13; ++row)
        c.protect[std::size_t(row - 1)] = true;
    const auto& groups = optionFieldGroups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        c.groups[g].used = sheet.range(groups[g].useCell).text() == texts::kGroupUsed;
        for (std::size_t f = 0; f < 3; ++f)
            c.groups[g].captions[f] = sheet.range(groups[g].fields[f].captionCell).text();
    }
    QString fieldConfigCode = context_.fieldConfigCode;
    const QString variant = sheet.range(u"D241").text();
    if (!variant.isEmpty()) {
        fieldConfigCode = variant;
    } else if (master.sheet(Sheet::Syoutai).range(u"G3").text() == texts::kGroupACaptions[0]) {
        // The guest list carries group A but the master has no variant code: group A's standard
        // captions and widths, a change of the master like any other.
        c.groups[0].used = true;
        fieldConfigCode = u"1"_s;
        for (std::size_t f = 0; f < 3; ++f) {
            const OptionField& field = groups[0].fields[f];
            sheet.range(field.captionCell).setValue(texts::kGroupACaptions[f].toString());
            sheet.range(field.widthCell).setValue(field.width);
            c.groups[0].captions[f] = texts::kGroupACaptions[f].toString();
        }
        pending_ = true;
    }
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t f = 0; f < 3; ++f)
            c.groups[g].fieldUsed[f] = !c.groups[g].captions[f].isEmpty() &&
                                       widthOf(sheet, groups[g].fields[f].widthCell) != 0;
    c.venueName = sheet.range(u"B289").text();
    c.contact = sheet.range(u"B291").text();
    c.formNumber = sheet.range(u"C293").text();
    c.guestIdShown = sheet.range(u"C295").text() == texts::kGuestIdShow;
    c.guestIdProtected = sheet.range(u"C296").text() == texts::kProtect;
    if (context_.inForce)
        context_.inForce(fieldConfigCode, c.formNumber);
    bindRunningOrder();
    c.layout27 = sheet.range(u"D302").text() == texts::kLayoutWordExtended;
    c.autoSave = context_.options.autoSave;
    xl::Worksheet& sheet1 = master.sheet(Sheet::Kihon);
    sheet1.activate();
    c.historyShown = sheet1.range(u"B30").rowHeight() > 0;
    c.hikkou = context_.options.hikkou;
    c.tableNameColumn = context_.options.tableNameColumn;
}

void MasterCustomisation::bindRunningOrder() {
    runningOrder_.reset();
    try {
        auto sheet = context_.session.bindings().master.workbook().sheet(
            binding::names::kShinkou.toString());
        sheet->protect(
            userInterfaceOnly(context_.passwords.password(installation::SheetRole::RunningOrder)));
        sheet->activate();
        runningOrder_ = std::move(sheet);
    } catch (const xl::Error&) {
        // A master without its running order: item (3) says so.
    }
}

// ---- The items -------------------------------------------------------------------------------

void MasterCustomisation::protection(const CustomisationChoices& choices) {
    item([&] {
        const binding::BoundBook& master = context_.session.bindings().master;
        for (int row = 1; row <= kProtectionRows; ++row) {
            if (!protectionRowApplies(row, hasRunningOrder()))
                continue;
            xl::Worksheet& sheet =
                row == 13 ? *runningOrder_ : master.sheet(kProtectionSheets[std::size_t(row - 1)]);
            const auto role = row == 13
                                  ? installation::SheetRole::RunningOrder
                                  : *binding::passwordRole(kProtectionSheets[std::size_t(row - 1)]);
            const QString password = context_.passwords.password(role);
            if (choices.protect[std::size_t(row - 1)])
                sheet.protect(userInterfaceOnly(password));
            else
                sheet.unprotect(password);
        }
        tellDone({texts::kProtectDone1.toString(), QString(), texts::kProtectDone2.toString(),
                  QString(), texts::kProtectDone3.toString()});
        pending_ = true;
        context_.session.engine().setScreenUpdating(true);
        // Not released: the sheets unprotected stay open for editing until the next command.
    });
}

void MasterCustomisation::writeGroups(const CustomisationChoices& choices) {
    xl::Worksheet& sheet = settings();
    const auto& groups = optionFieldGroups();
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t f = 0; f < 3; ++f)
            sheet.range(groups[g].fields[f].captionCell).setLiteral(choices.groups[g].captions[f]);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const FieldGroupChoice& group = choices.groups[g];
        sheet.range(groups[g].useCell)
            .setValue((group.used ? texts::kGroupUsed : texts::kGroupNotUsed).toString());
        for (std::size_t f = 0; f < 3; ++f) {
            const OptionField& field = groups[g].fields[f];
            sheet.range(field.widthCell)
                .setValue(group.used && group.fieldUsed[f] ? field.width : 0.0);
        }
    }
}

void MasterCustomisation::fields(const CustomisationChoices& choices) {
    item([&] {
        writeGroups(choices);
        settings().activate();
        release();
        pendingOptions_.birthDate = choices.groups[0].used;
        pendingOptions_.shinkouhyou = choices.groups[1].used;
        pendingOptions_.shiharai = choices.groups[2].used;
        tellDone({texts::kFieldDone1.toString(), QString(), texts::kFieldDone2.toString()});
        pending_ = true;
    });
}

bool MasterCustomisation::refusedFormNumber(const QString& formNumber) {
    if (isFormNumber(formNumber))
        return false;
    prompt_.message({texts::kBadFormNumber.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
    return true;
}

void MasterCustomisation::formatGuestIdCells(const CustomisationChoices& choices) {
    xl::Worksheet& sheet = *runningOrder_;
    sheet.activate();
    xl::Range cells = sheet.range(runningOrderGuestIdCells(choices.formNumber));
    xl::RangeBorder right = cells.borders(xl::BorderIndex::EdgeRight);
    if (choices.guestIdShown) {
        settings().range(u"C295").setValue(texts::kGuestIdShow.toString());
        cells.font().setSize(12);
        cells.font().setColorIndex(xl::xlAutomatic);
        right.setLineStyle(xl::LineStyle::Dot);
        right.setWeight(xl::BorderWeight::Thin);
        right.setColorIndex(xl::xlAutomatic);
    } else {
        settings().range(u"C295").setValue(texts::kHiddenWord.toString());
        cells.font().setSize(1);
        cells.font().setColorIndex(2);
        right.setLineStyle(xl::LineStyle::None);
        cells.setFormulaHidden(true);
        cells.interior().setColorIndex(xl::xlNone);
    }
    if (choices.guestIdProtected) {
        settings().range(u"C296").setValue(texts::kProtect.toString());
        cells.setLocked(true);
        cells.setFormulaHidden(true);
        cells.interior().setColorIndex(xl::xlNone);
    } else {
        settings().range(u"C296").setValue(texts::kUnprotect.toString());
        cells.setLocked(false);
        cells.setFormulaHidden(true);
        cells.interior().setColorIndex(19);
    }
    sheet.range(u"A1").select();
}

void MasterCustomisation::runningOrderSettings(const CustomisationChoices& choices) {
    if (refusedFormNumber(choices.formNumber))
        return;
    item([&] {
        xl::Worksheet& sheet = settings();
        sheet.range(u"B289").setLiteral(choices.venueName);
        sheet.range(u"B291").setLiteral(choices.contact);
        sheet.range(u"C293").setLiteral(choices.formNumber);
        pending_ = true;
        if (!runningOrder_) {
            release();
            prompt_.message({ui::joinLines({texts::kNoRunningOrder1.toString(), QString(),
                                            texts::kNoRunningOrder2.toString()}),
                             ui::Buttons::Ok, ui::Icon::Exclamation});
            return;
        }
        formatGuestIdCells(choices);
        tellDone({texts::kShinkouDone.toString()});
        release();
    });
}

void MasterCustomisation::layout(const CustomisationChoices& choices) {
    item([&] {
        settings().range(u"D302").setValue(
            (choices.layout27 ? texts::kLayoutWordExtended : texts::kLayoutWordStandard)
                .toString());
        tellDone({texts::kLayoutDone.toString()});
        settings().activate();
        pending_ = true;
        release();
    });
}

void MasterCustomisation::autoSave(const CustomisationChoices& choices) {
    item([&] {
        pendingOptions_.autoSave = choices.autoSave;
        tellDone({texts::kAutoSaveDone.toString()});
        settings().activate();
        pending_ = true;
        release();
    });
}

void MasterCustomisation::setHistoryRowHeights(double height) {
    xl::Worksheet& sheet1 = context_.session.bindings().master.sheet(Sheet::Kihon);
    sheet1.activate();
    // The history's rows only: below row 62 the history goes on under the seat blocks, whose
    // rows keep their heights.
    const int last =
        std::max(firstsheet::lastLaidOutHistoryRow(), binding::lastHistoryLineRow(sheet1));
    sheet1.rows(u"%1:%2"_s.arg(firstsheet::kFirstHistoryRow).arg(firstsheet::lastUpperHistoryRow()))
        .setRowHeight(height);
    sheet1.rows(u"%1:%2"_s.arg(firstsheet::historyContinuationRow()).arg(last))
        .setRowHeight(height);
    sheet1.range(u"B30").select();
}

void MasterCustomisation::history(const CustomisationChoices& choices) {
    item([&] {
        setHistoryRowHeights(choices.historyShown ? kHistoryRowHeight : 0);
        tellDone({texts::kHistoryDone.toString()});
        pending_ = true;
        release();
    });
}

void MasterCustomisation::hikkou(const CustomisationChoices& choices) {
    item([&] {
        pendingOptions_.hikkou = choices.hikkou;
        tellDone({texts::kHikkouDone.toString()});
        settings().activate();
        pending_ = true;
        release();
    });
}

void MasterCustomisation::tableName(const CustomisationChoices& choices) {
    item([&] {
        pendingOptions_.tableNameColumn = choices.tableNameColumn;
        tellDone({texts::kTableNameDone.toString()});
        settings().activate();
        pending_ = true;
        release();
    });
}

void MasterCustomisation::all(const CustomisationChoices& choices) {
    protection(choices);
    fields(choices);
    runningOrderSettings(choices);
    layout(choices);
    autoSave(choices);
    history(choices);
    hikkou(choices);
    tableName(choices);
}

// ---- The ends --------------------------------------------------------------------------------

bool MasterCustomisation::end(const CustomisationChoices& choices) {
    if (pending_ && refusedFormNumber(choices.formNumber))
        return false;
    try {
        bind();
        settings().activate();
        settings().range(u"A1").select();
    } catch (const xl::Error&) {
        release();
        masterLost(prompt_);
        return true;
    }
    bool save = false;
    if (pending_)
        save = askToSave(prompt_);
    if (save)
        passOverCustomisationStep([&] {
            settings().range(u"D302").setValue(
                (choices.layout27 ? texts::kLayoutWordExtended : texts::kLayoutWordStandard)
                    .toString());
        });
    const bool saved = closeMaster(context_.session, Sheet::Shikijo, save, prompt_);
    pending_ = false;
    if (!saved)
        return true;
    context_.flags.customised = true;
    CustomOptions options = pendingOptions_;
    options.layout27 = choices.layout27;
    options.formNumber = choices.formNumber;
    options.shiharai = payeeInUse(choices.formNumber, choices.groups[2].used);
    if (context_.saveOptions)
        context_.saveOptions(options);
    return true;
}

bool MasterCustomisation::cancel() {
    if (prompt_.message({texts::kCancelQuestion.toString(), ui::Buttons::OkCancel,
                         ui::Icon::Information}) != ui::Answer::Ok)
        return false;
    closeMaster(context_.session, Sheet::Shikijo, false, prompt_);
    pending_ = false;
    return true;
}

} // namespace maintenance
