#pragma once

// Splits formula text into tokens. References are recognised in the notation given (A1 or R1C1)
// together with their sheet prefix, so that "'3.席次入力'!R6C8:R17C30" is one token; whether a
// reference text is valid at the host cell is left to the parser.

#include "xl/core/Value.h"
#include "xl/formula/Formula.h"
#include "xl/formula/Syntax.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

namespace xl::formula {

enum class TokenKind : unsigned char {
    Number,
    Text,
    Boolean,
    Error,
    Reference,      // text: the area as written, sheet: its prefix
    ReferenceError, // "#REF!" after a sheet prefix
    Name,           // text: the name, sheet: its prefix
    Function,       // text: the name as written; the token includes the "("
    Array,
    Operator, // text: the operator
    Comma,
    OpenParen,
    CloseParen,
    End,
};

// The "Sheet!" before a reference or a name, or the "First:Last!" before a reference across
// sheets (`lastName` is empty for one sheet).
struct SheetPrefix {
    enum class Kind : unsigned char { None, Named, Deleted };
    Kind kind = Kind::None;
    QStringView name;
    QStringView lastName;
};

// The texts of a token are views: into the formula text, which must outlive its tokens, or into
// `unquoted` where quotes were doubled. Most formulas are split without an allocation per token.
struct Token {
    // Provided, so that a token made in place is not first zero-filled whole.
    Token() {}

    TokenKind kind = TokenKind::End;
    qsizetype position = 0; // offset in the formula text
    QStringView spacing;    // whitespace typed before the token
    QStringView text;
    double number = 0;
    bool boolean = false;
    ErrorValue error = ErrorValue::Value;
    SheetPrefix sheet;
    // The cells of an A1 reference, read as the reference was recognised, so that they are not
    // read again from its text; empty in R1C1, where they depend on the host cell.
    std::optional<AreaReference> area;
    // Apart, so that the tokens of one formula are made and dropped cheaply: most have none.
    std::unique_ptr<ValueArray> array;
    QString unquoted; // a quoted text or sheet name with its doubled quotes made single
};

// Fills `tokens` with the tokens of `text` from offset `start` (after a leading "="), ending with
// an End token; false and `error` when the text cannot be split. Positions are offsets in `text`.
// The vector's room is kept from one formula to the next by a caller that splits many.
bool tokenize(QStringView text, qsizetype start, Notation notation, std::vector<Token>& tokens,
              ParseError& error);

} // namespace xl::formula
