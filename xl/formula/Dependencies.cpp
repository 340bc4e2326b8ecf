#include "xl/formula/Dependencies.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace xl::formula {

namespace {

// A reference across more sheets than this is not linked sheet by sheet (a hostile file could
// multiply its formulas' links by thousands of sheets): its formula is recalculated on every
// change instead, as NOW is.
constexpr std::size_t kMaxLinkedSheets = 256;

// The largest column number a sheet has: a literal beyond it reads the whole table.
constexpr double kMaxColumnNumber = 16384;
constexpr double kMaxRowNumber = 1048576;

// Whether the operator only combines references, reading no cell values itself.
bool combinesReferences(const Node& n) {
    return n.kind == NodeKind::Binary &&
           (n.op == Operator::Range || n.op == Operator::Union || n.op == Operator::Intersection);
}

// SUMIF's or AVERAGEIF's cells to add up and its range, both written as references to one sheet
// (their nodes), and where collect() listed them.
struct SizedValues {
    int valuesNode = 0;
    int rangeNode = 0;
    int valuesEntry = -1;
    int rangeEntry = -1;
};

// What the formula reads of one node, decided by where the node stands.
struct NodeRole {
    // It stands where its cells are only picked from: an argument a function takes as a
    // reference only, and the operands of parentheses and reference operators standing there.
    bool picked = false;
    // Its result may stand as a reference: an operand of a reference operator, an argument taken
    // as a reference, and everything inside one.
    bool asReference = false;
    int column = 0; // the column number VLOOKUP reads of it as its table (0: all of it)
    CellPick cell;  // the one cell INDEX reads of it as its range
    friend bool operator==(const NodeRole&, const NodeRole&) = default;
};

// A name as written, and what the position it stands in reads of it: followed once for each.
struct NameUse {
    SheetId sheet = 0;
    QString key; // its folded spelling
    NodeRole role;
    friend bool operator==(const NameUse&, const NameUse&) = default;
};

struct NodeRoles {
    std::vector<NodeRole> node;
    std::vector<SizedValues> sizedValues;
};

// The column VLOOKUP's literal column number names, for its table argument; 0 when the number
// is not a literal one that names a column.
int vlookupColumn(const Formula& formula, const Node& n) {
    if (n.kind != NodeKind::Function || n.function != FunctionId::VLookup || n.childCount < 3)
        return 0;
    const Node& number = formula.node(formula.children(n)[2]);
    if (number.kind != NodeKind::Number || !(number.number >= 1) ||
        number.number > kMaxColumnNumber)
        return 0;
    return int(number.number); // truncated, as VLOOKUP takes it
}

// INDEX with a literal row and column that name a cell: the nodes of the two numbers.
std::optional<std::pair<int, int>> indexCellNodes(const Formula& formula, const Node& n) {
    if (n.kind != NodeKind::Function || n.function != FunctionId::Index || n.childCount != 3)
        return std::nullopt;
    const auto args = formula.children(n);
    const Node& row = formula.node(args[1]);
    const Node& column = formula.node(args[2]);
    if (row.kind != NodeKind::Number || !(row.number >= 1) || row.number > kMaxRowNumber ||
        column.kind != NodeKind::Number || !(column.number >= 1) ||
        column.number > kMaxColumnNumber)
        return std::nullopt;
    return std::pair{args[1], args[2]};
}

// Whether the function's cells to add up take their size from its range.
bool sizesValuesByRange(const Formula& formula, const Node& n) {
    if (n.kind != NodeKind::Function ||
        (n.function != FunctionId::SumIf && n.function != FunctionId::AverageIf) ||
        n.childCount < 3)
        return false;
    const auto isSheetReference = [&](int i) {
        const Node& a = formula.node(i);
        return a.kind == NodeKind::Reference && !formula.area(a).spansSheets();
    };
    const auto args = formula.children(n);
    return isSheetReference(args[0]) && isSheetReference(args[2]);
}

// The roles of every node of `formula`, whose root stands as `root` (a record stands alone; a
// name's definition stands where the name does). Parents come after their children, so one pass
// from the root decides all.
NodeRoles nodeRoles(const Formula& formula, bool isRecord, const NodeRole& root) {
    NodeRoles roles;
    std::vector<NodeRole>& role = roles.node;
    role.assign(std::size_t(formula.nodeCount()), NodeRole{});
    if (role.empty())
        return roles;
    role.back() = root;
    for (int i = formula.rootIndex(); i >= 0; --i) {
        const Node& n = formula.node(i);
        const NodeRole& parent = role[std::size_t(i)];
        const auto children = formula.children(n);
        for (std::size_t c = 0; c < children.size(); ++c) {
            NodeRole& child = role[std::size_t(children[c])];
            const bool inherits = n.kind == NodeKind::Parenthesis || combinesReferences(n);
            const bool argument =
                n.kind == NodeKind::Function && takesReferenceOnly(n.function, int(c));
            child.picked = child.picked || (inherits && parent.picked) || argument;
            child.asReference =
                child.asReference || parent.asReference || combinesReferences(n) || argument;
        }
        if (n.kind == NodeKind::Parenthesis && n.childCount == 1) {
            role[std::size_t(children[0])].column = parent.column;
            role[std::size_t(children[0])].cell = parent.cell;
        }
        if (const int column = vlookupColumn(formula, n))
            role[std::size_t(children[1])].column = column;
        if (const auto nodes = indexCellNodes(formula, n); nodes && !parent.asReference)
            role[std::size_t(children[0])].cell =
                isRecord
                    ? CellPick{nodes->first, nodes->second, CellPick::Source::RecordNodes}
                    : CellPick{int(formula.node(nodes->first).number),
                               int(formula.node(nodes->second).number), CellPick::Source::Numbers};
        if (sizesValuesByRange(formula, n))
            roles.sizedValues.push_back({children[2], children[0]});
    }
    return roles;
}

// Links SUMIF's cells to add up, listed at their entries, to the size of their range.
void sizeValuesByRanges(const NodeRoles& roles, DependencyPattern& out) {
    for (const SizedValues& s : roles.sizedValues) {
        const bool picked = roles.node[std::size_t(s.valuesNode)].picked;
        if (s.valuesEntry < 0 || s.rangeEntry < 0 ||
            picked != roles.node[std::size_t(s.rangeNode)].picked)
            continue;
        auto& list = picked ? out.pickedAreas : out.areas;
        list[std::size_t(s.valuesEntry)].sizedLike = s.rangeEntry;
    }
}

// Lists VLOOKUP's table as the two columns it reads, each once.
void pushColumnsRead(std::vector<SheetAreaRef>& into, SheetId sheet, const AreaRef& area,
                     int column) {
    for (const int c : {1, column}) {
        const SheetAreaRef entry{sheet, area, -1, c};
        if (std::find(into.begin(), into.end(), entry) == into.end())
            into.push_back(entry);
    }
}

void collect(const Formula& formula, bool isRecord, const NodeRole& root, SheetId hostSheet,
             const NameResolver& names, std::vector<NameUse>& followed, DependencyPattern& out) {
    out.isVolatile = out.isVolatile || formula.isVolatile();
    NodeRoles roles = nodeRoles(formula, isRecord, root);
    for (int i = 0; i < formula.nodeCount(); ++i) {
        const Node& n = formula.node(i);
        const NodeRole& role = roles.node[std::size_t(i)];
        if (n.kind == NodeKind::Reference) {
            const AreaRef& area = formula.area(n);
            auto& into = role.picked ? out.pickedAreas : out.areas;
            if (area.spansSheets()) {
                // The same cells on each sheet of the span as the tab order has it now.
                out.spansSheets = true;
                const std::vector<SheetId> sheets = names.sheetsFromTo(area.sheet, area.lastSheet);
                if (sheets.size() > kMaxLinkedSheets) {
                    out.isVolatile = true;
                    continue;
                }
                for (const SheetId sheet : sheets)
                    into.push_back({sheet, area});
                continue;
            }
            const SheetId sheet = area.sheet == kThisSheet ? hostSheet : area.sheet;
            if (sheet == kDeletedSheet)
                continue;
            if (role.cell.picks()) {
                // INDEX's one cell is read, not picked from (a range across sheets stays picked).
                const SheetAreaRef entry{sheet, area, -1, 0, role.cell};
                if (std::find(out.areas.begin(), out.areas.end(), entry) == out.areas.end())
                    out.areas.push_back(entry);
                continue;
            }
            if (role.column) {
                pushColumnsRead(into, sheet, area, role.column);
                continue;
            }
            for (SizedValues& s : roles.sizedValues) {
                if (s.valuesNode == i)
                    s.valuesEntry = int(into.size());
                if (s.rangeNode == i)
                    s.rangeEntry = int(into.size());
            }
            into.push_back({sheet, area});
            continue;
        }
        if (n.kind != NodeKind::Name || n.sheet == kDeletedSheet)
            continue;
        const NameUse use{n.sheet, nameKey(formula.text(n)), role};
        // Each name is followed once per position, which also ends names defined through one
        // another.
        if (std::find(followed.begin(), followed.end(), use) != followed.end())
            continue;
        if (std::find(out.names.begin(), out.names.end(), use.key) == out.names.end())
            out.names.push_back(use.key);
        followed.push_back(use);
        if (const FormulaPtr definition = names.definedName(formula.text(n), n.sheet, hostSheet))
            collect(*definition, false, use.role, hostSheet, names, followed, out);
    }
    sizeValuesByRanges(roles, out);
}

} // namespace

bool keepsCaseFolded(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u < u'A' || u > u'Z';
    // Punctuation, kana, CJK ideographs, Yi and Vai; Hangul; full-width signs and digits,
    // full-width small letters and half-width kana. None of them has a case.
    return (u >= 0x3000 && u < 0xA640) || (u >= 0xAC00 && u < 0xD800) ||
           (u >= 0xFF00 && u < 0xFF21) || (u >= 0xFF3B && u < 0xFFF0);
}

QString nameKey(QStringView name) {
    return nameKey(name.toString());
}

// Most names are Latin letters, digits, kana and ideographs, whose folding is known without the
// character tables the general folding looks each character up in: Latin capitals become small,
// the rest stay.
QString nameKey(const QString& name) {
    const auto isAsciiCapital = [](QChar c) {
        return c >= u'A' && c <= u'Z';
    };
    qsizetype capitals = 0;
    for (const QChar c : name) {
        if (isAsciiCapital(c))
            ++capitals;
        else if (!keepsCaseFolded(c))
            return name.toCaseFolded();
    }
    if (capitals == 0)
        return name;
    QString key = name;
    for (QChar& c : key)
        if (isAsciiCapital(c))
            c = QChar(c.unicode() + (u'a' - u'A'));
    return key;
}

Dependencies DependencyPattern::at(CellPos host, const Formula& record) const {
    Dependencies out;
    out.areas.reserve(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (const auto rect = rectAt(areas, i, host, record))
            out.areas.push_back({areas[i].sheet, *rect});
    out.pickedAreas.reserve(pickedAreas.size());
    for (std::size_t i = 0; i < pickedAreas.size(); ++i)
        if (const auto rect = rectAt(pickedAreas, i, host, record))
            out.pickedAreas.push_back({pickedAreas[i].sheet, *rect});
    out.names = names;
    out.isVolatile = isVolatile;
    out.spansSheets = spansSheets;
    return out;
}

void collectDependencyPattern(const Formula& formula, SheetId hostSheet, const NameResolver& names,
                              DependencyPattern& out) {
    out.areas.clear();
    out.pickedAreas.clear();
    out.names.clear();
    out.isVolatile = out.spansSheets = false;
    std::vector<NameUse> followed;
    collect(formula, true, NodeRole{}, hostSheet, names, followed, out);
}

DependencyPattern collectDependencyPattern(const Formula& formula, SheetId hostSheet,
                                           const NameResolver& names) {
    DependencyPattern out;
    collectDependencyPattern(formula, hostSheet, names, out);
    return out;
}

Dependencies collectDependencies(const Formula& formula, SheetId hostSheet, CellPos host,
                                 const NameResolver& names) {
    return collectDependencyPattern(formula, hostSheet, names).at(host, formula);
}

namespace {
// A node as the collector sees it: a literal's value (number, text, array, error) left out.
bool nodesReadAlike(const Formula& a, const Node& m, const Formula& b, const Node& n) {
    if (m.kind != n.kind || m.firstChild != n.firstChild || m.childCount != n.childCount)
        return false;
    switch (m.kind) {
    case NodeKind::Reference:
        return a.area(m) == b.area(n);
    case NodeKind::Name:
        return m.sheet == n.sheet && a.text(m) == b.text(n);
    case NodeKind::ReferenceError:
        return m.sheet == n.sheet;
    case NodeKind::Unary:
    case NodeKind::Binary:
        return m.op == n.op;
    case NodeKind::Function:
        return m.function == n.function;
    default:
        return true;
    }
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001b3u;
}
} // namespace

bool readsAlike(const Formula& a, const Formula& b) {
    if (a.nodeCount() != b.nodeCount() || a.isVolatile() != b.isVolatile())
        return false;
    for (int i = 0; i < a.nodeCount(); ++i) {
        const Node& m = a.node(i);
        const Node& n = b.node(i);
        if (!nodesReadAlike(a, m, b, n) || vlookupColumn(a, m) != vlookupColumn(b, n) ||
            indexCellNodes(a, m).has_value() != indexCellNodes(b, n).has_value())
            return false;
        const auto mc = a.children(m);
        const auto nc = b.children(n);
        if (!std::equal(mc.begin(), mc.end(), nc.begin(), nc.end()))
            return false;
    }
    return true;
}

std::uint64_t readingHash(const Formula& formula) {
    std::uint64_t h = mix(0xcbf29ce484222325u, std::uint64_t(formula.nodeCount()));
    h = mix(h, formula.isVolatile());
    for (int i = 0; i < formula.nodeCount(); ++i) {
        const Node& n = formula.node(i);
        h = mix(h, std::uint64_t(n.kind) | std::uint64_t(n.childCount) << 8);
        switch (n.kind) {
        case NodeKind::Reference:
            h = mix(h, hashValue(formula.area(n)));
            break;
        case NodeKind::Name:
            h = mix(h, qHash(formula.text(n)));
            break;
        case NodeKind::Unary:
        case NodeKind::Binary:
            h = mix(h, std::uint64_t(n.op));
            break;
        case NodeKind::Function:
            h = mix(h, std::uint64_t(n.function) | std::uint64_t(vlookupColumn(formula, n)) << 16 |
                           std::uint64_t(indexCellNodes(formula, n).has_value()) << 40);
            break;
        default:
            break;
        }
    }
    return h;
}

} // namespace xl::formula
