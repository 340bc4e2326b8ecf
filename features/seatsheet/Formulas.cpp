#include "features/seatsheet/Formulas.h"

#include "workbook/tables/TableNames.h"
#include "xl/core/Value.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace seatsheet::formulas {
namespace {

// The texts below are built tens of thousands of times for a large event: numbers are written
// as their digits without a locale's formatting (xl::appendNumberText), and each text is
// concatenated at once (%).
QString n(int value) {
    QString text;
    xl::appendNumberText(text, value);
    return text;
}

void appendOffset(QString& text, QChar axis, int value) {
    text += axis;
    if (value == 0)
        return;
    text += u'[';
    xl::appendNumberText(text, value);
    text += u']';
}

// The relationship display rule: with 続柄表示 "非表示" only the text before the cut shows.
QString displayRule(const QString& looked, const QString& cut) {
    const QString at = cut.isEmpty() ? u"制御文字"_s : cut;
    return u"IF(続柄表示=\"非表示\",IF(ISERROR(SEARCH("_s % at % u',' % looked % u")),"_s % looked %
           u",LEFT("_s % looked % u",SEARCH("_s % at % u',' % looked % u")-1)),"_s % looked % u')';
}

QString vlookup(const QString& guest, int column) {
    return u"VLOOKUP("_s % guest % u",招待者ﾘｽﾄ,"_s % n(column) % u",FALSE)"_s;
}

QString ifGuest(const QString& guest, const QString& then) {
    return u"=IF("_s % guest % u"<>\"\","_s % then % u",\"\")"_s;
}

// "=<seated>-SUM(<slots before>)-SUM(<slots after>)" in slot `slot` of nine along a row, or
// down a column; a sum that would be empty is left out.
QString slotRemainder(const QString& seated, int slot, bool down) {
    const auto slots = [down](int from, int to) {
        return down ? relativeArea(from, 0, to, 0) : relativeArea(0, from, 0, to);
    };
    QString text = u'=' + seated;
    if (slot > 1)
        text += u"-SUM("_s + slots(1 - slot, -1) + u')';
    if (slot < 9)
        text += u"-SUM("_s + slots(1, 9 - slot) + u')';
    return text;
}

} // namespace

QString relative(int rows, int columns) {
    QString text;
    text.reserve(16);
    appendOffset(text, u'R', rows);
    appendOffset(text, u'C', columns);
    return text;
}

QString relativeArea(int r1, int c1, int r2, int c2) {
    QString text;
    text.reserve(33);
    appendOffset(text, u'R', r1);
    appendOffset(text, u'C', c1);
    text += u':';
    appendOffset(text, u'R', r2);
    appendOffset(text, u'C', c2);
    return text;
}

QString literalCriterion(const QString& symbol) {
    QString escaped;
    for (QChar c : symbol) {
        if (c == u'~' || c == u'*' || c == u'?')
            escaped += u'~';
        escaped += c;
    }
    escaped.replace(u"\""_s, u"\"\""_s);
    return u"\"="_s + escaped + u'"';
}

QString guardedIndex(const QString& name, int row, int column) {
    const QString index = u"INDEX("_s % name % u',' % n(row) % u',' % n(column) % u')';
    return u"=IF(ISERROR("_s % index % u"),\"\","_s % index % u')';
}

QString tableName(int table) {
    // The planner's list (ﾃｰﾌﾞﾙ名, from its caption row) ends with its last table; ﾃｰﾌﾞﾙ名2 names
    // every table of the large grid.
    if (table > tables::kListedTables)
        return guardedIndex(tables::kTableNamesName.toString(), table, 2);
    return guardedIndex(u"ﾃｰﾌﾞﾙ名"_s, table + 1, 2);
}

QString lookup(const QString& guest, int column) {
    return ifGuest(guest, vlookup(guest, column));
}

QString titleLookup(const QString& guest, int titleColumn) {
    return titleLookup(guest, titleColumn, {});
}

QString titleLookup(const QString& guest, int titleColumn, const QString& cut) {
    return ifGuest(guest, displayRule(vlookup(guest, titleColumn), cut));
}

QString nameLine(const QString& guest, const guests::GuestColumns& c) {
    return ifGuest(guest,
                   vlookup(guest, c.name()) + u" & \"  \" & "_s + vlookup(guest, c.honorific()));
}

QString occupied(const QString& guest) {
    return ifGuest(guest, u"1"_s);
}

QString childFlag(const QString& childMark) {
    return u"=IF(AND(ISTEXT("_s + childMark + u")=TRUE,LEN("_s + childMark + u")>0),1,\"0\")"_s;
}

QString childMarkFlag(const QString& childMark) {
    return u"=IF("_s + childMark + u"=\"子\",1,\"\")"_s;
}

QString firstInitial(const QString& guest, int titleColumn) {
    return u"=IF("_s + guest + u"<>\"\", left("_s + vlookup(guest, titleColumn + 1) +
           u",1) ,\"\")"_s;
}

QString fieldLetter(const QString& guest, int column) {
    return ifGuest(guest, u"LEFT("_s + vlookup(guest, column) + u",1)"_s);
}

QString twoLetters(const QString& guest, int column) {
    return u"=IF(AND("_s + guest + u"<>\"\",RC[-1]<>\"\"),LEFT("_s + vlookup(guest, column) +
           u",2),\"\")"_s;
}

QString secondInitial(const QString& guest, int titleColumn, int fromRight) {
    const QString looked = vlookup(guest, titleColumn + 1);
    return u"=IF("_s + guest + u"<>\"\", IF(LEN("_s + looked + u")<=5,RIGHT("_s + looked +
           u",1),LEFT(RIGHT("_s + looked + u',' + n(fromRight) + u"),1)),\"\")"_s;
}

QString adults(const QString& occupiedArea) {
    return u"=SUM("_s + occupiedArea + u")-R[1]C"_s;
}

QString children(const QString& leftFlags, const QString& rightFlags) {
    return u"=SUM("_s + leftFlags + u',' + rightFlags + u')';
}

QString symbolCount(const QString& leftArea, const QString& rightArea, const QString& symbol) {
    const QString criterion = literalCriterion(symbol);
    return u"=COUNTIF("_s % leftArea % u',' % criterion % u")+COUNTIF("_s % rightArea % u',' %
           criterion % u')';
}

QString dishRemainder(const QString& block, int countsColumn, int slot) {
    const QString count = u"INDEX("_s + block + u",%1,"_s + n(countsColumn) + u')';
    return slotRemainder(count.arg(1) + u'+' + count.arg(2), slot, false);
}

QString headTableRemainder(int slot, bool banquet) {
    return slotRemainder(
        banquet ? u"INDEX(高砂,11,13)+INDEX(高砂,12,13)"_s : u"INDEX(高砂,12,13)"_s, slot, true);
}

QString combinedTotal(int ownOffset, const QList<int>& earlierOffsets) {
    QString text = u'=' + relative(0, -ownOffset);
    for (int offsetOfPart : earlierOffsets)
        text += u'+' + relative(0, -offsetOfPart);
    return text;
}

QString sumAbove(int rows) {
    return u"=SUM("_s + relativeArea(-rows, 0, -1, 0) + u')';
}

QString cardTitle(const QString& guest, int titleColumn) {
    return cardTitle(guest, titleColumn, {});
}

QString cardTitle(const QString& guest, int titleColumn, const QString& cut) {
    return u"=IF("_s % guest % u">0,"_s % displayRule(vlookup(guest, titleColumn), cut) %
           u",\"\")"_s;
}

QString cardName(const QString& block, int row, int column, const QString& guest, int readingColumn,
                 bool withReading) {
    const QString index = u"INDEX("_s % block % u',' % n(row) % u',' % n(column) % u')';
    if (!withReading)
        return u"=IF(ISERROR("_s % index % u"),\"\","_s % index % u')';
    return u"=IF("_s % guest % u">0,IF(ISERROR("_s % index % u"),\"\","_s % index % u"&\"(\"&"_s %
           vlookup(guest, readingColumn) % u" & \")\"),\"\")"_s;
}

QString cardHeadCount(const QString& block) {
    return u"=IF(ISERROR(INDEX("_s + block + u",1,6)),\"\",INDEX("_s + block + u",1,6)+INDEX("_s +
           block + u",2,6))"_s;
}

} // namespace seatsheet::formulas
