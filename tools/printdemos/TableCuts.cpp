#include "tools/printdemos/TableCuts.h"

#include "tools/printdemos/PrintVerdicts.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace printdemos {
namespace {

// A shorter name reads inside the pages' other texts (a title, a guest's number, a drawing's label
// of another table) too often to tell where it prints.
constexpr qsizetype kLeastNameLength = 3;

QString tableTextWithoutBlanks(QString text) {
    return text.remove(u' ').remove(u'　');
}

} // namespace

TableCuts tablesCutFromTheirNames(const install::DemoEvent& event,
                                  const QList<testsupport::PdfPage>& pages) {
    QStringList texts;
    for (const testsupport::PdfPage& page : pages) {
        QString text;
        for (const testsupport::PdfWord& word : page.words)
            text += tableTextWithoutBlanks(word.text);
        texts << text;
    }
    // The seated guests of each table, and every text a table's name could read inside.
    std::map<int, QStringList> seated;
    QStringList others;
    for (std::size_t p = 0; p < event.principals.size(); ++p)
        if (!event.principals[p].surname.isEmpty() && event.principalSeats[p].table > 0) {
            seated[event.principalSeats[p].table] << event.principals[p].fullName();
            others << tableTextWithoutBlanks(event.principals[p].fullName());
        }
    for (const install::DemoGuest& guest : event.guests)
        if (guest.table > 0 && guest.attendance == u"○"_s) {
            seated[guest.table] << guest.name.fullName();
            others << tableTextWithoutBlanks(guest.name.fullName());
        }
    for (const install::DemoTable& table : event.tables)
        others << tableTextWithoutBlanks(table.name);
    TableCuts cuts;
    std::set<int> cutPages;
    for (const install::DemoTable& table : event.tables) {
        const QString name = tableTextWithoutBlanks(table.name);
        const auto guests = seated.find(table.number);
        // A table linked over several boxes prints its name on parts that may seat nobody.
        if (name.size() < kLeastNameLength || table.linkCount > 1 || guests == seated.end())
            continue;
        // Inside another text (the table's own name counts once).
        if (std::count_if(others.begin(), others.end(),
                          [&](const QString& other) { return other.contains(name); }) > 1)
            continue;
        QList<int> nameOnly;
        int guestPages = 0;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const bool holdsGuest =
                std::any_of(guests->second.begin(), guests->second.end(), [&](const QString& g) {
                    return texts[i].contains(tableTextWithoutBlanks(g)) ||
                           printsInPlace(g, pages[i]);
                });
            guestPages += holdsGuest ? 1 : 0;
            const bool holdsName =
                std::any_of(pages[i].words.begin(), pages[i].words.end(),
                            [&](const testsupport::PdfWord& word) {
                                return tableTextWithoutBlanks(word.text).contains(name);
                            });
            if (!holdsGuest && holdsName)
                nameOnly << pages[i].number;
        }
        // Seats on several pages: a table taller than a page, which a page edge cuts anyway.
        if (guestPages != 1 || nameOnly.isEmpty())
            continue;
        cuts.tables << table.name;
        cutPages.insert(nameOnly.begin(), nameOnly.end());
    }
    cuts.pages = QList<int>(cutPages.begin(), cutPages.end());
    return cuts;
}

} // namespace printdemos
