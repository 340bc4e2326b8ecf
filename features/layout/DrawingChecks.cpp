/*
 * Checks the typed boxes of a drawing page and reports the result as a CheckOutcome. Each page
 * check builds a Checker, runs the shared checkChairs first and then its own groups of boxes. A
 * group's label must be set before its boxes are read, because the messages use whatever label is
 * in hand. The rounded chair counts travel back in the outcome, so a caller can draw with them
 * without parsing the texts again.
 */
#include "features/layout/DrawingChecks.h"

#include "features/layout/Units.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/numbers/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr int kChairMaximum = 50;
constexpr int kTableMaximum = 625;
constexpr int kAngleLimit = 360;
constexpr int kPositionFactor = 10; // positions may lie ten times as far as a length may be long

std::optional<double> number(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// A count box: a 16-bit whole number, halves rounded to even.
std::optional<double> count(const QString& text) {
    // The range is tested on the rounded number, but the number is returned as typed: 32767.4
    // passes, while 32767.5 rounds to 32768 and is refused.
    const auto value = number(text);
    if (!value || std::nearbyint(*value) < std::numeric_limits<qint16>::min() ||
        std::nearbyint(*value) > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return value;
}

// Expects a value that count has let through, so the cast to int cannot overflow. 8.5 gives 8 and
// 9.5 gives 10.
int rounded(double value) {
    return int(std::nearbyint(value));
}

// One run of the checks: the group label in hand, and the outcome so far.
class Checker {
public:
    // Keeps a reference to the context, which must outlive the checker. The maximum is looked up
    // once and stays the same for the whole run.
    explicit Checker(const CheckContext& context)
        : context_(context)
        , maximum_(lengthMaximum(context.unitList)) {}

    CheckOutcome outcome;

    void group(const QString& label) { label_ = label; }

    // Refusals with a fixed text, which keep the process code.
    bool refuse(const QString& text) {
        show(text);
        return false;
    }

    // Shows the entry error itself on failure, so callers only have to return false and must not
    // add a message.
    std::optional<double> readCount(const QString& text) {
        auto value = count(text);
        if (!value)
            entryError(label_);
        return value;
    }

    // A group of lengths: each must read, then none may be zero or less (or below zero when
    // `zeroPasses`), then none may pass the maximum (`factor` times the length maximum).
    bool lengths(std::initializer_list<const QString*> texts, int factor = 1,
                 bool zeroPasses = false) {
        // All texts are parsed before any value is judged, so in a group of "-5" and "x" the
        // unreadable text is reported, not the negative one.
        std::vector<double> values;
        for (const QString* text : texts) {
            const auto value = number(*text);
            if (!value)
                return entryError(label_);
            values.push_back(*value);
        }
        for (double value : values) {
            if (zeroPasses ? value < 0 : value <= 0)
                return composed(RefusalCode::NotPositive,
                                {u"０またはマイナス値は入力できません。"_s, QString(), label_});
        }
        // This has to come before the maximum test: with a maximum of 0 every positive length
        // would be refused as too long, under a message that names no unit.
        if (maximum_ == 0) // no unit chosen: nothing is long enough to pass
            return composed(RefusalCode::NoUnit,
                            {u"長さの単位が選択されていません。"_s, QString(), label_});
        // In millimetres the maximum is 25000, so a position with factor 10 may reach 250000. The
        // limit itself passes.
        for (double value : values) {
            if (value > double(maximum_) * factor)
                return composed(RefusalCode::AboveMaximum,
                                {u"入力できる最大値を超えています。最大値は　"_s +
                                     QString::number(maximum_ * factor) + unitText(),
                                 QString(), label_});
        }
        return true;
    }

    // A group of counts that must be 1 or more (0 or more when `zeroPasses`).
    bool positiveCounts(std::initializer_list<const QString*> texts, bool zeroPasses = false) {
        std::vector<double> values;
        for (const QString* text : texts) {
            const auto value = readCount(*text);
            if (!value)
                return false;
            values.push_back(*value);
        }
        for (double value : values) {
            if (zeroPasses ? value < 0 : value <= 0)
                return composed(RefusalCode::NotPositive,
                                {u"０またはマイナス値は入力できません。"_s, QString(), label_});
        }
        return true;
    }

    // A rotation from -360 to 360; out of range is refused as an entry under the range label.
    bool angle(const QString& text, const QString& rangeLabel) {
        const auto value = readCount(text);
        if (!value)
            return false;
        // Both ends pass. The typed number is compared, not the rounded one, so 360.4 is refused.
        if (*value < -kAngleLimit || *value > kAngleLimit)
            return entryError(rangeLabel);
        return true;
    }

    bool entryError(const QString& label) {
        return composed(RefusalCode::NotANumber,
                        {u"文字が入力されているか、正しい数値が入力されていません。"_s, QString(),
                         label, QString(), u"数値をもう一度入力しなおしてください。"_s});
    }

    // Records the code as well as showing the text, which sets it apart from refuse. The result is
    // always false, so a check can return the call directly.
    bool composed(int code, const QStringList& lines) {
        outcome.code = code;
        show(ui::joinLines(lines));
        return false;
    }

private:
    QString unitText() const {
        const auto unit = unitAt(context_.unitList);
        return (unit ? unitName(*unit) : QString()) + u"　です。"_s;
    }

    static void show(const QString& text) {
        ui::prompt().message({text, ui::Buttons::Ok, ui::Icon::Exclamation});
    }

    const CheckContext& context_;
    int maximum_;
    QString label_;
};

// Takes a bare list position, not a TableShape, so a position outside the list, such as -1, is
// simply not in the family.
bool isSideFamily(int shape) {
    return shape >= 1 && shape <= 3;
}

// Checks 1 to 6, common to both pages: the chair counts (stored), the limits of chairs and
// tables, an even count round rectangular tables and the orders that admit end chairs.
bool checkChairs(Checker& c, const QString& chairs, const QString& side, const QString& ends,
                 const QString& tables, int shapeList, int orderList, const CheckContext& context) {
    // Clears the label, so an unreadable chair count is reported without a group name.
    c.group({});
    const auto n = c.readCount(chairs);
    if (!n)
        return false;
    const auto top = c.readCount(side);
    if (!top)
        return false;
    const auto right = c.readCount(ends);
    if (!right)
        return false;
    // Stored only once all three have been read: one unreadable box leaves all the counts at 0,
    // while a refusal further down leaves them filled.
    c.outcome.chairs = rounded(*n);
    c.outcome.sideChairs = rounded(*top);
    c.outcome.endChairs = rounded(*right);

    c.group(u"(テーブル人数)"_s);
    if (*n > kChairMaximum)
        return c.refuse(u"テーブル１卓あたり椅子は %1 脚までです。"_s.arg(kChairMaximum));
    if (*n <= 0)
        return c.refuse(u"テーブル１卓あたりの椅子が設定されていません。"_s);
    c.group(u"(テーブル描画数)"_s);
    const auto batch = c.readCount(tables);
    if (!batch)
        return false;
    if (*batch > kTableMaximum)
        return c.refuse(u"一度に描画できるテーブル数は %1 卓までです。"_s.arg(kTableMaximum));
    // This test goes by the positions in the page's lists, whereas the next one goes by the shape
    // and order held in the context. With a shape position of 1 to 3 and an order before TopOnly,
    // 7 chairs are refused and 8 pass.
    if (isSideFamily(shapeList) && orderList < SideOrder::TopOnly && c.outcome.chairs % 2 != 0)
        return c.refuse(u"矩形テーブルの時は掛人数（椅子の数）は偶数にしてください。 "_s);
    const int order = context.chairOrder;
    // A single end chair is enough to require one of the two circular orders.
    if (isSideFamily(context.shape) && c.outcome.endChairs >= 1 && order != SideOrder::Clockwise &&
        order != SideOrder::Anticlockwise)
        return c.refuse(
            ui::joinLines({u"矩形、角まるめ、丸長テーブルで、両サイドにも椅子を並べるときは"_s,
                           u"椅子配列を「時計回り」または「反時計回り」にしてください。 "_s}));
    return true;
}

} // namespace

int lengthMaximum(int unitList) {
    return numbers::lengthMaximum(unitList);
}

CheckOutcome checkSimplePage(const SimplePageEntries& p, const CheckContext& context) {
    Checker c(context);
    // The groups run inside a lambda so that each refusal can return at once while the outcome is
    // still completed in one place below.
    const bool passed = [&] {
        if (!checkChairs(c, p.chairs, p.sideChairs, p.endChairs, p.tables, p.shapeList, p.orderList,
                         context))
            return false;
        c.group(u"(高砂テーブル)"_s);
        if (!c.lengths({&p.headWidth, &p.headDepth}))
            return false;
        c.group(u"(高砂椅子)"_s);
        if (!c.lengths({&p.headChairWidth, &p.headChairDepth}))
            return false;
        c.group(u"(高砂中央位置)"_s);
        if (!c.lengths({&p.headCentreX, &p.headCentreY}, kPositionFactor))
            return false;
        c.group(u"(招待者テーブル)"_s);
        // Only the boxes the shape uses are read: shape 1 needs width and depth, and any other
        // shape needs the diameter. Bad text in the unused boxes does not stop the drawing.
        if (context.shape == 1 ? !c.lengths({&p.width, &p.depth}) : !c.lengths({&p.diameter}))
            return false;
        c.group(u"(高砂との間隔)"_s);
        // A gap of 0 passes here, but a negative one does not.
        if (!c.lengths({&p.headGap}, 1, true))
            return false;
        c.group(u"(簡易:回転角)"_s);
        if (!c.angle(p.angle, u"(簡易:回転角　-360～360　)"_s))
            return false;
        c.group(u"(簡易:テーブルの間隔)"_s);
        if (!c.lengths({&p.columnPitch, &p.rowPitch}))
            return false;
        c.group(u"(簡易:複写回数)"_s);
        if (!c.positiveCounts({&p.columns, &p.rows}))
            return false;
        // Comes last, so a missing seat layout is reported only when every box on the page is in
        // order.
        if (context.chartGuestTables && (context.layoutSeats == 0 || context.layoutTables == 0))
            return c.composed(
                RefusalCode::NoSeatLayout,
                {u"席次入力レイアウトが設定されていません。"_s, QString(), u"(席次入力)"_s});
        return true;
    }();
    c.outcome.passed = passed;
    return c.outcome;
}

SimplePageEntries simplePageEntries(const SimplePage& page) {
    // Ten significant digits keep lengths in plain notation, so 250000 becomes "250000" and not an
    // exponent, and the checks can parse the text again.
    const auto text = [](double value) {
        return QString::number(value, 'g', 10);
    };
    SimplePageEntries e;
    e.chairs = text(page.chairsPerTable);
    // These must be "0" and not empty, because an empty text would fail as an unreadable count in
    // checkChairs.
    e.sideChairs = e.endChairs = u"0"_s;
    e.tables = text(page.tables);
    e.shapeList = int(page.shape);
    e.orderList = page.chairOrder;
    e.headWidth = text(page.headWidth);
    e.headDepth = text(page.headDepth);
    e.headChairWidth = text(page.headChairWidth);
    e.headChairDepth = text(page.headChairDepth);
    e.headCentreX = text(page.headCentreX);
    e.headCentreY = text(page.headCentreY);
    e.width = text(page.width);
    e.depth = text(page.depth);
    e.diameter = text(page.diameter);
    e.headGap = text(page.headGap);
    e.angle = text(page.angle);
    e.columnPitch = text(page.columnPitch);
    e.rowPitch = text(page.rowPitch);
    e.columns = text(page.columns);
    e.rows = text(page.rows);
    return e;
}

CheckOutcome checkGeneralPage(const GeneralPageEntries& p, const CheckContext& context) {
    Checker c(context);
    const bool passed = [&] {
        if (!checkChairs(c, p.chairs, p.sideChairs, p.endChairs, p.tables, p.shapeList, p.orderList,
                         context))
            return false;
        // The clamp keeps the cast within 0 to 4 whatever number the context holds; -1, for
        // example, is treated as shape 0. As on the simple page, only the boxes of the shape in
        // use are read.
        if (isRoundFamily(TableShape(std::clamp(context.shape, 0, 4)))) {
            c.group(u"(汎用:テーブル（直径）)"_s);
            if (!c.lengths({&p.diameterWidth, &p.diameterDepth}))
                return false;
        } else {
            c.group(u"(汎用:テーブル)"_s);
            if (!c.lengths({&p.width, &p.depth}))
                return false;
        }
        c.group(u"(汎用:回転角)"_s);
        if (!c.angle(p.angle, u"(汎用:回転角　-360～360　)"_s))
            return false;
        c.group(u"(汎用:開始位置)"_s);
        if (!c.lengths({&p.startX, &p.startY}, kPositionFactor))
            return false;
        c.group(u"(汎用:テーブルの間隔)"_s);
        if (!c.lengths({&p.columnPitch, &p.rowPitch}))
            return false;
        c.group(u"(汎用:複写回数)"_s);
        if (!c.positiveCounts({&p.columns, &p.rows}))
            return false;
        c.group(u"(汎用:椅子)"_s);
        if (!c.lengths({&p.chairWidth, &p.chairDepth}))
            return false;
        c.group(u"(汎用：椅子の配置数)"_s);
        // Both texts were already read in checkChairs, so only a negative count can still be
        // refused here. Zero passes because a table may have no chairs on its sides or ends.
        return c.positiveCounts({&p.sideChairs, &p.endChairs}, true);
    }();
    c.outcome.passed = passed;
    return c.outcome;
}

} // namespace layout
