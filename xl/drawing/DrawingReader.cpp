#include "xl/core/CellAddress.h"
#include "xl/core/Error.h"
#include "xl/core/RepeatedElements.h"
#include "xl/core/XmlReader.h"
#include "xl/drawing/CellAnchor.h"
#include "xl/drawing/DrawingColors.h"
#include "xl/drawing/DrawingNames.h"
#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/DrawingUnits.h"
#include "xl/drawing/PresetShapes.h"
#include "xl/drawing/Shapes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

// Fails with the error of a drawing part that cannot be read, saying why.
[[noreturn]] void failDrawingRead(const QString& why) {
    fail(ErrorNumber::ApplicationDefined, u"The drawing part cannot be read: %1."_s.arg(why));
}

// The same message for a fault of the part's XML (`why` ends a sentence).
QString malformedDrawing(const QString&, int line, const QString& why) {
    return u"The drawing part cannot be read: line %1: %2"_s.arg(line).arg(why);
}

// Digits with a sign or a point only: the forms whose value every conversion agrees on.
bool isPlainNumber(QByteArrayView v) {
    return !v.isEmpty() && std::all_of(v.begin(), v.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

// Digits after at most a '-', too few to overflow: read in one pass, as std::from_chars reads them.
template <typename Integer> std::optional<Integer> shortInteger(QByteArrayView v) {
    const bool negative = !v.isEmpty() && v[0] == '-';
    const qsizetype digits = v.size() - (negative ? 1 : 0);
    if (digits < 1 || digits > std::numeric_limits<Integer>::digits10)
        return std::nullopt;
    Integer n = 0;
    for (qsizetype i = negative ? 1 : 0; i < v.size(); ++i) {
        const unsigned digit = unsigned(static_cast<unsigned char>(v[i])) - unsigned('0');
        if (digit > 9)
            return std::nullopt;
        n = n * 10 + Integer(digit);
    }
    return negative ? -n : n;
}

template <typename Number> std::optional<Number> plainNumber(QByteArrayView v) {
    if constexpr (std::is_integral_v<Number>) {
        if (const auto n = shortInteger<Number>(v)) // the common EMU offset or id
            return n;
    }
    Number n{};
    if (!isPlainNumber(v))
        return std::nullopt;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size())
        return std::nullopt;
    return n;
}

// The same for text already decoded (short: a number's).
template <typename Number> std::optional<Number> plainNumber(QStringView text) {
    char bytes[32];
    if (text.size() > qsizetype(sizeof bytes))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0x7F)
            return std::nullopt;
        bytes[i] = char(text[i].unicode());
    }
    return plainNumber<Number>(QByteArrayView(bytes, text.size()));
}

// A number as QStringView's toLongLong and toDouble read it (0 when it is none), the plain
// decimal forms without going through the locale.
qint64 integerOf(QStringView text) {
    if (const auto n = plainNumber<qint64>(text))
        return *n;
    return text.toLongLong();
}

double decimalOf(QStringView text) {
    if (const auto n = plainNumber<double>(text))
        return *n;
    return text.toDouble();
}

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
    DrawingReader(QByteArrayView xml, const SheetGeometry& geometry, const MediaResolver& media,
                  const LinkResolver& links)
        : r_(xml, u"drawing"_s, XmlChecks::WellFormed, malformedDrawing)
        , geometry_(geometry)
        , media_(media)
        , links_(links) {}

    std::vector<NodePtr> read() {
        std::vector<NodePtr> shapes;
        r_.enterRoot("wsDr");
        while (r_.nextChild()) {
            if (r_.is("twoCellAnchor") || r_.is("oneCellAnchor") || r_.is("absoluteAnchor"))
                anchor(shapes);
            else
                r_.skip();
        }
        return shapes;
    }

private:
    // Which properties the file states; the others come from the style.
    struct Explicit {
        bool fill = false;
        bool line = false;
    };

    // The current element's attributes by name, as the drawing reads them.

    // The value decoded, in a buffer the next call reuses: for a look-up right away.
    QStringView value(const char* name) {
        const QByteArrayView v = r_.rawAttribute(name);
        if (v.isNull())
            return {};
        // The common value, short ASCII without references or blanks, is widened in place.
        const bool plain = std::all_of(v.begin(), v.end(),
                                       [](char c) { return c >= 0x20 && c < 0x7F && c != '&'; });
        if (plain) {
            scratch_.resize(v.size());
            std::copy(v.begin(), v.end(), reinterpret_cast<char16_t*>(scratch_.data()));
        } else {
            scratch_ = r_.attribute(name);
        }
        return scratch_;
    }
    // The value as a string of its own; a value spelled as the one decoded before (a typeface
    // that every run names) shares that one's string instead of being decoded again.
    QString attribute(const char* name) {
        const QByteArrayView raw = r_.rawAttribute(name);
        if (raw.isEmpty())
            return value(name).toString();
        // The decoded value depends on the raw bytes alone, which stay where they are.
        if (lastRaw_.isNull() || raw != lastRaw_) {
            lastDecoded_ = value(name).toString();
            lastRaw_ = raw;
        }
        return lastDecoded_;
    }
    // Numbers as QStringView's conversions read the value (0 when it is none).
    qint64 toLongLong(const char* name) {
        if (const auto n = plainNumber<qint64>(r_.rawAttribute(name)))
            return *n;
        return value(name).toLongLong();
    }
    int toInt(const char* name) {
        if (const auto n = plainNumber<int>(r_.rawAttribute(name)))
            return *n;
        return value(name).toInt();
    }
    double toDouble(const char* name) {
        if (const auto n = plainNumber<double>(r_.rawAttribute(name)))
            return *n;
        return value(name).toDouble();
    }
    qint64 emuAttribute(const char* name) { return toLongLong(name); }

    // --- anchors ---

    void anchor(std::vector<NodePtr>& shapes) {
        const QByteArrayView kind = r_.name();
        const Placement placement = kind == "absoluteAnchor"  ? Placement::FreeFloating
                                    : kind == "oneCellAnchor" ? Placement::Move
                                                              : placementOf(value("editAs"));
        std::optional<CellMarker> from;
        std::optional<CellMarker> to;
        std::optional<Point> position;
        std::optional<Point> extent;
        NodePtr node;
        while (r_.nextChild()) {
            if (r_.is("from"))
                from = marker();
            else if (r_.is("to"))
                to = marker();
            else if (r_.is("pos"))
                position = pointAttributes("x", "y");
            else if (r_.is("ext"))
                extent = pointAttributes("cx", "cy");
            else if (r_.is("AlternateContent"))
                node = alternateContent().value_or(node);
            else if (NodePtr n = shapeElement())
                node = n;
        }
        if (!node)
            return;
        // The anchor places the shape, as the application takes it; the box is the one of the
        // shape's frame, exchanged back for shapes anchored turned.
        const Box frameBox = node->frame.box; // as the shape's own frame gives it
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
        if (box && from && to)
            node->asRead = std::make_shared<const ReadPlacement>(
                ReadPlacement{node->frame.box,
                              frameBox,
                              {from->column, from->columnOffset, from->row, from->rowOffset},
                              {to->column, to->columnOffset, to->row, to->rowOffset}});
        node->placement = placement;
        shapes.push_back(node);
    }

    CellMarker marker() {
        CellMarker m;
        while (r_.nextChild()) {
            const QByteArrayView name = r_.name(); // a view of the part, kept past the text
            const qint64 v = integerOf(r_.leafText().trimmed());
            if (name == "col")
                m.column = static_cast<int>(std::clamp<qint64>(v, 0, kMaxColumns - 1)) + 1;
            else if (name == "colOff")
                m.columnOffset = fromEmu(v);
            else if (name == "row")
                m.row = static_cast<int>(std::clamp<qint64>(v, 0, kMaxRows - 1)) + 1;
            else if (name == "rowOff")
                m.rowOffset = fromEmu(v);
        }
        return m;
    }

    Point pointAttributes(const char* x, const char* y) {
        const Point p{fromEmu(emuAttribute(x)), fromEmu(emuAttribute(y))};
        r_.skip();
        return p;
    }

    // The Fallback of an mc:AlternateContent if it has one, else its first Choice.
    std::optional<NodePtr> alternateContent() {
        std::optional<NodePtr> chosen;
        while (r_.nextChild()) {
            const bool fallback = r_.is("Fallback");
            if (chosen && !fallback) {
                r_.skip();
                continue;
            }
            while (r_.nextChild())
                if (NodePtr n = shapeElement())
                    chosen = n;
        }
        return chosen;
    }

    // --- shapes ---

    // Reads the element at the reader if it is a shape; skips it and gives null otherwise.
    NodePtr shapeElement() {
        if (r_.is("sp"))
            return sp();
        if (r_.is("grpSp"))
            return grpSp();
        if (r_.is("cxnSp"))
            return sp();
        if (r_.is("pic"))
            return pic();
        r_.skip();
        return nullptr;
    }

    NodePtr sp() {
        auto n = std::make_shared<ShapeNode>();
        bool textBox = false;
        QString prst = u"rect"_s;
        Explicit given;
        StyleRefs style;
        while (r_.nextChild()) {
            if (r_.is("nvSpPr") || r_.is("nvCxnSpPr"))
                nonVisual(*n, &textBox);
            else if (r_.is("spPr"))
                shapeProperties(*n, prst, given);
            else if (r_.is("style"))
                style = styleRefs();
            else if (r_.is("txBody"))
                // A style's font colour is the text's base: such bodies are read each time.
                n->text = style.fontColor ? textBody(style.fontColor)
                                          : textBodies_.read(r_, [&] { return textBody({}); });
            else
                r_.skip();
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
        while (r_.nextChild()) {
            if (r_.is("nvPicPr"))
                nonVisual(*n, nullptr);
            else if (r_.is("blipFill"))
                blipFill(*n);
            else if (r_.is("spPr"))
                shapeProperties(*n, prst, given);
            else
                r_.skip();
        }
        applyStyle(*n, given, StyleRefs{});
        return n;
    }

    NodePtr grpSp() {
        if (groupDepth_ >= kMaxGroupDepth)
            failDrawingRead(u"groups are nested more than %1 deep"_s.arg(kMaxGroupDepth));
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
        while (r_.nextChild()) {
            if (r_.is("nvGrpSpPr")) {
                nonVisual(*n, nullptr);
            } else if (r_.is("grpSpPr")) {
                while (r_.nextChild()) {
                    if (r_.is("xfrm"))
                        xfrm(n->frame, &n->childBox);
                    else
                        r_.skip();
                }
            } else if (r_.is("AlternateContent")) {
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
        while (r_.nextChild()) {
            if (r_.is("cNvPr")) {
                n.id = toInt("id");
                n.name = attribute("name");
                n.visible = !isTrue(value("hidden"));
                while (r_.nextChild()) {
                    if (r_.is("hlinkClick"))
                        n.link = hyperlink();
                    r_.skip();
                }
                continue;
            }
            if (r_.is("cNvSpPr") && textBox)
                *textBox = isTrue(value("txBox"));
            r_.skip();
        }
    }

    // a:hlinkClick: its relationship's target, with the tooltip it gives.
    std::shared_ptr<const ShapeLink> hyperlink() {
        const QString id = r_.attribute(
            "http://schemas.openxmlformats.org/officeDocument/2006/relationships", "id");
        std::optional<ShapeLink> link = links_ && !id.isEmpty() ? links_(id) : std::nullopt;
        if (!link)
            return nullptr;
        link->tooltip = attribute("tooltip");
        return std::make_shared<const ShapeLink>(std::move(*link));
    }

    void blipFill(ShapeNode& n) {
        while (r_.nextChild()) {
            if (r_.is("blip")) {
                const QString id = r_.attribute(
                    "http://schemas.openxmlformats.org/officeDocument/2006/relationships", "embed");
                if (media_)
                    n.image = media_(id).value_or(QByteArray());
            }
            r_.skip();
        }
    }

    void shapeProperties(ShapeNode& n, QString& prst, Explicit& given) {
        while (r_.nextChild()) {
            if (r_.is("xfrm")) {
                xfrm(n.frame, nullptr);
            } else if (r_.is("prstGeom")) {
                auto geometry = geometries_.read(r_, [&] {
                    const QString name = attribute("prst");
                    readGuides();
                    return std::pair(name, guides_);
                });
                prst = std::move(geometry.first);
                guides_ = std::move(geometry.second);
            } else if (r_.is("noFill")) {
                n.fill.visible = false;
                given.fill = true;
                r_.skip();
            } else if (r_.is("solidFill")) {
                const ReadColor c = solidFill().value_or(ReadColor{});
                n.fill = {true, {c.rgb, std::nullopt}, n.fill.backColor, c.transparency};
                given.fill = true;
            } else if (r_.is("ln")) {
                // The first outline of a shape starts from the default one, and so reads the
                // same wherever its bytes repeat.
                if (given.line)
                    line(n.line);
                else
                    n.line = lines_.read(r_, [&] {
                        LineSpec spec = n.line;
                        line(spec);
                        return spec;
                    });
                given.line = true;
            } else {
                r_.skip();
            }
        }
    }

    void xfrm(Frame& frame, Box* childBox) {
        frame.rotation = normalizedDegrees(toLongLong("rot") / kAngleUnitsPerDegree);
        frame.flipH = isTrue(value("flipH"));
        frame.flipV = isTrue(value("flipV"));
        while (r_.nextChild()) {
            if (r_.is("off")) {
                const Point p = pointAttributes("x", "y");
                frame.box.left = p.x;
                frame.box.top = p.y;
            } else if (r_.is("ext")) {
                const Point p = pointAttributes("cx", "cy");
                frame.box.width = p.x;
                frame.box.height = p.y;
            } else if (r_.is("chOff") && childBox) {
                const Point p = pointAttributes("x", "y");
                childBox->left = p.x;
                childBox->top = p.y;
            } else if (r_.is("chExt") && childBox) {
                const Point p = pointAttributes("cx", "cy");
                childBox->width = p.x;
                childBox->height = p.y;
            } else {
                r_.skip();
            }
        }
    }

    // a:avLst values by guide name; placed by completeAdjustments once the preset is known.
    void readGuides() {
        guides_.clear();
        while (r_.nextChild()) {
            if (r_.is("avLst")) {
                while (r_.nextChild()) {
                    if (r_.is("gd")) {
                        const QString formula = attribute("fmla");
                        if (formula.startsWith(u"val "))
                            guides_.emplace_back(attribute("name"),
                                                 decimalOf(QStringView(formula).sliced(4)) /
                                                     kAdjustmentScale);
                    }
                    r_.skip();
                }
            } else {
                r_.skip();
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
        if (r_.hasAttribute("w"))
            spec.weight = fromEmu(emuAttribute("w"));
        spec.style = compoundFromName(value("cmpd")).value_or(LineStyle::Single);
        while (r_.nextChild()) {
            if (r_.is("noFill")) {
                spec.visible = false;
                r_.skip();
            } else if (r_.is("solidFill")) {
                const ReadColor c = solidFill().value_or(ReadColor{});
                spec.foreColor = {c.rgb, std::nullopt};
                spec.transparency = c.transparency;
            } else if (r_.is("prstDash")) {
                spec.dashStyle = dashFromName(value("val")).value_or(LineDash::Solid);
                r_.skip();
            } else {
                r_.skip();
            }
        }
    }

    StyleRefs styleRefs() {
        StyleRefs s;
        while (r_.nextChild()) {
            const int index = toInt("idx");
            if (r_.is("lnRef")) {
                s.lineIndex = index;
                s.lineColor = colorInside();
            } else if (r_.is("fillRef")) {
                s.fillIndex = index;
                s.fillColor = colorInside();
            } else if (r_.is("fontRef")) {
                s.fontColor = colorInside();
            } else {
                r_.skip();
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
        while (r_.nextChild())
            c = colorElement();
        return c;
    }

    std::optional<ReadColor> solidFill() {
        return fills_.read(r_, [&] { return colorInside(); });
    }

    std::optional<ReadColor> colorElement() {
        std::optional<int> rgb;
        if (r_.is("srgbClr"))
            rgb = colorFromHex(value("val"));
        else if (r_.is("sysClr"))
            rgb = colorFromHex(value("lastClr"));
        else if (r_.is("schemeClr"))
            rgb = themeColor(value("val"));
        else if (r_.is("prstClr"))
            rgb = presetColor(value("val"));
        ReadColor c{rgb.value_or(kBlack), 0};
        double lumMod = 1;
        double lumOff = 0;
        while (r_.nextChild()) {
            const double v = toDouble("val") / kPercentUnits;
            if (r_.is("alpha"))
                c.transparency = std::clamp(1 - v, 0.0, 1.0);
            else if (r_.is("lumMod"))
                lumMod = v;
            else if (r_.is("lumOff"))
                lumOff = v;
            else if (r_.is("shade"))
                c.rgb = shaded(c.rgb, v);
            else if (r_.is("tint"))
                c.rgb = tinted(c.rgb, v);
            r_.skip();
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
        while (r_.nextChild()) {
            if (r_.is("bodyPr")) {
                bodyProperties(body);
            } else if (r_.is("p")) {
                if (!first)
                    body.append(u"\n"_s, paragraphEnd);
                paragraphEnd = paragraph(body, base, first);
                first = false;
            } else {
                r_.skip();
            }
        }
        body.endFont = paragraphEnd;
        return body;
    }

    void bodyProperties(TextBody& body) {
        body.orientation =
            verticalTextFromName(value("vert")).value_or(TextOrientation::Horizontal);
        body.verticalAlignment = anchorFromName(value("anchor")).value_or(Align::Top);
        auto inset = [&](const char* name, double fallback) {
            return r_.hasAttribute(name) ? fromEmu(toLongLong(name)) : fallback;
        };
        body.marginLeft = inset("lIns", body.marginLeft);
        body.marginTop = inset("tIns", body.marginTop);
        body.marginRight = inset("rIns", body.marginRight);
        body.marginBottom = inset("bIns", body.marginBottom);
        const bool unwrapped = value("wrap") == u"none";
        body.autoSize = false;
        while (r_.nextChild()) {
            if (r_.is("spAutoFit"))
                body.autoSize = true;
            r_.skip();
        }
        // Frames that fit their text are written unwrapped; their wrap setting has no effect.
        body.wordWrap = !unwrapped || body.autoSize;
    }

    // Reads one a:p into the body; gives the font of its end.
    FontSpec paragraph(TextBody& body, const FontSpec& base, bool first) {
        std::optional<FontSpec> end;
        FontSpec last = base;
        while (r_.nextChild()) {
            if (r_.is("pPr")) {
                if (first) {
                    body.horizontalAlignment =
                        paragraphAlignFromName(value("algn")).value_or(Align::Left);
                    if (isTrue(value("rtl")))
                        body.readingOrder = ReadingOrder::RightToLeft;
                    while (r_.nextChild()) {
                        if (r_.is("lnSpc"))
                            lineSpacing(body);
                        else
                            r_.skip();
                    }
                } else {
                    r_.skip();
                }
            } else if (r_.is("r") || r_.is("fld")) {
                FontSpec font = base;
                QString text;
                while (r_.nextChild()) {
                    if (r_.is("rPr"))
                        font = runProperties(base);
                    else if (r_.is("t"))
                        text = r_.leafText();
                    else
                        r_.skip();
                }
                body.append(text, font);
                last = font;
            } else if (r_.is("br")) {
                FontSpec font = base;
                while (r_.nextChild()) {
                    if (r_.is("rPr"))
                        font = runProperties(base);
                    else
                        r_.skip();
                }
                body.append(u"\n"_s, font);
            } else if (r_.is("endParaRPr")) {
                end = runProperties(base);
            } else {
                r_.skip();
            }
        }
        return end.value_or(last);
    }

    // a:lnSpc: a percentage of single spacing (1000ths of a percent, or "150%") or points
    // (100ths). A value outside the schema's range leaves single spacing.
    void lineSpacing(TextBody& body) {
        constexpr double kMostPercent = 13200;
        constexpr double kMostPoints = 1584;
        while (r_.nextChild()) {
            if (r_.is("spcPct")) {
                const QStringView v = value("val");
                bool ok = false;
                const double percent =
                    v.endsWith(u'%') ? v.chopped(1).toDouble(&ok) : v.toDouble(&ok) / 1000;
                if (ok && percent > 0 && percent <= kMostPercent) {
                    body.lineSpacing = percent / 100;
                    body.lineSpacingPoints.reset();
                }
            } else if (r_.is("spcPts")) {
                bool ok = false;
                const double points = value("val").toDouble(&ok) / 100;
                if (ok && points > 0 && points <= kMostPoints)
                    body.lineSpacingPoints = points;
            }
            r_.skip();
        }
    }

    FontSpec runProperties(const FontSpec& base) {
        FontSpec f = base;
        if (r_.hasAttribute("sz"))
            f.size = toDouble("sz") / kFontSizeUnitsPerPoint;
        if (r_.hasAttribute("b"))
            f.bold = isTrue(value("b"));
        if (r_.hasAttribute("i"))
            f.italic = isTrue(value("i"));
        if (r_.hasAttribute("u"))
            f.underline = underlineFromName(value("u")).value_or(Underline::Single);
        if (r_.hasAttribute("strike"))
            f.strikethrough = value("strike") != u"noStrike";
        if (r_.hasAttribute("baseline"))
            f.baseline = static_cast<int>(toInt("baseline") / 1000);
        std::optional<QString> latin;
        std::optional<QString> eastAsian;
        while (r_.nextChild()) {
            if (r_.is("solidFill")) {
                if (const auto c = solidFill())
                    f.color = c->rgb;
                continue;
            }
            const QString typeface = attribute("typeface");
            const bool themeFont = typeface.startsWith(u'+') || typeface.isEmpty();
            if (r_.is("latin") && !themeFont)
                latin = typeface;
            else if (r_.is("ea") && !themeFont)
                eastAsian = typeface;
            r_.skip();
        }
        if (latin)
            f.name = *latin;
        else if (eastAsian)
            f.name = *eastAsian;
        return f;
    }

    XmlReader r_;
    QString scratch_;        // the value value() gave last
    QByteArrayView lastRaw_; // the raw value attribute() decoded last, and its string
    QString lastDecoded_;
    const SheetGeometry& geometry_;
    const MediaResolver& media_;
    const LinkResolver& links_;
    std::vector<std::pair<QString, double>> guides_;
    // The elements most shapes of a plan share, read once each.
    RepeatedElements<TextBody> textBodies_;
    RepeatedElements<std::pair<QString, std::vector<std::pair<QString, double>>>> geometries_;
    RepeatedElements<LineSpec> lines_;
    RepeatedElements<std::optional<ReadColor>> fills_;
    int groupDepth_ = 0;
};

} // namespace

void readDrawing(QByteArrayView xml, const SheetGeometry& geometry, const MediaResolver& media,
                 Shapes& shapes, const LinkResolver& links) {
    for (NodePtr& tree : DrawingReader(xml, geometry, media, links).read())
        shapes.adopt(std::move(tree));
}

} // namespace xl::drawing
