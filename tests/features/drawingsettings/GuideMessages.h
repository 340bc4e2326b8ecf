#pragma once

#include <QString>

// The refusal messages of the guide dialogs as the user reads them, with the group label they name.
namespace drawingsettings::testmessages {

inline QString notANumber(const QString& label) {
    return QStringLiteral("文字が入力されているか、正しい数値が入力されていません。\r\n\r\n") +
           label + QStringLiteral("\r\n\r\n数値をもう一度入力しなおしてください。");
}

inline QString notPositive(const QString& label) {
    return QStringLiteral("０またはマイナス値は入力できません。\r\n\r\n") + label;
}

inline QString aboveMaximum(const QString& maximum, const QString& label) {
    return QStringLiteral("入力できる最大値を超えています。最大値は　") + maximum +
           QStringLiteral("　です。\r\n\r\n") + label;
}

} // namespace drawingsettings::testmessages
