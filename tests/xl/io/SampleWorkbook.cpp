/*
 * Builds the sample workbook for the file format tests and offers helpers that read, rewrite or
 * produce packages. makeSampleWorkbook creates the sheets, fills and formats them, and hands them
 * to the add… functions for validation, conditional formats, readings, page setup and views. The
 * order counts: names come before the rules that use them, and protection comes after all cell
 * edits, since locked cells refuse values from then on. The package helpers work on bytes in
 * memory, and strictFormOf is a rewrittenPackage with a fixed table of replacements. The Python
 * helpers report success as a bool, so that a test can skip or fail by itself.
 */
#include "SampleWorkbook.h"

#include "support/Patience.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/ZipReader.h"
#include "xl/io/ZipWriter.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Validation.h"
#include "xl/model/Window.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// Puts one rule of each tested kind on its own cells, with no overlap, so that no rule replaces
// another. The name 記号 must already exist in the workbook, because one list takes its entries from
// it.
void addValidation(Worksheet& guests) {
    Validation list = guests.range(u"G4:G20"_s).validation();
    // The two commas in a row give the list an empty entry between B and C, which has to survive
    // along with the others.
    list.add(ValidationType::List, ValidationAlertStyle::Stop, ConditionOperator::Between,
             u"A,B,,C"_s);
    list.setInputMessage(u"記号を選んでください。\n二行目"_s);
    Validation guidance = guests.range(u"H3"_s).validation();
    guidance.add(ValidationType::InputOnly);
    guidance.setInputTitle(u"引出物"_s);
    // 255 characters is the longest input message that Excel accepts. The message is then switched
    // off, so the text must be kept even though it is not shown.
    guidance.setInputMessage(QString(255, u'案'));
    guidance.setShowInput(false);
    guests.range(u"I4:I20"_s).validation().add(ValidationType::List, {}, {}, u"=記号"_s);
    // One rule covers two separate areas, the column piece J4:J20 and the single cell L4.
    Validation number = guests.range(u"J4:J20,L4"_s).validation();
    // Between includes both bounds, so 1 and 99 pass while 0 and 100 bring up the warning.
    number.add(ValidationType::WholeNumber, ValidationAlertStyle::Warning,
               ConditionOperator::Between, u"1"_s, u"99"_s);
    number.setErrorTitle(u"人数"_s);
    number.setErrorMessage(u"1から99までの数を入れてください。"_s);
    number.setImeMode(ImeMode::Off);
    number.setInCellDropdown(false);
    number.setIgnoreBlank(false);
    // Here the source is a direct reference to another sheet. It names the same two cells as 記号,
    // which hold 7 and B.
    guests.range(u"K4"_s).validation().add(ValidationType::List, ValidationAlertStyle::Information,
                                           {}, u"='3.席次入力'!$D$21:$D$22"_s);
    guests.range(u"M4:M9"_s).validation().add(ValidationType::Custom, {}, {}, u"=$B$2>0"_s);
}

void addConditionalFormats(Worksheet& guests) {
    // The condition compares with the formula ="", so it holds for cells in C3:E5 that are not
    // empty.
    FormatCondition warning =
        guests.range(u"C3:E5"_s)
            .formatConditions()
            .add(FormatConditionType::CellValue, ConditionOperator::NotEqual, u"=\"\""_s);
    warning.font().setColorIndex(xlAutomatic);
    warning.interior().setColorIndex(3);
    // The reference is absolute, so both cells are judged by B2. It holds 42, which is above 40,
    // and both get the format.
    FormatCondition marked = guests.range(u"B2:C2"_s)
                                 .formatConditions()
                                 .add(FormatConditionType::Expression, {}, u"=$B$2>40"_s);
    marked.font().setBold(true);
    marked.font().setItalic(true);
    marked.font().setUnderline(Underline::Single);
    marked.font().setStrikethrough(true);
    marked.font().setColor(rgbToColorNumber(0x9C0006));
    marked.interior().setPattern(Pattern::Gray25);
    marked.interior().setColor(rgbToColorNumber(0xFFC7CE));
    marked.setNumberFormat(u"0.0"_s);
    // The bottom border is set directly on the stored differential format, which changeFormat
    // passes to the function by reference.
    marked.changeFormat([](DifferentialFormat& f) {
        f.bottom = BorderLine{BorderStyle::Thin, Color::indexed(10)};
    });
    FormatCondition small = guests.range(u"D2"_s).formatConditions().add(
        FormatConditionType::CellValue, ConditionOperator::Between, u"1"_s, u"5"_s);
    small.setStopIfTrue(true);
    small.interior().setColorIndex(36);
}

void addPhoneticText(Worksheet& guests) {
    guests.range(u"D6"_s).setValue(Value(u"山田"_s));
    // Positions count from 1 and the second number is a length, so (1, 2) covers both characters
    // of 山田. The value has to be set first, as the reading belongs to characters already in the
    // cell.
    guests.range(u"D6"_s).characters(1, 2).setPhoneticCharacters(u"ヤマダ"_s);
    guests.range(u"D6"_s).phonetics().setVisible(true);
    guests.range(u"E6"_s).setValue(Value(u"花子さん"_s));
    // The reading covers 花子 only; さん stays without one, which tests a text that is read in part.
    guests.range(u"E6"_s).characters(1, 2).setPhoneticCharacters(u"ハナコ"_s);
    guests.range(u"E6"_s).phonetics().setCharacterType(PhoneticCharacterType::Hiragana);
    guests.range(u"E6"_s).phonetics().setAlignment(PhoneticAlignment::Center);
    guests.range(u"D7"_s).setFormula(u"=PHONETIC(D6)"_s);
}

void addPageSetup(Worksheet& guests, Worksheet& seats) {
    PageSetup page = guests.pageSetup();
    page.setPrintArea(u"$A$1:$W$60"_s);
    page.setPrintTitleRows(u"$1:$1"_s);
    page.setPrintTitleColumns(u"$A:$B"_s);
    // Margins are held in points, 72 to the inch, so 0.5 inch becomes 36 points.
    page.setLeftMargin(Application::inchesToPoints(0.5));
    page.setRightMargin(Application::inchesToPoints(0.3));
    page.setTopMargin(Application::inchesToPoints(0.65));
    page.setBottomMargin(Application::inchesToPoints(0.45));
    page.setHeaderMargin(Application::inchesToPoints(0.4));
    page.setFooterMargin(Application::inchesToPoints(0.4));
    page.setOrientation(PageOrientation::Landscape);
    page.setPaperSize(paper::kB4);
    page.setZoom(85);
    page.setFirstPageNumber(3);
    page.setOrder(PageOrder::OverThenDown);
    page.setCenterHorizontally(true);
    page.setPrintGridlines(true);
    // The codes stand for values filled in at printing: &F file name, &A sheet name, &D date, &T
    // time, &P page and &N number of pages.
    page.setLeftHeader(u"&F  「&A」"_s);
    page.setRightHeader(u" &D &T　(&P/&N)"_s);
    page.setRightFooter(u"&D &T"_s);
    guests.hPageBreaks().add(guests.range(u"A21"_s));
    guests.hPageBreaks().add(guests.range(u"A41"_s));
    guests.vPageBreaks().add(guests.range(u"J1"_s));

    PageSetup fitted = seats.pageSetup();
    fitted.setPaperSize(paper::kA3);
    // Without a zoom the sheet is scaled to fit instead: one page wide, and as many pages tall as
    // it needs.
    fitted.setZoom(std::nullopt);
    fitted.setFitToPagesWide(1);
    fitted.setFitToPagesTall(std::nullopt);
    fitted.setCenterVertically(true);
}

// Window settings apply to the sheet that the window shows, so each sheet is activated before its
// settings are made. Moving an activate call would put the settings on another sheet.
void addViews(Workbook& book, Worksheet& guests, Worksheet& seats, Worksheet& layout) {
    guests.activate();
    // Freezing takes the selected cell as its corner: C4 keeps rows 1 to 3 and columns A and B in
    // place. The selection therefore comes before setFreezePanes.
    guests.range(u"C4"_s).select();
    Window window = book.activeWindow();
    window.setFreezePanes(true);
    window.setScrollColumn(4);
    window.setZoom(85);
    layout.activate();
    window.setView(WindowView::PageBreakPreview);
    window.setScrollRow(30);
    seats.activate();
    window.setDisplayGridlines(false);
    window.setDisplayHeadings(false);
    window.setZoom(75);
    // A second window on the guest list, as the side-by-side display opens one.
    Window second = window.newWindow();
    // The new window is the active one now, so this changes its sheet and leaves the first window
    // on the seat sheet. The last line makes the first window active again.
    guests.activate();
    second.setLeft(50);
    window.activate();
}

} // namespace

std::shared_ptr<Workbook> makeSampleWorkbook(Application& app) {
    auto book = app.addWorkbook();
    auto guests = book->sheet(1);
    guests->setName(u"2.招待者一覧"_s);
    // The second argument is the sheet to follow, so each new sheet goes after the one made before
    // it and the order is fixed.
    auto seats = book->addSheet(nullptr, guests.get(), u"3.席次入力"_s);
    auto hidden = book->addSheet(nullptr, seats.get(), u"管理"_s);
    auto veryHidden = book->addSheet(nullptr, hidden.get(), u"Data's"_s);
    auto layout = book->addSheet(nullptr, veryHidden.get(), u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s);

    guests->range(u"A1").setLiteral(u"招待者一覧"_s);
    guests->range(u"B2").setValue(Value(42));
    guests->range(u"C2").setValue(Value(-0.125));
    guests->range(u"D2").setValue(Value(true));
    guests->range(u"E2").setValue(Value(ErrorValue::NA));
    guests->range(u"F2").setLiteral(u"  前後に空白  "_s);
    // Each piece needs care in XML: the markup characters must be escaped, and _x0041_ has the
    // form of the format's own character escape, which would come back as A if written unchanged.
    guests->range(u"G2").setLiteral(u"<&>\"' and _x0041_ and \t tab"_s);
    guests->range(u"H2").setValue(Value(u"2024/1/5"_s));
    guests->range(u"I2").setValue(Value(u"'00123"_s));
    // The sum is 42 plus -0.125, which is 41.875.
    guests->range(u"J2").setFormula(u"=SUM(B2:C2)"_s);
    guests->range(u"K2").setLiteral(u"line1\nline2"_s);
    guests->range(u"A3").setValue(Value(1e-12));
    guests->range(u"B3").setValue(Value(123456789012345.0));

    Range header = guests->range(u"A1:K1");
    header.font().setName(u"ＭＳ 明朝"_s);
    header.font().setSize(14);
    // One style string sets two properties: 太字 is bold and 斜体 is italic.
    header.font().setFontStyle(u"太字 斜体"_s);
    header.font().setUnderline(Underline::Double);
    header.font().setColorIndex(5);
    header.interior().setColorIndex(36);
    header.borders(BorderIndex::EdgeBottom).setWeight(BorderWeight::Medium);
    header.borders(BorderIndex::InsideVertical).setLineStyle(LineStyle::Dot);
    header.setHorizontalAlignment(HAlign::Center);
    header.setVerticalAlignment(VAlign::Top);
    header.setWrapText(true);
    guests->range(u"B2").setNumberFormat(u"#,##0"_s);
    guests->range(u"C2").interior().setPattern(Pattern::Gray25);
    guests->range(u"C2").interior().setPatternColorIndex(3);
    // A negative angle turns the text downwards. The file format stores such angles as 90 plus the
    // size of the angle, so -30 is written as 120.
    guests->range(u"D2").setOrientation(-30);
    guests->range(u"E2").setIndentLevel(2);
    guests->range(u"F2").font().setColor(rgbToColorNumber(0x123456));
    // Locking takes effect only once the sheet is protected further down. The password test relies
    // on B9 being in this range and A1 being outside it.
    guests->range(u"B8:AH20").setLocked(false);
    guests->range(u"C8:C20").setFormulaHidden(true);
    guests->range(u"A5:C6").merge();
    // With true each row is merged by itself, giving E5:G5, E6:G6 and E7:G7. E6 is thus the first
    // cell of its merged area and can take the phonetic text later.
    guests->range(u"E5:G7").merge(true);
    guests->columns(u"B:C").setColumnWidth(20.5);
    guests->columns(u"E").setHidden(true);
    guests->rows(4).setRowHeight(30);
    guests->rows(u"9:10").setHidden(true);
    // Column M and row 12 are formatted as a whole and cross at M12, so column, row and cell
    // formats all have to agree after reading.
    guests->columns(u"M:M").font().setBold(true);
    guests->rows(12).interior().setColorIndex(4);
    guests->setStandardHeight(18);

    seats->range(u"C19:AA36").borders().setLineStyle(LineStyle::Continuous);
    seats->range(u"D21").setValue(Value(7));
    seats->setStandardWidth(3.5);

    // A round table with four chairs, grouped and turned, and a text box.
    drawing::Shapes& shapes = layout->shapes();
    drawing::Shape table = shapes.addShape(drawing::AutoShape::Oval, 100, 100, 60, 60);
    table.setName(u"Tbl1"_s);
    table.fill().foreColor().setRgb(drawing::rgbNumber(135, 206, 235));
    table.textFrame().characters().setText(u"1"_s);
    // The group is formed by name, so every member needs a distinct name, and the list starts with
    // the table.
    QStringList members{u"Tbl1"_s};
    // k % 2 picks the column and k / 2 the row. The chairs land at (100, 80), (140, 80), (100,
    // 160) and (140, 160), two above the table's centre and two below.
    for (int k = 0; k < 4; ++k) {
        drawing::Shape chair = shapes.addShape(drawing::AutoShape::Trapezoid,
                                               120 + (k % 2) * 40 - 20, 80 + (k / 2) * 80, 20, 15);
        chair.setName(u"Smb1_%1"_s.arg(k + 1));
        members << chair.name();
    }
    drawing::Shape group = shapes.range(members).group();
    group.setName(u"GrpCopy1"_s);
    group.incrementRotation(30);
    drawing::Shape label =
        shapes.addTextbox(drawing::TextOrientation::Horizontal, 300, 40, 120, 30);
    label.setName(u"メモ"_s);
    label.textFrame().characters().setText(u"新郎新婦"_s);
    layout->columns(u"B"_s).setColumnWidth(12);

    hidden->range(u"A1").setLiteral(u"v4.0"_s);
    // The two hidden states are separate values in the file: a very hidden sheet is not offered in
    // Excel's list of sheets to unhide.
    hidden->setVisible(SheetVisibility::Hidden);
    veryHidden->setVisible(SheetVisibility::VeryHidden);

    Names& names = book->names();
    names.add(u"招待者ﾘｽﾄ"_s, u"='2.招待者一覧'!$A$8:$AH$2000"_s);
    // Defined before addValidation runs, whose list on I4:I20 refers to this name.
    names.add(u"記号"_s, u"='3.席次入力'!$D$21:$D$22"_s);
    seats->range(u"D22").setLiteral(u"B"_s);
    addValidation(*guests);
    addConditionalFormats(*guests);
    addPhoneticText(*guests);
    addPageSetup(*guests, *seats);
    addViews(*book, *guests, *seats, *layout);
    // R19C3:R36C27 is $C$19:$AA$36, the area given borders above, as AA is column 27.
    names.addR1C1(u"TblArea7.2"_s, u"='3.席次入力'!R19C3:R36C27"_s);
    // The sheet in front of the name makes it local to that sheet, unlike the names around it,
    // which belong to the workbook.
    names.add(u"'3.席次入力'!Local"_s, u"='3.席次入力'!$B$2"_s, false);
    names.add(u"Both"_s, u"='2.招待者一覧'!$A$1:$A$3,'3.席次入力'!$C$1"_s);

    ProtectOptions guestsProtection;
    guestsProtection.password = u"kwp913sobin"_s;
    guestsProtection.allowFormattingColumns = true;
    // Protection comes after all values and formats are in place; from here on, setting a value in
    // a locked cell of this sheet throws.
    guests->protect(guestsProtection);
    ProtectOptions seatsProtection;
    seatsProtection.contents = true;
    seats->protect(seatsProtection);
    book->protect(u"book"_s, true, false);

    // Fixes the final state after addViews has moved between sheets: the seat sheet is active,
    // with D21:E22 selected.
    seats->activate();
    seats->range(u"D21:E22").select();
    return book;
}

QByteArray packagePart(const QByteArray& package, const QString& name) {
    io::ZipReader zip(package);
    return zip.read(name);
}

QStringList packagePartNames(const QByteArray& package) {
    return io::ZipReader(package).names();
}

// Calls rewrite once for each part and adds what it returns straight away. A changed name renames
// the part, and several pairs put several parts in its place.
QByteArray rewrittenPackage(const QByteArray& package, const PartRewrite& rewrite) {
    io::ZipReader in(package);
    io::ZipWriter out(1);
    for (const QString& name : in.names())
        for (auto& [newName, bytes] : rewrite(name, in.read(name)))
            out.add(newName, bytes);
    return out.finish();
}

QByteArray strictFormOf(const QByteArray& package) {
    // The pairs are applied from top to bottom, so longer addresses must stand before their own
    // prefixes. If the plain relationships entry came first, it would turn extended-properties
    // into a strict address that keeps the hyphen, and the longer entry would no longer match. The
    // drawingml entry ends in a slash and so covers each namespace below it.
    static const std::pair<const char*, const char*> kStrict[] = {
        {"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties",
         "http://purl.oclc.org/ooxml/officeDocument/relationships/extendedProperties"},
        {"http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties",
         "http://purl.oclc.org/ooxml/officeDocument/relationships/customProperties"},
        {"http://schemas.openxmlformats.org/officeDocument/2006/relationships",
         "http://purl.oclc.org/ooxml/officeDocument/relationships"},
        {"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties",
         "http://purl.oclc.org/ooxml/officeDocument/extendedProperties"},
        {"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes",
         "http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes"},
        {"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
         "http://purl.oclc.org/ooxml/spreadsheetml/main"},
        {"http://schemas.openxmlformats.org/drawingml/2006/",
         "http://purl.oclc.org/ooxml/drawingml/"},
    };
    return rewrittenPackage(package, [](const QString& name, const QByteArray& bytes) {
        QByteArray data = bytes;
        // Only text parts are changed; other parts, such as images, pass through as they are.
        if (name.endsWith(u".xml") || name.endsWith(u".rels"))
            for (const auto& [transitional, strict] : kStrict)
                data.replace(transitional, strict);
        // The space after the tag name keeps <workbookPr and <workbookView from matching, so the
        // attribute goes on the root element only.
        if (name == u"xl/workbook.xml")
            data.replace("<workbook ", "<workbook conformance=\"strict\" ");
        return std::vector<std::pair<QString, QByteArray>>{{name, data}};
    });
}

bool writtenByPython(const QString& script, const QString& path) {
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
    // The exit code means something only once the process has ended, hence the order of the tests.
    // A script that ends well without leaving a file still counts as a failure.
    return testsupport::waitForExit(python) && python.exitCode() == 0 && QFile::exists(path);
}

// Lets Python try the import itself: a missing module raises an error there and gives a non-zero
// exit code.
bool openpyxlInstalled() {
    QProcess probe;
    probe.start(QString::fromUtf16(kSystemPython), {u"-c"_s, u"import openpyxl"_s});
    return testsupport::waitForExit(probe) && probe.exitCode() == 0;
}
