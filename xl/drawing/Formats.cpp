#include "xl/drawing/Formats.h"

#include "xl/core/Error.h"
#include "xl/drawing/DrawingNames.h"

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

double checkedTransparency(double t) {
    if (!(t >= 0 && t <= 1))
        failOutOfRange(u"Transparency"_s);
    return t;
}

ColorSpec& slotOf(ShapeNode& n, ColorFormat::Slot slot) {
    switch (slot) {
    case ColorFormat::Slot::FillFore:
        return n.fill.foreColor;
    case ColorFormat::Slot::FillBack:
        return n.fill.backColor;
    case ColorFormat::Slot::LineFore:
        break;
    }
    return n.line.foreColor;
}

constexpr int kMaxRgb = 0xFFFFFF;

} // namespace

int ColorFormat::rgb() const {
    return slotOf(targets_.first(), slot_).rgb;
}

int ColorFormat::schemeColor() const {
    const ColorSpec& c = slotOf(targets_.first(), slot_);
    return c.scheme ? *c.scheme : schemeColorOf(c.rgb);
}

void ColorFormat::setRgb(int rgb) {
    if (rgb < 0 || rgb > kMaxRgb)
        failOutOfRange(u"RGB"_s);
    set({rgb, std::nullopt});
}

void ColorFormat::setSchemeColor(int scheme) {
    const std::optional<int> rgb = drawing::schemeColor(scheme);
    if (!rgb)
        failOutOfRange(u"SchemeColor"_s);
    set({*rgb, scheme});
}

void ColorFormat::set(const ColorSpec& color) {
    for (ShapeNode* n : targets_.leavesToChange()) {
        slotOf(*n, slot_) = color;
        // Giving a fill or a line a fore colour shows it, as in the application.
        if (slot_ == Slot::FillFore)
            n->fill.visible = true;
        else if (slot_ == Slot::LineFore)
            n->line.visible = true;
    }
}

bool FillFormat::visible() const {
    return targets_.first().fill.visible;
}

void FillFormat::setVisible(bool visible) {
    for (ShapeNode* n : targets_.leavesToChange())
        n->fill.visible = visible;
}

double FillFormat::transparency() const {
    return targets_.first().fill.transparency;
}

void FillFormat::setTransparency(double transparency) {
    checkedTransparency(transparency);
    for (ShapeNode* n : targets_.leavesToChange())
        n->fill.transparency = transparency;
}

void FillFormat::solid() {
    setVisible(true);
}

bool LineFormat::visible() const {
    return targets_.first().line.visible;
}

void LineFormat::setVisible(bool visible) {
    for (ShapeNode* n : targets_.leavesToChange())
        n->line.visible = visible;
}

double LineFormat::weight() const {
    return targets_.first().line.weight;
}

void LineFormat::setWeight(double points) {
    constexpr double kMaxWeight = 1584; // the application's limit
    if (!(points >= 0 && points <= kMaxWeight))
        failOutOfRange(u"Weight"_s);
    for (ShapeNode* n : targets_.leavesToChange())
        n->line.weight = points;
}

int LineFormat::dashStyle() const {
    return targets_.first().line.dashStyle;
}

void LineFormat::setDashStyle(int dash) {
    if (!dashName(dash))
        failOutOfRange(u"DashStyle"_s);
    for (ShapeNode* n : targets_.leavesToChange())
        n->line.dashStyle = dash;
}

int LineFormat::style() const {
    return targets_.first().line.style;
}

void LineFormat::setStyle(int style) {
    if (!compoundName(style))
        failOutOfRange(u"Style"_s);
    for (ShapeNode* n : targets_.leavesToChange())
        n->line.style = style;
}

double LineFormat::transparency() const {
    return targets_.first().line.transparency;
}

void LineFormat::setTransparency(double transparency) {
    checkedTransparency(transparency);
    for (ShapeNode* n : targets_.leavesToChange())
        n->line.transparency = transparency;
}

} // namespace xl::drawing
