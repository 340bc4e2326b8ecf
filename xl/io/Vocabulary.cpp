#include "xl/io/Vocabulary.h"

#include "xl/io/TermTable.h"

#include <array>

namespace xl::io {

namespace {

constexpr std::array<Term<HAlign>, 8> kHAlign{{
    {HAlign::General, "general"},
    {HAlign::Left, "left"},
    {HAlign::Center, "center"},
    {HAlign::Right, "right"},
    {HAlign::Fill, "fill"},
    {HAlign::Justify, "justify"},
    {HAlign::CenterAcrossSelection, "centerContinuous"},
    {HAlign::Distributed, "distributed"},
}};

constexpr std::array<Term<VAlign>, 5> kVAlign{{
    {VAlign::Bottom, "bottom"},
    {VAlign::Top, "top"},
    {VAlign::Center, "center"},
    {VAlign::Justify, "justify"},
    {VAlign::Distributed, "distributed"},
}};

constexpr std::array<Term<BorderStyle>, 14> kBorderStyle{{
    {BorderStyle::None, "none"},
    {BorderStyle::Thin, "thin"},
    {BorderStyle::Medium, "medium"},
    {BorderStyle::Dashed, "dashed"},
    {BorderStyle::Dotted, "dotted"},
    {BorderStyle::Thick, "thick"},
    {BorderStyle::Double, "double"},
    {BorderStyle::Hair, "hair"},
    {BorderStyle::MediumDashed, "mediumDashed"},
    {BorderStyle::DashDot, "dashDot"},
    {BorderStyle::MediumDashDot, "mediumDashDot"},
    {BorderStyle::DashDotDot, "dashDotDot"},
    {BorderStyle::MediumDashDotDot, "mediumDashDotDot"},
    {BorderStyle::SlantDashDot, "slantDashDot"},
}};

constexpr std::array<Term<Pattern>, 19> kPattern{{
    {Pattern::None, "none"},
    {Pattern::Solid, "solid"},
    {Pattern::Gray50, "mediumGray"},
    {Pattern::Gray75, "darkGray"},
    {Pattern::Gray25, "lightGray"},
    {Pattern::Horizontal, "darkHorizontal"},
    {Pattern::Vertical, "darkVertical"},
    {Pattern::Down, "darkDown"},
    {Pattern::Up, "darkUp"},
    {Pattern::Grid, "darkGrid"},
    {Pattern::SemiGray75, "darkTrellis"},
    {Pattern::LightHorizontal, "lightHorizontal"},
    {Pattern::LightVertical, "lightVertical"},
    {Pattern::LightDown, "lightDown"},
    {Pattern::LightUp, "lightUp"},
    {Pattern::Checker, "lightGrid"},
    {Pattern::CrissCross, "lightTrellis"},
    {Pattern::Gray16, "gray125"},
    {Pattern::Gray8, "gray0625"},
}};

constexpr std::array<Term<Underline>, 5> kUnderline{{
    {Underline::None, "none"},
    {Underline::Single, "single"},
    {Underline::Double, "double"},
    {Underline::SingleAccounting, "singleAccounting"},
    {Underline::DoubleAccounting, "doubleAccounting"},
}};

constexpr std::array<Term<SheetVisibility>, 3> kVisibility{{
    {SheetVisibility::Visible, "visible"},
    {SheetVisibility::Hidden, "hidden"},
    {SheetVisibility::VeryHidden, "veryHidden"},
}};

} // namespace

const char* formatTerm(HAlign v) {
    return termOf(kHAlign, v);
}
const char* formatTerm(VAlign v) {
    return termOf(kVAlign, v);
}
const char* formatTerm(BorderStyle v) {
    return termOf(kBorderStyle, v);
}
const char* formatTerm(Pattern v) {
    return termOf(kPattern, v);
}
const char* formatTerm(Underline v) {
    return termOf(kUnderline, v);
}
const char* formatTerm(SheetVisibility v) {
    return termOf(kVisibility, v);
}

HAlign parseHAlign(QStringView t) {
    return valueOf(kHAlign, t, HAlign::General);
}
VAlign parseVAlign(QStringView t) {
    return valueOf(kVAlign, t, VAlign::Bottom);
}
BorderStyle parseBorderStyle(QStringView t) {
    return valueOf(kBorderStyle, t, BorderStyle::None);
}
Pattern parsePattern(QStringView t) {
    return valueOf(kPattern, t, Pattern::None);
}
Underline parseUnderline(QStringView t) {
    return valueOf(kUnderline, t, Underline::Single);
}
SheetVisibility parseSheetVisibility(QStringView t) {
    return valueOf(kVisibility, t, SheetVisibility::Visible);
}

} // namespace xl::io
