#include "xl/formula/Printer.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

// The printer's text: characters written through a pointer into room kept ahead, since
// QString's own appends cost about a hundred instructions each and a workbook's save makes
// millions of them.
class TextOut {
public:
    explicit TextOut(qsizetype room) { grow(room); }

    void append(QStringView text) {
        room(text.size());
        std::memcpy(at_, text.data(), std::size_t(text.size()) * sizeof(char16_t));
        at_ += text.size();
    }
    TextOut& operator+=(QStringView text) {
        append(text);
        return *this;
    }
    TextOut& operator+=(char16_t c) {
        append(c);
        return *this;
    }
    void append(char16_t c) {
        room(1);
        *at_++ = c;
    }
    // `write` puts at most `n` characters at the pointer it is given and returns their end.
    template <typename Write> void write(qsizetype n, Write&& write) {
        room(n);
        at_ = write(at_);
    }
    qsizetype size() const { return at_ - begin_; }
    QStringView since(qsizetype start) const { return QStringView(begin_ + start, at_); }
    QString take() {
        text_.truncate(size());
        return std::move(text_);
    }

private:
    void room(qsizetype n) {
        if (end_ - at_ < n)
            grow(n);
    }
    void grow(qsizetype n) {
        const qsizetype used = size();
        text_.resize(std::max(2 * text_.size(), used + n + 16));
        begin_ = reinterpret_cast<char16_t*>(text_.data());
        at_ = begin_ + used;
        end_ = begin_ + text_.size();
    }

    QString text_;
    char16_t* begin_ = nullptr;
    char16_t* at_ = nullptr;
    char16_t* end_ = nullptr;
};

void appendNumber(QString& out, double n) {
    appendNumberText(out, n);
}
void appendNumber(TextOut& out, double n) {
    char digits[24];
    if (const qsizetype size = wholeNumberDigits(n, digits))
        out.write(size,
                  [&digits, size](char16_t* at) { return std::copy(digits, digits + size, at); });
    else
        out.append(numberToText(n));
}

template <typename Out> void appendQuoted(Out& out, const QString& text) {
    out += u'"';
    if (text.contains(u'"')) {
        QString doubled = text;
        doubled.replace(u"\""_s, u"\"\""_s);
        out += doubled;
    } else {
        out += text;
    }
    out += u'"';
}

template <typename Out> void appendLiteral(Out& out, const Value& v) {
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

QString arrayText(const ValueArray& array) {
    QString s = u"{"_s;
    for (int r = 0; r < array.rows; ++r) {
        if (r > 0)
            s += u';';
        for (int c = 0; c < array.columns; ++c) {
            if (c > 0)
                s += u',';
            appendLiteral(s, array.at(r, c));
        }
    }
    return s + u'}';
}

// Prints into one string: each token is appended where it goes, with no string of its own, as
// a workbook's save prints every formula cell.
class Printer {
public:
    Printer(const Formula& f, Notation notation, CellPos host, const SheetDirectory* sheets)
        : f_(f)
        , notation_(notation)
        , host_(host)
        , sheets_(sheets) {}

    QString run() {
        if (!f_.keptText().isEmpty())
            return u'=' + f_.keptText();
        out_.append(u'=');
        print(f_.root());
        appendSpacing(ordinal_);
        return out_.take();
    }

private:
    // Starts one token: whatever spacing the author typed before it; its text follows.
    void beginToken() { appendSpacing(ordinal_++); }
    void token(QStringView text) {
        beginToken();
        out_.append(text);
    }

    void appendSpacing(int ordinal) {
        const auto& spacing = f_.spacing();
        while (spacingIndex_ < spacing.size() && spacing[spacingIndex_].token < ordinal)
            ++spacingIndex_;
        if (spacingIndex_ < spacing.size() && spacing[spacingIndex_].token == ordinal)
            out_.append(spacing[spacingIndex_].text);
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
            out_.append(u"#REF!");
            return;
        }
        const QString joined = *first + u':' + *last;
        if (quoteSheetName(*first) == *first && quoteSheetName(*last) == *last)
            out_.append(joined);
        else
            out_.append(quoteSheetName(joined));
        out_.append(u'!');
    }

    void appendArea(const AreaRef& area) {
        const AreaReference written = area.at(host_);
        const qsizetype start = out_.size();
        if (notation_ == Notation::A1)
            out_.write(kMaxA1Length, [&written](char16_t* at) { return writeA1(at, written); });
        else
            out_.append(formatR1C1(written, host_));
        const bool collapsed =
            written.kind == AreaReference::Kind::Cells && written.first == written.last;
        if (area.twoEnded && collapsed) {
            const QString end = out_.since(start).toString();
            out_.append(u':');
            out_.append(end);
        }
    }

    void print(const Node& n) {
        switch (n.kind) {
        case NodeKind::Number:
        case NodeKind::Text:
        case NodeKind::Boolean:
        case NodeKind::Error:
            beginToken();
            appendLiteral(out_, f_.literal(n));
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
            out_.append(u"#REF!");
            return;
        case NodeKind::Name:
            beginToken();
            appendSheetPrefix(n.sheet);
            out_.append(f_.text(n));
            return;
        case NodeKind::Array:
            token(arrayText(f_.array(n)));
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
            token(operatorText(Operator::Percent));
    }

    void printCall(const Node& n) {
        beginToken();
        if (n.function == FunctionId::Unknown)
            out_.append(f_.text(n));
        else
            out_.append(QStringView(functionInfo(n.function).name));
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
    static constexpr qsizetype kTypicalLength = 128;
    const SheetDirectory* sheets_;
    TextOut out_{kTypicalLength};
    int ordinal_ = 0;
    std::size_t spacingIndex_ = 0;
    std::vector<std::pair<SheetId, QString>> prefixes_;
};

} // namespace

QString printFormula(const Formula& formula, Notation notation, CellPos host,
                     const SheetDirectory* sheets) {
    return Printer(formula, notation, host, sheets).run();
}

} // namespace xl::formula
