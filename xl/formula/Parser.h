#pragma once

// Compiles formula text, in A1 or R1C1 notation, into a Formula record.
//
//   ParseOptions options{Notation::R1C1, host, &sheets};
//   ParseError error;
//   std::optional<Formula> f =
//   parseFormula(u"=IF(RC[-2]<>\"\",VLOOKUP(RC[-2],招待者ﾘｽﾄ,4,FALSE),\"\")",
//                                           options, &error);
//
// The host cell is needed in both notations: A1 references are stored as offsets from it, and
// R1C1 ranges are put in order ("R[1]C:R[-1]C" becomes "R[-1]C:R[1]C") as they fall at it.
// Function names may be written in any case; an unknown function or an undefined name is not an
// error (they evaluate to #NAME?), but an unknown sheet, a malformed reference, a known
// function with the wrong number of arguments and a text over 8192 characters are.

#include "xl/formula/Formula.h"
#include "xl/formula/Lexer.h"
#include "xl/formula/SheetDirectory.h"
#include "xl/formula/Syntax.h"

#include <QStringView>
#include <optional>
#include <span>
#include <vector>

namespace xl::formula {

struct ParseOptions {
    Notation notation = Notation::R1C1;
    CellPos host;                           // the formula's own cell; A1 for a name
    const SheetDirectory* sheets = nullptr; // without it, a sheet-qualified reference is an error
};

// `text` may start with "="; it is not part of the formula.
std::optional<Formula> parseFormula(QStringView text, const ParseOptions& options,
                                    ParseError* error = nullptr);

// parseFormula in two steps, for a caller that looks at the tokens first or splits many
// formulas into one vector: the tokens view `text`, which must outlive them.
bool tokenizeFormula(QStringView text, Notation notation, std::vector<Token>& tokens,
                     ParseError* error = nullptr);
std::optional<Formula> parseTokens(std::span<const Token> tokens, const ParseOptions& options,
                                   ParseError* error = nullptr);

// A key of A1 formula text and its tokens at `host`: the text as written, each cell reference
// replaced by its compiled form (a relative part as its offset from the host). Two texts with one
// key compile to one record wherever they stand, given the same sheets; texts that compile alike
// may still differ ("1.0" and "1"). Null when a reference does not read.
QString hostFreeKey(QStringView text, std::span<const Token> tokens, CellPos host);
// The same key written into `key`, whose room is kept from one formula to the next; false (and
// `key` unspecified) when a reference does not read.
bool hostFreeKey(QStringView text, std::span<const Token> tokens, CellPos host, QString& key);

// Where the cell references of an A1 formula's split stand, for keying a text laid out alike
// without splitting it.
struct FormulaShape {
    struct Cells {
        qsizetype at = 0;
        qsizetype length = 0;
    };
    QString text; // null: no shape
    std::vector<Cells> references;
    // Whether the text holds the character that keys mark cells with (almost never): a text
    // laid out alike holds it then too, so that keyByShape need not look for it.
    bool marked = false;
};
// The shape of `text` split into `tokens` in A1; false (and no shape) when a reference follows a
// character that the split reads on from into the reference.
bool shapeOf(const QString& text, std::span<const Token> tokens, FormulaShape& shape);
// hostFreeKey of `text` at `host` without splitting it: when `text` is the shape's text with other
// cell references in the places of its own (each read as the split reads one there, starting
// with the same kind of character), it splits alike, and its key is written into `key`.
// False otherwise (and `key` unspecified): the text is then to be split.
bool keyByShape(QStringView text, const FormulaShape& shape, CellPos host, QString& key);

// A formula's split and record, for compiling a text that splits alike without parsing it (in
// R1C1 without splitting it either, recordByText). The tokens view `text`, the layout's own copy.
struct RecordLayout {
    QString text;
    std::vector<Token> tokens; // empty: no layout
    FormulaPtr record;
    // The numbers, names and references that a text laid out alike may have otherwise, where the
    // split reads them wherever they stand (recordByText): their places in `text`, and which of
    // the record's leaves of their kind each is.
    struct Slot {
        qsizetype at = 0;
        qsizetype length = 0;
        TokenKind kind = TokenKind::Number;
        std::size_t leaf = 0;
    };
    std::vector<Slot> slots;
    // The record's own leaves, in the order of its nodes.
    struct Leaves {
        std::vector<double> numbers;
        std::vector<QStringView> names;
        std::vector<AreaRef> areas;
    } own;
    // The leaves of the text made by the layout, their room kept from one text to the next.
    Leaves leaves;
};
// Makes `tokens`, split from `text`, and `record`, their parse, the layout, taking the
// tokens' room (`tokens` is left with the layout's old one). No layout when a token is an array.
void keepLayout(const QString& text, std::vector<Token>& tokens, FormulaPtr record,
                RecordLayout& layout);
// The record that parsing `tokens` (split in `notation`, for `host`, as the layout's were) gives,
// when they are the layout's tokens with other numbers, names and references in the places of its
// own (of the same kinds, with the same sheet prefixes and spacing): the layout's record with
// those leaves replaced. Nullopt otherwise: the tokens are then to be parsed. The sheets the
// layout's parse looked up must still be the same.
std::optional<Formula> recordByLayout(std::span<const Token> tokens, RecordLayout& layout,
                                      CellPos host, Notation notation = Notation::R1C1);
// The same without splitting `text` (written at `host` in `notation`, the layout's): when it is
// the layout's text with other numbers, names and references in its slots, each read as the split
// reads one there, the record that parsing it gives. Nullopt otherwise: the text is then to be
// split.
std::optional<Formula> recordByText(QStringView text, RecordLayout& layout, CellPos host,
                                    Notation notation = Notation::R1C1);

} // namespace xl::formula
