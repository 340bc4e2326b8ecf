#include "xl/formula/Parser.h"

#include "xl/formula/Lexer.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

constexpr int kMaxNesting = 100;
// The application's limit on the length of a formula; it also bounds the depth of the tree.
constexpr qsizetype kMaxLength = 8192;

// The cells of a reference token at `host`, without its sheets.
std::optional<AreaRef> referenceOf(const Token& t, Notation notation, CellPos host) {
    const auto area = notation == Notation::R1C1 ? parseR1C1Area(t.text, host)
                      : t.area                   ? t.area
                                                 : parseA1Area(t.text);
    if (!area)
        return std::nullopt;
    AreaRef ref = AreaRef::fromArea(*area, host);
    // A reference is a few characters: a plain search, rather than the general one.
    ref.twoEnded = area->kind == AreaReference::Kind::Cells &&
                   std::find(t.text.begin(), t.text.end(), u':') != t.text.end();
    return ref;
}

// Thrown inside the parser only, to unwind the recursive descent on the first error.
struct Failure {
    ParseError error;
};

class Parser {
public:
    Parser(std::span<const Token> tokens, const ParseOptions& options)
        : tokens_(tokens)
        , options_(options) {}

    Formula run() {
        // About a node a token: each operand, operator and call makes one.
        builder_.reserve(tokens_.size());
        expression();
        if (peek().kind != TokenKind::End)
            fail(u"unexpected text after the end of the formula"_s);
        recordSpacing(pos_);
        return std::move(builder_).build();
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    bool peekOperator(QStringView op) const {
        return peek().kind == TokenKind::Operator && peek().text == op;
    }
    const Token& take() {
        recordSpacing(pos_);
        return tokens_[pos_++];
    }
    void recordSpacing(std::size_t ordinal) {
        const Token& t = tokens_[ordinal];
        if (!t.spacing.isEmpty() && ordinal != intersectionToken_)
            builder_.addSpacing(int(ordinal), t.spacing.toString());
    }
    [[noreturn]] void fail(const QString& message) const {
        throw Failure{{peek().position, message}};
    }

    // Binary levels, loosest first: comparison, &, + -, * /, ^.
    int expression() { return comparison(); }

    int comparison() {
        static const struct {
            QStringView text;
            Operator op;
        } kComparisons[] = {{u"=", Operator::Equal},   {u"<>", Operator::NotEqual},
                            {u"<", Operator::Less},    {u"<=", Operator::LessOrEqual},
                            {u">", Operator::Greater}, {u">=", Operator::GreaterOrEqual}};
        int left = concatenation();
        for (;;) {
            const auto* match = std::find_if(std::begin(kComparisons), std::end(kComparisons),
                                             [&](const auto& c) { return peekOperator(c.text); });
            if (match == std::end(kComparisons))
                return left;
            take();
            left = builder_.addBinary(match->op, left, concatenation());
        }
    }

    int concatenation() {
        int left = additive();
        while (peekOperator(u"&")) {
            take();
            left = builder_.addBinary(Operator::Concatenate, left, additive());
        }
        return left;
    }

    int additive() {
        int left = multiplicative();
        while (peekOperator(u"+") || peekOperator(u"-")) {
            const Operator op = take().text == u"+" ? Operator::Add : Operator::Subtract;
            left = builder_.addBinary(op, left, multiplicative());
        }
        return left;
    }

    int multiplicative() {
        int left = power();
        while (peekOperator(u"*") || peekOperator(u"/")) {
            const Operator op = take().text == u"*" ? Operator::Multiply : Operator::Divide;
            left = builder_.addBinary(op, left, power());
        }
        return left;
    }

    int power() {
        int left = percent();
        while (peekOperator(u"^")) {
            take();
            left = builder_.addBinary(Operator::Power, left, percent());
        }
        return left;
    }

    int percent() {
        int operand = unary();
        while (peekOperator(u"%")) {
            take();
            operand = builder_.addUnary(Operator::Percent, operand);
        }
        return operand;
    }

    // Signs bind tighter than % and ^ (-2^2 is 4) but looser than the reference operators.
    int unary() {
        std::vector<Operator> signs;
        while (peekOperator(u"-") || peekOperator(u"+"))
            signs.push_back(take().text == u"-" ? Operator::Negate : Operator::Identity);
        int operand = unionOfReferences();
        for (auto it = signs.rbegin(); it != signs.rend(); ++it)
            operand = builder_.addUnary(*it, operand);
        return operand;
    }

    // Reference operators, loosest first: "," (only where it cannot separate arguments), " ", ":".
    int unionOfReferences() {
        int left = intersection();
        while (commaIsUnion_ && peek().kind == TokenKind::Comma) {
            take();
            left = builder_.addBinary(Operator::Union, left, intersection());
        }
        return left;
    }

    int intersection() {
        int left = range();
        while (spaceIntersects(left)) {
            intersectionToken_ = pos_;
            left = builder_.addBinary(Operator::Intersection, left, range());
        }
        return left;
    }

    // A run of blanks between two reference operands is the intersection operator; anywhere
    // else blanks are only spacing.
    bool spaceIntersects(int left) const {
        const Token& t = peek();
        if (t.spacing.isEmpty() || t.spacing.contains(u'\n') || t.spacing.contains(u'\r'))
            return false;
        switch (t.kind) {
        case TokenKind::Reference:
        case TokenKind::ReferenceError:
        case TokenKind::Name:
        case TokenKind::Function:
        case TokenKind::OpenParen:
            break;
        default:
            return false;
        }
        return yieldsReference(left);
    }

    bool yieldsReference(int index) const {
        const Node& n = builder_.node(index);
        switch (n.kind) {
        case NodeKind::Reference:
        case NodeKind::ReferenceError:
        case NodeKind::Name:
        case NodeKind::Function:
        case NodeKind::Parenthesis:
            return true;
        case NodeKind::Binary:
            return n.op == Operator::Range || n.op == Operator::Intersection ||
                   n.op == Operator::Union;
        default:
            return false;
        }
    }

    int range() {
        int left = primary();
        while (peekOperator(u":")) {
            take();
            left = builder_.addBinary(Operator::Range, left, primary());
        }
        return left;
    }

    int primary() {
        const Token& t = peek();
        switch (t.kind) {
        case TokenKind::Number:
            return builder_.addNumber(take().number);
        case TokenKind::Text:
            return builder_.addText(take().text.toString());
        case TokenKind::Boolean:
            return builder_.addBoolean(take().boolean);
        case TokenKind::Error:
            return builder_.addError(take().error);
        case TokenKind::Array:
            return builder_.addArray(*take().array);
        case TokenKind::Reference:
            return reference();
        case TokenKind::ReferenceError:
            return builder_.addReferenceError(sheetOf(take()));
        case TokenKind::Name: {
            const SheetId sheet = sheetOf(t);
            return builder_.addName(take().text.toString(), sheet);
        }
        case TokenKind::Function:
            return functionCall();
        case TokenKind::OpenParen:
            return parenthesis();
        case TokenKind::End:
            fail(u"the formula ends where an operand is expected"_s);
        default:
            fail(u"operand expected"_s);
        }
    }

    SheetId sheetOf(const Token& t) const {
        switch (t.sheet.kind) {
        case SheetPrefix::Kind::None:
            return kThisSheet;
        case SheetPrefix::Kind::Deleted:
            return kDeletedSheet;
        case SheetPrefix::Kind::Named:
            break;
        }
        return sheetNamed(t.sheet.name);
    }

    SheetId sheetNamed(QStringView name) const {
        if (options_.sheets)
            if (const auto id = options_.sheets->findSheet(name))
                return *id;
        fail(u"no sheet named '%1'"_s.arg(name));
    }

    int reference() {
        const Token& t = peek();
        const SheetId sheet = sheetOf(t);
        auto ref = referenceOf(t, options_.notation, options_.host);
        if (!ref)
            fail(u"malformed reference '%1'"_s.arg(t.text));
        ref->sheet = sheet;
        if (!t.sheet.lastName.isEmpty())
            ref->lastSheet = sheetNamed(t.sheet.lastName);
        take();
        return builder_.addReference(*ref);
    }

    struct NestingGuard {
        explicit NestingGuard(Parser& p)
            : p_(p) {
            if (++p_.nesting_ > kMaxNesting)
                p_.fail(u"the formula is nested too deeply"_s);
        }
        ~NestingGuard() { --p_.nesting_; }
        Parser& p_;
    };

    // Sets whether a comma joins references (in parentheses) or separates arguments.
    struct CommaMeaning {
        CommaMeaning(Parser& p, bool union_)
            : p_(p)
            , saved_(p.commaIsUnion_) {
            p_.commaIsUnion_ = union_;
        }
        ~CommaMeaning() { p_.commaIsUnion_ = saved_; }
        Parser& p_;
        bool saved_;
    };

    int parenthesis() {
        NestingGuard guard(*this);
        take();
        int inner;
        {
            CommaMeaning comma(*this, true);
            inner = expression();
        }
        if (peek().kind != TokenKind::CloseParen)
            fail(u"')' expected"_s);
        take();
        return builder_.addParenthesis(inner);
    }

    int functionCall() {
        NestingGuard guard(*this);
        const QStringView name = take().text;
        const FunctionInfo* info = findFunction(name);
        // The arguments go on the stack shared by the calls of the formula, nested ones above.
        const std::size_t first = arguments_.size();
        if (arguments_.capacity() == 0)
            arguments_.reserve(16); // room for most formulas at once
        if (peek().kind == TokenKind::CloseParen) {
            take();
        } else {
            CommaMeaning comma(*this, false);
            for (;;) {
                const TokenKind k = peek().kind;
                const int argument = k == TokenKind::Comma || k == TokenKind::CloseParen
                                         ? builder_.addMissing()
                                         : expression();
                arguments_.push_back(argument);
                if (peek().kind == TokenKind::Comma) {
                    take();
                    continue;
                }
                if (peek().kind != TokenKind::CloseParen)
                    fail(u"',' or ')' expected"_s);
                take();
                break;
            }
        }
        const std::span<const int> arguments(arguments_.data() + first, arguments_.size() - first);
        if (info && (int(arguments.size()) < info->minArguments ||
                     int(arguments.size()) > info->maxArguments))
            fail(u"wrong number of arguments to %1"_s.arg(QString::fromUtf16(info->name)));
        // Only an unknown function keeps its name.
        const int call =
            info ? builder_.addFunction(info->id, QString(), arguments)
                 : builder_.addFunction(FunctionId::Unknown, name.toString(), arguments);
        arguments_.resize(first);
        return call;
    }

    std::span<const Token> tokens_;
    const ParseOptions& options_;
    FormulaBuilder builder_;
    std::vector<int> arguments_;
    std::size_t pos_ = 0;
    std::size_t intersectionToken_ = std::size_t(-1);
    bool commaIsUnion_ = true;
    int nesting_ = 0;
};

} // namespace

bool tokenizeFormula(QStringView text, Notation notation, std::vector<Token>& tokens,
                     ParseError* error) {
    const qsizetype offset = text.startsWith(u'=') ? 1 : 0;
    ParseError failure{kMaxLength + offset, u"the formula is longer than 8192 characters"_s};
    if (text.size() <= kMaxLength && tokenize(text, offset, notation, tokens, failure))
        return true;
    if (error)
        *error = failure;
    return false;
}

std::optional<Formula> parseTokens(std::span<const Token> tokens, const ParseOptions& options,
                                   ParseError* error) {
    try {
        return Parser(tokens, options).run();
    } catch (const Failure& f) {
        if (error)
            *error = f.error;
    }
    return std::nullopt;
}

namespace {

// Writes a host-free key in place, into room for its longest form, cut to length at the end.
// The mark starts a reference's cells, or doubled stands for itself in the text between: the
// cells' first character is above U+00FF, so no two texts run together into one key.
class KeyWriter {
public:
    // Whether `text` holds the mark, looked for in it.
    static bool holdsMark(QStringView text) { return text.contains(QChar(kMark)); }

    KeyWriter(QStringView text, qsizetype references, QString& key)
        : KeyWriter(text, references, holdsMark(text), key) {}
    // `marked`: whether `text` holds the mark. A text said to hold none that does is written
    // with its marks as they are, within its room, into a key not to be used.
    KeyWriter(QStringView text, qsizetype references, bool marked, QString& key)
        : key_(key)
        , marked_(marked) {
        key.resize((marked_ ? 2 : 1) * text.size() + kCellsLength * references);
        begin_ = out_ = reinterpret_cast<char16_t*>(key.data());
    }

    void appendText(QStringView part) {
        if (!marked_) {
            out_ = std::copy(part.utf16(), part.utf16() + part.size(), out_);
            return;
        }
        for (const QChar c : part) {
            if (c == kMark)
                *out_++ = kMark;
            *out_++ = c.unicode();
        }
    }

    void appendCells(const AreaRef& ref) {
        *out_++ = kMark;
        *out_++ = char16_t(0x100 | int(ref.kind) | int(ref.twoEnded) << 2 |
                           int(ref.firstRow.absolute) << 3 | int(ref.firstColumn.absolute) << 4 |
                           int(ref.lastRow.absolute) << 5 | int(ref.lastColumn.absolute) << 6);
        for (const RefIndex* index :
             {&ref.firstRow, &ref.firstColumn, &ref.lastRow, &ref.lastColumn}) {
            const auto bits = static_cast<std::uint32_t>(index->value);
            *out_++ = char16_t(bits & 0xFFFF);
            *out_++ = char16_t(bits >> 16);
        }
    }

    void finish() { key_.truncate(out_ - begin_); } // the room of the key stays for the next

private:
    static constexpr char16_t kMark = u'\x01';
    // The mark, the kind and four indexes of two halves.
    static constexpr qsizetype kCellsLength = 10;

    QString& key_;
    const bool marked_;
    char16_t* begin_ = nullptr;
    char16_t* out_ = nullptr;
};

// Characters after which the split of a formula does not look ahead into a cell reference: no
// part of a name, number, text, error value or reference ends on them and reads on ("1E-" is
// the one exception, which reads the next character: keyByShape keeps it alike).
bool mayStandBeforeCells(QChar c) {
    constexpr QStringView kBeforeCells = u"(,+-*/^&=<> \n\r!";
    return kBeforeCells.contains(c);
}

// The class of a reference's first character that a look-ahead from before it can tell apart.
int startClass(QChar c) {
    return c == u'$' ? 0 : c.unicode() >= u'0' && c.unicode() <= u'9' ? 1 : 2;
}

} // namespace

bool hostFreeKey(QStringView text, std::span<const Token> tokens, CellPos host, QString& key) {
    KeyWriter out(text, qsizetype(tokens.size()), key);
    qsizetype from = tokens.front().position - tokens.front().spacing.size();
    for (const Token& t : tokens) {
        if (t.kind != TokenKind::Reference)
            continue;
        const auto ref = referenceOf(t, Notation::A1, host);
        if (!ref)
            return false;
        const qsizetype at = t.text.data() - text.data();
        out.appendText(text.sliced(from, at - from));
        from = at + t.text.size();
        out.appendCells(*ref);
    }
    out.appendText(text.sliced(from));
    out.finish();
    return true;
}

bool shapeOf(const QString& text, std::span<const Token> tokens, FormulaShape& shape) {
    shape.text.clear();
    shape.marked = false;
    shape.references.clear();
    const qsizetype start = tokens.front().position - tokens.front().spacing.size();
    for (const Token& t : tokens) {
        if (t.kind != TokenKind::Reference)
            continue;
        const qsizetype at = t.text.data() - text.constData();
        if (at < start || at + t.text.size() > text.size() ||
            (at > start && !mayStandBeforeCells(text[at - 1])))
            return false;
        shape.references.push_back({at, t.text.size()});
    }
    shape.text = text;
    shape.marked = KeyWriter::holdsMark(text);
    return true;
}

bool keyByShape(QStringView text, const FormulaShape& shape, CellPos host, QString& key) {
    if (shape.text.isNull() || text.size() > kMaxLength)
        return false;
    const QStringView model = shape.text;
    // Text that matches the shape holds the mark where the shape's text does, outside cells.
    KeyWriter out(text, qsizetype(shape.references.size()), shape.marked, key);
    qsizetype keyFrom = text.startsWith(u'=') ? 1 : 0; // as tokenizeFormula starts
    qsizetype modelFrom = 0;
    qsizetype from = 0;
    for (const FormulaShape::Cells& cells : shape.references) {
        const QStringView between = model.sliced(modelFrom, cells.at - modelFrom);
        if (text.size() - from < between.size() || text.sliced(from, between.size()) != between)
            return false;
        const qsizetype at = from + between.size();
        const QStringView rest = text.sliced(at);
        // Read as the split reads a reference, where the same text before it has left it.
        if (rest.isEmpty() || startClass(rest[0]) != startClass(model[cells.at]) ||
            !mayStartA1Reference(rest))
            return false;
        Token t;
        const qsizetype length = scanA1Reference(rest, t.area);
        if (length == 0)
            return false;
        t.kind = TokenKind::Reference;
        t.text = rest.first(length);
        const auto ref = referenceOf(t, Notation::A1, host);
        if (!ref)
            return false;
        out.appendText(text.sliced(keyFrom, at - keyFrom));
        out.appendCells(*ref);
        keyFrom = from = at + length;
        modelFrom = cells.at + cells.length;
    }
    if (text.sliced(from) != model.sliced(modelFrom))
        return false;
    out.appendText(text.sliced(keyFrom));
    out.finish();
    return true;
}

namespace {

bool isPlainDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The length of the run of digits at the start of `text` that the split reads as a whole number
// by its digits alone (kExactDigits); 0 otherwise.
qsizetype plainNumberLength(QStringView text) {
    qsizetype length = 0;
    while (length < text.size() && isPlainDigit(text[length]))
        ++length;
    return length <= 15 ? length : 0;
}

// The slots of the layout's tokens: unqualified numbers of plain digits, names and references
// after a character from which the split reads no further into them. Every other token is kept
// as written.
void slotsOf(RecordLayout& layout) {
    const QStringView text = layout.text;
    const Token& first = layout.tokens.front();
    const qsizetype start = first.position - first.spacing.size();
    std::size_t numbers = 0, names = 0, areas = 0;
    for (std::size_t i = 0; i + 1 < layout.tokens.size(); ++i) {
        const Token& t = layout.tokens[i];
        std::size_t* leaf = t.kind == TokenKind::Number      ? &numbers
                            : t.kind == TokenKind::Name      ? &names
                            : t.kind == TokenKind::Reference ? &areas
                                                             : nullptr;
        if (!leaf)
            continue;
        const std::size_t ordinal = (*leaf)++;
        // A token ends where the next one's spacing starts (a number has no text of its own).
        const Token& next = layout.tokens[i + 1];
        const qsizetype at = t.position;
        const qsizetype length = next.position - next.spacing.size() - at;
        if (t.sheet.kind != SheetPrefix::Kind::None || at < start || length <= 0 ||
            at + length > text.size() || (at > start && !mayStandBeforeCells(text[at - 1])) ||
            (t.kind == TokenKind::Number
                 ? plainNumberLength(text.sliced(at, length)) != length
                 : t.text.utf16() != text.utf16() + at || t.text.size() != length))
            continue;
        layout.slots.push_back({at, length, t.kind, ordinal});
    }
}

// The length of the token the split in `notation` reads at the start of `rest` when it is of
// `kind` (a slot's), 0 when it reads another: the split tries an operator, a function's name, a
// reference, a number and a name, in this order. An A1 reference's cells go to `area`.
qsizetype slotTokenLength(QStringView rest, TokenKind kind, Notation notation,
                          std::optional<AreaReference>& area) {
    if (rest.isEmpty())
        return 0;
    const QChar c = rest[0];
    qsizetype word = 0;
    if (isNameStart(c)) {
        word = 1;
        while (word < rest.size() && isNameChar(rest[word]))
            ++word;
        if (word < rest.size() && rest[word] == u'(')
            return 0; // a function's name
    }
    const qsizetype reference = notation == Notation::R1C1  ? scanR1C1Reference(rest)
                                : mayStartA1Reference(rest) ? scanA1Reference(rest, area)
                                                            : 0;
    switch (kind) {
    case TokenKind::Reference:
        return reference;
    case TokenKind::Number:
        return reference == 0 && !isNameStart(c) ? plainNumberLength(rest) : 0;
    case TokenKind::Name: {
        if (reference != 0 || word == 0)
            return 0;
        const QStringView name = rest.first(word);
        return isBooleanWord(name) || looksLikeReference(name) ? 0 : word;
    }
    default:
        return 0;
    }
}

} // namespace

void keepLayout(const QString& text, std::vector<Token>& tokens, FormulaPtr record,
                RecordLayout& layout) {
    // A copy of its own, and the views into the text moved onto it: the text given may not own
    // its characters.
    layout.text = QString(text.constData(), text.size());
    const auto rebased = [&](QStringView& view) {
        const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* at = view.utf16();
        if (!view.isNull() && at >= from && at <= from + text.size())
            view = QStringView(layout.text).sliced(at - from, view.size());
    };
    for (Token& t : tokens)
        for (QStringView* view : {&t.spacing, &t.text, &t.sheet.name, &t.sheet.lastName})
            rebased(*view);
    std::swap(layout.tokens, tokens);
    layout.record = std::move(record);
    layout.slots.clear();
    RecordLayout::Leaves& own = layout.own;
    own.numbers.clear();
    own.names.clear();
    own.areas.clear();
    if (std::any_of(layout.tokens.begin(), layout.tokens.end(),
                    [](const Token& t) { return t.kind == TokenKind::Array; })) {
        layout.tokens.clear();
        return;
    }
    for (int i = 0; i < layout.record->nodeCount(); ++i) {
        const Node& n = layout.record->node(i);
        if (n.kind == NodeKind::Number)
            own.numbers.push_back(n.number);
        else if (n.kind == NodeKind::Name)
            own.names.push_back(layout.record->text(n));
        else if (n.kind == NodeKind::Reference)
            own.areas.push_back(layout.record->area(n));
    }
    slotsOf(layout);
}

namespace {

// Compared inline: most views of a formula's tokens are empty or a few characters long.
bool sameView(QStringView a, QStringView b) {
    return a.size() == b.size() &&
           (a.isEmpty() || std::equal(a.utf16(), a.utf16() + a.size(), b.utf16()));
}

bool samePrefix(const SheetPrefix& a, const SheetPrefix& b) {
    return a.kind == b.kind && (a.kind != SheetPrefix::Kind::Named ||
                                (sameView(a.name, b.name) && sameView(a.lastName, b.lastName)));
}

} // namespace

std::optional<Formula> recordByLayout(std::span<const Token> tokens, RecordLayout& layout,
                                      CellPos host, Notation notation) {
    if (layout.tokens.size() != tokens.size() || !layout.record)
        return std::nullopt;
    // Leaves in token order, which is the order in which the parse adds their nodes.
    RecordLayout::Leaves& leaves = layout.leaves;
    leaves.numbers.clear();
    leaves.names.clear();
    leaves.areas.clear();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const Token& model = layout.tokens[i];
        if (t.kind != model.kind || !sameView(t.spacing, model.spacing) ||
            !samePrefix(t.sheet, model.sheet))
            return std::nullopt;
        switch (t.kind) {
        case TokenKind::Number:
            leaves.numbers.push_back(t.number);
            break;
        case TokenKind::Name:
            leaves.names.push_back(t.text);
            break;
        case TokenKind::Reference: {
            const auto ref = referenceOf(t, notation, host);
            if (!ref)
                return std::nullopt;
            leaves.areas.push_back(*ref);
            break;
        }
        case TokenKind::Array:
            return std::nullopt;
        default:
            if (!sameView(t.text, model.text) || t.boolean != model.boolean ||
                t.error != model.error || t.number != model.number)
                return std::nullopt;
        }
    }
    return withLeaves(*layout.record, leaves.numbers, leaves.names, leaves.areas);
}

std::optional<Formula> recordByText(QStringView text, RecordLayout& layout, CellPos host,
                                    Notation notation) {
    if (layout.tokens.empty() || !layout.record || text.size() > kMaxLength)
        return std::nullopt;
    // An A1 reference kept as written (one with its sheet) reads other cells from another host:
    // A1 text is made so only where every reference is in a slot, read anew.
    if (notation == Notation::A1 &&
        std::size_t(std::count_if(layout.slots.begin(), layout.slots.end(),
                                  [](const RecordLayout::Slot& slot) {
                                      return slot.kind == TokenKind::Reference;
                                  })) != layout.own.areas.size())
        return std::nullopt;
    const QStringView model = layout.text;
    RecordLayout::Leaves& leaves = layout.leaves;
    leaves.numbers.assign(layout.own.numbers.begin(), layout.own.numbers.end());
    leaves.names.assign(layout.own.names.begin(), layout.own.names.end());
    leaves.areas.assign(layout.own.areas.begin(), layout.own.areas.end());
    qsizetype from = 0;
    qsizetype modelFrom = 0;
    for (const RecordLayout::Slot& slot : layout.slots) {
        const QStringView between = model.sliced(modelFrom, slot.at - modelFrom);
        if (text.size() - from < between.size() || text.sliced(from, between.size()) != between)
            return std::nullopt;
        const qsizetype at = from + between.size();
        const QStringView rest = text.sliced(at);
        // Read as the split reads a token where the same text before it has left it, which
        // looks no further than its first character.
        if (rest.isEmpty() || startClass(rest[0]) != startClass(model[slot.at]))
            return std::nullopt;
        Token t;
        const qsizetype length = slotTokenLength(rest, slot.kind, notation, t.area);
        if (length == 0)
            return std::nullopt;
        t.kind = slot.kind;
        t.text = rest.first(length);
        switch (slot.kind) {
        case TokenKind::Number: {
            double value = 0;
            for (const QChar c : t.text)
                value = value * 10 + (c.unicode() - u'0');
            leaves.numbers[slot.leaf] = value;
            break;
        }
        case TokenKind::Name:
            leaves.names[slot.leaf] = t.text;
            break;
        default: {
            const auto ref = referenceOf(t, notation, host);
            if (!ref)
                return std::nullopt;
            leaves.areas[slot.leaf] = *ref;
        }
        }
        from = at + length;
        modelFrom = slot.at + slot.length;
    }
    if (text.sliced(from) != model.sliced(modelFrom))
        return std::nullopt;
    return withLeaves(*layout.record, leaves.numbers, leaves.names, leaves.areas);
}

QString hostFreeKey(QStringView text, std::span<const Token> tokens, CellPos host) {
    QString key;
    key.reserve(text.size() + 16);
    return hostFreeKey(text, tokens, host, key) ? key : QString();
}

std::optional<Formula> parseFormula(QStringView text, const ParseOptions& options,
                                    ParseError* error) {
    std::vector<Token> tokens;
    if (!tokenizeFormula(text, options.notation, tokens, error))
        return std::nullopt;
    return parseTokens(tokens, options, error);
}

} // namespace xl::formula
