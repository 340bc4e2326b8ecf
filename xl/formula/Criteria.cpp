#include "xl/formula/Criteria.h"

#include "xl/formula/Coercion.h"

#include <QDate>
#include <ctime>
#include <unordered_map>

namespace xl::formula {

Criterion::Criterion(const Value& criteria, bool date1904)
    : date1904_(date1904) {
    if (!criteria.isText()) {
        // A number, boolean or error value is an equality test; a blank criteria cell stands
        // for the number 0, as in the application and LibreOffice.
        operand_ = criteria.isEmpty() ? Value(0.0) : criteria;
        return;
    }
    QStringView text = criteria.text();
    static const struct {
        QStringView prefix;
        Test test;
    } kOperators[] = {
        {u"<>", Test::NotEqual}, {u"<=", Test::LessOrEqual}, {u">=", Test::GreaterOrEqual},
        {u"=", Test::Equal},     {u"<", Test::Less},         {u">", Test::Greater}};
    bool hasOperator = false;
    for (const auto& op : kOperators) {
        if (text.startsWith(op.prefix)) {
            test_ = op.test;
            text = text.sliced(op.prefix.size());
            hasOperator = true;
            break;
        }
    }
    if (text.isEmpty()) {
        if (!hasOperator)
            test_ = Test::BlankOrEmptyText;
        else if (test_ == Test::Equal)
            test_ = Test::BlankOnly;
        else if (test_ == Test::NotEqual)
            test_ = Test::NonBlank;
        operand_ = QString();
        return;
    }
    if (const auto n = numberFromText(text, date1904_))
        operand_ = *n;
    else if (equalText(text, u"TRUE") || equalText(text, u"FALSE"))
        operand_ = equalText(text, u"TRUE");
    else if (const auto e = errorFromText(text))
        operand_ = *e;
    else
        operand_ = text.toString();
    if (operand_.isText()) // every text operand has its pattern, whichever test reads it
        pattern_.emplace(operand_.text());
}

bool Criterion::equals(const Value& cell) const {
    switch (operand_.type()) {
    case Value::Type::Number:
        if (cell.isNumber())
            return cell.number() == operand_.number();
        if (cell.isText())
            return numberFromText(cell.text(), date1904_) == operand_.number();
        return false;
    case Value::Type::Text:
        return cell.isText() && pattern_->matches(cell.text());
    default:
        return cell == operand_;
    }
}

// Relational tests compare values of the operand's own type only.
bool Criterion::ordered(const Value& cell, int& comparison) const {
    if (cell.type() != operand_.type())
        return false;
    comparison = compareValues(cell, operand_);
    return true;
}

bool Criterion::matches(const Value& cell) const {
    int c = 0;
    switch (test_) {
    case Test::Equal:
        return equals(cell);
    case Test::NotEqual:
        return !equals(cell);
    case Test::Less:
        return ordered(cell, c) && c < 0;
    case Test::LessOrEqual:
        return ordered(cell, c) && c <= 0;
    case Test::Greater:
        return ordered(cell, c) && c > 0;
    case Test::GreaterOrEqual:
        return ordered(cell, c) && c >= 0;
    case Test::BlankOrEmptyText:
        return cell.isEmpty() || (cell.isText() && cell.text().isEmpty());
    case Test::BlankOnly:
        return cell.isEmpty();
    case Test::NonBlank:
        return !cell.isEmpty();
    }
    return false;
}

namespace {

// Beyond this many texts, the kept criteria are forgotten and read again.
constexpr std::size_t kMaxKeptCriteria = 4096;

// The criteria texts read on one day, by the date system they were read for.
struct KeptCriteria {
    std::unordered_map<QString, Criterion> read[2];
    std::time_t checkedAt = 0;
    QDate day;

    // Forgets what was read on another day; the clock is asked for the date once a second.
    void keepToday() {
        const std::time_t now = std::time(nullptr);
        if (now == checkedAt)
            return;
        checkedAt = now;
        const QDate today = QDate::currentDate();
        if (today != day) {
            read[0].clear();
            read[1].clear();
            day = today;
        }
    }
};

} // namespace

Criterion criterionFor(const Value& criteria, bool date1904) {
    if (!criteria.isText())
        return Criterion(criteria, date1904);
    thread_local KeptCriteria kept;
    kept.keepToday();
    auto& read = kept.read[date1904 ? 1 : 0];
    if (const auto it = read.find(criteria.text()); it != read.end())
        return it->second;
    if (read.size() >= kMaxKeptCriteria)
        read.clear();
    return read.emplace(criteria.text(), Criterion(criteria, date1904)).first->second;
}

} // namespace xl::formula
