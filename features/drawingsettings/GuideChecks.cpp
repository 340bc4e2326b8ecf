#include "features/drawingsettings/GuideChecks.h"

#include "features/drawingsettings/DrawingSettingsTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/numbers/LengthUnits.h"
#include "workbook/numbers/PanelNumbers.h"

#include <algorithm>
#include <iterator>
#include <limits>

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

GuideRefusal notANumber(const QString& label) {
    return {GuideCode::NotANumber, ui::joinLines({texts::kNotANumber.toString(), QString(), label,
                                                  QString(), texts::kEnterAgain.toString()})};
}

QStringView unitWord(int unitIndex) {
    return unitIndex >= 0 && unitIndex < int(std::size(texts::kUnitWords))
               ? texts::kUnitWords[unitIndex]
               : QStringView();
}

std::optional<double> numberOf(const GuideValue& value) {
    if (value.wholeNumber) {
        const std::optional<int> whole = numbers::wholeNumber16(value.text);
        return whole ? std::optional<double>(*whole) : std::nullopt;
    }
    const std::optional<float> length = numbers::singleLength(value.text);
    return length ? std::optional<double>(*length) : std::nullopt;
}

} // namespace

std::optional<GuideRefusal> checkGuide(const std::vector<GuideGroup>& groups, int unitIndex) {
    for (const GuideGroup& group : groups) {
        std::vector<double> numbers;
        for (const GuideValue& value : group.values) {
            const std::optional<double> number = numberOf(value);
            if (!number)
                return notANumber(group.label);
            numbers.push_back(*number);
        }
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const GuideValue& value = group.values[k];
            if (value.signAllowed)
                continue;
            const bool refused = value.onlyZeroRefused
                                     ? numbers[k] == 0
                                     : numbers[k] < 0 || (numbers[k] == 0 && !value.zeroAllowed);
            if (refused)
                return GuideRefusal{
                    GuideCode::NotPositive,
                    ui::joinLines({texts::kNotPositive.toString(), QString(), group.label})};
        }
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const std::optional<int> maximum = group.values[k].maximum;
            if (maximum && numbers[k] > *maximum)
                return GuideRefusal{
                    GuideCode::AboveMaximum,
                    ui::joinLines({texts::kAboveMaximum.toString() + QString::number(*maximum) +
                                       unitWord(unitIndex).toString(),
                                   QString(), group.label})};
        }
    }
    return std::nullopt;
}

std::optional<GuideRefusal> checkAngle(const QString& text, const QString& label,
                                       const QString& rangeLabel) {
    const std::optional<int> angle = numbers::wholeNumber16(text);
    if (!angle)
        return notANumber(label);
    if (*angle < -360 || *angle > 360)
        return notANumber(rangeLabel);
    return std::nullopt;
}

int storablePositionMaximum(int unitIndex) {
    return std::min(numbers::positionMaximum(unitIndex), int(std::numeric_limits<qint16>::max()));
}

void warnRefused(const QString& message) {
    ui::prompt().message({message, ui::Buttons::Ok, ui::Icon::Exclamation});
}

} // namespace drawingsettings
