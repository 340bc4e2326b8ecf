#pragma once

#include <QStringView>

// The messages and captions of the drawing panels and the guide dialogs, each in one place.
namespace drawingsettings::texts {

inline constexpr QStringView kChairsAtLeastOne = u"テーブル１卓あたり椅子は１脚以上です。";
inline constexpr QStringView kNotANumber =
    u"文字が入力されているか、正しい数値が入力されていません。";
inline constexpr QStringView kEnterAgain = u"数値をもう一度入力しなおしてください。";
inline constexpr QStringView kNotPositive = u"０またはマイナス値は入力できません。";
inline constexpr QStringView kAboveMaximum = u"入力できる最大値を超えています。最大値は　";
// The unit's words that end the maximum message, by the unit's place in the list.
inline constexpr QStringView kUnitWords[] = {u"mm　です。", u"cm　です。", u"m　です。"};
inline constexpr QStringView kPerSideCounts = u"(汎用：椅子の配置数)";

// The captions that the shape rules give the size labels.
inline constexpr QStringView kDiameter = u"直径";
inline constexpr QStringView kWidth = u"横幅";
inline constexpr QStringView kDepth = u"奥行き";
inline constexpr QStringView kNoCaption = u"　";

} // namespace drawingsettings::texts
