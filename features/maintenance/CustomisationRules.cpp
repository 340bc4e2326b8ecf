#include "features/maintenance/CustomisationRules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance {

const std::array<OptionFieldGroup, 3>& optionFieldGroups() {
    static const std::array<OptionFieldGroup, 3> groups = {{
        {u"D243", {{{u"B245", u"C246", 3}, {u"E245", u"F246", 5.86}, {u"H245", u"I246", 8.86}}}},
        {u"D253",
         {{{u"B255", u"C256", 11.43}, {u"E255", u"F256", 8.86}, {u"H255", u"I256", 8.86}}}},
        {u"N253", {{{u"L255", u"M256", 12}, {u"O255", u"P256", 8.86}, {u"R255", u"S256", 8.86}}}},
    }};
    return groups;
}

bool isFormNumber(QStringView text) {
    return std::ranges::find(kFormNumbers, text) != kFormNumbers.end();
}

QString formName(QStringView formNumber) {
    if (formNumber == u"1")
        return u"QELMA"_s;
    if (formNumber == u"10")
        return u"ZOR"_s;
    if (formNumber == u"100")
        return u"DUX"_s;
    if (formNumber == u"110")
        return u"RAV"_s;
    if (formNumber == u"200")
        return u"標準２"_s;
    return u"標準"_s;
}

QString runningOrderGuestIdCells(QStringView formNumber) {
    return formNumber == u"100" ? u"D11:D14,D16,D20:D23,D27:D32,D35,F35"_s
                                : u"D9:D11,D13,D18:D19,D27:D30,D34,F34"_s;
}

bool payeeInUse(QStringView formNumber, bool groupCUsed) {
    return formNumber == u"10" || formNumber == u"110" || groupCUsed;
}

bool protectionRowApplies(int row, bool hasRunningOrder) {
    if (row == 13)
        return hasRunningOrder;
    return row >= 1 && row <= 12 && row != 5;
}

} // namespace maintenance
