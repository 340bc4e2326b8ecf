#pragma once

// The guests' names on printed pages: which printed words show a guest's name, and at what type
// size.

#include "support/PdfMeasures.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace install {
struct DemoEvent;
}

namespace printdemos {

// The parts of the event's names (the principals' and the guests') that a printed word holding
// one shows as a name: surnames and given names of two characters or more, one a letter at
// least, as a single character or a number is found in other words too.
QStringList guestNameParts(const install::DemoEvent& event);

// A printed word that is a guest's surname or given name, or one followed by an honorific (a name
// part inside a longer word, such as the title "高橋・中村御両家結婚披露宴", is no name).
bool isNameWord(const QString& word, const QStringList& nameParts);

// The printed words of pages that hold a guest's name, and their type sizes.
struct NameWords {
    int count = 0;
    QList<double> typeSizes;
    // The names printed in type smaller than `points`.
    int under(double points) const;
    double median() const;
};
NameWords nameWords(const QList<testsupport::PdfPage>& pages, const QStringList& nameParts);

} // namespace printdemos
