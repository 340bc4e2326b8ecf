#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <vector>

namespace xl::drawing {

// Fails with the error of a drawing part that cannot be read, saying why.
[[noreturn]] void failDrawingRead(const QString& why);

// A number as QStringView's toLongLong and toDouble read it, the plain decimal forms without
// going through the locale.
qint64 integerOf(QStringView text);
double decimalOf(QStringView text);

// A pull reader over a drawing part, working on its UTF-8 bytes without copying them: a layout
// of hundreds of tables is a part of several megabytes. Its moves are those of a stream reader
// (start element, end element; an empty element is both), element names are local names, and
// attributes are found by their name as written, like the other readers of the package.
//
// It checks what makes the part well formed (nesting, tags, references, declared prefixes,
// UTF-8, characters XML cannot carry), refuses document type declarations (no drawing has one,
// and they are the door to entity expansion), and fails with xl::Error (ApplicationDefined) at
// the first fault; a byte that is not UTF-8 or not an XML character is found before reading and
// refused once the root element ends before it, as what follows the root is never read.
class DrawingXmlReader {
public:
    explicit DrawingXmlReader(QByteArrayView xml);

    // Moves to the root element; false when the part has none.
    bool readRootElement();
    // Moves to the next start element inside the current one: true there, false at the end of
    // the element whose children are being read.
    bool readNextStartElement();
    // Moves to the end of the current element.
    void skipCurrentElement();
    // The text of the current element, which holds no element; moves to its end.
    QString readElementText();

    QByteArrayView name() const { return name_; }
    // The local name against a NUL-terminated one, without measuring it first: the hot compare.
    bool is(const char* localName) const { return sameName(name_, localName); }

    // The current start element's attributes by name as written ("id", "prst"); the name's
    // length, known for a literal, rules out most attributes before a byte is compared.
    bool hasAttribute(QByteArrayView name) const { return !rawAttribute(name).isNull(); }
    // The value decoded, in a buffer the next call reuses: for a look-up right away.
    QStringView value(QByteArrayView name) const;
    // The value as a string of its own; a value spelled as the one decoded before (a typeface
    // that every run names) shares that one's string instead of being decoded again.
    QString attribute(QByteArrayView name) const;
    // Numbers as QStringView's conversions read the value (0 when it is none), the plain
    // decimal forms without going through the locale.
    qint64 toLongLong(QByteArrayView name) const;
    int toInt(QByteArrayView name) const;
    double toDouble(QByteArrayView name) const;
    // An attribute by namespace and local name (r:embed under any prefix).
    QString attribute(QByteArrayView namespaceUri, QByteArrayView localName) const;

private:
    struct Attribute {
        QByteArrayView name;  // as written, with its prefix
        QByteArrayView value; // raw: references unresolved, blanks not normalised
    };
    struct Namespace {
        QByteArrayView prefix; // empty for the default namespace
        QByteArrayView uri;    // raw
        int depth;             // of the element that declares it
    };
    enum class Token { Start, End, None };

    [[noreturn]] void malformed(const QString& why) const;
    // The same with the position moved to `at` first, from a scan that keeps it in a local.
    [[noreturn]] void malformedAt(const char* at, const QString& why);
    // The next start or end tag; character data on the way is appended to `text` when given.
    Token next(QByteArray* text);
    Token startTag();
    Token endTag();
    void characters(QByteArrayView raw, QByteArray* text);
    void closeElement();
    // Moves past the next `terminator`; gives where the skipped bytes begin.
    const char* skipPast(QByteArrayView terminator, const char16_t* inside);
    void checkPrefix(QByteArrayView qualified) const;
    QByteArrayView rawAttribute(QByteArrayView name) const;
    static bool sameName(QByteArrayView name, const char* wanted) {
        qsizetype i = 0;
        for (; i < name.size(); ++i)
            if (wanted[i] == 0 || name[i] != wanted[i])
                return false; // a name may hold a NUL byte until the part is refused
        return wanted[i] == 0;
    }
    // Resolves the references of raw character data and normalises its line ends (and, in an
    // attribute value, its blanks) into `out`; only checks them when `out` is null.
    void resolve(QByteArrayView data, QByteArray* out, bool attributeValue) const;

    QByteArray converted_; // the part as UTF-8 when it was not
    const char* begin_ = nullptr;
    const char* p_ = nullptr;
    const char* end_ = nullptr;
    QByteArrayView name_;
    std::vector<Attribute> attributes_;
    std::vector<QByteArrayView> open_; // qualified names of the open elements
    std::vector<Namespace> namespaces_;
    // The prefix found declared last, while no declaration has gone out of scope since: most
    // names of a part share two or three prefixes.
    mutable QByteArrayView declaredPrefix_;
    bool emptyElement_ = false;       // the current start tag was "<x/>": its end comes next
    bool prefixedAttributes_ = false; // an attribute's name of the current start tag holds a ':'
    bool rootEnded_ = false;
    const char* firstFault_ = nullptr; // the first byte that is not UTF-8 or not an XML character
    mutable QString scratch_;
    mutable QByteArrayView lastRaw_; // the raw value attribute() decoded last, and its string
    mutable QString lastDecoded_;
};

} // namespace xl::drawing
