#!/usr/bin/env python3
"""Writes the workbooks in kept/: each holds what a plain open and save must keep unchanged.

  paper.xlsx     a sheet without pageSetup (Letter to every reader), one on A4, one on A3;
                 a hyperlink with an xr:uid attribute under mc:Ignorable
  blanks.xlsx    texts with blanks at either end (shared, inline, full-width)
  date1904.xlsx  the 1904 date system: dates and a date formula
  formulas.xlsx  formulas the engine cannot compute (CONCAT, RADIANS, a reference across
                 sheets, TEXT with a condition, a table column, an external reference), a
                 name on the external workbook, a name on a table column that a formula reads
                 and custom document properties
  charts.xlsx    a chart in a sheet's drawing and a pivot table with its cache

Run from this folder; the files are stored so that the tests do not need Python.
"""
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
CT = "application/vnd.openxmlformats-officedocument.spreadsheetml."
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def rels(*items):
    body = "".join(
        f'<Relationship Id="{i}" Type="{REL}/{t}" Target="{target}"'
        + (' TargetMode="External"' if external else "") + "/>"
        for i, t, target, external in items)
    return f'{DECL}<Relationships xmlns="{PKG}">{body}</Relationships>'


def sheet(data, before="", after="", ns=""):
    return (f'{DECL}<worksheet xmlns="{MAIN}" xmlns:r="{REL}"{ns}>{before}'
            f"<sheetData>{data}</sheetData>{after}</worksheet>")


def write(name, sheets, extra_parts=None, extra_types=None, workbook_pr="", after_sheets="",
          after_calc="", workbook_rels=(), root_rels=(), styles=None, strings=None):
    """sheets: [(name, xml, rels or None)]"""
    parts = {}
    types = [("/xl/workbook.xml", CT + "sheet.main+xml")]
    wb_rels = []
    sheet_elems = ""
    for n, (title, xml, sheet_rels) in enumerate(sheets, 1):
        parts[f"xl/worksheets/sheet{n}.xml"] = xml
        types.append((f"/xl/worksheets/sheet{n}.xml", CT + "worksheet+xml"))
        if sheet_rels:
            parts[f"xl/worksheets/_rels/sheet{n}.xml.rels"] = sheet_rels
        wb_rels.append((f"rId{n}", "worksheet", f"worksheets/sheet{n}.xml", False))
        sheet_elems += f'<sheet name="{title}" sheetId="{n}" r:id="rId{n}"/>'
    if styles:
        parts["xl/styles.xml"] = styles
        types.append(("/xl/styles.xml", CT + "styles+xml"))
        wb_rels.append(("rIdS", "styles", "styles.xml", False))
    if strings:
        parts["xl/sharedStrings.xml"] = strings
        types.append(("/xl/sharedStrings.xml", CT + "sharedStrings+xml"))
        wb_rels.append(("rIdT", "sharedStrings", "sharedStrings.xml", False))
    wb_rels += list(workbook_rels)
    parts["xl/workbook.xml"] = (
        f'{DECL}<workbook xmlns="{MAIN}" xmlns:r="{REL}">{workbook_pr}'
        f"<sheets>{sheet_elems}</sheets>{after_sheets}<calcPr calcId=\"191029\"/>{after_calc}"
        "</workbook>")
    parts["xl/_rels/workbook.xml.rels"] = rels(*wb_rels)
    parts["_rels/.rels"] = rels(("rId1", "officeDocument", "xl/workbook.xml", False), *root_rels)
    parts.update(extra_parts or {})
    types += list(extra_types or [])
    overrides = "".join(f'<Override PartName="{p}" ContentType="{t}"/>' for p, t in types)
    parts["[Content_Types].xml"] = (
        f'{DECL}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        f'<Default Extension="xml" ContentType="application/xml"/>{overrides}</Types>')
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", parts.pop("[Content_Types].xml"))
        for part, text in parts.items():
            z.writestr(part, text)


def styles(num_fmts=""):
    fmts = f'<numFmts count="1">{num_fmts}</numFmts>' if num_fmts else ""
    xf = '<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>' if num_fmts else ""
    return (f'{DECL}<styleSheet xmlns="{MAIN}">{fmts}<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
            '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>'
            '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
            '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
            f'<cellXfs count="{2 if num_fmts else 1}"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>{xf}</cellXfs>'
            '</styleSheet>')


MARGINS = '<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>'
MC = ('http://schemas.openxmlformats.org/markup-compatibility/2006')
XR = 'http://schemas.microsoft.com/office/spreadsheetml/2014/revision'

write("kept/paper.xlsx", [
    ("Letter", sheet('<row r="1"><c r="A1"><v>1</v></c></row>', after=MARGINS), None),
    ("A4", sheet('<row r="1"><c r="A1"><v>2</v></c></row>',
                 after='<hyperlinks><hyperlink ref="A1" r:id="rId1" xr:uid="{6A1B2C3D-0000-4000-8000-000000000001}"/></hyperlinks>'
                 + MARGINS + '<pageSetup paperSize="9" orientation="portrait"/>',
                 ns=f' xmlns:mc="{MC}" xmlns:xr="{XR}" mc:Ignorable="xr"'),
     rels(("rId1", "hyperlink", "https://example.com/hall", True))),
    ("A3", sheet('<row r="1"><c r="A1"><v>3</v></c></row>',
                 after=MARGINS + '<pageSetup paperSize="8" orientation="landscape"/>'), None),
])

write("kept/blanks.xlsx", [
    ("Guests", sheet('<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>'
                     '<c r="C1" t="inlineStr"><is><t xml:space="preserve"> lead</t></is></c>'
                     '<c r="D1" t="s"><v>2</v></c></row>'), None),
], strings=(f'{DECL}<sst xmlns="{MAIN}" count="3" uniqueCount="3">'
            '<si><t xml:space="preserve">WAITING </t></si>'
            '<si><t xml:space="preserve">媒酌人 \u3000</t></si>'
            '<si><t xml:space="preserve">  both  </t></si></sst>'))

write("kept/date1904.xlsx", [
    ("Dates", sheet('<row r="1"><c r="A1" s="1"><v>0</v></c></row>'
                    '<row r="2"><c r="A2" s="1"><v>43830</v></c></row>'
                    '<row r="3"><c r="A3" s="1"><f>A2+1</f><v>43831</v></c>'
                    '<c r="B3" t="str"><f>TEXT(A2,"yyyy-mm-dd")</f><v>2024-01-01</v></c></row>'), None),
], workbook_pr='<workbookPr date1904="1"/>',
    styles=styles('<numFmt numFmtId="164" formatCode="yyyy\\-mm\\-dd"/>'))

TABLE = (f'{DECL}<table xmlns="{MAIN}" id="1" name="Table1" displayName="Table1" ref="D1:E3" totalsRowShown="0">'
         '<autoFilter ref="D1:E3"/><tableColumns count="2"><tableColumn id="1" name="Field 1"/>'
         '<tableColumn id="2" name="Field 2"/></tableColumns>'
         '<tableStyleInfo name="TableStyleMedium9" showFirstColumn="0" showLastColumn="0" showRowStripes="1" showColumnStripes="0"/></table>')
EXTERNAL = (f'{DECL}<externalLink xmlns="{MAIN}" xmlns:r="{REL}"><externalBook r:id="rId1">'
            '<sheetNames><sheetName val="Other"/></sheetNames><sheetDataSet><sheetData sheetId="0">'
            '<row r="1"><cell r="A1"><v>9</v></cell></row></sheetData></sheetDataSet></externalBook></externalLink>')
CUSTOM = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
          '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" '
          'xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
          '<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="2" name="Hall">'
          '<vt:lpwstr>Main hall</vt:lpwstr></property></Properties>')
F = ('<row r="1"><c r="A1"><v>1</v></c><c r="B1" t="str"><f>_xlfn.CONCAT("a","b")</f><v>ab</v></c>'
     '<c r="D1" t="str"><v>Field 1</v></c><c r="E1" t="str"><v>Field 2</v></c></row>'
     '<row r="2"><c r="B2"><f>RADIANS(180)</f><v>3.14159265358979</v></c><c r="D2"><v>1</v></c><c r="E2"><v>3</v></c></row>'
     '<row r="3"><c r="B3"><f>COUNT(Sheet1:Sheet3!A$1)</f><v>3</v></c><c r="D3"><v>2</v></c><c r="E3"><v>4</v></c></row>'
     '<row r="4"><c r="B4" t="str"><f>TEXT(5,"[&lt;10]#"" Wow""")</f><v>5 Wow</v></c></row>'
     '<row r="5"><c r="B5"><f>SUM(Table1[Field 2])</f><v>7</v></c></row>'
     '<row r="6"><c r="B6"><f>[1]Other!A1</f><v>9</v></c></row>'
     '<row r="7"><c r="B7"><f>B2*2</f><v>6.28318530717958</v></c></row>'
     '<row r="8"><c r="B8"><f>SUM(Fields)</f><v>7</v></c></row>')
write("kept/formulas.xlsx", [
    ("Sheet1", sheet(F, after='<tableParts count="1"><tablePart r:id="rId1"/></tableParts>'),
     rels(("rId1", "table", "../tables/table1.xml", False))),
    ("Sheet2", sheet('<row r="1"><c r="A1"><v>2</v></c></row>'), None),
    ("Sheet3", sheet('<row r="1"><c r="A1"><v>3</v></c></row>'), None),
],
    after_sheets='<externalReferences><externalReference r:id="rIdX"/></externalReferences>'
                 '<definedNames><definedName name="Ext">[1]Other!$A$1</definedName>'
                 '<definedName name="Fields">Table1[Field 2]</definedName></definedNames>',
    workbook_rels=[("rIdX", "externalLink", "externalLinks/externalLink1.xml", False)],
    root_rels=[("rId2", "custom-properties", "docProps/custom.xml", False)],
    extra_parts={"xl/tables/table1.xml": TABLE,
                 "xl/externalLinks/externalLink1.xml": EXTERNAL,
                 "xl/externalLinks/_rels/externalLink1.xml.rels":
                     rels(("rId1", "externalLinkPath", "Other.xlsx", True)),
                 "docProps/custom.xml": CUSTOM},
    extra_types=[("/xl/tables/table1.xml", CT + "table+xml"),
                 ("/xl/externalLinks/externalLink1.xml", CT + "externalLink+xml"),
                 ("/docProps/custom.xml", "application/vnd.openxmlformats-officedocument.custom-properties+xml")])

C = "http://schemas.openxmlformats.org/drawingml/2006/chart"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"
XDR = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"
DRAWING = (f'{DECL}<xdr:wsDr xmlns:xdr="{XDR}" xmlns:a="{A}">'
           '<xdr:twoCellAnchor><xdr:from><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>'
           '<xdr:to><xdr:col>9</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>15</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>'
           '<xdr:graphicFrame macro=""><xdr:nvGraphicFramePr><xdr:cNvPr id="2" name="Chart 1"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr>'
           '<xdr:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/></xdr:xfrm><a:graphic><a:graphicData uri="' + C + '">'
           f'<c:chart xmlns:c="{C}" xmlns:r="{REL}" r:id="rId1"/></a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/></xdr:twoCellAnchor>'
           '<xdr:twoCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>5</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>'
           '<xdr:to><xdr:col>2</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>8</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>'
           '<xdr:sp macro="" textlink=""><xdr:nvSpPr><xdr:cNvPr id="3" name="Note"/><xdr:cNvSpPr/></xdr:nvSpPr>'
           '<xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1000000" cy="500000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr>'
           '</xdr:sp><xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>')
CHART = (f'{DECL}<c:chartSpace xmlns:c="{C}" xmlns:a="{A}" xmlns:r="{REL}"><c:chart><c:autoTitleDeleted val="1"/><c:plotArea><c:layout/>'
         '<c:barChart><c:barDir val="col"/><c:grouping val="clustered"/><c:varyColors val="0"/>'
         '<c:ser><c:idx val="0"/><c:order val="0"/><c:cat><c:strRef><c:f>Data!$A$2:$A$3</c:f></c:strRef></c:cat>'
         '<c:val><c:numRef><c:f>Data!$B$2:$B$3</c:f></c:numRef></c:val></c:ser>'
         '<c:axId val="10"/><c:axId val="20"/></c:barChart>'
         '<c:catAx><c:axId val="10"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/><c:axPos val="b"/><c:crossAx val="20"/></c:catAx>'
         '<c:valAx><c:axId val="20"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/><c:axPos val="l"/><c:crossAx val="10"/></c:valAx>'
         '</c:plotArea><c:plotVisOnly val="1"/></c:chart></c:chartSpace>')
CACHE = (f'{DECL}<pivotCacheDefinition xmlns="{MAIN}" xmlns:r="{REL}" r:id="rId1" refreshOnLoad="1" recordCount="2">'
         '<cacheSource type="worksheet"><worksheetSource ref="A1:B3" sheet="Data"/></cacheSource>'
         '<cacheFields count="2"><cacheField name="Name" numFmtId="0"><sharedItems count="2"><s v="a"/><s v="b"/></sharedItems></cacheField>'
         '<cacheField name="Qty" numFmtId="0"><sharedItems containsSemiMixedTypes="0" containsString="0" containsNumber="1" containsInteger="1" minValue="1" maxValue="2"/></cacheField>'
         '</cacheFields></pivotCacheDefinition>')
RECORDS = (f'{DECL}<pivotCacheRecords xmlns="{MAIN}" count="2"><r><x v="0"/><n v="1"/></r><r><x v="1"/><n v="2"/></r></pivotCacheRecords>')
PIVOT = (f'{DECL}<pivotTableDefinition xmlns="{MAIN}" name="PivotTable1" cacheId="1" dataCaption="Values" '
         'applyNumberFormats="0" applyBorderFormats="0" applyFontFormats="0" applyPatternFormats="0" applyAlignmentFormats="0" '
         'applyWidthHeightFormats="1" updatedVersion="6" minRefreshableVersion="3" createdVersion="6" useAutoFormatting="1" '
         'itemPrintTitles="1" indent="0" outline="1" outlineData="1">'
         '<location ref="A1:B4" firstHeaderRow="1" firstDataRow="1" firstDataCol="1"/>'
         '<pivotFields count="2"><pivotField axis="axisRow" showAll="0"><items count="3"><item x="0"/><item x="1"/><item t="default"/></items></pivotField>'
         '<pivotField dataField="1" showAll="0"/></pivotFields><rowFields count="1"><field x="0"/></rowFields>'
         '<rowItems count="3"><i><x/></i><i><x v="1"/></i><i t="grand"><x/></i></rowItems><colItems count="1"><i/></colItems>'
         '<dataFields count="1"><dataField name="Sum of Qty" fld="1" baseField="0" baseItem="0"/></dataFields></pivotTableDefinition>')
PIVOT_CELLS = ('<row r="1"><c r="A1" t="str"><v>Row Labels</v></c><c r="B1" t="str"><v>Sum of Qty</v></c></row>'
               '<row r="2"><c r="A2" t="str"><v>a</v></c><c r="B2"><v>1</v></c></row>'
               '<row r="3"><c r="A3" t="str"><v>b</v></c><c r="B3"><v>2</v></c></row>'
               '<row r="4"><c r="A4" t="str"><v>Grand Total</v></c><c r="B4"><v>3</v></c></row>')
write("kept/charts.xlsx", [
    ("Data", sheet('<row r="1"><c r="A1" t="str"><v>Name</v></c><c r="B1" t="str"><v>Qty</v></c></row>'
                   '<row r="2"><c r="A2" t="str"><v>a</v></c><c r="B2"><v>1</v></c></row>'
                   '<row r="3"><c r="A3" t="str"><v>b</v></c><c r="B3"><v>2</v></c></row>',
                   after='<drawing r:id="rId1"/>'),
     rels(("rId1", "drawing", "../drawings/drawing1.xml", False))),
    ("Pivot", sheet(PIVOT_CELLS), rels(("rId1", "pivotTable", "../pivotTables/pivotTable1.xml", False))),
],
    after_calc='<pivotCaches><pivotCache cacheId="1" r:id="rIdP"/></pivotCaches>',
    workbook_rels=[("rIdP", "pivotCacheDefinition", "pivotCache/pivotCacheDefinition1.xml", False)],
    extra_parts={"xl/drawings/drawing1.xml": DRAWING,
                 "xl/drawings/_rels/drawing1.xml.rels": rels(("rId1", "chart", "../charts/chart1.xml", False)),
                 "xl/charts/chart1.xml": CHART,
                 "xl/pivotCache/pivotCacheDefinition1.xml": CACHE,
                 "xl/pivotCache/_rels/pivotCacheDefinition1.xml.rels":
                     rels(("rId1", "pivotCacheRecords", "pivotCacheRecords1.xml", False)),
                 "xl/pivotCache/pivotCacheRecords1.xml": RECORDS,
                 "xl/pivotTables/pivotTable1.xml": PIVOT,
                 "xl/pivotTables/_rels/pivotTable1.xml.rels":
                     rels(("rId1", "pivotCacheDefinition", "../pivotCache/pivotCacheDefinition1.xml", False))},
    extra_types=[("/xl/drawings/drawing1.xml", "application/vnd.openxmlformats-officedocument.drawing+xml"),
                 ("/xl/charts/chart1.xml", "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"),
                 ("/xl/pivotCache/pivotCacheDefinition1.xml", CT + "pivotCacheDefinition+xml"),
                 ("/xl/pivotCache/pivotCacheRecords1.xml", CT + "pivotCacheRecords+xml"),
                 ("/xl/pivotTables/pivotTable1.xml", CT + "pivotTable+xml")])
