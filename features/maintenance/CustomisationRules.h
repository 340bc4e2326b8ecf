#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// What the master's customisation (FrmMastCustomize) writes, as tables: the optional guest-field
// groups A, B and C with their cells and widths, the form-management numbers and the running
// order's guest-ID cells of each.
namespace maintenance {

// One field of a group: its caption cell and the width cell beside its list, and the guest-list
// column width it takes when used.
struct OptionField {
    QStringView captionCell;
    QStringView widthCell;
    double width;
};

// A group: the cell that says whether it is used and its three fields.
struct OptionFieldGroup {
    QStringView useCell;
    std::array<OptionField, 3> fields;
};

// Groups A (男女, 既婚/未婚, 生年月日), B (進行表, 着付け, 美容) and C (部屋ﾀｲﾌﾟ, 支払先,
// 支払条件).
const std::array<OptionFieldGroup, 3>& optionFieldGroups();

// The form-management numbers a master may carry.
inline constexpr std::array<QStringView, 6> kFormNumbers = {u"0",   u"1",   u"10",
                                                            u"100", u"110", u"200"};
bool isFormNumber(QStringView text);
// The name of a number's form beside the box: any other text names the standard form.
QString formName(QStringView formNumber);
// The guest-ID cells of "13.進行表" in the layout of the form number.
QString runningOrderGuestIdCells(QStringView formNumber);
// Whether the payee option goes on at the end: forms 10 and 110 carry the payee, and so does a
// used group C.
bool payeeInUse(QStringView formNumber, bool groupCUsed);

// The rows of the protection item: row k names sheet k; rows 5 (the layout sheet, which the
// binding leaves open), 14 and 15 (no sheet) cannot be applied. Row 13 can when the master has its
// running order.
inline constexpr int kProtectionRows = 15;
bool protectionRowApplies(int row, bool hasRunningOrder);

} // namespace maintenance
