#include "xl/formula/Lexer.h"

#include <array>

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

bool isSpace(QChar c) {
    return c == u' ' || c == u'\n' || c == u'\r';
}
bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

constexpr std::array kErrorLiterals{u"#NULL!", u"#DIV/0!", u"#VALUE!", u"#REF!",
                                    u"#NAME?", u"#NUM!",   u"#N/A"};
constexpr QStringView kRefError = u"#REF!";
// Whole numbers of up to this many digits are below 2^53: every step of their sum is exact.
constexpr qsizetype kExactDigits = 15;

class Lexer {
public:
    Lexer(QStringView text, qsizetype start, Notation notation, ParseError& error)
        : s_(text)
        , i_(start)
        , notation_(notation)
        , error_(error) {}

    // Each token is read in its place in `tokens`.
    bool run(std::vector<Token>& tokens) {
        tokens.clear();
        for (;;) {
            Token& t = tokens.emplace_back();
            if (!next(t))
                return false;
            if (t.kind == TokenKind::End)
                return true;
        }
    }

private:
    QStringView rest() const { return s_.sliced(i_); }
    bool atEnd() const { return i_ >= s_.size(); }
    QChar peek(qsizetype ahead = 0) const {
        return i_ + ahead < s_.size() ? s_[i_ + ahead] : QChar();
    }
    bool startsWith(QStringView prefix) const {
        return rest().startsWith(prefix, Qt::CaseInsensitive);
    }

    bool fail(qsizetype position, const QString& message) {
        error_ = {position, message};
        return false;
    }

    qsizetype scanReference(QStringView text) const {
        return notation_ == Notation::A1 ? scanA1Reference(text) : scanR1C1Reference(text);
    }
    // The reference at the start of the rest into `t`, with its area where it was read (A1).
    bool readReference(Token& t) {
        if (notation_ == Notation::A1 && !mayStartA1Reference(rest()))
            return false;
        const qsizetype length =
            notation_ == Notation::A1 ? scanA1Reference(rest(), t.area) : scanR1C1Reference(rest());
        if (length == 0)
            return false;
        t.kind = TokenKind::Reference;
        t.text = rest().first(length);
        i_ += length;
        return true;
    }

    bool next(Token& t) {
        const qsizetype spaceStart = i_;
        while (!atEnd() && isSpace(peek()))
            ++i_;
        t.spacing = s_.sliced(spaceStart, i_ - spaceStart);
        t.position = i_;
        if (atEnd()) {
            t.kind = TokenKind::End;
            return true;
        }
        const QChar c = peek();
        switch (c.unicode()) {
        case u'"':
            return readText(t);
        case u'{':
            return readArray(t);
        case u'#':
            return readHash(t);
        case u'\'':
            return readQuotedSheet(t);
        case u'(':
            return single(t, TokenKind::OpenParen);
        case u')':
            return single(t, TokenKind::CloseParen);
        case u',':
            return single(t, TokenKind::Comma);
        default:
            break;
        }
        if (readOperator(t) || readFunctionName(t) || readReference(t))
            return true;
        if (isDigit(c) || c == u'.')
            return readNumber(t);
        if (isNameStart(c))
            return readIdentifier(t);
        return fail(i_, u"unexpected character '%1'"_s.arg(c));
    }

    bool single(Token& t, TokenKind kind) {
        t.kind = kind;
        ++i_;
        return true;
    }

    // The operator's text is a view of the formula text.
    bool readOperator(Token& t) {
        qsizetype length = 1;
        switch (peek().unicode()) {
        case u'<':
            length = peek(1) == u'>' || peek(1) == u'=' ? 2 : 1;
            break;
        case u'>':
            length = peek(1) == u'=' ? 2 : 1;
            break;
        case u'+':
        case u'-':
        case u'*':
        case u'/':
        case u'^':
        case u'&':
        case u'%':
        case u'=':
        case u':':
            break;
        default:
            return false;
        }
        t.kind = TokenKind::Operator;
        t.text = s_.sliced(i_, length);
        i_ += length;
        return true;
    }

    // "text" with "" standing for one quote; `out` views the content, in the formula text or,
    // where quotes were doubled, in `storage`.
    bool readQuoted(QChar quote, QString& storage, QStringView& out) {
        const qsizetype start = i_++;
        bool doubled = false;
        for (;;) {
            if (atEnd())
                return fail(start, u"unterminated quoted text"_s);
            if (s_[i_++] != quote)
                continue;
            if (peek() != quote)
                break;
            doubled = true;
            ++i_;
        }
        out = s_.sliced(start + 1, i_ - start - 2);
        if (doubled) {
            storage = out.toString().replace(QString(2, quote), QString(quote));
            out = storage;
        }
        return true;
    }

    bool readText(Token& t) {
        t.kind = TokenKind::Text;
        return readQuoted(u'"', t.unquoted, t.text);
    }

    bool readNumber(Token& t) {
        const qsizetype start = i_;
        qsizetype digits = 0;
        while (isDigit(peek()))
            ++i_, ++digits;
        if (peek() == u'.') {
            ++i_;
            while (isDigit(peek()))
                ++i_, ++digits;
        }
        if (digits == 0)
            return fail(start, u"malformed number"_s);
        if ((peek() == u'E' || peek() == u'e') &&
            (isDigit(peek(1)) || ((peek(1) == u'+' || peek(1) == u'-') && isDigit(peek(2))))) {
            i_ += 2;
            while (isDigit(peek()))
                ++i_;
        }
        t.kind = TokenKind::Number;
        // Most numbers in formulas are small whole numbers (a column index, a count): their
        // digits give the value exactly, without the general conversion.
        if (i_ - start == digits && digits <= kExactDigits) {
            double value = 0;
            for (qsizetype k = start; k < i_; ++k)
                value = value * 10 + (s_[k].unicode() - u'0');
            t.number = value;
            return true;
        }
        bool ok = false;
        t.number = s_.sliced(start, i_ - start).toDouble(&ok);
        return ok ? true : fail(start, u"number out of range"_s);
    }

    // "Sheet1:Sheet3!A1": a second sheet name and "!" from `at`.
    bool isReferenceAcrossSheets(qsizetype at) const {
        const qsizetype start = at;
        while (at < s_.size() && isNameChar(s_[at]))
            ++at;
        return at > start && at < s_.size() && s_[at] == u'!';
    }

    // A name followed by "(": the name of a function. No reference runs on into a name
    // character or a "(", so the name is not tried as one.
    bool readFunctionName(Token& t) {
        if (!isNameStart(peek()))
            return false;
        const qsizetype end = nameCharsEnd(i_ + 1);
        if (end == s_.size() || s_[end] != u'(')
            return false;
        t.kind = TokenKind::Function;
        t.text = s_.sliced(i_, end - i_);
        i_ = end + 1;
        return true;
    }

    // The end of the run of name characters from `from`. A word is tried as a function's name
    // before it is read as a name: the run is scanned once for both.
    qsizetype nameCharsEnd(qsizetype from) {
        if (from != wordFrom_) {
            wordFrom_ = from;
            wordEnd_ = from;
            while (wordEnd_ < s_.size() && isNameChar(s_[wordEnd_]))
                ++wordEnd_;
        }
        return wordEnd_;
    }

    QStringView readNameChars() {
        const qsizetype start = i_;
        if (!atEnd() && isNameChar(peek()))
            i_ = nameCharsEnd(i_ + 1);
        return s_.sliced(start, i_ - start);
    }

    bool readIdentifier(Token& t) {
        const qsizetype start = i_;
        const QStringView word = readNameChars();
        if (peek() == u':' && isReferenceAcrossSheets(i_ + 1)) {
            ++i_;
            const QStringView last = readNameChars();
            ++i_; // the "!"
            return readQualified(t, {SheetPrefix::Kind::Named, word, last});
        }
        if (peek() == u'!') {
            ++i_;
            return readQualified(t, {SheetPrefix::Kind::Named, word, {}});
        }
        // A word before "(" was taken as a function's name already (readFunctionName).
        if ((word.size() == 4 || word.size() == 5) && isBooleanWord(word)) {
            t.kind = TokenKind::Boolean;
            t.boolean = word.size() == 4;
            return true;
        }
        // The word starts and goes on with name characters and is no TRUE or FALSE: of the
        // checks of a valid name only that it looks like no reference remains (every reference
        // starts in ASCII).
        if (word[0].unicode() < 0x80 && looksLikeReference(word))
            return fail(start, u"'%1' is not a valid name"_s.arg(word));
        t.kind = TokenKind::Name;
        t.text = word;
        return true;
    }

    bool makeName(Token& t, qsizetype start, QStringView word) {
        if (!isValidName(word))
            return fail(start, u"'%1' is not a valid name"_s.arg(word));
        t.kind = TokenKind::Name;
        t.text = word;
        return true;
    }

    bool readQuotedSheet(Token& t) {
        const qsizetype start = i_;
        QStringView name;
        if (!readQuoted(u'\'', t.unquoted, name))
            return false;
        if (peek() != u'!')
            return fail(i_, u"'!' expected after a quoted sheet name"_s);
        ++i_;
        // No sheet name holds a colon: 'First sheet:Last'!A1 names two.
        if (const qsizetype colon = name.indexOf(u':'); colon >= 0) {
            const QStringView last = name.sliced(colon + 1);
            name.truncate(colon);
            if (name.isEmpty() || last.isEmpty() || last.contains(u':'))
                return fail(start, u"malformed sheet names '%1:%2'"_s.arg(name.toString(),
                                                                          last.toString()));
            return readQualified(t, {SheetPrefix::Kind::Named, name, last});
        }
        return readQualified(t, {SheetPrefix::Kind::Named, name, {}});
    }

    // What follows "Sheet!": a reference, #REF! or a name.
    bool readQualified(Token& t, SheetPrefix sheet) {
        t.sheet = sheet;
        if (readReference(t))
            return true;
        if (!t.sheet.lastName.isEmpty())
            return fail(i_, u"cells expected after the sheets '%1:%2'"_s.arg(
                                t.sheet.name.toString(), t.sheet.lastName.toString()));
        if (startsWith(kRefError)) {
            t.kind = TokenKind::ReferenceError;
            i_ += kRefError.size();
            return true;
        }
        if (!atEnd() && isNameStart(peek())) {
            const qsizetype start = i_;
            return makeName(t, start, readNameChars());
        }
        return fail(i_, u"reference expected after the sheet name"_s);
    }

    // An error literal, or "#REF!" standing for a deleted sheet before a reference.
    bool readHash(Token& t) {
        for (QStringView literal : kErrorLiterals) {
            if (!startsWith(literal))
                continue;
            i_ += literal.size();
            // "#REF!" directly before a reference or a name stands for a deleted sheet.
            const bool qualifies = scanReference(rest()) > 0 || startsWith(kRefError) ||
                                   (!atEnd() && isNameStart(peek()));
            if (literal == kRefError && qualifies)
                return readQualified(t, {SheetPrefix::Kind::Deleted, {}, {}});
            t.kind = TokenKind::Error;
            t.error = *errorFromText(literal);
            return true;
        }
        return fail(i_, u"unknown error value"_s);
    }

    bool readArrayElement(Value& out) {
        const QChar c = peek();
        if (c == u'"') {
            QString storage;
            QStringView text;
            if (!readQuoted(u'"', storage, text))
                return false;
            out = text.toString();
            return true;
        }
        if (c == u'#') {
            for (QStringView literal : kErrorLiterals) {
                if (startsWith(literal)) {
                    i_ += literal.size();
                    out = *errorFromText(literal);
                    return true;
                }
            }
            return fail(i_, u"unknown error value"_s);
        }
        for (const bool b : {true, false}) {
            const QStringView word = b ? QStringView(u"TRUE") : QStringView(u"FALSE");
            if (startsWith(word) && !isNameChar(peek(word.size()))) {
                i_ += word.size();
                out = b;
                return true;
            }
        }
        const bool negative = c == u'-';
        if (c == u'-' || c == u'+')
            ++i_;
        Token number;
        if (!readNumber(number))
            return false;
        out = negative ? -number.number : number.number;
        return true;
    }

    bool readArray(Token& t) {
        const qsizetype start = i_++;
        ValueArray array;
        int column = 0;
        array.rows = 1;
        for (;;) {
            Value v;
            if (!readArrayElement(v))
                return false;
            array.values.push_back(std::move(v));
            ++column;
            const QChar separator = peek();
            ++i_;
            if (separator == u',')
                continue;
            if (array.rows == 1)
                array.columns = column;
            else if (column != array.columns)
                return fail(start, u"array constant rows differ in length"_s);
            if (separator == u'}')
                break;
            if (separator != u';')
                return fail(i_ - 1, u"malformed array constant"_s);
            ++array.rows;
            column = 0;
        }
        t.kind = TokenKind::Array;
        t.array = std::make_unique<ValueArray>(std::move(array));
        return true;
    }

    QStringView s_;
    qsizetype i_ = 0;
    qsizetype wordFrom_ = -1; // nameCharsEnd's last run
    qsizetype wordEnd_ = 0;
    Notation notation_;
    ParseError& error_;
};

} // namespace

bool tokenize(QStringView text, qsizetype start, Notation notation, std::vector<Token>& tokens,
              ParseError& error) {
    return Lexer(text, start, notation, error).run(tokens);
}

} // namespace xl::formula
