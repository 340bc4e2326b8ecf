#include "ui/kit/WrappedLines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every character one unit wide, so that a width is a count of characters.
QStringList wrappedByCount(const QString& text, int width) {
    return ui::wrappedLines(text, width, [](const QString& piece) { return qreal(piece.size()); });
}

} // namespace

TEST(WrappedLines, AWrappedCellBreaksAsJapaneseTextBreaks) {
    const struct {
        const char16_t* text;
        int width;
        QStringList lines;
    } cases[] = {
        // A katakana word that fits the line is not cut: "④欠席者エ／ラー".
        {u"④欠席者エラー", 5, {u"④欠席者"_s, u"エラー"_s}},
        {u"④欠席者ｴﾗｰ:0 ⑤無記名ｴﾗｰ:0", 9, {u"④欠席者ｴﾗｰ:0"_s, u"⑤無記名ｴﾗｰ:0"_s}},
        // No line begins with a small kana, a prolonged sound mark or a closing bracket, nor
        // ends with an opening one.
        {u"あいうえおっと", 5, {u"あいうえ"_s, u"おっと"_s}},
        {u"あいうえおー", 5, {u"あいうえ"_s, u"おー"_s}},
        {u"あいうえお」です", 5, {u"あいうえ"_s, u"お」です"_s}},
        {u"あいうえ「かき」", 5, {u"あいうえ"_s, u"「かき」"_s}},
        // The cell's own line feeds stay.
        {u"あい\nうえ", 5, {u"あい"_s, u"うえ"_s}},
        // A word wider than the line is broken where it overflows, its rest laid out with what
        // follows it; kinsoku still holds.
        {u"エラーメッセージです", 5, {u"エラーメッ"_s, u"セージです"_s}},
        {u"エラーメッセージ", 4, {u"エラー"_s, u"メッセー"_s, u"ジ"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrappedByCount(QString::fromUtf16(c.text), c.width), c.lines)
            << QString::fromUtf16(c.text).toStdString();
}
