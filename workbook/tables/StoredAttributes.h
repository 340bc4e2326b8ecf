#pragma once

#include "workbook/tables/AttributeDefaults.h"
#include "workbook/tables/SharedArrangement.h"

namespace xl {
class Value;
class Worksheet;
} // namespace xl

namespace tables {

class TableStore;

// A cell of the attribute block that holds a value: neither empty nor 0.
bool isSetAttribute(const xl::Value& value);

// The set cells CV to DD of table `table`'s row.
StoredAttributes storedAttributes(const TableStore& store, int table);

// The shape thresholds of "6.式場・料理他" D191 to D197; an empty or 0 cell takes its default.
ShapeThresholds shapeThresholds(const xl::Worksheet& settings);

// The head table and the spacing of the drawing: a stored start and spacing (CV2:CZ2) and head
// table width and depth (CY5, CZ5) win and go into the main window's simple page, else the page's
// values count; the head table's colours are DC5 and DD5 when set, else the palette's. The head
// table seats two, or four with a go-between.
void settleHeadTableAndSpacing(const TableStore& store, SharedArrangement& shared, bool goBetween);
// Writes them back: CV2:CZ2, CY5, CZ5, CV5, DC5 and DD5.
void writeHeadTableAndSpacing(TableStore& store, const SharedArrangement& shared);

} // namespace tables
