#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The rules of the symbol editors that need no workbook.
namespace maintenance {

// The dish and gift columns of the master's guest list, told by its header row 3.
struct SymbolColumns {
    int dish = 0;
    int gift = 0;
};

// The header probe: G3 "親戚" with the postal-code heading "〒番号" within J3 gives columns 19 and
// 20, without it 22 and 23; G3 "男女" with "〒番号" within M3 gives 22 and 23, without it 25
// and 26. Anything else in G3 is no layout the program knows: nullopt.
std::optional<SymbolColumns> probeSymbolColumns(const QString& g3, const QString& j3,
                                                const QString& m3);

// The font size of the symbols on the seat-input sheet by the longest symbol's length in
// characters: 12 for one, 11 for two, 10 for three, 9 for more or for no symbol at all.
int symbolFontSize(int longest);

// The drop-down list of a guest-list column: every symbol in its place joined by ",", an empty
// symbol an empty entry (ten symbols always give nine commas), so that the editors and the
// comparison windows give one master the same list. A symbol that holds "," would split into two
// entries, and the application keeps at most 255 characters of a written-out list, so both are
// refused before anything is written.
struct SymbolList {
    enum class Refusal { None, Comma, TooLong };
    QString text;
    int longest = 0; // in characters
    Refusal refusal = Refusal::None;
};
inline constexpr int kListTextLimit = 255;
SymbolList symbolList(const QStringList& symbols);

// The input guidance: lines separated by a line feed in the workbook, by CR LF in the windows.
QString guidanceForWindow(const QString& stored);
QString guidanceForWorkbook(const QString& typed);
// The longest input message a validation takes.
inline constexpr int kGuidanceLimit = 255;

// Thirty entries shown ten to a page, pages 1 to 3: row i of page p shows entry 10(p − 1) + i.
inline constexpr int kPageCount = 3;
constexpr int entryOfPageRow(int page, int row) {
    return 10 * (page - 1) + row;
}
constexpr int previousPage(int page) {
    return page > 1 ? page - 1 : page;
}
constexpr int nextPage(int page) {
    return page < kPageCount ? page + 1 : page;
}

// A number as a signed-number text: a blank for the sign, then the digits (" 1").
QString signedNumberText(int number);
// The page label: "( ", the page as a signed-number text, "ページ )".
QString pageLabel(int page);

} // namespace maintenance
