#!/usr/bin/env python3
"""Compares workbooks before and after a plain open and save by the engine, part by part: every
element and attribute the engine reads of the workbook, its sheets, their drawings and the
package must come back as they were, and every stored value, formula and cell format (openpyxl
reads those); the parts the engine keeps without reading them come back byte for byte.

  compare_parts.py README ORIGINAL SAVED [ORIGINAL SAVED ...]

What a save does not keep is left out of the comparison only where README's list of what the
program does not do names it: each such exception below carries the words of its line, which
README must hold. Prints each difference and exits with 1 if there is any.
"""
import posixpath
import sys
import warnings
import xml.etree.ElementTree as ET
import zipfile

import openpyxl

warnings.simplefilter("ignore")

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
XDR = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"
DML = "http://schemas.openxmlformats.org/drawingml/2006/main"
DCTERMS = "http://purl.org/dc/terms/"
OFFICE_DOCUMENT = REL + "/officeDocument"
CORE = ("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
        "http://schemas.openxmlformats.org/officedocument/2006/relationships/metadata/core-properties")

# What README's limits let a save change, by the words of the limit's line; the comparisons
# below skip each where they would otherwise find it.
EXCEPTIONS = {
    "other panes' selections": "only the selection of its active pane is kept",
    "even and first pages' headers": "headers and footers of even and first pages",
    "automatic page breaks": "automatic page breaks",
    "anchors of one cell or of the page": "saved anchored to two cells",
}


def compared(what):
    return what not in EXCEPTIONS

# Parts every writer makes its own way, and the parts compared element by element below.
OWN_PARTS = {"docprops/app.xml", "docprops/core.xml", "xl/calcchain.xml", "[content_types].xml"}
COMPARED_TYPES = (REL + "/worksheet", REL + "/styles", REL + "/sharedStrings", REL + "/drawing",
                  REL + "/image", REL + "/hyperlink", OFFICE_DOCUMENT, REL + "/calcChain",
                  REL + "/extended-properties") + CORE


def q(ns, name):
    return "{%s}%s" % (ns, name)


def local(tag):
    return tag.rsplit("}", 1)[-1]


# --- values as the file means them ---------------------------------------------------------

TRUE = {"1", "true", "on"}
FALSE = {"0", "false", "off"}


def normal(value):
    """An attribute's value in a form two writers agree on: booleans as the numbers 1 and 0,
    numbers as numbers."""
    if value is None:
        return None
    if value in TRUE:
        return 1.0
    if value in FALSE:
        return 0.0
    try:
        number = float(value)
        return round(number, 6) if abs(number) < 1e15 else number
    except ValueError:
        return value


def attributes(element, names, defaults=None):
    """The attributes `names` of an element (qualified "r:id" for the relationships' namespace),
    defaults filled in, normalised."""
    defaults = defaults or {}
    found = {}
    for name in names:
        key = q(REL, name[2:]) if name.startswith("r:") else name
        value = element.get(key) if element is not None else None
        if value is None:
            value = defaults.get(name)
        found[name] = normal(value)
    return found


def canonical(element):
    """An element as text that does not depend on its writer's prefixes, attribute order or
    blanks between elements; attributes of namespaces a writer may drop as ignorable are left
    out."""
    if element is None:
        return None
    kept = {k: v for k, v in element.attrib.items()
            if not k.startswith("{http://schemas.microsoft.com/office/spreadsheetml/2014/revision}")
            and not k.startswith("{http://schemas.microsoft.com/office/spreadsheetml/2015/revision2}")
            and not k.startswith("{http://schemas.openxmlformats.org/markup-compatibility/2006}")}
    text = (element.text or "").strip()
    children = "".join(canonical(child) for child in element)
    return "<%s %s>%s%s</>" % (element.tag, sorted((k, normal(v)) for k, v in kept.items()),
                              text, children)


# --- the package ---------------------------------------------------------------------------

class Package:
    def __init__(self, path):
        self.path = path
        self.zip = zipfile.ZipFile(path)
        self.names = {n.lower(): n for n in self.zip.namelist()}

    def has(self, part):
        return part is not None and part.lower() in self.names

    def bytes(self, part):
        return self.zip.read(self.names[part.lower()])

    def xml(self, part):
        return ET.fromstring(self.bytes(part)) if self.has(part) else None

    def relationships(self, part):
        """id → (type, target part or URI, external) of a part's relationships."""
        folder, name = posixpath.split(part)
        rels_part = posixpath.join(folder, "_rels", name + ".rels")
        found = {}
        if not self.has(rels_part):
            return found
        for r in ET.fromstring(self.bytes(rels_part)):
            external = r.get("TargetMode") == "External"
            target = r.get("Target")
            if not external and not target.startswith("#"):
                target = target[1:] if target.startswith("/") else posixpath.normpath(
                    posixpath.join(folder, target))
            found[r.get("Id")] = (r.get("Type"), target, external)
        return found

    def first_of_type(self, part, types):
        for rel_type, target, external in self.relationships(part).values():
            if rel_type in types and not external:
                return target
        return None


class Comparison:
    def __init__(self, before, after):
        self.a = before
        self.b = after
        self.faults = []

    def fault(self, where, what):
        self.faults.append(f"{where}: {what}")

    def same(self, where, a, b):
        if a == b:
            return
        if isinstance(a, dict) and isinstance(b, dict):
            for key in sorted(set(a) | set(b), key=str):
                if a.get(key) != b.get(key):
                    self.fault(f"{where} {key}", f"{a.get(key)!r} became {b.get(key)!r}")
        else:
            self.fault(where, f"{a!r} became {b!r}")

    def target(self, package, part, rel_id):
        """What a relationship leads to, as comparable: a URI, or a part's bytes."""
        rel = package.relationships(part).get(rel_id)
        if rel is None:
            return None
        rel_type, target, external = rel
        if external or target.startswith("#"):
            return (rel_type, target)
        return (rel_type, package.bytes(target) if package.has(target) else "(missing part)")

    def related(self, where, part_a, element_a, part_b, element_b):
        """Every r:… attribute of an element leads to the same target in both."""
        ids_a = {k: v for k, v in (element_a.attrib.items() if element_a is not None else [])
                 if k.startswith("{%s}" % REL)}
        ids_b = {k: v for k, v in (element_b.attrib.items() if element_b is not None else [])
                 if k.startswith("{%s}" % REL)}
        for key in set(ids_a) | set(ids_b):
            self.same(f"{where} {local(key)}", self.target(self.a, part_a, ids_a.get(key)),
                      self.target(self.b, part_b, ids_b.get(key)))

    # --- the workbook part ---

    def workbook(self):
        part_a = self.a.first_of_type("", (OFFICE_DOCUMENT,))
        part_b = self.b.first_of_type("", (OFFICE_DOCUMENT,))
        self.workbook_parts = {self.a.path: part_a, self.b.path: part_b}
        wa, wb = self.a.xml(part_a), self.b.xml(part_b)
        one = lambda root, name: root.find(q(MAIN, name))
        self.same("fileSharing", canonical(one(wa, "fileSharing")), canonical(one(wb, "fileSharing")))
        names = ["date1904", "showObjects", "showBorderUnselectedTables", "filterPrivacy",
                 "promptedSolutions", "showInkAnnotation", "backupFile", "saveExternalLinkValues",
                 "updateLinks", "codeName", "hidePivotFieldList", "showPivotChartFilter",
                 "allowRefreshQuery", "publishItems", "checkCompatibility",
                 "autoCompressPictures", "refreshAllConnections", "defaultThemeVersion"]
        self.same("workbookPr", attributes(one(wa, "workbookPr"), names, {"date1904": "0"}),
                  attributes(one(wb, "workbookPr"), names, {"date1904": "0"}))
        names = ["lockStructure", "lockWindows", "workbookPassword", "workbookAlgorithmName",
                 "workbookHashValue", "workbookSaltValue", "workbookSpinCount"]
        defaults = {"lockStructure": "0", "lockWindows": "0"}
        self.same("workbookProtection", attributes(one(wa, "workbookProtection"), names, defaults),
                  attributes(one(wb, "workbookProtection"), names, defaults))
        names = ["xWindow", "yWindow", "windowWidth", "windowHeight", "activeTab", "minimized"]
        defaults = {"activeTab": "0", "minimized": "0"}
        views = lambda root: [attributes(v, names, defaults)
                              for v in root.iter(q(MAIN, "workbookView"))]
        if views(wa):
            self.same("workbook windows", len(views(wa)), len(views(wb)))
        # Where the file does not place its window, the engine places it.
        for i, (view_a, view_b) in enumerate(zip(views(wa), views(wb))):
            self.same(f"workbookView {i + 1}", {k: v for k, v in view_a.items() if v is not None},
                      {k: v for k, v in view_b.items() if view_a.get(k) is not None})
        self.active_tab = int(next(iter(views(wa)), {}).get("activeTab") or 0)
        sheets = lambda root: [(s.get("name"), s.get("state", "visible"))
                               for s in root.iter(q(MAIN, "sheet"))]
        self.same("sheets", sheets(wa), sheets(wb))
        defined = lambda root: sorted((n.get("name"), n.get("localSheetId"), normal(n.get("hidden", "0")),
                                       (n.text or "").strip()) for n in root.iter(q(MAIN, "definedName")))
        self.same("definedNames", defined(wa), defined(wb))
        # A request for a full calculation on loading is met by the save, which computes every
        # formula, and is not written back.
        names = ["calcMode", "refMode", "iterate", "iterateCount", "iterateDelta",
                 "fullPrecision", "calcCompleted", "calcOnSave", "concurrentCalc",
                 "concurrentManualCount", "forceFullCalc"]
        defaults = {"iterate": "0", "iterateCount": "100", "iterateDelta": "0.001"}
        self.same("calcPr", attributes(one(wa, "calcPr"), names, defaults),
                  attributes(one(wb, "calcPr"), names, defaults))
        for kept in ("externalReferences", "pivotCaches"):
            ea, eb = one(wa, kept), one(wb, kept)
            count = lambda e: 0 if e is None else len(list(e))
            self.same(kept, count(ea), count(eb))
            for i, (ca, cb) in enumerate(zip(list(ea or []), list(eb or []))):
                self.related(f"{kept}[{i}]", part_a, ca, part_b, cb)
        return part_a, wa, part_b, wb

    # --- sheets ---

    def sheet_parts(self, part, root, package):
        rels = package.relationships(part)
        return [(s.get("name"), rels[s.get(q(REL, "id"))][1]) for s in root.iter(q(MAIN, "sheet"))
                if rels.get(s.get(q(REL, "id")), ("",))[0] == REL + "/worksheet"]

    def sheet(self, name, part_a, part_b, active):
        sa, sb = self.a.xml(part_a), self.b.xml(part_b)
        one = lambda root, element: root.find(q(MAIN, element))
        where = f"sheet {name}"
        # sheetPr and its children.
        pa, pb = one(sa, "sheetPr"), one(sb, "sheetPr")
        names = ["syncHorizontal", "syncVertical", "syncRef", "transitionEvaluation",
                 "transitionEntry", "published", "codeName", "filterMode",
                 "enableFormatConditionsCalculation"]
        self.same(f"{where} sheetPr", attributes(pa, names), attributes(pb, names))
        for child in ("tabColor", "outlinePr"):
            self.same(f"{where} {child}",
                      canonical(pa.find(q(MAIN, child))) if pa is not None else None,
                      canonical(pb.find(q(MAIN, child))) if pb is not None else None)
        setup = lambda p: p.find(q(MAIN, "pageSetUpPr")) if p is not None else None
        defaults = {"autoPageBreaks": "1", "fitToPage": "0"}
        self.same(f"{where} pageSetUpPr", attributes(setup(pa), ["autoPageBreaks", "fitToPage"], defaults),
                  attributes(setup(pb), ["autoPageBreaks", "fitToPage"], defaults))
        self.sheet_view(where, sa, sb, active)
        zero_height = self.sheet_format(where, sa, sb)
        self.columns(where, sa, sb)
        self.rows(where, sa, sb, zero_height)
        self.protection(where, sa, sb)
        merges = lambda root: sorted(m.get("ref") for m in root.iter(q(MAIN, "mergeCell")))
        self.same(f"{where} mergeCells", merges(sa), merges(sb))
        self.features(where, part_a, sa, part_b, sb)
        self.drawing(where, part_a, sa, part_b, sb)
        self.differential_formats(where, sa, sb)
        self.phonetics(where, sa, sb)

    def differential_formats(self, where, sa, sb):
        """The formats the conditional formats' rules give, as they look."""
        def formats(package, root):
            styles = package.xml(package.first_of_type(self.workbook_parts[package.path], (REL + "/styles",)))
            dxfs = list(styles.find(q(MAIN, "dxfs")) or []) if styles is not None else []
            found = []
            for rule in root.iter(q(MAIN, "cfRule")):
                index = rule.get("dxfId")
                found.append(differential(dxfs[int(index)]) if index is not None and
                             int(index) < len(dxfs) else None)
            return found
        self.same(f"{where} conditional formats' formats", formats(self.a, sa), formats(self.b, sb))

    def phonetics(self, where, sa, sb):
        """The readings of the cells' shared strings and whether each cell shows them."""
        def readings(package, root):
            strings = package.xml(package.first_of_type(self.workbook_parts[package.path],
                                                        (REL + "/sharedStrings",)))
            items = list(strings) if strings is not None else []
            found = {}
            for c in root.iter(q(MAIN, "c")):
                if c.get("t") != "s" or c.findtext(q(MAIN, "v")) is None:
                    continue
                item = items[int(c.findtext(q(MAIN, "v")))]
                runs = [(r.get("sb"), r.get("eb"), "".join(t.text or "" for t in r.iter(q(MAIN, "t"))))
                        for r in item.iter(q(MAIN, "rPh"))]
                settings = item.find(q(MAIN, "phoneticPr"))
                if runs or normal(c.get("ph", "0")) == 1:
                    found[c.get("r")] = (runs, attributes(settings, ["fontId", "type", "alignment"],
                                                          {"type": "fullwidthKatakana",
                                                           "alignment": "left"}),
                                         normal(c.get("ph", "0")))
            return found
        ra, rb = readings(self.a, sa), readings(self.b, sb)
        for ref in sorted(set(ra) | set(rb)):
            self.same(f"{where} {ref} reading", ra.get(ref), rb.get(ref))

    def sheet_view(self, where, sa, sb, active):
        names = ["showGridLines", "showRowColHeaders", "tabSelected", "view", "topLeftCell",
                 "zoomScale", "windowProtection", "showFormulas", "showZeros", "rightToLeft",
                 "showRuler", "showOutlineSymbols", "defaultGridColor", "showWhiteSpace", "colorId",
                 "zoomScaleNormal", "zoomScaleSheetLayoutView", "zoomScalePageLayoutView"]
        # The active sheet is selected, as readers select it where the file does not say.
        defaults = {"showGridLines": "1", "showRowColHeaders": "1",
                    "tabSelected": "1" if active else "0", "view": "normal", "zoomScale": "100",
                    "topLeftCell": "A1"}
        first = lambda root: next(root.iter(q(MAIN, "sheetView")), None)
        va, vb = first(sa), first(sb)
        pane_a = va.find(q(MAIN, "pane")) if va is not None else None
        pane_b = vb.find(q(MAIN, "pane")) if vb is not None else None
        frozen = pane_a is not None and pane_a.get("state", "split").startswith("frozen")
        view_a, view_b = attributes(va, names, defaults), attributes(vb, names, defaults)
        if frozen:  # the scrolled pane's first cell stands in the pane
            view_a.pop("topLeftCell")
            view_b.pop("topLeftCell")
        self.same(f"{where} sheetView", view_a, view_b)
        names = ["xSplit", "ySplit", "topLeftCell", "activePane", "state"]
        defaults = {"activePane": "topLeft", "state": "split", "xSplit": "0", "ySplit": "0"}
        self.same(f"{where} pane", attributes(pane_a, names, defaults),
                  attributes(pane_b, names, defaults))

        def selection(view, pane):
            active = pane.get("activePane", "topLeft") if pane is not None else "topLeft"
            for s in (view.iter(q(MAIN, "selection")) if view is not None else []):
                if s.get("pane", "topLeft") == active:
                    return attributes(s, ["activeCell", "sqref"], {"activeCell": "A1", "sqref": "A1"})
            return {"activeCell": "A1", "sqref": "A1"}
        self.same(f"{where} selection", selection(va, pane_a), selection(vb, pane_b))
        if compared("other panes' selections"):
            every = lambda view: sorted((s.get("pane", "topLeft"), s.get("activeCell"), s.get("sqref"))
                                        for s in view.iter(q(MAIN, "selection"))) if view is not None else []
            self.same(f"{where} selections", every(va), every(vb))

    def sheet_format(self, where, sa, sb):
        fa, fb = sa.find(q(MAIN, "sheetFormatPr")), sb.find(q(MAIN, "sheetFormatPr"))
        names = ["defaultRowHeight", "zeroHeight", "baseColWidth", "customHeight", "thickTop",
                 "thickBottom", "outlineLevelRow", "outlineLevelCol"]
        if fa is not None and fa.get("defaultColWidth") is not None:
            names.append("defaultColWidth")
        defaults = {"defaultRowHeight": "13.5", "zeroHeight": "0", "customHeight": "0",
                    "thickTop": "0", "thickBottom": "0", "outlineLevelRow": "0",
                    "outlineLevelCol": "0"}
        self.same(f"{where} sheetFormatPr", attributes(fa, names, defaults),
                  attributes(fb, names, defaults))
        return fa is not None and normal(fa.get("zeroHeight")) == 1

    def columns(self, where, sa, sb):
        def expanded(root):
            found = {}
            for col in root.iter(q(MAIN, "col")):
                custom = normal(col.get("customWidth", "1")) == 1
                width = normal(col.get("width")) if custom else None
                props = (width, normal(col.get("hidden", "0")), normal(col.get("outlineLevel", "0")),
                         normal(col.get("collapsed", "0")))
                for c in range(int(col.get("min")), int(col.get("max", col.get("min"))) + 1):
                    if props != (None, 0, 0, 0):
                        found[c] = props
            return found
        ca, cb = expanded(sa), expanded(sb)
        for c in sorted(set(ca) | set(cb)):
            self.same(f"{where} column {c} (width, hidden, outline level, collapsed)",
                      ca.get(c), cb.get(c))

    def rows(self, where, sa, sb, zero_height):
        def rows_of(root):
            found = {}
            for row in root.iter(q(MAIN, "row")):
                height = row.get("ht")
                props = {"ht": round(float(height), 5) if height is not None else None,
                         "customHeight": normal(row.get("customHeight", "0")) if height else None,
                         "hidden": normal(row.get("hidden", "0")),
                         "outlineLevel": normal(row.get("outlineLevel", "0")),
                         "collapsed": normal(row.get("collapsed", "0"))}
                plain = {"ht": None, "customHeight": None, "hidden": 0, "outlineLevel": 0,
                         "collapsed": 0}
                # In a sheet whose rows are hidden by default, a row's element shows it.
                if props != plain or zero_height:
                    found[int(row.get("r"))] = props
            return found
        ra, rb = rows_of(sa), rows_of(sb)
        for r in sorted(set(ra) | set(rb)):
            self.same(f"{where} row {r}", ra.get(r), rb.get(r))

    def protection(self, where, sa, sb):
        names = ["password", "algorithmName", "hashValue", "saltValue", "spinCount", "sheet",
                 "objects", "scenarios", "formatCells", "formatColumns", "formatRows",
                 "insertColumns", "insertRows", "insertHyperlinks", "deleteColumns", "deleteRows",
                 "selectLockedCells", "sort", "autoFilter", "pivotTables", "selectUnlockedCells"]
        defaults = {"sheet": "0", "objects": "0", "scenarios": "0", "formatCells": "1",
                    "formatColumns": "1", "formatRows": "1", "insertColumns": "1",
                    "insertRows": "1", "insertHyperlinks": "1", "deleteColumns": "1",
                    "deleteRows": "1", "selectLockedCells": "0", "sort": "1", "autoFilter": "1",
                    "pivotTables": "1", "selectUnlockedCells": "0"}
        pa, pb = sa.find(q(MAIN, "sheetProtection")), sb.find(q(MAIN, "sheetProtection"))
        if pa is None and pb is None:
            return
        self.same(f"{where} sheetProtection", attributes(pa, names, defaults),
                  attributes(pb, names, defaults))

    def features(self, where, part_a, sa, part_b, sb):
        one = lambda root, element: root.find(q(MAIN, element))
        # Page setup: the modelled attributes and the kept ones, the printer's settings by what
        # their relationship leads to.
        names = ["paperSize", "scale", "firstPageNumber", "fitToWidth", "fitToHeight",
                 "pageOrder", "orientation", "blackAndWhite", "draft", "cellComments",
                 "useFirstPageNumber", "errors", "horizontalDpi", "verticalDpi", "copies",
                 "usePrinterDefaults", "paperHeight", "paperWidth"]
        defaults = {"paperSize": "1", "scale": "100", "fitToWidth": "1", "fitToHeight": "1",
                    "pageOrder": "downThenOver", "orientation": "default", "blackAndWhite": "0",
                    "draft": "0", "cellComments": "none", "useFirstPageNumber": "0",
                    "errors": "displayed", "firstPageNumber": "1"}
        ga, gb = one(sa, "pageSetup"), one(sb, "pageSetup")
        setup_a, setup_b = attributes(ga, names, defaults), attributes(gb, names, defaults)
        for setup in (setup_a, setup_b):
            if setup["orientation"] == "default":
                setup["orientation"] = "portrait"
        self.same(f"{where} pageSetup", setup_a, setup_b)
        self.related(f"{where} pageSetup", part_a, ga, part_b, gb)
        names = ["left", "right", "top", "bottom", "header", "footer"]
        defaults = {"left": "0.7", "right": "0.7", "top": "0.75", "bottom": "0.75",
                    "header": "0.3", "footer": "0.3"}
        self.same(f"{where} pageMargins", attributes(one(sa, "pageMargins"), names, defaults),
                  attributes(one(sb, "pageMargins"), names, defaults))
        names = ["horizontalCentered", "verticalCentered", "headings", "gridLines"]
        defaults = dict.fromkeys(names, "0")
        self.same(f"{where} printOptions", attributes(one(sa, "printOptions"), names, defaults),
                  attributes(one(sb, "printOptions"), names, defaults))
        ha, hb = one(sa, "headerFooter"), one(sb, "headerFooter")
        names = ["alignWithMargins", "scaleWithDoc"]
        defaults = dict.fromkeys(names, "1")
        self.same(f"{where} headerFooter", attributes(ha, names, defaults),
                  attributes(hb, names, defaults))
        texts = ["oddHeader", "oddFooter"]
        if compared("even and first pages' headers"):
            texts += ["evenHeader", "evenFooter", "firstHeader", "firstFooter"]
        for text in texts:
            self.same(f"{where} {text}", header_text(ha, text), header_text(hb, text))
        for element in ("rowBreaks", "colBreaks"):
            def manual(root):
                breaks = root.find(q(MAIN, element))
                return [] if breaks is None else sorted(
                    int(b.get("id")) for b in breaks
                    if normal(b.get("man", "0")) == 1 or compared("automatic page breaks"))
            self.same(f"{where} {element}", manual(sa), manual(sb))
        # Validation and conditional formats as their elements say, hyperlinks by what they
        # lead to; everything else the engine keeps as it was read.
        modelled = {"sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData",
                    "sheetCalcPr", "sheetProtection", "mergeCells", "pageSetup", "pageMargins",
                    "printOptions", "headerFooter", "rowBreaks", "colBreaks", "drawing",
                    "phoneticPr"}
        kept_a = [e for e in sa if local(e.tag) not in modelled]
        kept_b = [e for e in sb if local(e.tag) not in modelled]
        self.same(f"{where} kept elements", [local(e.tag) for e in kept_a],
                  [local(e.tag) for e in kept_b])
        for ea, eb in zip(kept_a, kept_b):
            self.kept_element(f"{where} {local(ea.tag)}", part_a, ea, part_b, eb)

    def kept_element(self, where, part_a, ea, part_b, eb):
        """An element compared as written, the targets of its relationships by what they lead
        to (their ids are given anew)."""
        def without_ids(element):
            copy = ET.fromstring(ET.tostring(element))
            for e in copy.iter():
                for key in [k for k in e.attrib if k.startswith("{%s}" % REL)]:
                    del e.attrib[key]
            return canonical(copy)
        self.same(where, without_ids(ea), without_ids(eb))
        for xa, xb in zip(ea.iter(), eb.iter()):
            self.related(where, part_a, xa, part_b, xb)

    # --- drawings ---

    def drawing(self, where, part_a, sa, part_b, sb):
        da = self.a.first_of_type(part_a, (REL + "/drawing",))
        db = self.b.first_of_type(part_b, (REL + "/drawing",))
        if da is None and db is None:
            return
        if da is None or db is None:
            self.fault(f"{where} drawing", f"{da} became {db}")
            return
        anchors_a, anchors_b = self.anchors(self.a, da), self.anchors(self.b, db)
        self.same(f"{where} drawing anchors", len(anchors_a), len(anchors_b))
        for i, (aa, ab) in enumerate(zip(anchors_a, anchors_b)):
            if not compared("anchors of one cell or of the page") and aa["kind"] != "twoCellAnchor":
                aa, ab = aa["shapes"], ab["shapes"]
            self.same(f"{where} drawing anchor {i + 1}", aa, ab)

    def anchors(self, package, part):
        """What the engine reads of each anchor: its kind and corners, and each shape's name,
        link, frame, geometry, text and picture (charts and other frames: as written)."""
        root = package.xml(part)
        found = []
        for anchor in root:
            kind = local(anchor.tag)
            if kind not in ("twoCellAnchor", "oneCellAnchor", "absoluteAnchor"):
                continue
            corner = lambda name: tuple(int(anchor.find(q(XDR, name)).findtext(q(XDR, f)))
                                        for f in ("col", "colOff", "row", "rowOff")) \
                if anchor.find(q(XDR, name)) is not None else None
            shapes = []
            for shape in anchor:
                if local(shape.tag) in ("from", "to", "pos", "ext", "clientData"):
                    continue
                shapes.append(self.shape(package, part, shape))
            found.append({"kind": kind, "editAs": anchor.get("editAs", "twoCell"),
                          "from": corner("from"), "to": corner("to"), "shapes": shapes})
        return found

    def shape(self, package, part, shape):
        kind = local(shape.tag)
        if kind in ("graphicFrame", "contentPart"):
            copy = ET.fromstring(ET.tostring(shape))
            targets = []
            for e in copy.iter():
                for key in [k for k in e.attrib if k.startswith("{%s}" % REL)]:
                    targets.append(self.target(package, part, e.attrib.pop(key)))
            return {"kind": kind, "xml": canonical(copy), "targets": targets}
        properties = next(shape.iter(q(XDR, "cNvPr")), None)
        link = properties.find(q(DML, "hlinkClick")) if properties is not None else None
        frame = next(shape.iter(q(DML, "xfrm")), None)
        geometry = next(shape.iter(q(DML, "prstGeom")), None)
        blip = next(shape.iter(q(DML, "blip")), None)
        described = {
            "kind": kind,
            "id": properties.get("id") if properties is not None else None,
            "name": properties.get("name") if properties is not None else None,
            "hidden": normal(properties.get("hidden", "0")) if properties is not None else None,
            "link": (self.target(package, part, link.get(q(REL, "id"))), link.get("tooltip"))
            if link is not None else None,
            "frame": None if frame is None else (
                attributes(frame, ["rot", "flipH", "flipV"], {"rot": "0", "flipH": "0", "flipV": "0"}),
                [attributes(frame.find(q(DML, e)), ["x", "y", "cx", "cy"])
                 for e in ("off", "ext", "chOff", "chExt")]),
            "geometry": None if geometry is None else (
                geometry.get("prst"),
                sorted((g.get("name"), g.get("fmla")) for g in geometry.iter(q(DML, "gd")))),
            "text": "".join(t.text or "" for t in shape.iter(q(DML, "t")))
            if local(shape.tag) == "sp" else None,
            "picture": self.target(package, part, blip.get(q(REL, "embed")))
            if blip is not None else None,
        }
        if kind == "grpSp":
            described["members"] = [self.shape(package, part, child) for child in shape
                                    if local(child.tag) in ("sp", "grpSp", "pic", "cxnSp",
                                                            "graphicFrame")]
        return described

    # --- cells, through openpyxl ---

    def cells(self):
        def read(path, data_only):
            book = openpyxl.load_workbook(path, data_only=data_only)
            return {ws.title: {c.coordinate: c for row in ws.iter_rows() for c in row}
                    for ws in book.worksheets}
        formulas = read(self.a.path, False)
        for data_only in (True, False):
            before, after = read(self.a.path, data_only), read(self.b.path, data_only)
            for title, cells in before.items():
                theirs = after.get(title, {})
                for ref, cell in cells.items():
                    other = theirs.get(ref)
                    value = other.value if other is not None else None
                    # A formula stored without its value is computed on opening.
                    computed = data_only and cell.value is None and \
                        isinstance(formulas[title][ref].value, str) and \
                        formulas[title][ref].value.startswith("=")
                    if not computed and not same_value(cell.value, value):
                        self.fault(f"sheet {title} {ref}", f"{'value' if data_only else 'formula'} "
                                   f"{cell.value!r} became {value!r}")
                    if data_only and cell.has_style:
                        self.same(f"sheet {title} {ref} format", style_of(cell),
                                  style_of(other) if other is not None else None)

    # --- the package ---

    def package(self):
        # Parts the engine keeps without reading them: every one, byte for byte.
        compared = set(OWN_PARTS)
        for package in (self.a,):
            for name in package.zip.namelist():
                if name.endswith(".rels"):
                    compared.add(name.lower())
        for package in (self.a,):
            for name in list(package.names.values()):
                if not name.endswith(".rels"):
                    for rel_type, target, external in package.relationships(name).values():
                        if rel_type in COMPARED_TYPES and not external:
                            compared.add(target.lower())
            for rel_type, target, external in package.relationships("").values():
                if rel_type in COMPARED_TYPES and not external:
                    compared.add(target.lower())
        for name in self.a.zip.namelist():
            low = name.lower()
            if low in compared or low.startswith("xl/media/") or low.endswith("/"):
                continue
            if not self.b.has(name):
                self.fault(f"part {name}", "is missing")
            elif self.a.bytes(name) != self.b.bytes(name):
                self.fault(f"part {name}", "changed")
        created = lambda p: next((e.text for e in p.xml(p.first_of_type("", CORE)).iter(
            q(DCTERMS, "created"))), None) if p.first_of_type("", CORE) else None
        if created(self.a) is not None:
            self.same("core properties created", created(self.a), created(self.b))
        core_parts = lambda p: sorted(t for t, target, e in p.relationships("").values() if t in CORE)
        self.same("core properties relationships", 1, len(core_parts(self.b)))

    def run(self):
        part_a, wa, part_b, wb = self.workbook()
        sheets_a, sheets_b = self.sheet_parts(part_a, wa, self.a), self.sheet_parts(part_b, wb, self.b)
        for index, ((name, sheet_a), (_, sheet_b)) in enumerate(zip(sheets_a, sheets_b)):
            self.sheet(name, sheet_a, sheet_b, index == self.active_tab)
        self.cells()
        self.package()
        return self.faults


def same_value(a, b):
    if isinstance(a, float) or isinstance(b, float):
        try:
            return abs(float(a) - float(b)) <= 1e-9 * max(1.0, abs(float(a)))
        except (TypeError, ValueError):
            return False
    if hasattr(a, "text") and hasattr(b, "text"):  # array formulas
        return a.text == b.text and a.ref == b.ref
    return a == b


def header_text(header_footer, element):
    """A header's or footer's text, its sections named: text before any section code is the
    centre's."""
    text = header_footer.findtext(q(MAIN, element)) if header_footer is not None else None
    if not text:
        return None
    return text if text[:2] in ("&L", "&C", "&R") else "&C" + text


def color(c):
    if c is None:
        return None
    if c.type == "auto" or getattr(c, "auto", None):  # the automatic colour, system colour 64
        return ("indexed", 64, 0)
    return (c.type, c.rgb if c.type == "rgb" else c.indexed if c.type == "indexed" else c.theme,
            round(c.tint or 0, 6))


def differential(dxf):
    """What a differential format shows: its font's marks and colour, the colour of its fill
    (a fill's background in a differential format), its borders and number format."""
    font = dxf.find(q(MAIN, "font"))
    fill = dxf.find(q(MAIN, "fill"))
    pattern = fill.find(q(MAIN, "patternFill")) if fill is not None else None
    colour = lambda e: None if e is None else canonical(e)
    fill_colour = None
    if pattern is not None:
        fill_colour = colour(pattern.find(q(MAIN, "bgColor")) if pattern.find(q(MAIN, "bgColor"))
                             is not None else pattern.find(q(MAIN, "fgColor")))
    return {
        "font": None if font is None else sorted(
            (local(e.tag), normal(e.get("val", "1")) if local(e.tag) != "color" else colour(e))
            for e in font),
        "fill": fill_colour,
        "border": canonical(dxf.find(q(MAIN, "border"))),
        "number format": dxf.find(q(MAIN, "numFmt")).get("formatCode")
        if dxf.find(q(MAIN, "numFmt")) is not None else None,
    }


def style_of(cell):
    """What the engine reads of a cell's format."""
    f, fill, a, p = cell.font, cell.fill, cell.alignment, cell.protection
    side = lambda s: (s.style, color(s.color)) if s is not None and s.style else None
    b = cell.border
    return {
        "number format": cell.number_format,
        # A font without family or character set has family 0 and the default set (1).
        "font": (f.name, f.sz, bool(f.b), bool(f.i), bool(f.strike), bool(f.outline),
                 bool(f.shadow), f.u, f.vertAlign, color(f.color), f.family or 0,
                 f.charset if f.charset is not None else 1),
        "fill": (fill.patternType, color(fill.fgColor), color(fill.bgColor))
        if getattr(fill, "patternType", None) else None,
        "border": (side(b.left), side(b.right), side(b.top), side(b.bottom), side(b.diagonal),
                   bool(b.diagonalUp), bool(b.diagonalDown)),
        "alignment": (a.horizontal or "general", a.vertical or "bottom", a.textRotation or 0,
                      bool(a.wrapText), a.indent or 0, bool(a.shrinkToFit), a.readingOrder or 0),
        "protection": (p.locked is not False, bool(p.hidden)),
        "quote prefix": bool(cell.quotePrefix),
    }


def main(args):
    readme = open(args[0], encoding="utf-8").read()
    faults = [f"README names no limit \"{words}\" for {what}" for what, words in EXCEPTIONS.items()
              if words not in readme]
    for original, saved in zip(args[1::2], args[2::2]):
        try:
            found = Comparison(Package(original), Package(saved)).run()
        except Exception as error:  # a comparison that cannot run is a fault of its own
            found = [f"the comparison failed: {error!r}"]
        faults += [f"{original} → {saved}: {f}" for f in found]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
