#include "features/formatupgrade/UpgradeChain.h"

#include "features/formatupgrade/FormatStamp.h"
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "features/formatupgrade/UpgradeTexts.h"
#include "workbook/binding/ProtectionShapes.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace formatupgrade {

namespace {

// Runs one needed step as a unit; the engine's message when it failed and was undone.
std::optional<QString> runAsUnit(const UpgradeStep& step, UpgradeBook& book) {
    StepUnit unit(book.workbook());
    book.setUnit(&unit);
    try {
        step.keep(book, unit);
        step.run(book);
        book.setUnit(nullptr);
        unit.commit();
        return std::nullopt;
    } catch (const xl::Error& error) {
        book.setUnit(nullptr);
        unit.rollBack();
        return error.message();
    }
}

} // namespace

ChainReport runUpgradeChain(xl::Workbook& book, const UpgradeSettings& settings,
                            const QString& stamp) {
    ChainReport report;
    const StampRoad road = stampRoad(stamp);
    if (road == StampRoad::Refuse || road == StampRoad::CurrentForm)
        return report;
    const xl::ScreenUpdatingOff screen(book.application());
    const xl::ManualCalculation calculation(book.application());
    UpgradeBook upgrade(book, settings, stamp);
    for (const UpgradeStep& step : upgradeSteps()) {
        bool needed = false;
        try {
            upgrade.point(step.name, 0);
            upgrade.readLayout();
            needed = step.isNeeded(upgrade);
        } catch (const xl::Error& error) {
            // A test that cannot read its cell (a sheet the workbook lacks) leaves the step
            // undone, as a failed step.
            report.failed << step.name.toString();
            report.reasons << error.message();
            break;
        }
        if (!needed)
            continue;
        if (const std::optional<QString> failure = runAsUnit(step, upgrade)) {
            // Each step is written for the format the steps before it leave: the later steps
            // wait for the next opening, where this one runs first.
            report.failed << step.name.toString();
            report.reasons << *failure;
            break;
        }
        report.done << step.name.toString();
    }
    // The guest lists take the groups of the option lists the steps defined.
    const bool optionLists =
        report.done.contains(u"Conv3000Sht"_s) || report.done.contains(u"Conv3008to3010"_s);
    if (optionLists && settings.optionGroups)
        report.lookupsRewritten = settings.optionGroups(book);
    if (const auto sheet1 = book.findSheet(upgrade.sheet1Name()))
        sheet1->activate();
    return report;
}

void protectSettingsSheet(xl::Workbook& book, const UpgradeSettings& settings) {
    UpgradeBook upgrade(book, settings, {});
    xl::Worksheet* sheet = upgrade.find(binding::Sheet::Shikijo);
    if (!sheet)
        return;
    xl::ProtectOptions own;
    own.password = settings.passwords
                       ? settings.passwords->password(installation::SheetRole::Settings)
                       : QString();
    own.userInterfaceOnly = true;
    try {
        sheet->protect(own);
        sheet->protect(binding::releaseProtection(settings.excelVersion));
    } catch (const xl::Error&) {
        // A sheet protected with a password other than its role's stays protected as it is; the
        // steps that needed it open were reported.
    }
}

OpeningUpgrade upgradeOnOpening(xl::Workbook& book, const UpgradeSettings& settings,
                                const QString& version, const QString& suffix) {
    OpeningUpgrade result;
    const UpgradeBook upgrade(book, settings, {});
    xl::Worksheet& sheet1 = upgrade.sheet(binding::Sheet::Kihon);
    const QString stamp = sheet1.range(u"A1").text();
    if (stampRoad(stamp) == StampRoad::Refuse) {
        result.refused = true;
        return result;
    }
    result.report = runUpgradeChain(book, settings, stamp);
    protectSettingsSheet(book, settings);
    sheet1.activate();
    if (result.report.complete()) {
        if (const std::optional<QString> letters = groupLetters(settings.fieldConfigCode))
            sheet1.range(u"A3").setValue(*letters);
        sheet1.range(u"A1").setValue(version);
        sheet1.range(u"A2").setValue(version + suffix);
    }
    sheet1.range(u"D6").select();
    return result;
}

QString failureMessage(const ChainReport& report) {
    const QString steps = texts::kStepsFailed.toString().arg(report.failed.join(u"、"_s));
    if (report.reasons.contains(texts::kMasterUnavailable.toString()))
        return texts::kMasterUnavailable.toString() + u"\n\n"_s + steps;
    return steps;
}

} // namespace formatupgrade
