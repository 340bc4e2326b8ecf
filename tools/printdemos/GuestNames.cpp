/*
 * Finds the guests' names among printed words and gathers the type sizes they are printed in. The
 * parts that guestNameParts() takes from an event are what isNameWord() compares each printed word
 * with, and nameWords() runs that comparison over all pages into the sizes NameWords answers from.
 */
#include "tools/printdemos/GuestNames.h"

#include "install/DemoEvents.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace printdemos {

using testsupport::PdfPage;
using testsupport::PdfWord;

// Each part is listed once, in order of first appearance, the principals' before the guests'.
QStringList guestNameParts(const install::DemoEvent& event) {
    QStringList parts;
    const auto add = [&parts](const install::PersonName& name) {
        // A part of digits alone (a numbered given name of a guest known by family, "12") is
        // found among the sheets' numbers.
        const auto hasLetters = [](const QString& part) {
            return std::any_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); });
        };
        for (const QString& part : {name.surname, name.givenName})
            if (part.size() >= 2 && hasLetters(part) && !parts.contains(part))
                parts << part;
    };
    for (const install::PersonName& principal : event.principals)
        add(principal);
    for (const install::DemoGuest& guest : event.guests)
        add(guest.name);
    return parts;
}

bool isNameWord(const QString& word, const QStringList& nameParts) {
    static const QStringList honorifics{u"様"_s,     u"殿"_s,   u"君"_s,  u"さん"_s,
                                        u"ちゃん"_s, u"くん"_s, u"先生"_s};
    QString bare = word;
    // At most one honorific is taken off, and only when something remains before it: "高橋様" is
    // compared as "高橋", while "様" alone stays as it is.
    for (const QString& honorific : honorifics)
        if (bare.size() > honorific.size() && bare.endsWith(honorific)) {
            bare.chop(honorific.size());
            break;
        }
    return nameParts.contains(bare);
}

int NameWords::under(double points) const {
    return int(std::count_if(typeSizes.begin(), typeSizes.end(),
                             [points](double t) { return t < points; }));
}

double NameWords::median() const {
    return testsupport::medianOf(typeSizes);
}

NameWords nameWords(const QList<PdfPage>& pages, const QStringList& nameParts) {
    NameWords names;
    for (const PdfPage& page : pages)
        for (const PdfWord& word : page.words)
            if (isNameWord(word.text, nameParts)) {
                // One size is added per counted word, so count equals the length of typeSizes; a
                // name printed twice counts twice.
                ++names.count;
                names.typeSizes << word.typeSize();
            }
    return names;
}

} // namespace printdemos
