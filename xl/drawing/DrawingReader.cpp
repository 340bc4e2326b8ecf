#include "xl/core/CellAddress.h"
#include "xl/core/Error.h"
#include "xl/drawing/CellAnchor.h"
#include "xl/drawing/DrawingColors.h"
#include "xl/drawing/DrawingNames.h"
#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/DrawingUnits.h"
#include "xl/drawing/PresetShapes.h"
#include "xl/drawing/Shapes.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

// A colour as DrawingML gives it, with its alpha turned into a transparency.
struct ReadColor {
    int rgb = kBlack;
    double transparency = 0;
};

bool isTrue(QStringView v) {
    return v == u"1" || v == u"true";
}

Placement placementOf(QStringView editAs) {
    if (editAs == u"oneCell")
        return Placement::Move;
    if (editAs == u"absolute")
        return Placement::FreeFloating;
    return Placement::MoveAndSize;
}

// What a shape's style (xdr:style) gives where its properties say nothing.
struct StyleRefs {
    int lineIndex = 0;
    std::optional<ReadColor> lineColor;
    int fillIndex = 0;
    std::optional<ReadColor> fillColor;
    std::optional<ReadColor> fontColor;
};

// How deep groups may nest: the application's own drawings stay far below, and the reader recurses
// once per level, so a hostile file must not take it deeper than the stack allows.
constexpr int kMaxGroupDepth = 100;

// Line widths of the theme's line styles 1 to 3, in points.
constexpr std::array<double, 3> kThemeLineWidths = {0.75, 2.0, 3.0};

class DrawingReader {
public:
    DrawingReader(QByteArrayView xml, const SheetGeometry& geometry, const MediaResolver& media)
        : r_(xml.toByteArray())
        , geometry_(geometry)
        , media_(media) {}

    std::vector<NodePtr> read() {
        std::vector<NodePtr> shapes;
        if (!readRootElement() || r_.name() != u"wsDr")
            failRead(u"the root element is not a drawing"_s);
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"twoCellAnchor" || name == u"oneCellAnchor" || name == u"absoluteAnchor")
                anchor(shapes);
            else
                r_.skipCurrentElement();
        }
        if (r_.hasError())
            failRead(r_.errorString());
        return shapes;
    }

private:
    [[noreturn]] static void failRead(const QString& why) {
        fail(ErrorNumber::ApplicationDefined, u"The drawing part cannot be read: %1."_s.arg(why));
    }

    // Moves to the root element, refusing a document type declaration: no drawing has one, and
    // it is the door to entity expansion (Qt's reader expands internal entities).
    bool readRootElement() {
        while (!r_.atEnd()) {
            const QXmlStreamReader::TokenType token = r_.readNext();
            if (token == QXmlStreamReader::DTD)
                failRead(u"a document type declaration is not allowed"_s);
            if (token == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    }

    // Which properties the file states; the others come from the style.
    struct Explicit {
        bool fill = false;
        bool line = false;
    };

    QString attribute(QLatin1StringView name) const {
        return r_.attributes().value(name).toString();
    }
    qint64 emuAttribute(QLatin1StringView name) const {
        return r_.attributes().value(name).toLongLong();
    }

    // --- anchors ---

    void anchor(std::vector<NodePtr>& shapes) {
        const QStringView kind = r_.name();
        const Placement placement = kind == u"absoluteAnchor" ? Placement::FreeFloating
                                    : kind == u"oneCellAnchor"
                                        ? Placement::Move
                                        : placementOf(r_.attributes().value("editAs"_L1));
        std::optional<CellMarker> from;
        std::optional<CellMarker> to;
        std::optional<Point> position;
        std::optional<Point> extent;
        NodePtr node;
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"from")
                from = marker();
            else if (name == u"to")
                to = marker();
            else if (name == u"pos")
                position = pointAttributes("x"_L1, "y"_L1);
            else if (name == u"ext")
                extent = pointAttributes("cx"_L1, "cy"_L1);
            else if (name == u"AlternateContent")
                node = alternateContent().value_or(node);
            else if (NodePtr n = shapeElement())
                node = n;
        }
        if (!node)
            return;
        // The anchor places the shape, as the application takes it; the box is the one of the
        // shape's frame, exchanged back for shapes anchored turned.
        std::optional<Box> box;
        if (from && to)
            box = boxOf({*from, *to}, geometry_);
        else if (from && extent)
            box =
                Box{pointOf(*from, geometry_).x, pointOf(*from, geometry_).y, extent->x, extent->y};
        else if (position && extent)
            box = Box{position->x, position->y, extent->x, extent->y};
        if (box) {
            node->frame.box = anchorsSwapped(node->frame.rotation)
                                  ? Box::centredAt(box->centre(), box->height, box->width)
                                  : *box;
        }
        node->placement = placement;
        shapes.push_back(node);
    }

    CellMarker marker() {
        CellMarker m;
        while (r_.readNextStartElement()) {
            const QString name = r_.name().toString(); // reading the text moves past it
            const qint64 v = r_.readElementText().trimmed().toLongLong();
            if (name == u"col")
                m.column = static_cast<int>(std::clamp<qint64>(v, 0, kMaxColumns - 1)) + 1;
            else if (name == u"colOff")
                m.columnOffset = fromEmu(v);
            else if (name == u"row")
                m.row = static_cast<int>(std::clamp<qint64>(v, 0, kMaxRows - 1)) + 1;
            else if (name == u"rowOff")
                m.rowOffset = fromEmu(v);
        }
        return m;
    }

    Point pointAttributes(QLatin1StringView x, QLatin1StringView y) {
        const Point p{fromEmu(emuAttribute(x)), fromEmu(emuAttribute(y))};
        r_.skipCurrentElement();
        return p;
    }

    // The Fallback of an mc:AlternateContent if it has one, else its first Choice.
    std::optional<NodePtr> alternateContent() {
        std::optional<NodePtr> chosen;
        while (r_.readNextStartElement()) {
            const bool fallback = r_.name() == u"Fallback";
            if (chosen && !fallback) {
                r_.skipCurrentElement();
                continue;
            }
            while (r_.readNextStartElement())
                if (NodePtr n = shapeElement())
                    chosen = n;
        }
        return chosen;
    }

    // --- shapes ---

    // Reads the element at the reader if it is a shape; skips it and gives null otherwise.
    NodePtr shapeElement() {
        const QStringView name = r_.name();
        if (name == u"sp")
            return sp();
        if (name == u"grpSp")
            return grpSp();
        if (name == u"cxnSp")
            return sp();
        if (name == u"pic")
            return pic();
        r_.skipCurrentElement();
        return nullptr;
    }

    NodePtr sp() {
        auto n = std::make_shared<ShapeNode>();
        bool textBox = false;
        QString prst = u"rect"_s;
        Explicit given;
        StyleRefs style;
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"nvSpPr" || name == u"nvCxnSpPr")
                nonVisual(*n, &textBox);
            else if (name == u"spPr")
                shapeProperties(*n, prst, given);
            else if (name == u"style")
                style = styleRefs();
            else if (name == u"txBody")
                n->text = textBody(style.fontColor);
            else
                r_.skipCurrentElement();
        }
        const PresetShape* preset = presetByDrawingName(prst);
        if (textBox) {
            n->kind = NodeKind::TextBox;
        } else if (prst == u"line" || prst.startsWith(u"straightConnector")) {
            n->kind = NodeKind::Line;
            n->text.reset();
        } else {
            n->kind = NodeKind::AutoShape;
            n->autoShapeType = preset ? preset->type : AutoShape::NotPrimitive;
            if (!preset)
                n->unknownPreset = prst;
            completeAdjustments(*n, preset);
        }
        if (n->kind != NodeKind::Line && !n->text)
            n->text = TextBody{};
        applyStyle(*n, given, style);
        return n;
    }

    NodePtr pic() {
        auto n = std::make_shared<ShapeNode>();
        n->kind = NodeKind::Picture;
        QString prst;
        Explicit given;
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"nvPicPr")
                nonVisual(*n, nullptr);
            else if (name == u"blipFill")
                blipFill(*n);
            else if (name == u"spPr")
                shapeProperties(*n, prst, given);
            else
                r_.skipCurrentElement();
        }
        applyStyle(*n, given, StyleRefs{});
        return n;
    }

    NodePtr grpSp() {
        if (groupDepth_ >= kMaxGroupDepth)
            failRead(u"groups are nested more than %1 deep"_s.arg(kMaxGroupDepth));
        ++groupDepth_;
        const struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{groupDepth_};
        auto n = std::make_shared<ShapeNode>();
        n->kind = NodeKind::Group;
        n->autoShapeType = AutoShape::Mixed;
        n->fill.visible = false;
        n->line.visible = false;
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"nvGrpSpPr") {
                nonVisual(*n, nullptr);
            } else if (name == u"grpSpPr") {
                while (r_.readNextStartElement()) {
                    if (r_.name() == u"xfrm")
                        xfrm(n->frame, &n->childBox);
                    else
                        r_.skipCurrentElement();
                }
            } else if (name == u"AlternateContent") {
                if (const auto child = alternateContent())
                    adoptChild(*n, *child);
            } else if (NodePtr child = shapeElement()) {
                adoptChild(*n, child);
            }
        }
        return n;
    }

    static void adoptChild(ShapeNode& group, const NodePtr& child) {
        child->parent = &group;
        group.children.push_back(child);
    }

    void nonVisual(ShapeNode& n, bool* textBox) {
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"cNvPr") {
                n.id = r_.attributes().value("id"_L1).toInt();
                n.name = attribute("name"_L1);
                n.visible = !isTrue(r_.attributes().value("hidden"_L1));
            } else if (name == u"cNvSpPr" && textBox) {
                *textBox = isTrue(r_.attributes().value("txBox"_L1));
            }
            r_.skipCurrentElement();
        }
    }

    void blipFill(ShapeNode& n) {
        while (r_.readNextStartElement()) {
            if (r_.name() == u"blip") {
                const QString id =
                    r_.attributes()
                        .value(
                            "http://schemas.openxmlformats.org/officeDocument/2006/relationships"_L1,
                            "embed"_L1)
                        .toString();
                if (media_)
                    n.image = media_(id).value_or(QByteArray());
            }
            r_.skipCurrentElement();
        }
    }

    void shapeProperties(ShapeNode& n, QString& prst, Explicit& given) {
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"xfrm") {
                xfrm(n.frame, nullptr);
            } else if (name == u"prstGeom") {
                prst = attribute("prst"_L1);
                readGuides();
            } else if (name == u"noFill") {
                n.fill.visible = false;
                given.fill = true;
                r_.skipCurrentElement();
            } else if (name == u"solidFill") {
                const ReadColor c = solidFill().value_or(ReadColor{});
                n.fill = {true, {c.rgb, std::nullopt}, n.fill.backColor, c.transparency};
                given.fill = true;
            } else if (name == u"ln") {
                line(n.line);
                given.line = true;
            } else {
                r_.skipCurrentElement();
            }
        }
    }

    void xfrm(Frame& frame, Box* childBox) {
        frame.rotation =
            normalizedDegrees(r_.attributes().value("rot"_L1).toLongLong() / kAngleUnitsPerDegree);
        frame.flipH = isTrue(r_.attributes().value("flipH"_L1));
        frame.flipV = isTrue(r_.attributes().value("flipV"_L1));
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"off") {
                const Point p = pointAttributes("x"_L1, "y"_L1);
                frame.box.left = p.x;
                frame.box.top = p.y;
            } else if (name == u"ext") {
                const Point p = pointAttributes("cx"_L1, "cy"_L1);
                frame.box.width = p.x;
                frame.box.height = p.y;
            } else if (name == u"chOff" && childBox) {
                const Point p = pointAttributes("x"_L1, "y"_L1);
                childBox->left = p.x;
                childBox->top = p.y;
            } else if (name == u"chExt" && childBox) {
                const Point p = pointAttributes("cx"_L1, "cy"_L1);
                childBox->width = p.x;
                childBox->height = p.y;
            } else {
                r_.skipCurrentElement();
            }
        }
    }

    // a:avLst values by guide name; placed by completeAdjustments once the preset is known.
    void readGuides() {
        guides_.clear();
        while (r_.readNextStartElement()) {
            if (r_.name() == u"avLst") {
                while (r_.readNextStartElement()) {
                    if (r_.name() == u"gd") {
                        const QString formula = attribute("fmla"_L1);
                        if (formula.startsWith(u"val "))
                            guides_.emplace_back(attribute("name"_L1),
                                                 formula.mid(4).toDouble() / kAdjustmentScale);
                    }
                    r_.skipCurrentElement();
                }
            } else {
                r_.skipCurrentElement();
            }
        }
    }

    void completeAdjustments(ShapeNode& n, const PresetShape* preset) {
        n.adjustments.clear();
        if (!preset)
            return;
        n.adjustments.assign(preset->adjustments.begin(), preset->adjustments.end());
        for (size_t i = 0; i < preset->adjustmentNames.size(); ++i)
            for (const auto& [name, value] : guides_)
                if (name == preset->adjustmentNames[i])
                    n.adjustments[i] = value;
    }

    void line(LineSpec& spec) {
        spec.visible = true;
        if (r_.attributes().hasAttribute("w"_L1))
            spec.weight = fromEmu(emuAttribute("w"_L1));
        spec.style = compoundFromName(r_.attributes().value("cmpd"_L1)).value_or(LineStyle::Single);
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"noFill") {
                spec.visible = false;
                r_.skipCurrentElement();
            } else if (name == u"solidFill") {
                const ReadColor c = solidFill().value_or(ReadColor{});
                spec.foreColor = {c.rgb, std::nullopt};
                spec.transparency = c.transparency;
            } else if (name == u"prstDash") {
                spec.dashStyle =
                    dashFromName(r_.attributes().value("val"_L1)).value_or(LineDash::Solid);
                r_.skipCurrentElement();
            } else {
                r_.skipCurrentElement();
            }
        }
    }

    StyleRefs styleRefs() {
        StyleRefs s;
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            const int index = r_.attributes().value("idx"_L1).toInt();
            if (name == u"lnRef") {
                s.lineIndex = index;
                s.lineColor = colorInside();
            } else if (name == u"fillRef") {
                s.fillIndex = index;
                s.fillColor = colorInside();
            } else if (name == u"fontRef") {
                s.fontColor = colorInside();
            } else {
                r_.skipCurrentElement();
            }
        }
        return s;
    }

    static void applyStyle(ShapeNode& n, const Explicit& given, const StyleRefs& style) {
        if (!given.fill) {
            n.fill.visible = style.fillIndex > 0 && style.fillColor;
            if (style.fillColor)
                n.fill.foreColor = {style.fillColor->rgb, std::nullopt};
        }
        if (!given.line) {
            n.line.visible = style.lineIndex > 0 && style.lineColor;
            if (style.lineColor)
                n.line.foreColor = {style.lineColor->rgb, std::nullopt};
            if (style.lineIndex > 0)
                n.line.weight = kThemeLineWidths[static_cast<size_t>(
                    std::min<int>(style.lineIndex, kThemeLineWidths.size()) - 1)];
        }
    }

    // --- colours ---

    // The colour element inside the current element, which is consumed.
    std::optional<ReadColor> colorInside() {
        std::optional<ReadColor> c;
        while (r_.readNextStartElement())
            c = colorElement();
        return c;
    }

    std::optional<ReadColor> solidFill() { return colorInside(); }

    std::optional<ReadColor> colorElement() {
        const QStringView name = r_.name();
        std::optional<int> rgb;
        if (name == u"srgbClr")
            rgb = colorFromHex(r_.attributes().value("val"_L1));
        else if (name == u"sysClr")
            rgb = colorFromHex(r_.attributes().value("lastClr"_L1));
        else if (name == u"schemeClr")
            rgb = themeColor(r_.attributes().value("val"_L1));
        else if (name == u"prstClr")
            rgb = presetColor(r_.attributes().value("val"_L1));
        ReadColor c{rgb.value_or(kBlack), 0};
        double lumMod = 1;
        double lumOff = 0;
        while (r_.readNextStartElement()) {
            const QStringView modifier = r_.name();
            const double v = r_.attributes().value("val"_L1).toDouble() / kPercentUnits;
            if (modifier == u"alpha")
                c.transparency = std::clamp(1 - v, 0.0, 1.0);
            else if (modifier == u"lumMod")
                lumMod = v;
            else if (modifier == u"lumOff")
                lumOff = v;
            else if (modifier == u"shade")
                c.rgb = shaded(c.rgb, v);
            else if (modifier == u"tint")
                c.rgb = tinted(c.rgb, v);
            r_.skipCurrentElement();
        }
        if (lumMod != 1 || lumOff != 0)
            c.rgb = withLightness(c.rgb, lumMod, lumOff);
        if (!rgb)
            return std::nullopt;
        return c;
    }

    // --- text ---

    TextBody textBody(std::optional<ReadColor> styleFontColor) {
        TextBody body;
        FontSpec base;
        if (styleFontColor)
            base.color = styleFontColor->rgb;
        bool first = true;
        FontSpec paragraphEnd = base;
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"bodyPr") {
                bodyProperties(body);
            } else if (name == u"p") {
                if (!first)
                    body.append(u"\n"_s, paragraphEnd);
                paragraphEnd = paragraph(body, base, first);
                first = false;
            } else {
                r_.skipCurrentElement();
            }
        }
        body.endFont = paragraphEnd;
        return body;
    }

    void bodyProperties(TextBody& body) {
        const QXmlStreamAttributes a = r_.attributes();
        body.orientation =
            verticalTextFromName(a.value("vert"_L1)).value_or(TextOrientation::Horizontal);
        body.verticalAlignment = anchorFromName(a.value("anchor"_L1)).value_or(Align::Top);
        auto inset = [&](QLatin1StringView name, double fallback) {
            return a.hasAttribute(name) ? fromEmu(a.value(name).toLongLong()) : fallback;
        };
        body.marginLeft = inset("lIns"_L1, body.marginLeft);
        body.marginTop = inset("tIns"_L1, body.marginTop);
        body.marginRight = inset("rIns"_L1, body.marginRight);
        body.marginBottom = inset("bIns"_L1, body.marginBottom);
        const bool unwrapped = a.value("wrap"_L1) == u"none";
        body.autoSize = false;
        while (r_.readNextStartElement()) {
            if (r_.name() == u"spAutoFit")
                body.autoSize = true;
            r_.skipCurrentElement();
        }
        // Frames that fit their text are written unwrapped; their wrap setting has no effect.
        body.wordWrap = !unwrapped || body.autoSize;
    }

    // Reads one a:p into the body; gives the font of its end.
    FontSpec paragraph(TextBody& body, const FontSpec& base, bool first) {
        std::optional<FontSpec> end;
        FontSpec last = base;
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"pPr") {
                if (first) {
                    body.horizontalAlignment =
                        paragraphAlignFromName(r_.attributes().value("algn"_L1))
                            .value_or(Align::Left);
                    if (isTrue(r_.attributes().value("rtl"_L1)))
                        body.readingOrder = ReadingOrder::RightToLeft;
                }
                r_.skipCurrentElement();
            } else if (name == u"r" || name == u"fld") {
                FontSpec font = base;
                QString text;
                while (r_.readNextStartElement()) {
                    if (r_.name() == u"rPr")
                        font = runProperties(base);
                    else if (r_.name() == u"t")
                        text = r_.readElementText();
                    else
                        r_.skipCurrentElement();
                }
                body.append(text, font);
                last = font;
            } else if (name == u"br") {
                FontSpec font = base;
                while (r_.readNextStartElement()) {
                    if (r_.name() == u"rPr")
                        font = runProperties(base);
                    else
                        r_.skipCurrentElement();
                }
                body.append(u"\n"_s, font);
            } else if (name == u"endParaRPr") {
                end = runProperties(base);
            } else {
                r_.skipCurrentElement();
            }
        }
        return end.value_or(last);
    }

    FontSpec runProperties(const FontSpec& base) {
        FontSpec f = base;
        const QXmlStreamAttributes a = r_.attributes();
        if (a.hasAttribute("sz"_L1))
            f.size = a.value("sz"_L1).toDouble() / kFontSizeUnitsPerPoint;
        if (a.hasAttribute("b"_L1))
            f.bold = isTrue(a.value("b"_L1));
        if (a.hasAttribute("i"_L1))
            f.italic = isTrue(a.value("i"_L1));
        if (a.hasAttribute("u"_L1))
            f.underline = underlineFromName(a.value("u"_L1)).value_or(Underline::Single);
        if (a.hasAttribute("strike"_L1))
            f.strikethrough = a.value("strike"_L1) != u"noStrike";
        if (a.hasAttribute("baseline"_L1))
            f.baseline = static_cast<int>(a.value("baseline"_L1).toInt() / 1000);
        std::optional<QString> latin;
        std::optional<QString> eastAsian;
        while (r_.readNextStartElement()) {
            const QStringView name = r_.name();
            if (name == u"solidFill") {
                if (const auto c = solidFill())
                    f.color = c->rgb;
                continue;
            }
            const QString typeface = attribute("typeface"_L1);
            const bool themeFont = typeface.startsWith(u'+') || typeface.isEmpty();
            if (name == u"latin" && !themeFont)
                latin = typeface;
            else if (name == u"ea" && !themeFont)
                eastAsian = typeface;
            r_.skipCurrentElement();
        }
        if (latin)
            f.name = *latin;
        else if (eastAsian)
            f.name = *eastAsian;
        return f;
    }

    QXmlStreamReader r_;
    const SheetGeometry& geometry_;
    const MediaResolver& media_;
    std::vector<std::pair<QString, double>> guides_;
    int groupDepth_ = 0;
};

} // namespace

void readDrawing(QByteArrayView xml, const SheetGeometry& geometry, const MediaResolver& media,
                 Shapes& shapes) {
    for (NodePtr& tree : DrawingReader(xml, geometry, media).read())
        shapes.adopt(std::move(tree));
}

} // namespace xl::drawing
