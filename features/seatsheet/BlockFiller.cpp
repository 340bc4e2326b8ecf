#include "features/seatsheet/BlockFiller.h"

#include "workbook/tables/StoreColumns.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using seatblocks::BlockGeometry;
using seatblocks::BlockOffset;
using seatblocks::DesignFamily;
using seatblocks::SeatCells;
using seatblocks::Side;
using seatblocks::TableLink;

namespace seatsheet {

namespace f = formulas;

struct BlockFiller::PartContext {
    const PartPlan& part;
    xl::Worksheet& sheet; // the page sheet of the block
    int parts;            // parts across
    bool linked;          // a table linked across
    bool lastOfLinks;     // the last part of a table linked across: it holds the totals
    int ownColumn;        // the part's own adults and children: column 5, or 2 in the last part

    xl::CellPos at(int row, int column) const {
        return {part.origin.row + row, part.origin.column + column};
    }
    xl::CellPos at(BlockOffset o) const { return at(o.row, o.column); }
};

namespace {

void write(xl::Worksheet& sheet, xl::CellPos cell, const QString& formula) {
    sheet.cells(cell.row, cell.column).setFormulaR1C1(formula);
}

void clear(xl::Worksheet& sheet, xl::CellPos cell) {
    sheet.cells(cell.row, cell.column).clearContents();
}

void writeText(xl::Worksheet& sheet, xl::CellPos cell, const QString& text) {
    sheet.cells(cell.row, cell.column).setLiteral(text);
}

QString ref(BlockOffset from, BlockOffset to) {
    return f::relative(to.row - from.row, to.column - from.column);
}

} // namespace

void setStoredGuest(xl::Worksheet& sheet, xl::CellPos cell, const xl::Value& stored) {
    xl::Range target = sheet.cells(cell.row, cell.column);
    if (stored.isNumber() && stored.number() != 0)
        target.setValue(stored);
    else if (stored.isText() && !stored.text().isEmpty() && stored.text() != u"0"_s)
        target.setLiteral(stored.text());
    else
        target.clearContents();
}

BlockFiller::BlockFiller(const BlockGeometry& geometry, const FillerChoices& choices,
                         const EventSheets& sheets)
    : geometry_(geometry)
    , choices_(choices)
    , sheets_(sheets)
    , seatTexts_{seatTexts(Side::Left), seatTexts(Side::Right)} {}

void BlockFiller::fill(const PartPlan& part) const {
    const int parts = part.link.partsAcross();
    const bool lastOfLinks = parts > 1 && part.isLastPart();
    const PartContext c{part,        sheets_.seatSheet(part.page), parts, parts > 1,
                        lastOfLinks, lastOfLinks ? 2 : 5};
    writeName(c);
    writeHeadCounts(c);
    writeDishes(c);
    for (int pair = 1; pair <= geometry_.pairsInBlock(part.link); ++pair) {
        writeSeat(c, pair, Side::Left);
        writeSeat(c, pair, Side::Right);
    }
    writeGifts(c);
}

void BlockFiller::writeName(const PartContext& c) const {
    xl::Worksheet& sheet = c.sheet;
    const BlockOffset own = geometry_.tableName();
    const int table = c.part.table;
    if (!c.linked) {
        const xl::CellPos cell = c.at(own);
        write(sheet, cell, f::tableName(table));
        if (choices_.numberAfterName) {
            const xl::Value shown = sheet.cells(cell.row, cell.column).value();
            writeText(sheet, cell, shown.toString() + u'(' + QString::number(table) + u')');
        }
        return;
    }
    const BlockGeometry::LinkedName name = geometry_.linkedName(c.parts);
    // The part the name lands in gives up its merged name area before its dishes are written.
    if (name.part == c.part.part && geometry_.family() != DesignFamily::Design0)
        sheet.cells(c.at(own).row, c.at(own).column).setMergeCells(false);
    if (c.lastOfLinks) {
        const int back = (c.part.part - name.part) * geometry_.columnPitch();
        write(sheet, c.at(own.row, name.columnOffset - back), f::tableName(table));
    }
}

void BlockFiller::writeHeadCounts(const PartContext& c) const {
    xl::Worksheet& sheet = c.sheet;
    const SeatCells left = geometry_.seatCells(Side::Left);
    const SeatCells right = geometry_.seatCells(Side::Right);
    const int rows = geometry_.seatRows(c.part.link);
    const int own = c.ownColumn;
    const int firstOccupied = geometry_.pairRowOffset(1) + left.occupied.row;
    write(sheet, c.at(0, own),
          f::adults(f::relativeArea(firstOccupied, left.occupied.column - own, rows,
                                    right.occupied.column - own)));
    write(
        sheet, c.at(1, own),
        f::children(
            f::relativeArea(1, left.childFlag.column - own, rows, left.childFlag.column - own),
            f::relativeArea(1, right.childFlag.column - own, rows, right.childFlag.column - own)));
    if (!c.lastOfLinks)
        return;
    QList<int> earlier;
    for (int part = c.part.part - 1; part >= 1; --part)
        earlier.push_back((c.part.part - part) * geometry_.columnPitch());
    for (int row : {0, 1})
        write(sheet, c.at(row, 5), f::combinedTotal(5 - own, earlier));
}

void BlockFiller::writeDishes(const PartContext& c) const {
    xl::Worksheet& sheet = c.sheet;
    const int rows = geometry_.seatRows(c.part.link);
    const int leftDish = geometry_.seatCells(Side::Left).dish.column;
    const int rightDish = geometry_.seatCells(Side::Right).dish.column;
    const bool design0 = geometry_.family() == DesignFamily::Design0;
    const int pitch = geometry_.columnPitch();
    bool remainderPlaced = design0; // design 0 keeps no remainder
    for (int slot = 1; slot <= BlockGeometry::kDishSlots; ++slot) {
        const QString& symbol = choices_.dishSymbols[slot - 1];
        const int symbolColumn =
            geometry_.dishColumnOffset(slot, c.lastOfLinks ? c.parts : c.part.part, c.parts);
        // The last part of a linked table counts its own dishes left of the totals; design 0
        // adds its own count into the total itself.
        const int countColumn = c.lastOfLinks && !design0 ? 6 + slot : symbolColumn;
        const auto counted = [&](int column) {
            return f::symbolCount(
                f::relativeArea(1, leftDish - column, rows - 1, leftDish - column),
                f::relativeArea(1, rightDish - column, rows - 1, rightDish - column), symbol);
        };
        if (!symbol.isEmpty()) {
            writeText(sheet, c.at(0, symbolColumn), symbol);
            write(sheet, c.at(1, countColumn), counted(countColumn));
        } else if (!remainderPlaced) {
            write(sheet, c.at(1, countColumn),
                  f::dishRemainder(c.part.name, c.ownColumn + 1, slot));
            remainderPlaced = true;
        } else {
            clear(sheet, c.at(1, countColumn));
        }
        if (!c.lastOfLinks)
            continue;
        QList<int> earlier;
        for (int part = c.part.part - 1; part >= 1; --part)
            earlier.push_back((c.part.part - part) * pitch + symbolColumn -
                              geometry_.dishColumnOffset(slot, part, c.parts));
        if (!design0) {
            write(sheet, c.at(1, symbolColumn),
                  f::combinedTotal(symbolColumn - countColumn, earlier));
        } else if (!symbol.isEmpty()) {
            QString total = counted(symbolColumn);
            for (int back : earlier)
                total += u'+' + f::relative(0, -back);
            write(sheet, c.at(1, symbolColumn), total);
        }
    }
}

void BlockFiller::writeStoredGuest(xl::Worksheet& sheet, xl::CellPos cell, int table,
                                   int seat) const {
    const xl::Value stored =
        sheets_.tableAttributes->cells(table + 5, tables::store::SeatColumns::column(seat)).value();
    setStoredGuest(sheet, cell, stored);
}

BlockFiller::SeatTexts BlockFiller::seatTexts(Side side) const {
    const SeatCells cells = geometry_.seatCells(side);
    const guests::GuestColumns& g = choices_.guest;
    const auto guest = [&](BlockOffset from) {
        return ref(from, cells.guestNumber);
    };
    SeatTexts t;
    // Design 0's title is the guest's field as it stands, whatever the reading and display
    // settings.
    if (geometry_.family() == DesignFamily::Design0)
        t.title = f::lookup(guest(cells.title), g.title());
    else if (choices_.readingForTitle)
        t.title = f::lookup(guest(cells.title), g.reading());
    else
        t.title = f::titleLookup(guest(cells.title), g.title(), choices_.titleCut);
    t.childMark = f::lookup(guest(cells.childMark), g.child());
    t.dish = f::lookup(guest(cells.dish), g.dish());
    t.gift = f::lookup(guest(cells.gift), g.gift());
    t.occupied = f::occupied(guest(cells.occupied));
    if (cells.reading)
        t.reading = f::lookup(guest(*cells.reading), g.reading());
    t.nameLine = f::nameLine(guest(cells.nameLine), g);
    const QString childMark = ref(cells.childFlag, cells.childMark);
    t.childFlag = choices_.childFlagByMark ? f::childMarkFlag(childMark) : f::childFlag(childMark);
    if (cells.initials) {
        const BlockOffset second{cells.initials->row + 1, cells.initials->column};
        t.firstInitial = f::firstInitial(guest(*cells.initials), g.title());
        t.secondInitial = f::secondInitial(guest(second), g.title(), choices_.initialFromRight);
    }
    if (cells.fieldLetter)
        t.fieldLetter = f::fieldLetter(guest(*cells.fieldLetter), g[17]);
    if (cells.twoLetters)
        t.twoLetters = f::twoLetters(guest(*cells.twoLetters), choices_.columnBeforeTable());
    return t;
}

void BlockFiller::writeSeat(const PartContext& c, int pair, Side side) const {
    xl::Worksheet& sheet = c.sheet;
    const SeatCells cells = geometry_.seatCells(side);
    const SeatTexts& t = seatTexts_[side == Side::Left ? 0 : 1];
    const int top = geometry_.pairRowOffset(pair);
    const auto in = [&](BlockOffset o) {
        return c.at(top + o.row, o.column);
    };
    const int seat = geometry_.seatNumber({c.part.part, pair, side}, c.part.link);

    writeStoredGuest(sheet, in(cells.guestNumber), c.part.table, seat);
    write(sheet, in(cells.title), t.title);
    if (choices_.seatNumbers && cells.seatLabel)
        writeText(sheet, in(*cells.seatLabel), QString::number(seat));
    write(sheet, in(cells.childMark), t.childMark);
    write(sheet, in(cells.dish), t.dish);
    write(sheet, in(cells.gift), t.gift);
    write(sheet, in(cells.occupied), t.occupied);
    if (cells.reading)
        write(sheet, in(*cells.reading), t.reading);
    write(sheet, in(cells.nameLine), t.nameLine);
    write(sheet, in(cells.childFlag), t.childFlag);
    if (cells.initials && choices_.initials) {
        write(sheet, in(*cells.initials), t.firstInitial);
        write(sheet, in({cells.initials->row + 1, cells.initials->column}), t.secondInitial);
    }
    if (!choices_.fieldLetters)
        return;
    if (cells.fieldLetter)
        write(sheet, in(*cells.fieldLetter), t.fieldLetter);
    if (cells.twoLetters)
        write(sheet, in(*cells.twoLetters), t.twoLetters);
}

void BlockFiller::writeGifts(const PartContext& c) const {
    xl::Worksheet& sheet = c.sheet;
    const TableLink& link = c.part.link;
    const int firstSeatRow = geometry_.pairRowOffset(1);
    const int lastSeatRow = geometry_.seatRows(link);
    const int leftGift = geometry_.seatCells(Side::Left).gift.column;
    const int rightGift = geometry_.seatCells(Side::Right).gift.column;
    const bool design0 = geometry_.family() == DesignFamily::Design0;
    QList<int> earlier;
    for (int part = c.part.part - 1; part >= 1; --part)
        earlier.push_back((c.part.part - part) * geometry_.columnPitch());
    for (int slot = 1; slot <= BlockGeometry::kGiftSlots; ++slot) {
        const QString& symbol = choices_.giftSymbols[slot - 1];
        const BlockOffset symbolCell = geometry_.giftSymbol(slot, link);
        const BlockOffset countCell = geometry_.giftCount(slot, link);
        if (symbol.isEmpty()) {
            // An unused slot keeps the template's symbol and count cells; the cell beside its
            // symbol is emptied. In the last part of a table linked across that cell holds the
            // next slot's own count, and nothing is written.
            if (!c.lastOfLinks)
                write(sheet, c.at(symbolCell.row, symbolCell.column + 1), QString());
            continue;
        }
        writeText(sheet, c.at(symbolCell), symbol);
        // The last part of a linked table counts its own gifts left of the totals; design 0
        // adds its own count into the total itself.
        const BlockOffset own = c.lastOfLinks && !design0
                                    ? BlockOffset{countCell.row, countCell.column - 1}
                                    : countCell;
        const auto area = [&](int column) {
            return f::relativeArea(firstSeatRow - own.row, column - own.column,
                                   lastSeatRow - own.row, column - own.column);
        };
        const QString counted = f::symbolCount(area(leftGift), area(rightGift), symbol);
        if (!c.lastOfLinks) {
            write(sheet, c.at(own), counted);
        } else if (!design0) {
            write(sheet, c.at(own), counted);
            write(sheet, c.at(countCell), f::combinedTotal(1, earlier));
        } else {
            QString total = counted;
            for (int back : earlier)
                total += u'+' + f::relative(0, -back);
            write(sheet, c.at(countCell), total);
        }
    }
}

} // namespace seatsheet
