/*
 * Builds workbooks of older formats for the tests by taking a copy of the installed master and
 * undoing, newest first, what each upgrade step adds. A writer class opens the sheets, brings the
 * guest list to the wanted variant, removes the later steps' work, adds sample guests and version
 * stamps, and protects the sheets again. The result is saved as .xlsx or converted to .xls.
 * Further helpers supply the passwords, the master's path and the stamp texts, and open a finished
 * workbook with its protection bound. The removals depend on their order, because some of them
 * delete rows or cells that others address.
 */
#include "OldFormatBooks.h"

#include "workbook/binding/ProtectionShapes.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "workbook/guests/RosterFormulas.h"
#include "xl/files/LegacyConversion.h"
#include "xl/model/Application.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace formatupgrade::testing {

namespace {

using binding::Sheet;

// The sheets that are unprotected, protected and bound together. A role may have no sheet in the
// workbook or no password, and the loops over this table skip it then.
constexpr Sheet kBookSheets[] = {
    Sheet::Kihon,    Sheet::Sample,   Sheet::Syoutai,  Sheet::Sekiji,     Sheet::Sekifuda,
    Sheet::Layout,   Sheet::Shikijo,  Sheet::Syukei,   Sheet::TblZokusei, Sheet::IsuZokusei,
    Sheet::Shinzoku, Sheet::Uketsuke, Sheet::Syukuhaku};

// Turns an open master into the old workbook in place. It keeps references to the workbook and the
// spec, so both have to outlive it, and write() is meant to run once on a fresh master: a second
// run would delete columns and rows again.
class OldBookWriter {
public:
    OldBookWriter(xl::Workbook& book, const OldBook& spec)
        : book_(book)
        , spec_(spec) {}

    void write() {
        // Opening comes first because the edits below touch protected sheets, and the variant's
        // columns come next because relation(), kin() and lodging() give positions in the finished
        // layout.
        opened(false);
        toVariant();
        // The number of upgrade steps the format already contains; "steps < n" undoes step n.
        // V2203 gives 7, so steps 16 down to 8 are undone and 1 to 7 stay, while V3112 gives 15
        // and loses only step 16 and the large grid's table names.
        const int steps = stepsIn(spec_.format);
        // Each step's work, taken out from the last step down to the first the format lacks.
        withoutLargeGridTableNames(); // every older format
        if (steps < 16)
            withoutChildChoices();
        if (steps < 15)
            withoutControlCharacter();
        if (steps < 14)
            withoutPayeeFields();
        if (steps < 13)
            withoutGuidanceNote();
        if (steps < 12)
            withoutLongerFieldLists(steps == 11);
        if (steps < 11)
            withoutSettingsBlocks();
        if (steps < 10)
            withoutRemarks();
        if (steps < 9)
            withoutHonorifics();
        if (steps < 8)
            withoutLodgingCount();
        if (steps < 7)
            withoutManagementFields();
        if (steps < 6)
            withoutLodgingClasses();
        if (steps < 5)
            withoutRelationList();
        if (steps < 4)
            withoutStatusMarks();
        if (steps < 3)
            withoutTitles();
        if (steps < 2)
            withoutGoBetween();
        if (steps < 1)
            withoutDeadline();
        // Formats with fewer than three steps got their plain lookups in withoutTitles(), which
        // this call would overwrite.
        if (steps >= 3)
            rosterLookups();
        sampleGuests();
        stamps();
        // Protection has to come last, after the guests and the stamps are written.
        opened(true);
    }

private:
    // Maps a format to its count of contained steps. Before203 and V203 both give 0 and differ
    // only in the stamp in A1; no format gives 2, since V210 has one step and V212 three.
    static int stepsIn(OldFormat format) {
        switch (format) {
        case OldFormat::Before203:
        case OldFormat::V203:
            return 0;
        case OldFormat::V210:
            return 1;
        case OldFormat::V212:
            return 3;
        case OldFormat::V2122:
            return 4;
        case OldFormat::V2123:
            return 5;
        case OldFormat::V2124:
            return 6;
        case OldFormat::V2203:
            return 7;
        case OldFormat::V2210:
            return 8;
        case OldFormat::V2310:
            return 9;
        case OldFormat::V3000:
            return 10;
        case OldFormat::V3003:
            return 11;
        case OldFormat::V3007:
            return 12;
        case OldFormat::V3008:
            return 13;
        case OldFormat::V3010:
            return 14;
        case OldFormat::V3112:
            return 15;
        }
        return 0;
    }

    // Null when the workbook lacks the sheet. The sheet's name depends on the banquet flag, and
    // the bare pointer relies on the workbook keeping the sheet alive.
    xl::Worksheet* find(Sheet role) const {
        return book_.findSheet(binding::sheetName(role, spec_.banquet)).get();
    }
    // For sheets that must exist; only opened() allows for a missing one and calls find() itself.
    xl::Worksheet& sheet(Sheet role) const { return *find(role); }
    bool groupA() const { return spec_.variant == u"1"; }
    bool ownLayout() const { return spec_.variant == u"51"; }
    int relation() const { return groupA() ? 12 : 9; }
    int kin() const { return groupA() ? 10 : 7; }
    int lodging() const { return groupA() ? 24 : 21; }

    // The sheets opened for the changes, and protected with their passwords again for the file.
    void opened(bool protect) {
        for (Sheet role : kBookSheets) {
            xl::Worksheet* s = find(role);
            const auto passwordRole = binding::passwordRole(role);
            if (!s || !passwordRole)
                continue;
            const QString password = sheetPasswords().password(*passwordRole);
            if (protect) {
                xl::ProtectOptions options;
                options.password = password;
                s->protect(options);
            } else {
                s->unprotect(password);
            }
        }
    }

    // The list of the installation's variant "51" with the table-name column brought back to
    // the older layout, and the variant code the older workbook did not keep.
    void toVariant() {
        if (ownLayout())
            return;
        // The columns are deleted from right to left so that each address still fits the sheet
        // when its turn comes. With M:O deleted first, the cells of AC:AD would already stand in
        // Z:AA. The sample sheet keeps its AF.
        QStringList list{u"AF:AF"_s, u"AC:AD"_s, u"M:O"_s};
        QStringList sample{u"AC:AD"_s, u"M:O"_s};
        if (!groupA()) {
            list << u"G:I"_s;
            sample << u"G:I"_s;
        }
        for (const QString& columns : list)
            sheet(Sheet::Syoutai).range(columns).deleteCells(xl::Shift::ToLeft);
        for (const QString& columns : sample)
            sheet(Sheet::Sample).range(columns).deleteCells(xl::Shift::ToLeft);
        sheet(Sheet::Shikijo).range(u"D241").clearContents();
    }

    // A name that is not there is passed over, so the lists of names may include one the workbook
    // does not have.
    void dropName(QStringView name) {
        if (xl::Name* n = book_.names().find(name.toString()))
            book_.names().remove(*n);
    }

    // Removes the input rules and conditional formats along with the cells. Where only the entries
    // go, the callers use clearContents() instead.
    static void wipe(xl::Worksheet& s, const QString& area) {
        xl::Range cells = s.range(area);
        cells.validation().deleteValidation();
        cells.formatConditions().deleteAll();
        cells.clear();
    }

    // One column from row `first` to row `last`, both included; 4 to 1003 is a thousand rows.
    xl::Range column(xl::Worksheet& s, int col, int first, int last) const {
        return s.range(s.cells(first, col), s.cells(last, col));
    }

    // The table names reach table 135 only: the list of column R.
    void withoutLargeGridTableNames() {
        xl::Worksheet& settings = sheet(Sheet::Shikijo);
        wipe(settings, u"BA3:BB628"_s);
        settings.columns(u"BA:BB"_s).setHidden(false);
        // Rows 4 to 138 are 135 entries. The name stays defined and only its range changes.
        book_.names().add(u"ﾃｰﾌﾞﾙ名2"_s, u"='6.式場・料理他'!$Q$4:$R$138"_s);
    }

    // This runs before withoutLongerFieldLists() deletes rows 270 to 284. Afterwards the block at
    // A304 would stand at A289 and these addresses would miss it.
    void withoutChildChoices() {
        for (QStringView name : {u"子供列選択", u"修正V3.1.2.0"})
            dropName(name);
        xl::Worksheet& settings = sheet(Sheet::Shikijo);
        for (const QString& area :
             {u"A304:C315"_s, u"A317:D318"_s, u"A222:F225"_s, u"C23:C25"_s, u"GR2"_s})
            wipe(settings, area);
        xl::Worksheet& sheet1 = sheet(Sheet::Kihon);
        for (const QString& area : {u"G21:H21"_s, u"F5"_s, u"J5"_s, u"F8"_s, u"J8"_s})
            wipe(sheet1, area);
        wipe(sheet(Sheet::Syukei), u"E25:H27"_s);
        // These two names belong to the older format as well, so only the input rule of their
        // cells goes. Both have to exist, since item() is used here and not the tolerant lookup of
        // dropName().
        for (QStringView name : {u"子供", u"招待状"})
            book_.names().item(name.toString()).refersToRange().validation().deleteValidation();
    }

    void withoutControlCharacter() {
        for (QStringView name : {u"制御文字", u"修正V3.1.1.2"})
            dropName(name);
        xl::Worksheet& settings = sheet(Sheet::Shikijo);
        wipe(settings, u"N35"_s);
        wipe(settings, u"O36"_s);
        wipe(settings, u"GR1"_s);
        // The older label goes in after the wipe, which would have removed it. Formats without the
        // titles lose it again, as withoutTitles() wipes N35:O35.
        settings.range(u"N35").setValue(u"全角括弧以降を"_s);
    }

    // Group C's lists and the lodging roster of the older form, portrait and without headers.
    void withoutPayeeFields() {
        for (QStringView name : {u"修正V3.0.1.0", u"FieldC1", u"FieldC2", u"FieldC3"})
            dropName(name);
        xl::Worksheet& settings = sheet(Sheet::Shikijo);
        settings.range(u"AX2").clearContents();
        for (const QString& block : {u"K253:T287"_s, u"AG2:AH9"_s})
            wipe(settings, block);
        xl::Worksheet& roster = sheet(Sheet::Syukuhaku);
        // The wipe starts at row 2, so the title in A1 stays until withoutTitles() replaces it for
        // the formats that need that.
        wipe(roster, u"A2:R32"_s);
        roster.range(u"B6").setValue(u"旧宿泊名簿"_s);
        roster.columns(u"A:R").setColumnWidth(9);
        xl::PageSetup page = roster.pageSetup();
        page.setOrientation(xl::PageOrientation::Portrait);
        page.setRightHeader(QString());
        page.setRightFooter(QString());
    }

    // The note took only a list, with the input method switched on.
    void withoutGuidanceNote() {
        dropName(u"修正V3.0.0.8");
        sheet(Sheet::Shikijo).range(u"AX1").clearContents();
        xl::Validation note = sheet(Sheet::Kihon).range(u"D18").validation();
        // The present rule is removed first, so that the two-entry list is the only one on the
        // cell. Its Stop alert refuses anything but the two texts.
        note.deleteValidation();
        note.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                 xl::ConditionOperator::Between, u"ご案内あり,ご案内なし"_s);
        note.setImeMode(xl::ImeMode::On);
    }

    // The older rows of the lists: the layout label in B287, the lists to row 272, their entries
    // locked. Formats before the master's blocks (`rows` false) get the rows with the blocks.
    void withoutLongerFieldLists(bool rows) {
        dropName(u"レイアウト書式");
        // With the blocks still to be removed, only the name has to go: withoutSettingsBlocks()
        // drops the FieldB names and wipes A171:I302.
        if (!rows)
            return;
        xl::Worksheet& settings = sheet(Sheet::Shikijo);
        // Fifteen rows go, so the label from B302 lands in B287 and a list that ended at row 287
        // ends at 272.
        settings.rows(u"270:284").deleteCells(xl::Shift::Up);
        const QStringView lists[] = {u"B", u"E", u"H"};
        for (int i = 0; i < 3; ++i)
            book_.names().add(u"FieldB"_s + QString::number(i + 1),
                              u"='6.式場・料理他'!$%1$256:$%1$272"_s.arg(lists[i]));
        for (const QString& entries : {u"B257:C271"_s, u"E257:F271"_s, u"H257:I271"_s})
            settings.range(entries).setLocked(true);
    }

    // The blocks the master brings; a workbook of the installation's own layout keeps its code.
    void withoutSettingsBlocks() {
        for (QStringView name : {u"タイトル１３", u"タイトル１４", u"タイトル１５", u"FieldA1",
                                 u"FieldA2", u"FieldA3", u"FieldB1", u"FieldB2", u"FieldB3"})
            dropName(name);
        xl::Worksheet& settings = sheet(Sheet::Shikijo);
        for (const QString& block : {u"A117:H119"_s, u"E156:H167"_s, u"A171:I302"_s})
            wipe(settings, block);
        // D241 lies inside the block A171:I302 just wiped, so the code has to be written back
        // after the loop.
        if (ownLayout())
            settings.range(u"D241").setValue(u"51"_s);
    }

    void withoutRemarks() {
        dropName(u"備考欄");
        xl::Worksheet& sheet1 = sheet(Sheet::Kihon);
        // Only the cells of B to J move up, by six rows; column A and the columns after J stay.
        // Row heights do not move with cells, so they are set separately below.
        sheet1.range(u"B22:J27").deleteCells(xl::Shift::Up);
        wipe(sheet1, u"B21"_s);
        sheet1.rows(u"21:27").setRowHeight(13.5);
    }

    void withoutHonorifics() {
        dropName(u"敬称文字");
        wipe(sheet(Sheet::Shikijo), u"A151:F167"_s);
        for (Sheet role : {Sheet::Syoutai, Sheet::Sample})
            column(sheet(role), 4, 4, 1003).validation().deleteValidation();
    }

    void withoutLodgingCount() {
        // The pattern "?*" counts cells holding text of at least one character, so empty texts are
        // left out, and so are numbers: of "泊", "" and 1 only the first counts.
        sheet(Sheet::Syukei).range(u"D22").setFormula(u"=COUNTIF(宿泊,\"?*\")"_s);
    }

    // The history block stands at B22:J56 once the remarks are out, its continuation six rows
    // above row 5101; the readings were typed.
    void withoutManagementFields() {
        for (QStringView name : {u"フリガナ表示", u"席札フリガナ表示", u"管理ID", u"パスワード",
                                 u"担当者", u"変更履歴"})
            dropName(name);
        xl::Worksheet& settings = sheet(Sheet::Shikijo);
        wipe(settings, u"A136:F136"_s);
        wipe(settings, u"A138:F138"_s);
        xl::Worksheet& sheet1 = sheet(Sheet::Kihon);
        // The six rows are those withoutRemarks() deleted. It has run by now, since a format with
        // fewer than 7 steps also has fewer than 10.
        const int continuation = firstsheet::historyContinuationRow() - 6;
        const int continuationLast = firstsheet::lastLaidOutHistoryRow() - 6;
        for (const QString& area : {u"B3:C3"_s, u"B20:H20"_s, u"B22:J56"_s,
                                    u"B%1:J%2"_s.arg(continuation).arg(continuationLast)})
            wipe(sheet1, area);
        sheet1.rows(u"22:56"_s).setRowHeight(13.5);
        sheet1.rows(u"%1:%2"_s.arg(continuation).arg(continuationLast)).setRowHeight(13.5);
        // The contents are cleared before a typed reading goes in, and I5 is left empty, so the
        // fourth person has a name in I6 but no reading.
        const std::pair<QStringView, QStringView> principals[] = {
            {u"D5", u"ヤマダ"}, {u"E5", u"タロウ"}, {u"H5", u"スズキ"}, {u"I5", u""}};
        for (const auto& [reading, text] : principals) {
            xl::Range cell = sheet1.range(reading.toString());
            cell.clearContents();
            if (!text.isEmpty())
                cell.setValue(text.toString());
        }
        sheet1.range(u"D6").setValue(u"山田"_s);
        sheet1.range(u"E6").setValue(u"太郎"_s);
        sheet1.range(u"H6").setValue(u"鈴木"_s);
        sheet1.range(u"I6").setValue(u"花子"_s);
    }

    void withoutLodgingClasses() {
        dropName(u"宿泊分類");
        wipe(sheet(Sheet::Shikijo), u"A121:C133"_s);
        for (Sheet role : {Sheet::Syoutai, Sheet::Sample}) {
            // The range starts at the caption row 3, not at the guests, so the caption's own input
            // rule goes too.
            column(sheet(role), lodging(), 3, 1003).validation().deleteValidation();
            sheet(role).columns(lodging()).setColumnWidth(6);
        }
    }

    void withoutRelationList() {
        // Starts at row 8, because rows 6 and 7 of this column hold the go-between's labels.
        for (Sheet role : {Sheet::Syoutai, Sheet::Sample})
            column(sheet(role), relation(), 8, 1003).validation().deleteValidation();
    }

    void withoutStatusMarks() {
        for (Sheet role : {Sheet::Syoutai, Sheet::Sample})
            wipe(sheet(role), u"B4:B1003"_s);
        // The name shrinks to K37:K157, and the entries beside the rows below it, J158 to J237,
        // are cleared. For formats without the titles, withoutTitles() then drops the name
        // altogether.
        book_.names().add(u"続柄名"_s, u"='6.式場・料理他'!$K$37:$K$157"_s);
        sheet(Sheet::Shikijo).range(u"J158:J237").clearContents();
    }

    void withoutTitles() {
        for (QStringView name : {u"タイトル１", u"タイトル２", u"タイトル３", u"タイトル４",
                                 u"タイトル７", u"タイトル１０", u"タイトル１１", u"タイトル１２",
                                 u"ﾃｰﾌﾞﾙﾀｲﾌﾟ", u"続柄名", u"続柄表示"})
            dropName(name);
        xl::Worksheet& settings = sheet(Sheet::Shikijo);
        wipe(settings, u"A108:H119"_s);
        wipe(settings, u"N35:O35"_s);
        settings.range(u"J35").setValue(u"Ⅳ　ご親族続柄"_s);
        // Together with J158:J237, cleared by withoutStatusMarks() just before, this empties J138
        // to J237.
        settings.range(u"J138:J157").clearContents();
        settings.range(u"Q104:Y138").clear();
        sheet(Sheet::Kihon).range(u"B1").setValue(u"ご婚礼情報"_s);
        for (Sheet role : {Sheet::Syoutai, Sheet::Sample}) {
            xl::Worksheet& list = sheet(role);
            // I1 lies inside the merged area F1:K1, so the area has to be split before I1 can hold
            // a heading of its own.
            list.range(u"F1:K1").unmerge();
            list.range(u"F1").setValue(u"ご列席者一覧表"_s);
            list.range(u"I1").setValue(u"旧見出し"_s);
            xl::Range caption = list.cells(3, kin());
            caption.validation().deleteValidation();
            caption.setValue(u"親族区分"_s);
            column(list, kin(), 4, 1003).validation().deleteValidation();
        }
        sheet(Sheet::Sekifuda).range(u"C2").setValue(u"席札"_s);
        sheet(Sheet::Syukei).range(u"B1").setValue(u"集計表"_s);
        for (Sheet roster : {Sheet::Shinzoku, Sheet::Uketsuke, Sheet::Syukuhaku})
            sheet(roster).range(u"A1").setValue(u"名簿"_s);
        // The rosters read the relationship whole, without the show/hide switch.
        const QString oldLookup = u"=IF(RC[-%1]<>\"\",VLOOKUP(RC[-%1],招待者ﾘｽﾄ,%2,FALSE),\"\")"_s;
        // The first arg() fills both %1 marks and the second fills %2. In E10 with relation() 9
        // the formula reads the key three columns to the left, in B10, and returns column 9 of the
        // guest list; the other roster's key is four to the left, in C10.
        sheet(Sheet::Shinzoku).range(u"E10:E44").setFormulaR1C1(oldLookup.arg(3).arg(relation()));
        sheet(Sheet::Uketsuke).range(u"G10:G44").setFormulaR1C1(oldLookup.arg(4).arg(relation()));
    }

    void withoutGoBetween() {
        dropName(u"媒酌人表記");
        wipe(sheet(Sheet::Shikijo), u"A105:F106"_s);
        // The name and the settings block are gone from both kinds of workbook by this point; only
        // the labels and formulas below are for weddings alone.
        if (spec_.banquet)
            return; // a banquet's principals have labels of their own
        sheet(Sheet::Kihon).range(u"B7").setValue(u"ご媒酌"_s);
        sheet(Sheet::Kihon).range(u"C9").setValue(u"媒酌人"_s);
        for (Sheet role : {Sheet::Syoutai, Sheet::Sample}) {
            xl::Worksheet& list = sheet(role);
            // With a surname entered the cell shows surname, space and given name; without one it
            // shows the general label.
            list.range(u"C6").setFormula(
                u"=IF(媒酌人姓<>\"\",媒酌人姓&\" \"&媒酌人名,\"ご媒酌人\")"_s);
            list.range(u"C7").setFormula(
                u"=IF(媒酌令夫人姓<>\"\",媒酌令夫人姓&\" \"&媒酌令夫人名,\"ご媒酌令夫人\")"_s);
            list.cells(6, relation()).setValue(u"ご媒酌人"_s);
            list.cells(7, relation()).setValue(u"ご媒酌令夫人"_s);
        }
    }

    void withoutDeadline() {
        for (QStringView name :
             {u"システム日", u"挙式曜日六曜", u"披露宴曜日六曜", u"締日警告", u"締日", u"締日設定"})
            dropName(name);
        xl::Worksheet& sheet1 = sheet(Sheet::Kihon);
        for (const QString& area : {u"B2:E2"_s, u"I2:J2"_s, u"I20:J20"_s})
            wipe(sheet1, area);
        wipe(sheet(Sheet::Syoutai), u"A1:C2"_s);
        // Written after the wipe of A1:C2, which includes this cell. The sample sheet's heading is
        // not touched.
        sheet(Sheet::Syoutai).range(u"A1").setValue(u"招待者一覧"_s);
        wipe(sheet(Sheet::Shikijo), u"A69:H80"_s);
        wipe(sheet(Sheet::Syukei), u"C2:F2"_s);
        sheet(Sheet::TblZokusei).range(u"J2").clearContents();
    }

    // The rosters' relationship lookups as the titles step wrote them for this layout (the
    // master's read the relationship column of its own variant).
    void rosterLookups() {
        // The same cells withoutTitles() fills for the older formats, with keys again three and
        // four columns to the left.
        sheet(Sheet::Shinzoku)
            .range(u"E10:E44")
            .setFormulaR1C1(guests::relationLookupR1C1(3, relation()));
        sheet(Sheet::Uketsuke)
            .range(u"G10:G44")
            .setFormulaR1C1(guests::relationLookupR1C1(4, relation()));
    }

    // A few guests whose cells the steps read or rewrite.
    void sampleGuests() {
        xl::Worksheet& list = sheet(Sheet::Syoutai);
        list.range(u"C8").setValue(u"山田　一郎"_s);
        list.cells(8, relation()).setValue(u"叔父（父方）"_s);
        // Before the titles step the kin column used other words. Row 8 has 親族 alone, row 9 has it
        // inside a longer phrase and row 10 lacks it, so a rewrite can be checked on all three;
        // newer formats get only the newer word 親戚 in row 8.
        if (stepsIn(spec_.format) < 3) {
            list.cells(8, kin()).setValue(u"親族"_s);
            list.cells(9, kin()).setValue(u"父方親族の友人"_s);
            list.cells(10, kin()).setValue(u"友人"_s);
        } else {
            list.cells(8, kin()).setValue(u"親戚"_s);
        }
    }

    void stamps() {
        xl::Worksheet& sheet1 = sheet(Sheet::Kihon);
        sheet1.range(u"A1").setValue(openingStamp(spec_.format));
        QString detailed;
        if (spec_.format == OldFormat::V2122)
            detailed = u"V2.12.2.0"_s;
        else if (spec_.format == OldFormat::V2123)
            detailed = u"V2.12.3"_s;
        else if (stepsIn(spec_.format) >= 6)
            detailed = openingStamp(spec_.format);
        sheet1.range(u"A2").setValue(detailed);
        sheet1.range(u"A3").clearContents();
    }

    xl::Workbook& book_;
    const OldBook& spec_;
};

} // namespace

const installation::SheetPasswords& sheetPasswords() {
    // Read on the first call and kept for the rest of the run, so the returned reference stays
    // valid. If reading throws, the next call tries again.
    static const installation::SheetPasswords passwords =
        installation::SheetPasswords::readFile(QStringLiteral(FESTERIA_SHEET_PASSWORDS));
    return passwords;
}

QString installedMaster(bool banquet) {
    return QStringLiteral(FESTERIA_INSTALLATION) +
           (banquet ? u"/Festeria(OrgBQV4).xlsx"_s : u"/Marivela(OrgV4).xlsx"_s);
}

// Not always the enumerator's digits: V212 is stamped V2.12.1 and V3003 is V3.0.0.1. Before203
// gives an empty text, as such a workbook carries no stamp.
QString openingStamp(OldFormat format) {
    switch (format) {
    case OldFormat::Before203:
        return {};
    case OldFormat::V203:
        return u"V2.03"_s;
    case OldFormat::V210:
        return u"V2.10"_s;
    case OldFormat::V212:
        return u"V2.12.1"_s;
    case OldFormat::V2122:
        return u"V2.12.2"_s;
    case OldFormat::V2123:
        return u"V2.12.3"_s;
    case OldFormat::V2124:
        return u"V2.12.4"_s;
    case OldFormat::V2203:
        return u"V2.20.3"_s;
    case OldFormat::V2210:
        return u"V2.21.0"_s;
    case OldFormat::V2310:
        return u"V2.31.0"_s;
    case OldFormat::V3000:
        return u"V3.0.0"_s;
    case OldFormat::V3003:
        return u"V3.0.0.1"_s;
    case OldFormat::V3007:
        return u"V3.0.0.7"_s;
    case OldFormat::V3008:
        return u"V3.0.0.8"_s;
    case OldFormat::V3010:
        return u"V3.0.1.0"_s;
    case OldFormat::V3112:
        return u"V3.1.1.2"_s;
    }
    return {};
}

void writeOldBook(xl::Application& engine, const OldBook& spec, const QString& path) {
    // The work is done on a copy, which leaves the installed master as it is. The folder is
    // declared before the workbook and so is removed after the workbook is released.
    QTemporaryDir folder;
    const QString copy = folder.filePath(u"master.xlsx"_s);
    QFile::copy(installedMaster(spec.banquet), copy);
    // QFile::copy carries the permissions over, so a read-only master would give a read-only copy.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const std::shared_ptr<xl::Workbook> book = engine.open(copy);
    OldBookWriter(*book, spec).write();
    if (!path.endsWith(u".xls"_s, Qt::CaseInsensitive)) {
        book->saveAs(path);
        book->close(false);
        return;
    }
    // The engine refuses .xls for a workbook with reading formulas; an older program wrote such
    // files all the same, so the fixture converts its .xlsx itself (LibreOffice turns the
    // readings into =NA(), which the upgrade does not read).
    const QString xlsx = folder.filePath(u"old.xlsx"_s);
    book->saveAs(xlsx);
    // The workbook is closed before its file is read back for the conversion; what was changed is
    // already saved, so nothing is written on closing.
    book->close(false);
    QFile written(xlsx);
    if (!written.open(QIODevice::ReadOnly))
        throw std::runtime_error("the old workbook's .xlsx cannot be read back");
    xl::files::saveAsLegacyWorkbook(written.readAll(), path);
}

// Puts the bound form of protection on each sheet that has a password, in place of the plain
// password protection the saved file has from opened(true). Sheets that are missing or have no
// password role stay as they are.
void bindAsOpened(xl::Workbook& book, bool banquet) {
    for (Sheet role : kBookSheets) {
        const auto s = book.findSheet(binding::sheetName(role, banquet));
        const auto passwordRole = binding::passwordRole(role);
        if (s && passwordRole)
            s->protect(binding::bindProtection(sheetPasswords().password(*passwordRole), 14));
    }
}

// The usual way for a test to get a workbook from disk: the sheets are bound before the caller
// sees them. The banquet flag has to match the file, since the sheets are looked up by the names
// that go with it and those not found are passed over silently.
std::shared_ptr<xl::Workbook> openBound(xl::Application& engine, const QString& path,
                                        bool banquet) {
    std::shared_ptr<xl::Workbook> book = engine.open(path);
    bindAsOpened(*book, banquet);
    return book;
}

} // namespace formatupgrade::testing
