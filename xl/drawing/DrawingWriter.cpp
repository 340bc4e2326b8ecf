#include "xl/core/XmlWriter.h"
#include "xl/drawing/CellAnchor.h"
#include "xl/drawing/DrawingNames.h"
#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/DrawingUnits.h"
#include "xl/drawing/ImageFile.h"
#include "xl/drawing/PresetShapes.h"
#include "xl/drawing/Shapes.h"

#include <QHash>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

constexpr char kXdr[] = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
constexpr char kA[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr char kR[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

qint64 angleUnits(double degrees) {
    return std::llround(normalizedDegrees(degrees) * kAngleUnitsPerDegree) %
           std::llround(360 * kAngleUnitsPerDegree);
}

qint64 percentUnits(double fraction) {
    return std::llround(fraction * kPercentUnits);
}

// Characters that XML 1.0 cannot carry are left out (also half of a surrogate pair, which has no
// UTF-8 form); tabs and line feeds stay.
QString xmlSafe(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n') || u == 0xFFFE || u == 0xFFFF)
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        if (c.isSurrogate())
            continue;
        out += c;
    }
    return out;
}

struct Paragraph {
    std::vector<TextRun> runs;
    FontSpec end; // the font of its end, kept for an empty paragraph
};

// Line feeds separate paragraphs; carriage returns are dropped.
std::vector<Paragraph> paragraphsOf(const TextBody& body) {
    std::vector<Paragraph> paragraphs(1);
    for (const TextRun& run : body.runs) {
        const QStringList parts = run.text.split(u'\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                paragraphs.back().end = run.font;
                paragraphs.emplace_back();
            }
            const QString text = QString(parts[i]).remove(u'\r');
            if (!text.isEmpty())
                paragraphs.back().runs.push_back({text, run.font});
        }
    }
    paragraphs.back().end = body.runs.empty() ? body.endFont : body.runs.back().font;
    return paragraphs;
}

// One function per element, in the schema's order.
class DrawingWriter {
public:
    DrawingWriter(const SheetGeometry& geometry, DrawingPart& part)
        : geometry_(geometry)
        , part_(part) {}

    void wsDr(const Shapes& shapes) {
        w_.startElement("xdr:wsDr");
        w_.attribute("xmlns:xdr", kXdr);
        w_.attribute("xmlns:a", kA);
        w_.attribute("xmlns:r", kR);
        for (const NodePtr& node : shapes.topLevel())
            twoCellAnchor(*node);
        w_.endElement();
        part_.xml = w_.endDocument();
    }

private:
    void twoCellAnchor(const ShapeNode& node) {
        w_.startElement("xdr:twoCellAnchor");
        if (node.placement == Placement::Move)
            w_.attribute("editAs", "oneCell");
        else if (node.placement == Placement::FreeFloating)
            w_.attribute("editAs", "absolute");
        CellAnchor anchor = anchorOf(anchorBox(node.frame), geometry_);
        Frame frame = node.frame;
        if (const ReadPlacement* read = placedAsRead(node, anchor)) {
            anchor = {markerOf(read->from), markerOf(read->to)};
            if (read->frameBox != Box{})
                frame.box = read->frameBox;
        }
        marker("xdr:from", anchor.from);
        marker("xdr:to", anchor.to);
        shape(node, frame);
        clientData();
        w_.endElement();
    }

    static CellMarker markerOf(const ReadPlacement::Corner& c) {
        return {c.column, c.columnOffset, c.row, c.rowOffset};
    }

    // The placement the file gave the shape, while the shape keeps the box it had then and the
    // cells under it lie where they lay (its anchor now is the one read, to the unit).
    static const ReadPlacement* placedAsRead(const ShapeNode& node, const CellAnchor& anchor) {
        if (!node.asRead || node.asRead->box != node.frame.box)
            return nullptr;
        const auto same = [](const CellMarker& now, const ReadPlacement::Corner& read) {
            return now.column == read.column && now.row == read.row &&
                   std::llabs(toEmu(now.columnOffset) - toEmu(read.columnOffset)) <= 1 &&
                   std::llabs(toEmu(now.rowOffset) - toEmu(read.rowOffset)) <= 1;
        };
        return same(anchor.from, node.asRead->from) && same(anchor.to, node.asRead->to)
                   ? node.asRead.get()
                   : nullptr;
    }

    void marker(const char* element, const CellMarker& m) {
        w_.startElement(element);
        w_.textElement("xdr:col", qint64(m.column - 1));
        w_.textElement("xdr:colOff", qint64(toEmu(m.columnOffset)));
        w_.textElement("xdr:row", qint64(m.row - 1));
        w_.textElement("xdr:rowOff", qint64(toEmu(m.rowOffset)));
        w_.endElement();
    }

    // A shape with its frame: the node's own, or for a top-level shape the one the file gave.
    void shape(const ShapeNode& node, const Frame& frame) {
        switch (node.kind) {
        case NodeKind::AutoShape:
        case NodeKind::TextBox:
            sp(node, frame);
            break;
        case NodeKind::Line:
            cxnSp(node, frame);
            break;
        case NodeKind::Picture:
            pic(node, frame);
            break;
        case NodeKind::Group:
            grpSp(node, frame);
            break;
        }
    }

    void sp(const ShapeNode& node, const Frame& frame) {
        w_.startElement("xdr:sp");
        w_.startElement("xdr:nvSpPr");
        cNvPr(node);
        w_.startElement("xdr:cNvSpPr");
        if (node.kind == NodeKind::TextBox)
            w_.attribute("txBox", "1");
        w_.endElement();
        w_.endElement();
        spPr(node, frame);
        if (node.text)
            txBody(*node.text);
        w_.endElement();
    }

    void cxnSp(const ShapeNode& node, const Frame& frame) {
        w_.startElement("xdr:cxnSp");
        w_.startElement("xdr:nvCxnSpPr");
        cNvPr(node);
        w_.emptyElement("xdr:cNvCxnSpPr");
        w_.endElement();
        spPr(node, frame);
        w_.endElement();
    }

    void pic(const ShapeNode& node, const Frame& frame) {
        w_.startElement("xdr:pic");
        w_.startElement("xdr:nvPicPr");
        cNvPr(node);
        w_.startElement("xdr:cNvPicPr");
        w_.emptyElement("a:picLocks");
        w_.attribute("noChangeAspect", "1");
        w_.endElement();
        w_.endElement();
        blipFill(node);
        spPr(node, frame);
        w_.endElement();
    }

    void grpSp(const ShapeNode& node, const Frame& frame) {
        w_.startElement("xdr:grpSp");
        w_.startElement("xdr:nvGrpSpPr");
        cNvPr(node);
        w_.emptyElement("xdr:cNvGrpSpPr");
        w_.endElement();
        w_.startElement("xdr:grpSpPr");
        xfrm(frame, &node.childBox);
        w_.endElement();
        for (const NodePtr& child : node.children)
            shape(*child, child->frame);
        w_.endElement();
    }

    void cNvPr(const ShapeNode& node) {
        if (!node.link) {
            w_.emptyElement("xdr:cNvPr");
            cNvPrAttributes(node);
            return;
        }
        w_.startElement("xdr:cNvPr");
        cNvPrAttributes(node);
        hlinkClick(*node.link);
        w_.endElement();
    }

    void cNvPrAttributes(const ShapeNode& node) {
        w_.attribute("id", qint64(node.id));
        w_.attribute("name", xmlSafe(node.name));
        if (!node.visible)
            w_.attribute("hidden", "1");
    }

    void hlinkClick(const ShapeLink& link) {
        w_.emptyElement("a:hlinkClick");
        w_.attribute("r:id", linkId(link));
        if (!link.tooltip.isEmpty())
            w_.attribute("tooltip", xmlSafe(link.tooltip));
    }

    void blipFill(const ShapeNode& node) {
        w_.startElement("xdr:blipFill");
        w_.emptyElement("a:blip");
        if (!node.image.isEmpty()) // a picture whose image could not be read keeps no link
            w_.attribute("r:embed", mediaId(node.image));
        w_.startElement("a:stretch");
        w_.emptyElement("a:fillRect");
        w_.endElement();
        w_.endElement();
    }

    void spPr(const ShapeNode& node, const Frame& frame) {
        w_.startElement("xdr:spPr");
        xfrm(frame, nullptr);
        prstGeom(node);
        if (node.kind != NodeKind::Line)
            fill(node.fill);
        ln(node.line);
        w_.endElement();
    }

    // a:xfrm, with the child space for a group.
    void xfrm(const Frame& frame, const Box* childBox) {
        w_.startElement("a:xfrm");
        if (const qint64 rot = angleUnits(frame.rotation))
            w_.attribute("rot", qint64(rot));
        if (frame.flipH)
            w_.attribute("flipH", "1");
        if (frame.flipV)
            w_.attribute("flipV", "1");
        pointElement("a:off", "x", "y", frame.box.left, frame.box.top);
        pointElement("a:ext", "cx", "cy", frame.box.width, frame.box.height);
        if (childBox) {
            pointElement("a:chOff", "x", "y", childBox->left, childBox->top);
            pointElement("a:chExt", "cx", "cy", childBox->width, childBox->height);
        }
        w_.endElement();
    }

    void pointElement(const char* element, const char* xName, const char* yName, double x,
                      double y) {
        w_.emptyElement(element);
        w_.attribute(xName, qint64(toEmu(x)));
        w_.attribute(yName, qint64(toEmu(y)));
    }

    void prstGeom(const ShapeNode& node) {
        const PresetShape* preset =
            node.kind == NodeKind::AutoShape ? presetByType(node.autoShapeType) : nullptr;
        QStringView name = u"rect";
        if (node.kind == NodeKind::Line)
            name = u"line";
        else if (preset)
            name = preset->drawingName;
        else if (!node.unknownPreset.isEmpty())
            name = node.unknownPreset;
        w_.startElement("a:prstGeom");
        w_.attribute("prst", name);
        w_.startElement("a:avLst");
        if (preset) {
            const size_t n = std::min(node.adjustments.size(), preset->adjustmentNames.size());
            for (size_t i = 0; i < n; ++i) {
                w_.emptyElement("a:gd");
                w_.attribute("name", preset->adjustmentNames[i]);
                w_.attribute("fmla",
                             u"val "_s + QString::number(percentUnits(node.adjustments[i])));
            }
        }
        w_.endElement();
        w_.endElement();
    }

    void fill(const FillSpec& spec) {
        if (spec.visible)
            solidFill(spec.foreColor.rgb, spec.transparency);
        else
            w_.emptyElement("a:noFill");
    }

    void solidFill(int rgb, double transparency) {
        w_.startElement("a:solidFill");
        srgbClr(rgb, transparency);
        w_.endElement();
    }

    void srgbClr(int rgb, double transparency) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        const char hex[] = {kDigits[(redOf(rgb) >> 4) & 15],
                            kDigits[redOf(rgb) & 15],
                            kDigits[(greenOf(rgb) >> 4) & 15],
                            kDigits[greenOf(rgb) & 15],
                            kDigits[(blueOf(rgb) >> 4) & 15],
                            kDigits[blueOf(rgb) & 15],
                            0};
        if (transparency <= 0) {
            w_.emptyElement("a:srgbClr");
            w_.attribute("val", hex);
            return;
        }
        w_.startElement("a:srgbClr");
        w_.attribute("val", hex);
        w_.emptyElement("a:alpha");
        w_.attribute("val", qint64(percentUnits(1 - transparency)));
        w_.endElement();
    }

    void ln(const LineSpec& spec) {
        w_.startElement("a:ln");
        if (!spec.visible) {
            w_.emptyElement("a:noFill");
            w_.endElement();
            return;
        }
        w_.attribute("w", qint64(toEmu(spec.weight)));
        w_.attribute("cmpd", compoundName(spec.style).value_or(u"sng"));
        solidFill(spec.foreColor.rgb, spec.transparency);
        w_.emptyElement("a:prstDash");
        w_.attribute("val", dashName(spec.dashStyle).value_or(u"solid"));
        w_.endElement();
    }

    void txBody(const TextBody& body) {
        w_.startElement("xdr:txBody");
        bodyPr(body);
        w_.emptyElement("a:lstStyle");
        for (const Paragraph& p : paragraphsOf(body))
            paragraph(p, body);
        w_.endElement();
    }

    void bodyPr(const TextBody& body) {
        w_.startElement("a:bodyPr");
        w_.attribute("vertOverflow", "clip");
        w_.attribute("horzOverflow", "clip");
        w_.attribute("vert", verticalTextName(body.orientation).value_or(u"horz"));
        w_.attribute("wrap", body.wordWrap && !body.autoSize ? "square" : "none");
        w_.attribute("lIns", qint64(toEmu(body.marginLeft)));
        w_.attribute("tIns", qint64(toEmu(body.marginTop)));
        w_.attribute("rIns", qint64(toEmu(body.marginRight)));
        w_.attribute("bIns", qint64(toEmu(body.marginBottom)));
        w_.attribute("rtlCol", "0");
        w_.attribute("anchor", anchorName(body.verticalAlignment).value_or(u"t"));
        w_.emptyElement(body.autoSize ? "a:spAutoFit" : "a:noAutofit");
        w_.endElement();
    }

    void paragraph(const Paragraph& p, const TextBody& body) {
        w_.startElement("a:p");
        const bool spaced = body.lineSpacingPoints || body.lineSpacing != 1;
        if (spaced)
            w_.startElement("a:pPr");
        else
            w_.emptyElement("a:pPr");
        w_.attribute("algn", paragraphAlignName(body.horizontalAlignment).value_or(u"l"));
        if (body.readingOrder == ReadingOrder::RightToLeft)
            w_.attribute("rtl", "1");
        if (spaced) {
            w_.startElement("a:lnSpc");
            if (body.lineSpacingPoints) {
                w_.emptyElement("a:spcPts");
                w_.attribute("val", qint64(std::llround(*body.lineSpacingPoints * 100)));
            } else {
                w_.emptyElement("a:spcPct");
                w_.attribute("val", qint64(std::llround(body.lineSpacing * 100000)));
            }
            w_.endElement();
            w_.endElement();
        }
        for (const TextRun& run : p.runs) {
            w_.startElement("a:r");
            rPr("a:rPr", run.font);
            w_.textElement("a:t", xmlSafe(run.text));
            w_.endElement();
        }
        rPr("a:endParaRPr", p.end);
        w_.endElement();
    }

    // a:rPr and a:endParaRPr share their type.
    void rPr(const char* element, const FontSpec& font) {
        w_.startElement(element);
        w_.attribute("lang", "ja-JP");
        w_.attribute("altLang", "en-US");
        w_.attribute("sz", qint64(std::llround(font.size * kFontSizeUnitsPerPoint)));
        w_.attribute("b", font.bold ? "1" : "0");
        w_.attribute("i", font.italic ? "1" : "0");
        if (font.underline != Underline::None)
            w_.attribute("u", underlineName(font.underline).value_or(u"sng"));
        if (font.strikethrough)
            w_.attribute("strike", "sngStrike");
        if (font.baseline != 0)
            w_.attribute("baseline", qint64(font.baseline * 1000));
        if (font.color)
            solidFill(*font.color, 0);
        w_.emptyElement("a:latin");
        w_.attribute("typeface", xmlSafe(font.name));
        w_.emptyElement("a:ea");
        w_.attribute("typeface", xmlSafe(font.name));
        w_.endElement();
    }

    void clientData() { w_.emptyElement("xdr:clientData"); }

    QString mediaId(const QByteArray& bytes) {
        if (const auto it = mediaIds_.constFind(bytes); it != mediaIds_.cend())
            return *it;
        const ImageFileType type =
            imageFileType(bytes).value_or(ImageFileType{u"png"_s, u"image/png"_s});
        const QString id = nextRelationshipId();
        part_.media.push_back({id, bytes, type.extension, type.contentType});
        mediaIds_.insert(bytes, id);
        return id;
    }

    // Each shape's hyperlink has a relationship of its own, as the application writes them.
    QString linkId(const ShapeLink& link) {
        const QString id = nextRelationshipId();
        part_.links.push_back({id, link.target, link.external});
        return id;
    }

    // Pictures and hyperlinks are numbered in one run: "rId1" …
    QString nextRelationshipId() const {
        return u"rId"_s + QString::number(part_.media.size() + part_.links.size() + 1);
    }

    const SheetGeometry& geometry_;
    DrawingPart& part_;
    NestedXmlWriter w_{XmlEscapes::Xml}; // DrawingML has no "_xHHHH_" escapes
    QHash<QByteArray, QString> mediaIds_;
};

} // namespace

DrawingPart writeDrawing(const Shapes& shapes, const SheetGeometry& geometry) {
    DrawingPart part;
    DrawingWriter(geometry, part).wsDr(shapes);
    return part;
}

} // namespace xl::drawing
