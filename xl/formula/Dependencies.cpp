#include "xl/formula/Dependencies.h"

#include <algorithm>
#include <tuple>

namespace xl::formula {

namespace {

// A reference across more sheets than this is not linked sheet by sheet (a hostile file could
// multiply its formulas' links by thousands of sheets): its formula is recalculated on every
// change instead, as NOW is.
constexpr std::size_t kMaxLinkedSheets = 256;

// A name as written: its qualifying sheet, its folded spelling, whether it stands where only
// picked cells are read, and the one column of it read (0: all of it).
using NameUse = std::tuple<SheetId, QString, bool, int>;

// The largest column number a sheet has: a literal beyond it reads the whole table.
constexpr double kMaxColumnNumber = 16384;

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

struct NodeRoles {
    // For each node, whether it stands where its cells are only picked from: an argument a
    // function takes as a reference only, and the operands of parentheses and reference
    // operators standing there.
    std::vector<bool> picked;
    // For each node, the column number VLOOKUP reads of it as its table (0: all of it).
    std::vector<int> column;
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

// The roles of every node. Parents come after their children, so one pass from the root decides
// all.
NodeRoles nodeRoles(const Formula& formula, bool rootPicked, int rootColumn) {
    NodeRoles roles;
    std::vector<bool>& picked = roles.picked;
    picked.assign(std::size_t(formula.nodeCount()), false);
    roles.column.assign(std::size_t(formula.nodeCount()), 0);
    if (picked.empty())
        return roles;
    picked.back() = rootPicked;
    roles.column.back() = rootColumn;
    for (int i = formula.rootIndex(); i >= 0; --i) {
        const Node& n = formula.node(i);
        const auto children = formula.children(n);
        for (std::size_t c = 0; c < children.size(); ++c) {
            const bool inherits = n.kind == NodeKind::Parenthesis || combinesReferences(n);
            const bool argument =
                n.kind == NodeKind::Function && takesReferenceOnly(n.function, int(c));
            if ((inherits && picked[std::size_t(i)]) || argument)
                picked[std::size_t(children[c])] = true;
        }
        if (n.kind == NodeKind::Parenthesis && n.childCount == 1)
            roles.column[std::size_t(children[0])] = roles.column[std::size_t(i)];
        if (const int column = vlookupColumn(formula, n))
            roles.column[std::size_t(children[1])] = column;
        if (sizesValuesByRange(formula, n))
            roles.sizedValues.push_back({children[2], children[0]});
    }
    return roles;
}

// Links SUMIF's cells to add up, listed at their entries, to the size of their range.
void sizeValuesByRanges(const NodeRoles& roles, DependencyPattern& out) {
    for (const SizedValues& s : roles.sizedValues) {
        const bool picked = roles.picked[std::size_t(s.valuesNode)];
        if (s.valuesEntry < 0 || s.rangeEntry < 0 ||
            picked != roles.picked[std::size_t(s.rangeNode)])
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

void collect(const Formula& formula, bool rootPicked, int rootColumn, SheetId hostSheet,
             const NameResolver& names, std::vector<NameUse>& followed, DependencyPattern& out) {
    out.isVolatile = out.isVolatile || formula.isVolatile();
    NodeRoles roles = nodeRoles(formula, rootPicked, rootColumn);
    const std::vector<bool>& picked = roles.picked;
    for (int i = 0; i < formula.nodeCount(); ++i) {
        const Node& n = formula.node(i);
        if (n.kind == NodeKind::Reference) {
            const AreaRef& area = formula.area(n);
            auto& into = picked[std::size_t(i)] ? out.pickedAreas : out.areas;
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
            if (const int column = roles.column[std::size_t(i)]) {
                pushColumnsRead(into, sheet, area, column);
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
        NameUse use{n.sheet, nameKey(formula.text(n)), picked[std::size_t(i)],
                    roles.column[std::size_t(i)]};
        // Each name is followed once per position, which also ends names defined through one
        // another.
        if (std::find(followed.begin(), followed.end(), use) != followed.end())
            continue;
        const QString& key = std::get<1>(use);
        if (std::find(out.names.begin(), out.names.end(), key) == out.names.end())
            out.names.push_back(key);
        followed.push_back(use);
        if (const FormulaPtr definition = names.definedName(formula.text(n), n.sheet, hostSheet))
            collect(*definition, std::get<2>(use), std::get<3>(use), hostSheet, names, followed,
                    out);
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

Dependencies DependencyPattern::at(CellPos host) const {
    Dependencies out;
    out.areas.reserve(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i)
        out.areas.push_back({areas[i].sheet, rectAt(areas, i, host)});
    out.pickedAreas.reserve(pickedAreas.size());
    for (std::size_t i = 0; i < pickedAreas.size(); ++i)
        out.pickedAreas.push_back({pickedAreas[i].sheet, rectAt(pickedAreas, i, host)});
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
    collect(formula, false, 0, hostSheet, names, followed, out);
}

DependencyPattern collectDependencyPattern(const Formula& formula, SheetId hostSheet,
                                           const NameResolver& names) {
    DependencyPattern out;
    collectDependencyPattern(formula, hostSheet, names, out);
    return out;
}

Dependencies collectDependencies(const Formula& formula, SheetId hostSheet, CellPos host,
                                 const NameResolver& names) {
    return collectDependencyPattern(formula, hostSheet, names).at(host);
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
        if (!nodesReadAlike(a, m, b, n) || vlookupColumn(a, m) != vlookupColumn(b, n))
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
            h = mix(h, std::uint64_t(n.function) | std::uint64_t(vlookupColumn(formula, n)) << 16);
            break;
        default:
            break;
        }
    }
    return h;
}

} // namespace xl::formula
