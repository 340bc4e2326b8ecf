#include "xl/formula/Printer.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

void appendQuoted(QString& out, const QString& text) {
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

void appendLiteral(QString& out, const Value& v) {
    switch (v.type()) {
    case Value::Type::Text:
        appendQuoted(out, v.text());
        return;
    case Value::Type::Number:
        appendNumberText(out, v.number());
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
        constexpr qsizetype kTypicalLength = 64;
        out_.reserve(kTypicalLength);
        out_ += u'=';
        print(f_.root());
        appendSpacing(ordinal_);
        return std::move(out_);
    }

private:
    // Starts one token: whatever spacing the author typed before it; its text follows.
    void beginToken() { appendSpacing(ordinal_++); }
    void token(QStringView text) {
        beginToken();
        out_ += text;
    }

    void appendSpacing(int ordinal) {
        const auto& spacing = f_.spacing();
        while (spacingIndex_ < spacing.size() && spacing[spacingIndex_].token < ordinal)
            ++spacingIndex_;
        if (spacingIndex_ < spacing.size() && spacing[spacingIndex_].token == ordinal)
            out_ += spacing[spacingIndex_].text;
    }

    // "Sheet!" or "'My sheet'!", looked up once per sheet and formula.
    void appendSheetPrefix(SheetId sheet) {
        if (sheet == kThisSheet)
            return;
        for (const auto& [id, prefix] : prefixes_)
            if (id == sheet) {
                out_ += prefix;
                return;
            }
        const auto name =
            sheets_ && sheet != kDeletedSheet ? sheets_->sheetName(sheet) : std::nullopt;
        prefixes_.emplace_back(sheet, name ? quoteSheetName(*name) + u'!' : u"#REF!"_s);
        out_ += prefixes_.back().second;
    }

    // "Sheet1:Sheet3!", or "'First sheet:Last'!" quoted as one when either name needs quotes;
    // #REF! once either end is gone.
    void appendSpanPrefix(const AreaRef& area) {
        const auto first = sheets_ ? sheets_->sheetName(area.sheet) : std::nullopt;
        const auto last = sheets_ ? sheets_->sheetName(area.lastSheet) : std::nullopt;
        if (!first || !last) {
            out_ += u"#REF!"_s;
            return;
        }
        const QString joined = *first + u':' + *last;
        if (quoteSheetName(*first) == *first && quoteSheetName(*last) == *last)
            out_ += joined;
        else
            out_ += quoteSheetName(joined);
        out_ += u'!';
    }

    void appendArea(const AreaRef& area) {
        const AreaReference written = area.at(host_);
        const qsizetype start = out_.size();
        if (notation_ == Notation::A1)
            appendA1(out_, written);
        else
            out_ += formatR1C1(written, host_);
        const bool collapsed =
            written.kind == AreaReference::Kind::Cells && written.first == written.last;
        if (area.twoEnded && collapsed) {
            const QString end = out_.mid(start);
            out_ += u':';
            out_ += end;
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
            out_ += u"#REF!"_s;
            return;
        case NodeKind::Name:
            beginToken();
            appendSheetPrefix(n.sheet);
            out_ += f_.text(n);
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
        std::vector<const Node*> spine;
        const Node* left = &n;
        for (; left->kind == NodeKind::Binary; left = &f_.child(*left, 0))
            spine.push_back(left);
        print(*left);
        for (auto it = spine.rbegin(); it != spine.rend(); ++it) {
            if ((*it)->op == Operator::Intersection)
                out_ += u' '; // the blank is the operator, not a token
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
            out_ += f_.text(n);
        else
            out_ += QStringView(functionInfo(n.function).name);
        out_ += u'(';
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
    QString out_;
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
