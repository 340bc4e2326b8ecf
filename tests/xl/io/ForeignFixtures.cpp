#include "ForeignFixtures.h"

#include "xl/io/ZipWriter.h"

#include <QBuffer>
#include <QImage>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char kPackageRelationships[] =
    "http://schemas.openxmlformats.org/package/2006/relationships";
const QString kSpreadsheetTypes = u"application/vnd.openxmlformats-officedocument.spreadsheetml."_s;

QByteArray relationshipsPart(const QByteArray& items) {
    return QByteArray(kDeclaration) + "<Relationships xmlns=\"" + kPackageRelationships + "\">" +
           items + "</Relationships>";
}

QByteArray relationship(const char* id, const char* type, const QByteArray& target,
                        bool external = false) {
    return QByteArray("<Relationship Id=\"") + id + "\" Type=\"" + kRelationshipsNamespace + "/" +
           type + "\" Target=\"" + target + "\"" + (external ? " TargetMode=\"External\"" : "") +
           "/>";
}

const QByteArray kMargins = "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                            "header=\"0.3\" footer=\"0.3\"/>";

QByteArray pngPicture() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Outline groups of rows and columns, collapsed, with the summaries above and left of their
// details; the zoom of the page-layout view; a height set by hand and one fitted to a larger font.
FixtureBook outlines() {
    FixtureBook book;
    book.sheets.push_back(
        {u"Summary"_s,
         "<sheetPr><outlinePr summaryBelow=\"0\" summaryRight=\"0\"/></sheetPr>"
         "<dimension ref=\"A1:D6\"/>"
         "<sheetViews><sheetView tabSelected=\"1\" view=\"pageLayout\" zoomScaleNormal=\"85\" "
         "zoomScalePageLayoutView=\"70\" workbookViewId=\"0\"/></sheetViews>"
         "<sheetFormatPr defaultRowHeight=\"13.5\" outlineLevelRow=\"2\" outlineLevelCol=\"1\"/>"
         "<cols><col min=\"1\" max=\"1\" width=\"12.625\" customWidth=\"1\" collapsed=\"1\"/>"
         "<col min=\"2\" max=\"3\" width=\"9\" hidden=\"1\" customWidth=\"1\" outlineLevel=\"1\"/>"
         "</cols><sheetData>"
         "<row r=\"1\" collapsed=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>合計</t></is></c>"
         "<c r=\"B1\"><v>1</v></c><c r=\"C1\"><v>2</v></c><c "
         "r=\"D1\"><f>B1+C1</f><v>3</v></c></row>"
         "<row r=\"2\" hidden=\"1\" outlineLevel=\"1\"><c r=\"A2\"><v>10</v></c></row>"
         "<row r=\"3\" hidden=\"1\" outlineLevel=\"2\"><c r=\"A3\"><v>11</v></c></row>"
         "<row r=\"4\" hidden=\"1\" outlineLevel=\"1\"><c r=\"A4\"><v>12</v></c></row>"
         "<row r=\"5\" ht=\"13.47\" customHeight=\"1\"/>"
         "<row r=\"6\" ht=\"20.25\"><c r=\"A6\" "
         "t=\"inlineStr\"><is><t>大きな文字</t></is></c></row>"
         "</sheetData>" +
             kMargins,
         {}});
    return book;
}

// Rows hidden unless shown one by one: rows 1, 2 and 5 are shown (5 without cells), 3 is hidden
// by the default and 4 by its own flag.
FixtureBook hiddenRows() {
    FixtureBook book;
    book.sheets.push_back({u"Guests"_s,
                           "<sheetFormatPr defaultRowHeight=\"13.5\" zeroHeight=\"1\"/><sheetData>"
                           "<row r=\"1\" ht=\"18\" customHeight=\"1\"><c r=\"A1\" t=\"inlineStr\">"
                           "<is><t>出席</t></is></c></row>"
                           "<row r=\"2\"><c r=\"A2\"><v>2</v></c></row>"
                           "<row r=\"4\" hidden=\"1\"><c r=\"A4\"><v>4</v></c></row>"
                           "<row r=\"5\"/></sheetData>" +
                               kMargins,
                           {}});
    return book;
}

// A window split without freezing, the bottom right pane active with a selection in each pane,
// and frozen panes that become a split when they are unfrozen.
FixtureBook panes() {
    FixtureBook book;
    book.sheets.push_back(
        {u"Seats"_s,
         "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
         "<pane xSplit=\"2310\" ySplit=\"1845\" topLeftCell=\"D6\" activePane=\"bottomRight\"/>"
         "<selection pane=\"topRight\" activeCell=\"C1\" sqref=\"C1\"/>"
         "<selection pane=\"bottomLeft\" activeCell=\"A7\" sqref=\"A7\"/>"
         "<selection pane=\"bottomRight\" activeCell=\"E8\" sqref=\"E8:F9\"/>"
         "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"13.5\"/>"
         "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>" +
             kMargins,
         {}});
    book.sheets.push_back(
        {u"Frozen"_s,
         "<sheetViews><sheetView workbookViewId=\"0\">"
         "<pane xSplit=\"1\" ySplit=\"2\" topLeftCell=\"B3\" activePane=\"bottomRight\" "
         "state=\"frozenSplit\"/><selection pane=\"bottomRight\" activeCell=\"C4\" sqref=\"C4\"/>"
         "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"13.5\"/>"
         "<sheetData><row r=\"1\"><c r=\"A1\"><v>2</v></c></row></sheetData>" +
             kMargins,
         {}});
    return book;
}

// A page setup that names the printer's settings part and resolution, and headers and footers
// that neither follow the margins nor scale with the sheet.
FixtureBook printer() {
    FixtureBook book;
    book.sheets.push_back(
        {u"Chart"_s,
         "<sheetFormatPr defaultRowHeight=\"13.5\"/>"
         "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>" +
             kMargins +
             "<pageSetup paperSize=\"9\" orientation=\"landscape\" horizontalDpi=\"600\" "
             "verticalDpi=\"600\" r:id=\"rId1\"/>"
             "<headerFooter alignWithMargins=\"0\" scaleWithDoc=\"0\">"
             "<oddHeader>&amp;C席次表</oddHeader></headerFooter>",
         relationship("rId1", "printerSettings", "../printerSettings/printerSettings1.bin")});
    book.sheets.push_back({u"Plain"_s,
                           "<sheetFormatPr defaultRowHeight=\"13.5\"/>"
                           "<sheetData><row r=\"1\"><c r=\"A1\"><v>2</v></c></row></sheetData>" +
                               kMargins + "<headerFooter alignWithMargins=\"0\"/>",
                           {}});
    book.parts.push_back({u"xl/printerSettings/printerSettings1.bin"_s,
                          QByteArray("\x01\x04\x00\x06printer", 11),
                          kSpreadsheetTypes + u"printerSettings"_s});
    return book;
}

// Read-only recommended, workbook properties of its writer, manual calculation with the
// iteration settings written out, and core properties related by the variant type that say when
// the workbook was made.
FixtureBook settings() {
    FixtureBook book;
    book.sheets.push_back({u"Sheet1"_s,
                           "<sheetFormatPr defaultRowHeight=\"13.5\"/><sheetData><row r=\"1\">"
                           "<c r=\"A1\"><v>1</v></c><c r=\"B1\"><f>A1*2</f><v>2</v></c></row>"
                           "</sheetData>" +
                               kMargins,
                           {}});
    book.beforeSheets = "<fileSharing readOnlyRecommended=\"1\"/>"
                        "<workbookPr filterPrivacy=\"1\" defaultThemeVersion=\"124226\"/>";
    book.calculation = "<calcPr calcId=\"145621\" calcMode=\"manual\" iterate=\"0\" "
                       "iterateCount=\"100\" iterateDelta=\"0.001\"/>";
    book.parts.push_back(
        {u"docProps/core.xml"_s,
         QByteArray(kDeclaration) +
             "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
             "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
             "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
             "<dc:creator>会場担当</dc:creator>"
             "<dcterms:created xsi:type=\"dcterms:W3CDTF\">2019-04-01T09:00:00Z</dcterms:created>"
             "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">2019-05-02T10:30:00Z</dcterms:modified>"
             "</cp:coreProperties>",
         u"application/vnd.openxmlformats-package.core-properties+xml"_s});
    book.packageRelationships =
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officedocument/2006/"
        "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>";
    return book;
}

// A picture that leads to a web page and a rectangle that leads to a cell, in rows whose heights
// were set by hand: the picture's frame is 720000 units high, while its anchor, placed by the
// rows, is a unit shorter, as the application's drawings often are.
FixtureBook pictures() {
    QByteArray rows;
    for (int r = 1; r <= 12; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\" ht=\"13.47\" customHeight=\"1\"/>";
    FixtureBook book;
    book.sheets.push_back({u"Layout"_s,
                           "<sheetFormatPr defaultRowHeight=\"13.5\"/><sheetData>" + rows +
                               "</sheetData>" + kMargins + "<drawing r:id=\"rId1\"/>",
                           relationship("rId1", "drawing", "../drawings/drawing1.xml")});
    const QByteArray anchorFrom = "<xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff>"
                                  "<xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>";
    const QByteArray drawing =
        QByteArray(kDeclaration) +
        "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/"
        "spreadsheetDrawing\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:r=\"" +
        kRelationshipsNamespace + "\"><xdr:twoCellAnchor editAs=\"oneCell\">" + anchorFrom +
        "<xdr:to><xdr:col>3</xdr:col><xdr:colOff>228600</xdr:colOff><xdr:row>5</xdr:row>"
        "<xdr:rowOff>35723</xdr:rowOff></xdr:to>"
        "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"2\" name=\"Picture 1\">"
        "<a:hlinkClick r:id=\"rId2\" tooltip=\"会場の案内\"/></xdr:cNvPr>"
        "<xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"
        "<xdr:blipFill><a:blip r:embed=\"rId1\"/><a:stretch><a:fillRect/></a:stretch>"
        "</xdr:blipFill><xdr:spPr><a:xfrm><a:off x=\"685800\" y=\"171069\"/>"
        "<a:ext cx=\"1600200\" cy=\"720000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
        "</a:prstGeom></xdr:spPr></xdr:pic><xdr:clientData/></xdr:twoCellAnchor>"
        "<xdr:twoCellAnchor><xdr:from><xdr:col>5</xdr:col><xdr:colOff>0</xdr:colOff>"
        "<xdr:row>7</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>6</xdr:col>"
        "<xdr:colOff>0</xdr:colOff><xdr:row>9</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>"
        "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"3\" name=\"Rectangle 2\">"
        "<a:hlinkClick r:id=\"rId3\"/></xdr:cNvPr><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr>"
        "<a:xfrm><a:off x=\"3429000\" y=\"1197483\"/><a:ext cx=\"685800\" cy=\"342138\"/></a:xfrm>"
        "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:sp><xdr:clientData/>"
        "</xdr:twoCellAnchor></xdr:wsDr>";
    book.parts.push_back({u"xl/drawings/drawing1.xml"_s, drawing,
                          u"application/vnd.openxmlformats-officedocument.drawing+xml"_s});
    book.parts.push_back(
        {u"xl/drawings/_rels/drawing1.xml.rels"_s,
         relationshipsPart(relationship("rId1", "image", "../media/image1.png") +
                           relationship("rId2", "hyperlink", "https://example.com/hall", true) +
                           relationship("rId3", "hyperlink", "#Layout!A1")),
         {}});
    book.parts.push_back({u"xl/media/image1.png"_s, pngPicture(), {}});
    return book;
}

// The styles part of a workbook in one font, which LibreOffice measures a column's width by.
QByteArray plainStyles() {
    return QByteArray(kDeclaration) + "<styleSheet xmlns=\"" + kMainNamespace +
           "\"><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/>"
           "<family val=\"2\"/></font></fonts><fills count=\"2\"><fill><patternFill "
           "patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
           "</fills><borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/>"
           "</border></borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" "
           "fillId=\"0\" borderId=\"0\"/></cellStyleXfs><cellXfs count=\"1\"><xf "
           "numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
           "</styleSheet>";
}

// Formula texts with blanks at either end, whole numbers from 100,000 up, and a formula the
// engine does not compute caught in a circle through its own column (the application stored 10).
FixtureBook values() {
    FixtureBook book;
    book.styles = plainStyles();
    book.sheets.push_back(
        {u"Values"_s,
         "<sheetFormatPr defaultRowHeight=\"13.5\"/><sheetData>"
         "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>\"World \"&amp;\"\"</f><v>World </v></c>"
         "<c r=\"B1\" t=\"str\"><f>\" lead\"&amp;\"\"</f><v> lead</v></c></row>"
         "<row r=\"2\"><c r=\"A2\"><v>100000</v></c><c r=\"B2\"><v>1000000</v></c>"
         "<c r=\"C2\"><f>A2*10</f><v>1000000</v></c><c r=\"D2\"><v>46371.5</v></c>"
         "<c r=\"E2\"><v>123456789012</v></c></row>"
         "<row r=\"3\"><c r=\"A3\"><f>CELL(\"width\",A:A)</f><v>10</v></c></row>"
         "</sheetData>" +
             kMargins,
         {}});
    return book;
}

// A workbook whose styles part its relationships name but its package lacks: read with the
// default styles, as other readers read it.
FixtureBook withoutStyles() {
    FixtureBook book;
    book.sheets.push_back({u"Sheet1"_s,
                           "<sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c>"
                           "<c r=\"B1\" t=\"s\"><v>0</v></c></row></sheetData>",
                           {}});
    book.sharedStrings = QByteArray(kDeclaration) + "<sst xmlns=\"" + kMainNamespace +
                         "\" count=\"1\" uniqueCount=\"1\"><si><t>名前</t></si></sst>";
    book.workbookRelationships = relationship("rIdS", "styles", "styles.xml");
    return book;
}

// What the spreadsheet application writes of an ordinary guest list: styles with number formats,
// fonts of the theme, fills, borders and alignment, texts with readings, frozen panes, protection,
// merged cells, conditional formats and validation, hyperlinks to a cell and to a web page, print
// settings with manual and automatic breaks, comments, a print area and a name of the workbook.
FixtureBook features() {
    FixtureBook book;
    const QByteArray sheet =
        "<sheetPr><tabColor rgb=\"FF00B050\"/><pageSetUpPr fitToPage=\"1\"/></sheetPr>"
        "<dimension ref=\"A1:D5\"/><sheetViews><sheetView tabSelected=\"1\" zoomScale=\"85\" "
        "zoomScaleNormal=\"85\" workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" "
        "activePane=\"bottomLeft\" state=\"frozen\"/><selection pane=\"bottomLeft\" "
        "activeCell=\"B3\" sqref=\"B3\"/></sheetView></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"18.75\"/>"
        "<cols><col min=\"1\" max=\"1\" width=\"12.625\" style=\"2\" customWidth=\"1\"/>"
        "<col min=\"2\" max=\"4\" width=\"10.625\" customWidth=\"1\"/></cols><sheetData>"
        "<row r=\"1\" spans=\"1:4\" ht=\"24\" customHeight=\"1\"><c r=\"A1\" "
        "s=\"1\"><v>45296</v></c>"
        "<c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" s=\"3\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"2\" spans=\"1:4\"><c r=\"A2\" t=\"s\" ph=\"1\"><v>0</v></c><c "
        "r=\"B2\"><v>3</v></c>"
        "<c r=\"C2\"><f>B2*2</f><v>6</v></c><c r=\"D2\"><f>SUM(B2:C2)</f><v>9</v></c></row>"
        "<row r=\"3\" spans=\"1:4\"><c r=\"B3\"><v>5</v></c><c r=\"C3\"><f>B3*2</f><v>10</v></c>"
        "<c r=\"D3\"><f>SUM(B3:C3)</f><v>15</v></c></row></sheetData>"
        "<sheetProtection algorithmName=\"SHA-512\" "
        "hashValue=\"pKvURIxJVi2CgRXROh/M6pJ/"
        "UrTVRZKX+LQ+QtqJI4vBNibkPcs43bCCSIkn7JBPtCBXRDmD6IWFF51QVRr+Yg==\" "
        "saltValue=\"AAECAwQFBgcICQoLDA0ODw==\" spinCount=\"100000\" sheet=\"1\" objects=\"1\" "
        "scenarios=\"1\" formatColumns=\"0\"/>"
        "<mergeCells count=\"1\"><mergeCell ref=\"B5:D5\"/></mergeCells><phoneticPr fontId=\"2\"/>"
        "<conditionalFormatting sqref=\"B2:B3\"><cfRule type=\"cellIs\" dxfId=\"0\" priority=\"1\" "
        "operator=\"greaterThan\"><formula>4</formula></cfRule></conditionalFormatting>"
        "<conditionalFormatting sqref=\"D2:D3\"><cfRule type=\"expression\" dxfId=\"0\" "
        "priority=\"2\"><formula>$D2&gt;10</formula></cfRule></conditionalFormatting>"
        "<dataValidations count=\"2\"><dataValidation type=\"list\" allowBlank=\"1\" "
        "showInputMessage=\"1\" showErrorMessage=\"1\" errorTitle=\"入力エラー\" "
        "error=\"一覧から選んでください\" promptTitle=\"出欠\" prompt=\"出席か欠席\" "
        "sqref=\"C2:C3\">"
        "<formula1>\"出席,欠席\"</formula1></dataValidation><dataValidation type=\"whole\" "
        "allowBlank=\"1\" showErrorMessage=\"1\" sqref=\"B2:B3\"><formula1>0</formula1>"
        "<formula2>20</formula2></dataValidation></dataValidations>"
        "<hyperlinks><hyperlink ref=\"A1\" location=\"'Guests'!D3\" display=\"合計へ\"/>"
        "<hyperlink ref=\"B1\" r:id=\"rId1\"/></hyperlinks>"
        "<printOptions horizontalCentered=\"1\" gridLines=\"1\"/>" +
        kMargins +
        "<pageSetup paperSize=\"9\" scale=\"85\" fitToHeight=\"0\" orientation=\"landscape\"/>"
        "<headerFooter><oddFooter>&amp;P / &amp;N</oddFooter></headerFooter>"
        "<rowBreaks count=\"2\" manualBreakCount=\"1\"><brk id=\"2\" max=\"16383\" man=\"1\"/>"
        "<brk id=\"10\" max=\"16383\"/></rowBreaks>"
        "<colBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"3\" max=\"1048575\" man=\"1\"/>"
        "</colBreaks><legacyDrawing r:id=\"rId2\"/>";
    book.sheets.push_back({u"Guests"_s, sheet,
                           relationship("rId1", "hyperlink", "https://example.com/hall", true) +
                               relationship("rId2", "vmlDrawing", "../drawings/vmlDrawing1.vml") +
                               relationship("rId3", "comments", "../comments1.xml")});
    book.beforeSheets = "<workbookPr defaultThemeVersion=\"153222\"/><bookViews><workbookView "
                        "xWindow=\"-120\" yWindow=\"-120\" windowWidth=\"29040\" "
                        "windowHeight=\"15840\"/></bookViews>";
    book.calculation = "<definedNames><definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">"
                       "Guests!$A$1:$D$3</definedName><definedName name=\"出席者\">"
                       "Guests!$A$2:$A$3</definedName></definedNames><calcPr calcId=\"191029\"/>";
    book.styles =
        QByteArray(kDeclaration) + "<styleSheet xmlns=\"" + kMainNamespace +
        "\"><numFmts count=\"1\"><numFmt numFmtId=\"176\" "
        "formatCode=\"yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;\"/></numFmts>"
        "<fonts count=\"3\"><font><sz val=\"11\"/><color theme=\"1\"/><name val=\"游ゴシック\"/>"
        "<family val=\"2\"/><charset val=\"128\"/><scheme val=\"minor\"/></font>"
        "<font><b/><sz val=\"14\"/><color rgb=\"FFFF0000\"/><name val=\"ＭＳ Ｐゴシック\"/>"
        "<family val=\"3\"/><charset val=\"128\"/></font><font><sz val=\"6\"/>"
        "<name val=\"游ゴシック\"/><family val=\"3\"/><charset val=\"128\"/><scheme val=\"minor\"/>"
        "</font></fonts><fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill>"
        "<patternFill patternType=\"gray125\"/></fill><fill><patternFill patternType=\"solid\">"
        "<fgColor rgb=\"FFFFFF00\"/><bgColor indexed=\"64\"/></patternFill></fill></fills>"
        "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border><border>"
        "<left style=\"thin\"><color indexed=\"64\"/></left><right style=\"thin\">"
        "<color indexed=\"64\"/></right><top style=\"thin\"><color indexed=\"64\"/></top>"
        "<bottom style=\"double\"><color auto=\"1\"/></bottom><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\">"
        "<alignment vertical=\"center\"/></xf></cellStyleXfs><cellXfs count=\"4\">"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\">"
        "<alignment vertical=\"center\"/></xf><xf numFmtId=\"176\" fontId=\"1\" fillId=\"2\" "
        "borderId=\"1\" xfId=\"0\" applyNumberFormat=\"1\" applyFont=\"1\" applyFill=\"1\" "
        "applyBorder=\"1\" applyAlignment=\"1\"><alignment horizontal=\"center\" "
        "vertical=\"center\" wrapText=\"1\"/></xf><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\" xfId=\"0\" applyProtection=\"1\"><alignment vertical=\"center\"/>"
        "<protection locked=\"0\"/></xf><xf numFmtId=\"49\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\" quotePrefix=\"1\">"
        "<alignment horizontal=\"left\" vertical=\"center\" indent=\"1\" shrinkToFit=\"1\"/></xf>"
        "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"標準\" xfId=\"0\" builtinId=\"0\"/>"
        "</cellStyles><dxfs count=\"1\"><dxf><font><b/><color rgb=\"FF9C0006\"/></font><fill>"
        "<patternFill><bgColor rgb=\"FFFFC7CE\"/></patternFill></fill></dxf></dxfs>"
        "<tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium2\" "
        "defaultPivotStyle=\"PivotStyleLight16\"/></styleSheet>";
    book.sharedStrings = QByteArray(kDeclaration) + "<sst xmlns=\"" + kMainNamespace +
                         "\" count=\"3\" uniqueCount=\"3\"><si><t>山田</t><rPh sb=\"0\" eb=\"2\">"
                         "<t>ヤマダ</t></rPh><phoneticPr fontId=\"2\"/></si><si><t>受付</t>"
                         "<phoneticPr fontId=\"2\"/></si><si><t>出席</t></si></sst>";
    book.parts.push_back(
        {u"xl/comments1.xml"_s,
         QByteArray(kDeclaration) + "<comments xmlns=\"" + kMainNamespace +
             "\"><authors><author>会場担当</author></authors><commentList><comment ref=\"B2\" "
             "authorId=\"0\"><text><r><t>子ども</t></r></text></comment></commentList></comments>",
         kSpreadsheetTypes + u"comments+xml"_s});
    book.parts.push_back(
        {u"xl/drawings/vmlDrawing1.vml"_s,
         "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" "
         "xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
         "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><v:shape id=\"_x0000_s1025\" "
         "type=\"#_x0000_t202\"><x:ClientData ObjectType=\"Note\"><x:Row>1</x:Row>"
         "<x:Column>1</x:Column></x:ClientData></v:shape></xml>",
         u"application/vnd.openxmlformats-officedocument.vmlDrawing"_s});
    return book;
}

} // namespace

QByteArray packageOf(const FixtureBook& book) {
    std::map<QString, std::pair<QByteArray, QString>> parts; // name → bytes, content type
    QByteArray sheets, workbookRels = book.workbookRelationships;
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        const FixtureSheet& s = book.sheets[i];
        const QString part = u"xl/worksheets/sheet%1.xml"_s.arg(i + 1);
        parts[part] = {QByteArray(kDeclaration) + "<worksheet xmlns=\"" + kMainNamespace +
                           "\" xmlns:r=\"" + kRelationshipsNamespace + "\">" + s.body +
                           "</worksheet>",
                       kSpreadsheetTypes + u"worksheet+xml"_s};
        if (!s.relationships.isEmpty())
            parts[u"xl/worksheets/_rels/sheet%1.xml.rels"_s.arg(i + 1)] = {
                relationshipsPart(s.relationships), {}};
        const QByteArray id = "rId" + QByteArray::number(qulonglong(i + 1));
        sheets += "<sheet name=\"" + s.name.toUtf8() + "\" sheetId=\"" +
                  QByteArray::number(qulonglong(i + 1)) + "\" r:id=\"" + id + "\"/>";
        workbookRels +=
            relationship(id.constData(), "worksheet",
                         "worksheets/sheet" + QByteArray::number(qulonglong(i + 1)) + ".xml");
    }
    if (!book.styles.isEmpty()) {
        parts[u"xl/styles.xml"_s] = {book.styles, kSpreadsheetTypes + u"styles+xml"_s};
        workbookRels += relationship("rIdS", "styles", "styles.xml");
    }
    if (!book.sharedStrings.isEmpty()) {
        parts[u"xl/sharedStrings.xml"_s] = {book.sharedStrings,
                                            kSpreadsheetTypes + u"sharedStrings+xml"_s};
        workbookRels += relationship("rIdT", "sharedStrings", "sharedStrings.xml");
    }
    parts[u"xl/workbook.xml"_s] = {QByteArray(kDeclaration) + "<workbook xmlns=\"" +
                                       kMainNamespace + "\" xmlns:r=\"" + kRelationshipsNamespace +
                                       "\">" + book.beforeSheets + "<sheets>" + sheets +
                                       "</sheets>" + book.calculation + "</workbook>",
                                   kSpreadsheetTypes + u"sheet.main+xml"_s};
    parts[u"xl/_rels/workbook.xml.rels"_s] = {relationshipsPart(workbookRels), {}};
    parts[u"_rels/.rels"_s] = {
        relationshipsPart(relationship("rId1", "officeDocument", "xl/workbook.xml") +
                          book.packageRelationships),
        {}};
    for (const FixturePart& p : book.parts)
        parts[p.name] = {p.bytes, p.contentType};
    QByteArray overrides;
    for (const auto& [name, part] : parts)
        if (!part.second.isEmpty())
            overrides += "<Override PartName=\"/" + name.toUtf8() + "\" ContentType=\"" +
                         part.second.toUtf8() + "\"/>";
    xl::io::ZipWriter zip;
    zip.add(u"[Content_Types].xml"_s,
            QByteArray(kDeclaration) +
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" "
                "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Default Extension=\"png\" ContentType=\"image/png\"/>" +
                overrides + "</Types>");
    for (const auto& [name, part] : parts)
        zip.add(name, part.first);
    return zip.finish();
}

std::vector<ForeignFixture> foreignFixtures() {
    return {{u"outlines.xlsx"_s, packageOf(outlines())},
            {u"hidden-rows.xlsx"_s, packageOf(hiddenRows())},
            {u"panes.xlsx"_s, packageOf(panes())},
            {u"printer.xlsx"_s, packageOf(printer())},
            {u"settings.xlsx"_s, packageOf(settings())},
            {u"pictures.xlsx"_s, packageOf(pictures())},
            {u"values.xlsx"_s, packageOf(values())},
            {u"without-styles.xlsx"_s, packageOf(withoutStyles())},
            {u"features.xlsx"_s, packageOf(features())}};
}

QByteArray foreignFixture(const QString& name) {
    for (ForeignFixture& f : foreignFixtures())
        if (f.name == name)
            return std::move(f.package);
    return {};
}
