#pragma once

// Random edits of a workbook as the program's procedures make them through the object model:
// values, formulas, formats, sizes, rows and columns, sheets, names, shapes, sorting, merging,
// validation, conditional formats, phonetic text, protection and the view. For the property
// tests of the save that copies unchanged parts (KeptPackage): after each edit, the package a
// save writes must be the one written anew part by part.

#include "xl/model/Workbook.h"

#include <QString>
#include <functional>
#include <random>
#include <vector>

namespace passthrough {

struct NamedEdit {
    const char* name;
    std::function<void(xl::Workbook&, std::mt19937&)> apply;
};

// Every kind of edit, each picking its sheet, cells and values from the generator.
const std::vector<NamedEdit>& edits();

// One random edit; returns what it did ("value 2.招待者一覧!C5"). A refused edit (a protected
// sheet, a structure the workbook forbids) is one too: it must leave the model as it was.
QString applyRandomEdit(xl::Workbook& book, std::mt19937& random);

// How many cases a property test runs: `fallback`, or FESTERIA_PASS_THROUGH_CASES for a longer
// run.
int caseCount(int fallback);

} // namespace passthrough
