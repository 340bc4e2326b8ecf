#include "xl/io/XmlWriter.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace xl::io {

namespace {
bool isHex(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}
// "_xHHHH_" at p.
bool isEscapeLike(const char16_t* p, qsizetype n) {
    return n >= 7 && (p[1] == u'x' || p[1] == u'X') && isHex(p[2]) && isHex(p[3]) && isHex(p[4]) &&
           isHex(p[5]) && p[6] == u'_';
}
} // namespace

XmlWriter::XmlWriter() {
    buffer_.reserve(1 << 16);
}

void XmlWriter::setSink(std::function<void(QByteArrayView)> sink, qsizetype threshold) {
    sink_ = std::move(sink);
    threshold_ = threshold;
    buffer_.reserve(threshold + (64 << 10));
}

void XmlWriter::flush() {
    if (!sink_)
        return; // without a sink the buffer is the result
    if (!buffer_.isEmpty())
        sink_(buffer_);
    buffer_.resize(0); // keeps the capacity
}

void XmlWriter::declaration() {
    raw("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
}

void XmlWriter::start(const char* element) {
    buffer_.append('<');
    buffer_.append(element);
}

void XmlWriter::attribute(const char* name, QStringView value) {
    buffer_.append(' ');
    buffer_.append(name);
    buffer_.append("=\"", 2);
    escaped(value, true);
    buffer_.append('"');
}

void XmlWriter::attribute(const char* name, const char* value) {
    attribute(name, QString::fromUtf8(value));
}

void XmlWriter::attribute(const char* name, long long value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    buffer_.append(' ');
    buffer_.append(name);
    buffer_.append("=\"", 2);
    buffer_.append(digits, result.ptr - digits);
    buffer_.append('"');
}

void XmlWriter::attribute(const char* name, double value) {
    buffer_.append(' ');
    buffer_.append(name);
    buffer_.append("=\"", 2);
    buffer_.append(formatDouble(value));
    buffer_.append('"');
}

void XmlWriter::endEmpty() {
    buffer_.append("/>", 2);
}
void XmlWriter::endStart() {
    buffer_.append('>');
}

void XmlWriter::end(const char* element) {
    buffer_.append("</", 2);
    buffer_.append(element);
    buffer_.append('>');
}

void XmlWriter::text(QStringView text) {
    escaped(text, false);
}
void XmlWriter::raw(const QByteArray& bytes) {
    buffer_.append(bytes);
}
void XmlWriter::raw(const char* text) {
    buffer_.append(text);
}

void XmlWriter::textElement(const char* element, QStringView value) {
    start(element);
    endStart();
    text(value);
    end(element);
}

void XmlWriter::stringElement(const char* element, QStringView value) {
    start(element);
    // Without it, the spreadsheet application drops blanks at either end of the text.
    if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()))
        buffer_.append(" xml:space=\"preserve\"", 21);
    endStart();
    text(value);
    end(element);
}

void XmlWriter::escaped(QStringView text, bool inAttribute) {
    // Plain ASCII runs are copied as they are; everything else goes through UTF-8 or an escape.
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c == u'_' && isEscapeLike(p + i, n - i)) {
            buffer_.append("_x005F_", 7); // keeps a literal "_x0041_" from reading as an escape
            continue;
        }
        if (c >= 0x20 && c < 0x80 && c != u'<' && c != u'>' && c != u'&' && c != u'"') {
            buffer_.append(static_cast<char>(c));
            continue;
        }
        switch (c) {
        case u'<':
            buffer_.append("&lt;", 4);
            continue;
        case u'>':
            buffer_.append("&gt;", 4);
            continue;
        case u'&':
            buffer_.append("&amp;", 5);
            continue;
        case u'"':
            buffer_.append("&quot;", 6);
            continue;
        case u'\t':
        case u'\n':
        case u'\r':
            if (inAttribute || c == u'\r') { // parsers turn a bare CR into LF
                char ref[8];
                const int len = std::snprintf(ref, sizeof ref, "&#%d;", int(c));
                buffer_.append(ref, len);
            } else {
                buffer_.append(static_cast<char>(c));
            }
            continue;
        default:
            break;
        }
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
            // Not allowed in XML 1.0: the format's own escape.
            char escape[10];
            const int len = std::snprintf(escape, sizeof escape, "_x%04X_", unsigned(c));
            buffer_.append(escape, len);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            const char32_t u = QChar::surrogateToUcs4(c, p[i + 1]);
            ++i;
            const char bytes[4] = {char(0xF0 | (u >> 18)), char(0x80 | ((u >> 12) & 0x3F)),
                                   char(0x80 | ((u >> 6) & 0x3F)), char(0x80 | (u & 0x3F))};
            buffer_.append(bytes, 4);
        } else if (QChar::isSurrogate(c)) {
            buffer_.append("\xEF\xBF\xBD", 3); // a lone surrogate: the replacement character
        } else if (c < 0x800) {
            const char bytes[2] = {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
            buffer_.append(bytes, 2);
        } else {
            const char bytes[3] = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)),
                                   char(0x80 | (c & 0x3F))};
            buffer_.append(bytes, 3);
        }
    }
}

QByteArray formatDouble(double value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return QByteArray(digits, result.ptr - digits);
}

} // namespace xl::io
