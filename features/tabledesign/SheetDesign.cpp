#include "features/tabledesign/SheetDesign.h"

#include "features/tabledesign/TableDesignTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/numbers/PanelNumbers.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <array>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace tabledesign {

namespace {

QString cellText(xl::Worksheet& sheet, QStringView address) {
    return tables::textOf(sheet.range(address).value());
}

void warn(QStringView text) {
    ui::prompt().message({text.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
}

// A box's text into a cell: a number as a number, anything else as plain text, never a formula.
void putTyped(xl::Worksheet& sheet, QStringView address, const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (ok)
        sheet.range(address).setValue(number);
    else
        sheet.range(address).setLiteral(text);
}

// A preset cell size with two decimals ("3.4" shows "3.40"); a text that is no number stays.
QString twoDecimals(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? QString::number(value, 'f', 2) : text;
}

} // namespace

SheetDesign::SheetDesign(DesignSheets sheets, tables::SharedArrangement& shared,
                         DesignChoice& choice)
    : sheets_(std::move(sheets))
    , shared_(shared)
    , choice_(choice) {}

DesignForm SheetDesign::load() {
    DesignForm form;
    try {
        xl::Worksheet& kihon = *sheets_.kihon;
        form.tableCount = cellText(kihon, u"I18");
        form.chairCount = cellText(kihon, u"I19");
        chairsAtLoad_ = tables::integerOf(kihon.range(u"I19").value());
        for (int row = 4;; ++row) {
            const xl::Value offered = sheets_.shikijo->cellValue(row, 28); // AB
            if (offered.isEmpty())
                break;
            form.chairChoices << tables::textOf(offered);
        }
        xl::Worksheet& settings = *sheets_.settings;
        const int color = tables::integerOf(settings.range(u"D201").value());
        form.color = color >= 1 && color <= 4 ? color : 1;
        form.rowsPerName = tables::integerOf(settings.range(u"D202").value()) == 2 ? 2 : 1;
        form.summaryWidth = tables::integerOf(settings.range(u"D203").value()) == 2 ? 2 : 1;
        const xl::Value quantity = sheets_.shikijo->range(u"C15").value();
        const bool normal = quantity.isNumber() && quantity.number() >= 9 &&
                            quantity.number() <= 13 && quantity.number() == int(quantity.number());
        form.fontPreset = normal ? 1 : 2;
        form.dishFont = cellText(*sheets_.shikijo, u"C4");
        form.quantityFont = cellText(*sheets_.shikijo, u"C15");
        form.giftFont = cellText(*sheets_.shikijo, u"C21");
        form.titleFont = cellText(*sheets_.shikijo, u"K34");
        form.seatNumbers = shared_.seatNumbersShown == 1;
        form.columnWidth = cellText(*sheets_.tables, u"Q2");
        form.rowHeight = cellText(*sheets_.tables, u"R2");
    } catch (const std::exception&) {
        // The window opens with what was filled so far.
    }
    return form;
}

void SheetDesign::applyPreset(DesignForm& form, int preset) const {
    form.fontPreset = preset == 2 ? 2 : 1;
    if (form.fontPreset == 1) {
        form.columnWidth = twoDecimals(shared_.defaultColumnWidth);
        form.rowHeight = twoDecimals(shared_.defaultRowHeight);
        form.dishFont = u"11"_s;
        form.quantityFont = u"12"_s;
        form.giftFont = u"12"_s;
    } else {
        form.columnWidth = twoDecimals(u"3.4"_s);
        form.rowHeight = twoDecimals(u"14.5"_s);
        form.dishFont = u"14"_s;
        form.quantityFont = u"16"_s;
        form.giftFont = u"14"_s;
    }
}

bool SheetDesign::decide(DesignForm& form) {
    // Every box is checked before anything is written: a refusal leaves the workbooks as they
    // were.
    auto tables = numbers::wholeNumber16(form.tableCount);
    if (!tables) {
        warn(texts::kTableCountWrong);
        return false;
    }
    if (*tables < 1) {
        form.tableCount = u"1"_s;
        tables = 1;
    }
    const auto chairs = numbers::wholeNumber16(form.chairCount);
    if (!chairs) {
        warn(texts::kChairsWrong);
        return false;
    }
    if (*chairs % 2 != 0) {
        warn(texts::kChairsEven);
        return false;
    }
    bool refused = false;
    if (*chairs < 2) {
        warn(texts::kChairsAtLeastTwo);
        refused = true;
    }
    if (*chairs > 40) {
        warn(texts::kChairsAtMostForty);
        refused = true;
    }
    if (refused)
        return false;
    std::array<std::optional<int>, 4> fonts = {
        numbers::wholeNumber16(form.dishFont), numbers::wholeNumber16(form.quantityFont),
        numbers::wholeNumber16(form.giftFont), numbers::wholeNumber16(form.titleFont)};
    for (const auto& font : fonts)
        if (!font) {
            warn(texts::kFontSizeWrong);
            return false;
        }

    try {
        const xl::ManualCalculation manual(sheets_.kihon->application());
        xl::Worksheet& attributes = *sheets_.tables;
        const xl::Value firstTableSeats = attributes.range(u"CV6").value();
        const bool perTableSeats = !firstTableSeats.isEmpty() &&
                                   !(firstTableSeats.isNumber() && firstTableSeats.number() == 0) &&
                                   !(firstTableSeats.isText() && firstTableSeats.text().isEmpty());
        if (perTableSeats && *chairs != chairsAtLoad_ &&
            ui::prompt().message({texts::kChairsPerTableQuestion.toString(), ui::Buttons::YesNo,
                                  ui::Icon::Information}) == ui::Answer::Yes)
            for (int table = 1; table <= shared_.tableCount; ++table)
                attributes.cells(table + 5, 100).setValue(*chairs); // CV

        xl::Worksheet& kihon = *sheets_.kihon;
        kihon.range(u"I18").setValue(*tables);
        shared_.tableCount = *tables;
        kihon.range(u"I19").setValue(*chairs);
        shared_.seatsPerTable = *chairs;
        shared_.chairsPerTable = *chairs;
        choice_.chairsPerTable = *chairs;

        if (form.color >= 1 && form.color <= 4)
            choice_.color = form.color;
        if (form.rowsPerName == 1 || form.rowsPerName == 2)
            choice_.rowsPerName = shared_.nameRowsPerSeat = form.rowsPerName;
        if (form.summaryWidth == 1 || form.summaryWidth == 2)
            shared_.summaryWidth = form.summaryWidth;
        // The presets fill the boxes only: the sheet is built from the first template set
        // whichever preset was chosen.
        choice_.templateSet = shared_.templateSet = 1;

        // The cells keep the sizes as typed ("10.5" stays 10.5), the program their whole
        // numbers.
        xl::Worksheet& shikijo = *sheets_.shikijo;
        putTyped(shikijo, u"C4", form.dishFont);
        shared_.dishFontSize = *fonts[0];
        putTyped(shikijo, u"C15", form.quantityFont);
        shared_.quantityFontSize = *fonts[1];
        putTyped(shikijo, u"C21", form.giftFont);
        putTyped(attributes, u"DB2", form.giftFont);
        shared_.giftFontSize = *fonts[2];
        putTyped(shikijo, u"K34", form.titleFont);
        shared_.titleFontSize = *fonts[3];

        choice_.design = choice_.rowsPerName * 10 + choice_.color - 10;
        attributes.range(u"P2").setValue(choice_.templateSet);
        putTyped(attributes, u"Q2", form.columnWidth);
        putTyped(attributes, u"R2", form.rowHeight);
        attributes.range(u"S1").setLiteral(u"席次ｶﾗｰ"_s);
        attributes.range(u"S2").setValue(choice_.color);
        choice_.seatNumbers = shared_.seatNumbersShown = form.seatNumbers ? 1 : 0;
        attributes.range(u"T2").setValue(choice_.seatNumbers);

        xl::Worksheet& settings = *sheets_.settings;
        settings.range(u"D201").setValue(choice_.color);
        settings.range(u"D202").setValue(choice_.rowsPerName);
        settings.range(u"D203").setValue(shared_.summaryWidth);
        settings.range(u"D204").setValue(choice_.templateSet);
        // The sizes go back to the arrangement dialog that opened this one.
        shared_.designedSizes = tables::DesignedSizes{form.columnWidth, form.rowHeight};
    } catch (const std::exception&) {
        warn(ui::fileClosedMessage());
        return false;
    }
    return true;
}

} // namespace tabledesign
