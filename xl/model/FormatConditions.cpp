#include "xl/model/FormatConditions.h"

#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/RuleFormula.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace xl {

namespace {

// A rule changed: the workbook holds unsaved changes, and the windows show them.
void edited(Worksheet& sheet) {
    sheet.parent().setSaved(false);
    sheet.application().notifyChanged();
}

FormatConditionRule makeRule(const Worksheet& sheet, FormatConditionType type,
                             std::optional<ConditionOperator> op, const QString& formula1,
                             const QString& formula2) {
    FormatConditionRule rule;
    rule.type = type;
    rule.op = op.value_or(ConditionOperator::Between);
    if (formula1.isEmpty())
        fail(ErrorNumber::ApplicationDefined, u"A conditional format needs a formula."_s);
    rule.formula1 = compileRuleText(sheet, formula1, false);
    if (!formula2.isEmpty())
        rule.formula2 = compileRuleText(sheet, formula2, false);
    const bool between =
        rule.op == ConditionOperator::Between || rule.op == ConditionOperator::NotBetween;
    if (type == FormatConditionType::CellValue && between && !rule.formula2)
        fail(ErrorNumber::ApplicationDefined, u"A rule between two values needs both."_s);
    return rule;
}

} // namespace

// FormatCondition.

FormatCondition::FormatCondition(std::shared_ptr<Worksheet> sheet, std::uint64_t id)
    : sheet_(std::move(sheet))
    , id_(id) {}

const ConditionalFormat& FormatCondition::entry() const {
    const ConditionalFormat* e = sheet_->features().formatConditions.find(id_);
    if (!e)
        fail(ErrorNumber::ApplicationDefined, u"The conditional format has been deleted."_s);
    return *e;
}

ConditionalFormat& FormatCondition::entryForWrite() const {
    const ConditionalFormat& e = entry();
    for (const Rect& r : e.cells.rects())
        sheet_->checkEdit(EditKind::FormatCells, r);
    return const_cast<ConditionalFormat&>(e);
}

FormatConditionType FormatCondition::type() const {
    return entry().rule.type;
}
ConditionOperator FormatCondition::conditionOperator() const {
    return entry().rule.op;
}
QString FormatCondition::formula1() const {
    return ruleText(*sheet_, entry().rule.formula1, false);
}
QString FormatCondition::formula2() const {
    return ruleText(*sheet_, entry().rule.formula2, false);
}

void FormatCondition::modify(FormatConditionType type, std::optional<ConditionOperator> op,
                             const QString& formula1, const QString& formula2) {
    ConditionalFormat& e = entryForWrite();
    FormatConditionRule rule = makeRule(*sheet_, type, op, formula1, formula2);
    rule.format = e.rule.format;
    rule.stopIfTrue = e.rule.stopIfTrue;
    e.rule = rule;
    edited(*sheet_);
}

DifferentialFormat FormatCondition::format() const {
    const int index = entry().rule.format;
    return index == FormatConditionRule::kNoFormat
               ? DifferentialFormat{}
               : sheet_->parent().features().differentialFormats[std::uint32_t(index)];
}

void FormatCondition::changeFormat(const std::function<void(DifferentialFormat&)>& change) const {
    ConditionalFormat& e = entryForWrite();
    DifferentialFormat f = format();
    change(f);
    e.rule.format = f.isEmpty() ? FormatConditionRule::kNoFormat
                                : int(sheet_->parent().features().differentialFormats.intern(f));
    edited(*sheet_);
}

QString FormatCondition::numberFormat() const {
    return format().numberFormat.value_or(QString());
}
void FormatCondition::setNumberFormat(const QString& code) {
    changeFormat([&](DifferentialFormat& f) { f.numberFormat = code; });
}
bool FormatCondition::stopIfTrue() const {
    return entry().rule.stopIfTrue;
}
void FormatCondition::setStopIfTrue(bool on) {
    entryForWrite().rule.stopIfTrue = on;
}
int FormatCondition::priority() const {
    entry();
    return sheet_->features().formatConditions.priorityOf(id_);
}
void FormatCondition::setFirstPriority() {
    entryForWrite();
    sheet_->features().formatConditions.makeFirst(id_);
    edited(*sheet_);
}
void FormatCondition::setLastPriority() {
    entryForWrite();
    sheet_->features().formatConditions.makeLast(id_);
    edited(*sheet_);
}
Range FormatCondition::appliesTo() const {
    const auto& rects = entry().cells.rects();
    return Range(sheet_, QVarLengthArray<Rect, 1>(rects.begin(), rects.end()));
}
void FormatCondition::deleteCondition() {
    entryForWrite();
    sheet_->features().formatConditions.erase(id_);
    edited(*sheet_);
}

// Font and interior of a rule.

ConditionFont FormatCondition::font() const {
    return ConditionFont(*this);
}

ConditionInterior FormatCondition::interior() const {
    return ConditionInterior(*this);
}

bool ConditionFont::bold() const {
    return condition_.format().bold.value_or(false);
}
void ConditionFont::setBold(bool on) {
    condition_.changeFormat([on](DifferentialFormat& f) { f.bold = on; });
}
bool ConditionFont::italic() const {
    return condition_.format().italic.value_or(false);
}
void ConditionFont::setItalic(bool on) {
    condition_.changeFormat([on](DifferentialFormat& f) { f.italic = on; });
}
bool ConditionFont::strikethrough() const {
    return condition_.format().strikethrough.value_or(false);
}
void ConditionFont::setStrikethrough(bool on) {
    condition_.changeFormat([on](DifferentialFormat& f) { f.strikethrough = on; });
}
Underline ConditionFont::underline() const {
    return condition_.format().underline.value_or(Underline::None);
}
void ConditionFont::setUnderline(Underline u) {
    condition_.changeFormat([u](DifferentialFormat& f) { f.underline = u; });
}
long ConditionFont::color() const {
    const auto c = condition_.format().fontColor;
    return c ? c->colorNumber(defaultPalette()) : 0;
}
void ConditionFont::setColor(long colorNumber) {
    condition_.changeFormat([colorNumber](DifferentialFormat& f) {
        f.fontColor = Color::fromColorNumber(colorNumber);
    });
}
int ConditionFont::colorIndex() const {
    const auto c = condition_.format().fontColor;
    return c ? c->colorIndex(defaultPalette()) : xlAutomatic;
}
void ConditionFont::setColorIndex(int index) {
    condition_.changeFormat(
        [index](DifferentialFormat& f) { f.fontColor = Color::fromColorIndex(index); });
}

long ConditionInterior::color() const {
    const auto fill = condition_.format().fill;
    return fill && fill->pattern != Pattern::None
               ? fill->color.colorNumber(defaultPalette(), 0xFFFFFF)
               : rgbToColorNumber(0xFFFFFF);
}
void ConditionInterior::setColor(long colorNumber) {
    condition_.changeFormat([colorNumber](DifferentialFormat& f) {
        Fill fill = f.fill.value_or(Fill{});
        if (fill.pattern == Pattern::None)
            fill.pattern = Pattern::Solid;
        fill.color = Color::fromColorNumber(colorNumber);
        f.fill = fill;
    });
}
int ConditionInterior::colorIndex() const {
    const auto fill = condition_.format().fill;
    return fill && fill->pattern != Pattern::None ? fill->color.colorIndex(defaultPalette())
                                                  : xlNone;
}
void ConditionInterior::setColorIndex(int index) {
    condition_.changeFormat([index](DifferentialFormat& f) {
        if (index == xlNone) {
            f.fill = Fill{};
            return;
        }
        Fill fill = f.fill.value_or(Fill{});
        if (fill.pattern == Pattern::None)
            fill.pattern = Pattern::Solid;
        fill.color = Color::fromColorIndex(index);
        f.fill = fill;
    });
}
Pattern ConditionInterior::pattern() const {
    return condition_.format().fill.value_or(Fill{}).pattern;
}
void ConditionInterior::setPattern(Pattern p) {
    condition_.changeFormat([p](DifferentialFormat& f) {
        Fill fill = f.fill.value_or(Fill{});
        fill.pattern = p;
        f.fill = fill;
    });
}

// FormatConditions.

std::vector<std::uint64_t> FormatConditions::ids() const {
    std::vector<std::uint64_t> found;
    for (const ConditionalFormat& e : range_.worksheet().features().formatConditions.entries())
        for (const Rect& r : range_.areaRects())
            if (e.cells.intersects(r)) {
                found.push_back(e.id);
                break;
            }
    return found;
}

int FormatConditions::count() const {
    return static_cast<int>(ids().size());
}

FormatCondition FormatConditions::item(int index) const {
    const auto found = ids();
    if (index < 1 || index > static_cast<int>(found.size()))
        fail(ErrorNumber::SubscriptOutOfRange, u"There is no conditional format %1."_s.arg(index));
    return FormatCondition(range_.sheetHandle(), found[std::size_t(index - 1)]);
}

FormatCondition FormatConditions::add(FormatConditionType type, std::optional<ConditionOperator> op,
                                      const QString& formula1, const QString& formula2) const {
    Worksheet& sheet = range_.worksheet();
    for (const Rect& r : range_.areaRects())
        sheet.checkEdit(EditKind::FormatCells, r);
    const FormatConditionRule rule = makeRule(sheet, type, op, formula1, formula2);
    const auto& areas = range_.areaRects();
    const std::uint64_t id = sheet.features().formatConditions.add(
        CellAreas(std::vector<Rect>(areas.begin(), areas.end())), rule);
    edited(sheet);
    return FormatCondition(range_.sheetHandle(), id);
}

void FormatConditions::deleteAll() const {
    Worksheet& sheet = range_.worksheet();
    for (const Rect& r : range_.areaRects()) {
        sheet.checkEdit(EditKind::FormatCells, r);
        sheet.features().formatConditions.remove(r);
    }
    edited(sheet);
}

} // namespace xl

namespace xl {

FormatConditions Range::formatConditions() const {
    return FormatConditions(*this);
}

} // namespace xl
