#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstring>
#include <functional>
#include <vector>

namespace xl {

// The declaration every part starts with.
inline constexpr char kXmlDeclaration[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

// How characters that XML cannot hold are written.
enum class XmlEscapes {
    // As the file format's "_xHHHH_" escapes, which a spreadsheet's parts read back ("_" itself
    // escaped where it would read as one).
    Spreadsheet,
    // Left out: markup that knows no such escape (a drawing) would keep them as written.
    Xml,
};

// Writes XML as UTF-8 into a growing buffer, fast enough for sheets of hundreds of thousands of
// cells. Elements are opened and closed by the caller in schema order; attribute values and
// text are escaped here.
class XmlWriter {
public:
    explicit XmlWriter(XmlEscapes escapes = XmlEscapes::Spreadsheet);

    void declaration();              // kXmlDeclaration and a line end
    void start(const char* element); // "<element"
    void attribute(const char* name, QStringView value);
    void attribute(const char* name, const char* value);
    void attribute(const char* name, long long value);
    void attribute(const char* name, int value) { attribute(name, static_cast<long long>(value)); }
    void attribute(const char* name, unsigned value) {
        attribute(name, static_cast<long long>(value));
    }
    void attribute(const char* name, double value);
    // A single-precision value (a row's height) as the shortest text that reads back as it:
    // 13.47, not the double it widens to.
    void attribute(const char* name, float value);
    void attributeBool(const char* name, bool value) { attribute(name, value ? "1" : "0"); }
    void endEmpty();               // "/>"
    void endStart();               // ">"
    void end(const char* element); // "</element>"
    void text(QStringView text);   // escaped character data
    // Bytes already in XML form.
    void raw(const QByteArray& bytes) { append(bytes.constData(), bytes.size()); }
    void raw(const char* text) { append(text, qsizetype(std::strlen(text))); }
    // The same, of a given length: for loops that assemble preformatted bytes (a sheet's cells).
    void append(const char* bytes, qsizetype size) {
        if (size > room_ - used_)
            grow(size);
        std::memcpy(data_ + used_, bytes, std::size_t(size));
        used_ += size;
    }
    void append(char c) {
        if (used_ == room_)
            grow(1);
        data_[used_++] = c;
    }
    void number(long long n);
    void number(int n) { number(static_cast<long long>(n)); }
    void number(unsigned n) { number(static_cast<long long>(n)); }
    void number(double d); // the shortest form that reads back as the same double

    // Writes <element>text</element> with the text escaped.
    void textElement(const char* element, QStringView text);
    // The same for the format's strings (<t>): a text with blanks at either end is marked
    // xml:space="preserve", as the spreadsheet application writes it.
    void stringElement(const char* element, QStringView text);

    // Hands what has been written to `sink` whenever flushIfFull() finds more than `threshold`
    // bytes in the buffer, and the rest at flush(): a large part is compressed while it is still
    // being written, and never held whole.
    void setSink(std::function<void(QByteArrayView)> sink, qsizetype threshold);
    void flushIfFull() {
        if (sink_ && used_ >= threshold_)
            flush();
    }
    void flush();

    QByteArray take();
    // What has been written and not yet handed to the sink.
    const QByteArray& bytes();
    // How many bytes bytes() holds.
    qsizetype size() const { return used_; }
    // Forgets what bytes() holds, keeping its room for what is written next.
    void clear() { used_ = 0; }

private:
    void escaped(QStringView text, bool inAttribute);
    // Room for `size` more bytes past what is written.
    void grow(qsizetype size);

    // Written through a pointer rather than QByteArray's appends (a save appends some millions
    // of pieces): buffer_ is room_ bytes long, the first used_ of them written.
    QByteArray buffer_;
    char* data_ = nullptr;
    qsizetype used_ = 0;
    qsizetype room_ = 0;
    std::function<void(QByteArrayView)> sink_;
    qsizetype threshold_ = 0;
    XmlEscapes escapes_;
};

// Writes a document element by element through an XmlWriter, keeping which elements are open:
// for markup built by nested calls (a drawing's shapes), where an element's content is not
// known when it starts. Names are given as written, with their prefix ("xdr:sp"), and are
// literals; an element closed right after its start tag is written empty ("<a:avLst/>").
class NestedXmlWriter {
public:
    explicit NestedXmlWriter(XmlEscapes escapes);

    // Closes every open element; gives the document.
    QByteArray endDocument();

    void startElement(const char* qualifiedName);
    // An element without content; its attributes may follow.
    void emptyElement(const char* qualifiedName);
    void endElement();
    void textElement(const char* qualifiedName, QStringView text);
    void textElement(const char* qualifiedName, long long number);

    // An attribute of the element just started.
    void attribute(const char* name, QStringView value) { w_.attribute(name, value); }
    void attribute(const char* name, const char* value) { w_.attribute(name, value); }
    void attribute(const char* name, long long number) { w_.attribute(name, number); }

private:
    void finishStartTag();

    XmlWriter w_;
    std::vector<const char*> open_;
    bool inStartTag_ = false;
    bool inEmptyElement_ = false;
};

// A number in the shortest form that reads back as the same double; a whole number below 10^15
// in its digits (100000, not 1e+05), as the spreadsheet application writes it.
QByteArray formatDouble(double value);
// The same written at `at` (room for 32 characters); returns the end.
char* writeDouble(char* at, double value);

} // namespace xl
