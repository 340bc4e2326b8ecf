#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

namespace xl::io {

// Writes XML as UTF-8 into a growing buffer, fast enough for sheets of hundreds of thousands of
// cells. Elements are opened and closed by the caller in schema order; attribute values and
// text are escaped here, and characters XML cannot hold are written as the file format's
// "_xHHHH_" escapes.
class XmlWriter {
public:
    XmlWriter();

    void declaration();              // <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
    void start(const char* element); // "<element"
    void attribute(const char* name, QStringView value);
    void attribute(const char* name, const char* value);
    void attribute(const char* name, long long value);
    void attribute(const char* name, int value) { attribute(name, static_cast<long long>(value)); }
    void attribute(const char* name, unsigned value) {
        attribute(name, static_cast<long long>(value));
    }
    void attribute(const char* name, double value);
    void attributeBool(const char* name, bool value) { attribute(name, value ? "1" : "0"); }
    void endEmpty();                   // "/>"
    void endStart();                   // ">"
    void end(const char* element);     // "</element>"
    void text(QStringView text);       // escaped character data
    void raw(const QByteArray& bytes); // bytes already in XML form
    void raw(const char* text);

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
        if (sink_ && buffer_.size() >= threshold_)
            flush();
    }
    void flush();

    QByteArray take() { return std::move(buffer_); }
    // The buffer itself, for loops that append preformatted bytes (the cells of a sheet).
    QByteArray& buffer() { return buffer_; }
    const QByteArray& bytes() const { return buffer_; }

private:
    void escaped(QStringView text, bool inAttribute);
    QByteArray buffer_;
    std::function<void(QByteArrayView)> sink_;
    qsizetype threshold_ = 0;
};

// A number in the shortest form that reads back as the same double.
QByteArray formatDouble(double value);

} // namespace xl::io
