#pragma once

#include <QString>
#include <optional>
#include <vector>

// The number checks of the guide dialogs: groups of boxes checked in order, each group refused
// at its first wrong value with one message that names the group's label, and the process code
// of the refusal.
namespace drawingsettings {

// The kind of refusal, kept as the program's process code (ErrProcCode).
namespace GuideCode {
constexpr int None = 0;
constexpr int NotANumber = 11; // also an angle out of range
constexpr int NotPositive = 12;
constexpr int AboveMaximum = 13;
} // namespace GuideCode

struct GuideRefusal {
    int code = GuideCode::None;
    QString message;
};

// One box of a group.
struct GuideValue {
    QString text;
    bool wholeNumber = false;     // must convert to a 16-bit whole number, a length otherwise
    bool zeroAllowed = false;     // 0 passes the "greater than 0" test
    bool signAllowed = false;     // no lower bound at all
    bool onlyZeroRefused = false; // a negative value passes, 0 is refused
    std::optional<int> maximum;   // in the unit; nothing for no maximum
};

// A length box, at most `maximum` in the unit.
inline GuideValue lengthValue(const QString& text, int maximum, bool zeroAllowed = false) {
    return GuideValue{text, false, zeroAllowed, false, false, maximum};
}

// A count box: a 16-bit whole number.
inline GuideValue countValue(const QString& text, bool zeroAllowed = false) {
    return GuideValue{text, true, zeroAllowed, false, false, std::nullopt};
}

struct GuideGroup {
    QString label; // "(高砂テーブルサイズ)", with its parentheses
    std::vector<GuideValue> values;
};

// The first refusal of the groups, in order: every value of a group must be a number before its
// bounds are tested; nothing when every value passes. The maximum message names the maximum and
// the unit's word for `unitIndex`.
std::optional<GuideRefusal> checkGuide(const std::vector<GuideGroup>& groups, int unitIndex);

// A rotation: a whole number from −360 to 360. Text is refused under `label`, a number out of
// range under `rangeLabel`, both with the not-a-number message.
std::optional<GuideRefusal> checkAngle(const QString& text, const QString& label,
                                       const QString& rangeLabel);

// The largest value a position or distance box takes in the unit: ten times the length maximum,
// and never more than a 16-bit whole number holds, since every such value is stored as one.
int storablePositionMaximum(int unitIndex);

// Shows a refused value's message with the exclamation icon.
void warnRefused(const QString& message);

} // namespace drawingsettings
