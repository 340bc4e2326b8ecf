#pragma once

// What kind of value a formula can give, told from its record without computing it.

namespace xl::formula {

class Formula;

// Whether the formula's result can be a text. False only where its outermost operation gives a
// number, a truth value or an error whatever it reads: arithmetic, a comparison, a negation or
// percent, a literal number, truth value or error, SUM, COUNT, COUNTA, COUNTIF or COUNTIFS (and
// the engine computes it: a formula it keeps the file's value of may give anything).
bool mayGiveText(const Formula& formula);

} // namespace xl::formula
