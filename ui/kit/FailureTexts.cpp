#include "ui/kit/FailureTexts.h"

#include "xl/core/Error.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

constexpr const char* kContext = "FailureText";
// Arguments are described in turn only this deep: an argument is a name, a path or the system's
// description of a file failure, never a description that holds another.
constexpr int kArgumentDepth = 2;

// The English texts of the failures, as the engine and the layers write them; lupdate keeps the
// catalogue in step with this list.
constexpr const char* kSourceTexts[] = {
    QT_TRANSLATE_NOOP("FailureText", "The value of %1 is out of range."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" cannot name a compound file entry."),
    QT_TRANSLATE_NOOP("FailureText", "The compound file entry \"%1\" is written twice."),
    QT_TRANSLATE_NOOP("FailureText", "The compound file would be too large."),
    QT_TRANSLATE_NOOP("FailureText", "A password to open has at most %1 characters."),
    QT_TRANSLATE_NOOP("FailureText", "A spin count of %1 is out of range."),
    QT_TRANSLATE_NOOP("FailureText", "The cryptographic library failed in %1."),
    QT_TRANSLATE_NOOP("FailureText", "An AES key has %1 bytes."),
    QT_TRANSLATE_NOOP("FailureText", "AES data is not a whole number of blocks."),
    QT_TRANSLATE_NOOP("FailureText", "An AES initialisation vector has %1 bytes."),
    QT_TRANSLATE_NOOP("FailureText", "The password hash algorithm \"%1\" is not supported."),
    QT_TRANSLATE_NOOP("FailureText", "A password hash spin count of %1 is out of range."),
    QT_TRANSLATE_NOOP("FailureText", "The password you supplied is not correct."),
    QT_TRANSLATE_NOOP("FailureText",
                      "The file is encrypted in a way this program cannot open: %1."),
    QT_TRANSLATE_NOOP("FailureText", "The encrypted file is damaged and cannot be opened: %1."),
    QT_TRANSLATE_NOOP("FailureText", "the encryption descriptor is not well-formed XML"),
    QT_TRANSLATE_NOOP("FailureText", "The drawing part cannot be read: %1."),
    QT_TRANSLATE_NOOP("FailureText",
                      "The shape this refers to has been deleted or its sheet is gone."),
    QT_TRANSLATE_NOOP("FailureText", "Object required: the shape variable is not set."),
    QT_TRANSLATE_NOOP("FailureText", "The range holds no shape."),
    QT_TRANSLATE_NOOP("FailureText", "This member can only be accessed for a group."),
    QT_TRANSLATE_NOOP("FailureText", "The adjustment %1 does not exist."),
    QT_TRANSLATE_NOOP("FailureText", "A shape's name cannot be empty."),
    QT_TRANSLATE_NOOP("FailureText", "The AutoShape type %1 cannot be set."),
    QT_TRANSLATE_NOOP("FailureText", "The shape \"%1\" holds no text."),
    QT_TRANSLATE_NOOP("FailureText", "The shape \"%1\" is not in a group."),
    QT_TRANSLATE_NOOP("FailureText", "The index %1 is out of bounds."),
    QT_TRANSLATE_NOOP("FailureText", "The item with the name \"%1\" was not found."),
    QT_TRANSLATE_NOOP("FailureText", "This member needs a range of one shape."),
    QT_TRANSLATE_NOOP("FailureText", "A group needs at least two shapes."),
    QT_TRANSLATE_NOOP("FailureText", "The shapes are not on the same sheet."),
    QT_TRANSLATE_NOOP("FailureText", "The shape \"%1\" is already in a group."),
    QT_TRANSLATE_NOOP("FailureText", "The shape \"%1\" is named twice."),
    QT_TRANSLATE_NOOP("FailureText", "Only a group can be ungrouped."),
    QT_TRANSLATE_NOOP("FailureText", "You cannot change part of an array."),
    QT_TRANSLATE_NOOP("FailureText", "Table %1 cannot be grouped with its chairs."),
    QT_TRANSLATE_NOOP("FailureText", "The shape was not ungrouped from a group."),
    QT_TRANSLATE_NOOP("FailureText", "Too few shapes of the group are left."),
    QT_TRANSLATE_NOOP("FailureText", "The picture is not an image file."),
    QT_TRANSLATE_NOOP("FailureText", "There is nothing to paste."),
    QT_TRANSLATE_NOOP("FailureText", "Cannot save \"%1\": %2."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is in use by %2."),
    QT_TRANSLATE_NOOP("FailureText", "Cannot mark \"%1\" as in use: %2."),
    QT_TRANSLATE_NOOP("FailureText", "LibreOffice is not installed (the program \"%1\" was not "
                                     "found); it is needed to open and save .xls workbooks."),
    QT_TRANSLATE_NOOP("FailureText", "Cannot create a temporary folder to convert \"%1\": %2."),
    QT_TRANSLATE_NOOP("FailureText", "Cannot prepare \"%1\" for conversion: %2."),
    QT_TRANSLATE_NOOP("FailureText",
                      "LibreOffice (\"%1\") could not be started to convert \"%2\": %3."),
    QT_TRANSLATE_NOOP("FailureText",
                      "LibreOffice did not finish converting \"%1\" within %2 seconds."),
    QT_TRANSLATE_NOOP("FailureText", "LibreOffice could not convert \"%1\": %2"),
    QT_TRANSLATE_NOOP(
        "FailureText",
        "\"%1\" has a password to open and cannot be converted from the .xls format; remove the "
        "password or save it as .xlsx in the spreadsheet application first."),
    QT_TRANSLATE_NOOP("FailureText",
                      "\"%1\" is damaged or not a workbook and cannot be opened: %2."),
    QT_TRANSLATE_NOOP("FailureText", "Cannot open \"%1\": %2."),
    QT_TRANSLATE_NOOP(
        "FailureText",
        "The workbook holds reading formulas (PHONETIC) that the .xls format cannot keep."),
    QT_TRANSLATE_NOOP("FailureText", "unexpected character '%1'"),
    QT_TRANSLATE_NOOP("FailureText", "unterminated quoted text"),
    QT_TRANSLATE_NOOP("FailureText", "malformed number"),
    QT_TRANSLATE_NOOP("FailureText", "number out of range"),
    QT_TRANSLATE_NOOP("FailureText", "'%1' is not a valid name"),
    QT_TRANSLATE_NOOP("FailureText", "'!' expected after a quoted sheet name"),
    QT_TRANSLATE_NOOP("FailureText", "malformed sheet names '%1:%2'"),
    QT_TRANSLATE_NOOP("FailureText", "cells expected after the sheets '%1:%2'"),
    QT_TRANSLATE_NOOP("FailureText", "reference expected after the sheet name"),
    QT_TRANSLATE_NOOP("FailureText", "unknown error value"),
    QT_TRANSLATE_NOOP("FailureText", "array constant rows differ in length"),
    QT_TRANSLATE_NOOP("FailureText", "malformed array constant"),
    QT_TRANSLATE_NOOP("FailureText", "unexpected text after the end of the formula"),
    QT_TRANSLATE_NOOP("FailureText", "the formula ends where an operand is expected"),
    QT_TRANSLATE_NOOP("FailureText", "operand expected"),
    QT_TRANSLATE_NOOP("FailureText", "no sheet named '%1'"),
    QT_TRANSLATE_NOOP("FailureText", "malformed reference '%1'"),
    QT_TRANSLATE_NOOP("FailureText", "the formula is nested too deeply"),
    QT_TRANSLATE_NOOP("FailureText", "')' expected"),
    QT_TRANSLATE_NOOP("FailureText", "',' or ')' expected"),
    QT_TRANSLATE_NOOP("FailureText", "wrong number of arguments to %1"),
    QT_TRANSLATE_NOOP("FailureText", "The compressor failed."),
    QT_TRANSLATE_NOOP("FailureText", "The compressor could not start."),
    QT_TRANSLATE_NOOP("FailureText", "The workbook is too large for its file format."),
    QT_TRANSLATE_NOOP("FailureText", "The file is damaged or is not a workbook: the target \"%1\" "
                                     "of \"%2\" lies outside the package."),
    QT_TRANSLATE_NOOP("FailureText", "The file \"%1\" does not exist."),
    QT_TRANSLATE_NOOP("FailureText", "The file \"%1\" cannot be read: %2"),
    QT_TRANSLATE_NOOP("FailureText", "The file \"%1\" is too large for a workbook."),
    QT_TRANSLATE_NOOP("FailureText", "A workbook named \"%1\" is open already."),
    QT_TRANSLATE_NOOP("FailureText",
                      "\"%1\" is an old-format workbook with a password; it cannot be converted. "
                      "Save it without the password, or as .xlsx, in the program that made it."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is in use (%2)."),
    QT_TRANSLATE_NOOP("FailureText",
                      "An old-format workbook cannot be saved with a password to open."),
    QT_TRANSLATE_NOOP("FailureText", "The file is not a workbook this program can read: %1"),
    QT_TRANSLATE_NOOP("FailureText", "The file is damaged: part \"%1\", line %2: %3"),
    QT_TRANSLATE_NOOP("FailureText", "The file is damaged or is not a workbook: %1"),
    QT_TRANSLATE_NOOP("FailureText", "it has %1 parts."),
    QT_TRANSLATE_NOOP("FailureText", "part %1 cannot be read."),
    QT_TRANSLATE_NOOP("FailureText", "the part name \"%1\" leads outside the package."),
    QT_TRANSLATE_NOOP("FailureText", "the part \"%1\" is too large."),
    QT_TRANSLATE_NOOP("FailureText", "the part \"%1\" expands beyond any workbook's size."),
    QT_TRANSLATE_NOOP("FailureText", "its parts are too large."),
    QT_TRANSLATE_NOOP("FailureText", "it is empty (0 bytes)."),
    QT_TRANSLATE_NOOP("FailureText", "it has no content types."),
    QT_TRANSLATE_NOOP("FailureText", "it has no workbook part."),
    QT_TRANSLATE_NOOP("FailureText", "its main part is not a workbook."),
    QT_TRANSLATE_NOOP("FailureText", "it has no worksheet."),
    QT_TRANSLATE_NOOP("FailureText",
                      "it was written by a beta version of the spreadsheet application of 2006 "
                      "(namespace %1), whose form no released version reads."),
    QT_TRANSLATE_NOOP("FailureText", "there is not enough memory to read it."),
    QT_TRANSLATE_NOOP("FailureText", "it is one piece of an archive split over several files."),
    QT_TRANSLATE_NOOP("FailureText", "the directory of its parts cannot be read (zip error %1)."),
    QT_TRANSLATE_NOOP("FailureText", "it has no directory of its parts (it may be cut short)."),
    QT_TRANSLATE_NOOP("FailureText", "it is not a zip package."),
    QT_TRANSLATE_NOOP("FailureText",
                      "the directory of its parts lies beyond its end (it may be cut short)."),
    QT_TRANSLATE_NOOP("FailureText", "the directory of its parts is not where the package says "
                                     "(other bytes may stand before the package)."),
    QT_TRANSLATE_NOOP("FailureText",
                      "the directory of its parts does not agree with the parts it lists."),
    QT_TRANSLATE_NOOP("FailureText",
                      "the part \"%1\" is not where the directory of its parts says (other bytes "
                      "may stand before the package)."),
    QT_TRANSLATE_NOOP("FailureText", "the part \"%1\" is missing."),
    QT_TRANSLATE_NOOP("FailureText", "the part \"%1\" cannot be opened."),
    QT_TRANSLATE_NOOP("FailureText", "the part \"%1\" is truncated or corrupt."),
    QT_TRANSLATE_NOOP("FailureText", "There is no workbook number %1."),
    QT_TRANSLATE_NOOP("FailureText", "There is no open workbook \"%1\"."),
    QT_TRANSLATE_NOOP("FailureText", "This engine has no file formats."),
    QT_TRANSLATE_NOOP("FailureText", "No workbook is open."),
    QT_TRANSLATE_NOOP("FailureText", "There is no window \"%1\"."),
    QT_TRANSLATE_NOOP("FailureText", "A conditional format needs a formula."),
    QT_TRANSLATE_NOOP("FailureText", "A rule between two values needs both."),
    QT_TRANSLATE_NOOP("FailureText", "The conditional format has been deleted."),
    QT_TRANSLATE_NOOP("FailureText", "There is no conditional format %1."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is neither a name nor a reference to go to."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is not a definition a name can hold: %2"),
    QT_TRANSLATE_NOOP("FailureText", "The name \"%1\" does not refer to a range."),
    QT_TRANSLATE_NOOP("FailureText", "The name \"%1\" spans several sheets."),
    QT_TRANSLATE_NOOP("FailureText", "There is no name number %1."),
    QT_TRANSLATE_NOOP("FailureText", "There is no name \"%1\"."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is not a valid name."),
    QT_TRANSLATE_NOOP("FailureText", "There is no sheet \"%1\"."),
    QT_TRANSLATE_NOOP("FailureText", "There is no page break %1."),
    QT_TRANSLATE_NOOP("FailureText", "A page break is added before a cell of its sheet."),
    QT_TRANSLATE_NOOP("FailureText", "No page break stands before the first row or column."),
    QT_TRANSLATE_NOOP("FailureText", "The %1 lies between %2 and %3."),
    QT_TRANSLATE_NOOP("FailureText", "A margin cannot be negative."),
    QT_TRANSLATE_NOOP("FailureText", "A header or footer holds at most 255 characters."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is not an address of the sheet."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is not an address this setting takes."),
    QT_TRANSLATE_NOOP("FailureText", "The range would lie outside the sheet."),
    QT_TRANSLATE_NOOP("FailureText", "A range needs at least one area."),
    QT_TRANSLATE_NOOP("FailureText", "The range has no area %1."),
    QT_TRANSLATE_NOOP("FailureText", "No cells were found."),
    QT_TRANSLATE_NOOP("FailureText", "The range is too large to read at once."),
    QT_TRANSLATE_NOOP("FailureText", "Cannot change part of a merged cell."),
    QT_TRANSLATE_NOOP("FailureText",
                      "Select method of Range class failed: the sheet is not active."),
    QT_TRANSLATE_NOOP("FailureText",
                      "Activate method of Range class failed: the sheet is not active."),
    QT_TRANSLATE_NOOP("FailureText", "An orientation lies between -90 and 90 degrees."),
    QT_TRANSLATE_NOOP("FailureText", "An indent level lies between 0 and 250."),
    QT_TRANSLATE_NOOP("FailureText", "A column width lies between 0 and 255."),
    QT_TRANSLATE_NOOP("FailureText", "A row height lies between 0 and 409 points."),
    QT_TRANSLATE_NOOP("FailureText", "Hidden applies to entire rows or columns."),
    QT_TRANSLATE_NOOP("FailureText", "The copied area is too large to paste."),
    QT_TRANSLATE_NOOP("FailureText", "The pasted cells would lie outside the sheet."),
    QT_TRANSLATE_NOOP("FailureText",
                      "PasteSpecial method of Range class failed: nothing was copied."),
    QT_TRANSLATE_NOOP("FailureText", "That command cannot be used on multiple selections."),
    QT_TRANSLATE_NOOP(
        "FailureText",
        "PasteSpecial method of Range class failed: cut cells are pasted with Paste."),
    QT_TRANSLATE_NOOP("FailureText", "The copied cells are gone."),
    QT_TRANSLATE_NOOP(
        "FailureText",
        "To prevent possible loss of data, cells with content cannot be shifted off the sheet."),
    QT_TRANSLATE_NOOP("FailureText", "A font size lies between 1 and 409 points."),
    QT_TRANSLATE_NOOP("FailureText", "A colour index lies between 1 and 56."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is not a font style."),
    QT_TRANSLATE_NOOP("FailureText", "The sort reference is not valid: %1"),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is not a valid formula: %2"),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is not a range of sheet \"%2\"."),
    QT_TRANSLATE_NOOP("FailureText", "This operation would cut through merged cells."),
    QT_TRANSLATE_NOOP("FailureText", "The sheet of the edit is not in the workbook."),
    QT_TRANSLATE_NOOP("FailureText", "The %1 of a validation holds at most %2 characters."),
    QT_TRANSLATE_NOOP("FailureText", "The validation of a protected sheet cannot be changed."),
    QT_TRANSLATE_NOOP("FailureText", "The cells have a validation already; delete it first."),
    QT_TRANSLATE_NOOP("FailureText", "The validation needs its formulas."),
    QT_TRANSLATE_NOOP("FailureText", "The cell has no validation."),
    QT_TRANSLATE_NOOP("FailureText", "The cells have no validation."),
    QT_TRANSLATE_NOOP("FailureText", "The workbook has no window %1."),
    QT_TRANSLATE_NOOP("FailureText", "The window has been closed."),
    QT_TRANSLATE_NOOP("FailureText", "The window shows no sheet."),
    QT_TRANSLATE_NOOP("FailureText", "A window's zoom lies between 10 and 400."),
    QT_TRANSLATE_NOOP("FailureText", "Row %1 is outside the sheet."),
    QT_TRANSLATE_NOOP("FailureText", "Column %1 is outside the sheet."),
    QT_TRANSLATE_NOOP("FailureText", "A window's width must be positive."),
    QT_TRANSLATE_NOOP("FailureText", "A window's height must be positive."),
    QT_TRANSLATE_NOOP("FailureText", "The workbook has been closed."),
    QT_TRANSLATE_NOOP("FailureText", "There is no sheet number %1."),
    QT_TRANSLATE_NOOP("FailureText", "The sheet name \"%1\" cannot be used."),
    QT_TRANSLATE_NOOP("FailureText", "The workbook's structure is protected."),
    QT_TRANSLATE_NOOP("FailureText", "The workbook has no file yet; save it under a name."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is read-only."),
    QT_TRANSLATE_NOOP("FailureText", "The formula \"%1\" is not valid: %2"),
    QT_TRANSLATE_NOOP("FailureText", "The sheet has been deleted or its workbook closed."),
    QT_TRANSLATE_NOOP("FailureText", "The sheet name \"%1\" is not valid."),
    QT_TRANSLATE_NOOP("FailureText", "A sheet named \"%1\" exists already."),
    QT_TRANSLATE_NOOP("FailureText", "A workbook must keep at least one visible sheet."),
    QT_TRANSLATE_NOOP("FailureText", "A hidden sheet cannot be activated."),
    QT_TRANSLATE_NOOP("FailureText", "Sheets move within their workbook only."),
    QT_TRANSLATE_NOOP("FailureText", "Both corners must lie on the sheet."),
    QT_TRANSLATE_NOOP("FailureText", "Cells(%1, %2) is outside the sheet."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is not a range of rows."),
    QT_TRANSLATE_NOOP("FailureText", "\"%1\" is not a range of columns."),
    QT_TRANSLATE_NOOP("FailureText",
                      "The cell or chart you are trying to change is on a protected sheet."),
    QT_TRANSLATE_NOOP("FailureText", "The engine instance of the %1 does not run."),
    QT_TRANSLATE_NOOP("FailureText", "No sheet is active."),
    QT_TRANSLATE_NOOP("FailureText", "The workbook \"%1\" is not bound."),
    QT_TRANSLATE_NOOP("FailureText", "The workbook \"%1\" has been closed."),
    QT_TRANSLATE_NOOP("FailureText", "The sheet \"%1\" is not bound."),
    QT_TRANSLATE_NOOP("FailureText", "Type mismatch"),
    QT_TRANSLATE_NOOP("FailureText", "Overflow"),
    QT_TRANSLATE_NOOP("FailureText", "No such seat"),
    QT_TRANSLATE_NOOP("FailureText", "cannot create %1: %2"),
    QT_TRANSLATE_NOOP("FailureText", "cannot examine %1"),
    QT_TRANSLATE_NOOP("FailureText", "%1 is not a folder"),
    QT_TRANSLATE_NOOP("FailureText", "%1 belongs to another user"),
    QT_TRANSLATE_NOOP("FailureText", "cannot restrict %1 to its owner"),
    QT_TRANSLATE_NOOP("FailureText", "The workbook has no deadline block."),
    QT_TRANSLATE_NOOP("FailureText", "The day count of the deadline is not a number."),
    QT_TRANSLATE_NOOP("FailureText", "No edited workbook."),
    QT_TRANSLATE_NOOP("FailureText", "%1 is not a number."),
    QT_TRANSLATE_NOOP("FailureText", "The table count is not a number."),
    QT_TRANSLATE_NOOP("FailureText", "The chair count is not a number."),
    QT_TRANSLATE_NOOP("FailureText", "The workbook has no name %1"),
    QT_TRANSLATE_NOOP("FailureText", "The workbook has no sheet %1"),
    QT_TRANSLATE_NOOP("FailureText", "The layout sheets are not bound."),
    QT_TRANSLATE_NOOP("FailureText", "The master is no longer open."),
    QT_TRANSLATE_NOOP("FailureText", "A sheet-hide row holds no number."),
    QT_TRANSLATE_NOOP("FailureText", "E19 holds no column number."),
    QT_TRANSLATE_NOOP("FailureText", "The edited workbook is not bound."),
    QT_TRANSLATE_NOOP("FailureText",
                      "The table number in row %1 of the guest list is not a number."),
    QT_TRANSLATE_NOOP("FailureText", "No edited workbook is bound."),
    QT_TRANSLATE_NOOP("FailureText", "The workbook has neither \"13.進行表\" nor \"13.\"."),
    QT_TRANSLATE_NOOP("FailureText", "The font size is no number"),
    QT_TRANSLATE_NOOP("FailureText", "An offset of the seat-named layout is out of range"),
    QT_TRANSLATE_NOOP("FailureText", "No engine instance"),
    QT_TRANSLATE_NOOP("FailureText", "More tables than the grid holds"),
    QT_TRANSLATE_NOOP("FailureText", "A table beyond this grid"),
    QT_TRANSLATE_NOOP("FailureText", "A stored box outside the grid"),
    QT_TRANSLATE_NOOP("FailureText", "stored table count out of the grid"),
    QT_TRANSLATE_NOOP("FailureText", "stored grid cell out of the grid"),
    QT_TRANSLATE_NOOP("FailureText", "the edited file is not bound"),
    QT_TRANSLATE_NOOP("FailureText", "Type mismatch: \"%1\""),
    QT_TRANSLATE_NOOP("FailureText", "Overflow: %1"),
    QT_TRANSLATE_NOOP("FailureText", "The check log %1 cannot be created: %2"),
    QT_TRANSLATE_NOOP("FailureText", "File not found: %1"),
    QT_TRANSLATE_NOOP("FailureText", "Permission denied: %1"),
    QT_TRANSLATE_NOOP("FailureText", "Path/File access error: %1"),
    QT_TRANSLATE_NOOP("FailureText", "Input past end of file"),
    QT_TRANSLATE_NOOP("FailureText", "Input past end of file: %1"),
    QT_TRANSLATE_NOOP("FailureText", "line %1 has %2 fields"),
    QT_TRANSLATE_NOOP("FailureText", "%1 ends before line %2"),
    QT_TRANSLATE_NOOP("FailureText", "%1, line %2: %3"),
    QT_TRANSLATE_NOOP("FailureText", "the guest check found: %1"),
    QT_TRANSLATE_NOOP("FailureText", "the drawing defaults could not be read"),
    QT_TRANSLATE_NOOP("FailureText", "the arrangement could not be loaded"),
    QT_TRANSLATE_NOOP("FailureText", "the guest check did not run"),
    QT_TRANSLATE_NOOP("FailureText", "The new file is open."),
    QT_TRANSLATE_NOOP("FailureText", "No workbook is selected."),
    QT_TRANSLATE_NOOP("FailureText", "No active sheet."),
    QT_TRANSLATE_NOOP("FailureText", "The save log \"%1\" cannot be written."),
    QT_TRANSLATE_NOOP("FailureText", "The environment workbook is not bound."),
    QT_TRANSLATE_NOOP("FailureText", "Operation not permitted"),
    QT_TRANSLATE_NOOP("FailureText", "No such file or directory"),
    QT_TRANSLATE_NOOP("FailureText", "Input/output error"),
    QT_TRANSLATE_NOOP("FailureText", "Permission denied"),
    QT_TRANSLATE_NOOP("FailureText", "File exists"),
    QT_TRANSLATE_NOOP("FailureText", "Not a directory"),
    QT_TRANSLATE_NOOP("FailureText", "Is a directory"),
    QT_TRANSLATE_NOOP("FailureText", "Invalid argument"),
    QT_TRANSLATE_NOOP("FailureText", "Too many open files"),
    QT_TRANSLATE_NOOP("FailureText", "Too many open files in system"),
    QT_TRANSLATE_NOOP("FailureText", "File too large"),
    QT_TRANSLATE_NOOP("FailureText", "No space left on device"),
    QT_TRANSLATE_NOOP("FailureText", "Read-only file system"),
    QT_TRANSLATE_NOOP("FailureText", "File name too long"),
    QT_TRANSLATE_NOOP("FailureText", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("FailureText", "Device or resource busy"),
    QT_TRANSLATE_NOOP("FailureText", "Text file busy"),
    QT_TRANSLATE_NOOP("FailureText", "Directory not empty"),
    QT_TRANSLATE_NOOP("FailureText", "Cannot allocate memory"),
    QT_TRANSLATE_NOOP("FailureText", "Resource temporarily unavailable"),
    QT_TRANSLATE_NOOP("FailureText", "Unknown error"),
    QT_TRANSLATE_NOOP("FailureText", "Not a zip archive"),
    QT_TRANSLATE_NOOP("FailureText", "Premature end of file"),
    QT_TRANSLATE_NOOP("FailureText", "Zip archive inconsistent"),
    QT_TRANSLATE_NOOP("FailureText", "%1: no maintenance code \"%2\""),
    QT_TRANSLATE_NOOP("FailureText", "expected key=verifier"),
    QT_TRANSLATE_NOOP("FailureText", "unknown maintenance code \"%1\""),
    QT_TRANSLATE_NOOP("FailureText", "the code \"%1\" is given twice"),
    QT_TRANSLATE_NOOP("FailureText", "the code \"%1\" must be a verifier, not a code in clear"),
    QT_TRANSLATE_NOOP("FailureText", "not text in the Japanese Windows code page"),
    QT_TRANSLATE_NOOP("FailureText", "holds a character the Japanese Windows code page lacks"),
    QT_TRANSLATE_NOOP("FailureText", "A guest's cell holds an error value"),
    QT_TRANSLATE_NOOP("FailureText", "A seat cell holds no guest number"),
    QT_TRANSLATE_NOOP("FailureText", "The seat-input sheet has no head-table block"),
    QT_TRANSLATE_NOOP("FailureText", "The seat-input sheet has no block of table %1"),
    QT_TRANSLATE_NOOP("FailureText", "The seat-input sheet has no guidance panel"),
    QT_TRANSLATE_NOOP("FailureText",
                      "A place of the seat-named layout lies before the sheet's first cell"),
    QT_TRANSLATE_NOOP("FailureText", "the spin count is out of range"),
    QT_TRANSLATE_NOOP("FailureText", "the encryption descriptor has no key data"),
    QT_TRANSLATE_NOOP("FailureText",
                      "the file has no password key (it may be encrypted with a certificate)"),
    QT_TRANSLATE_NOOP("FailureText", "an encrypted value in the descriptor has the wrong length"),
    QT_TRANSLATE_NOOP("FailureText", "the encrypted package is cut short"),
    QT_TRANSLATE_NOOP("FailureText", "the encrypted package fails its integrity check"),
    QT_TRANSLATE_NOOP("FailureText", "the encrypted package is shorter than its stated size"),
    QT_TRANSLATE_NOOP("FailureText", "the encryption descriptor has no valid %1"),
    QT_TRANSLATE_NOOP("FailureText", "cipher %1"),
    QT_TRANSLATE_NOOP("FailureText", "chaining %1"),
    QT_TRANSLATE_NOOP("FailureText", "hash %1"),
    QT_TRANSLATE_NOOP("FailureText", "AES with a %1-bit key"),
    QT_TRANSLATE_NOOP("FailureText", "the AES block size is given as %1"),
    QT_TRANSLATE_NOOP("FailureText", "the hash size does not match the hash algorithm"),
    QT_TRANSLATE_NOOP("FailureText", "the salt size does not match the salt"),
    QT_TRANSLATE_NOOP("FailureText", "the encryption descriptor has a document type declaration"),
    QT_TRANSLATE_NOOP("FailureText", "a %1 chain points outside the file"),
    QT_TRANSLATE_NOOP("FailureText", "a %1 chain runs in a circle"),
    QT_TRANSLATE_NOOP("FailureText", "a stream is longer than its sectors"),
    QT_TRANSLATE_NOOP("FailureText", "a stream continues past the end of the file"),
    QT_TRANSLATE_NOOP("FailureText",
                      "the compound file claims more allocation sectors than it has"),
    QT_TRANSLATE_NOOP("FailureText", "the list of allocation sectors points outside the file"),
    QT_TRANSLATE_NOOP("FailureText", "the list of allocation sectors runs in a circle"),
    QT_TRANSLATE_NOOP("FailureText", "the list of allocation sectors is cut short"),
    QT_TRANSLATE_NOOP("FailureText", "an allocation sector lies outside the file"),
    QT_TRANSLATE_NOOP("FailureText", "a directory entry has a bad name length"),
    QT_TRANSLATE_NOOP("FailureText", "the compound file has no root entry"),
    QT_TRANSLATE_NOOP("FailureText", "the directory refers to a missing entry"),
    QT_TRANSLATE_NOOP("FailureText", "the directory tree runs in a circle"),
    QT_TRANSLATE_NOOP("FailureText", "the stream \"%1\" is missing"),
    QT_TRANSLATE_NOOP("FailureText", "the file is too short to be a compound file"),
    QT_TRANSLATE_NOOP("FailureText", "the file is not a compound file"),
    QT_TRANSLATE_NOOP("FailureText",
                      "the compound file header has an unknown version or sector size"),
    QT_TRANSLATE_NOOP("FailureText", "the compound file header has an unknown mini sector layout"),
    QT_TRANSLATE_NOOP("FailureText", "the file ends inside the compound file header"),
    QT_TRANSLATE_NOOP(
        "FailureText",
        "The file is protected with a password to open: give its password to open it."),
    QT_TRANSLATE_NOOP("FailureText", "the file holds no encryption information"),
    QT_TRANSLATE_NOOP("FailureText", "the encryption information is cut short"),
    QT_TRANSLATE_NOOP("FailureText", "extensible encryption"),
    QT_TRANSLATE_NOOP("FailureText", "encryption version %1.%2"),
    QT_TRANSLATE_NOOP("FailureText", "the encryption header is cut short"),
    QT_TRANSLATE_NOOP("FailureText", "standard encryption without AES"),
    QT_TRANSLATE_NOOP("FailureText", "algorithm %1 with a %2-bit key"),
    QT_TRANSLATE_NOOP("FailureText", "the verifier salt has %1 bytes"),
    QT_TRANSLATE_NOOP("FailureText", "the verifier hash has %1 bytes"),
    QT_TRANSLATE_NOOP("FailureText", "groups are nested more than %1 deep"),
    QT_TRANSLATE_NOOP("FailureText", "the root element is not a drawing"),
    QT_TRANSLATE_NOOP("FailureText", "line %1: %2"),
    QT_TRANSLATE_NOOP("FailureText",
                      "\"%1\" is encrypted with a password to open; no password was given."),
};

// A source text as a pattern over a finished description: its literal parts in order, each
// argument "%n" a capture between them.
struct SourcePattern {
    const char* source;
    QString prefix; // the literal text before the first argument, for a quick test
    QString suffix; // the literal text after the last argument
    QRegularExpression expression;
    qsizetype literalLength;          // more literal text is the more specific pattern
    std::vector<int> argumentNumbers; // the "%n" of each capture, in order
};

SourcePattern patternOf(const char* source) {
    static const QRegularExpression argument(u"%(\\d)"_s);
    const QString text = QString::fromUtf8(source);
    SourcePattern pattern{source, {}, {}, {}, 0, {}};
    QString expression = u"^"_s;
    qsizetype from = 0;
    for (auto it = argument.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString literal = text.mid(from, match.capturedStart() - from);
        if (pattern.argumentNumbers.empty())
            pattern.prefix = literal;
        expression += QRegularExpression::escape(literal) + u"(.*?)"_s;
        pattern.literalLength += literal.size();
        pattern.argumentNumbers.push_back(match.captured(1).toInt());
        from = match.capturedEnd();
    }
    pattern.suffix = text.mid(from);
    if (pattern.argumentNumbers.empty())
        pattern.prefix = pattern.suffix;
    pattern.literalLength += pattern.suffix.size();
    expression += QRegularExpression::escape(pattern.suffix) + u"$"_s;
    pattern.expression =
        QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The patterns with arguments, the most specific first, so that "%1: %2" is the last resort.
const std::vector<SourcePattern>& patternsWithArguments() {
    static const std::vector<SourcePattern> patterns = [] {
        std::vector<SourcePattern> all;
        for (const char* source : kSourceTexts) {
            SourcePattern pattern = patternOf(source);
            if (!pattern.argumentNumbers.empty())
                all.push_back(std::move(pattern));
        }
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            return a.literalLength > b.literalLength;
        });
        return all;
    }();
    return patterns;
}

QString describe(const QString& description, int depth) {
    const QByteArray source = description.toUtf8();
    const QString whole = QCoreApplication::translate(kContext, source.constData());
    if (whole != description)
        return whole;
    if (depth == 0)
        return description;
    for (const SourcePattern& pattern : patternsWithArguments()) {
        if (!description.startsWith(pattern.prefix) || !description.endsWith(pattern.suffix))
            continue;
        const QRegularExpressionMatch match = pattern.expression.match(description);
        if (!match.hasMatch())
            continue;
        const QString text = QCoreApplication::translate(kContext, pattern.source);
        // Each "%n" once, by its number, so that an argument's own "%" stays as it is.
        static const QRegularExpression argument(u"%(\\d)"_s);
        QString filled;
        qsizetype from = 0;
        for (auto it = argument.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch at = it.next();
            filled += text.mid(from, at.capturedStart() - from);
            const int number = at.captured(1).toInt();
            const auto index =
                std::find(pattern.argumentNumbers.begin(), pattern.argumentNumbers.end(), number) -
                pattern.argumentNumbers.begin();
            filled += index < static_cast<qsizetype>(pattern.argumentNumbers.size())
                          ? describe(match.captured(static_cast<int>(index) + 1), depth - 1)
                          : at.captured(0);
            from = at.capturedEnd();
        }
        return filled + text.mid(from);
    }
    return description;
}

} // namespace

QString failureText(const QString& description) {
    return describe(description, kArgumentDepth);
}

std::span<const char* const> failureSourceTexts() {
    return kSourceTexts;
}

bool installJapaneseFailureTexts(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(u":/translations/festeria_ja.qm"_s)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    xl::setDescriber(&failureText);
    return true;
}

} // namespace ui
