/*
 * Checks how sorting a range orders its rows or columns and what happens to everything that hangs
 * on the moved cells: formulas, phonetic readings, other sheets' lookups and the calculator's
 * record of what is due. Tests fill a table from A1, build a SortOptions, sort, and compare the
 * shown texts of a column with a list. The later tests also read formulas before a sort, so that a
 * result left over from the old order would be seen. One test takes its expected order from Qt's
 * Japanese collator instead of a fixed list.
 */
#include "ModelFixture.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/SortOptions.h"
#include "xl/model/WorkbookCalculation.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

using namespace xl;

namespace {

using Rows = std::vector<std::vector<QString>>;

// Helpers for tables that start at A1. Results are compared as shown text, so numbers, errors and
// formula results can all stand in one string list.
class SortTest : public ModelTest {
protected:
    // Writes the rows from A1 on, each text as typed input ("" leaves the cell empty).
    void fill(const Rows& rows) {
        // Vector indexes count from 0 and cells from 1. An empty text is skipped, not written, so
        // a cell that already holds something keeps it; a sheet used again must be cleared first.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty())
                    sheet->cells(int(r) + 1, int(c) + 1).setValue(Value(rows[r][c]));
    }
    // The shown texts of a column from row 1 down to `last`.
    QStringList column(int column, int last) {
        QStringList texts;
        for (int r = 1; r <= last; ++r)
            texts << sheet->cells(r, column).text();
        return texts;
    }
    // The key is given as one cell, but its whole column within the sorted range is compared, or
    // its whole row when the sort runs left to right.
    SortOptions byColumn(const QString& key, SortOrder order = SortOrder::Ascending) {
        SortOptions o;
        o.key1 = sheet->range(key);
        o.order1 = order;
        return o;
    }
};

} // namespace

TEST_F(SortTest, RowsSortAsTheApplicationSortsThem) {
    const struct {
        const char* what;
        // The texts are taken as typed input, so "5" becomes a number, "TRUE" a boolean and "#N/A"
        // an error. The cases on mixed kinds rest on this: ascending, numbers come first, then
        // texts, booleans and errors.
        Rows rows;
        SortOrder order;
        SortHeader header;
        // Column B tells the rows apart even where their keys are equal or blank. With keys 1, 1,
        // 0, 1 for a, b, c, d, descending gives a, b, d, c: equal keys are not reversed along with
        // the order, and blanks stay last either way. A header's own id stays in front.
        QStringList ids; // column B after the sort
    } cases[] = {
        {"a text header over numbers is guessed",
         {{u"番号"_s, u"id"_s}, {u"3"_s, u"c"_s}, {u"1"_s, u"a"_s}, {u"2"_s, u"b"_s}},
         SortOrder::Ascending,
         SortHeader::Guess,
         {u"id"_s, u"a"_s, u"b"_s, u"c"_s}},
        {"a first row of data is no header",
         {{u"3"_s, u"c"_s}, {u"1"_s, u"a"_s}, {u"2"_s, u"b"_s}},
         SortOrder::Ascending,
         SortHeader::Guess,
         {u"a"_s, u"b"_s, u"c"_s}},
        {"texts alike in look are no header",
         {{u"b"_s, u"x"_s}, {u"a"_s, u"y"_s}, {u"c"_s, u"z"_s}},
         SortOrder::Ascending,
         SortHeader::Guess,
         {u"y"_s, u"x"_s, u"z"_s}},
        {"a header when told",
         {{u"z"_s, u"h"_s}, {u"b"_s, u"2"_s}, {u"a"_s, u"1"_s}},
         SortOrder::Ascending,
         SortHeader::Yes,
         {u"h"_s, u"1"_s, u"2"_s}},
        {"blanks last ascending",
         {{u"2"_s, u"b"_s}, {u""_s, u"x"_s}, {u"1"_s, u"a"_s}, {u""_s, u"y"_s}, {u"3"_s, u"c"_s}},
         SortOrder::Ascending,
         SortHeader::No,
         {u"a"_s, u"b"_s, u"c"_s, u"x"_s, u"y"_s}},
        {"blanks last descending",
         {{u"2"_s, u"b"_s}, {u""_s, u"x"_s}, {u"1"_s, u"a"_s}, {u""_s, u"y"_s}, {u"3"_s, u"c"_s}},
         SortOrder::Descending,
         SortHeader::No,
         {u"c"_s, u"b"_s, u"a"_s, u"x"_s, u"y"_s}},
        {"equal keys keep their order",
         {{u"1"_s, u"a"_s}, {u"1"_s, u"b"_s}, {u"0"_s, u"c"_s}, {u"1"_s, u"d"_s}},
         SortOrder::Ascending,
         SortHeader::No,
         {u"c"_s, u"a"_s, u"b"_s, u"d"_s}},
        {"equal keys keep their order descending",
         {{u"1"_s, u"a"_s}, {u"1"_s, u"b"_s}, {u"0"_s, u"c"_s}, {u"1"_s, u"d"_s}},
         SortOrder::Descending,
         SortHeader::No,
         {u"a"_s, u"b"_s, u"d"_s, u"c"_s}},
        {"numbers, texts, booleans, errors",
         {{u"TRUE"_s, u"t"_s},
          {u"x"_s, u"x"_s},
          {u"5"_s, u"5"_s},
          {u"#N/A"_s, u"e"_s},
          {u"-1"_s, u"-"_s}},
         SortOrder::Ascending,
         SortHeader::No,
         {u"-"_s, u"5"_s, u"x"_s, u"t"_s, u"e"_s}},
        {"and the other way round",
         {{u"TRUE"_s, u"t"_s},
          {u"x"_s, u"x"_s},
          {u"5"_s, u"5"_s},
          {u"#N/A"_s, u"e"_s},
          {u"-1"_s, u"-"_s}},
         SortOrder::Descending,
         SortHeader::No,
         {u"e"_s, u"t"_s, u"x"_s, u"5"_s, u"-"_s}},
        {"texts without regard to case or kana",
         {{u"B"_s, u"1"_s},
          {u"b"_s, u"2"_s},
          {u"カ"_s, u"3"_s},
          {u"A"_s, u"4"_s},
          {u"か"_s, u"5"_s},
          {u"a"_s, u"6"_s}},
         SortOrder::Ascending,
         SortHeader::No,
         {u"4"_s, u"6"_s, u"1"_s, u"2"_s, u"3"_s, u"5"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one sheet, and filling skips blanks, so without this a blank key would
        // still hold the text of the case before.
        sheet->cells().clear();
        fill(c.rows);
        SortOptions o = byColumn(u"A1"_s, c.order);
        o.header = c.header;
        const int last = int(c.rows.size());
        sheet->range(u"A1:B%1"_s.arg(last)).sort(o);
        EXPECT_EQ(column(2, last), c.ids);
    }
}

TEST_F(SortTest, MatchingCaseSortsSmallLettersFirst) {
    fill({{u"B"_s}, {u"b"_s}, {u"A"_s}, {u"a"_s}});
    SortOptions o = byColumn(u"A1"_s);
    // Without this B and b would count as equal and keep their rows, giving A, a, B, b; with it
    // the small letter goes first within each pair.
    o.matchCase = true;
    sheet->range(u"A1:A4").sort(o);
    EXPECT_EQ(column(1, 4), (QStringList{u"a"_s, u"A"_s, u"b"_s, u"B"_s}));
}

TEST_F(SortTest, ThreeKeysOrderTablesSeatsAndGuests) {
    // Guests by table, seat and guest number, as the guest check sorts them.
    fill({{u"5"_s, u"2"_s, u"1"_s},
          {u"4"_s, u"1"_s, u"2"_s},
          {u"3"_s, u"1"_s, u"1"_s},
          {u"2"_s, u"高砂"_s, u"1"_s},
          {u"1"_s, u"1"_s, u"1"_s}});
    SortOptions o;
    // The keys need not follow the order of the columns: table is B, seat is C and guest number is
    // A.
    o.key1 = sheet->range(u"B1");
    o.key2 = sheet->range(u"C1");
    o.key3 = sheet->range(u"A1");
    o.header = SortHeader::Guess;
    sheet->range(u"A1:C5").sort(o);
    // Guests 1 and 3 share table 1 and seat 1, so the third key decides; guest 4 follows at seat
    // 2, then guest 5 at table 2. Guest 2 is last because 高砂 is a text and texts come after
    // numbers. The first row is all numbers like the others, so the guess finds no header and
    // guest 5 moves.
    EXPECT_EQ(column(1, 5), (QStringList{u"1"_s, u"3"_s, u"4"_s, u"5"_s, u"2"_s}));
}

TEST_F(SortTest, ReadingsOrderJapaneseNamesWhereTheyDifferFromTheText) {
    // By their characters 渡辺 comes before 阿部; by their readings わたなべ comes last.
    const struct {
        QString name, reading;
    } guests[] = {{u"渡辺"_s, u"ワタナベ"_s},
                  {u"阿部"_s, u"アベ"_s},
                  {u"佐藤"_s, u"サトウ"_s},
                  {u"いとう"_s, {}}};
    for (int i = 0; i < 4; ++i) {
        Range cell = sheet->cells(i + 1, 1);
        cell.setValue(Value(guests[i].name));
        // The names that have a reading are two characters long, so the reading covers the whole
        // text. いとう gets none and is placed by its own kana.
        if (!guests[i].reading.isEmpty())
            cell.characters(1, 2).setPhoneticCharacters(guests[i].reading);
        // The number of the original row, which later shows where each row came from.
        sheet->cells(i + 1, 2).setValue(Value(i + 1));
    }
    SortOptions o = byColumn(u"A1"_s);
    sheet->range(u"A1:B4").sort(o);
    EXPECT_EQ(column(1, 4), (QStringList{u"阿部"_s, u"いとう"_s, u"佐藤"_s, u"渡辺"_s}));
    EXPECT_EQ(column(2, 4), (QStringList{u"2"_s, u"4"_s, u"3"_s, u"1"_s}));
    // The readings moved with their names.
    EXPECT_EQ(sheet->range(u"A4").phonetics().text(), u"ワタナベ");
    EXPECT_EQ(sheet->range(u"A1").phonetics().text(), u"アベ");

    o.method = SortMethod::Stroke; // 阿 has 8 strokes, 佐 7, 渡 12; kana after the kanji
    sheet->range(u"A1:B4").sort(o);
    EXPECT_EQ(column(1, 3), (QStringList{u"佐藤"_s, u"阿部"_s, u"渡辺"_s}));
}

TEST_F(SortTest, FormulasMoveWithTheirRowsAndKeepReadingThem) {
    fill({{u"3"_s, u"30"_s}, {u"1"_s, u"10"_s}, {u"2"_s, u"20"_s}});
    sheet->range(u"F1").setValue(Value(1000));
    for (int r = 1; r <= 3; ++r) {
        // A moved formula has its relative references adjusted to its new row: the "=B3*2" of the
        // third row reads "=B2*2" once that row stands second.
        sheet->cells(r, 3).setFormula(u"=B%1*2"_s.arg(r));    // relative: its own row
        sheet->cells(r, 4).setFormula(u"=$F$1+A%1"_s.arg(r)); // absolute and relative
        sheet->cells(r, 5).setFormula(u"=10-B%1"_s.arg(r));   // the key is a result
    }
    sheet->range(u"G1").setFormula(u"=B1"_s); // outside the range: keeps its cell
    // With B holding 30, 10 and 20 the keys are -20, 0 and -10, so the rows end up as 30, 20, 10.
    // The sort has to compare computed results here, not formula texts.
    SortOptions o = byColumn(u"E1"_s);        // 10 - B: the largest B first
    sheet->range(u"A1:E3").sort(o);
    EXPECT_EQ(column(1, 3), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    EXPECT_EQ(column(3, 3), (QStringList{u"60"_s, u"40"_s, u"20"_s}));
    EXPECT_EQ(column(4, 3), (QStringList{u"1003"_s, u"1002"_s, u"1001"_s}));
    EXPECT_EQ(sheet->range(u"C2").formula(), u"=B2*2");
    // This formula did not take part in the sort, so its text must stay and it reads whatever row
    // now stands first.
    EXPECT_EQ(sheet->range(u"G1").formula(), u"=B1");
    EXPECT_EQ(sheet->range(u"G1").value(), Value(30));
}

TEST_F(SortTest, ColumnsSortLeftToRight) {
    fill({{u"c"_s, u"a"_s, u"b"_s}, {u"3"_s, u"1"_s, u"2"_s}});
    SortOptions o = byColumn(u"A1"_s);
    // The key cell A1 now stands for row 1, and whole columns move: c, a, b over 3, 1, 2 becomes
    // a, b, c over 1, 2, 3.
    o.orientation = SortOrientation::LeftToRight;
    sheet->range(u"A1:C2").sort(o);
    EXPECT_EQ(sheet->range(u"A2").text() + sheet->range(u"B2").text() + sheet->range(u"C2").text(),
              u"123");
}

TEST_F(SortTest, ACellSortsItsRegionAndBadSortsAreRefused) {
    fill({{u"2"_s, u"b"_s}, {u"1"_s, u"a"_s}});
    // A single cell is widened to the filled block around it, here A1:B2; column B moving along
    // proves it.
    sheet->range(u"A1").sort(byColumn(u"A1"_s));
    EXPECT_EQ(column(2, 2), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_XL_ERROR(sheet->range(u"A1:A2").sort(byColumn(u"B1"_s)),
                    ErrorNumber::ApplicationDefined); // the key lies outside
    // Options without a key are refused as well.
    EXPECT_XL_ERROR(sheet->range(u"A1:B2").sort(SortOptions{}), ErrorNumber::ApplicationDefined);
    // The merged cells lie inside A1:B5, which is enough to refuse that sort; the sorts of A1:B2
    // further down do not touch them.
    sheet->range(u"A5:B5").merge();
    EXPECT_XL_ERROR(sheet->range(u"A1:B5").sort(byColumn(u"A1"_s)),
                    ErrorNumber::ApplicationDefined);
    ProtectOptions sorting;
    // Allowing sorting is not enough for a user while the cells are locked. The second option
    // limits the protection to the user, so the same range can be sorted once the program acts
    // again.
    sorting.allowSorting = true;
    sorting.userInterfaceOnly = true;
    sheet->protect(sorting);
    app.setActingAsUser(true);
    EXPECT_XL_ERROR(sheet->range(u"A1:B2").sort(byColumn(u"A1"_s)),
                    ErrorNumber::ApplicationDefined); // locked cells
    app.setActingAsUser(false);
    sheet->range(u"A1:B2").sort(byColumn(u"A1"_s, SortOrder::Descending)); // the program may
    EXPECT_EQ(column(2, 2), (QStringList{u"b"_s, u"a"_s}));
}

TEST_F(SortTest, EveryFormulaIsCurrentAfterEachSort) {
    // A list of five guests (number, name) with formulas in its rows, and another sheet whose
    // formulas look into it; every value is read before each sort, so that each must be
    // computed again.
    sheet->setName(u"List"_s);
    const int numbers[] = {3, 1, 5, 2, 4};
    for (int r = 1; r <= 5; ++r) {
        sheet->cells(r, 1).setValue(Value(numbers[r - 1]));
        // The name follows from the number, 1 is a and 5 is e, so each pair can be checked after a
        // sort.
        sheet->cells(r, 2).setValue(Value(QString(QChar(u'a' + numbers[r - 1] - 1))));
    }
    sheet->range(u"C1:C5").setFormulaR1C1(u"=RC1*10"_s);                       // its own row
    // In the last row this reads the empty B6 and shows 0, wherever the sort takes the other rows.
    sheet->range(u"D1:D5").setFormulaR1C1(u"=R[1]C2"_s);                       // the row below
    // Counts the numbers greater than the row's own, so 5 gives 0 and 1 gives 4. The range is
    // absolute and must not shift when the formula moves.
    sheet->range(u"E1:E5").setFormulaR1C1(u"=COUNTIF(R1C1:R5C1,\">\"&RC1)"_s); // the whole list
    auto seats = book->addSheet(nullptr, sheet.get(), u"Seats"_s);
    // The five formulas depend on the list in different ways: the lookup of 3 finds c in any
    // order, the match gives the row where e stands, the next two read fixed cells, and the last
    // reads the list through A3 alone, so a change must be passed on through another formula.
    seats->range(u"A1").setFormula(u"=VLOOKUP(3,List!$A$1:$B$5,2,FALSE)"_s);
    seats->range(u"A2").setFormula(u"=MATCH(\"e\",List!$B$1:$B$5,0)"_s);
    seats->range(u"A3").setFormula(u"=INDEX(List!$C$1:$C$5,1)"_s);
    seats->range(u"A4").setFormula(u"=List!D1"_s);
    seats->range(u"A5").setFormula(u"=A3+1"_s);
    // The parameter hides the method of the same name, hence the explicit `this`.
    const auto listColumn = [&](int column) {
        return this->column(column, 5);
    };
    const auto seatValues = [&] {
        QStringList texts;
        for (int r = 1; r <= 5; ++r)
            texts << seats->cells(r, 1).text();
        return texts;
    };
    // Reading the values here computes every formula once before the first sort, so a result not
    // marked as due would show up afterwards as an old one.
    EXPECT_EQ(seatValues(), (QStringList{u"c"_s, u"3"_s, u"30"_s, u"a"_s, u"31"_s}));
    EXPECT_EQ(listColumn(5), (QStringList{u"2"_s, u"4"_s, u"0"_s, u"3"_s, u"1"_s}));

    sheet->range(u"A1:E5").sort(byColumn(u"A1"_s));
    EXPECT_EQ(listColumn(1), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    EXPECT_EQ(listColumn(3), (QStringList{u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s}));
    // A formula reading another row keeps reading the row at the same distance.
    EXPECT_EQ(listColumn(4), (QStringList{u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"0"_s}));
    // The formula for number 1 came from row 2, where it read $B3. The column is fixed and the row
    // relative, so in row 1 it reads $B2.
    EXPECT_EQ(sheet->range(u"D1").formula(), u"=$B2");
    EXPECT_EQ(listColumn(5), (QStringList{u"4"_s, u"3"_s, u"2"_s, u"1"_s, u"0"_s}));
    // Now e stands in row 5, C1 is 10 and D1 reads the b below it; A5 follows A3 to 11.
    EXPECT_EQ(seatValues(), (QStringList{u"c"_s, u"5"_s, u"10"_s, u"b"_s, u"11"_s}));

    sheet->range(u"A1:E5").sort(byColumn(u"A1"_s, SortOrder::Descending));
    EXPECT_EQ(listColumn(2), (QStringList{u"e"_s, u"d"_s, u"c"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(listColumn(3), (QStringList{u"50"_s, u"40"_s, u"30"_s, u"20"_s, u"10"_s}));
    EXPECT_EQ(listColumn(4), (QStringList{u"d"_s, u"c"_s, u"b"_s, u"a"_s, u"0"_s}));
    EXPECT_EQ(listColumn(5), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(seatValues(), (QStringList{u"c"_s, u"1"_s, u"50"_s, u"d"_s, u"51"_s}));

    // The moved formulas and the lookups still follow the cells they read.
    sheet->range(u"A1").setValue(Value(7));
    // The first row held 5, so its product goes from 50 to 70. The counts below stay as they were,
    // since 7 is still the largest number.
    EXPECT_EQ(listColumn(3), (QStringList{u"70"_s, u"40"_s, u"30"_s, u"20"_s, u"10"_s}));
    EXPECT_EQ(listColumn(5), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    sheet->range(u"B3").setValue(Value(u"x"_s));
    // Row 3 holds number 3 after the descending sort, so the lookup returns the new text, and D2,
    // which reads the row below it, shows it too.
    EXPECT_EQ(seatValues(), (QStringList{u"x"_s, u"1"_s, u"70"_s, u"d"_s, u"71"_s}));
    EXPECT_EQ(sheet->range(u"D2").text(), u"x");
}

// A list already in the order asked moves no cell: what reads it stays computed, and the
// sheet's cells keep their change number (the save copies its part).
TEST_F(SortTest, RowsInOrderStayAndWhatReadsThemStaysComputed) {
    fill({{u"1"_s, u"a"_s}, {u"2"_s, u"b"_s}, {u"2"_s, u"c"_s}, {u"4"_s, u"d"_s}});
    sheet->range(u"C1:C4").setFormulaR1C1(u"=RC1*10"_s);
    auto seats = book->addSheet(nullptr, sheet.get(), u"Seats"_s);
    seats->range(u"A1").setFormula(u"=VLOOKUP(4,Sheet1!$A$1:$C$4,2,FALSE)"_s);
    // These reads leave no formula due before the sort; otherwise the count of dirty cells checked
    // after it could not be 0.
    EXPECT_EQ(seats->range(u"A1").value(), Value(u"d"_s));
    EXPECT_EQ(column(3, 4), (QStringList{u"10"_s, u"20"_s, u"20"_s, u"40"_s}));
    // Noted after the formulas were computed, so that nothing but the sort lies between this
    // number and the comparison.
    const std::uint64_t revision = sheet->storedCells().revision();
    formula::Calculator& calculator = book->calculation().calculator();

    sheet->range(u"A1:C4").sort(byColumn(u"A1"_s)); // equal keys keep their order
    // Checked before any cell is read again, since reading would compute what is due and hide it.
    EXPECT_EQ(calculator.dirtyCount(), 0u);
    EXPECT_EQ(sheet->storedCells().revision(), revision);
    EXPECT_EQ(column(2, 4), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));

    sheet->range(u"A1:C4").sort(byColumn(u"A1"_s, SortOrder::Descending));
    EXPECT_NE(sheet->storedCells().revision(), revision);
    // Rows 1 and 4 change places while b and c, both with key 2, stay in their order, so this time
    // cells do move and the change number must differ.
    EXPECT_EQ(column(2, 4), (QStringList{u"d"_s, u"b"_s, u"c"_s, u"a"_s}));
    EXPECT_EQ(column(3, 4), (QStringList{u"40"_s, u"20"_s, u"20"_s, u"10"_s}));
    EXPECT_EQ(seats->range(u"A1").value(), Value(u"d"_s));
}

TEST_F(SortTest, TextsSortInTheCollatorsOrder) {
    // Texts that collate alike or close (kana of both widths and scripts, voiced and small
    // kana, the long-vowel mark, case, digits inside texts, blanks) in the Japanese collator's
    // own order; equal ones keep their rows.
    const QStringList texts = {
        u"さとう"_s, u"サトウ"_s, u"ｻﾄｳ"_s,  u"佐藤"_s,   u"ざとう"_s,  u"さとー"_s, u"さっと"_s,
        u"Sato"_s,   u"sato"_s,   u"SATO"_s, u"sato 2"_s, u"sato10"_s,  u"sato9"_s,  u"ｓａｔｏ"_s,
        u"きゃく"_s, u"きやく"_s, u"客1"_s,  u"客10"_s,   u"客2"_s,     u"阿部"_s,   u"あべ"_s,
        u"アベ"_s,   u" あべ"_s,  u"ー"_s,   u"・"_s,     u"ヴ"_s,      u"ゔ"_s,     u"ﾞ"_s,
        u"高橋"_s,   u"髙橋"_s,   u"渡辺"_s, u"渡邊"_s,   u"わたなべ"_s};
    for (int r = 0; r < texts.size(); ++r) {
        sheet->cells(r + 1, 1).setLiteral(texts[r]);
        sheet->cells(r + 1, 2).setValue(Value(r));
    }
    // A collator built here, apart from the one used by the sort, gives the expected order. It
    // ignores case because the sort does so unless told to match it.
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList expected = texts;
    // The sort must be stable: texts the collator finds equal have to keep their rows, and a plain
    // sort might swap them and expect an order the sheet does not give.
    std::stable_sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    SortOptions o = byColumn(u"A1"_s);
    // Every row is data; a guess might take the first text for a header and leave it in place.
    o.header = SortHeader::No;
    sheet->range(u"A1:B%1"_s.arg(texts.size())).sort(o);
    EXPECT_EQ(column(1, int(texts.size())), expected);
}
