#pragma once

#include "xl/core/Value.h"
#include "xl/model/SortOptions.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// The rules of the rosters and report files that need no workbook: ranks, kana rows, headings,
// the enabling of the dialog's commands, the page layouts and the report files' names.
namespace rosters {

// A cell's value as the rosters compare and copy texts: a text as it is, a number in its
// shortest decimal form, anything else empty.
QString cellText(const xl::Value& value);

// The position (1 to the list's length) of `relationship` in the relationship order list: its
// first equal text; nothing when no text is equal.
std::optional<int> relationshipRank(const QStringList& orderList, const QString& relationship);

// The kana row (1 ア … 10 ワ) under which a reading files: its first character as half-width
// katakana, so that voiced kana file under their base (ガ under カ, ヴ under ア). ヲ, small
// kana, the long-vowel mark, ヵ, ヶ and every other character file under none.
std::optional<int> kanaRow(QStringView reading);
// The heading of a kana row: ア, カ, サ, タ, ナ, ハ, マ, ヤ, ラ, ワ.
QString kanaRowHeading(int row);

// A number in full-width digits ("１２").
QString fullWidthNumber(int n);

// The two sides of a roster: the groom's (classification 1) and the bride's (classification 2).
enum class Side { First, Second };

// What the sides are called: the banquet classifications, or the wedding's families.
struct SideNames {
    bool banquetMode = false;
    QString first;  // BunruiName1 (banquet mode)
    QString second; // BunruiName2 (banquet mode)
};

// The side heading of a roster page: "（ご新郎側－１）", "（ご主催－２）", or "（３）" for a
// banquet side without a name. The text is stored as text.
QString sideHeading(const SideNames& names, Side side, int page);

// Whether a guest's side cell starts the second side: "新婦側" in a wedding, the non-empty second
// classification in a banquet.
bool startsSecondSide(const SideNames& names, const xl::Value& sideCell);

// The order of the side key of every roster sort, which puts the first side first: descending
// in a wedding ("新郎側" before "新婦側"); in a banquet ascending when the first classification
// is lower by character codes, else descending; the banquet order reversed by the sort
// adjustment.
xl::SortOrder sideOrder(const SideNames& names, bool sortAdjust);

// The three rosters and their page layouts.
enum class Roster { Relatives, Reception, Lodging };

struct RosterLayout {
    int pageLength = 45;      // rows of a page
    int firstEntryRow = 10;   // page row of the first entry
    int entriesPerPage = 35;  // entries on a page
    int headingColumn = 4;    // column of the side heading, in page row 3
    int idColumn = 2;         // column of the guest number (the running number is column A)
    QString dateCell;         // the date formula on page 1
    QString captionCell;      // its caption
    QString receptionCaption; // the caption when the reception date is shown
    // Builders: "12.宿泊名簿" in the 32-row layouts sorts room before lodging.
    bool roomBeforeLodging = false;
};

// The layout of a roster; the lodging roster's follows the form-management number: "10" and
// "200" the 32-row layout headed in column F, "110" the one headed in column G, any other
// value the 45-row layout.
RosterLayout rosterLayout(Roster roster, QStringView formKanriNo);

// Whether the running-order command (2.1) is enabled by "6.式場・料理他" E253: any number but 0
// (a text that reads as a number counts as that number); empty, 0 and other texts disable it.
bool runningOrderEnabled(const xl::Value& e253);
// Whether the place-card output (2.2) and the report files (2.3) are enabled.
bool reportsEnabled(QStringView formKanriNo, bool hikkouOption);

// The relatives roster's choices.
enum class RelativesOrder { ByNumber = 1, ByRelationship = 2, ByRank = 3 };
enum class RelativesColumn { Kin = 1, Ceremony = 2 }; // 親戚/親族 or "親紹" in the 式 column
QStringView relativesHistory(RelativesOrder order);

// A link formula of the running-order sheet, R1C1.
struct RunningOrderLink {
    QString cell;
    QString formulaR1C1;
};
// The link formulas of "13.進行表" by the installation's form-management setting; the
// go-between link reads the cell of the mode's sheet 1 `sheet1Name`.
std::vector<RunningOrderLink> runningOrderLinks(QStringView formKanriSetting,
                                                const QString& sheet1Name);

// The report files.
enum class ReportFile { Calligraphy, Printing };
// A report file's full path: the edit folder, the edited workbook's name less its last four
// characters (so "X.xlsx" keeps its dot: "X.-(筆耕用)") and the file's suffix, ".xlsx" (".xls"
// in the legacy format).
QString reportFileName(const QString& editFolder, const QString& editedBookName, ReportFile file,
                       bool legacyFormat);
// The message after the report files were made; empty when none was.
QString reportFilesMessage(const QString& calligraphy, const QString& printing, bool form110);

} // namespace rosters
