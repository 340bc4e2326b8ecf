#pragma once

// The criteria of COUNTIF, SUMIF, AVERAGEIF and their several-criteria forms, as the application
// reads them:
//   5, "5", "=5"     numbers equal to 5, and texts that read as 5
//   ">=5", "<1"      numbers only, compared
//   "abc", "a*c"     texts equal to it, without regard to case, with wildcards (~ escapes)
//   "<>abc"          everything else, blank cells included
//   ""               blank cells and empty texts;  "="  blank cells only;  "<>"  non-blank cells
//   TRUE, "#N/A"     booleans and error values equal to it
//   a blank cell     the number 0

#include "xl/core/Value.h"
#include "xl/formula/Wildcard.h"

#include <optional>

namespace xl::formula {

class Criterion {
public:
    // `date1904`: a date written in the criteria text is a serial of the 1904 date system.
    explicit Criterion(const Value& criteria, bool date1904 = false);

    // Whether a cell's value meets the criterion; an empty value stands for a blank cell.
    bool matches(const Value& cell) const;

private:
    enum class Test : unsigned char {
        Equal,
        NotEqual,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        BlankOrEmptyText,
        BlankOnly,
        NonBlank,
    };
    bool equals(const Value& cell) const;
    bool ordered(const Value& cell, int& comparison) const;

    Test test_ = Test::Equal;
    bool date1904_ = false;
    Value operand_;
    std::optional<WildcardPattern> pattern_;
};

// The criterion of a criteria value, read once for each text a thread meets on a day (what a
// text reads as can depend on the day: a date without its year), since thousands of formulas
// count by the same few texts and reading one tries it as a number and a date first.
Criterion criterionFor(const Value& criteria, bool date1904);

} // namespace xl::formula
