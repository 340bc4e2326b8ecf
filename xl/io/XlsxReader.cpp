#include "xl/core/Error.h"
#include "xl/core/NumberRange.h"
#include "xl/core/StrictNamespaces.h"
#include "xl/core/XmlReader.h"
#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shapes.h"
#include "xl/formula/Functions.h"
#include "xl/io/ByteSearch.h"
#include "xl/io/DeflateChunks.h"
#include "xl/io/DocumentProperties.h"
#include "xl/io/KeptAttributes.h"
#include "xl/io/KeptDrawing.h"
#include "xl/io/KeptPackage.h"
#include "xl/io/OwnPackage.h"
#include "xl/io/PackageNames.h"
#include "xl/io/ReadAhead.h"
#include "xl/io/Relationships.h"
#include "xl/io/SharedStrings.h"
#include "xl/io/SheetFeaturesPart.h"
#include "xl/io/StylesPart.h"
#include "xl/io/Vocabulary.h"
#include "xl/io/WorksheetPart.h"
#include "xl/io/XlsxPackage.h"
#include "xl/io/ZipReader.h"
#include "xl/model/Application.h"
#include "xl/model/SheetNames.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace xl::io {

namespace {

// The most sheets a workbook file may hold: the application's limit is its memory; this one is far
// above any real workbook and bounds what a hostile file of many tiny sheets can cost.
constexpr std::size_t kMaxSheets = 10000;

[[noreturn]] void failNotAWorkbook(const QString& why) {
    fail(ErrorNumber::ApplicationDefined,
         u"The file is not a workbook this program can read: %1"_s.arg(why));
}

// The namespaces of the spreadsheet application's betas of 2006, before the format was
// released: neither the application nor this program reads such a workbook.
constexpr const char* kBetaNamespaces[] = {
    "http://schemas.microsoft.com/office/excel/2006/2",
    "http://schemas.openxmlformats.org/spreadsheetml/2006/5/main",
    "http://schemas.openxmlformats.org/spreadsheetml/2006/7/main"};

// Refuses a workbook part of a beta, naming it, in place of the symptom its parts would give.
void refuseBetaWorkbook(const QByteArray& workbookXml) {
    for (const char* beta : kBetaNamespaces)
        if (workbookXml.contains(beta))
            failNotAWorkbook(
                u"it was written by a beta version of the spreadsheet application of 2006 "
                "(namespace %1), whose form no released version reads."_s.arg(
                    QString::fromLatin1(beta)));
}

// The package's content types: overrides by part name, defaults by extension.
class ContentTypes {
public:
    explicit ContentTypes(const QByteArray& xml) {
        XmlReader r(xml, u"[Content_Types].xml"_s);
        r.enterRoot("Types");
        while (r.nextChild()) {
            if (r.is("Override"))
                overrides_.insert(r.attribute("PartName").mid(1).toLower(),
                                  r.attribute("ContentType"));
            else if (r.is("Default"))
                defaults_.insert(r.attribute("Extension").toLower(), r.attribute("ContentType"));
            r.skip();
        }
    }
    QString of(const QString& part) const {
        const auto it = overrides_.constFind(part.toLower());
        if (it != overrides_.constEnd())
            return *it;
        return defaults_.value(part.mid(part.lastIndexOf(u'.') + 1).toLower());
    }

private:
    QHash<QString, QString> overrides_;
    QHash<QString, QString> defaults_;
};

// Whether a part is XML (a picture's bytes are never rewritten).
bool isXmlPart(const QString& part) {
    return part.endsWith(u".xml", Qt::CaseInsensitive) ||
           part.endsWith(u".rels", Qt::CaseInsensitive) ||
           part.endsWith(u".vml", Qt::CaseInsensitive);
}

struct PackageIn {
    ZipReader zip;
    ContentTypes types;

    explicit PackageIn(const QByteArray& bytes)
        : zip(bytes)
        , types(zip.contains(u"[Content_Types].xml"_s)
                    ? zip.read(u"[Content_Types].xml"_s)
                    : (failNotAWorkbook(u"it has no content types."_s), QByteArray())) {}

    // A part as the engine reads it: an XML part of the strict form in the transitional one.
    QByteArray read(const QString& part) {
        return isXmlPart(part) ? withTransitionalNamespaces(zip.read(part)) : zip.read(part);
    }

    Relationships relationshipsOf(const QString& part) {
        const QString rels = relationshipsPartOf(part);
        return zip.contains(rels) ? Relationships::parse(read(rels), rels) : Relationships();
    }

    // Keeps `part` and every part it leads to through its relationships, for writing back.
    void keep(const QString& part, KeptContent& kept, std::set<QString>& seen) {
        if (!seen.insert(part.toLower()).second || !zip.contains(part))
            return;
        kept.parts[part] = KeptPart{types.of(part), read(part)};
        const QString rels = relationshipsPartOf(part);
        if (!zip.contains(rels))
            return;
        kept.parts[rels] = KeptPart{QString::fromLatin1(contentType::relationships), read(rels)};
        const Relationships related = Relationships::parse(kept.parts[rels].data, rels);
        for (const Relationship& r : related.all())
            if (!r.external)
                if (const QString target = resolvePartName(part, r.target); !target.isEmpty())
                    keep(target, kept, seen);
    }

    // The relationships of `part` that the engine does not model, kept with their parts.
    void keepRelationships(const QString& part, const Relationships& rels,
                           const std::set<QString>& modelled, KeptContent& kept,
                           std::set<QString>& seen) {
        for (const Relationship& r : rels.all()) {
            if (modelled.contains(r.type))
                continue;
            if (r.external) {
                kept.relationships.push_back({r.id, r.type, r.target, true});
                continue;
            }
            const QString target = resolvePartName(part, r.target);
            if (target.isEmpty())
                continue;
            kept.relationships.push_back({r.id, r.type, target, false});
            keep(target, kept, seen);
        }
    }
};

// The sheet's drawing part: its shapes and pictures go into the sheet's Shapes.
void readShapes(PackageIn& package, const QString& sheetPart, const Relationships& sheetRels,
                Worksheet& sheet, std::set<QString>& seen, QStringList& warnings) {
    const Relationship* rel =
        sheetRels.firstOfType(QString::fromUtf16(drawing::kDrawingRelationshipType));
    if (!rel || rel->external)
        return;
    const QString part = resolvePartName(sheetPart, rel->target);
    if (part.isEmpty() || !package.zip.contains(part))
        return;
    seen.insert(part.toLower());
    const Relationships drawingRels = package.relationshipsOf(part);
    const drawing::MediaResolver media = [&](const QString& id) -> std::optional<QByteArray> {
        const Relationship* r = drawingRels.byId(id);
        if (!r || r->external)
            return std::nullopt;
        const QString target = resolvePartName(part, r->target);
        if (target.isEmpty() || !package.zip.contains(target))
            return std::nullopt;
        return package.zip.read(target);
    };
    const drawing::LinkResolver links =
        [&](const QString& id) -> std::optional<drawing::ShapeLink> {
        const Relationship* r = drawingRels.byId(id);
        if (!r || r->type != QStringView(drawing::kHyperlinkRelationshipType))
            return std::nullopt;
        return drawing::ShapeLink{r->target, r->external, {}};
    };
    const QByteArray xml = package.read(part);
    drawing::readDrawing(xml, sheet.geometry(), media, sheet.shapes(), links);
    // A shape's text linked to a cell is read as the text it shows, without its link.
    const auto linked = [&xml] {
        constexpr QByteArrayView kLink = " textlink=\"";
        for (qsizetype at = findWord(xml, kLink); at >= 0; at = findWord(xml, kLink, at + 1))
            if (at + kLink.size() < xml.size() && xml[at + kLink.size()] != '"')
                return true;
        return false;
    };
    if (linked())
        warnings
            << u"Shapes on the sheet \"%1\" show the text of a cell they are linked to; the text is kept, the link is not."_s
                   .arg(sheet.name());
    keepUnmodelledAnchors(xml, part, drawingRels, sheet.kept(),
                          [&](const QString& target) { package.keep(target, sheet.kept(), seen); });
}

// One window of the workbook as the file describes it (its place in twips).
struct WindowRead {
    int activeTab = 0;
    double left = 0, top = 0, width = 0, height = 0;
    bool minimized = false;
};

WindowRead readWindow(const XmlReader& r) {
    constexpr double kTwipsPerPoint = 20;
    WindowRecord defaults;
    // Held to the int range of the schema, so that writing them back converts with a defined
    // result.
    const auto points = [&](const char* name, double fallback) {
        return clampedDouble(r.doubleAttribute(name, fallback * kTwipsPerPoint), -2147483648.0,
                             2147483647.0) /
               kTwipsPerPoint;
    };
    return {std::max(0, r.intAttribute("activeTab")), points("xWindow", defaults.left),
            points("yWindow", defaults.top),          points("windowWidth", defaults.width),
            points("windowHeight", defaults.height),  r.boolAttribute("minimized")};
}

// The workbook's windows as read, the first one active and showing the active sheet.
void applyWindows(Workbook& book, const std::vector<WindowRead>& windows,
                  const std::vector<int>& sheetOfFileIndex) {
    const auto sheetOf = [&](int tab) {
        const int index =
            std::size_t(tab) < sheetOfFileIndex.size() ? sheetOfFileIndex[std::size_t(tab)] : -1;
        return book.sheets()[std::size_t(std::max(index, 0))];
    };
    book.setActiveSheet(*sheetOf(windows.empty() ? 0 : windows.front().activeTab));
    if (windows.empty())
        return;
    book.setWindowCount(static_cast<int>(windows.size()));
    auto& records = windowRecords(book);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        WindowRecord& record = *records[i];
        const WindowRead& w = windows[i];
        record.sheet = sheetOf(w.activeTab)->id();
        record.left = w.left;
        record.top = w.top;
        if (w.width > 0)
            record.width = w.width;
        if (w.height > 0)
            record.height = w.height;
        record.state = w.minimized ? WindowState::Minimized : WindowState::Normal;
    }
}

// What reading a sheet's part notes for keeping the package (see KeptPackage).
struct SheetReadKeep {
    std::optional<WorksheetFrame> frame;
    std::optional<quint32> cellsCrc; // of the bytes between the frame's pieces
    SharedStringsWriter::Use strings;
};

// A sheet's part up to kWholeUpTo is inflated at once (libdeflate's inflater takes a third of
// the instructions of zlib's; the largest event's seat sheet, 27.5 MB, is read so); a larger one
// is parsed as it is inflated and never held whole, the inflating done on a thread of its own a
// few chunks ahead of the parser.
void readSheetPart(ZipReader& zip, const QString& part, Worksheet& sheet,
                   const SharedStringsRead& strings, const std::vector<std::uint32_t>& formats,
                   QStringList& warnings, SheetReadKeep* keep) {
    constexpr qint64 kWholeUpTo = 48 << 20;
    const auto stream = zip.stream(part);
    SharedStringsWriter::Use* use = keep ? &keep->strings : nullptr;
    if (stream->size() <= kWholeUpTo) {
        // The cells' checksum is taken as the part is checked, the part's own made from it and
        // the frame's pieces: the cells are gone over once.
        bool framed = false;
        const auto checksum = [&](QByteArrayView whole) {
            framed = true;
            keep->frame = frameOf(whole);
            if (!keep->frame)
                return crc32Of(whole);
            const WorksheetFrame& frame = *keep->frame;
            const QByteArrayView cells = whole.sliced(
                frame.head.size(), whole.size() - frame.head.size() - frame.tail.size());
            keep->cellsCrc = crc32Of(cells);
            return quint32(crc32_combine(
                crc32_combine(crc32Of(frame.head), *keep->cellsCrc, z_off_t(cells.size())),
                crc32Of(frame.tail), z_off_t(frame.tail.size())));
        };
        const QByteArray xml = keep ? stream->readAll(checksum) : stream->readAll();
        if (keep && !framed && (keep->frame = frameOf(xml)))
            keep->cellsCrc = crc32Of(QByteArrayView(xml).sliced(
                keep->frame->head.size(),
                xml.size() - keep->frame->head.size() - keep->frame->tail.size()));
        readWorksheetPart(xml, part, sheet, strings, formats, warnings, use);
        return;
    }
    std::optional<FrameTap> tap;
    if (keep)
        tap.emplace(stream->size());
    {
        // Ended (its thread joined) before the stream is finished here.
        ReadAhead ahead([&](char* buffer, qsizetype size) { return stream->read(buffer, size); });
        readWorksheetPart(
            [&](char* buffer, qsizetype size) {
                const qsizetype got = ahead.read(buffer, size);
                if (tap && got > 0)
                    tap->see(QByteArrayView(buffer, got));
                return got;
            },
            part, sheet, strings, formats, warnings, use);
    }
    stream->finish();
    if (keep) {
        keep->frame = tap->frame();
        keep->cellsCrc = tap->cellsCrc();
    }
}

const QString kCalcChainType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain"_s;

// The workbook's relationships whose parts the engine reads and writes itself.
const std::set<QString> kModelledByWorkbook{
    QString::fromLatin1(relationType::worksheet), QString::fromLatin1(relationType::styles),
    QString::fromLatin1(relationType::sharedStrings), kCalcChainType};

// Whether the package is one this engine wrote, whose formulas' stored values are current: its
// extended properties are the writer's, and its calculation properties the writer's too (no full
// calculation asked for on loading).
bool storesCurrentValues(PackageIn& package, const Relationships& root,
                         bool ownCalculationProperties) {
    if (!ownCalculationProperties)
        return false;
    const Relationship* properties =
        root.firstOfType(QString::fromLatin1(relationType::extendedProperties));
    if (!properties || properties->external)
        return false;
    const QString part = resolvePartName(QString(), properties->target);
    return !part.isEmpty() && package.zip.contains(part) &&
           isOwnExtendedProperties(package.read(part));
}

// Attributes of the workbook's properties and calculation properties that the engine keeps as
// read (the calculation mode among them); the iteration's are written from the calculator.
constexpr const char* kKeptWorkbookViewAttributes[] = {
    "firstSheet",         "tabRatio",      "showHorizontalScroll",
    "showVerticalScroll", "showSheetTabs", "autoFilterDateGrouping"};
constexpr const char* kKeptWorkbookPropertyAttributes[] = {"showObjects",
                                                           "showBorderUnselectedTables",
                                                           "filterPrivacy",
                                                           "promptedSolutions",
                                                           "showInkAnnotation",
                                                           "backupFile",
                                                           "saveExternalLinkValues",
                                                           "updateLinks",
                                                           "codeName",
                                                           "hidePivotFieldList",
                                                           "showPivotChartFilter",
                                                           "allowRefreshQuery",
                                                           "publishItems",
                                                           "checkCompatibility",
                                                           "autoCompressPictures",
                                                           "refreshAllConnections",
                                                           "defaultThemeVersion"};
// A request for a full calculation on loading (fullCalcOnLoad) is not kept: the save computes
// every formula, so the file it writes holds current values and reads as the engine's own.
constexpr const char* kKeptCalculationAttributes[] = {
    "calcMode",      "refMode",       "iterate",    "iterateCount",   "iterateDelta",
    "fullPrecision", "calcCompleted", "calcOnSave", "concurrentCalc", "concurrentManualCount",
    "forceFullCalc"};

// The package's core properties part, through either name of its relationship.
const Relationship* corePropertiesOf(const Relationships& root) {
    const Relationship* r = root.firstOfType(QString::fromLatin1(relationType::coreProperties));
    return r ? r : root.firstOfType(QString::fromLatin1(relationType::corePropertiesVariant));
}

// What the document's properties say that the properties the writer makes keep.
void keepDocumentProperties(PackageIn& package, const Relationships& root, KeptContent& kept) {
    const auto partOf = [&](const Relationship* rel) {
        const QString part =
            rel && !rel->external ? resolvePartName(QString(), rel->target) : QString();
        return !part.isEmpty() && package.zip.contains(part) ? part : QString();
    };
    if (const QString core = partOf(corePropertiesOf(root)); !core.isEmpty())
        readCoreProperties(package.read(core), core, kept.elements);
    if (const QString extended =
            partOf(root.firstOfType(QString::fromLatin1(relationType::extendedProperties)));
        !extended.isEmpty())
        readExtendedProperties(package.read(extended), extended, kept.elements);
}

// The calculation properties' iteration, held to the application's limits.
formula::Iteration readIteration(const XmlReader& r) {
    constexpr int kMostIterations = 32767;
    formula::Iteration iteration;
    iteration.enabled = r.boolAttribute("iterate");
    iteration.maxIterations =
        std::clamp(r.intAttribute("iterateCount", iteration.maxIterations), 1, kMostIterations);
    if (const double change = r.doubleAttribute("iterateDelta", iteration.maxChange);
        std::isfinite(change) && change >= 0)
        iteration.maxChange = change;
    return iteration;
}

// The package read, kept for the first save when this engine wrote it and it reads as the
// writer writes (see KeptPackage): nothing otherwise.
std::shared_ptr<KeptPackage>
keptFromRead(PackageIn& package, const Workbook& book, const std::vector<std::uint32_t>& formats,
             const SharedStringsRead& strings, const QString& stringsPart,
             const QString& workbookPart,
             const std::vector<std::pair<std::shared_ptr<Worksheet>, QString>>& sheetParts,
             std::vector<SheetReadKeep>& sheetsRead) {
    // The strict form is read as the transitional one and written so: no part is kept as read.
    if (package.zip.read(workbookPart).contains("purl.oclc.org"))
        return nullptr;
    if (formats.size() != book.styles().formats.size())
        return nullptr;
    for (std::size_t i = 0; i < formats.size(); ++i)
        if (formats[i] != i)
            return nullptr;
    auto kept = std::make_shared<KeptPackage>();
    std::set<QString> recorded;
    SharedStringsWriter::Use used;
    for (std::size_t i = 0; i < sheetParts.size(); ++i) {
        const auto& [sheet, part] = sheetParts[i];
        SheetReadKeep& read = sheetsRead[i];
        std::optional<StoredEntry> entry = package.zip.entry(part);
        if (!read.frame || !entry)
            return nullptr;
        used.add(read.strings);
        std::optional<KeptPackage::CellsSpan> cells =
            read.cellsCrc ? cellsSpanOf(*entry, *read.frame, *read.cellsCrc) : std::nullopt;
        kept->sheets[sheet->id()] = {std::move(*entry),
                                     std::move(*read.frame),
                                     cellsStampOf(*sheet),
                                     std::move(read.strings),
                                     0,
                                     cells};
        recorded.insert(part.toLower());
    }
    if (!stringsPart.isEmpty()) {
        if (strings.richTextItems || strings.references != used.references ||
            strings.uniqueItems != qint64(strings.strings.size()))
            return nullptr;
        kept->stringTable = newStringTable();
        kept->strings.reserve(strings.strings.size());
        for (std::size_t i = 0; i < strings.strings.size(); ++i) {
            const auto phonetic = strings.phonetics.find(int(i));
            kept->strings.push_back({strings.strings[i], phonetic != strings.phonetics.end()
                                                             ? std::optional(phonetic->second)
                                                             : std::nullopt});
        }
    }
    for (auto& [id, sheet] : kept->sheets)
        sheet.stringTable = kept->stringTable;
    // A drawing without pictures and charts: its part stands for the shapes read from it.
    for (const auto& [sheet, part] : sheetParts) {
        const Relationships sheetRels = package.relationshipsOf(part);
        const Relationship* rel =
            sheetRels.firstOfType(QString::fromUtf16(drawing::kDrawingRelationshipType));
        if (!rel || rel->external || !sheet->kept().drawingAnchors.empty())
            continue;
        const QString drawingPart = resolvePartName(part, rel->target);
        if (drawingPart.isEmpty() || !package.zip.contains(drawingPart) ||
            package.zip.contains(relationshipsPartOf(drawingPart)))
            continue;
        if (std::optional<StoredEntry> entry = package.zip.entry(drawingPart)) {
            kept->drawings[sheet->id()] = {
                std::move(*entry), sheet->shapesRevision(), sheet->geometry(), {}, {}};
            recorded.insert(drawingPart.toLower());
        }
    }
    // The rest as the package holds it, compared whole with what a save writes.
    for (const QString& name : package.zip.names()) {
        if (recorded.contains(name.toLower()))
            continue;
        if (std::optional<StoredEntry> entry = package.zip.entry(name))
            kept->parts[name] = {package.zip.read(name), std::move(*entry)};
    }
    return kept;
}

// Whether a name's definition calls a volatile function: formulas reading it are volatile too.
bool anyVolatileName(const Workbook& book) {
    for (const auto& name : book.names().all()) {
        const formula::Formula& f = *name->compiled();
        for (int i = 0; i < f.nodeCount(); ++i)
            if (f.node(i).kind == formula::NodeKind::Function &&
                formula::functionInfo(f.node(i).function).isVolatile)
                return true;
    }
    return false;
}

} // namespace

std::shared_ptr<Workbook> readXlsx(Application& app, const QByteArray& bytes,
                                   const ReadOptions& options) {
    if (bytes.isEmpty())
        failNotAWorkbook(u"it is empty (0 bytes)."_s);
    PackageIn package(bytes);
    const Relationships root = package.relationshipsOf(QString());
    const Relationship* main = root.firstOfType(QString::fromLatin1(relationType::officeDocument));
    // A beta's workbook part is named plainly rather than by what its parts lack.
    const auto refuseBeta = [&] {
        for (const QString& name : package.zip.names())
            if (name.contains(u"workbook"_s, Qt::CaseInsensitive) && isXmlPart(name))
                refuseBetaWorkbook(package.zip.read(name));
    };
    if (!main) {
        refuseBeta();
        failNotAWorkbook(u"it has no workbook part."_s);
    }
    const QString workbookPart = requirePartName(QString(), main->target);
    if (package.types.of(workbookPart) != QLatin1StringView(contentType::workbook) &&
        !package.types.of(workbookPart).startsWith(u"application/vnd.ms-excel.sheet."_s)) {
        refuseBeta();
        failNotAWorkbook(u"its main part is not a workbook."_s);
    }

    auto book = std::make_shared<Workbook>(app);
    QStringList& warnings = book->openWarnings();
    warnings << package.zip.warnings();
    const Relationships workbookRels = package.relationshipsOf(workbookPart);

    std::vector<std::uint32_t> formats{0};
    const Relationship* stylesRel =
        workbookRels.firstOfType(QString::fromLatin1(relationType::styles));
    if (stylesRel && !package.zip.contains(requirePartName(workbookPart, stylesRel->target))) {
        // As other readers take it: the cells keep the default style.
        warnings
            << u"The styles part \"%1\" is missing; the cells are read with the default styles."_s
                   .arg(requirePartName(workbookPart, stylesRel->target));
        stylesRel = nullptr;
    }
    if (const Relationship* r = stylesRel) {
        WorkbookFeatures& features = book->features();
        formats =
            readStylesPart(package.read(requirePartName(workbookPart, r->target)), book->styles(),
                           features.differentialFormats, book->kept().elements);
        const bool hadAny =
            features.differentialFormats.size() > 1 || !features.differentialFormats[0].isEmpty();
        features.fileDifferentialFormats = hadAny ? features.differentialFormats.size() : 0;
    }
    SharedStringsRead strings;
    QString stringsPart;
    if (const Relationship* r =
            workbookRels.firstOfType(QString::fromLatin1(relationType::sharedStrings))) {
        stringsPart = requirePartName(workbookPart, r->target);
        strings = readSharedStrings(package.read(stringsPart));
        if (strings.richTextItems)
            warnings << u"The character formatting inside %1 texts is not kept; their text is."_s
                            .arg(strings.richTextItems);
    }

    // The workbook part: sheets, names, protection, the active sheet.
    struct NameRead {
        QString name, definition;
        int localSheet;
        bool hidden;
    };
    std::vector<NameRead> names;
    std::set<QString> seen{workbookPart.toLower()};
    const QByteArray workbookXml = package.read(workbookPart);
    refuseBetaWorkbook(workbookXml);
    XmlReader r(workbookXml, workbookPart);
    r.enterRoot("workbook");
    std::vector<int> sheetOfFileIndex; // the file's sheet positions → the model's, -1 when dropped
    std::vector<std::pair<std::shared_ptr<Worksheet>, QString>> sheetParts;
    std::vector<WindowRead> windows;
    bool keptWorkbookParts = false;
    bool ownCalculationProperties = false;
    bool keptAll = true;          // every sheet and name: formulas read what they read when written
    std::set<QString> sheetNames; // case-folded: a lookup per sheet that stays cheap for many
    while (r.nextChild()) {
        const QByteArrayView n = r.name();
        if (n == "sheets") {
            while (r.nextChild()) {
                if (!r.is("sheet")) {
                    r.skip();
                    continue;
                }
                if (sheetOfFileIndex.size() >= kMaxSheets)
                    r.malformed(u"the workbook has more than %1 sheets."_s.arg(kMaxSheets));
                const QString name = r.attribute("name");
                const Relationship* rel = workbookRels.byId(r.attribute("id"));
                if (!isValidSheetName(name) || !sheetNames.insert(name.toCaseFolded()).second)
                    r.malformed(u"the sheet name \"%1\" is not valid or repeats."_s.arg(name));
                if (!rel || rel->type != QLatin1StringView(relationType::worksheet)) {
                    warnings << u"The sheet \"%1\" is not a worksheet and is not kept."_s.arg(name);
                    keptAll = false;
                    sheetOfFileIndex.push_back(-1);
                    r.skip();
                    continue;
                }
                auto sheet = std::make_shared<Worksheet>(*book, name);
                sheet->setVisibleUnchecked(parseSheetVisibility(r.attribute("state")));
                book->insertSheet(sheet, book->sheetCount());
                sheetOfFileIndex.push_back(book->sheetCount() - 1);
                const QString part = requirePartName(workbookPart, rel->target);
                if (!seen.insert(part.toLower()).second)
                    r.malformed(
                        u"the part \"%1\" of the sheet \"%2\" is used twice."_s.arg(part, name));
                sheetParts.emplace_back(sheet, part);
                r.skip();
            }
            // The workbook's own parts first (pivot caches, external links, the theme), so that
            // they stay with it when a sheet that also leads to them is deleted.
            if (!keptWorkbookParts) {
                keptWorkbookParts = true;
                package.keepRelationships(workbookPart, workbookRels, kModelledByWorkbook,
                                          book->kept(), seen);
            }
        } else if (n == "definedNames") {
            while (r.nextChild()) {
                if (r.is("definedName")) {
                    NameRead nr{modelNameOf(r.attribute("name")),
                                {},
                                r.hasAttribute("localSheetId") ? r.intAttribute("localSheetId")
                                                               : -1,
                                r.boolAttribute("hidden")};
                    nr.definition = r.text();
                    names.push_back(nr);
                } else {
                    r.skip();
                }
            }
        } else if (n == "bookViews") {
            while (r.nextChild()) {
                if (r.is("workbookView")) {
                    // The tab bar and scroll bars of the first view, which a save writes back.
                    if (windows.empty())
                        keepAttributes(r, kKeptWorkbookViewAttributes, book->kept(),
                                       u"workbook/workbookView"_s);
                    windows.push_back(readWindow(r));
                }
                r.skip();
            }
        } else if (n == "workbookPr") {
            book->setDate1904(r.boolAttribute("date1904"));
            keepAttributes(r, kKeptWorkbookPropertyAttributes, book->kept(),
                           u"workbook/workbookPr"_s);
            r.skip();
        } else if (n == "calcPr") {
            ownCalculationProperties =
                r.rawAttribute("calcId") == kCalculationId && !r.boolAttribute("fullCalcOnLoad");
            book->calculation().calculator().setIteration(readIteration(r));
            keepAttributes(r, kKeptCalculationAttributes, book->kept(), u"workbook/calcPr"_s);
            r.skip();
        } else if (n == "externalReferences" || n == "pivotCaches" || n == "fileSharing") {
            // Kept whole: the links and caches name kept relationships of the workbook; the
            // sharing settings (read-only recommended, a password to modify) are the file's.
            book->kept().elements[u"workbook/"_s + QString::fromUtf8(n)] = r.capture();
        } else if (n == "workbookProtection") {
            WorkbookProtection& p = book->protectionRecord();
            p.structure = r.boolAttribute("lockStructure");
            p.windows = r.boolAttribute("lockWindows");
            p.password.legacyHash = r.attribute("workbookPassword");
            p.password.algorithmName = r.attribute("workbookAlgorithmName");
            p.password.hashValue = r.attribute("workbookHashValue");
            p.password.saltValue = r.attribute("workbookSaltValue");
            p.password.spinCount = r.intAttribute("workbookSpinCount");
            r.skip();
        } else {
            r.skip();
        }
    }
    if (book->sheetCount() == 0)
        failNotAWorkbook(u"it has no worksheet."_s);

    QStringList keptNames;
    for (const NameRead& nr : names) {
        Worksheet* scope = nullptr;
        if (nr.localSheet >= 0) {
            if (std::size_t(nr.localSheet) >= sheetOfFileIndex.size() ||
                sheetOfFileIndex[std::size_t(nr.localSheet)] < 0) {
                keptAll = false;
                continue; // local to a sheet that is not kept
            }
            scope = book->sheets()[std::size_t(sheetOfFileIndex[std::size_t(nr.localSheet)])].get();
        }
        if (!Names::isValidName(nr.name)) {
            warnings << u"The name \"%1\" is not valid and is not kept."_s.arg(nr.name);
            keptAll = false;
            continue;
        }
        Name& name = book->names().addDefinition(nr.name, scope, !nr.hidden);
        name.setDefinition(nr.definition);
        if (!name.compiled()->keptText().isEmpty())
            keptNames << name.name();
    }
    if (!keptNames.isEmpty())
        warnings
            << u"The names %1 (table or external references) are kept as written but not computed; formulas reading them keep the values the file gives."_s
                   .arg(keptNames.join(u", "_s));

    // The sheets' cells last: every sheet exists before any is read, so that formulas may name
    // later sheets, and every name is defined, so that each formula is linked to what its names
    // refer to once, not again as each name is defined.
    // A package this engine wrote is kept for the first save (see KeptPackage).
    const bool ownPackage = keptAll && storesCurrentValues(package, root, ownCalculationProperties);
    std::vector<SheetReadKeep> sheetsRead(ownPackage ? sheetParts.size() : 0);
    // Its formulas wait to be compiled until something needs them.
    book->calculation().allowPending(ownPackage && options.formulasWait);
    for (std::size_t i = 0; i < sheetParts.size(); ++i) {
        const auto& [sheet, part] = sheetParts[i];
        readSheetPart(package.zip, part, *sheet, strings, formats, warnings,
                      ownPackage ? &sheetsRead[i] : nullptr);
        const Relationships sheetRels = package.relationshipsOf(part);
        readShapes(package, part, sheetRels, *sheet, seen, warnings);
        package.keepRelationships(part, sheetRels,
                                  {QString::fromUtf16(drawing::kDrawingRelationshipType)},
                                  sheet->kept(), seen);
    }

    applyWindows(*book, windows, sheetOfFileIndex);
    // The values the engine's own file stored are kept, unless a sheet or name the formulas may
    // read was dropped.
    if (ownPackage)
        book->calculation().calculator().keepStoredValues();

    // The package's own parts besides the workbook and the properties the writer makes
    // (custom properties, a thumbnail …).
    // The properties the writer makes anew (the core ones by either name of their relationship)
    // keep what the file's say of the document.
    keepDocumentProperties(package, root, book->kept());
    // A relationship of another type that leads to a part of the names the writer gives the
    // properties keeps its target, but not the part: the writer writes its own under that name.
    for (const char* made : {partName::coreProperties, partName::extendedProperties})
        seen.insert(QString::fromLatin1(made).toLower());
    KeptContent packageParts;
    package.keepRelationships(QString(), root,
                              {QString::fromLatin1(relationType::officeDocument),
                               QString::fromLatin1(relationType::coreProperties),
                               QString::fromLatin1(relationType::corePropertiesVariant),
                               QString::fromLatin1(relationType::extendedProperties)},
                              packageParts, seen);
    book->kept().packageRelationships = std::move(packageParts.relationships);
    book->kept().parts.merge(packageParts.parts);
    if (ownPackage)
        book->setSavedPackage(keptFromRead(package, *book, formats, strings, stringsPart,
                                           workbookPart, sheetParts, sheetsRead));
    if (anyVolatileName(*book))
        book->calculation().notePendingStale();
    book->calculation().armPending();
    book->setSaved(true);
    return book;
}

} // namespace xl::io
