#pragma once

// Splits formula text into tokens. References are recognised in the notation given (A1 or R1C1)
// together with their sheet prefix, so that "'3.席次入力'!R6C8:R17C30" is one token; whether a
// reference text is valid at the host cell is left to the parser.

#include "xl/core/Value.h"
#include "xl/formula/Formula.h"
#include "xl/formula/Syntax.h"

#include <QString>
#include <QStringView>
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
    QString name;
    QString lastName;
};

struct Token {
    TokenKind kind = TokenKind::End;
    qsizetype position = 0;
    QString spacing; // whitespace typed before the token
    QString text;
    double number = 0;
    bool boolean = false;
    ErrorValue error = ErrorValue::Value;
    SheetPrefix sheet;
    ValueArray array;
};

// The tokens of `text` (without its leading "="), ending with an End token; nullopt and `error`
// when the text cannot be split.
std::optional<std::vector<Token>> tokenize(QStringView text, Notation notation, ParseError& error);

} // namespace xl::formula
