#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace xl {

// How much of a part the reader checks.
enum class XmlChecks {
    // What the reader passes on its way and what it is asked for: a package's sheets of
    // hundreds of thousands of cells are read at the speed of their bytes.
    OnTheWay,
    // Everything that makes the part well formed, also in what is skipped: every byte UTF-8
    // and a character XML may carry, every reference and character reference, no attribute
    // given twice or without a blank before it, every prefix declared in scope, no element
    // inside the text of one read as text (leafText), and an encoding the declaration names
    // other than UTF-8 honoured. Only for a part given whole, whose root's end is read by
    // nextChild, skip or leafText (where the faults of the bytes before it are counted).
    WellFormed,
};

// A pull reader over one XML part, working on its UTF-8 bytes without copying them: fast enough
// for sheets of hundreds of thousands of cells. Element and attribute names are local names
// (prefixes are dropped: the parts of a workbook do not reuse local names across namespaces).
// It refuses document type declarations (no part of a workbook has one, and they are the door
// to entity expansion), checks that the document is well formed, and turns every fault into
// an xl::Error naming the part.
//
// A large part can be read as it is inflated: the reader then holds a window of the part (from
// the latest start tag on) and asks its source for more. Views it returns (names, attribute
// values, text) are valid until the next call that moves the reader.
class XmlReader {
public:
    // Fills `buffer` with up to `size` further bytes of the part; 0 at its end.
    using Source = std::function<qsizetype(char* buffer, qsizetype size)>;

    // Says why a part cannot be read: the message of the xl::Error a fault ends the read with.
    using FaultMessage = QString (*)(const QString& partName, int line, const QString& why);

    XmlReader(const QByteArray& xml, QString partName);
    XmlReader(Source source, QString partName);
    // Over the caller's bytes, which stay alive and unchanged while the reader reads them (they
    // are copied only to be converted to UTF-8); a fault's message from `message` when given.
    XmlReader(QByteArrayView xml, QString partName, XmlChecks checks,
              FaultMessage message = nullptr);

    // Moves to the root element and checks its local name.
    void enterRoot(const char* localName);
    // Moves to the next child element of the current element; false at the current element's end.
    // Each child must be consumed (skip, text, capture or a loop over its own children).
    bool nextChild();
    // Skips the rest of the current element.
    void skip();
    // The text of the current element and its descendants, decoded; its end is consumed.
    QString text();
    // The same as bytes, valid until the next call (no copy when the text has no references).
    QByteArrayView textBytes();
    // The common case of text, as written (references unresolved): when the element holds only
    // character data that lies in the reader's window, that data, and the element is consumed;
    // otherwise a null view and nothing is consumed. For keying equal texts without decoding.
    QByteArrayView rawText();
    // The common form of a small element, taken at once: when the current element holds exactly
    // `before`, character data and `after` (as "<v>1</v>", the reader's hot path), that data as
    // written, and the element is consumed; otherwise a null view and nothing is consumed.
    QByteArrayView simpleContent(QByteArrayView before, QByteArrayView after);
    // The same, inline with the literals' lengths known when compiled where the element lies in
    // the window (every cell of a value alone); the general one where it runs past it.
    template <std::size_t B, std::size_t A>
    QByteArrayView simpleContent(const char (&before)[B], const char (&after)[A]) {
        constexpr qsizetype kBefore = B - 1;
        constexpr qsizetype kAfter = A - 1;
        if (emptyElement_ || open_.empty())
            return {};
        if (end_ - p_ >= kBefore) {
            if (std::memcmp(p_, before, kBefore) != 0)
                return {};
            const char* const text = p_ + kBefore;
            const char* const lt =
                static_cast<const char*>(std::memchr(text, '<', std::size_t(end_ - text)));
            const qsizetype nameSize = open_.back().second;
            const qsizetype tail = kAfter + nameSize + 3; // after, "</", the name, ">"
            if (lt && end_ - lt >= tail) {
                const char* const endTag = lt + kAfter;
                if (std::memcmp(lt, after, kAfter) != 0 || endTag[0] != '<' || endTag[1] != '/' ||
                    std::memcmp(endTag + 2, openNames_.data() + open_.back().first,
                                std::size_t(nameSize)) != 0 ||
                    endTag[2 + nameSize] != '>')
                    return {};
                p_ = lt + tail;
                popOpen();
                return QByteArrayView(text, lt - text);
            }
        }
        return simpleContent(QByteArrayView(before, kBefore), QByteArrayView(after, kAfter));
    }
    // Resolved text (from textBytes or decoded) as QString::fromUtf8 reads it, most texts in one
    // pass without its general decoder.
    static QString utf16(QByteArrayView utf8);
    // The common form of a child element without attributes, taken at once inside the current
    // element: when the reader stands at `startTag`, character data without references or
    // carriage returns, and `endTag` ("<v>", "1", "</v>"), that data, and the child is consumed;
    // otherwise a null view and nothing is consumed.
    QByteArrayView plainChild(QByteArrayView startTag, QByteArrayView endTag);
    // The same for a child whose text is wanted decoded (references resolved, as text() reads
    // it) into `text`, whose room is reused: false, and nothing consumed, where the child has
    // another form.
    bool plainChildText(QByteArrayView startTag, QByteArrayView endTag, QString& text);
    // What plainStartTag found.
    enum class PlainTag {
        None,  // another form: nothing consumed
        Empty, // "<c …/>": the child is consumed
        Open,  // "<c …>": the reader stands in the child as nextChild leaves it
    };
    // The common start tag of a hot loop's children, taken at once inside the current element:
    // when the reader stands at `head` ('<' and a name, "<c"), then attributes each written
    // ` name="value"` (one blank, a value without '"' or '<') whose names are among `names`, in
    // their order and each once, then "/>" or ">", values[i] is the value of names[i] as written
    // (null where absent) and the child is read as nextChild reads it, but for its attributes,
    // which attribute() and its kind do not see: they are in `values`. None, and nothing
    // consumed, for any other form (blanks otherwise, another order, another attribute, another
    // name), in a read with the whole-part checks, and where the tag runs past the window: the
    // general road reads it as before. (Inline, the names' lengths known when compiled: it runs
    // for every cell and row of a sheet.)
    template <std::size_t H, std::size_t N>
    PlainTag plainStartTag(const char (&head)[H], const QByteArrayView (&names)[N],
                           QByteArrayView (&values)[N]) {
        constexpr qsizetype kHead = H - 1;
        const char* const start = p_;
        const char* const end = end_;
        if (emptyElement_ || open_.empty() || checks_ != XmlChecks::OnTheWay ||
            end - start <= kHead || std::memcmp(start, head, kHead) != 0)
            return PlainTag::None;
        const char* p = start + kHead;
        if (!plainAttributes(p, end, names, values, std::make_index_sequence<N>()))
            return PlainTag::None;
        if (p < end && *p == '>') {
            name_ = QByteArrayView(start + 1, kHead - 1);
            attributes_.clear(); // the child's are in `values`
            elementStart_ = start;
            p_ = p + 1;
            pushOpen(name_);
            return PlainTag::Open;
        }
        if (end - p >= 2 && p[0] == '/' && p[1] == '>') {
            elementStart_ = start; // as nextTag and skip leave it after an empty element
            p_ = p + 2;
            return PlainTag::Empty;
        }
        return PlainTag::None;
    }
    // The text of an element that holds no element (an element inside is a fault), decoded; its
    // end is consumed.
    QString leafText();
    // Raw character data (from rawText) with its references resolved and line ends normalised.
    QByteArray decoded(QByteArrayView raw) const;
    // The current element as XML that stands on its own (the root's namespace declarations
    // repeated on it); consumed.
    QByteArray capture();
    // Elements that repeat byte for byte (a drawing's shapes share their text bodies and
    // outlines) can be read once (see RepeatedElements): the current element's bytes, from its
    // start tag through the first end tag of its name, where reading equal bytes gives the same
    // wherever they stand: the part is whole, the element has content and declares no
    // namespace, the namespaces in scope are the root's, and its end lies within
    // kMostRepeatableBytes. Null otherwise. Asked before anything of the element is consumed;
    // the view lives as long as the part's bytes.
    QByteArrayView repeatableElement() const;
    static constexpr qsizetype kMostRepeatableBytes = 16 * 1024;
    // After the element of `element` (from repeatableElement) is read: whether the reading
    // ended exactly at its end and it holds no namespace declaration, so that equal bytes read
    // later read the same.
    bool readExactly(QByteArrayView element) const;
    // Consumes the current element, whose bytes `element` (from repeatableElement) equal those
    // of one for which readExactly held: what reading them would do, without reading them.
    void skipRepeated(QByteArrayView element);

    QByteArrayView name() const { return name_; }
    // The current element is written "<x/>": it has no content to look for.
    bool isEmptyElement() const { return emptyElement_; }
    // Against a literal, by its length known when compiled (a name may hold a NUL byte).
    template <std::size_t N> bool is(const char (&localName)[N]) const {
        return name_.size() == qsizetype(N - 1) && std::memcmp(name_.data(), localName, N - 1) == 0;
    }
    // An attribute by local name: decoded text, its raw bytes (for numbers and codes), presence.
    QString attribute(const char* name) const;
    QByteArrayView rawAttribute(const char* name) const;
    bool hasAttribute(const char* name) const;
    int intAttribute(const char* name, int fallback = 0) const;
    double doubleAttribute(const char* name, double fallback = 0) const;
    bool boolAttribute(const char* name, bool fallback = false) const;
    // An attribute by its namespace and local name (r:embed under whatever prefix the part
    // gives the namespace), decoded; null when absent. Namespaces are followed by a reader that
    // checks them (XmlChecks::WellFormed).
    QString attribute(QByteArrayView namespaceUri, const char* localName) const;
    // Several attributes in one pass over the tag's: values[i] is rawAttribute(names[i]). For
    // a hot loop that reads most of an element's attributes.
    template <std::size_t N>
    void rawAttributes(const QByteArrayView (&names)[N], QByteArrayView (&values)[N]) const {
        for (QByteArrayView& v : values)
            v = {};
        for (const Attribute& a : attributes_)
            for (std::size_t i = 0; i < N; ++i)
                if (a.name.size() == names[i].size() &&
                    std::memcmp(a.name.data(), names[i].data(), std::size_t(a.name.size())) == 0) {
                    if (values[i].isNull()) // the first of equal names, as rawAttribute
                        values[i] = a.value;
                    break;
                }
    }
    // What intAttribute, doubleAttribute and boolAttribute make of an attribute's raw value
    // (null when absent); `name` for the message of a fault.
    int intValue(QByteArrayView raw, const char* name, int fallback = 0) const {
        // The common form, a few digits (a style's index), read here at once.
        if (raw.size() > 0 && raw.size() <= 9) {
            int n = 0;
            for (const char c : raw) {
                if (unsigned(c - '0') > 9)
                    return anyIntValue(raw, name, fallback);
                n = n * 10 + (c - '0');
            }
            return n;
        }
        return anyIntValue(raw, name, fallback);
    }
    double doubleValue(QByteArrayView raw, const char* name, double fallback = 0) const;
    static bool boolValue(QByteArrayView raw, bool fallback = false);
    // Whether raw character data holds a reference or a line end for decoded() to resolve.
    static bool needsDecoding(QByteArrayView raw);
    const QString& partName() const { return part_; }
    [[noreturn]] void malformed(const QString& why) const;

private:
    struct Attribute {
        QByteArrayView name;  // local name (a declaration's whole name)
        QByteArrayView value; // raw, references not yet resolved
    };
    // An attribute's name as written, with its prefix: from the blank (or, in a fault, the quote)
    // before it. Looked for only by the whole-part checks, so that a sheet's attributes stay short.
    static QByteArrayView qualifiedName(const Attribute& a);
    struct Namespace {
        QByteArray prefix; // empty for the default namespace
        QByteArray uri;    // decoded
        std::size_t depth; // of the element that declares it
    };
    // Reads markup from the current position up to the next start or end tag and returns true
    // for a start tag (name_ and attributes_ set), false for an end tag (checked and popped).
    bool nextTag(QByteArray* text);
    // Parses the start tag after p_; null when it is complete, else why the bytes ran out.
    // (The whole-part checks as a parameter, so that the package's reading pays nothing for them.)
    template <bool kWellFormed> const char16_t* parseStartTag();
    // parseStartTag's ends where its own cursor stops: p_ moved there, for the message's line.
    const char16_t* stopAt(const char* p, const char16_t* why);
    [[noreturn]] void malformedAt(const char* p, const QString& why);
    // The part ends without a root element; `rest` is what follows the last markup.
    [[noreturn]] void endedBeforeTheRoot(QByteArrayView rest, const QByteArray* text) const;
    void appendDecoded(QByteArray& out, QByteArrayView raw) const;
    // An attribute's raw value decoded, its blanks normalised.
    QString decodedValue(QByteArrayView raw) const;
    int anyIntValue(QByteArrayView raw, const char* name, int fallback) const;
    // Moves past the next `terminator`; returns where the skipped bytes begin.
    const char* skipPast(const char* terminator);
    int lineAt(const char* p) const;
    // Reads more of a streamed part, keeping the bytes from `anchor` (and from the current
    // element's start tag) and moving every pointer into the window; false at the part's end.
    bool more(const char*& anchor);
    void pushOpen(QByteArrayView qualified) { // inline: once for every element with content
        open_.emplace_back(qsizetype(openNames_.size()), qualified.size());
        openNames_.append(qualified.data(), std::size_t(qualified.size()));
    }
    QByteArrayView openBack() const;
    void popOpen() {
        openNames_.resize(std::size_t(open_.back().first));
        open_.pop_back();
    }
    // The checks of a well-formed read once a start tag is complete (`qualified` its name).
    void checkStartTag(QByteArrayView qualified);
    // Once the root's end tag is read (WellFormed): a fault in the bytes before it counts.
    void closed();
    // The namespaces of elements no longer open go out of scope.
    void leaveScopes();
    // Fails unless `prefix` is declared in scope (or is "xml").
    void checkPrefix(QByteArrayView prefix) const;
    // Resolves raw character data's references for their faults alone.
    void checkReferences(QByteArrayView raw);
    // Converts a part that names an encoding other than UTF-8 in its declaration.
    void honourDeclaredEncoding();

    QByteArray bytes_;
    const char* data_;
    const char* p_;
    const char* end_;
    QString part_;
    Source source_;                      // empty once the whole part is in bytes_
    qint64 linesBefore_ = 0;             // line ends in the bytes of a streamed part already let go
    const char* captureStart_ = nullptr; // kept while capture() skips its element
    QByteArrayView name_;
    std::vector<Attribute> attributes_;
    // Qualified names of the open elements, copied (a streamed part's window moves on).
    std::string openNames_;
    std::vector<std::pair<qsizetype, qsizetype>> open_; // offset and size in openNames_
    const char* elementStart_ = nullptr; // where the current element's start tag begins
    bool emptyElement_ = false;          // the current element is "<x/>" and not yet consumed
    // The character data of the child plainChild takes, where it has that form; null otherwise.
    QByteArrayView plainChildData(QByteArrayView startTag, QByteArrayView endTag) const;
    std::vector<std::pair<QByteArray, QByteArray>> rootNamespaces_;
    bool rootSeen_ = false;        // the root's start tag has been read
    bool declarationSeen_ = false; // "<?xml …?>" stood before it
    // plainStartTag's attributes, name by name, unrolled: each name's length is then known when
    // compiled. False for a value that runs past `end` or holds a '<'.
    template <std::size_t N, std::size_t... I>
    [[gnu::always_inline]] static bool
    plainAttributes(const char*& p, const char* end, const QByteArrayView (&names)[N],
                    QByteArrayView (&values)[N], std::index_sequence<I...>) {
        return (plainAttribute(p, end, names[I], values[I]) && ...);
    }
    // One of them: ` name="value"` at `p`, or nothing (the value null).
    [[gnu::always_inline]] static bool plainAttribute(const char*& p, const char* end,
                                                      QByteArrayView name, QByteArrayView& value) {
        const qsizetype n = name.size();
        value = {};
        // The bytes around the name first: they tell most other names apart without a compare.
        if (end - p < n + 4 || p[0] != ' ' || p[n + 1] != '=' || p[n + 2] != '"' ||
            std::memcmp(p + 1, name.data(), std::size_t(n)) != 0)
            return true; // absent
        const char* const first = p + n + 3;
        const char* const q = quoteOrLessThan(first, end);
        if (q == end || *q != '"')
            return false;
        value = QByteArrayView(first, q);
        p = q + 1;
        return true;
    }
    // The first '"' or '<' from `p` on, or `end`: an attribute value's end, or the fault in it.
    // The values of a hot loop are short: eight bytes are looked at together.
    [[gnu::always_inline]] static const char* quoteOrLessThan(const char* p, const char* end) {
        constexpr std::uint64_t kOnes = 0x0101010101010101;
        constexpr std::uint64_t kHighs = 0x8080808080808080;
        for (; end - p >= 8; p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            word = qFromLittleEndian(word); // the first byte lowest
            const std::uint64_t quotes = word ^ (kOnes * '"');
            const std::uint64_t lts = word ^ (kOnes * '<');
            // Exact up to the first byte found, which is all that is asked.
            if (const std::uint64_t found =
                    (((quotes - kOnes) & ~quotes) | ((lts - kOnes) & ~lts)) & kHighs)
                return p + std::countr_zero(found) / 8;
        }
        while (p < end && *p != '"' && *p != '<')
            ++p;
        return p;
    }
    // A name against a NUL-terminated one, without measuring it first: the reader's hot compare.
    static bool sameName(QByteArrayView name, const char* wanted) {
        qsizetype i = 0;
        for (; i < name.size(); ++i)
            if (wanted[i] == 0 || name[i] != wanted[i])
                return false; // `wanted` ends early (a name may hold a NUL byte)
        return wanted[i] == 0;
    }
    QByteArray scratch_;
    XmlChecks checks_ = XmlChecks::OnTheWay;
    FaultMessage message_ = nullptr;
    std::vector<Namespace> namespaces_; // in scope, innermost last (WellFormed only)
    mutable QByteArray lastPrefix_;     // the prefix checkPrefix found last, while in scope
    const char* firstFault_ = nullptr;  // the first byte not UTF-8 or not an XML character
    QByteArray checked_;                // room for checkReferences
};

// Undoes the file format's "_xHHHH_" escapes of characters XML cannot carry.
QString decodeEscapes(const QString& text);

} // namespace xl
