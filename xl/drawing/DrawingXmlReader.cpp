#include "xl/drawing/DrawingXmlReader.h"

#include "xl/core/Error.h"
#include "xl/core/XmlByteClasses.h"

#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Names are short: plain loops beat the library's searches and compares.
bool sameBytes(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

qsizetype colonIn(QByteArrayView qualified) {
    for (qsizetype i = 0; i < qualified.size(); ++i)
        if (qualified[i] == ':')
            return i;
    return -1;
}

QByteArrayView prefixOf(QByteArrayView qualified) {
    const qsizetype colon = colonIn(qualified);
    return colon < 0 ? QByteArrayView() : qualified.first(colon);
}

QByteArrayView localPart(QByteArrayView qualified) {
    const qsizetype colon = colonIn(qualified);
    return colon < 0 ? qualified : qualified.sliced(colon + 1);
}

bool isDeclaration(QByteArrayView n) {
    return n.size() >= 5 && n[0] == 'x' && n[1] == 'm' && n[2] == 'l' && n[3] == 'n' &&
           n[4] == 's' && (n.size() == 5 || n[5] == ':');
}

bool isXmlCharacter(char32_t u) {
    return (u >= 0x20 && u < 0xD800) || u == '\t' || u == '\n' || u == '\r' ||
           (u >= 0xE000 && u < 0xFFFE) || (u >= 0x10000 && u <= 0x10FFFF);
}

void appendUtf8(QByteArray& out, char32_t u) {
    if (u < 0x80) {
        out.append(char(u));
    } else if (u < 0x800) {
        out.append(char(0xC0 | (u >> 6)));
        out.append(char(0x80 | (u & 0x3F)));
    } else if (u < 0x10000) {
        out.append(char(0xE0 | (u >> 12)));
        out.append(char(0x80 | ((u >> 6) & 0x3F)));
        out.append(char(0x80 | (u & 0x3F)));
    } else {
        out.append(char(0xF0 | (u >> 18)));
        out.append(char(0x80 | ((u >> 12) & 0x3F)));
        out.append(char(0x80 | ((u >> 6) & 0x3F)));
        out.append(char(0x80 | (u & 0x3F)));
    }
}

// The offset of the first byte that is not valid UTF-8 or not a character XML may carry; -1 when
// every one is. Eight bytes of plain printable ASCII, the bulk of a drawing, are passed at once.
qsizetype firstFaultyByte(QByteArrayView bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = s + bytes.size();
    const auto* begin = s;
    while (s < end) {
        if (end - s >= 8) {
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

// Digits with a sign or a point only: the forms whose value every conversion agrees on.
bool isPlainNumber(QByteArrayView v) {
    return !v.isEmpty() && std::all_of(v.begin(), v.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

// Digits after at most a '-', too few to overflow: read in one pass, as std::from_chars reads them.
template <typename Integer> std::optional<Integer> shortInteger(QByteArrayView v) {
    const bool negative = !v.isEmpty() && v[0] == '-';
    const qsizetype digits = v.size() - (negative ? 1 : 0);
    if (digits < 1 || digits > std::numeric_limits<Integer>::digits10)
        return std::nullopt;
    Integer n = 0;
    for (qsizetype i = negative ? 1 : 0; i < v.size(); ++i) {
        const unsigned digit = unsigned(static_cast<unsigned char>(v[i])) - unsigned('0');
        if (digit > 9)
            return std::nullopt;
        n = n * 10 + Integer(digit);
    }
    return negative ? -n : n;
}

template <typename Number> std::optional<Number> plainNumber(QByteArrayView v) {
    if constexpr (std::is_integral_v<Number>) {
        if (const auto n = shortInteger<Number>(v)) // the common EMU offset or id
            return n;
    }
    Number n{};
    if (!isPlainNumber(v))
        return std::nullopt;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size())
        return std::nullopt;
    return n;
}

// The same for text already decoded (short: a number's).
template <typename Number> std::optional<Number> plainNumber(QStringView text) {
    char bytes[32];
    if (text.size() > qsizetype(sizeof bytes))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0x7F)
            return std::nullopt;
        bytes[i] = char(text[i].unicode());
    }
    return plainNumber<Number>(QByteArrayView(bytes, text.size()));
}

} // namespace

qint64 integerOf(QStringView text) {
    if (const auto n = plainNumber<qint64>(text))
        return *n;
    return text.toLongLong();
}

double decimalOf(QStringView text) {
    if (const auto n = plainNumber<double>(text))
        return *n;
    return text.toDouble();
}

void failDrawingRead(const QString& why) {
    fail(ErrorNumber::ApplicationDefined, u"The drawing part cannot be read: %1."_s.arg(why));
}

DrawingXmlReader::DrawingXmlReader(QByteArrayView xml)
    : begin_(xml.data())
    , p_(xml.data())
    , end_(xml.data() + xml.size()) {
    attributes_.reserve(16);
    // The part as UTF-8: another encoding (a byte-order mark of UTF-16, or a declaration) is
    // converted once.
    QByteArrayView bytes = xml;
    if (xml.startsWith("\xFF\xFE") || xml.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder(xml.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                                 : QStringDecoder::Utf16BE);
        converted_ = QString(decoder(xml.sliced(2))).toUtf8();
        bytes = converted_;
    } else if (xml.startsWith("\xEF\xBB\xBF")) {
        bytes = xml.sliced(3);
    } else if (const QByteArray encoding = declaredEncoding(xml);
               !encoding.isEmpty() && encoding.compare("UTF-8", Qt::CaseInsensitive) != 0 &&
               encoding.compare("UTF8", Qt::CaseInsensitive) != 0) {
        auto decoder = QStringDecoder(encoding.constData());
        if (!decoder.isValid())
            malformed(u"the encoding \"%1\" is not supported"_s.arg(QString::fromLatin1(encoding)));
        converted_ = QString(decoder(xml)).toUtf8(); // what it cannot decode reads as U+FFFD
        bytes = converted_;
    }
    begin_ = bytes.data();
    p_ = begin_;
    end_ = begin_ + bytes.size();
    if (const qsizetype faulty = firstFaultyByte(bytes); faulty >= 0)
        firstFault_ = begin_ + faulty;
}

void DrawingXmlReader::malformedAt(const char* at, const QString& why) {
    p_ = at;
    malformed(why);
}

void DrawingXmlReader::malformed(const QString& why) const {
    const auto line = std::count(begin_, std::min(p_, end_), '\n') + 1;
    failDrawingRead(u"line %1: %2"_s.arg(line).arg(why));
}

bool DrawingXmlReader::readRootElement() {
    return next(nullptr) == Token::Start;
}

bool DrawingXmlReader::readNextStartElement() {
    return !rootEnded_ && next(nullptr) == Token::Start;
}

void DrawingXmlReader::skipCurrentElement() {
    for (int depth = 1; depth > 0;) {
        switch (next(nullptr)) {
        case Token::Start:
            ++depth;
            break;
        case Token::End:
            --depth;
            break;
        case Token::None:
            return;
        }
    }
}

QString DrawingXmlReader::readElementText() {
    QByteArray text;
    for (;;) {
        switch (next(&text)) {
        case Token::End:
            return QString::fromUtf8(text);
        case Token::Start:
            malformed(u"an element where text was expected"_s);
        case Token::None:
            return {};
        }
    }
}

DrawingXmlReader::Token DrawingXmlReader::next(QByteArray* text) {
    if (emptyElement_) {
        emptyElement_ = false;
        closeElement();
        return Token::End;
    }
    for (;;) {
        const char* lt =
            p_ < end_ ? static_cast<const char*>(std::memchr(p_, '<', std::size_t(end_ - p_)))
                      : nullptr;
        if (!lt) {
            characters(QByteArrayView(p_, end_), text);
            p_ = end_;
            if (!open_.empty())
                malformed(u"the part ends before the end tag of \"%1\""_s.arg(
                    QString::fromUtf8(open_.back())));
            return Token::None;
        }
        if (lt > p_)
            characters(QByteArrayView(p_, lt), text);
        p_ = lt;
        if (p_ + 1 < end_ && p_[1] != '/' && p_[1] != '!' && p_[1] != '?')
            return startTag();
        const QByteArrayView rest(p_, std::min<qsizetype>(end_ - p_, 9));
        if (rest.startsWith("</"))
            return endTag();
        if (rest.startsWith("<!--")) {
            p_ += 4;
            skipPast("-->", u"a comment");
        } else if (rest.startsWith("<?")) {
            p_ += 2;
            skipPast("?>", u"a processing instruction");
        } else if (rest.startsWith("<![CDATA[")) {
            if (open_.empty())
                malformed(u"character data outside the root element"_s);
            p_ += 9;
            const char* start = skipPast("]]>", u"a character data section");
            if (text) // as written, only its line ends normalised
                text->append(QString::fromUtf8(start, p_ - 3 - start)
                                 .replace(u"\r\n"_s, u"\n"_s)
                                 .replace(u'\r', u'\n')
                                 .toUtf8());
        } else if (rest.startsWith("<!DOCTYPE")) {
            malformed(u"a document type declaration is not allowed"_s);
        } else if (rest.startsWith("<!")) {
            malformed(u"a malformed declaration"_s);
        } else {
            return startTag();
        }
    }
}

void DrawingXmlReader::characters(QByteArrayView raw, QByteArray* text) {
    if (open_.empty()) {
        if (!std::all_of(raw.begin(), raw.end(), isSpace))
            malformed(u"text outside the root element"_s);
        return;
    }
    if (text)
        resolve(raw, text, false);
    else if (raw.contains('&'))
        resolve(raw, nullptr, false);
}

const char* DrawingXmlReader::skipPast(QByteArrayView terminator, const char16_t* inside) {
    const qsizetype at = QByteArrayView(p_, end_).indexOf(terminator);
    if (at < 0)
        malformed(u"the part ends inside %1"_s.arg(QStringView(inside)));
    const char* start = p_;
    p_ += at + terminator.size();
    return start;
}

DrawingXmlReader::Token DrawingXmlReader::startTag() {
    // The scans run on local copies of the position and the flags: a store through a member of
    // byte size may alias the bytes being read, which made every step reload the position.
    const char* p = p_ + 1; // past '<'
    const char* const end = end_;
    const char* nameStart = p;
    unsigned char nameClasses = 0; // holds kXmlColon when the name holds a ':'
    for (unsigned char c; p < end && !((c = xmlByteClass(*p)) & kXmlEndsElementName); ++p)
        nameClasses |= c;
    const bool prefixed = (nameClasses & kXmlColon) != 0;
    const QByteArrayView qualified(nameStart, p - nameStart);
    if (qualified.isEmpty())
        malformedAt(p, u"an element without a name"_s);
    attributes_.clear();
    unsigned char attributeClasses = 0;
    bool empty = false;
    for (;;) {
        const char* afterValue = p;
        while (p < end && (xmlByteClass(*p) & kXmlBlank))
            ++p;
        if (p >= end)
            malformedAt(p, u"the part ends inside a tag"_s);
        if (*p == '>') {
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 >= end || p[1] != '>')
                malformedAt(p, u"a malformed tag"_s);
            p += 2;
            empty = true;
            break;
        }
        if (p == afterValue)
            malformedAt(p, u"attributes without a blank between them"_s);
        const char* attributeStart = p;
        for (unsigned char c; p < end && !((c = xmlByteClass(*p)) & kXmlEndsAttributeName); ++p)
            attributeClasses |= c;
        const QByteArrayView attributeName(attributeStart, p - attributeStart);
        while (p < end && (xmlByteClass(*p) & kXmlBlank))
            ++p;
        if (attributeName.isEmpty() || p >= end || *p != '=')
            malformedAt(p, u"a malformed attribute"_s);
        ++p;
        while (p < end && (xmlByteClass(*p) & kXmlBlank))
            ++p;
        if (p >= end || (*p != '"' && *p != '\''))
            malformedAt(p, u"an attribute value without quotes"_s);
        const char quote = *p++;
        // One pass over the value, which is short, for its end, a '<' and references.
        const char* valueEnd = p;
        bool hasLessThan = false;
        bool hasReference = false;
        for (; valueEnd < end; ++valueEnd) {
            if (!(xmlByteClass(*valueEnd) & kXmlStopsValue))
                continue;
            if (*valueEnd == quote)
                break;
            hasLessThan |= *valueEnd == '<';
            hasReference |= *valueEnd == '&';
        }
        if (valueEnd == end)
            malformedAt(p, u"the part ends inside an attribute value"_s);
        const QByteArrayView quoted(p, valueEnd - p);
        if (hasLessThan)
            malformedAt(p, u"\"<\" inside an attribute value"_s);
        if (hasReference) {
            p_ = p;
            resolve(quoted, nullptr, true);
        }
        for (const Attribute& a : attributes_)
            if (sameBytes(a.name, attributeName) && !isDeclaration(attributeName))
                malformedAt(p, u"the attribute \"%1\" is given twice"_s.arg(
                                   QString::fromUtf8(attributeName)));
        attributes_.push_back({attributeName, quoted});
        p = valueEnd + 1;
    }
    p_ = p;
    prefixedAttributes_ = (attributeClasses & kXmlColon) != 0;
    if (rootEnded_)
        malformed(u"a second root element"_s);
    open_.push_back(qualified);
    const int depth = int(open_.size());
    for (const Attribute& a : attributes_)
        if (isDeclaration(a.name))
            namespaces_.push_back(
                {a.name.size() > 5 ? a.name.sliced(6) : QByteArrayView(""), a.value, depth});
    if (prefixed)
        checkPrefix(qualified);
    if (prefixedAttributes_) // most attributes have no prefix to check
        for (const Attribute& a : attributes_)
            if (!isDeclaration(a.name))
                checkPrefix(a.name);
    name_ = prefixed ? localPart(qualified) : qualified;
    emptyElement_ = empty;
    return Token::Start;
}

DrawingXmlReader::Token DrawingXmlReader::endTag() {
    const char* nameStart = p_ + 2;
    const char* gt =
        static_cast<const char*>(std::memchr(nameStart, '>', std::size_t(end_ - nameStart)));
    if (!gt)
        malformed(u"the part ends inside a tag"_s);
    QByteArrayView inTag(nameStart, gt); // blanks may follow the name: "</a:p >"
    while (!inTag.isEmpty() && isSpace(inTag.back()))
        inTag.chop(1);
    if (open_.empty())
        malformed(u"an end tag without its start"_s);
    if (!sameBytes(inTag, open_.back()))
        malformed(u"the end tag \"%1\" where \"%2\" ends"_s.arg(QString::fromUtf8(inTag),
                                                                QString::fromUtf8(open_.back())));
    p_ = gt + 1;
    closeElement();
    return Token::End;
}

void DrawingXmlReader::closeElement() {
    const int depth = int(open_.size());
    while (!namespaces_.empty() && namespaces_.back().depth == depth) {
        namespaces_.pop_back();
        declaredPrefix_ = {};
    }
    name_ = localPart(open_.back());
    open_.pop_back();
    rootEnded_ = open_.empty();
    // What follows the root element is never read, as by other readers: a fault counts before.
    if (rootEnded_ && firstFault_ && firstFault_ < p_) {
        p_ = firstFault_;
        malformed(u"a byte that is not UTF-8 or a character XML cannot carry"_s);
    }
}

void DrawingXmlReader::checkPrefix(QByteArrayView qualified) const {
    const QByteArrayView prefix = prefixOf(qualified);
    if (prefix.isNull())
        return;
    if (!declaredPrefix_.isNull() && sameBytes(declaredPrefix_, prefix))
        return;
    for (const Namespace& n : namespaces_)
        if (sameBytes(n.prefix, prefix)) {
            declaredPrefix_ = prefix;
            return;
        }
    if (prefix == "xml")
        return;
    malformed(u"the prefix \"%1\" is not declared"_s.arg(QString::fromUtf8(prefix)));
}

void DrawingXmlReader::resolve(QByteArrayView data, QByteArray* out, bool attributeValue) const {
    const char* s = data.data();
    const char* e = s + data.size();
    while (s < e) {
        const char* special = s;
        while (special < e && *special != '&' && *special != '\r' &&
               !(attributeValue && (*special == '\t' || *special == '\n')))
            ++special;
        if (out)
            out->append(s, special - s);
        if (special == e)
            break;
        if (*special != '&') {
            // Line ends read as a line feed, and blanks in an attribute value as a space.
            if (out)
                out->append(attributeValue ? ' ' : '\n');
            s = special + 1;
            if (*special == '\r' && s < e && *s == '\n')
                ++s;
            continue;
        }
        const char* semicolon = static_cast<const char*>(
            std::memchr(special, ';', std::size_t(std::min<qsizetype>(e - special, 12))));
        if (!semicolon)
            malformed(u"an unterminated reference"_s);
        const QByteArrayView entity(special + 1, semicolon - special - 1);
        std::uint32_t code = 0;
        if (entity == "lt") {
            code = '<';
        } else if (entity == "gt") {
            code = '>';
        } else if (entity == "amp") {
            code = '&';
        } else if (entity == "quot") {
            code = '"';
        } else if (entity == "apos") {
            code = '\'';
        } else if (entity.startsWith('#')) {
            const bool hex = entity.size() > 1 && entity[1] == 'x';
            const char* digits = entity.data() + (hex ? 2 : 1);
            const auto r =
                std::from_chars(digits, entity.data() + entity.size(), code, hex ? 16 : 10);
            if (r.ec != std::errc() || r.ptr != entity.data() + entity.size() || digits == r.ptr ||
                !isXmlCharacter(code))
                malformed(u"an invalid character reference"_s);
        } else {
            malformed(u"the entity \"&%1;\" is not defined"_s.arg(QString::fromUtf8(entity)));
        }
        if (out)
            appendUtf8(*out, code);
        s = semicolon + 1;
    }
}

QByteArrayView DrawingXmlReader::rawAttribute(QByteArrayView name) const {
    for (const Attribute& a : attributes_)
        if (sameBytes(a.name, name))
            return a.value;
    return {};
}

QStringView DrawingXmlReader::value(QByteArrayView name) const {
    const QByteArrayView v = rawAttribute(name);
    if (v.isNull())
        return {};
    // The common value, short ASCII without references or blanks, is widened in place.
    const bool plain =
        std::all_of(v.begin(), v.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '&'; });
    if (plain) {
        scratch_.resize(v.size());
        std::copy(v.begin(), v.end(), reinterpret_cast<char16_t*>(scratch_.data()));
    } else {
        QByteArray decoded;
        resolve(v, &decoded, true);
        scratch_ = QString::fromUtf8(decoded);
    }
    return scratch_;
}

QString DrawingXmlReader::attribute(QByteArrayView name) const {
    const QByteArrayView raw = rawAttribute(name);
    if (raw.isEmpty())
        return value(name).toString();
    // The decoded value depends on the raw bytes alone.
    if (lastRaw_.isNull() || !sameBytes(raw, lastRaw_)) {
        lastDecoded_ = value(name).toString();
        lastRaw_ = raw;
    }
    return lastDecoded_;
}

qint64 DrawingXmlReader::toLongLong(QByteArrayView name) const {
    if (const auto n = plainNumber<qint64>(rawAttribute(name)))
        return *n;
    return value(name).toLongLong();
}

int DrawingXmlReader::toInt(QByteArrayView name) const {
    if (const auto n = plainNumber<int>(rawAttribute(name)))
        return *n;
    return value(name).toInt();
}

double DrawingXmlReader::toDouble(QByteArrayView name) const {
    if (const auto n = plainNumber<double>(rawAttribute(name)))
        return *n;
    return value(name).toDouble();
}

QString DrawingXmlReader::attribute(QByteArrayView namespaceUri, QByteArrayView localName) const {
    for (const Attribute& a : attributes_) {
        const QByteArrayView prefix = prefixOf(a.name);
        if (prefix.isNull() || isDeclaration(a.name) || localPart(a.name) != localName)
            continue;
        for (auto n = namespaces_.rbegin(); n != namespaces_.rend(); ++n) {
            if (n->prefix != prefix)
                continue;
            QByteArray uri;
            resolve(n->uri, &uri, true);
            if (uri == namespaceUri) {
                QByteArray decoded;
                resolve(a.value, &decoded, true);
                return QString::fromUtf8(decoded);
            }
            break;
        }
    }
    return {};
}

} // namespace xl::drawing
