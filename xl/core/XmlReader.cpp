#include "xl/core/XmlReader.h"

#include "xl/core/Error.h"
#include "xl/core/NumberRange.h"
#include "xl/core/StrictNamespaces.h"
#include "xl/core/XmlByteClasses.h"

#include <QStringDecoder>
#include <QtEndian>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <set>
#include <string_view>

using namespace Qt::StringLiterals;

namespace xl {

namespace {

constexpr qsizetype kWindowChunk = 128 << 10; // what a streamed part is read by

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The first `a` or `b` from `p` on, or `end`. The spans searched (an attribute value, the text
// between two references) are short: eight bytes are looked at together, without a call.
const char* firstOf(const char* p, const char* end, char a, char b) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const std::uint64_t as = kOnes * static_cast<unsigned char>(a);
    const std::uint64_t bs = kOnes * static_cast<unsigned char>(b);
    const auto zeroBytes = [](std::uint64_t x) { // exact up to the first zero byte
        return (x - kOnes) & ~x & kHighs;
    };
    for (; end - p >= 8; p += 8) {
        const std::uint64_t word = qFromLittleEndian<quint64>(p); // the first byte lowest
        if (const std::uint64_t found = zeroBytes(word ^ as) | zeroBytes(word ^ bs))
            return p + std::countr_zero(found) / 8;
    }
    while (p < end && *p != a && *p != b)
        ++p;
    return p;
}

// A few bytes compared in place (a call to memcmp costs more than the comparison).
bool sameBytes(const char* a, const char* b, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Scans a name from `p` up to a byte of the class `ends` (or `end`); `local` is left where its
// local part begins, past the last ':'.
const char* scanName(const char* p, const char* end, unsigned char ends, const char*& local) {
    local = p;
    for (; p < end; ++p) {
        const unsigned char c = xmlByteClass(*p);
        if (c & ends)
            break;
        if (c & kXmlColon)
            local = p + 1;
    }
    return p;
}

const char* skipBlanks(const char* p, const char* end) {
    while (p < end && (xmlByteClass(*p) & kXmlBlank))
        ++p;
    return p;
}

// Compares with a literal by its known length (a view made from a literal measures it at run
// time).
template <std::size_t N> bool equals(QByteArrayView view, const char (&literal)[N]) {
    return view.size() == qsizetype(N - 1) && std::memcmp(view.data(), literal, N - 1) == 0;
}

// The blanks QByteArrayView::trimmed takes off; trimming is asked of it only when an end holds
// one, as few values do.
bool isTrimmedBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QByteArrayView trimmedValue(QByteArrayView v) {
    if (v.isEmpty() || (!isTrimmedBlank(v.front()) && !isTrimmedBlank(v.back())))
        return v;
    return v.trimmed();
}

// An end tag's name against the open element's: blanks may follow the name ("</c >").
bool endTagMatches(QByteArrayView inTag, QByteArrayView open) {
    if (inTag.size() == open.size() &&
        std::memcmp(inTag.data(), open.data(), std::size_t(open.size())) == 0)
        return true;
    return inTag.trimmed() == open;
}

bool isXmlCharacter(char32_t u) {
    return (u >= 0x20 && u < 0xD800) || u == '\t' || u == '\n' || u == '\r' ||
           (u >= 0xE000 && u < 0xFFFE) || (u >= 0x10000 && u <= 0x10FFFF);
}

// The offset of the first byte that is not valid UTF-8 or not a character XML may carry; -1 when
// every one is. Plain printable ASCII, the bulk of a part, is passed sixteen bytes at once, and
// eight at once near the end.
qsizetype firstFaultyByte(QByteArrayView bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = s + bytes.size();
    const auto* begin = s;
    const __m128i controls = _mm_set1_epi8(0x1F);
    while (s < end) {
        if (end - s >= 16) {
            // As signed bytes, those of 0x20..0x7F are the ones above 0x1F.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const unsigned plain = unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(v, controls)));
            if (plain == 0xFFFF) {
                s += 16;
                continue;
            }
            s += std::countr_one(plain); // to the first byte that is not plain ASCII
        } else if (end - s >= 8) {
            std::uint64_t w;
            std::memcpy(&w, s, 8);
            // Zero only when every byte lies in 0x20..0x7F.
            if (((w | (w - 0x2020202020202020ULL)) & 0x8080808080808080ULL) == 0) {
                s += 8;
                continue;
            }
        }
        const unsigned char c = *s;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return s - begin;
            ++s;
            continue;
        }
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (length == 0 || end - s < length)
            return s - begin;
        char32_t u = c & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if ((s[i] & 0xC0) != 0x80)
                return s - begin;
            u = (u << 6) | (s[i] & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (u < kSmallest[length] || !isXmlCharacter(u))
            return s - begin;
        s += length;
    }
    return -1;
}

// The encoding the XML declaration names, empty without one.
QByteArray declaredEncoding(QByteArrayView xml) {
    if (!xml.startsWith("<?xml"))
        return {};
    const qsizetype end = xml.indexOf("?>");
    const QByteArrayView declaration = xml.first(end < 0 ? xml.size() : end);
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    at = declaration.indexOf('=', at);
    if (at < 0)
        return {};
    do
        ++at;
    while (at < declaration.size() && isSpace(declaration[at]));
    if (at >= declaration.size())
        return {};
    const char quote = declaration[at];
    const qsizetype close = declaration.indexOf(quote, at + 1);
    if ((quote != '"' && quote != '\'') || close < 0)
        return {};
    return declaration.sliced(at + 1, close - at - 1).toByteArray();
}

bool isDeclaration(QByteArrayView name) {
    return name.size() >= 5 && name[0] == 'x' && name.startsWith("xmlns") &&
           (name.size() == 5 || name[5] == ':');
}

// Appends `raw` with its line ends read as line feeds, as XML requires.
void appendLineEnds(QByteArray& out, QByteArrayView raw) {
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\r') {
            out.append(raw[i]);
            continue;
        }
        out.append('\n');
        if (i + 1 < raw.size() && raw[i + 1] == '\n')
            ++i;
    }
}

// The package's message of a fault.
QString damagedPart(const QString& partName, int line, const QString& why) {
    return u"The file is damaged: part \"%1\", line %2: %3"_s.arg(partName).arg(line).arg(why);
}

// The part as UTF-8: a UTF-16 part (with its byte-order mark) is converted once.
QByteArray asUtf8(const QByteArray& xml) {
    if (xml.startsWith("\xFF\xFE") || xml.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder(xml.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                                 : QStringDecoder::Utf16BE);
        return QString(decoder(QByteArrayView(xml).sliced(2))).toUtf8();
    }
    if (xml.startsWith("\xEF\xBB\xBF"))
        return xml.mid(3);
    return xml;
}

} // namespace

XmlReader::XmlReader(const QByteArray& xml, QString partName)
    : bytes_(asUtf8(xml))
    , data_(bytes_.constData())
    , p_(data_)
    , end_(data_ + bytes_.size())
    , part_(std::move(partName)) {
    attributes_.reserve(16);
}

XmlReader::XmlReader(QByteArrayView xml, QString partName, XmlChecks checks,
                     FaultMessage message)
    : data_(xml.isEmpty() ? "" : xml.data()) // never a null pointer to search
    , p_(data_)
    , end_(data_ + xml.size())
    , part_(std::move(partName))
    , checks_(checks)
    , message_(message) {
    attributes_.reserve(16);
    if (xml.startsWith("\xFF\xFE") || xml.startsWith("\xFE\xFF")) {
        bytes_ = asUtf8(xml.toByteArray());
        data_ = p_ = bytes_.constData();
        end_ = data_ + bytes_.size();
    } else if (xml.startsWith("\xEF\xBB\xBF")) {
        data_ = p_ = data_ + 3;
    } else if (checks_ == XmlChecks::WellFormed) {
        honourDeclaredEncoding();
    }
    if (checks_ == XmlChecks::WellFormed)
        if (const qsizetype faulty = firstFaultyByte(QByteArrayView(data_, end_)); faulty >= 0)
            firstFault_ = data_ + faulty;
}

void XmlReader::honourDeclaredEncoding() {
    const QByteArrayView xml(data_, end_);
    const QByteArray encoding = declaredEncoding(xml);
    if (encoding.isEmpty() || encoding.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
        encoding.compare("UTF8", Qt::CaseInsensitive) == 0)
        return;
    auto decoder = QStringDecoder(encoding.constData());
    if (!decoder.isValid())
        malformed(u"the encoding \"%1\" is not supported."_s.arg(QString::fromLatin1(encoding)));
    bytes_ = QString(decoder(xml)).toUtf8(); // what it cannot decode reads as U+FFFD
    data_ = p_ = bytes_.constData();
    end_ = data_ + bytes_.size();
}

XmlReader::XmlReader(Source source, QString partName)
    : part_(std::move(partName))
    , source_(std::move(source)) {
    attributes_.reserve(16);
    bytes_.resize(kWindowChunk);
    qsizetype filled = 0;
    while (source_ && filled < 4) { // enough to see a byte-order mark
        const qsizetype n = source_(bytes_.data() + filled, bytes_.size() - filled);
        if (n <= 0)
            source_ = {};
        else
            filled += n;
    }
    bytes_.resize(filled);
    if (bytes_.startsWith("\xFF\xFE") || bytes_.startsWith("\xFE\xFF")) {
        // A UTF-16 part (rare, and never large) is converted whole.
        while (source_) {
            const qsizetype at = bytes_.size();
            bytes_.resize(at + kWindowChunk);
            const qsizetype n = source_(bytes_.data() + at, kWindowChunk);
            bytes_.resize(at + std::max<qsizetype>(n, 0));
            if (n <= 0)
                source_ = {};
        }
        bytes_ = asUtf8(bytes_);
    }
    data_ = bytes_.constData();
    end_ = data_ + bytes_.size();
    p_ = QByteArrayView(bytes_).startsWith("\xEF\xBB\xBF") ? data_ + 3 : data_;
}

bool XmlReader::more(const char*& anchor) {
    if (!source_)
        return false;
    const char* keep = std::min(anchor, p_);
    if (elementStart_)
        keep = std::min(keep, elementStart_);
    if (captureStart_)
        keep = std::min(keep, captureStart_);
    keep = std::max(keep, data_);
    // Line ends are counted for messages only; a part without them (as most are) costs one
    // search.
    for (const char* q = data_;
         (q = static_cast<const char*>(std::memchr(q, '\n', std::size_t(keep - q)))); ++q)
        ++linesBefore_;
    const qsizetype live = end_ - keep;
    // The live bytes move to the front of the window, which grows only for an element's start
    // tag or text larger than itself.
    const qsizetype wanted = std::max<qsizetype>(2 * kWindowChunk, live + kWindowChunk);
    QByteArray grown;
    char* base;
    if (wanted > bytes_.size()) {
        grown.resize(wanted);
        base = grown.data();
        std::memcpy(base, keep, std::size_t(live));
    } else {
        base = bytes_.data();
        std::memmove(base, keep, std::size_t(live));
    }
    const auto moved = [&](const char* q) {
        return base + (q - keep);
    };
    const auto inWindow = [&](const char* q) {
        return q && q >= keep && q <= end_;
    };
    anchor = moved(anchor);
    p_ = moved(p_);
    elementStart_ = inWindow(elementStart_) ? moved(elementStart_) : nullptr;
    captureStart_ = inWindow(captureStart_) ? moved(captureStart_) : nullptr;
    if (inWindow(name_.data()))
        name_ = QByteArrayView(moved(name_.data()), name_.size());
    for (Attribute& a : attributes_)
        if (inWindow(a.name.data())) {
            a.name = QByteArrayView(moved(a.name.data()), a.name.size());
            a.value = QByteArrayView(moved(a.value.data()), a.value.size());
        }
    if (!grown.isEmpty())
        bytes_ = std::move(grown);
    const qsizetype n = source_(bytes_.data() + live, bytes_.size() - live);
    if (n <= 0)
        source_ = {};
    data_ = bytes_.constData();
    end_ = data_ + live + std::max<qsizetype>(n, 0);
    return n > 0;
}

QByteArrayView XmlReader::openBack() const {
    return QByteArrayView(openNames_.data() + open_.back().first, open_.back().second);
}

int XmlReader::lineAt(const char* p) const {
    int line = 1 + static_cast<int>(linesBefore_);
    for (const char* q = data_; q < p && q < end_; ++q)
        line += *q == '\n';
    return line;
}

const char16_t* XmlReader::stopAt(const char* p, const char16_t* why) {
    p_ = p;
    return why;
}

void XmlReader::malformedAt(const char* p, const QString& why) {
    p_ = p;
    malformed(why);
}

void XmlReader::malformed(const QString& why) const {
    fail(ErrorNumber::ApplicationDefined,
         (message_ ? message_ : damagedPart)(part_, lineAt(p_), why));
}

const char* XmlReader::skipPast(const char* terminator) {
    const auto n = qsizetype(std::strlen(terminator));
    const char* from = p_;
    for (;;) {
        const QByteArrayView rest(from, end_ - from);
        const qsizetype at = rest.indexOf(QByteArrayView(terminator, n));
        if (at >= 0) {
            const char* start = p_;
            p_ = from + at + n;
            return start;
        }
        // The terminator may straddle the window's end: look again from just before it.
        from = std::max(from, end_ - (n - 1));
        if (!more(from))
            malformed(u"the part ends inside markup."_s);
    }
}

namespace {

// Writes UTF-8 of `u` at `out`; returns the end.
char* putUtf8(char* out, char32_t u) {
    if (u < 0x80) {
        *out++ = char(u);
    } else if (u < 0x800) {
        *out++ = char(0xC0 | (u >> 6));
        *out++ = char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        *out++ = char(0xE0 | (u >> 12));
        *out++ = char(0x80 | ((u >> 6) & 0x3F));
        *out++ = char(0x80 | (u & 0x3F));
    } else {
        *out++ = char(0xF0 | (u >> 18));
        *out++ = char(0x80 | ((u >> 12) & 0x3F));
        *out++ = char(0x80 | ((u >> 6) & 0x3F));
        *out++ = char(0x80 | (u & 0x3F));
    }
    return out;
}

} // namespace

void XmlReader::appendDecoded(QByteArray& out, QByteArrayView raw) const {
    // Decoded text is never longer than the raw: a line end becomes one byte, a reference at
    // most the four bytes of UTF-8 that its own length exceeds. It is written in place.
    const qsizetype before = out.size();
    out.resize(before + raw.size());
    char* put = out.data() + before;
    const char* s = raw.data();
    const char* e = s + raw.size();
    while (s < e) {
        const char* special = firstOf(s, e, '&', '\r');
        std::memcpy(put, s, std::size_t(special - s));
        put += special - s;
        if (special == e)
            break;
        if (*special == '\r') {
            // Line ends read as a line feed, as XML requires.
            *put++ = '\n';
            s = special + 1 < e && special[1] == '\n' ? special + 2 : special + 1;
            continue;
        }
        const char* const limit = special + std::min<qsizetype>(e - special, 12);
        const char* semicolon = special;
        while (semicolon < limit && *semicolon != ';')
            ++semicolon;
        if (semicolon == limit)
            malformed(u"an unterminated character reference."_s);
        const QByteArrayView entity(special + 1, semicolon - special - 1);
        if (equals(entity, "lt"))
            *put++ = '<';
        else if (equals(entity, "gt"))
            *put++ = '>';
        else if (equals(entity, "amp"))
            *put++ = '&';
        else if (equals(entity, "quot"))
            *put++ = '"';
        else if (equals(entity, "apos"))
            *put++ = '\'';
        else if (entity.startsWith('#')) {
            unsigned code = 0;
            const bool wellFormed = checks_ == XmlChecks::WellFormed;
            const bool hex =
                entity.size() > 1 && (entity[1] == 'x' || (entity[1] == 'X' && !wellFormed));
            const char* digits = entity.data() + (hex ? 2 : 1);
            const auto r =
                std::from_chars(digits, entity.data() + entity.size(), code, hex ? 16 : 10);
            if (r.ec != std::errc() || r.ptr != entity.data() + entity.size() || code == 0 ||
                code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
                (wellFormed && !isXmlCharacter(code)))
                malformed(u"an invalid character reference."_s);
            put = putUtf8(put, code);
        } else {
            malformed(u"the entity \"&%1;\" is not defined."_s.arg(QString::fromUtf8(entity)));
        }
        s = semicolon + 1;
    }
    out.truncate(put - out.constData());
}

template <bool kWellFormed> const char16_t* XmlReader::parseStartTag() {
    // After '<'. The scans work on a local cursor (stored back in p_ where they stop, so that a
    // fault is placed as before) and look each byte up once in kByteClasses; a local name is
    // what follows the last ':' met on the way.
    const char* p = p_;
    const char* const end = end_;
    const char* nameStart = p;
    const char* localStart = nullptr;
    p = scanName(p, end, kXmlEndsElementName, localStart);
    if (p >= end)
        return stopAt(p, u"the part ends inside a tag.");
    const QByteArrayView qualified(nameStart, p - nameStart);
    if (qualified.isEmpty())
        malformedAt(p, u"an element without a name."_s);
    name_ = QByteArrayView(localStart, p - localStart);
    attributes_.clear();
    for (;;) {
        p = skipBlanks(p, end);
        if (p >= end)
            return stopAt(p, u"the part ends inside a tag.");
        if (*p == '>') {
            ++p;
            emptyElement_ = false;
            break;
        }
        // Where the bytes run out, the reason is the one the whole part would give.
        if (*p == '/') {
            if (p + 1 >= end)
                return stopAt(p, u"a malformed tag.");
            if (p[1] != '>')
                malformedAt(p, u"a malformed tag."_s);
            p += 2;
            emptyElement_ = true;
            break;
        }
        {
            // The common form, a name of plain bytes, '="', the value and its '"': read here at
            // once, as the general road below reads it (any other form is left to that road).
            const char* nameEnd = p;
            while (nameEnd < end && xmlByteClass(*nameEnd) == 0)
                ++nameEnd;
            if (nameEnd != p && end - nameEnd >= 2 && nameEnd[0] == '=' && nameEnd[1] == '"') {
                const char* valueEnd = firstOf(nameEnd + 2, end, '"', '<');
                if (valueEnd < end && *valueEnd == '"') {
                    // No ':' in the name: its local name is the whole, a declaration's too.
                    attributes_.push_back({QByteArrayView(p, nameEnd - p),
                                           QByteArrayView(nameEnd + 2, valueEnd - nameEnd - 2)});
                    p = valueEnd + 1;
                    continue;
                }
            }
        }
        const char* attributeStart = p;
        const char* attributeLocal = nullptr;
        p = scanName(p, end, kXmlEndsAttributeName, attributeLocal);
        const QByteArrayView attributeName(attributeStart, p - attributeStart);
        if (p >= end || *p != '=') // blanks around '=' are allowed, and rare
            p = skipBlanks(p, end);
        if (p >= end)
            return stopAt(p, u"a malformed attribute.");
        if (attributeName.isEmpty() || *p != '=')
            malformedAt(p, u"a malformed attribute."_s);
        ++p;
        if (p >= end || (*p != '"' && *p != '\''))
            p = skipBlanks(p, end);
        if (p >= end)
            return stopAt(p, u"an attribute value without quotes.");
        if (*p != '"' && *p != '\'')
            malformedAt(p, u"an attribute value without quotes."_s);
        const char quote = *p++;
        // One pass for the value's end and a '<' before it, a fault.
        const char* valueEnd = firstOf(p, end, quote, '<');
        if (valueEnd < end && *valueEnd == '<') {
            // A fault once the value's end is in sight, as the whole part would show it.
            if (!std::memchr(valueEnd, quote, std::size_t(end - valueEnd)))
                return stopAt(p, u"the part ends inside an attribute.");
            malformedAt(p, u"\"<\" inside an attribute value."_s);
        }
        if (valueEnd >= end)
            return stopAt(p, u"the part ends inside an attribute.");
        const QByteArrayView value(p, valueEnd - p);
        p = valueEnd + 1;
        const bool declaration = attributeName.size() >= 5 && attributeName[0] == 'x' &&
                                 (equals(attributeName, "xmlns") ||
                                  attributeName.startsWith(QByteArrayView("xmlns:", 6)));
        const QByteArrayView local(attributeLocal, attributeName.end() - attributeLocal);
        attributes_.push_back({declaration ? attributeName : local, value});
    }
    p_ = p;
    // Complete: only now does the tag change the reader's state.
    rootSeen_ = true;
    if (open_.empty())
        for (const Attribute& a : attributes_)
            if (equals(a.name, "xmlns") || a.name.startsWith(QByteArrayView("xmlns:", 6)))
                rootNamespaces_.emplace_back(a.name.toByteArray(), transitionalNamespace(a.value));
    if constexpr (kWellFormed)
        checkStartTag(qualified);
    if (!emptyElement_)
        pushOpen(qualified);
    return nullptr;
}

QByteArrayView XmlReader::qualifiedName(const Attribute& a) {
    const char* start = a.name.data();
    while (!(xmlByteClass(start[-1]) & kXmlBlank) && start[-1] != '"' && start[-1] != '\'')
        --start;
    return QByteArrayView(start, a.name.end());
}

void XmlReader::checkStartTag(QByteArrayView qualified) {
    // An attribute's local name follows a ':' where it has a prefix (a declaration's whole name
    // follows the blank before it): its name as written is looked for only then.
    const std::size_t depth = open_.size() + 1;
    bool prefixedAttributes = false;
    for (auto a = attributes_.begin(); a != attributes_.end(); ++a) {
        const bool prefixed = a->name.data()[-1] == ':';
        prefixedAttributes |= prefixed;
        const QByteArrayView name = prefixed ? qualifiedName(*a) : a->name;
        if (!(xmlByteClass(name.data()[-1]) & kXmlBlank))
            malformed(u"attributes without a blank between them."_s);
        if (firstOf(a->value.data(), a->value.end(), '&', '&') != a->value.end())
            checkReferences(a->value);
        if (!prefixed && isDeclaration(name)) {
            QByteArray uri;
            appendDecoded(uri, a->value);
            namespaces_.push_back({name.size() > 5 ? name.sliced(6).toByteArray() : QByteArray(),
                                   std::move(uri), depth});
            lastPrefix_ = {}; // the prefix may now mean another namespace
            continue;         // a namespace may be declared twice alike
        }
        for (auto b = attributes_.begin(); b != a; ++b) {
            if (b->name.size() != a->name.size() ||
                !sameBytes(b->name.data(), a->name.data(), a->name.size()))
                continue; // another local name: another name
            const QByteArrayView other = b->name.data()[-1] == ':' ? qualifiedName(*b) : b->name;
            if (other.size() == name.size() && sameBytes(other.data(), name.data(), name.size()))
                malformed(u"the attribute \"%1\" is given twice."_s.arg(QString::fromUtf8(name)));
        }
    }
    // A name is prefixed where its local part starts past its beginning.
    if (name_.data() != qualified.data())
        checkPrefix(qualified.first(name_.data() - qualified.data() - 1));
    if (prefixedAttributes)
        for (const Attribute& a : attributes_)
            if (a.name.data()[-1] == ':') {
                const QByteArrayView name = qualifiedName(a);
                checkPrefix(name.first(name.size() - a.name.size() - 1));
            }
    if (emptyElement_ && open_.empty())
        closed(); // an empty root: the part ends here
}

void XmlReader::checkPrefix(QByteArrayView prefix) const {
    // Most names of a part share two or three prefixes: the one found last is looked at first.
    if (prefix.size() == lastPrefix_.size() && !lastPrefix_.isNull() &&
        sameBytes(prefix.data(), lastPrefix_.data(), prefix.size()))
        return;
    for (auto n = namespaces_.rbegin(); n != namespaces_.rend(); ++n)
        if (n->prefix.size() == prefix.size() &&
            sameBytes(n->prefix.constData(), prefix.data(), prefix.size())) {
            lastPrefix_ = n->prefix;
            return;
        }
    if (prefix == "xml")
        return;
    malformed(u"the prefix \"%1\" is not declared."_s.arg(QString::fromUtf8(prefix)));
}

void XmlReader::leaveScopes() {
    while (!namespaces_.empty() && namespaces_.back().depth > open_.size()) {
        namespaces_.pop_back();
        lastPrefix_ = {}; // it may have been declared by the element left
    }
}

void XmlReader::closed() {
    leaveScopes();
    // What follows the root element is never read: a fault counts before it.
    if (open_.empty() && firstFault_ && firstFault_ < p_) {
        p_ = firstFault_;
        malformed(u"a byte that is not UTF-8 or a character XML cannot carry."_s);
    }
}

void XmlReader::checkReferences(QByteArrayView raw) {
    checked_.truncate(0);
    appendDecoded(checked_, raw);
}

bool XmlReader::nextTag(QByteArray* text) {
    emptyElement_ = false; // set again when this tag is one
    // An empty element's declarations are held until the reader moves on.
    if (checks_ == XmlChecks::WellFormed && !namespaces_.empty() &&
        namespaces_.back().depth > open_.size())
        leaveScopes();
    for (;;) {
        // Tags mostly follow one another directly: no search then.
        const char* lt =
            p_ < end_ && *p_ == '<'
                ? p_
                : static_cast<const char*>(std::memchr(p_, '<', std::size_t(end_ - p_)));
        if (!lt) {
            // In a streamed part the text runs on past the window: read more and look again.
            const char* from = p_;
            if (!more(from)) {
                if (!rootSeen_)
                    endedBeforeTheRoot(QByteArrayView(p_, end_ - p_), text);
                malformed(u"the part ends too early."_s);
            }
            continue;
        }
        if (text && lt > p_)
            appendDecoded(*text, QByteArrayView(p_, lt - p_));
        else if (checks_ == XmlChecks::WellFormed && lt > p_ && firstOf(p_, lt, '&', '&') != lt)
            checkReferences(QByteArrayView(p_, lt - p_));
        p_ = lt + 1;
        while (end_ - p_ < 9 && source_) // enough to tell the markup's kind
            if (!more(lt))
                break;
        p_ = lt + 1;
        if (p_ >= end_)
            malformed(u"the part ends too early."_s);
        if (*p_ == '!') {
            const QByteArrayView rest(p_, end_ - p_);
            if (rest.startsWith("!--")) {
                skipPast("-->");
            } else if (rest.startsWith("![CDATA[")) {
                p_ += 8;
                const char* start = skipPast("]]>");
                if (text) // as written, its line ends normalised
                    appendLineEnds(*text, QByteArrayView(start, p_ - 3 - start));
            } else {
                malformed(u"a document type declaration is not allowed."_s);
            }
            continue;
        }
        if (*p_ == '?') {
            if (!rootSeen_ && QByteArrayView(p_, end_ - p_).startsWith("?xml"))
                declarationSeen_ = true;
            skipPast("?>");
            continue;
        }
        if (*p_ == '/') {
            const char* nameStart = ++p_;
            // The common end tag, the open element's name and '>' (a name holds no '>'): no
            // search for its end.
            if (!open_.empty()) {
                const QByteArrayView open = openBack();
                if (end_ - nameStart > open.size() && nameStart[open.size()] == '>' &&
                    sameBytes(nameStart, open.data(), open.size())) {
                    p_ = nameStart + open.size() + 1;
                    popOpen();
                    if (open_.empty() && checks_ == XmlChecks::WellFormed)
                        closed();
                    return false;
                }
            }
            const char* gt;
            while (!(gt = static_cast<const char*>(
                         std::memchr(nameStart, '>', std::size_t(end_ - nameStart))))) {
                if (!more(nameStart))
                    malformed(u"the part ends inside an end tag."_s);
            }
            const QByteArrayView qualified(nameStart, gt - nameStart);
            if (open_.empty() || !endTagMatches(qualified, openBack()))
                malformed(u"the end tag </%1> does not match."_s.arg(
                    QString::fromUtf8(qualified.trimmed())));
            p_ = gt + 1;
            popOpen();
            if (open_.empty() && checks_ == XmlChecks::WellFormed)
                closed();
            return false;
        }
        for (;;) {
            elementStart_ = lt;
            const char16_t* incomplete =
                checks_ == XmlChecks::WellFormed ? parseStartTag<true>() : parseStartTag<false>();
            if (!incomplete)
                break;
            if (!more(lt))
                malformed(QString::fromUtf16(incomplete));
            p_ = lt + 1;
        }
        return true;
    }
}

void XmlReader::endedBeforeTheRoot(QByteArrayView rest, const QByteArray* text) const {
    const bool hasText = !rest.trimmed().isEmpty() || (text && !text->trimmed().isEmpty());
    if (hasText)
        malformed(declarationSeen_
                      ? u"there is text after the XML declaration where the root element belongs."_s
                      : u"there is text where the root element belongs."_s);
    malformed(declarationSeen_ ? u"the part has an XML declaration but no root element."_s
                               : u"the part is empty."_s);
}

void XmlReader::enterRoot(const char* localName) {
    if (!open_.empty() || emptyElement_)
        malformed(u"the root is entered twice."_s);
    QByteArray before;
    if (!nextTag(&before))
        malformed(u"an end tag before the root element."_s);
    // Only blanks, comments and processing instructions may stand before it.
    if (!before.trimmed().isEmpty())
        malformed(u"there is text before the root element."_s);
    if (!sameName(name_, localName))
        malformed(u"expected the element <%1>, found <%2>."_s.arg(QString::fromLatin1(localName),
                                                                  QString::fromUtf8(name_)));
}

bool XmlReader::nextChild() {
    if (emptyElement_) {
        emptyElement_ = false; // an empty element has no children; it is consumed
        return false;
    }
    if (open_.empty())
        return false;
    return nextTag(nullptr);
}

void XmlReader::skip() {
    if (emptyElement_) {
        emptyElement_ = false;
        return;
    }
    if (open_.empty())
        return;
    const std::size_t depth = open_.size() - 1;
    while (open_.size() > depth)
        nextTag(nullptr);
    emptyElement_ = false;
}

QByteArrayView XmlReader::textBytes() {
    if (emptyElement_) {
        emptyElement_ = false;
        return {};
    }
    if (open_.empty())
        malformed(u"no element is open to read text from."_s);
    // The common case: character data and the element's own end tag, returned as written when
    // it holds no reference or line end, else decoded at once.
    scratch_.truncate(0); // its room is kept from one text to the next
    const char* lt = static_cast<const char*>(std::memchr(p_, '<', std::size_t(end_ - p_)));
    if (lt && lt + 1 < end_ && lt[1] == '/') {
        const QByteArrayView raw(p_, lt - p_);
        const char* gt = static_cast<const char*>(std::memchr(lt, '>', std::size_t(end_ - lt)));
        if (gt && endTagMatches(QByteArrayView(lt + 2, gt - lt - 2), openBack())) {
            const bool plain = !needsDecoding(raw);
            if (!plain)
                appendDecoded(scratch_, raw); // faults before the reader moves, as nextTag's
            p_ = gt + 1;
            popOpen();
            return plain ? raw : QByteArrayView(scratch_);
        }
    }
    const std::size_t depth = open_.size() - 1;
    while (open_.size() > depth)
        nextTag(&scratch_);
    emptyElement_ = false;
    return scratch_;
}

QByteArrayView XmlReader::repeatableElement() const {
    if (emptyElement_ || open_.empty() || source_ || !elementStart_)
        return {};
    // The root's declarations have the depth 1; a deeper one (the element's own, or one held
    // from an element left) would make the bytes read otherwise elsewhere.
    if (checks_ == XmlChecks::WellFormed && !namespaces_.empty() && namespaces_.back().depth > 1)
        return {};
    const QByteArrayView name = openBack();
    const char* const last = end_ - p_ > kMostRepeatableBytes ? p_ + kMostRepeatableBytes : end_;
    for (const char* lt = p_;
         (lt = static_cast<const char*>(std::memchr(lt, '<', std::size_t(last - lt)))); ++lt) {
        if (last - lt >= name.size() + 3 && lt[1] == '/' && lt[name.size() + 2] == '>' &&
            sameBytes(lt + 2, name.data(), name.size()))
            return QByteArrayView(elementStart_, lt + name.size() + 3);
    }
    return {};
}

bool XmlReader::readExactly(QByteArrayView element) const {
    return p_ == element.end() && !emptyElement_ &&
           std::string_view(element.data(), std::size_t(element.size())).find("xmlns") ==
               std::string_view::npos;
}

void XmlReader::skipRepeated(QByteArrayView element) {
    if (element.data() != elementStart_ || emptyElement_ || open_.empty())
        malformed(u"a repeated element is skipped where it does not stand."_s);
    p_ = element.end();
    popOpen();
    if (open_.empty() && checks_ == XmlChecks::WellFormed)
        closed();
}

QByteArrayView XmlReader::rawText() {
    if (emptyElement_) {
        emptyElement_ = false;
        return QByteArrayView("", 0);
    }
    if (open_.empty())
        return {};
    for (;;) {
        const char* lt = static_cast<const char*>(std::memchr(p_, '<', std::size_t(end_ - p_)));
        const char* gt =
            lt && lt + 1 < end_ && lt[1] == '/'
                ? static_cast<const char*>(std::memchr(lt, '>', std::size_t(end_ - lt)))
                : nullptr;
        if (gt) {
            if (!endTagMatches(QByteArrayView(lt + 2, gt - lt - 2), openBack()))
                return {};
            const QByteArrayView raw(p_, lt - p_);
            p_ = gt + 1;
            popOpen();
            return raw;
        }
        if (lt && lt + 1 < end_ && lt[1] != '/')
            return {}; // markup inside the text: for text() to read
        // The text or its end tag runs past a streamed part's window.
        const char* from = p_;
        if (!more(from))
            return {};
    }
}

QByteArrayView XmlReader::simpleContent(QByteArrayView before, QByteArrayView after) {
    if (emptyElement_ || open_.empty())
        return {};
    const QByteArrayView close = openBack(); // held apart from the window
    for (;;) {
        const qsizetype have = end_ - p_;
        if (!sameBytes(p_, before.data(), std::min(have, before.size())))
            return {};
        if (have >= before.size()) {
            const char* text = p_ + before.size();
            const char* lt =
                static_cast<const char*>(std::memchr(text, '<', std::size_t(end_ - text)));
            const qsizetype tail = after.size() + close.size() + 3; // after, "</", name, ">"
            if (lt && end_ - lt >= tail) {
                const char* endTag = lt + after.size();
                if (!sameBytes(lt, after.data(), after.size()) || endTag[0] != '<' ||
                    endTag[1] != '/' || !sameBytes(endTag + 2, close.data(), close.size()) ||
                    endTag[2 + close.size()] != '>')
                    return {};
                const QByteArrayView raw(text, lt - text);
                p_ = lt + tail;
                popOpen();
                return raw;
            }
        }
        // The element runs past a streamed part's window.
        const char* from = p_;
        if (!more(from))
            return {};
    }
}

QByteArrayView XmlReader::plainChildData(QByteArrayView startTag, QByteArrayView endTag) const {
    if (emptyElement_ || open_.empty())
        return {};
    // Only what lies in the window: a child running past it takes the general road.
    if (end_ - p_ < startTag.size() + endTag.size() ||
        !sameBytes(p_, startTag.data(), startTag.size()))
        return {};
    const char* const start = p_ + startTag.size();
    const char* const lt =
        static_cast<const char*>(std::memchr(start, '<', std::size_t(end_ - start)));
    if (!lt || end_ - lt < endTag.size() || !sameBytes(lt, endTag.data(), endTag.size()))
        return {};
    return QByteArrayView(start, lt - start);
}

QByteArrayView XmlReader::plainChild(QByteArrayView startTag, QByteArrayView endTag) {
    const QByteArrayView raw = plainChildData(startTag, endTag);
    if (raw.isNull() || needsDecoding(raw))
        return {};
    p_ = raw.end() + endTag.size();
    return raw;
}

QByteArray XmlReader::decoded(QByteArrayView raw) const {
    QByteArray out;
    out.reserve(raw.size());
    appendDecoded(out, raw);
    return out;
}

namespace {

// Character data holding only well-formed UTF-8 and (with `kReferences`) the five named
// references, decoded to UTF-16 in one pass into `out` (room for raw.size() units); its end, or
// null for anything else (a line end or character reference to resolve, a fault, a character
// some decoders treat apart), which the general road decodes, or refuses, as before. Without
// `kReferences` the bytes are text already resolved: "&" and a carriage return are characters.
template <bool kReferences> char16_t* decodePlainText(QByteArrayView raw, char16_t* out) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const auto hasByte = [](std::uint64_t word, unsigned char b) {
        const std::uint64_t x = word ^ (kOnes * b);
        return ((x - kOnes) & ~x & kHighs) != 0;
    };
    // Most of Japanese text, its full- and half-width forms (U+FF00 to U+FFBF) with it: three
    // bytes that can be no overlong form, no surrogate and no byte-order mark or noncharacter.
    const auto commonThreeBytes = [](const unsigned char* at) {
        const unsigned char lead = at[0];
        return (qFromLittleEndian<quint16>(at + 1) & 0xC0C0) == 0x8080 &&
               ((lead >= 0xE1 && lead <= 0xEC) || (lead == 0xEF && unsigned(at[1] - 0xBC) < 3));
    };
    const auto* s = reinterpret_cast<const unsigned char*>(raw.data());
    const auto* const e = s + raw.size();
    while (s < e) {
        const unsigned char c = *s;
        if (c < 0x80) {
#if defined(__SSE2__)
            // The plain ASCII bytes before the next other byte, sixteen looked at together:
            // all sixteen widened and stored (the output is never ahead of the input, so the
            // room is there), the plain ones kept. None kept: `c` is '&' or a carriage return.
            bool wide = false;
            if (e - s >= 16) {
                wide = true;
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
                __m128i stops = bytes; // the high bit: a byte of a multibyte character
                if constexpr (kReferences)
                    stops = _mm_or_si128(stops,
                                         _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')),
                                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
                const unsigned mask = unsigned(_mm_movemask_epi8(stops));
                const int plain = mask ? std::countr_zero(mask) : 16;
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                                 _mm_unpackhi_epi8(bytes, zero));
                out += plain;
                s += plain;
                if (plain > 0)
                    continue;
            }
#else
            constexpr bool wide = false;
#endif
            // Eight plain ASCII bytes at a time (most of a formula's text).
            if (!wide && e - s >= 8) {
                const std::uint64_t word = qFromLittleEndian<quint64>(s);
                if (!(word & kHighs) &&
                    (!kReferences || (!hasByte(word, '&') && !hasByte(word, '\r')))) {
                    for (int i = 0; i < 8; ++i)
                        out[i] = s[i];
                    out += 8;
                    s += 8;
                    continue;
                }
            }
            if (kReferences && c == '&') {
                // The five named references, the quotation mark (most of a formula's) first.
                const qsizetype left = e - s;
                qsizetype length = 0;
                const auto is = [&]<std::size_t N>(const char(&name)[N]) {
                    length = qsizetype(N - 1);
                    return left >= length && std::memcmp(s, name, N - 1) == 0;
                };
                char16_t named = 0;
                if (is("&quot;"))
                    named = u'"';
                else if (is("&lt;"))
                    named = u'<';
                else if (is("&gt;"))
                    named = u'>';
                else if (is("&amp;"))
                    named = u'&';
                else if (is("&apos;"))
                    named = u'\'';
                else
                    return nullptr;
                *out++ = named;
                s += length;
                continue;
            }
            if (kReferences && c == '\r')
                return nullptr;
            *out++ = c;
            ++s;
            continue;
        }
        const qsizetype left = e - s;
        char32_t u;
        if (left >= 3 && commonThreeBytes(s)) {
            // A run of them, without going round the loop's other roads for each.
            do {
                *out++ = char16_t((s[0] & 0x0F) << 12 | (s[1] & 0x3F) << 6 | (s[2] & 0x3F));
                s += 3;
            } while (e - s >= 3 && commonThreeBytes(s));
            continue;
        }
        if (c >= 0xE0 && c <= 0xEF && left >= 3 && (s[1] & 0xC0) == 0x80 && (s[2] & 0xC0) == 0x80) {
            u = char32_t(c & 0x0F) << 12 | char32_t(s[1] & 0x3F) << 6 | (s[2] & 0x3F);
            if (u < 0x800 || u - 0xD800 < 0x800)
                return nullptr; // overlong, or a surrogate
            s += 3;
        } else if (c >= 0xC2 && c <= 0xDF && left >= 2 && (s[1] & 0xC0) == 0x80) {
            u = char32_t(c & 0x1F) << 6 | (s[1] & 0x3F);
            s += 2;
        } else if (c >= 0xF0 && c <= 0xF4 && left >= 4 && (s[1] & 0xC0) == 0x80 &&
                   (s[2] & 0xC0) == 0x80 && (s[3] & 0xC0) == 0x80) {
            u = char32_t(c & 0x07) << 18 | char32_t(s[1] & 0x3F) << 12 |
                char32_t(s[2] & 0x3F) << 6 | (s[3] & 0x3F);
            if (u < 0x10000 || u > 0x10FFFF)
                return nullptr;
            s += 4;
        } else {
            return nullptr;
        }
        // A byte-order mark and the noncharacters are left to the general road.
        if (u >= 0xFDD0 && (u == 0xFEFF || (u & 0xFFFE) == 0xFFFE))
            return nullptr;
        if (u < 0x10000) {
            *out++ = char16_t(u);
        } else {
            *out++ = char16_t(0xD7C0 + (u >> 10));
            *out++ = char16_t(0xDC00 | (u & 0x3FF));
        }
    }
    return out;
}

} // namespace

QString XmlReader::utf16(QByteArrayView utf8) {
    if (utf8.isEmpty())
        return QString::fromUtf8(utf8);
    QString out(utf8.size(), Qt::Uninitialized); // UTF-16 is never longer than UTF-8
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    if (char16_t* const end = decodePlainText<false>(utf8, begin)) {
        out.truncate(end - begin);
        return out;
    }
    return QString::fromUtf8(utf8);
}

bool XmlReader::plainChildText(QByteArrayView startTag, QByteArrayView endTag, QString& text) {
    const QByteArrayView raw = plainChildData(startTag, endTag);
    if (raw.isNull())
        return false;
    const char* const start = raw.data();
    p_ = start; // where a fault in the text is placed, as when the child is read step by step
    text.resize(raw.size()); // UTF-16 is never longer than UTF-8; the string's room is reused
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    if (char16_t* const end = decodePlainText<true>(raw, begin)) {
        text.truncate(end - begin);
    } else {
        scratch_.truncate(0);
        appendDecoded(scratch_, raw);
        text = QString::fromUtf8(scratch_);
    }
    p_ = raw.end() + endTag.size();
    return true;
}

QString XmlReader::leafText() {
    if (emptyElement_) {
        emptyElement_ = false;
        return {};
    }
    if (open_.empty())
        malformed(u"no element is open to read text from."_s);
    scratch_.truncate(0);
    if (nextTag(&scratch_))
        malformed(u"an element where text was expected."_s);
    return utf16(scratch_);
}

QString XmlReader::text() {
    // The common case, character data and the element's own end tag: decoded at once, without
    // the UTF-8 text between.
    if (!emptyElement_ && !open_.empty()) {
        const char* lt = static_cast<const char*>(std::memchr(p_, '<', std::size_t(end_ - p_)));
        const char* gt =
            lt && lt + 1 < end_ && lt[1] == '/'
                ? static_cast<const char*>(std::memchr(lt, '>', std::size_t(end_ - lt)))
                : nullptr;
        if (gt && lt > p_ && endTagMatches(QByteArrayView(lt + 2, gt - lt - 2), openBack())) {
            const QByteArrayView raw(p_, lt - p_);
            QString out(raw.size(), Qt::Uninitialized); // UTF-16 is never longer than UTF-8
            if (char16_t* const end =
                    decodePlainText<true>(raw, reinterpret_cast<char16_t*>(out.data()))) {
                out.truncate(end - reinterpret_cast<const char16_t*>(out.constData()));
                p_ = gt + 1;
                popOpen();
                return out;
            }
        }
    }
    return QString::fromUtf8(textBytes());
}

namespace {

// The prefixes ("" for the default namespace) that the elements, attributes and markup-
// compatibility lists of a well-formed fragment use without declaring them itself.
std::set<QByteArray> prefixesDeclaredOutside(QByteArrayView xml) {
    std::set<QByteArray> needed;
    std::vector<std::set<QByteArray>> scopes{{}};
    const auto use = [&](QByteArrayView prefix) {
        if (!scopes.back().contains(prefix.toByteArray()))
            needed.insert(prefix.toByteArray());
    };
    const auto prefixOf = [](QByteArrayView name) {
        const qsizetype colon = name.indexOf(':');
        return colon < 0 ? QByteArrayView() : name.first(colon);
    };
    qsizetype at = 0;
    while ((at = xml.indexOf('<', at)) >= 0) {
        const QByteArrayView rest = xml.sliced(at);
        if (rest.startsWith("<!--") || rest.startsWith("<![CDATA[") || rest.startsWith("<?")) {
            const char* close = rest.startsWith("<!--") ? "-->"
                                : rest.startsWith("<?") ? "?>"
                                                        : "]]>";
            const qsizetype end = xml.indexOf(close, at);
            at = end < 0 ? xml.size() : end + 1;
            continue;
        }
        if (rest.startsWith("</")) {
            if (scopes.size() > 1)
                scopes.pop_back();
            ++at;
            continue;
        }
        // The start tag: its name, then each attribute's name and value.
        qsizetype p = at + 1;
        const auto nameEnd = [&](qsizetype from) {
            while (from < xml.size() && !isSpace(xml[from]) && xml[from] != '/' &&
                   xml[from] != '>' && xml[from] != '=')
                ++from;
            return from;
        };
        const qsizetype elementEnd = nameEnd(p);
        const QByteArrayView element = xml.sliced(p, elementEnd - p);
        p = elementEnd;
        std::set<QByteArray> declared = scopes.back();
        std::vector<std::pair<QByteArrayView, QByteArrayView>> attributes;
        for (;;) {
            while (p < xml.size() && isSpace(xml[p]))
                ++p;
            if (p >= xml.size() || xml[p] == '/' || xml[p] == '>')
                break;
            const qsizetype attributeEnd = nameEnd(p);
            const QByteArrayView name = xml.sliced(p, attributeEnd - p);
            const qsizetype quote = attributeEnd + 1;
            if (quote >= xml.size())
                break;
            const qsizetype valueEnd = xml.indexOf(xml[quote], quote + 1);
            if (valueEnd < 0)
                break;
            const QByteArrayView value = xml.sliced(quote + 1, valueEnd - quote - 1);
            if (name == "xmlns")
                declared.insert(QByteArray());
            else if (name.startsWith("xmlns:"))
                declared.insert(name.sliced(6).toByteArray());
            else
                attributes.emplace_back(name, value);
            p = valueEnd + 1;
        }
        const bool empty = p < xml.size() && xml[p] == '/';
        scopes.push_back(std::move(declared));
        use(prefixOf(element));
        for (const auto& [name, value] : attributes) {
            if (const QByteArrayView prefix = prefixOf(name); !prefix.isEmpty())
                use(prefix);
            // The markup-compatibility attributes list prefixes (and prefixed names) in values.
            const QByteArrayView local =
                prefixOf(name).isEmpty() ? name : name.sliced(name.indexOf(':') + 1);
            if (local == "Ignorable" || local == "Requires" || local == "ProcessContent" ||
                local == "MustUnderstand")
                for (const QByteArrayView token : value.toByteArray().simplified().split(' '))
                    if (!token.isEmpty())
                        use(prefixOf(token).isEmpty() ? token : prefixOf(token));
        }
        if (empty)
            scopes.pop_back();
        at = p;
    }
    return needed;
}

} // namespace

QByteArray XmlReader::capture() {
    captureStart_ = elementStart_; // kept in a streamed part's window until the element ends
    skip();
    const char* start = captureStart_;
    captureStart_ = nullptr;
    QByteArray fragment(start, p_ - start);
    // Repeat the root's namespace declarations that the fragment does not make itself.
    qsizetype insertAt = 1;
    while (insertAt < fragment.size() && !isSpace(fragment[insertAt]) &&
           fragment[insertAt] != '/' && fragment[insertAt] != '>')
        ++insertAt;
    const qsizetype tagEnd = fragment.indexOf('>');
    const QByteArrayView startTag =
        QByteArrayView(fragment).first(tagEnd < 0 ? fragment.size() : tagEnd);
    // Only those it uses, so that a fragment written and read again gains none.
    const std::set<QByteArray> used = prefixesDeclaredOutside(fragment);
    QByteArray declarations;
    for (const auto& [name, uri] : rootNamespaces_)
        if (used.contains(name == "xmlns" ? QByteArray() : name.sliced(6)) &&
            !startTag.contains(name + '='))
            declarations += ' ' + name + "=\"" + uri + '"';
    fragment.insert(insertAt, declarations);
    return withTransitionalNamespaces(fragment); // a strict part's own declarations too
}

QByteArrayView XmlReader::rawAttribute(const char* name) const {
    for (const Attribute& a : attributes_)
        if (sameName(a.name, name))
            return a.value;
    return {};
}

bool XmlReader::hasAttribute(const char* name) const {
    for (const Attribute& a : attributes_)
        if (sameName(a.name, name))
            return true;
    return false;
}

QString XmlReader::attribute(const char* name) const {
    return decodedValue(rawAttribute(name));
}

QString XmlReader::decodedValue(QByteArrayView raw) const {
    if (!raw.contains('&') && !raw.contains('\t') && !raw.contains('\n') && !raw.contains('\r'))
        return QString::fromUtf8(raw);
    // Attribute values normalise their blanks, as XML requires: a line end (CR LF one) and a
    // tab read as a space.
    QByteArray normalised;
    normalised.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        normalised.append(c == '\t' || c == '\n' || c == '\r' ? ' ' : c);
        if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            ++i;
    }
    QByteArray decoded;
    appendDecoded(decoded, normalised);
    return QString::fromUtf8(decoded);
}

QString XmlReader::attribute(QByteArrayView namespaceUri, const char* localName) const {
    for (const Attribute& a : attributes_) {
        if (a.name.data()[-1] != ':' || !sameName(a.name, localName))
            continue; // no prefix, or another name
        const QByteArrayView name = qualifiedName(a);
        const QByteArrayView prefix = name.first(name.size() - a.name.size() - 1);
        for (auto n = namespaces_.rbegin(); n != namespaces_.rend(); ++n)
            if (n->prefix == prefix) {
                if (n->uri == namespaceUri)
                    return decodedValue(a.value);
                break;
            }
    }
    return {};
}

int XmlReader::intAttribute(const char* name, int fallback) const {
    return intValue(rawAttribute(name), name, fallback);
}

double XmlReader::doubleAttribute(const char* name, double fallback) const {
    return doubleValue(rawAttribute(name), name, fallback);
}

bool XmlReader::boolAttribute(const char* name, bool fallback) const {
    return boolValue(rawAttribute(name), fallback);
}

int XmlReader::anyIntValue(QByteArrayView raw, const char* name, int fallback) const {
    const QByteArrayView v = trimmedValue(raw);
    if (v.isEmpty())
        return fallback;
    int n = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (r.ec == std::errc() && r.ptr == v.data() + v.size())
        return n;
    const double d = doubleValue(v, name); // some writers put "1.0"
    if (!fitsInt(d))
        malformed(u"the attribute %1=\"%2\" is not a number."_s.arg(QString::fromLatin1(name),
                                                                    QString::fromUtf8(v)));
    return static_cast<int>(d);
}

double XmlReader::doubleValue(QByteArrayView raw, const char* name, double fallback) const {
    const QByteArrayView v = trimmedValue(raw);
    if (v.isEmpty())
        return fallback;
    double d = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), d);
    // No attribute of a workbook is infinite or NaN, which every later conversion would have to
    // fear.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(d))
        malformed(u"the attribute %1=\"%2\" is not a number."_s.arg(QString::fromLatin1(name),
                                                                    QString::fromUtf8(v)));
    return d;
}

bool XmlReader::boolValue(QByteArrayView raw, bool fallback) {
    const QByteArrayView v = trimmedValue(raw);
    if (v.isEmpty())
        return fallback;
    return equals(v, "1") || equals(v, "true");
}

bool XmlReader::needsDecoding(QByteArrayView raw) {
    if (raw.size() > 32) // long: two vectorised searches beat a byte loop
        return std::memchr(raw.data(), '&', std::size_t(raw.size())) ||
               std::memchr(raw.data(), '\r', std::size_t(raw.size()));
    for (const char c : raw)
        if (c == '&' || c == '\r')
            return true;
    return false;
}

QString decodeEscapes(const QString& text) {
    // A search for one character first: most texts hold no '_' at all.
    if (!text.contains(u'_') || !text.contains(u"_x"))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() &&
            (text[i + 1] == u'x' || text[i + 1] == u'X') && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(static_cast<char16_t>(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace xl
