#include "xl/drawing/DrawingXmlWriter.h"

#include <charconv>

namespace xl::drawing {

DrawingXmlWriter::DrawingXmlWriter() {
    out_.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
}

QByteArray DrawingXmlWriter::endDocument() {
    while (!open_.empty())
        endElement();
    finishStartTag();
    out_.append(1, '\n');
    return QByteArray(out_.data(), qsizetype(out_.size()));
}

void DrawingXmlWriter::finishStartTag() {
    if (!inStartTag_)
        return;
    out_.append(inEmptyElement_ ? "/>" : ">");
    inStartTag_ = false;
    inEmptyElement_ = false;
}

void DrawingXmlWriter::startElement(const char* qualifiedName) {
    finishStartTag();
    out_.append(1, '<').append(qualifiedName);
    open_.push_back(qualifiedName);
    inStartTag_ = true;
}

void DrawingXmlWriter::emptyElement(const char* qualifiedName) {
    finishStartTag();
    out_.append(1, '<').append(qualifiedName);
    inStartTag_ = true;
    inEmptyElement_ = true;
}

void DrawingXmlWriter::endElement() {
    if (inStartTag_ && !inEmptyElement_) {
        out_.append("/>"); // nothing inside: written empty
        inStartTag_ = false;
    } else {
        finishStartTag();
        out_.append("</").append(open_.back()).append(1, '>');
    }
    open_.pop_back();
}

void DrawingXmlWriter::textElement(const char* qualifiedName, QStringView text) {
    startElement(qualifiedName);
    finishStartTag(); // also for no text: "<a:t></a:t>"
    escaped(text, false);
    endElement();
}

void DrawingXmlWriter::textElement(const char* qualifiedName, qint64 n) {
    startElement(qualifiedName);
    finishStartTag();
    number(n);
    endElement();
}

void DrawingXmlWriter::attribute(const char* name, QStringView value) {
    out_.append(1, ' ').append(name).append("=\"");
    escaped(value, true);
    out_.append(1, '"');
}

void DrawingXmlWriter::attribute(const char* name, const char* value) {
    out_.append(1, ' ').append(name).append("=\"").append(value).append(1, '"');
}

void DrawingXmlWriter::attribute(const char* name, qint64 n) {
    out_.append(1, ' ').append(name).append("=\"");
    number(n);
    out_.append(1, '"');
}

void DrawingXmlWriter::number(qint64 n) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, n);
    out_.append(digits, std::size_t(r.ptr - digits));
}

void DrawingXmlWriter::escaped(QStringView text, bool inAttribute) {
    qsizetype from = 0;
    const auto flush = [&](qsizetype to) {
        if (to > from) {
            const QByteArray utf8 = text.sliced(from, to - from).toUtf8();
            out_.append(utf8.constData(), std::size_t(utf8.size()));
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char* reference = nullptr;
        switch (text[i].unicode()) {
        case u'<':
            reference = "&lt;";
            break;
        case u'>':
            reference = "&gt;";
            break;
        case u'&':
            reference = "&amp;";
            break;
        case u'"':
            reference = "&quot;";
            break;
        case u'\t':
            reference = inAttribute ? "&#9;" : nullptr;
            break;
        case u'\n':
            reference = inAttribute ? "&#10;" : nullptr;
            break;
        case u'\r':
            reference = inAttribute ? "&#13;" : nullptr;
            break;
        default:
            break;
        }
        if (!reference)
            continue;
        flush(i);
        out_.append(reference);
        from = i + 1;
    }
    flush(text.size());
}

} // namespace xl::drawing
