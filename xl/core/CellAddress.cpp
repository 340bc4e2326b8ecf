#include "xl/core/CellAddress.h"

#include <algorithm>
#include <charconv>

namespace xl {

std::optional<Rect> Rect::intersected(const Rect& o) const {
    if (!intersects(o))
        return std::nullopt;
    return Rect{std::max(top, o.top), std::max(left, o.left), std::min(bottom, o.bottom),
                std::min(right, o.right)};
}

Rect Rect::united(const Rect& o) const {
    return {std::min(top, o.top), std::min(left, o.left), std::max(bottom, o.bottom),
            std::max(right, o.right)};
}

QString columnLetters(int column) {
    QString s;
    while (column > 0) {
        const int rem = (column - 1) % 26;
        s.prepend(QChar(u'A' + rem));
        column = (column - 1) / 26;
    }
    return s;
}

namespace {

// QChar::toUpper, without the character tables for ASCII, which nearly every reference is.
char16_t upperCase(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x80)
        return c.toUpper().unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - 0x20) : u;
}

} // namespace

int columnNumber(QStringView letters) {
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int n = 0;
    for (QChar c : letters) {
        const char16_t u = upperCase(c);
        if (u < u'A' || u > u'Z')
            return 0;
        n = n * 26 + (u - u'A' + 1);
    }
    return n <= kMaxColumns ? n : 0;
}

int wrapIndex(int index, int limit) {
    index = (index - 1) % limit;
    if (index < 0)
        index += limit;
    return index + 1;
}

Rect AreaReference::rect() const {
    switch (kind) {
    case Kind::WholeColumns:
        return {1, std::min(first.column, last.column), kMaxRows,
                std::max(first.column, last.column)};
    case Kind::WholeRows:
        return {std::min(first.row, last.row), 1, std::max(first.row, last.row), kMaxColumns};
    case Kind::Cells:
        break;
    }
    return {std::min(first.row, last.row), std::min(first.column, last.column),
            std::max(first.row, last.row), std::max(first.column, last.column)};
}

namespace {

// A tiny cursor over the text being parsed.
struct Cursor {
    QStringView s;
    qsizetype i = 0;
    bool atEnd() const { return i >= s.size(); }
    QChar peek() const { return atEnd() ? QChar() : s[i]; }
    bool take(char16_t c) {
        if (!atEnd() && upperCase(s[i]) == c) {
            ++i;
            return true;
        }
        return false;
    }
};

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}
bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Reads an unsigned decimal number of at most 7 digits; -1 when there is none.
int readNumber(Cursor& c) {
    const qsizetype start = c.i;
    qint64 n = 0;
    while (!c.atEnd() && isAsciiDigit(c.peek()) && c.i - start < 8)
        n = n * 10 + (c.s[c.i++].unicode() - u'0');
    if (c.i == start || (!c.atEnd() && isAsciiDigit(c.peek())))
        return -1;
    return static_cast<int>(n);
}

// One A1 end: columns, rows or both, each with an optional "$".
struct A1End {
    int row = 0;
    int column = 0;
    bool rowAbsolute = false;
    bool columnAbsolute = false;
};

std::optional<A1End> readA1End(Cursor& c) {
    A1End e;
    const qsizetype start = c.i;
    if (c.take(u'$'))
        e.columnAbsolute = true;
    const qsizetype lettersStart = c.i;
    while (!c.atEnd() && isAsciiLetter(c.peek()) && c.i - lettersStart < 4)
        ++c.i;
    if (c.i > lettersStart) {
        e.column = columnNumber(c.s.mid(lettersStart, c.i - lettersStart));
        if (e.column == 0)
            return std::nullopt;
    } else if (e.columnAbsolute) {
        // "$5" is an absolute row with no column part.
        e.columnAbsolute = false;
        e.rowAbsolute = true;
        c.i = start + 1;
        const int row = readNumber(c);
        if (row < 1 || row > kMaxRows)
            return std::nullopt;
        e.row = row;
        return e;
    }
    if (c.take(u'$')) {
        e.rowAbsolute = true;
        if (c.atEnd() || !isAsciiDigit(c.peek()))
            return std::nullopt;
    }
    if (!c.atEnd() && isAsciiDigit(c.peek())) {
        const int row = readNumber(c);
        if (row < 1 || row > kMaxRows)
            return std::nullopt;
        e.row = row;
    }
    if (e.row == 0 && e.column == 0)
        return std::nullopt;
    return e;
}

CellReference toReference(const A1End& e) {
    return {e.row, e.column, e.rowAbsolute, e.columnAbsolute};
}

} // namespace

std::optional<AreaReference> parseA1Area(QStringView text) {
    Cursor c{text};
    const auto first = readA1End(c);
    if (!first)
        return std::nullopt;
    AreaReference area;
    if (c.atEnd()) {
        if (first->row == 0 || first->column == 0)
            return std::nullopt; // "A" or "3" alone is not a reference
        area.first = area.last = toReference(*first);
        return area;
    }
    if (!c.take(u':'))
        return std::nullopt;
    const auto last = readA1End(c);
    if (!last || !c.atEnd())
        return std::nullopt;
    const bool firstCell = first->row && first->column;
    const bool lastCell = last->row && last->column;
    if (firstCell && lastCell)
        area.kind = AreaReference::Kind::Cells;
    else if (!first->row && !last->row && first->column && last->column)
        area.kind = AreaReference::Kind::WholeColumns;
    else if (!first->column && !last->column && first->row && last->row)
        area.kind = AreaReference::Kind::WholeRows;
    else
        return std::nullopt;
    area.first = toReference(*first);
    area.last = toReference(*last);
    // Normalise so that first is the top-left end, as the application rewrites "B3:A1".
    if (area.first.row > area.last.row) {
        std::swap(area.first.row, area.last.row);
        std::swap(area.first.rowAbsolute, area.last.rowAbsolute);
    }
    if (area.first.column > area.last.column) {
        std::swap(area.first.column, area.last.column);
        std::swap(area.first.columnAbsolute, area.last.columnAbsolute);
    }
    return area;
}

namespace {
char16_t* writeA1Column(char16_t* out, const CellReference& r) {
    if (r.columnAbsolute)
        *out++ = u'$';
    char16_t letters[8]; // 26^7 letters' worth exceeds any int
    int count = 0;
    for (int column = r.column; column > 0; column = (column - 1) / 26)
        letters[count++] = char16_t(u'A' + (column - 1) % 26);
    while (count > 0)
        *out++ = letters[--count];
    return out;
}
char16_t* writeA1Row(char16_t* out, const CellReference& r) {
    if (r.rowAbsolute)
        *out++ = u'$';
    if (r.row >= 1) { // the digits from the last, without a text of their own
        int count = 1;
        for (int rest = r.row; rest >= 10; rest /= 10)
            ++count;
        char16_t* at = out + count;
        for (int rest = r.row; rest > 0; rest /= 10)
            *--at = char16_t(u'0' + rest % 10);
        return out + count;
    }
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, r.row).ptr;
    for (const char* d = digits; d != end; ++d)
        *out++ = char16_t(*d);
    return out;
}
} // namespace

char16_t* writeA1(char16_t* out, const AreaReference& area) {
    switch (area.kind) {
    case AreaReference::Kind::WholeColumns:
        out = writeA1Column(out, area.first);
        *out++ = u':';
        return writeA1Column(out, area.last);
    case AreaReference::Kind::WholeRows:
        out = writeA1Row(out, area.first);
        *out++ = u':';
        return writeA1Row(out, area.last);
    case AreaReference::Kind::Cells:
        break;
    }
    out = writeA1Row(writeA1Column(out, area.first), area.first);
    if (area.first != area.last) {
        *out++ = u':';
        out = writeA1Row(writeA1Column(out, area.last), area.last);
    }
    return out;
}

void appendA1(QString& out, const AreaReference& area) {
    char16_t text[kMaxA1Length];
    out.append(QStringView(text, writeA1(text, area) - text));
}

QString formatA1(const AreaReference& area) {
    QString s;
    appendA1(s, area);
    return s;
}

namespace {

// One R1C1 axis part after its letter: "" (relative 0), "[n]" (relative n) or "n" (absolute).
// Returns false when the text there is malformed.
bool readR1C1Axis(Cursor& c, int base, int limit, int& index, bool& absolute) {
    if (c.take(u'[')) {
        bool negative = c.take(u'-');
        if (!negative)
            c.take(u'+');
        const int offset = readNumber(c);
        if (offset < 0 || !c.take(u']'))
            return false;
        index = wrapIndex(base + (negative ? -offset : offset), limit);
        absolute = false;
        return true;
    }
    if (!c.atEnd() && isAsciiDigit(c.peek())) {
        const int n = readNumber(c);
        if (n < 1 || n > limit)
            return false;
        index = n;
        absolute = true;
        return true;
    }
    index = base;
    absolute = false;
    return true;
}

struct R1C1End {
    bool hasRow = false;
    bool hasColumn = false;
    CellReference ref;
};

std::optional<R1C1End> readR1C1End(Cursor& c, CellPos base) {
    R1C1End e;
    if (c.take(u'R')) {
        e.hasRow = true;
        if (!readR1C1Axis(c, base.row, kMaxRows, e.ref.row, e.ref.rowAbsolute))
            return std::nullopt;
    }
    if (c.take(u'C')) {
        e.hasColumn = true;
        if (!readR1C1Axis(c, base.column, kMaxColumns, e.ref.column, e.ref.columnAbsolute))
            return std::nullopt;
    }
    if (!e.hasRow && !e.hasColumn)
        return std::nullopt;
    return e;
}

} // namespace

std::optional<AreaReference> parseR1C1Area(QStringView text, CellPos base) {
    Cursor c{text};
    const auto first = readR1C1End(c, base);
    if (!first)
        return std::nullopt;
    std::optional<R1C1End> last = first;
    if (!c.atEnd()) {
        if (!c.take(u':'))
            return std::nullopt;
        last = readR1C1End(c, base);
        if (!last || !c.atEnd())
            return std::nullopt;
    }
    AreaReference area;
    if (first->hasRow && first->hasColumn && last->hasRow && last->hasColumn)
        area.kind = AreaReference::Kind::Cells;
    else if (!first->hasRow && !last->hasRow)
        area.kind = AreaReference::Kind::WholeColumns;
    else if (!first->hasColumn && !last->hasColumn)
        area.kind = AreaReference::Kind::WholeRows;
    else
        return std::nullopt;
    area.first = first->ref;
    area.last = last->ref;
    if (area.kind != AreaReference::Kind::WholeColumns && area.first.row > area.last.row) {
        std::swap(area.first.row, area.last.row);
        std::swap(area.first.rowAbsolute, area.last.rowAbsolute);
    }
    if (area.kind != AreaReference::Kind::WholeRows && area.first.column > area.last.column) {
        std::swap(area.first.column, area.last.column);
        std::swap(area.first.columnAbsolute, area.last.columnAbsolute);
    }
    return area;
}

namespace {
QString r1c1Axis(char16_t letter, int index, bool absolute, int base) {
    QString s(QChar{letter});
    if (absolute)
        return s + QString::number(index);
    const int offset = index - base;
    return offset == 0 ? s : s + u'[' + QString::number(offset) + u']';
}
QString r1c1Row(const CellReference& r, CellPos base) {
    return r1c1Axis(u'R', r.row, r.rowAbsolute, base.row);
}
QString r1c1Column(const CellReference& r, CellPos base) {
    return r1c1Axis(u'C', r.column, r.columnAbsolute, base.column);
}
} // namespace

QString formatR1C1(const AreaReference& area, CellPos base) {
    switch (area.kind) {
    case AreaReference::Kind::WholeColumns: {
        const QString a = r1c1Column(area.first, base), b = r1c1Column(area.last, base);
        return a == b ? a : a + u':' + b;
    }
    case AreaReference::Kind::WholeRows: {
        const QString a = r1c1Row(area.first, base), b = r1c1Row(area.last, base);
        return a == b ? a : a + u':' + b;
    }
    case AreaReference::Kind::Cells:
        break;
    }
    QString s = r1c1Row(area.first, base) + r1c1Column(area.first, base);
    if (area.first != area.last)
        s += u':' + r1c1Row(area.last, base) + r1c1Column(area.last, base);
    return s;
}

} // namespace xl
