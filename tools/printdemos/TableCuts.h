#pragma once

// A page edge through a table's block on the chart: the table's name (its heading row) printed on
// a page that prints none of its seated guests, while another page prints them. The names of the
// guests alone do not tell it (a table parted from its heading row keeps every seat on one page).

#include "install/DemoEvents.h"
#include "support/PdfMeasures.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace printdemos {

namespace faults {
inline constexpr QStringView kTablesCut = u"tables cut by a page edge";
} // namespace faults

struct TableCuts {
    QStringList tables; // the names of the tables cut
    QList<int> pages;   // the pages that print a cut table's name without its guests
};

// The tables of `event` with seated guests whose name prints on a page of `pages` that prints
// none of them, while one other page prints them all. Left out: a table whose seats print on
// several pages (taller than a page, cut anyway); one linked over several boxes (each part may
// print the name, a part seating nobody with it); one whose name is shorter than three characters
// or reads inside another table's name or a seated guest's. A name counts where one word holds it
// (a drawing's label written downwards prints a character a word, and a page's words run together
// read names that are none).
TableCuts tablesCutFromTheirNames(const install::DemoEvent& event,
                                  const QList<testsupport::PdfPage>& pages);

} // namespace printdemos
