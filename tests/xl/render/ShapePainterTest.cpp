#include "xl/render/ShapePainter.h"

#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/render/ShapeImage.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace xl::drawing;
using namespace xl::render;
using namespace Qt::StringLiterals;

namespace {

// One pixel per point on a white background, so that probes name points of the sheet.
RenderOptions onePixelPerPoint() {
    RenderOptions o;
    o.pixelsPerPoint = 1;
    o.margin = 10;
    return o;
}

QColor pixelAt(const QImage& image, const QRectF& bounds, double x, double y) {
    const RenderOptions o = onePixelPerPoint();
    return image.pixelColor(static_cast<int>(x - bounds.left() + o.margin),
                            static_cast<int>(y - bounds.top() + o.margin));
}

const QColor kRed(255, 0, 0);

void paintRed(Shape s) {
    s.fill().foreColor().setRgb(rgbNumber(255, 0, 0));
    s.line().setVisible(false);
}

bool near(const QColor& a, const QColor& b, int tolerance = 8) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST(ShapePainter, DrawsPresetOutlinesWithTheirAdjustments) {
    const struct {
        const char* what;
        int type;
        double adjustment; // < 0: the default
        bool flipV;
        QPointF inside; // offsets from the box's top-left, box 100 x 50
        QPointF outside;
    } cases[] = {
        {"trapezoid, narrow side up", AutoShape::Trapezoid, -1, false, {3, 47}, {3, 3}},
        {"trapezoid flipped, narrow side down", AutoShape::Trapezoid, -1, true, {3, 3}, {3, 47}},
        {"rounded rectangle, default corner",
         AutoShape::RoundedRectangle,
         -1,
         false,
         {4, 4},
         {1, 1}},
        {"long-round: short sides fully round",
         AutoShape::RoundedRectangle,
         0.5,
         false,
         {50, 2},
         {5, 5}},
        {"oval", AutoShape::Oval, -1, false, {50, 3}, {6, 6}},
        {"octagon, corners cut", AutoShape::Octagon, -1, false, {15, 3}, {3, 3}},
        {"pentagon, point up", AutoShape::RegularPentagon, -1, false, {50, 3}, {10, 10}},
        {"triangle", AutoShape::IsoscelesTriangle, -1, false, {50, 5}, {20, 10}},
        {"diamond", AutoShape::Diamond, -1, false, {50, 25}, {10, 10}},
        {"hexagon", AutoShape::Hexagon, -1, false, {50, 2}, {2, 2}},
        {"rectangle", AutoShape::Rectangle, -1, false, {1, 1}, {-2, -2}},
    };
    for (const auto& c : cases) {
        Shapes shapes;
        Shape s = shapes.addShape(c.type, 100, 100, 100, 50);
        paintRed(s);
        if (c.adjustment >= 0)
            s.adjustments().setItem(1, c.adjustment);
        if (c.flipV)
            s.flip(Flip::Vertical);
        const QImage image = renderImage(shapes, onePixelPerPoint());
        const QRectF bounds = drawingBounds(shapes);
        EXPECT_TRUE(near(pixelAt(image, bounds, 100 + c.inside.x(), 100 + c.inside.y()), kRed))
            << c.what;
        EXPECT_TRUE(
            near(pixelAt(image, bounds, 100 + c.outside.x(), 100 + c.outside.y()), Qt::white))
            << c.what;
    }
}

TEST(ShapePainter, TurnsAndMirrorsGroupsAsTheirMembersStand) {
    Shapes shapes;
    Shape bar = shapes.addShape(AutoShape::Rectangle, 100, 100, 80, 10);
    Shape mark = shapes.addShape(AutoShape::Rectangle, 100, 140, 10, 10);
    paintRed(bar);
    mark.line().setVisible(false);
    mark.fill().foreColor().setRgb(rgbNumber(0, 0, 255));
    Shape group = shapes.range({bar.name(), mark.name()}).group();
    // Turned 90 about (140, 125) the bar stands upright at x 155 to 165 and the mark at
    // (120, 90); mirrored about x = 140 they change sides.
    group.incrementRotation(90);
    group.flip(Flip::Horizontal);
    const QImage image = renderImage(shapes, onePixelPerPoint());
    const QRectF bounds = drawingBounds(shapes);
    EXPECT_NEAR(bounds.left(), 115, 0.01);
    EXPECT_NEAR(bounds.top(), 85, 0.01);
    EXPECT_NEAR(bounds.width(), 50, 0.01);
    EXPECT_NEAR(bounds.height(), 80, 0.01);
    EXPECT_TRUE(near(pixelAt(image, bounds, 120, 125), kRed));
    EXPECT_TRUE(near(pixelAt(image, bounds, 160, 125), Qt::white));
    EXPECT_TRUE(near(pixelAt(image, bounds, 160, 90), QColor(0, 0, 255)));
}

TEST(ShapePainter, BlendsTransparentFillsAndLeavesHiddenShapesOut) {
    Shapes shapes;
    Shape back = shapes.addShape(AutoShape::Rectangle, 0, 0, 40, 40);
    paintRed(back);
    Shape glass = shapes.addShape(AutoShape::Rectangle, 20, 0, 40, 40);
    glass.line().setVisible(false);
    glass.fill().foreColor().setRgb(rgbNumber(0, 0, 255));
    glass.fill().setTransparency(0.5);
    Shape hidden = shapes.addShape(AutoShape::Rectangle, 0, 20, 60, 20);
    paintRed(hidden);
    hidden.fill().foreColor().setRgb(rgbNumber(0, 255, 0));
    hidden.setVisible(false);
    const QImage image = renderImage(shapes, onePixelPerPoint());
    const QRectF bounds = drawingBounds(shapes);
    EXPECT_TRUE(near(pixelAt(image, bounds, 30, 10), QColor(127, 0, 128), 3));
    EXPECT_TRUE(near(pixelAt(image, bounds, 50, 10), QColor(127, 127, 255), 3));
    EXPECT_TRUE(near(pixelAt(image, bounds, 10, 30), kRed));
}

TEST(ShapePainter, LeavesOutShapesOutsideTheAreaAsked) {
    Shapes shapes;
    paintRed(shapes.addShape(AutoShape::Rectangle, 0, 0, 10, 10));
    paintRed(shapes.addShape(AutoShape::Rectangle, 100, 0, 10, 10));
    QImage image(120, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintShapes(painter, shapes, QRectF(50, 0, 70, 20));
    painter.end();
    EXPECT_TRUE(near(image.pixelColor(5, 5), Qt::white));
    EXPECT_TRUE(near(image.pixelColor(105, 5), kRed));
}

TEST(ShapePainter, SvgDrawsWhatTheImageDraws) {
    Shapes shapes;
    Shape s = shapes.addShape(AutoShape::Octagon, 0, 0, 60, 60);
    paintRed(s);
    s.incrementRotation(22.5);
    RenderOptions options = onePixelPerPoint();
    options.pixelsPerPoint = 1;
    const QByteArray svg = renderSvg(shapes, options);
    ASSERT_TRUE(svg.contains("<svg"));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    const QImage png = renderImage(shapes, options);
    QImage fromSvg(png.size(), QImage::Format_ARGB32_Premultiplied);
    fromSvg.fill(Qt::white);
    QPainter painter(&fromSvg);
    renderer.render(&painter);
    painter.end();
    int differing = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            differing += !near(png.pixelColor(x, y), fromSvg.pixelColor(x, y), 64);
    EXPECT_LT(differing, png.width() * png.height() / 100);
}

namespace {

// The rows of an image that hold ink (pixels clearly darker than the white background), as runs:
// each run of such rows is one line of text.
int inkedRowRuns(const QImage& image) {
    int runs = 0;
    bool inRun = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 200;
        if (inked && !inRun)
            ++runs;
        inRun = inked;
    }
    return runs;
}

} // namespace

// A copy mark of the chart's sheets, "copy" twice in bold italic Mincho at the largest size its
// box takes, painted at 100 % on a screen of 96 dots an inch: each "copy" stands whole on its
// line, as it fits the line in the sheet's fixed-pitch face, although the face standing in for it
// draws it wider (docs/decisions.md, "Shape texts break inside a word only where the sheet's face
// would"), for marks of the narrowest table's to the head marks' width. A word wider than its
// line in the sheet's face still breaks.
TEST(ShapePainter, AWordThatFitsItsBoxStandsWholeOnItsLine) {
    const struct {
        double width;
        QString text;
        int lines;
    } cases[] = {
        {97.5, u"copy\ncopy"_s, 2},
        {117, u"copy\ncopy"_s, 2},
        {260, u"copy\ncopy"_s, 2},
        {60, u"copycopycopycopy"_s, 3}, // wider than the box: broken to fit
    };
    for (const auto& c : cases) {
        Shapes shapes;
        Shape box = shapes.addTextbox(1, 0, 0, c.width, 400);
        box.fill().setVisible(false);
        box.line().setVisible(false);
        box.textFrame().characters().setText(c.text);
        Font font = box.textFrame().characters().font();
        font.setName(u"ＭＳ 明朝"_s);
        font.setSize(std::clamp(std::floor(c.width / 2.6), 6.0, 60.0));
        font.setBold(true);
        font.setItalic(true);
        box.textFrame().setHorizontalAlignment(Align::Center);
        box.textFrame().setVerticalAlignment(Align::Top);
        RenderOptions options;
        options.pixelsPerPoint = 96.0 / 72.0;
        const QImage image = renderImage(shapes, options);
        if (c.lines == 2)
            EXPECT_EQ(inkedRowRuns(image), 2) << c.width;
        else
            EXPECT_GE(inkedRowRuns(image), c.lines) << c.width;
    }
}

namespace {

// The first row of each run of inked rows: the top of each line's ink.
std::vector<int> inkedRowRunStarts(const QImage& image) {
    std::vector<int> starts;
    bool inRun = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 160;
        if (inked && !inRun)
            starts.push_back(y);
        inRun = inked;
    }
    return starts;
}

} // namespace

// A text without a line spacing of its own sets its lines by the point size of its largest text,
// at single spacing, 1.2 times that size: the layout's 6.5-point Mincho names stand 7.8 points
// apart whichever face stands in for the sheet's (here Noto CJK, whose ascent and descent make
// 1.44 em, so that spacing by the stand-in's height would set them 9.3 apart), wrapped or broken
// into paragraphs (docs/decisions.md, "A shape's lines are spaced by their type's size").
TEST(ShapePainter, LinesStandOneAndAFifthTimesTheirTypeSizeApart) {
    const struct {
        const char* face;
        double size;
        const char* text;
        double width; // of the box, margins 0: one character a line for the wrapped ones
    } cases[] = {
        {"ＭＳ 明朝", 6.5, "国国国", 9},
        {"ＭＳ 明朝", 6.5, "国\n国\n国", 60},
        {"ＭＳ Ｐゴシック", 11, "国国国", 15},
        {"ＭＳ Ｐゴシック", 24, "国\n国\n国", 100},
    };
    constexpr double kPixelsPerPoint = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) + " " + c.text);
        Shapes shapes;
        Shape box = shapes.addTextbox(1, 0, 0, c.width, 200);
        box.fill().setVisible(false);
        box.line().setVisible(false);
        TextFrame frame = box.textFrame();
        frame.setMarginLeft(0);
        frame.setMarginRight(0);
        frame.setMarginTop(0);
        frame.setMarginBottom(0);
        frame.setVerticalAlignment(Align::Top);
        frame.characters().setText(QString::fromUtf8(c.text));
        Font font = frame.characters().font();
        font.setName(QString::fromUtf8(c.face));
        font.setSize(c.size);
        RenderOptions options;
        options.pixelsPerPoint = kPixelsPerPoint;
        const std::vector<int> tops = inkedRowRunStarts(renderImage(shapes, options));
        ASSERT_EQ(tops.size(), 3u);
        const double pitch = (tops[2] - tops[0]) / 2.0 / kPixelsPerPoint;
        EXPECT_NEAR(pitch, 1.2 * c.size, 0.02 * c.size);
    }
}

// A paragraph's own line spacing (a:lnSpc) sets its lines apart as the file asks: a share of
// single spacing, percent written either way, or points whatever the type's size; a value the
// schema does not allow leaves single spacing.
TEST(ShapePainter, LinesStandAsFarApartAsTheFilesLineSpacingAsks) {
    const struct {
        const char* spacing; // a:pPr's content
        double pitch;        // points, for 11-point type
    } cases[] = {
        {"", 13.2},
        {"<a:lnSpc><a:spcPct val=\"150000\"/></a:lnSpc>", 19.8},
        {"<a:lnSpc><a:spcPct val=\"80%\"/></a:lnSpc>", 10.56},
        {"<a:lnSpc><a:spcPts val=\"2400\"/></a:lnSpc>", 24},
        {"<a:lnSpc><a:spcPct val=\"-5000\"/></a:lnSpc>", 13.2},
    };
    constexpr double kPixelsPerPoint = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        const QByteArray xml =
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                       "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/"
                       "spreadsheetDrawing\" "
                       "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
                       "<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/>"
                       "<xdr:ext cx=\"1270000\" cy=\"2540000\"/><xdr:sp><xdr:nvSpPr>"
                       "<xdr:cNvPr id=\"2\" name=\"Box\"/><xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr>"
                       "<xdr:spPr><a:prstGeom prst=\"rect\"/><a:noFill/><a:ln><a:noFill/></a:ln>"
                       "</xdr:spPr><xdr:txBody><a:bodyPr lIns=\"0\" tIns=\"0\" rIns=\"0\" "
                       "bIns=\"0\" anchor=\"t\"/>") +
            "<a:p><a:pPr>" + c.spacing + "</a:pPr>" +
            "<a:r><a:rPr sz=\"1100\"/><a:t>国</a:t></a:r></a:p>"
            "<a:p><a:r><a:rPr sz=\"1100\"/><a:t>国</a:t></a:r></a:p>"
            "<a:p><a:r><a:rPr sz=\"1100\"/><a:t>国</a:t></a:r></a:p>"
            "</xdr:txBody></xdr:sp><xdr:clientData/></xdr:absoluteAnchor></xdr:wsDr>";
        Shapes shapes;
        readDrawing(xml, GridGeometry(48, 13.5), {}, shapes);
        ASSERT_EQ(shapes.count(), 1);
        RenderOptions options;
        options.pixelsPerPoint = kPixelsPerPoint;
        const std::vector<int> tops = inkedRowRunStarts(renderImage(shapes, options));
        ASSERT_EQ(tops.size(), 3u);
        EXPECT_NEAR((tops[2] - tops[0]) / 2.0 / kPixelsPerPoint, c.pitch, 0.25);
    }
}

// A table of the layout turned by a quarter turn, 51 points long and 26 deep, shows its name
// upright across the sheet in text turned back by the other quarter: its lines run across the
// table's depth inside the shape's top and bottom margins (3.6 points each), which stay on the
// shape's sides as the file sets them, not its left and right ones (7.2 each) that a turned box
// would put there. "桜柊萩藍藍" at 8.5 points takes two characters a line in the 18.8 points
// left, three lines; a depth of 16 points holds one a line, five lines (docs/decisions.md, "A
// turned text's margins stay on its shape's sides").
TEST(ShapePainter, TurnedTextRunsBetweenTheMarginsOfItsShapesSides) {
    const struct {
        double rotation;
        int orientation;
        double depth;
        int lines;
    } cases[] = {
        {90, TextOrientation::Upward, 26, 3},
        {270, TextOrientation::Downward, 26, 3},
        {90, TextOrientation::Upward, 16, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.orientation) + " " + std::to_string(c.depth));
        Shapes shapes;
        Shape table = shapes.addShape(AutoShape::Rectangle, 100, 100, 51, c.depth);
        table.fill().setVisible(false);
        table.line().setVisible(false);
        table.setRotation(c.rotation);
        TextFrame frame = table.textFrame();
        frame.setOrientation(c.orientation);
        frame.setHorizontalAlignment(Align::Center);
        frame.setVerticalAlignment(Align::Center);
        frame.characters().setText(u"桜柊萩藍藍"_s);
        Font font = frame.characters().font();
        font.setName(u"ＭＳ 明朝"_s);
        font.setSize(8.5);
        RenderOptions options;
        options.pixelsPerPoint = 8;
        EXPECT_EQ(inkedRowRuns(renderImage(shapes, options)), c.lines);
    }
}

// The margins are the shape's own sides whichever way its text turns: a line of upward text
// starts at the shape's bottom margin, one of downward text at its top margin (a single
// character set at the start of its line, 60 points in from that side).
TEST(ShapePainter, ATurnedLineStartsAtTheMarginOfTheShapesSideItStartsFrom) {
    const struct {
        int orientation;
        double top, bottom;    // margins
        double inkFrom, inkTo; // where the character's ink starts, points from the shape's top
    } cases[] = {
        {TextOrientation::Upward, 0, 60, 29, 40},
        {TextOrientation::Downward, 60, 0, 60, 71},
    };
    constexpr double kPixelsPerPoint = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        Shapes shapes;
        Shape box = shapes.addTextbox(1, 0, 0, 40, 100);
        box.fill().setVisible(false);
        box.line().setVisible(false);
        TextFrame frame = box.textFrame();
        frame.setOrientation(c.orientation);
        frame.setMarginLeft(0);
        frame.setMarginRight(0);
        frame.setMarginTop(c.top);
        frame.setMarginBottom(c.bottom);
        frame.setHorizontalAlignment(Align::Left);
        frame.setVerticalAlignment(Align::Top);
        frame.characters().setText(u"国"_s);
        frame.characters().font().setSize(10);
        RenderOptions options;
        options.pixelsPerPoint = kPixelsPerPoint;
        const std::vector<int> tops = inkedRowRunStarts(renderImage(shapes, options));
        ASSERT_EQ(tops.size(), 1u);
        EXPECT_GE(tops[0] / kPixelsPerPoint, c.inkFrom);
        EXPECT_LE(tops[0] / kPixelsPerPoint, c.inkTo);
    }
}
