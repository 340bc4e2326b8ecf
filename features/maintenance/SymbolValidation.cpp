#include "features/maintenance/SymbolValidation.h"

#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/SymbolRules.h"
#include "xl/core/Error.h"
#include "xl/model/Constants.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"

namespace maintenance {

xl::ProtectOptions userInterfaceOnly(const QString& password) {
    xl::ProtectOptions options;
    options.password = password;
    options.userInterfaceOnly = true;
    return options;
}

QString readGuidance(xl::Worksheet& guests, int column, int headerRow) {
    try {
        return guidanceForWindow(guests.cells(headerRow, column).validation().inputMessage());
    } catch (const xl::Error&) {
        return {}; // a header cell without validation: no guidance
    }
}

void rebuildSymbolValidation(xl::Worksheet& guests, int column, int firstRow, int lastRow,
                             const QString& list, const QString& guidance, QStringView inputTitle,
                             const QString& password) {
    guests.activate();
    guests.unprotect(password);
    xl::Validation header = guests.cells(firstRow - 1, column).validation();
    header.deleteValidation();
    if (!guidance.isEmpty()) {
        header.add(xl::ValidationType::InputOnly, xl::ValidationAlertStyle::Stop,
                   xl::ConditionOperator::Between);
        header.setInputTitle(inputTitle.toString());
        header.setInputMessage(guidance);
    }
    const xl::Range cells =
        guests.range(guests.cells(firstRow, column), guests.cells(lastRow, column));
    xl::Validation listCells = cells.validation();
    listCells.deleteValidation();
    if (!list.isEmpty())
        listCells.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                      xl::ConditionOperator::Between, list);
    else // a list of nothing offers nothing: the cells keep the guidance alone
        listCells.add(xl::ValidationType::InputOnly, xl::ValidationAlertStyle::Stop,
                      xl::ConditionOperator::Between);
    listCells.setInputMessage(guidance);
    guests.protect(userInterfaceOnly(password));
}

void rebuildVenueValidation(xl::Worksheet& sheet1, const QString& password) {
    sheet1.activate();
    sheet1.unprotect(password);
    for (const QStringView address : {u"D14", u"D17"}) {
        xl::Validation rule = sheet1.range(address).validation();
        rule.deleteValidation();
        rule.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                 xl::ConditionOperator::Between, texts::kVenueListSource.toString());
    }
    sheet1.protect(userInterfaceOnly(password));
}

} // namespace maintenance
