#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string>
#include <vector>

namespace xl::drawing {

// Writes a drawing part's XML straight into UTF-8 bytes: a layout of hundreds of tables is a
// part of several megabytes. Names are given as written, with their prefix ("xdr:sp"); an
// element closed right after its start tag is written empty ("<a:avLst/>"); text and attribute
// values are escaped, blanks in attribute values as character references so that they read
// back as written.
class DrawingXmlWriter {
public:
    DrawingXmlWriter();

    // Closes every open element; gives the part.
    QByteArray endDocument();

    void startElement(const char* qualifiedName);
    // An element without content; its attributes may follow.
    void emptyElement(const char* qualifiedName);
    void endElement();
    void textElement(const char* qualifiedName, QStringView text);
    void textElement(const char* qualifiedName, qint64 number);

    // An attribute of the element just started.
    void attribute(const char* name, QStringView value);
    void attribute(const char* name, const char* value);
    void attribute(const char* name, qint64 number);

private:
    void finishStartTag();
    void escaped(QStringView text, bool inAttribute);
    void number(qint64 n);

    std::string out_;               // appends cheaper than QByteArray's general insert
    std::vector<const char*> open_; // qualified names, which are literals
    bool inStartTag_ = false;
    bool inEmptyElement_ = false;
};

} // namespace xl::drawing
