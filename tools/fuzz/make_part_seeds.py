#!/usr/bin/env python3
"""Writes the seeds of the drawing and package-part fuzz targets from the installed workbooks and
the workbooks of tests/data, with seeds of their own (a drawing with hyperlinks, one with colour
transforms of every size, a workbook part with its settings). Run from the repository root with the folder of an installation:
    tools/fuzz/make_part_seeds.py build/dev/bin

  corpus/drawing  drawing parts (drawing_part_fuzz)
  corpus/parts    a part's name on the first line, then the part (package_part_fuzz)
"""
import pathlib
import sys
import zipfile

CORPUS = pathlib.Path("tools/fuzz/corpus")
# The installed workbooks whose parts seed the targets (the smallest of each kind), by seed name.
INSTALLED = {"Demo-宴会-金婚式.xlsx": ("demo-banquet", ["xl/drawings/drawing1.xml"]),
             "FesteriaBasicInfoV4.xlsx": ("basic-info", ["xl/styles.xml", "xl/sharedStrings.xml"]),
             "FesteriaIniV4.xlsx": ("environment",
                                    ["xl/workbook.xml", "xl/_rels/workbook.xml.rels", "_rels/.rels"])}
DATA = {"tests/data/workbooks/kept/charts.xlsx": ["xl/drawings/drawing1.xml", "xl/workbook.xml"],
        "tests/data/workbooks/kept/formulas.xlsx": ["xl/workbook.xml", "xl/_rels/workbook.xml.rels"],
        "tests/data/workbooks/kept/blanks.xlsx": ["xl/sharedStrings.xml"],
        "tests/data/workbooks/kept/date1904.xlsx": ["xl/styles.xml"]}
DRAWINGS = ["tests/data/drawing/engine-written-drawing.xml",
            "tests/data/drawing/libreoffice-layout-drawing.xml"]
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
LINKED_DRAWING = (
    '<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
    f'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="{REL}">'
    '<xdr:twoCellAnchor editAs="oneCell"><xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff>'
    '<xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>3</xdr:col>'
    '<xdr:colOff>0</xdr:colOff><xdr:row>5</xdr:row><xdr:rowOff>35723</xdr:rowOff></xdr:to>'
    '<xdr:pic><xdr:nvPicPr><xdr:cNvPr id="2" name="Picture 1"><a:hlinkClick r:id="rId2" '
    'tooltip="hall"/></xdr:cNvPr><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill><a:blip r:embed="rId1"/>'
    '</xdr:blipFill><xdr:spPr><a:xfrm><a:off x="685800" y="171069"/><a:ext cx="1371600" '
    'cy="720000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>'
    '<xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>')
# Shade, tint and lightness on each kind of colour, with factors far beyond a channel's range.
COLOUR_TRANSFORMS = (
    '<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
    'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">' + "".join(
        '<xdr:absoluteAnchor><xdr:pos x="0" y="0"/><xdr:ext cx="1270000" cy="635000"/><xdr:sp>'
        f'<xdr:nvSpPr><xdr:cNvPr id="{i + 2}" name="Box {i + 1}"/><xdr:cNvSpPr/></xdr:nvSpPr>'
        '<xdr:spPr><a:prstGeom prst="rect"><a:avLst/></a:prstGeom>'
        f'<a:solidFill>{colour}</a:solidFill><a:ln w="12700"><a:solidFill>{colour}</a:solidFill>'
        '</a:ln></xdr:spPr></xdr:sp><xdr:clientData/></xdr:absoluteAnchor>'
        for i, colour in enumerate([
            '<a:srgbClr val="0000FF"><a:shade val="20000000"/></a:srgbClr>',
            '<a:srgbClr val="0000FF"><a:tint val="-20000000"/></a:srgbClr>',
            '<a:schemeClr val="accent1"><a:shade val="-2147483648"/><a:tint val="2147483647"/>'
            '</a:schemeClr>',
            '<a:prstClr val="red"><a:lumMod val="99999999999"/><a:lumOff val="-99999999999"/>'
            '</a:prstClr>',
            '<a:sysClr val="window" lastClr="FFFFFF"><a:shade val="1e308"/><a:alpha val="-5"/>'
            '</a:sysClr>'])) + '</xdr:wsDr>')
SETTINGS_WORKBOOK = (
    f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><fileSharing readOnlyRecommended="1"/>'
    '<workbookPr date1904="1" filterPrivacy="1"/><bookViews><workbookView activeTab="0"/></bookViews>'
    '<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets>'
    '<definedNames><definedName name="Area">Sheet1!$A$1:$B$2</definedName></definedNames>'
    '<calcPr calcId="145621" calcMode="manual" iterate="1" iterateCount="10" iterateDelta="0.01"/>'
    '</workbook>')


def main(installed):
    (CORPUS / "drawing").mkdir(parents=True, exist_ok=True)
    (CORPUS / "parts").mkdir(parents=True, exist_ok=True)
    sources = {str(pathlib.Path(installed) / name): seed for name, seed in INSTALLED.items()}
    sources.update({path: (pathlib.Path(path).stem, parts) for path, parts in DATA.items()})
    for workbook, (stem, parts) in sources.items():
        with zipfile.ZipFile(workbook) as z:
            for part in parts:
                data = z.read(part)
                name = f"{stem}-{part.replace('/', '_')}"
                if part.startswith("xl/drawings/"):
                    (CORPUS / "drawing" / name).write_bytes(data)
                else:
                    # The workbook's relationships part is fed as the package's: one road.
                    (CORPUS / "parts" / name).write_bytes(part.encode() + b"\n" + data)
    for drawing in DRAWINGS:
        (CORPUS / "drawing" / pathlib.Path(drawing).name).write_bytes(pathlib.Path(drawing).read_bytes())
    (CORPUS / "drawing" / "hyperlinks.xml").write_text(LINKED_DRAWING)
    (CORPUS / "drawing" / "colour-transforms.xml").write_text(COLOUR_TRANSFORMS)
    (CORPUS / "parts" / "settings-workbook.xml").write_text("xl/workbook.xml\n" + SETTINGS_WORKBOOK)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/dev/bin")
