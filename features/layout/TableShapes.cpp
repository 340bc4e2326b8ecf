#include "features/layout/TableShapes.h"

#include "xl/drawing/Constants.h"

#include <array>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr std::array<QStringView, 5> kTableShapeTexts{u"1.丸テーブル", u"2.矩形テーブル",
                                                      u"3.角まるめテーブル", u"4.丸長テーブル",
                                                      u"5.八角形テーブル"};
constexpr std::array<QStringView, 3> kRoundOrderTexts{u"1.時計回り", u"2.反時計回り",
                                                      u"3.左右交互"};
constexpr std::array<QStringView, 6> kSideOrderTexts{u"1.左→右",    u"2.時計回り", u"3.反時計回り",
                                                     u"4.上下交互", u"5.上側のみ", u"6.下側のみ"};

template <std::size_t N>
std::optional<int> indexOf(const std::array<QStringView, N>& texts, QStringView text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (texts[i] == text)
            return int(i);
    }
    return std::nullopt;
}

} // namespace

bool isRoundFamily(TableShape shape) {
    return shape == TableShape::Round || shape == TableShape::Octagon;
}

int autoShapeType(TableShape shape) {
    namespace A = xl::drawing::AutoShape;
    switch (shape) {
    case TableShape::Round:
        return A::Oval;
    case TableShape::Rectangle:
        return A::Rectangle;
    case TableShape::RoundedRectangle:
    case TableShape::LongRound:
        return A::RoundedRectangle;
    case TableShape::Octagon:
        return A::Octagon;
    }
    return A::Rectangle;
}

int autoShapeType(ChairShape shape) {
    namespace A = xl::drawing::AutoShape;
    switch (shape) {
    case ChairShape::Trapezoid:
        return A::Trapezoid;
    case ChairShape::Circle:
        return A::Oval;
    case ChairShape::RoundedRectangle:
        return A::RoundedRectangle;
    case ChairShape::Octagon:
        return A::Octagon;
    case ChairShape::Pentagon:
        return A::RegularPentagon;
    }
    return A::Oval;
}

std::optional<TableShape> tableShapeFromText(QStringView text) {
    if (text.isEmpty())
        return TableShape::Round;
    if (const auto index = indexOf(kTableShapeTexts, text))
        return TableShape(*index);
    return std::nullopt;
}

QString tableShapeText(TableShape shape) {
    return kTableShapeTexts[std::size_t(shape)].toString();
}

int chairOrderFromText(QStringView text, TableShape shape) {
    if (isRoundFamily(shape))
        return indexOf(kRoundOrderTexts, text).value_or(RoundOrder::Clockwise);
    return indexOf(kSideOrderTexts, text).value_or(SideOrder::Clockwise);
}

} // namespace layout
