#include "features/maintenance/Comparison.h"

#include "features/maintenance/ComparisonWriters.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/SymbolRules.h"
#include "features/maintenance/SymbolValidation.h"
#include "ui/kit/Prompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/ProtectionShapes.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Constants.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace maintenance {

namespace comparisondetail {

template <typename Step> void passOver(Step step) {
    try {
        step();
    } catch (const xl::Error&) {
        // Passed over on purpose: the closing road goes on with its next step.
    }
}

// The cells of the target's "6.式場・料理他" that the block copy of 全情報変更 leaves as they
// were: the guest-list variant and the guest-list column numbers describe the target's own
// guest list, which keeps its columns.
constexpr std::array<QStringView, 3> kTargetOwnCells{u"D241", u"F236", u"F237"};

} // namespace comparisondetail

ComparisonValues readComparisonValues(const binding::BoundBook& book, int firstGuestRow,
                                      const QString& guestListPassword) {
    ComparisonValues values;
    values.fileName = book.workbook().name();
    xl::Worksheet& settings = book.sheet(binding::Sheet::Shikijo);
    for (int n = 0; n < 10; ++n) {
        values.dishes[std::size_t(n)] = settings.cells(4 + n, 2).text();
        values.gifts[std::size_t(n)] = settings.cells(21 + n, 2).text();
    }
    for (int n = 0; n < 30; ++n)
        values.venues[std::size_t(n)] = settings.cells(37 + n, 2).text();
    if (const auto columns = targetSymbolColumns(book)) {
        xl::Worksheet& guests = book.sheet(binding::Sheet::Syoutai);
        guests.unprotect(guestListPassword);
        values.dishGuide = readGuidance(guests, columns->dish, firstGuestRow - 1);
        values.giftGuide = readGuidance(guests, columns->gift, firstGuestRow - 1);
        guests.protect(userInterfaceOnly(guestListPassword));
    }
    return values;
}

Comparison::Comparison(ComparisonContext context, ui::Prompt& prompt)
    : context_(context)
    , prompt_(prompt) {}

Comparison::~Comparison() {
    closeAll(false);
}

const binding::BoundBook& Comparison::leftBook() const {
    return kind() == ComparisonKind::OldMaster ? context_.bindings.edited
                                               : context_.bindings.master;
}

const binding::BoundBook& Comparison::rightBook() const {
    return kind() == ComparisonKind::OldMaster ? context_.bindings.master
                                               : context_.bindings.edited;
}

bool Comparison::ask(const QString& text) {
    return prompt_.message({text, ui::Buttons::OkCancel, ui::Icon::Information}) == ui::Answer::Ok;
}

bool Comparison::load() {
    started_ = true;
    binding::Bindings& bindings = context_.bindings;
    const QString password = context_.passwords.password(installation::SheetRole::GuestLists);
    const bool oldMaster = kind() == ComparisonKind::OldMaster;
    // The source first, then the target; a side that cannot be read stops the load with the
    // message that names that side.
    const auto side = [&](const binding::BoundBook& book, bool source) {
        try {
            return std::optional(readComparisonValues(book, context_.firstGuestRow, password));
        } catch (const xl::Error&) {
            const bool edited = oldMaster ? source : !source;
            prompt_.message({(oldMaster && source ? texts::kOldMasterNotOpen
                              : edited            ? texts::kEditedNotOpen
                                                  : texts::kUnexpected)
                                 .toString(),
                             ui::Buttons::Ok, ui::Icon::Exclamation});
            return std::optional<ComparisonValues>();
        }
    };
    try {
        bindings.hensyuuFileSet();
        bindings.orgFileSet();
    } catch (const xl::Error&) {
        closeAll(false);
        return false;
    }
    auto left = side(leftBook(), true);
    auto right = left ? side(rightBook(), false) : std::nullopt;
    if (!left || !right) {
        closeAll(false);
        return false;
    }
    left_ = *left;
    loaded_ = right_ = *right;
    page_ = 1;
    if (auto* engine = bindings.mainInstance)
        comparisondetail::passOver([&] {
            engine->setScreenUpdating(true);
            rightBook().sheet(binding::Sheet::Shikijo).activate();
        });
    return true;
}

int Comparison::venueOfRow(int row) const {
    return entryOfPageRow(page_, row);
}

void Comparison::previousPage() {
    page_ = maintenance::previousPage(page_);
}

void Comparison::nextPage() {
    page_ = maintenance::nextPage(page_);
}

namespace {

// One group of the right side taken from `from` (the left side, or the right side as loaded).
void takeComparisonGroup(ComparisonValues& right, const ComparisonValues& from,
                         ComparisonGroup group) {
    switch (group) {
    case ComparisonGroup::Dishes:
        right.dishes = from.dishes;
        right.dishGuide = from.dishGuide;
        break;
    case ComparisonGroup::Gifts:
        right.gifts = from.gifts;
        right.giftGuide = from.giftGuide;
        break;
    case ComparisonGroup::Venues:
        right.venues = from.venues;
        break;
    }
}

} // namespace

void Comparison::copy(ComparisonGroup group) {
    takeComparisonGroup(right_, left_, group);
}

void Comparison::restore(ComparisonGroup group) {
    takeComparisonGroup(right_, loaded_, group);
}

Comparison::Written Comparison::writeGroup(ComparisonGroup group) {
    const QStringView question = group == ComparisonGroup::Dishes  ? texts::kDishQuestion
                                 : group == ComparisonGroup::Gifts ? texts::kGiftQuestion
                                                                   : texts::kVenueQuestion;
    if (!copyingAll_ && !ask(question.toString()))
        return Written::Cancelled;
    const bool edited = kind() == ComparisonKind::EditedFile;
    // The edited file's seat-input sheet must be redrawn as soon as its symbols are taken on.
    if (edited && group != ComparisonGroup::Venues)
        context_.flags.sekijiRedraw = true;
    const SymbolTarget target{rightBook(), context_.passwords, context_.firstGuestRow};
    std::optional<QString> refused;
    try {
        switch (group) {
        case ComparisonGroup::Dishes:
            refused = writeDishSymbols(target, right_.dishes, right_.dishGuide);
            break;
        case ComparisonGroup::Gifts:
            refused = writeGiftSymbols(target, right_.gifts, right_.giftGuide);
            break;
        case ComparisonGroup::Venues:
            writeVenueNames(target, right_.venues);
            break;
        }
    } catch (const xl::Error&) {
        return Written::Failed;
    }
    if (refused) {
        prompt_.message({*refused, ui::Buttons::Ok, ui::Icon::Exclamation});
        return Written::Cancelled;
    }
    if (!edited) {
        bool& flag = group == ComparisonGroup::Dishes  ? pending_.dishes
                     : group == ComparisonGroup::Gifts ? pending_.gifts
                                                       : pending_.venues;
        flag = true;
    }
    return Written::Done;
}

AfterCommand Comparison::failed(ComparisonGroup group) {
    const bool edited = kind() == ComparisonKind::EditedFile;
    const bool venues = group == ComparisonGroup::Venues;
    const QStringView first = edited && !venues ? texts::kEditedClosed : texts::kMasterClosed;
    const QStringView second = edited && venues ? texts::kEditStartAgain : texts::kStartAgain;
    prompt_.message({ui::joinLines({first.toString(), QString(), second.toString()}),
                     ui::Buttons::Ok, ui::Icon::Exclamation});
    closeAll(false);
    return AfterCommand::Close;
}

AfterCommand Comparison::writeAll() {
    for (const ComparisonGroup group :
         {ComparisonGroup::Dishes, ComparisonGroup::Gifts, ComparisonGroup::Venues})
        if (writeGroup(group) == Written::Failed) {
            copyingAll_ = false;
            return failed(group);
        }
    return AfterCommand::Stay;
}

AfterCommand Comparison::change() {
    const bool edited = kind() == ComparisonKind::EditedFile;
    if (edited) {
        try {
            if (auto* engine = context_.bindings.mainInstance)
                engine->setScreenUpdating(true);
            rightBook().sheet(binding::Sheet::Shikijo).activate();
        } catch (const xl::Error&) {
            return failed(ComparisonGroup::Dishes);
        }
    }
    if (!copyingAll_ &&
        !ask(ui::joinLines({(edited ? texts::kEditedChange1 : texts::kOldChange1).toString(),
                            QString(),
                            (edited ? texts::kEditedChange2 : texts::kOldChange2).toString(),
                            QString(), texts::kChange3.toString()})))
        return AfterCommand::Stay;
    if (writeAll() == AfterCommand::Close)
        return AfterCommand::Close;
    prompt_.message(
        {ui::joinLines({texts::kNotTakenOver1.toString(), texts::kNotTakenOver2.toString(),
                        texts::kNotTakenOver3.toString(), texts::kNotTakenOver4.toString(),
                        texts::kNotTakenOver5.toString(), QString(),
                        (edited ? texts::kEditedCopyByHand : texts::kOldCopyByHand).toString()}),
         ui::Buttons::Ok, ui::Icon::Information});
    return AfterCommand::Stay;
}

void Comparison::copyBlocks() {
    const bool oldMaster = kind() == ComparisonKind::OldMaster;
    xl::Worksheet& source = leftBook().sheet(binding::Sheet::Shikijo);
    xl::Worksheet& target = rightBook().sheet(binding::Sheet::Shikijo);
    xl::Application* engine = context_.bindings.mainInstance;
    const QString password = context_.passwords.password(installation::SheetRole::Settings);
    // The master's sheet is unprotected around the paste: the target in (1-5), the source in
    // (2-2), whose edited file stays bound for the program's writing.
    xl::Worksheet& unprotected = oldMaster ? target : source;
    std::array<xl::Value, comparisondetail::kTargetOwnCells.size()> own;
    for (std::size_t i = 0; i < own.size(); ++i)
        own[i] = target.range(comparisondetail::kTargetOwnCells[i]).value();
    if (engine)
        engine->setScreenUpdating(false);
    unprotected.unprotect(password);
    const auto paste = [&](QStringView from, QStringView to) {
        if (engine)
            engine->setDisplayAlerts(false);
        source.range(from).copy();
        const xl::Range destination = target.range(to);
        destination.pasteSpecial(xl::PasteType::Formats);
        // An older master lacks the cells that later formats added: its blanks leave them.
        destination.pasteSpecial(xl::PasteType::Formulas, xl::PasteOperation::None, oldMaster);
        destination.pasteSpecial(xl::PasteType::Validation);
        if (engine) {
            engine->setDisplayAlerts(true);
            engine->setCutCopyMode(false);
        }
    };
    if (oldMaster) {
        paste(u"A1:AD154", u"A1");
        paste(u"K155:N237", u"K155");
    } else {
        paste(u"A1:AX400", u"A1");
    }
    for (std::size_t i = 0; i < own.size(); ++i)
        target.range(comparisondetail::kTargetOwnCells[i]).setValue(own[i]);
    unprotected.protect(userInterfaceOnly(password));
    target.activate();
    target.range(u"A1").select();
    if (engine)
        engine->setScreenUpdating(true);
}

AfterCommand Comparison::copyAll() {
    if (!ask(ui::joinLines({texts::kCopyAll1.toString(), QString(), texts::kCopyAll2.toString(),
                            QString(), texts::kCopyAll3.toString()})))
        return AfterCommand::Stay;
    copyingAll_ = true;
    for (const ComparisonGroup group :
         {ComparisonGroup::Dishes, ComparisonGroup::Gifts, ComparisonGroup::Venues})
        copy(group);
    if (writeAll() == AfterCommand::Close)
        return AfterCommand::Close;
    copyingAll_ = false;
    try {
        copyBlocks();
    } catch (const xl::Error&) {
        if (auto* engine = context_.bindings.mainInstance) {
            engine->setDisplayAlerts(true);
            engine->setScreenUpdating(true);
        }
        return failed(ComparisonGroup::Dishes);
    }
    return AfterCommand::Stay;
}

void Comparison::closeAll(bool saveMaster) {
    if (!started_ || closed_)
        return;
    closed_ = true;
    binding::Bindings& bindings = context_.bindings;
    const bool oldMaster = kind() == ComparisonKind::OldMaster;
    bool saved = false;
    if (bindings.master.book) {
        std::shared_ptr<xl::Workbook> master = bindings.master.book;
        try {
            if (saveMaster)
                master->sheet(u"6.式場・料理他"_s)
                    ->protect(binding::releaseProtection(bindings.version));
            master->close(saveMaster);
            saved = saveMaster;
        } catch (const xl::Error&) {
            comparisondetail::passOver([&] { master->close(false); });
            if (saveMaster)
                prompt_.message({ui::joinLines({texts::kMasterClosed.toString(), QString(),
                                                texts::kStartAgain.toString()}),
                                 ui::Buttons::Ok, ui::Icon::Exclamation});
        }
    }
    if (oldMaster && bindings.edited.book) {
        std::shared_ptr<xl::Workbook> older = bindings.edited.book;
        comparisondetail::passOver([&] { older->close(false); });
    }
    comparisondetail::passOver([&] { bindings.orgFileNothing(); });
    comparisondetail::passOver([&] { bindings.hensyuuFileNothing(); });
    if (saved) {
        context_.flags.dishes |= pending_.dishes;
        context_.flags.gifts |= pending_.gifts;
        context_.flags.venues |= pending_.venues;
    }
    pending_ = {};
}

AfterCommand Comparison::end() {
    if (kind() == ComparisonKind::EditedFile) {
        closeAll(false);
        return context_.flags.sekijiRedraw ? AfterCommand::RedrawWarning : AfterCommand::Close;
    }
    comparisondetail::passOver([&] {
        xl::Worksheet& settings = rightBook().sheet(binding::Sheet::Shikijo);
        settings.activate();
        settings.range(u"A1").select();
    });
    const bool changed = pending_.dishes || pending_.gifts || pending_.venues;
    const bool save =
        changed &&
        ask(ui::joinLines({texts::kSaveQuestion1.toString(), texts::kSaveQuestion2.toString()}));
    closeAll(save);
    return AfterCommand::Close;
}

AfterCommand Comparison::cancel() {
    if (!ask(texts::kCancelQuestion.toString()))
        return AfterCommand::Stay;
    closeAll(false);
    return AfterCommand::Close;
}

} // namespace maintenance
