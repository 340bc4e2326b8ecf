#include "xl/formula/Printer.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

// The printer's text: characters written through a pointer into room kept ahead, since
// QString's own appends cost about a hundred instructions each and a workbook's save makes
// millions of them. The room is the thread's own and lasts from one formula to the next, so
// that printing grows it only while it meets longer formulas than before; the result is a
// string of the text's own length. The short pieces most tokens are (operators, names,
// digits) are copied in a loop here rather than through a call to memcpy.
class TextOut {
public:
    TextOut()
        : text_(std::exchange(spare_, {})) { // a print within a print finds no room to share
        begin_ = at_ = text_.data();
        end_ = begin_ + text_.size();
    }
    ~TextOut() { spare_ = std::move(text_); }
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    // Room for `n` more characters at the pointer returned; advance() moves past those written.
    char16_t* room(qsizetype n) {
        if (end_ - at_ < n)
            grow(n);
        return at_;
    }
    void advance(char16_t* end) { at_ = end; }

    void append(char16_t c) {
        room(1);
        *at_++ = c;
    }
    void append(const char16_t* text, qsizetype n) {
        room(n);
        at_ = copy(text, n, at_);
    }
    void append(QStringView text) { append(text.utf16(), text.size()); }
    // A text constant, its length known where it is written.
    template <std::size_t N> void appendConstant(const char16_t (&text)[N]) {
        room(N - 1);
        for (std::size_t i = 0; i + 1 < N; ++i)
            *at_++ = text[i];
    }
    // A text that ends with a NUL (the function catalogue's names), copied as it is measured:
    // room for a short one at once, a character at a time past it.
    void appendTerminated(const char16_t* text) {
        constexpr qsizetype kShort = 24;
        room(kShort);
        for (const char16_t* end = at_ + kShort; *text && at_ != end;)
            *at_++ = *text++;
        while (*text)
            append(*text++);
    }
    TextOut& operator+=(QStringView text) {
        append(text);
        return *this;
    }
    TextOut& operator+=(char16_t c) {
        append(c);
        return *this;
    }
    QString text() const { return QString(reinterpret_cast<const QChar*>(begin_), at_ - begin_); }
    qsizetype size() const { return at_ - begin_; }

    static char16_t* copy(const char16_t* from, qsizetype n, char16_t* to) {
        if (n > 16) {
            std::memcpy(to, from, std::size_t(n) * sizeof(char16_t));
            return to + n;
        }
        for (qsizetype i = 0; i < n; ++i)
            to[i] = from[i];
        return to + n;
    }

private:
    void grow(qsizetype n) {
        const qsizetype used = at_ - begin_;
        text_.resize(std::max({2 * text_.size(), std::size_t(used + n), std::size_t(256)}));
        begin_ = text_.data();
        at_ = begin_ + used;
        end_ = begin_ + text_.size();
    }

    static thread_local std::vector<char16_t> spare_;
    std::vector<char16_t> text_;
    char16_t* begin_ = nullptr;
    char16_t* at_ = nullptr;
    char16_t* end_ = nullptr;
};

thread_local std::vector<char16_t> TextOut::spare_;

void appendNumber(TextOut& out, double n) {
    // Most numbers in formulas are small whole ones (column numbers, lengths, counts): their
    // digits straight away, the same as the general rule below gives them.
    if (n >= 0 && n < 1000) {
        const int whole = static_cast<int>(n);
        if (whole == n) {
            char16_t* at = out.room(3);
            if (whole >= 100)
                *at++ = char16_t(u'0' + whole / 100);
            if (whole >= 10)
                *at++ = char16_t(u'0' + whole / 10 % 10);
            *at++ = char16_t(u'0' + whole % 10);
            out.advance(at);
            return;
        }
    }
    char digits[24];
    if (const qsizetype size = wholeNumberDigits(n, digits)) {
        char16_t* at = out.room(size);
        for (qsizetype i = 0; i < size; ++i)
            at[i] = char16_t(digits[i]);
        out.advance(at + size);
    } else {
        out.append(numberToText(n));
    }
}

// "text" with its quotes doubled.
void appendQuoted(TextOut& out, const QString& text) {
    char16_t* at = out.room(2 * text.size() + 2);
    *at++ = u'"';
    const char16_t* from = QStringView(text).utf16();
    for (const char16_t* end = from + text.size(); from != end; ++from) {
        const char16_t c = *from;
        *at++ = c;
        if (c == u'"')
            *at++ = u'"';
    }
    *at++ = u'"';
    out.advance(at);
}

void appendLiteral(TextOut& out, const Value& v) {
    switch (v.type()) {
    case Value::Type::Text:
        appendQuoted(out, v.text());
        return;
    case Value::Type::Number:
        appendNumber(out, v.number());
        return;
    default:
        out += v.toString();
        return;
    }
}

void appendArray(TextOut& out, const ValueArray& array) {
    out.append(u'{');
    for (int r = 0; r < array.rows; ++r) {
        if (r > 0)
            out.append(u';');
        for (int c = 0; c < array.columns; ++c) {
            if (c > 0)
                out.append(u',');
            appendLiteral(out, array.at(r, c));
        }
    }
    out.append(u'}');
}

} // namespace

char16_t* writeAreaA1(char16_t* out, const AreaRef& area, CellPos host) {
    const AreaReference written = area.at(host);
    char16_t* end = writeA1(out, written);
    // An area written with both ends that resolves to one cell keeps both ("A1:A1").
    if (area.twoEnded && written.kind == AreaReference::Kind::Cells &&
        written.first == written.last) {
        const qsizetype size = end - out;
        *end++ = u':';
        end = TextOut::copy(out, size, end);
    }
    return end;
}

namespace {

// Prints into one string: each token is appended where it goes, with no string of its own, as
// a workbook's save prints every formula cell.
class Printer {
public:
    Printer(const Formula& f, Notation notation, CellPos host, const SheetDirectory* sheets)
        : f_(f)
        , notation_(notation)
        , host_(host)
        , sheets_(sheets) {
        nextSpaced_ = f.spacing().empty() ? kNoToken : f.spacing().front().token;
    }

    QString run() {
        if (!f_.keptText().isEmpty())
            return u'=' + f_.keptText();
        out_.append(u'=');
        print(f_.root());
        appendSpacing(ordinal_);
        return out_.text();
    }

    // The A1 text without its "=" and its references left out, where they stand noted.
    A1Pieces runPieces() {
        A1Pieces pieces;
        if (!f_.keptText().isEmpty()) {
            pieces.text = f_.keptText();
            return pieces;
        }
        slots_ = &pieces.slots;
        print(f_.root());
        appendSpacing(ordinal_);
        pieces.text = out_.text();
        return pieces;
    }

private:
    static constexpr int kNoToken = std::numeric_limits<int>::max();

    // Starts one token: whatever spacing the author typed before it; its text follows.
    void beginToken() { appendSpacing(ordinal_++); }
    template <std::size_t N> void token(const char16_t (&text)[N]) {
        beginToken();
        out_.appendConstant(text);
    }
    void token(QStringView text) {
        beginToken();
        out_.append(text);
    }

    // Most formulas have no spacing, and most tokens of the others none before them: only a
    // token at or past the next spaced one looks further.
    void appendSpacing(int ordinal) {
        if (ordinal < nextSpaced_)
            return;
        const auto& spacing = f_.spacing();
        while (spacingIndex_ < spacing.size() && spacing[spacingIndex_].token < ordinal)
            ++spacingIndex_;
        if (spacingIndex_ < spacing.size() && spacing[spacingIndex_].token == ordinal)
            out_.append(spacing[spacingIndex_].text);
        nextSpaced_ = spacingIndex_ < spacing.size() ? spacing[spacingIndex_].token : kNoToken;
        if (nextSpaced_ == ordinal)
            nextSpaced_ = ordinal + 1; // printed; the next token looks again
    }

    // "Sheet!" or "'My sheet'!", looked up once per sheet and formula.
    void appendSheetPrefix(SheetId sheet) {
        if (sheet == kThisSheet)
            return;
        for (const auto& [id, prefix] : prefixes_)
            if (id == sheet) {
                out_.append(prefix);
                return;
            }
        const auto name =
            sheets_ && sheet != kDeletedSheet ? sheets_->sheetName(sheet) : std::nullopt;
        prefixes_.emplace_back(sheet, name ? quoteSheetName(*name) + u'!' : u"#REF!"_s);
        out_.append(prefixes_.back().second);
    }

    // "Sheet1:Sheet3!", or "'First sheet:Last'!" quoted as one when either name needs quotes;
    // #REF! once either end is gone.
    void appendSpanPrefix(const AreaRef& area) {
        const auto first = sheets_ ? sheets_->sheetName(area.sheet) : std::nullopt;
        const auto last = sheets_ ? sheets_->sheetName(area.lastSheet) : std::nullopt;
        if (!first || !last) {
            out_.appendConstant(u"#REF!");
            return;
        }
        const QString joined = *first + u':' + *last;
        if (quoteSheetName(*first) == *first && quoteSheetName(*last) == *last)
            out_.append(joined);
        else
            out_.append(quoteSheetName(joined));
        out_.append(u'!');
    }

    // An area written with both ends that resolves to one cell keeps both ("A1:A1").
    void appendArea(const AreaRef& area) {
        if (slots_) {
            slots_->push_back({out_.size(), area});
            return;
        }
        if (notation_ == Notation::A1) {
            out_.advance(writeAreaA1(out_.room(2 * kMaxA1Length + 1), area, host_));
            return;
        }
        const AreaReference written = area.at(host_);
        const bool repeated = area.twoEnded && written.kind == AreaReference::Kind::Cells &&
                              written.first == written.last;
        const QString text = formatR1C1(written, host_);
        out_.append(text);
        if (repeated) {
            out_.append(u':');
            out_.append(text);
        }
    }

    void print(const Node& n) {
        switch (n.kind) {
        case NodeKind::Number:
            beginToken();
            appendNumber(out_, n.number);
            return;
        case NodeKind::Text:
            beginToken();
            appendQuoted(out_, f_.text(n));
            return;
        case NodeKind::Boolean:
            if (n.index != 0)
                token(u"TRUE");
            else
                token(u"FALSE");
            return;
        case NodeKind::Error:
            token(errorText(static_cast<ErrorValue>(n.index)));
            return;
        case NodeKind::Missing:
            return;
        case NodeKind::Reference: {
            const AreaRef& area = f_.area(n);
            beginToken();
            if (area.spansSheets())
                appendSpanPrefix(area);
            else
                appendSheetPrefix(area.sheet);
            appendArea(area);
            return;
        }
        case NodeKind::ReferenceError:
            beginToken();
            appendSheetPrefix(n.sheet);
            out_.appendConstant(u"#REF!");
            return;
        case NodeKind::Name:
            beginToken();
            appendSheetPrefix(n.sheet);
            out_.append(f_.text(n));
            return;
        case NodeKind::Array:
            beginToken();
            appendArray(out_, f_.array(n));
            return;
        case NodeKind::Unary:
            printUnary(n);
            return;
        case NodeKind::Binary:
            printBinary(n);
            return;
        case NodeKind::Parenthesis:
            token(u"(");
            print(f_.child(n, 0));
            token(u")");
            return;
        case NodeKind::Function:
            printCall(n);
            return;
        }
    }

    // Chains of operators ("1+2+3…", "--1") make deep trees; they are walked in a loop so that
    // the longest formulas cannot exhaust the stack.
    void printBinary(const Node& n) {
        QVarLengthArray<const Node*, 16> spine;
        const Node* left = &n;
        for (; left->kind == NodeKind::Binary; left = &f_.child(*left, 0))
            spine.push_back(left);
        print(*left);
        for (auto it = spine.rbegin(); it != spine.rend(); ++it) {
            if ((*it)->op == Operator::Intersection)
                out_.append(u' '); // the blank is the operator, not a token
            else
                token(operatorText((*it)->op));
            print(f_.child(**it, 1));
        }
    }

    void printUnary(const Node& n) {
        const bool postfix = n.op == Operator::Percent;
        const Node* operand = &n;
        int percents = 0;
        for (; operand->kind == NodeKind::Unary && (operand->op == Operator::Percent) == postfix;
             operand = &f_.child(*operand, 0)) {
            if (postfix)
                ++percents;
            else
                token(operatorText(operand->op));
        }
        print(*operand);
        for (int i = 0; i < percents; ++i)
            token(u"%");
    }

    void printCall(const Node& n) {
        beginToken();
        if (n.function == FunctionId::Unknown)
            out_.append(f_.text(n));
        else
            out_.appendTerminated(functionInfo(n.function).name);
        out_.append(u'(');
        for (int i = 0; i < n.childCount; ++i) {
            if (i > 0)
                token(u",");
            print(f_.child(n, i));
        }
        token(u")");
    }

    const Formula& f_;
    Notation notation_;
    CellPos host_;
    const SheetDirectory* sheets_;
    TextOut out_;
    int ordinal_ = 0;
    std::size_t spacingIndex_ = 0;
    int nextSpaced_ = kNoToken; // no token before this one has spacing left to print
    std::vector<std::pair<SheetId, QString>> prefixes_;
    std::vector<A1Pieces::Slot>* slots_ = nullptr; // where the references go, when split
};

} // namespace

QString printFormula(const Formula& formula, Notation notation, CellPos host,
                     const SheetDirectory* sheets) {
    return Printer(formula, notation, host, sheets).run();
}

A1Pieces printA1Pieces(const Formula& formula, const SheetDirectory* sheets) {
    return Printer(formula, Notation::A1, CellPos{1, 1}, sheets).runPieces();
}

} // namespace xl::formula
