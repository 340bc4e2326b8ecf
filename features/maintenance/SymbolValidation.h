#pragma once

#include "xl/model/Worksheet.h"

#include <QString>
#include <QStringView>

// The validations that carry the symbols, the guidance and the venue list, written alike by the
// symbol editors and the comparison windows.
namespace maintenance {

xl::ProtectOptions userInterfaceOnly(const QString& password);

// The guidance of a guest-list column: the input message of its header cell's validation, lines
// separated by CR LF; empty when the cell has no validation.
QString readGuidance(xl::Worksheet& guests, int column, int headerRow);

// The dish or gift column's validations on one guest list: the header cell (the row above
// `firstRow`) carries the guidance, none without one; the guest cells `firstRow` to `lastRow` the
// list with the guidance (the guidance alone for an empty list). The sheet is unprotected around
// the writes and protected again for the user interface only.
void rebuildSymbolValidation(xl::Worksheet& guests, int column, int firstRow, int lastRow,
                             const QString& list, const QString& guidance, QStringView inputTitle,
                             const QString& password);

// The venue list offered on the ceremony and reception cells D14 and D17 of sheet 1.
void rebuildVenueValidation(xl::Worksheet& sheet1, const QString& password);

} // namespace maintenance
