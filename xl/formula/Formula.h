#pragma once

// The compiled form of a formula: an immutable expression tree, stored flat (children before
// their parent, the root last), with every reference kept relative to the host cell (see
// Reference.h). One record serves every cell whose R1C1 text is the same, so the model shares
// records through FormulaPtr.
//
//   Formula            read-only access to the nodes, literals, references and spacing
//   FormulaBuilder     how the parser (and the reference adjuster) assemble a record
//   mapReferences()    a copy with each reference and sheet qualifier rewritten
//
// The spacing the author typed between tokens is kept, as the application keeps it, and
// printed back in the same places.

#include "xl/core/Value.h"
#include "xl/formula/Functions.h"
#include "xl/formula/Reference.h"
#include "xl/formula/ValueArray.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace xl::formula {

enum class NodeKind : std::uint8_t {
    Number,
    Text,
    Boolean,
    Error,          // an error literal such as #N/A
    Missing,        // an omitted function argument: IF(A1,,2)
    Reference,      // an area, possibly on another sheet or on a span of sheets
    ReferenceError, // #REF! where a reference was deleted, keeping its sheet qualifier
    Name,           // a defined name, possibly qualified by a sheet
    Array,          // an array constant {1,2;3,4}
    Unary,
    Binary,
    Parenthesis,
    Function,
};

enum class Operator : std::uint8_t {
    // Binary, reference operators first, in the application's order of precedence.
    Range,
    Intersection,
    Union,
    Power,
    Multiply,
    Divide,
    Add,
    Subtract,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    // Unary.
    Negate,
    Identity, // a leading plus, kept as written
    Percent,  // postfix
};

// Its text, without a string of its own (the printer writes millions of them).
QStringView operatorText(Operator op);

struct Node {
    NodeKind kind = NodeKind::Missing;
    Operator op = Operator::Add;               // Unary, Binary
    FunctionId function = FunctionId::Unknown; // Function
    SheetId sheet = kThisSheet;                // Name, ReferenceError: the sheet qualifier
    int index = 0;     // Text, Name, unknown Function: its text; Reference: its area; Array: its
                       // array; Boolean: 0 or 1; Error: the ErrorValue
    double number = 0; // Number
    int firstChild = 0;
    int childCount = 0;

    friend bool operator==(const Node&, const Node&) = default;
};

// An array formula ({=A1:A3*B1:B3} over C1:C3) and its cells: the top-left cell holds the
// formula as an array master; every other cell of the block is a member, whose record is a
// reference to the master (so that it follows the master in the dependency graph) and whose value
// is the element of the master's array at its place.
struct ArrayPart {
    int rows = 1;
    int columns = 1;
    bool member = false;
    friend bool operator==(const ArrayPart&, const ArrayPart&) = default;
};

class Formula {
public:
    // Spaces and line breaks typed before the token with this ordinal (0 is the first token
    // after "="; the ordinal one past the last token is the end of the formula).
    struct Spacing {
        int token = 0;
        QString text;
        friend bool operator==(const Spacing&, const Spacing&) = default;
    };

    int rootIndex() const { return int(nodes_.size()) - 1; }
    const Node& root() const { return nodes_.back(); }
    const Node& node(int index) const { return nodes_[std::size_t(index)]; }
    int nodeCount() const { return int(nodes_.size()); }
    std::span<const int> children(const Node& n) const {
        return {children_.data() + n.firstChild, std::size_t(n.childCount)};
    }
    const Node& child(const Node& n, int i) const {
        return node(children_[std::size_t(n.firstChild + i)]);
    }

    const QString& text(const Node& n) const { return texts_[std::size_t(n.index)]; }
    const AreaRef& area(const Node& n) const { return areas_[std::size_t(n.index)]; }
    const ValueArray& array(const Node& n) const { return arrays_[std::size_t(n.index)]; }
    // The literal a Number, Text, Boolean or Error node stands for.
    Value literal(const Node& n) const;

    const std::vector<AreaRef>& areas() const { return areas_; }
    const std::vector<Spacing>& spacing() const { return spacing_; }
    // Whether the formula calls a function whose result changes without its inputs (NOW).
    bool isVolatile() const { return volatile_; }
    // Whether it calls a function the engine does not implement (its result is the
    // application's, as the file stored it).
    bool callsUnknownFunction() const { return unknownFunction_; }
    // A formula the engine cannot compile (structured table or external references) is kept as
    // the text the file gave it, after "=", and never evaluated; empty for every other formula.
    const QString& keptText() const { return keptText_; }
    // Whether it reads a defined name anywhere.
    bool usesNames() const;
    // Calls made more than once with the same arguments ("IF(ISERROR(VLOOKUP(…)),"",VLOOKUP(…))"):
    // the number each such call node shares with its twins, -1 for every other node. A formula
    // that calls a volatile function has none (each call may give another result).
    int repeatedCall(int node) const { return repeats_.empty() ? -1 : repeats_[std::size_t(node)]; }
    int repeatedCallCount() const { return repeatedCalls_; }
    // The record's place in an array formula; nullopt for a formula of one cell.
    const std::optional<ArrayPart>& arrayPart() const { return arrayPart_; }

    friend bool operator==(const Formula&, const Formula&) = default;

private:
    friend class FormulaBuilder;
    friend Formula asArrayMaster(Formula formula, int rows, int columns);
    friend Formula withLeaves(const Formula& formula, std::span<const double> numbers,
                              std::span<const QStringView> names, std::span<const AreaRef> areas);
    // Numbers the calls that repeat one another (see repeatedCall), after the leaves are set.
    void findRepeatedCalls();
    bool sameTree(int a, int b) const;
    // Whether two of the record's leaves of one kind (numbers, names, references) are equal.
    bool sameLeaf(const Node& a, const Node& b) const;
    std::vector<Node> nodes_;
    std::vector<int> children_;
    std::vector<QString> texts_;
    std::vector<AreaRef> areas_;
    std::vector<ValueArray> arrays_;
    std::vector<Spacing> spacing_;
    bool volatile_ = false;
    bool unknownFunction_ = false;
    std::vector<std::int16_t> repeats_; // empty when no call repeats another
    int repeatedCalls_ = 0;
    QString keptText_;
    std::optional<ArrayPart> arrayPart_;
};

using FormulaPtr = std::shared_ptr<const Formula>;

// Appends nodes bottom-up; every add returns the new node's index for use as a child, and the
// last node added becomes the root.
class FormulaBuilder {
public:
    int addNumber(double n);
    int addText(const QString& text);
    int addBoolean(bool b);
    int addError(ErrorValue e);
    int addMissing();
    int addReference(const AreaRef& area);
    int addReferenceError(SheetId sheet);
    int addName(const QString& name, SheetId sheet);
    int addArray(ValueArray array);
    int addUnary(Operator op, int operand);
    int addBinary(Operator op, int left, int right);
    int addParenthesis(int inner);
    // `name` is kept only for a function the catalogue does not know.
    int addFunction(FunctionId function, const QString& name, std::span<const int> arguments);
    void addSpacing(int token, const QString& text);
    // Makes the record a formula kept as `text` (see Formula::keptText); it needs one node.
    void keepText(const QString& text);
    // Makes the record a part of an array formula (see ArrayPart).
    void setArrayPart(const ArrayPart& part);

    const Node& node(int index) const { return f_.node(index); }
    // Room for about this many nodes, so that a record is not grown node by node.
    void reserve(std::size_t nodes);
    Formula build() &&;

private:
    int add(Node n, std::span<const int> children = {});
    Formula f_;
};

// The record of an array formula's member cell `row` rows and `column` columns from its master,
// for an array of `part`'s size.
Formula arrayMemberRecord(int row, int column, ArrayPart part);
// The same record as an array master over `rows` × `columns` cells.
Formula asArrayMaster(Formula formula, int rows, int columns);
// The master of the array formula cell `cell`, whose record is `formula` (a master is its own);
// none for a member whose master's cell was deleted (its reference became #REF!).
std::optional<CellPos> arrayMasterOf(const Formula& formula, CellPos cell);

// A copy of `formula` with other leaves, in the order of its nodes: its k-th Number node takes
// numbers[k], its k-th Name node the name names[k] (its sheet qualifier kept), its k-th Reference
// node the cells of areas[k] (its sheets kept). Each span holds one for every such node.
Formula withLeaves(const Formula& formula, std::span<const double> numbers,
                   std::span<const QStringView> names, std::span<const AreaRef> areas);

// How mapReferences rewrites a formula: each reference goes through `area` (nullopt turns it
// into #REF!), and each sheet qualifier of a name or a #REF! through `sheet`.
struct ReferenceMapping {
    std::function<std::optional<AreaRef>(const AreaRef&)> area;
    std::function<SheetId(SheetId)> sheet;
};

Formula mapReferences(const Formula& formula, const ReferenceMapping& mapping);

} // namespace xl::formula
