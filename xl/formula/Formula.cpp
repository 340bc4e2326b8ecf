/*
 * Builds, compares and copies formula records, whose nodes lie in one flat list and point into
 * side tables of texts, areas, arrays and child indices. FormulaBuilder appends to those tables as
 * nodes arrive, and build() then numbers the calls that repeat one another, which needs every leaf
 * and the volatile flag settled. New records are derived in two ways: withLeaves copies a record
 * and overwrites its leaves in place, while mapReferences feeds each node through a fresh builder.
 * Array formula members are ordinary one-reference records whose offset leads back to the master
 * cell.
 */
#include "xl/formula/Formula.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace xl::formula {

// Add and Identity share a text, as do Subtract and Negate, so the text alone doesn't tell a
// binary operator from a unary one.
QStringView operatorText(Operator op) {
    switch (op) {
    case Operator::Range:
        return u":";
    case Operator::Intersection:
        return u" ";
    case Operator::Union:
        return u",";
    case Operator::Power:
        return u"^";
    case Operator::Multiply:
        return u"*";
    case Operator::Divide:
        return u"/";
    case Operator::Add:
    case Operator::Identity:
        return u"+";
    case Operator::Subtract:
    case Operator::Negate:
        return u"-";
    case Operator::Concatenate:
        return u"&";
    case Operator::Equal:
        return u"=";
    case Operator::NotEqual:
        return u"<>";
    case Operator::Less:
        return u"<";
    case Operator::LessOrEqual:
        return u"<=";
    case Operator::Greater:
        return u">";
    case Operator::GreaterOrEqual:
        return u">=";
    case Operator::Percent:
        return u"%";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new operator lacks its text.
    return {};
}

// A node of another kind gives a default-constructed Value.
Value Formula::literal(const Node& n) const {
    switch (n.kind) {
    case NodeKind::Number:
        return n.number;
    case NodeKind::Text:
        return text(n);
    case NodeKind::Boolean:
        return n.index != 0;
    case NodeKind::Error:
        return static_cast<ErrorValue>(n.index);
    default:
        return {};
    }
}

bool Formula::usesNames() const {
    return std::any_of(nodes_.begin(), nodes_.end(),
                       [](const Node& n) { return n.kind == NodeKind::Name; });
}

// Compares two subtrees by content, from the top down. Table indices can't stand in for content:
// the builder gives each text, area and array its own entry, so the two A1 in A1+A1 have indices 0
// and 1 but equal areas. Parentheses are nodes too, so (A1) and A1 differ.
bool Formula::sameTree(int a, int b) const {
    if (a == b)
        return true;
    const Node& x = node(a);
    const Node& y = node(b);
    if (x.kind != y.kind || x.op != y.op || x.function != y.function || x.sheet != y.sheet ||
        x.childCount != y.childCount)
        return false;
    switch (x.kind) {
    case NodeKind::Number:
        if (x.number != y.number)
            return false;
        break;
    case NodeKind::Text:
    case NodeKind::Name:
        if (text(x) != text(y))
            return false;
        break;
    case NodeKind::Reference:
        if (!(area(x) == area(y)))
            return false;
        break;
    case NodeKind::Array:
        if (!(array(x) == array(y)))
            return false;
        break;
    case NodeKind::Function:
        // Unknown functions all share one id and are told apart by name. A known function stores
        // no name, so its id, compared above, is enough.
        if (x.function == FunctionId::Unknown && text(x) != text(y))
            return false;
        break;
    default:
        // Booleans and errors hold their value in the index itself. Operators, parentheses and
        // omitted arguments leave it at 0, so they pass here and are decided by the operator and
        // the children.
        if (x.index != y.index)
            return false;
    }
    // The child counts are already known to be equal, so one bound serves both nodes.
    for (int i = 0; i < x.childCount; ++i)
        if (!sameTree(children_[std::size_t(x.firstChild + i)],
                      children_[std::size_t(y.firstChild + i)]))
            return false;
    return true;
}

void Formula::findRepeatedCalls() {
    repeats_.clear();
    repeatedCalls_ = 0;
    // Shared numbers are stored as 16-bit integers. There are fewer of them than nodes, so this
    // limit on the nodes keeps each number in range.
    if (volatile_ || nodes_.size() > std::size_t(INT16_MAX))
        return;
    // The calls of known functions with arguments; a formula of few calls is done at once.
    std::vector<int> calls;
    for (int i = 0; i < nodeCount(); ++i)
        if (nodes_[std::size_t(i)].kind == NodeKind::Function &&
            nodes_[std::size_t(i)].function != FunctionId::Unknown &&
            nodes_[std::size_t(i)].childCount > 0)
            calls.push_back(i);
    // Each call is compared with the earlier ones and joins the first that equals it. With equal
    // calls at nodes 2, 5 and 8, node 5 matches 2 and both get number 0; node 8 then matches 2 as
    // well and takes the same 0, leaving a count of 1.
    for (std::size_t j = 1; j < calls.size(); ++j)
        for (std::size_t i = 0; i < j; ++i) {
            const int a = calls[i], b = calls[j];
            // Comparing the function ids first spares most pairs the walk down both trees.
            if (nodes_[std::size_t(a)].function != nodes_[std::size_t(b)].function ||
                !sameTree(a, b))
                continue;
            // The table is made at the first repeat, so a formula without repeats keeps it empty,
            // which repeatedCall() reads as -1 for every node.
            if (repeats_.empty())
                repeats_.assign(nodes_.size(), -1);
            // Only the first twin found draws a new number; later ones reuse it.
            if (repeats_[std::size_t(a)] < 0)
                repeats_[std::size_t(a)] = std::int16_t(repeatedCalls_++);
            repeats_[std::size_t(b)] = repeats_[std::size_t(a)];
            break;
        }
}

// The children must have been added before, which puts every parent after them and the root last.
// Their indices are stored as one unbroken run: for A1+2 the reference is node 0, the number node
// 1, and the operator node 2 with firstChild 0 and childCount 2. `children` must not point into
// this record's own child table, since the insertion may move it.
int FormulaBuilder::add(Node n, std::span<const int> children) {
    n.firstChild = int(f_.children_.size());
    n.childCount = int(children.size());
    f_.children_.insert(f_.children_.end(), children.begin(), children.end());
    f_.nodes_.push_back(n);
    return int(f_.nodes_.size()) - 1;
}

int FormulaBuilder::addNumber(double number) {
    Node n{.kind = NodeKind::Number};
    n.number = number;
    return add(n);
}

int FormulaBuilder::addText(const QString& text) {
    f_.texts_.push_back(text);
    return add({.kind = NodeKind::Text, .index = int(f_.texts_.size()) - 1});
}

int FormulaBuilder::addBoolean(bool b) {
    return add({.kind = NodeKind::Boolean, .index = b ? 1 : 0});
}

int FormulaBuilder::addError(ErrorValue e) {
    return add({.kind = NodeKind::Error, .index = static_cast<int>(e)});
}

int FormulaBuilder::addMissing() {
    return add({.kind = NodeKind::Missing});
}

int FormulaBuilder::addReference(const AreaRef& area) {
    f_.areas_.push_back(area);
    return add({.kind = NodeKind::Reference, .index = int(f_.areas_.size()) - 1});
}

int FormulaBuilder::addReferenceError(SheetId sheet) {
    return add({.kind = NodeKind::ReferenceError, .sheet = sheet});
}

// The name gets an entry of its own even when the same name occurs earlier; withLeaves depends on
// this to rename one node without touching another.
int FormulaBuilder::addName(const QString& name, SheetId sheet) {
    f_.texts_.push_back(name);
    return add({.kind = NodeKind::Name, .sheet = sheet, .index = int(f_.texts_.size()) - 1});
}

int FormulaBuilder::addArray(ValueArray array) {
    f_.arrays_.push_back(std::move(array));
    return add({.kind = NodeKind::Array, .index = int(f_.arrays_.size()) - 1});
}

int FormulaBuilder::addUnary(Operator op, int operand) {
    const int children[] = {operand};
    return add({.kind = NodeKind::Unary, .op = op}, children);
}

int FormulaBuilder::addBinary(Operator op, int left, int right) {
    const int children[] = {left, right};
    return add({.kind = NodeKind::Binary, .op = op}, children);
}

int FormulaBuilder::addParenthesis(int inner) {
    const int children[] = {inner};
    return add({.kind = NodeKind::Parenthesis}, children);
}

int FormulaBuilder::addFunction(FunctionId function, const QString& name,
                                std::span<const int> arguments) {
    Node n{.kind = NodeKind::Function, .function = function};
    // The name is stored only here; a known function keeps index 0, which refers to no text of its
    // own.
    if (function == FunctionId::Unknown) {
        f_.unknownFunction_ = true;
        f_.texts_.push_back(name);
        n.index = int(f_.texts_.size()) - 1;
    } else if (functionInfo(function).isVolatile) {
        f_.volatile_ = true;
    }
    return add(n, arguments);
}

// The same figure does for the child table: in a tree each node but the root is the child of one
// parent, so there are fewer child entries than nodes.
void FormulaBuilder::reserve(std::size_t nodes) {
    f_.nodes_.reserve(nodes);
    f_.children_.reserve(nodes);
}

void FormulaBuilder::addSpacing(int token, const QString& text) {
    f_.spacing_.push_back({token, text});
}

void FormulaBuilder::keepText(const QString& text) {
    f_.keptText_ = text;
}

void FormulaBuilder::setArrayPart(const ArrayPart& part) {
    f_.arrayPart_ = part;
}

// Moves the record out, so the builder is spent afterwards; hence the call on an rvalue.
Formula FormulaBuilder::build() && {
    // The room reserved for the parse is given back: a workbook keeps tens of thousands.
    f_.nodes_.shrink_to_fit();
    f_.children_.shrink_to_fit();
    f_.findRepeatedCalls();
    return std::move(f_);
}

// The offsets run from the member back to the master. For a master in C1, the member D3 is 2 rows
// and 1 column away, so its offsets are made from -2 and -1 and its reference reads C1. The member
// flag is set whatever the caller passed.
Formula arrayMemberRecord(int row, int column, ArrayPart part) {
    FormulaBuilder b;
    AreaRef master;
    master.firstRow = master.lastRow = RefIndex::relativeOffset(-row, kMaxRows);
    master.firstColumn = master.lastColumn = RefIndex::relativeOffset(-column, kMaxColumns);
    b.addReference(master);
    part.member = true;
    b.setArrayPart(part);
    return std::move(b).build();
}

// A formula outside any array also gives its own cell.
std::optional<CellPos> arrayMasterOf(const Formula& formula, CellPos cell) {
    if (!formula.arrayPart() || !formula.arrayPart()->member)
        return cell;
    if (formula.root().kind != NodeKind::Reference)
        return std::nullopt;
    // The stored reference is relative, so it has to be resolved at the member's own cell to reach
    // the master.
    return formula.area(formula.root()).rect(cell).topLeft();
}

Formula asArrayMaster(Formula formula, int rows, int columns) {
    formula.arrayPart_ = ArrayPart{rows, columns, false};
    return formula;
}

// Both nodes must be of the same kind, and anything but a number or a name is taken for a
// reference. The sheet qualifier of a name is not compared; withLeaves leaves qualifiers alone, so
// they can't make its copy differ from the record.
bool Formula::sameLeaf(const Node& a, const Node& b) const {
    switch (a.kind) {
    case NodeKind::Number:
        return a.number == b.number;
    case NodeKind::Name:
        return text(a) == text(b);
    default:
        return area(a) == area(b);
    }
}

namespace {

// Leaves looked at pair by pair at most: beyond, finding the repeated calls costs less.
constexpr std::size_t kMostLeavesCompared = 16;

// Whether the leaves of `copy`, `formula` with other leaves (withLeaves), equal one another
// exactly where those of `formula` do: its calls then repeat one another as those of `formula`
// (sameTree meets its leaves nowhere else). False also where there are too many to tell cheaply.
bool leavesRepeatAlike(const Formula& formula, const Formula& copy,
                       bool (*sameLeaf)(const Formula&, const Node&, const Node&)) {
    std::array<int, kMostLeavesCompared> leaves{};
    std::size_t count = 0;
    for (int i = 0; i < formula.nodeCount(); ++i) {
        const NodeKind kind = formula.node(i).kind;
        if (kind != NodeKind::Number && kind != NodeKind::Name && kind != NodeKind::Reference)
            continue;
        // A 17th leaf ends the attempt, and the caller then searches for repeated calls afresh.
        if (count == leaves.size())
            return false;
        leaves[count++] = i;
    }
    for (std::size_t j = 1; j < count; ++j)
        for (std::size_t i = 0; i < j; ++i) {
            const Node& a = formula.node(leaves[i]);
            const Node& b = formula.node(leaves[j]);
            // Leaves of different kinds are never equal in either record, so those pairs are
            // skipped. If two numbers were 1 and 1 and become 2 and 3, the pair no longer agrees
            // with the original and the old numbering can't be kept.
            if (a.kind == b.kind && sameLeaf(formula, a, b) !=
                                        sameLeaf(copy, copy.node(leaves[i]), copy.node(leaves[j])))
                return false;
        }
    return true;
}

} // namespace

Formula withLeaves(const Formula& formula, std::span<const double> numbers,
                   std::span<const QStringView> names, std::span<const AreaRef> areas) {
    // The copy brings along the spacing, flags, array part and repeat numbers. Only the last can
    // be upset by new leaves, as no function or operator changes.
    Formula copy = formula;
    // Each kind of leaf advances its own position: for A1*2+B1 the nodes take areas[0], numbers[0]
    // and areas[1].
    std::size_t number = 0, name = 0, area = 0;
    for (Node& n : copy.nodes_) {
        switch (n.kind) {
        case NodeKind::Number:
            n.number = numbers[number++];
            break;
        case NodeKind::Name: {
            QString& text = copy.texts_[std::size_t(n.index)];
            // An unchanged name goes on sharing its characters with the original record instead of
            // allocating a new string.
            if (text != names[name])
                text = names[name].toString();
            ++name;
            break;
        }
        case NodeKind::Reference: {
            AreaRef& cells = copy.areas_[std::size_t(n.index)];
            // Assigning the whole area would overwrite the sheets, so they are saved first and put
            // back.
            const SheetId sheet = cells.sheet, lastSheet = cells.lastSheet;
            cells = areas[area++];
            cells.sheet = sheet;
            cells.lastSheet = lastSheet;
            break;
        }
        default:
            break;
        }
    }
    // The copy's calls repeat one another as the record's do where its leaves repeat alike (a
    // block's formulas with another block's name and numbers).
    if (!leavesRepeatAlike(formula, copy, [](const Formula& f, const Node& a, const Node& b) {
            // sameLeaf is private and only this function is a friend, so the comparison is handed
            // over from here; without captures the lambda converts to a plain function pointer.
            return f.sameLeaf(a, b);
        }))
        copy.findRepeatedCalls();
    return copy;
}

Formula mapReferences(const Formula& formula, const ReferenceMapping& mapping) {
    // Rebuild node by node in the same order, so that child indices and spacing stay valid.
    FormulaBuilder b;
    // Each node yields exactly one node, even a reference that becomes #REF!, which is what keeps
    // the indices equal.
    for (int i = 0; i < formula.nodeCount(); ++i) {
        const Node& n = formula.node(i);
        const auto children = formula.children(n);
        const std::vector<int> args(children.begin(), children.end());
        switch (n.kind) {
        case NodeKind::Number:
            b.addNumber(n.number);
            break;
        case NodeKind::Text:
            b.addText(formula.text(n));
            break;
        case NodeKind::Boolean:
            b.addBoolean(n.index != 0);
            break;
        case NodeKind::Error:
            b.addError(static_cast<ErrorValue>(n.index));
            break;
        case NodeKind::Missing:
            b.addMissing();
            break;
        case NodeKind::Reference: {
            const AreaRef& area = formula.area(n);
            // Without an area mapping the reference passes through unchanged.
            if (auto mapped = mapping.area ? mapping.area(area) : area) {
                // Whether the area is two-ended follows the original, not the mapping's answer,
                // and is dropped when the mapping changes the kind of area.
                mapped->twoEnded = area.twoEnded && mapped->kind == area.kind;
                b.addReference(*mapped);
            } else {
                // The qualifier comes from the original area, since a failed mapping leaves none,
                // and is rewritten like that of a name.
                b.addReferenceError(mapping.sheet ? mapping.sheet(area.sheet) : area.sheet);
            }
            break;
        }
        case NodeKind::ReferenceError:
            b.addReferenceError(mapping.sheet ? mapping.sheet(n.sheet) : n.sheet);
            break;
        case NodeKind::Name:
            b.addName(formula.text(n), mapping.sheet ? mapping.sheet(n.sheet) : n.sheet);
            break;
        case NodeKind::Array:
            b.addArray(formula.array(n));
            break;
        case NodeKind::Unary:
            b.addUnary(n.op, args[0]);
            break;
        case NodeKind::Binary:
            b.addBinary(n.op, args[0], args[1]);
            break;
        case NodeKind::Parenthesis:
            b.addParenthesis(args[0]);
            break;
        case NodeKind::Function:
            // The text may be read only for an unknown function: the index of a known one is 0,
            // which would fetch an unrelated text or run past an empty table.
            b.addFunction(n.function,
                          n.function == FunctionId::Unknown ? formula.text(n) : QString(), args);
            break;
        }
    }
    for (const auto& s : formula.spacing())
        b.addSpacing(s.token, s.text);
    // The kept text and the array part belong to no node, so the loop above doesn't carry them
    // over.
    if (!formula.keptText().isEmpty())
        b.keepText(formula.keptText());
    if (formula.arrayPart())
        b.setArrayPart(*formula.arrayPart());
    // Building numbers the repeated calls anew, as the mapping may have made equal references
    // differ or different ones equal.
    return std::move(b).build();
}

} // namespace xl::formula
