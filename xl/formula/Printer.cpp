#include "xl/formula/Printer.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

QString quoteText(const QString& text) {
    QString doubled = text;
    doubled.replace(u"\""_s, u"\"\""_s);
    return u'"' + doubled + u'"';
}

QString literalText(const Value& v) {
    switch (v.type()) {
    case Value::Type::Text:
        return quoteText(v.text());
    case Value::Type::Number:
        return numberToText(v.number());
    default:
        return v.toString();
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
            s += literalText(array.at(r, c));
        }
    }
    return s + u'}';
}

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
        out_ = u"="_s;
        print(f_.root());
        out_ += spacingBefore(ordinal_);
        return out_;
    }

private:
    // Emits one token, preceded by whatever spacing the author typed before it.
    void token(const QString& text) {
        out_ += spacingBefore(ordinal_++);
        out_ += text;
    }

    QString spacingBefore(int ordinal) {
        const auto& spacing = f_.spacing();
        while (spacingIndex_ < spacing.size() && spacing[spacingIndex_].token < ordinal)
            ++spacingIndex_;
        if (spacingIndex_ < spacing.size() && spacing[spacingIndex_].token == ordinal)
            return spacing[spacingIndex_].text;
        return {};
    }

    QString sheetPrefix(SheetId sheet) const {
        if (sheet == kThisSheet)
            return {};
        const auto name =
            sheets_ && sheet != kDeletedSheet ? sheets_->sheetName(sheet) : std::nullopt;
        return name ? quoteSheetName(*name) + u'!' : u"#REF!"_s;
    }

    // "Sheet1:Sheet3!", or "'First sheet:Last'!" quoted as one when either name needs quotes;
    // #REF! once either end is gone.
    QString spanPrefix(const AreaRef& area) const {
        const auto first = sheets_ ? sheets_->sheetName(area.sheet) : std::nullopt;
        const auto last = sheets_ ? sheets_->sheetName(area.lastSheet) : std::nullopt;
        if (!first || !last)
            return u"#REF!"_s;
        const QString joined = *first + u':' + *last;
        if (quoteSheetName(*first) == *first && quoteSheetName(*last) == *last)
            return joined + u'!';
        return quoteSheetName(joined) + u'!';
    }

    QString areaText(const AreaRef& area) const {
        const AreaReference written = area.at(host_);
        const QString text =
            notation_ == Notation::A1 ? formatA1(written) : formatR1C1(written, host_);
        const bool collapsed =
            written.kind == AreaReference::Kind::Cells && written.first == written.last;
        return area.twoEnded && collapsed ? text + u':' + text : text;
    }

    void print(const Node& n) {
        switch (n.kind) {
        case NodeKind::Number:
        case NodeKind::Text:
        case NodeKind::Boolean:
        case NodeKind::Error:
            token(literalText(f_.literal(n)));
            return;
        case NodeKind::Missing:
            return;
        case NodeKind::Reference: {
            const AreaRef& area = f_.area(n);
            token((area.spansSheets() ? spanPrefix(area) : sheetPrefix(area.sheet)) +
                  areaText(area));
            return;
        }
        case NodeKind::ReferenceError:
            token(sheetPrefix(n.sheet) + u"#REF!"_s);
            return;
        case NodeKind::Name:
            token(sheetPrefix(n.sheet) + f_.text(n));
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
            token(u"("_s);
            print(f_.child(n, 0));
            token(u")"_s);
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
        const QString name = n.function == FunctionId::Unknown
                                 ? f_.text(n)
                                 : QString::fromUtf16(functionInfo(n.function).name);
        token(name + u'(');
        for (int i = 0; i < n.childCount; ++i) {
            if (i > 0)
                token(u","_s);
            print(f_.child(n, i));
        }
        token(u")"_s);
    }

    const Formula& f_;
    Notation notation_;
    CellPos host_;
    const SheetDirectory* sheets_;
    QString out_;
    int ordinal_ = 0;
    std::size_t spacingIndex_ = 0;
};

} // namespace

QString printFormula(const Formula& formula, Notation notation, CellPos host,
                     const SheetDirectory* sheets) {
    return Printer(formula, notation, host, sheets).run();
}

} // namespace xl::formula
