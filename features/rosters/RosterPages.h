#pragma once

#include "features/rosters/RosterRules.h"

namespace xl {
class Worksheet;
}

namespace rosters {

// The pages of a roster sheet and the paging state of its build (PageNo, PageNoSide1,
// PageNoSide2, PageLineCnt, SeqNo, flgSide1). Page 1 is the sheet's template; every further
// page is a copy of it with its entries emptied and a page break above it; each page carries its
// side heading in row 3.
class RosterPages {
public:
    RosterPages(xl::Worksheet& sheet, const RosterLayout& layout, const SideNames& names);

    // Writes the first side's heading of page 1; the whole sheet prints again.
    void start();
    // A roster that lists nobody: page 1 alone, its side heading saying so, printed without its
    // empty entry rows (its headings and captions).
    void showNoneListed();
    // Starts the second side on a new page, numbered from 1.
    void switchSide();
    // Writes the next entry (running number and guest number); a full page starts the next
    // page of the same side. Returns the sheet row of the entry.
    int add(const xl::Value& guestNumber);

    bool onFirstSide() const { return firstSide_; }
    int pageCount() const { return pageNo_; }

private:
    // The print area of a roster that lists nobody: page 1 down to its captions.
    QString noneListedArea() const;
    void newPage();
    void writeHeading();

    xl::Worksheet& sheet_;
    RosterLayout layout_;
    SideNames names_;
    int pageNo_ = 1;
    int pageNoSide1_ = 1;
    int pageNoSide2_ = 1;
    int lineCount_ = 0;
    int seqNo_ = 0;
    bool firstSide_ = true;
    int templateColumns_ = 1;
};

// Empties a roster sheet for a new build: the first page's entries, and every page that
// earlier builds added below the first (contents, formats, row heights and page breaks); the
// first page's frame and formulas stay.
void clearRoster(xl::Worksheet& sheet, const RosterLayout& layout);

} // namespace rosters
