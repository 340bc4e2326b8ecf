#include "features/maintenance/SymbolEditor.h"

#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/MasterEnd.h"
#include "features/maintenance/MasterSession.h"
#include "features/maintenance/SymbolValidation.h"
#include "ui/kit/Prompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Constants.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// A step whose failure the editors pass over: the load's reads and set-ups, the sample sheet.
template <typename Step> void skipFailingSymbolStep(Step step) {
    try {
        step();
    } catch (const xl::Error&) {
        // Passed over on purpose: a cell that cannot be read leaves its box empty.
    }
}

// The font-size cell format of C4, C21 and C25.
void formatFontSizeCell(xl::Range cell) {
    cell.setHorizontalAlignment(xl::HAlign::Center);
    cell.setVerticalAlignment(xl::VAlign::Center);
    cell.font().setName(u"ＭＳ 明朝"_s);
    cell.font().setFontStyle(u"標準"_s);
    cell.font().setSize(12);
    cell.interior().setColorIndex(36);
    cell.setLocked(false);
    cell.setFormulaHidden(false);
    for (const auto edge : {xl::BorderIndex::EdgeTop, xl::BorderIndex::EdgeBottom}) {
        xl::RangeBorder border = cell.borders(edge);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(xl::BorderWeight::Medium);
        border.setColorIndex(xl::xlAutomatic);
    }
}

// Label and format of a font-size cell pair that an older master lacks.
void setUpFontSizeCells(xl::Worksheet& settings, QStringView label, QStringView cell) {
    if (!settings.range(label).text().isEmpty())
        return;
    settings.range(label).setValue(texts::kFontSizeLabel.toString());
    formatFontSizeCell(settings.range(cell));
}

int symbolRow(SymbolKind kind, int number) {
    switch (kind) {
    case SymbolKind::Venue:
        return 36 + number;
    case SymbolKind::Dish:
        return number + 3;
    case SymbolKind::Gift:
        return number <= 10 ? 20 + number : 341 + number;
    }
    return 0;
}

// The product names stand in the column E19 + 4.
int giftNameColumn(xl::Worksheet& settings) {
    const xl::Value offset = settings.range(u"E19").value();
    if (!offset.isNumber())
        xl::fail(xl::ErrorNumber::TypeMismatch, u"E19 holds no column number."_s);
    return int(offset.number()) + 4;
}

} // namespace

SymbolEditor::SymbolEditor(SymbolKind kind, MasterSession& session,
                           const installation::SheetPasswords& passwords, int firstGuestRow,
                           MaintenanceFlags& flags, ui::Prompt& prompt)
    : kind_(kind)
    , session_(session)
    , passwords_(passwords)
    , firstGuestRow_(firstGuestRow)
    , flags_(flags)
    , prompt_(prompt) {}

int SymbolEditor::entryCount() const {
    switch (kind_) {
    case SymbolKind::Venue:
        return 30;
    case SymbolKind::Dish:
        return 10;
    case SymbolKind::Gift:
        return thirtyGifts_ ? 30 : 10;
    }
    return 0;
}

bool SymbolEditor::pagingEnabled() const {
    return kind_ == SymbolKind::Venue || (kind_ == SymbolKind::Gift && thirtyGifts_);
}

bool SymbolEditor::load() {
    binding::Bindings& bindings = session_.bindings();
    xl::Application& engine = session_.engine();
    try {
        bindings.orgFileSetMent();
    } catch (const xl::Error&) {
        engine.setScreenUpdating(true);
        prompt_.message({texts::kUnexpected.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    const binding::BoundBook& master = bindings.master;
    const auto settings = master.handle(binding::Sheet::Shikijo);
    if (!settings) {
        engine.setScreenUpdating(true);
        prompt_.message({texts::kUnexpected.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    if (kind_ == SymbolKind::Gift)
        skipFailingSymbolStep([&] {
            thirtyGifts_ = !master.sheet(binding::Sheet::Syukei).range(u"B59").text().isEmpty();
        });
    skipFailingSymbolStep([&] {
        engine.setScreenUpdating(true);
        settings->activate();
        const QString name = kind_ == SymbolKind::Venue  ? u"式場"_s
                             : kind_ == SymbolKind::Dish ? u"料理"_s
                                                         : u"引出物"_s;
        engine.goTo(name, true);
        engine.setScreenUpdating(false);
    });
    for (int n = 1; n <= entryCount(); ++n)
        skipFailingSymbolStep([&] {
            SymbolEntry& entry = entries_[std::size_t(n - 1)];
            entry.before = entry.after = settings->cells(symbolRow(kind_, n), 2).text();
            if (kind_ == SymbolKind::Gift)
                entry.name = settings->cells(symbolRow(kind_, n), giftNameColumn(*settings)).text();
        });
    if (kind_ == SymbolKind::Venue)
        return true;

    // The cells that older masters lack.
    skipFailingSymbolStep([&] { setUpFontSizeCells(*settings, u"C3", u"C4"); });
    skipFailingSymbolStep([&] { setUpFontSizeCells(*settings, u"C20", u"C21"); });
    if (kind_ == SymbolKind::Gift) {
        skipFailingSymbolStep([&] {
            if (!settings->range(u"C23").text().isEmpty())
                return;
            settings->range(u"C23").setValue(texts::kGiftGuideLabel.toString());
            settings->range(u"C24").setValue(texts::kAutoSetLabel.toString());
            formatFontSizeCell(settings->range(u"C25"));
            const QString password = passwords_.password(installation::SheetRole::Settings);
            settings->unprotect(password);
            xl::Validation rule = settings->range(u"C25").validation();
            rule.deleteValidation();
            rule.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                     xl::ConditionOperator::Between, texts::kAutoGuideList.toString());
            rule.setIgnoreBlank(true);
            rule.setInCellDropdown(true);
            rule.setInputTitle(texts::kAutoGuideInputTitle.toString());
            rule.setShowInput(true);
            rule.setShowError(true);
            settings->protect(userInterfaceOnly(password));
            settings->range(u"C25").setValue(texts::kNotUsed.toString());
            master.sheet(binding::Sheet::Syukei)
                .range(u"J5")
                .setFormulaR1C1(texts::kGiftSetCount.toString());
        });
        skipFailingSymbolStep(
            [&] { autoGuide_ = settings->range(u"C25").text() != texts::kNotUsed; });
    }
    if (const auto& columns = session_.columns())
        skipFailingSymbolStep([&] {
            xl::Worksheet& guests = master.sheet(binding::Sheet::Syoutai);
            const QString password = passwords_.password(installation::SheetRole::GuestLists);
            guests.unprotect(password);
            beforeGuidance_ =
                readGuidance(guests, kind_ == SymbolKind::Dish ? columns->dish : columns->gift,
                             firstGuestRow_ - 1);
            guests.protect(userInterfaceOnly(password));
        });
    engine.setScreenUpdating(true);
    return true;
}

void SymbolEditor::keepPage(const PageEdits& edits) {
    for (int row = 1; row <= 10; ++row) {
        const int n = entryOfRow(row);
        if (n > entryCount())
            break;
        SymbolEntry& entry = entries_[std::size_t(n - 1)];
        entry.after = edits.symbols[std::size_t(row - 1)];
        if (kind_ == SymbolKind::Gift)
            entry.name = edits.names[std::size_t(row - 1)];
    }
}

void SymbolEditor::previousPage(const PageEdits& edits) {
    keepPage(edits);
    page_ = maintenance::previousPage(page_);
}

void SymbolEditor::nextPage(const PageEdits& edits) {
    keepPage(edits);
    if (pagingEnabled())
        page_ = maintenance::nextPage(page_);
}

QStringList SymbolEditor::symbols() const {
    QStringList list;
    for (int n = 1; n <= entryCount(); ++n)
        list.append(entries_[std::size_t(n - 1)].after);
    return list;
}

std::optional<QString> SymbolEditor::refusal(const SymbolList& list,
                                             const QString& guidance) const {
    if (kind_ == SymbolKind::Venue)
        return std::nullopt;
    if (!session_.columns())
        return texts::kNoSymbolColumn.toString();
    if (list.refusal == SymbolList::Refusal::Comma)
        return texts::kCommaInSymbol.toString();
    if (list.refusal == SymbolList::Refusal::TooLong)
        return texts::kListTooLong.toString();
    if (guidance.size() > kGuidanceLimit)
        return texts::kGuideTooLong.toString();
    return std::nullopt;
}

bool SymbolEditor::change(const PageEdits& edits, const GuideEdits& guide) {
    const QStringView question = kind_ == SymbolKind::Venue  ? texts::kVenueQuestion
                                 : kind_ == SymbolKind::Dish ? texts::kDishQuestion
                                                             : texts::kGiftQuestion;
    if (prompt_.message({question.toString(), ui::Buttons::OkCancel, ui::Icon::Information}) !=
        ui::Answer::Ok)
        return false;
    keepPage(edits);
    const SymbolList list = symbolList(symbols());
    const QString guidance = guidanceForWorkbook(guide.guidance);
    if (const auto refused = refusal(list, guidance)) {
        prompt_.message({*refused, ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    xl::Application& engine = session_.engine();
    try {
        engine.setScreenUpdating(false);
        switch (kind_) {
        case SymbolKind::Venue:
            writeVenues();
            break;
        case SymbolKind::Dish:
            writeDishes(list, guidance);
            break;
        case SymbolKind::Gift:
            writeGifts(list, guidance, guide.autoGuide);
            break;
        }
    } catch (const xl::Error&) {
        engine.setScreenUpdating(true);
        prompt_.message({ui::joinLines({texts::kMasterClosed.toString(), QString(),
                                        texts::kStartAgain.toString()}),
                         ui::Buttons::Ok, ui::Icon::Exclamation});
        return true;
    }
    pending_ = true;
    engine.setScreenUpdating(true);
    return false;
}

void SymbolEditor::writeVenues() {
    const binding::BoundBook& master = session_.bindings().master;
    xl::Worksheet& settings = master.sheet(binding::Sheet::Shikijo);
    for (int n = 1; n <= 30; ++n)
        settings.cells(symbolRow(kind_, n), 2).setLiteral(entries_[std::size_t(n - 1)].after);
    // The venue list validation of sheet 1.
    rebuildVenueValidation(master.sheet(binding::Sheet::Kihon),
                           passwords_.password(installation::SheetRole::Sheet1));
    settings.activate();
}

void SymbolEditor::writeDishes(const SymbolList& list, const QString& guidance) {
    const binding::BoundBook& master = session_.bindings().master;
    xl::Worksheet& settings = master.sheet(binding::Sheet::Shikijo);
    const int column = session_.columns()->dish;
    const QString password = passwords_.password(installation::SheetRole::GuestLists);
    for (int n = 1; n <= 10; ++n)
        settings.cells(symbolRow(kind_, n), 2).setLiteral(entries_[std::size_t(n - 1)].after);
    settings.range(u"C4").setValue(double(symbolFontSize(list.longest)));
    rebuildSymbolValidation(master.sheet(binding::Sheet::Syoutai), column, firstGuestRow_,
                            firstGuestRow_ + 1000, list.text, guidance, texts::kDishInputTitle,
                            password);
    skipFailingSymbolStep([&] {
        rebuildSymbolValidation(master.sheet(binding::Sheet::Sample), column, firstGuestRow_,
                                firstGuestRow_ + 1000, list.text, guidance, texts::kDishInputTitle,
                                password);
    });
    settings.activate();
}

void SymbolEditor::writeGifts(const SymbolList& list, const QString& guidance, bool autoGuide) {
    const binding::BoundBook& master = session_.bindings().master;
    xl::Worksheet& settings = master.sheet(binding::Sheet::Shikijo);
    const int column = session_.columns()->gift;
    const QString password = passwords_.password(installation::SheetRole::GuestLists);
    const int nameColumn = giftNameColumn(settings);
    for (int n = 1; n <= entryCount(); ++n) {
        const SymbolEntry& entry = entries_[std::size_t(n - 1)];
        settings.cells(symbolRow(kind_, n), nameColumn).setLiteral(entry.name);
        settings.cells(symbolRow(kind_, n), 2).setLiteral(entry.after);
    }
    settings.range(u"C21").setValue(double(symbolFontSize(list.longest)));
    rebuildSymbolValidation(master.sheet(binding::Sheet::Syoutai), column, firstGuestRow_,
                            firstGuestRow_ + 1000, list.text, guidance, texts::kGiftInputTitle,
                            password);
    skipFailingSymbolStep([&] {
        rebuildSymbolValidation(master.sheet(binding::Sheet::Sample), column, firstGuestRow_,
                                firstGuestRow_ + 1000, list.text, guidance, texts::kGiftInputTitle,
                                password);
    });
    settings.activate();
    settings.range(u"C25").setValue((autoGuide ? texts::kUsed : texts::kNotUsed).toString());
    autoGuide_ = autoGuide;
}

bool& SymbolEditor::savedFlag() {
    switch (kind_) {
    case SymbolKind::Venue:
        return flags_.venues;
    case SymbolKind::Dish:
        return flags_.dishes;
    case SymbolKind::Gift:
        break;
    }
    return flags_.gifts;
}

void SymbolEditor::closeMaster(bool save) {
    if (maintenance::closeMaster(session_, binding::Sheet::Shikijo, save, prompt_))
        savedFlag() = true;
    pending_ = false;
}

bool SymbolEditor::end() {
    skipFailingSymbolStep([&] {
        xl::Worksheet& settings = session_.bindings().master.sheet(binding::Sheet::Shikijo);
        settings.activate();
        settings.range(u"A1").select();
    });
    bool save = false;
    if (pending_)
        save = askToSave(prompt_);
    closeMaster(save);
    return true;
}

bool SymbolEditor::cancel() {
    if (prompt_.message({texts::kCancelQuestion.toString(), ui::Buttons::OkCancel,
                         ui::Icon::Information}) != ui::Answer::Ok)
        return false;
    closeMaster(false);
    return true;
}

} // namespace maintenance
