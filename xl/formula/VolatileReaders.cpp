#include "xl/formula/VolatileReaders.h"

#include "xl/formula/Dependencies.h"
#include "xl/formula/Reference.h"
#include "xl/formula/Syntax.h"

#include <QHash>
#include <algorithm>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

// What one formula text reads, host-free: its areas (relative parts offsets from the host) on
// their sheets, those of the names it uses folded in.
struct Reads {
    std::uint32_t begin = 0; // into ReadLists::areas
    std::uint32_t end = 0;
    bool spans = false;      // a ":" between operands: the areas stand for the block holding them
    bool everything = false; // the text did not split
};

class ReadLists {
public:
    ReadLists(const SheetDirectory& sheets, const NameResolver& names)
        : sheets_(sheets)
        , names_(names) {}

    Reads of(const WaitingFormula& f) {
        Reads reads;
        reads.begin = std::uint32_t(areas_.size());
        namesOfText_.clear();
        reads.everything = !scan(f, reads);
        reads.end = std::uint32_t(areas_.size());
        return reads;
    }

    std::span<const AreaRef> areas(const Reads& r) const {
        return std::span(areas_).subspan(r.begin, r.end - r.begin);
    }

private:
    // Reads the text as the lexer splits it (quoted texts and arrays, function names, references,
    // numbers, names with or without a sheet), keeping only the references, the names and the
    // ":" operators. False where the text holds what the lexer would not read. It steps over
    // operators and separators instead of making them tokens: run over every waiting formula of
    // the largest event at the first save, `tokenize` costs a third more (4 million tokens).
    bool scan(const WaitingFormula& f, Reads& reads) {
        const QStringView s = f.text;
        qsizetype i = s.startsWith(u'=') ? 1 : 0;
        const auto skipQuoted = [&](QChar quote) {
            for (;;) {
                const qsizetype end = s.indexOf(quote, i + 1);
                if (end < 0)
                    return false;
                i = end + 1;
                if (i >= s.size() || s[i] != quote)
                    return true;
            }
        };
        const QChar* const chars = s.data();
        const qsizetype size = s.size();
        // Kept in locals, the classes beyond ASCII too: most of the scan's steps are over the
        // characters of names, many of them Japanese.
        const unsigned char* const beyondAscii = detail::nameClassesBeyondAscii().data();
        const auto wordEnd = [chars, size, beyondAscii](qsizetype from) {
            for (; from < size; ++from) {
                const char16_t u = chars[from].unicode();
                if (!((u < 0x80 ? detail::kAsciiNameClasses[u] : beyondAscii[u]) &
                      detail::kNameChar))
                    break;
            }
            return from;
        };
        // After "Sheet!" or "First:Last!": a reference or a name on it.
        const auto qualified = [&](QStringView first, QStringView last) {
            const std::optional<SheetId> sheet = sheets_.findSheet(first);
            std::optional<SheetId> lastSheet;
            if (!last.isEmpty())
                lastSheet = sheets_.findSheet(last);
            const QStringView rest = s.sliced(i);
            std::optional<AreaReference> area;
            if (const qsizetype n = mayStartA1Reference(rest) ? scanA1Reference(rest, area) : 0) {
                i += n;
                if (sheet && area && (last.isEmpty() || lastSheet)) {
                    AreaRef ref = AreaRef::fromArea(*area, f.cell, *sheet);
                    if (lastSheet)
                        ref.lastSheet = *lastSheet;
                    areas_.push_back(ref);
                }
                return true;
            }
            if (!last.isEmpty() || i >= s.size() || !isNameStart(s[i]))
                return false;
            const qsizetype end = wordEnd(i + 1);
            if (sheet)
                addName(s.sliced(i, end - i), *sheet, f.sheet);
            i = end;
            return true;
        };
        while (i < s.size()) {
            const QChar c = s[i];
            if (isPlain(c)) {
                ++i;
                continue;
            }
            if (c == u'"') {
                if (!skipQuoted(c))
                    return false;
                continue;
            }
            if (c == u'{') {
                // An array of constants: its texts may hold "}".
                for (++i; i < s.size() && s[i] != u'}';)
                    if (s[i] == u'"') {
                        if (!skipQuoted(u'"'))
                            return false;
                    } else {
                        ++i;
                    }
                if (i++ >= s.size())
                    return false;
                continue;
            }
            if (c == u'\'') {
                const qsizetype start = i + 1;
                if (!skipQuoted(c) || i >= s.size() || s[i] != u'!')
                    return false;
                QStringView name = s.sliced(start, i - 1 - start);
                QString unquoted; // the name with its doubled quotes made single
                if (name.contains(u'\'')) {
                    unquoted = name.toString().replace(u"''"_s, u"'"_s);
                    name = unquoted;
                }
                ++i;
                QStringView last;
                if (const qsizetype colon = name.indexOf(u':'); colon >= 0) {
                    last = name.sliced(colon + 1);
                    name.truncate(colon);
                }
                if (!qualified(name, last))
                    return false;
                continue;
            }
            if (c == u':') {
                reads.spans = true;
                ++i;
                continue;
            }
            const bool nameStart = isNameStart(c);
            const qsizetype end = nameStart ? wordEnd(i + 1) : i;
            if (nameStart && end < s.size() && s[end] == u'(') {
                i = end + 1; // a function's name
                continue;
            }
            // No reference starts beyond ASCII; one that starts with a digit is rows ("2:5"):
            // up to eight digits and a colon.
            if (c == u'$' || (c.unicode() < 0x80 && nameStart) ||
                (isAsciiDigitChar(c) && digitsBeforeColon(chars, size, i))) {
                const QStringView rest = s.sliced(i);
                std::optional<AreaReference> area;
                if (const qsizetype n =
                        mayStartA1Reference(rest) ? scanA1Reference(rest, area) : 0) {
                    if (area)
                        areas_.push_back(AreaRef::fromArea(*area, f.cell, f.sheet));
                    i += n;
                    continue;
                }
            }
            if (isAsciiDigitChar(c) || c == u'.') {
                while (i < s.size() && (isAsciiDigitChar(s[i]) || s[i] == u'.'))
                    ++i;
                if (i + 1 < s.size() && (s[i] == u'E' || s[i] == u'e') &&
                    (isAsciiDigitChar(s[i + 1]) || s[i + 1] == u'+' || s[i + 1] == u'-'))
                    for (i += 2; i < s.size() && isAsciiDigitChar(s[i]);)
                        ++i;
                continue;
            }
            if (nameStart) {
                const QStringView word = s.sliced(i, end - i);
                i = end;
                if (i < s.size() && s[i] == u':') {
                    const qsizetype lastEnd = wordEnd(i + 1);
                    if (lastEnd > i + 1 && lastEnd < s.size() && s[lastEnd] == u'!') {
                        const QStringView last = s.sliced(i + 1, lastEnd - i - 1);
                        i = lastEnd + 1;
                        if (!qualified(word, last))
                            return false;
                        continue;
                    }
                }
                if (i < s.size() && s[i] == u'!') {
                    ++i;
                    if (!qualified(word, {}))
                        return false;
                    continue;
                }
                if ((word.size() != 4 && word.size() != 5) || !isBooleanWord(word))
                    addName(word, kThisSheet, f.sheet);
                continue;
            }
            if (c == u'#' || c == u'[' || c == u'$')
                return false; // errors, structured references: never left waiting
            ++i;              // operators, separators, parentheses, spaces
        }
        return true;
    }

    static bool isAsciiDigitChar(QChar c) { return c >= u'0' && c <= u'9'; }
    // Whether the digits from `i` are at most eight and followed by ":", where alone a reference
    // may start with a digit (mayStartA1Reference is false elsewhere).
    static bool digitsBeforeColon(const QChar* chars, qsizetype size, qsizetype i) {
        const qsizetype start = i;
        while (i < size && isAsciiDigitChar(chars[i]))
            ++i;
        return i - start <= 8 && i < size && chars[i] == u':';
    }
    // Operators but ":", separators, parentheses and spaces: nothing to read.
    static bool isPlain(QChar c) {
        switch (c.unicode()) {
        case u'(':
        case u')':
        case u',':
        case u'+':
        case u'-':
        case u'*':
        case u'/':
        case u'^':
        case u'&':
        case u'%':
        case u'=':
        case u'<':
        case u'>':
        case u' ':
        case u';':
            return true;
        default:
            return false;
        }
    }

    // The areas the name's definition refers to, as a formula on `host` sees it, looked up once
    // for each spelling (the lookup itself ignores case); taken once for a text that uses the
    // name again (a lookup's table named in each of its branches).
    void addName(QStringView name, SheetId qualifier, SheetId host) {
        std::size_t h = std::size_t(qualifier) * 0x9E3779B97F4A7C15ull ^ std::size_t(host);
        for (const QChar c : name)
            h = h * 31 + c.unicode();
        std::vector<NameAreas>& bucket = nameAreas_[h];
        auto it = std::find_if(bucket.begin(), bucket.end(), [&](const NameAreas& n) {
            return n.qualifier == qualifier && n.host == host && QStringView(n.name) == name;
        });
        if (it == bucket.end()) {
            NameAreas found{name.toString(), qualifier, host, serials_++, {}};
            if (const FormulaPtr definition = names_.definedName(name, qualifier, host)) {
                const DependencyPattern p = collectDependencyPattern(*definition, host, names_);
                for (const auto* list : {&p.areas, &p.pickedAreas})
                    for (const SheetAreaRef& a : *list) {
                        AreaRef ref = a.ref;
                        ref.sheet = a.sheet;
                        found.areas.push_back(ref);
                    }
            }
            bucket.push_back(std::move(found));
            it = bucket.end() - 1;
        }
        if (std::find(namesOfText_.begin(), namesOfText_.end(), it->serial) != namesOfText_.end())
            return;
        namesOfText_.push_back(it->serial);
        areas_.insert(areas_.end(), it->areas.begin(), it->areas.end());
    }

    struct NameAreas {
        QString name;
        SheetId qualifier;
        SheetId host;
        std::uint32_t serial; // the order in which the spellings were first met
        std::vector<AreaRef> areas;
    };

    const SheetDirectory& sheets_;
    const NameResolver& names_;
    std::vector<AreaRef> areas_;
    std::unordered_map<std::size_t, std::vector<NameAreas>> nameAreas_;
    std::uint32_t serials_ = 0;
    std::vector<std::uint32_t> namesOfText_; // the spellings the text being read has taken
};

// The cells whose values may change, by sheet. Past a few hundred on a sheet they are held as
// the one block that covers them all, which can only make more formulas count as readers.
class Changing {
public:
    void add(SheetId sheet, CellPos cell) {
        if (sheet < 0)
            return;
        if (std::size_t(sheet) >= sheets_.size())
            sheets_.resize(std::size_t(sheet) + 1);
        Sheet& s = sheets_[std::size_t(sheet)];
        const Rect r = Rect::cell(cell);
        s.bounds = s.any ? s.bounds.united(r) : r;
        s.any = true;
        if (s.merged)
            return;
        s.cells.push_back(r);
        if (s.cells.size() > kMostCells) {
            s.cells.clear();
            s.merged = true;
        }
    }
    bool covers(SheetId sheet, const Rect& area) const {
        if (sheet < 0 || std::size_t(sheet) >= sheets_.size())
            return false;
        const Sheet& s = sheets_[std::size_t(sheet)];
        if (!s.any || !s.bounds.intersects(area))
            return false;
        return s.merged || std::any_of(s.cells.begin(), s.cells.end(),
                                       [&](const Rect& c) { return c.intersects(area); });
    }
    bool empty() const {
        return std::none_of(sheets_.begin(), sheets_.end(), [](const Sheet& s) { return s.any; });
    }

private:
    static constexpr std::size_t kMostCells = 256;
    struct Sheet {
        Rect bounds;
        std::vector<Rect> cells;
        bool any = false;
        bool merged = false;
    };
    std::vector<Sheet> sheets_; // by sheet id
};

// The blocks each formula reads, resolved at its cell, one list after another.
struct ReadBlocks {
    std::vector<std::pair<SheetId, Rect>> blocks;
    std::vector<std::uint32_t> ends; // by formula; everything marks a text that did not split
    std::vector<char> everything;
};

ReadBlocks readBlocks(std::span<const WaitingFormula> formulas, ReadLists& lists,
                      const NameResolver& names) {
    std::vector<Reads> reads(formulas.size());
    for (std::size_t i = 0; i < formulas.size(); ++i)
        if (formulas[i].master < 0)
            reads[i] = lists.of(formulas[i]);
    ReadBlocks out;
    out.ends.reserve(formulas.size());
    out.everything.resize(formulas.size(), 0);
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        const WaitingFormula& f = formulas[i];
        const Reads& r = reads[f.master >= 0 ? std::size_t(f.master) : i];
        out.everything[i] = r.everything;
        const std::size_t begin = out.blocks.size();
        const auto take = [&](SheetId sheet, const Rect& rect) {
            if (r.spans) {
                // The block holding every area of the formula on the sheet.
                for (std::size_t k = begin; k < out.blocks.size(); ++k)
                    if (out.blocks[k].first == sheet) {
                        out.blocks[k].second = out.blocks[k].second.united(rect);
                        return;
                    }
            }
            out.blocks.emplace_back(sheet, rect);
        };
        for (const AreaRef& ref : lists.areas(r)) {
            const Rect rect = ref.rect(f.cell);
            if (!ref.spansSheets())
                take(ref.sheet, rect);
            else
                for (const SheetId sheet : names.sheetsFromTo(ref.sheet, ref.lastSheet))
                    take(sheet, rect);
        }
        out.ends.push_back(std::uint32_t(out.blocks.size()));
    }
    return out;
}

} // namespace

std::vector<char> readersOfVolatile(std::span<const WaitingFormula> formulas,
                                    const SheetDirectory& sheets, const NameResolver& names) {
    std::vector<char> reader(formulas.size(), 0);
    Changing changing;
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        const WaitingFormula& f = formulas[i];
        if ((f.master >= 0 ? formulas[std::size_t(f.master)] : f).callsVolatile) {
            reader[i] = 1;
            changing.add(f.sheet, f.cell);
        }
    }
    if (changing.empty())
        return reader;
    ReadLists lists(sheets, names);
    const ReadBlocks read = readBlocks(formulas, lists, names);
    // A formula whose text does not split reads whatever changes.
    for (std::size_t i = 0; i < formulas.size(); ++i)
        if (!reader[i] && read.everything[i]) {
            reader[i] = 1;
            changing.add(formulas[i].sheet, formulas[i].cell);
        }
    // Each round looks for the readers of what changes among the formulas not found yet, against
    // the cells found since the round before began: those a formula was not held against.
    Changing fresh = changing;
    while (!fresh.empty()) {
        Changing found;
        std::uint32_t begin = 0;
        for (std::size_t i = 0; i < formulas.size(); begin = read.ends[i++]) {
            if (reader[i])
                continue;
            const auto hit = [&](const Changing& c) {
                for (std::uint32_t k = begin; k < read.ends[i]; ++k)
                    if (c.covers(read.blocks[k].first, read.blocks[k].second))
                        return true;
                return false;
            };
            if (!hit(fresh) && !hit(found))
                continue;
            reader[i] = 1;
            found.add(formulas[i].sheet, formulas[i].cell);
        }
        fresh = std::move(found);
    }
    return reader;
}

} // namespace xl::formula
