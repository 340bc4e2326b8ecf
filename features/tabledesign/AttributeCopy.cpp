#include "features/tabledesign/AttributeCopy.h"

#include "features/tabledesign/PerTableSettings.h"
#include "features/tabledesign/TableDesignTexts.h"
#include "features/tabledesign/TableFamilies.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/numbers/PanelNumbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tabledesign {

namespace {

// The list index of an option number: shapes and arrangements count from 1.
int indexOf(int option) {
    return option - 1;
}

QString wholeText(QStringView text, BoxId box) {
    const auto whole = numbers::wholeNumber16(text);
    if (!whole)
        throw NotANumber{box};
    return QString::number(*whole);
}

} // namespace

AttributeCopy::AttributeCopy(PerTableSettings& owner)
    : owner_(owner) {}

bool AttributeCopy::roundFamily() const {
    return isRoundFamily(indexOf(form_.shape));
}

QString AttributeCopy::sizeLabel() const {
    return roundFamily() ? u"直径"_s : u"Ｘｻｲｽﾞ"_s;
}

QStringList AttributeCopy::arrangementCaptions() const {
    return arrangementList(indexOf(form_.shape));
}

QString AttributeCopy::shapeName() const {
    return shapeList().at(indexOf(form_.shape));
}

QString AttributeCopy::arrangementName() const {
    return arrangementCaptions().at(indexOf(form_.arrangement));
}

QColor AttributeCopy::boxColor(CopyControl control) const {
    if (control == CopyTextTableCol || control == CopyTextChairCol)
        return colorOfText(control == CopyTextTableCol ? form_.tableColor : form_.chairColor)
            .value_or(QColor(0, 0, 0));
    const auto found = colors_.find(control);
    return found != colors_.end() ? found->second : kEntryColor;
}

CheckRun AttributeCopy::run(bool counting) {
    return CheckRun(
        ui::prompt(), [this](BoxId box, const QColor& color) { colors_[box.control] = color; },
        counting);
}

bool AttributeCopy::open() {
    tableTotal_ = owner_.tableTotal();
    if (tableTotal_ < 1)
        return false;
    if (owner_.currentRow() == 0)
        owner_.setCurrentRow(1);
    // A current row beyond the last table of the last page copies from the last table.
    const int source =
        std::min(PerTableSettings::tableOf(owner_.pageNo(), owner_.currentRow()), tableTotal_);
    const tables::TableAttributes& a = owner_.working()[std::size_t(source)];
    form_ = CopyForm{};
    form_.sourceNumber = QString::number(source);
    form_.sourceName = a.name;
    form_.total = QString::number(a.chairTotal);
    form_.side = QString::number(a.chairsOnShortSides);
    const int shape = shapeIndex(a.shape);
    form_.shape = shape < 0 ? 1 : shape + 1;
    form_.width = numberText(a.width);
    form_.depth = numberText(a.depth);
    form_.angle = numberText(a.angle);
    const int arrangement = arrangementIndex(indexOf(form_.shape), a.chairArrangement);
    chooseArrangement(arrangement < 0 ? 1 : arrangement + 1);
    const auto tableColor = colorOfText(a.tableColor);
    const auto chairColor = colorOfText(a.chairColor);
    form_.tableColor = textOfColor(tableColor.value_or(QColor(0, 0, 0)));
    form_.chairColor = textOfColor(chairColor.value_or(QColor(0, 0, 0)));
    return true;
}

void AttributeCopy::chooseShape(int shape) {
    const bool wasRound = roundFamily();
    const QString arrangement = arrangementName();
    form_.shape = std::clamp(shape, 1, 5);
    if (wasRound != roundFamily()) {
        // The arrangement follows the family: it keeps its text when the new family lists it,
        // else takes the family's first entry, so that only the table's own list is stored.
        const int kept = arrangementIndex(indexOf(form_.shape), arrangement);
        form_.arrangement = kept < 0 ? 1 : kept + 1;
    }
    if (!roundFamily())
        return;
    CheckRun check = run(false);
    try {
        const float width = CheckRun::number(form_.width, {CopyTextX, 0});
        const float depth = CheckRun::number(form_.depth, {CopyTextY, 0});
        const float angle = CheckRun::number(form_.angle, {CopyTextAngle, 0});
        if (width == depth)
            check.pass({{CopyTextX, 0}, {CopyTextY, 0}});
        else
            check.fail({{CopyTextX, 0}, {CopyTextY, 0}}, texts::kRoundSquare);
        if (width > threeMetresIn(owner_.unitName()))
            check.warn({{CopyTextX, 0}, {CopyTextY, 0}}, texts::kRoundThreeMetres);
        if (angle > 0)
            check.warn({{CopyTextAngle, 0}}, texts::kAngleNotZero);
        errorFlag_ = check.failed();
    } catch (const NotANumber& failure) {
        check.notANumber(failure.box);
        errorFlag_ = true;
    }
}

void AttributeCopy::chooseArrangement(int arrangement) {
    if (roundFamily()) {
        form_.arrangement = arrangement == 2 || arrangement == 3 ? arrangement : 1;
        return;
    }
    form_.arrangement = std::clamp(arrangement, 1, 6);
    const auto total = numbers::wholeNumber16(form_.total);
    const auto side = numbers::wholeNumber16(form_.side);
    if (!total || !side) {
        ui::prompt().message(
            {texts::kNotANumber.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        errorFlag_ = true;
        return;
    }
    deriveTopSeats();
}

void AttributeCopy::deriveTopSeats() {
    if (roundFamily()) {
        form_.top = form_.total;
        return;
    }
    if (form_.arrangement <= 3) {
        const int total = *numbers::wholeNumber16(form_.total);
        const int side = *numbers::wholeNumber16(form_.side);
        form_.top = QString::number(total - 2 * side);
    } else {
        form_.top = form_.total;
        form_.side = u"0"_s;
    }
}

void AttributeCopy::step(CheckRun& check, CopyControl control, bool counting) {
    const BoxId box{control, 0};
    const auto number = [&](const QString& text) {
        return CheckRun::number(text, box);
    };
    const bool rectangular = !roundFamily();
    check.beginStep();
    switch (control) {
    case CopyTextX: {
        const float width = number(form_.width);
        check.rule(width > 0, box, texts::kSizeXPositive);
        if (!counting || rectangular)
            break;
        const float depth = CheckRun::number(form_.depth, {CopyTextY, 0});
        const float angle = CheckRun::number(form_.angle, {CopyTextAngle, 0});
        if (width == depth)
            check.pass({box, {CopyTextY, 0}});
        else
            check.fail({box, {CopyTextY, 0}}, texts::kRoundSquare);
        if (width > threeMetresIn(owner_.unitName()))
            check.warn({box, {CopyTextY, 0}}, texts::kRoundThreeMetres);
        if (angle > 0)
            check.warn({{CopyTextAngle, 0}}, texts::kAngleNotZero);
        break;
    }
    case CopyTextY: {
        const float depth = number(form_.depth);
        check.rule(depth > 0, box, texts::kDepthPositive);
        const float width = CheckRun::number(form_.width, box);
        if (width < depth && check.askChange(texts::kPortraitQuestion)) {
            form_.width = form_.depth;
            form_.depth = numberText(width);
            form_.angle = u"90"_s;
        }
        break;
    }
    case CopyTextAngle: {
        const float angle = number(form_.angle);
        check.rule(angle >= -360 && angle <= 360, box, texts::kAngleRange);
        break;
    }
    case CopyTextChairTopCnt: {
        const float top = number(form_.top);
        if (!counting || rectangular)
            check.rule(top > 0, box, texts::kTopSeatsPositive);
        if (counting && rectangular && form_.arrangement >= 5 && number(form_.total) != top) {
            check.countOnly(box);
            if (check.askChange(texts::kOneSideTotal)) {
                form_.total = form_.top;
                check.pass(box);
            }
        }
        check.rule(top <= 40, box, texts::kTopSeatsAtMostForty);
        break;
    }
    case CopyTextChairRightCnt: {
        const float side = number(form_.side);
        const float total = number(form_.total);
        check.rule(total >= 2 * side, box, texts::kSideSeatsHalf);
        if (!counting || side <= 0)
            break;
        if (!rectangular) {
            check.countOnly(box);
            if (check.askChange(texts::kRoundNoSideSeats))
                form_.side = u"0"_s;
        } else if (form_.arrangement >= 4 && check.askChange(texts::kNoSideSeatsForArrangement)) {
            form_.side = u"0"_s;
            check.pass(box);
        }
        break;
    }
    case CopyTextChairCnt: {
        const float total = number(form_.total);
        check.rule(total > 0, box, texts::kTotalPositive);
        check.rule(total <= 40, box, texts::kTotalAtMostForty);
        if (!counting) {
            wholeText(form_.total, box);
            if (rectangular && form_.arrangement <= 3)
                wholeText(form_.side, box);
            deriveTopSeats();
        }
        break;
    }
    case CopyTextStartNo: {
        const float start = number(form_.start);
        check.rule(start > 0, box, texts::kStartPositive);
        if (counting)
            check.rule(CheckRun::number(form_.end, box) >= start, box, texts::kStartNotAfterEnd);
        break;
    }
    case CopyTextEndNo: {
        const float end = number(form_.end);
        check.rule(end > 0, box, texts::kEndPositive);
        if (counting)
            check.rule(CheckRun::number(form_.start, box) <= end, box, texts::kStartNotAfterEnd);
        check.rule(end <= float(tableTotal_), box, texts::kEndBeyondTables);
        break;
    }
    default:
        break;
    }
}

void AttributeCopy::fieldCheck(CopyControl box) {
    CheckRun check = run(false);
    try {
        step(check, box, false);
    } catch (const NotANumber& failure) {
        // The box keeps its colour: only the message and the flag.
        ui::prompt().message(
            {texts::kNotANumber.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        (void)failure;
        errorFlag_ = true;
        return;
    }
    errorFlag_ = check.failed();
}

void AttributeCopy::chooseColor(CopyControl box) {
    const auto chosen = ui::prompt().chooseColor({{}, boxColor(box)});
    if (!chosen || !chosen->isValid())
        return;
    (box == CopyTextTableCol ? form_.tableColor : form_.chairColor) = textOfColor(*chosen);
}

bool AttributeCopy::copy() {
    const QString question =
        texts::kCopyQuestionFirst.toString() + u"\r\n\r\n"_s + texts::kCopyQuestionLast.toString();
    if (ui::prompt().message({question, ui::Buttons::OkCancel, ui::Icon::Information}) !=
        ui::Answer::Ok)
        return false;
    CheckRun check = run(true);
    for (int control = CopyTextX; control <= CopyTextEndNo; ++control) {
        try {
            step(check, CopyControl(control), true);
        } catch (const NotANumber& failure) {
            check.notANumber(failure.box);
        }
    }
    if (check.errors() >= 1) {
        check.reportCount();
        errorFlag_ = true;
        return false;
    }
    errorFlag_ = check.failed();
    const int start = *numbers::wholeNumber16(form_.start);
    const int end = *numbers::wholeNumber16(form_.end);
    form_.tableColor = colorHexText(form_.tableColor);
    form_.chairColor = colorHexText(form_.chairColor);
    for (int table = std::max(start, 1); table <= end; ++table) {
        tables::TableAttributes& w = owner_.working()[std::size_t(table)];
        w.shape = shapeName();
        w.width = *numbers::singleLength(form_.width);
        w.depth = *numbers::singleLength(form_.depth);
        w.angle = *numbers::singleLength(form_.angle);
        w.chairTotal = *numbers::wholeNumber16(form_.total);
        w.chairsOnShortSides = numbers::wholeNumber16(form_.side).value_or(0);
        w.chairArrangement = arrangementName();
        w.tableColor = form_.tableColor;
        w.chairColor = form_.chairColor;
        showInOwner(table);
    }
    ui::prompt().message({texts::kCopyDone.toString(), ui::Buttons::Ok, ui::Icon::Information});
    return true;
}

void AttributeCopy::showInOwner(int table) {
    const int first = PerTableSettings::tableOf(owner_.pageNo(), 1);
    if (table < first || table >= first + PerTableSettings::kRowsPerPage)
        return;
    PerTableRow& row = owner_.row(table - first + 1);
    row.shapeIndex = indexOf(form_.shape);
    row.shape = shapeName();
    row.width = form_.width;
    row.depth = form_.depth;
    row.angle = form_.angle;
    row.chairs = form_.total;
    row.sideChairs = form_.side;
    row.arrangements = arrangementCaptions();
    row.arrangementIndex = indexOf(form_.arrangement);
    row.arrangement = arrangementName();
    row.tableColor = form_.tableColor;
    row.chairColor = form_.chairColor;
}

} // namespace tabledesign
