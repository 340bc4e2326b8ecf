#include "FrameExpectations.h"
#include "support/Patience.h"
#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shapes.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace xl::drawing;
using namespace Qt::StringLiterals;

namespace {

QByteArray tinyPng(char variant) {
    QByteArray png("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x01", 24);
    png += variant;
    return png;
}

// Every kind of shape and every property the writer and the reader carry.
void buildSheet(Shapes& shapes) {
    int left = 10;
    for (const int type : {AutoShape::Rectangle, AutoShape::RoundedRectangle, AutoShape::Oval,
                           AutoShape::Octagon, AutoShape::Trapezoid, AutoShape::RegularPentagon,
                           AutoShape::IsoscelesTriangle, AutoShape::Diamond, AutoShape::Hexagon}) {
        Shape s = shapes.addShape(type, left, 20, 40, 30);
        s.setName(u"Kind"_s + QString::number(type));
        left += 50;
    }
    Shape longRound = shapes.item(u"Kind5");
    longRound.adjustments().setItem(1, 0.5);
    longRound.fill().foreColor().setRgb(rgbNumber(135, 206, 235));
    longRound.fill().setTransparency(0.25);
    longRound.line().foreColor().setRgb(rgbNumber(0, 0, 128));
    longRound.line().setWeight(2.25);
    longRound.line().setDashStyle(LineDash::LongDashDot);
    longRound.line().setStyle(LineStyle::ThinThick);
    longRound.line().setTransparency(0.5);
    Shape octagon = shapes.item(u"Kind6");
    octagon.incrementRotation(22.5);
    octagon.adjustments().setItem(1, 0.3);
    Shape trapezoid = shapes.item(u"Kind3");
    trapezoid.flip(Flip::Vertical);
    trapezoid.incrementRotation(90); // anchored with width and height exchanged
    trapezoid.textFrame().characters().setText(u"3"_s);
    Shape pentagon = shapes.item(u"Kind12");
    pentagon.fill().setVisible(false);
    pentagon.line().setVisible(false);
    pentagon.setVisible(false);
    pentagon.setPlacement(Placement::Move);
    shapes.item(u"Kind4").setPlacement(Placement::FreeFloating);

    Shape box = shapes.addTextbox(TextOrientation::Horizontal, 20, 200, 180, 50);
    box.setName(u"<Shinro & \"Name\">"_s);
    TextFrame frame = box.textFrame();
    frame.characters().setText(u"新郎\n山田 太郎\n\n"_s);
    frame.characters().font().setName(u"ＭＳ 明朝"_s);
    frame.characters(4, 5).font().setSize(16.5);
    frame.characters(4, 2).font().setFontStyle(u"太字 斜体"_s);
    frame.characters(7, 2).font().setColor(rgbNumber(255, 128, 0));
    frame.characters(7, 1).font().setUnderline(Underline::Single);
    frame.characters(8, 1).font().setStrikethrough(true);
    frame.characters(1, 1).font().setSuperscript(true);
    frame.setHorizontalAlignment(Align::Center);
    frame.setVerticalAlignment(Align::Bottom);
    frame.setMarginLeft(1.5);
    frame.setMarginTop(0);
    frame.setAutoSize(true);
    frame.setReadingOrder(ReadingOrder::RightToLeft);

    Shape vertical = shapes.addTextbox(TextOrientation::VerticalFarEast, 300, 200, 40, 120);
    vertical.textFrame().characters().setText(u"縦書き"_s);
    vertical.textFrame().setWordWrap(false);

    shapes.addLine(400, 300, 300, 250).setName(u"Line"_s);
    shapes.addPicture(tinyPng('a'), 10, 300, 30, 15).setName(u"PicA"_s);
    shapes.addPicture(tinyPng('b'), 50, 300, 30, 15).setName(u"PicB"_s);
    shapes.addPicture(tinyPng('a'), 90, 300, 30, 15).setName(u"PicA2"_s);

    // A batch group of two table groups, turned and mirrored at both levels.
    auto table = [&](int n, double x, double y) {
        const QString name = u"Tbl"_s + QString::number(n);
        Shape t = shapes.addShape(AutoShape::Oval, x, y, 60, 60);
        t.setName(name);
        t.textFrame().characters().setText(QString::number(n));
        t.textFrame().characters().font().setSize(16);
        QStringList names = {name};
        for (int k = 1; k <= 3; ++k) {
            Shape chair = shapes.addShape(AutoShape::Trapezoid, x + 20, y - 20, 20, 15);
            chair.setName(name + u'-' + QString::number(k));
            chair.incrementRotation(120.0 * k);
            names << chair.name();
        }
        Shape g = shapes.range(names).group();
        g.setName(u"Smb"_s + QString::number(n));
        g.incrementRotation(15.0 * n);
        return g;
    };
    table(1, 500, 100);
    table(2, 600, 100).flip(Flip::Horizontal);
    Shape batch = shapes.range({u"Smb1"_s, u"Smb2"_s}).group();
    batch.setName(u"GrpCopy1"_s);
    batch.incrementRotation(30);
    batch.flip(Flip::Vertical);
}

void expectSameTree(const ShapeNode& a, const ShapeNode& b) {
    SCOPED_TRACE(a.name.toStdString());
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.autoShapeType, b.autoShapeType);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.id, b.id);
    EXPECT_TRUE(sameFrame(a.frame, b.frame));
    EXPECT_EQ(a.visible, b.visible);
    if (!a.parent) {
        EXPECT_EQ(a.placement, b.placement);
    }
    ASSERT_EQ(a.adjustments.size(), b.adjustments.size());
    for (size_t i = 0; i < a.adjustments.size(); ++i)
        EXPECT_NEAR(a.adjustments[i], b.adjustments[i], 1e-5);
    if (!a.isGroup()) {
        EXPECT_EQ(a.fill.visible, b.fill.visible);
        if (a.fill.visible && a.kind != NodeKind::Line) {
            EXPECT_EQ(a.fill.foreColor.rgb, b.fill.foreColor.rgb);
            EXPECT_DOUBLE_EQ(a.fill.transparency, b.fill.transparency);
        }
        EXPECT_EQ(a.line.visible, b.line.visible);
        if (a.line.visible) {
            EXPECT_EQ(a.line.foreColor.rgb, b.line.foreColor.rgb);
            EXPECT_NEAR(a.line.weight, b.line.weight, 1e-4);
            EXPECT_EQ(a.line.dashStyle, b.line.dashStyle);
            EXPECT_EQ(a.line.style, b.line.style);
            EXPECT_DOUBLE_EQ(a.line.transparency, b.line.transparency);
        }
    }
    ASSERT_EQ(a.text.has_value(), b.text.has_value());
    if (a.text) {
        const TextBody& x = *a.text;
        const TextBody& y = *b.text;
        EXPECT_EQ(x.runs, y.runs);
        EXPECT_EQ(x.endFont, y.endFont);
        EXPECT_EQ(x.horizontalAlignment, y.horizontalAlignment);
        EXPECT_EQ(x.verticalAlignment, y.verticalAlignment);
        EXPECT_EQ(x.orientation, y.orientation);
        EXPECT_EQ(x.readingOrder, y.readingOrder);
        EXPECT_EQ(x.autoSize, y.autoSize);
        EXPECT_EQ(x.wordWrap || x.autoSize, y.wordWrap);
        EXPECT_NEAR(x.marginLeft, y.marginLeft, 1e-4);
        EXPECT_NEAR(x.marginTop, y.marginTop, 1e-4);
        EXPECT_NEAR(x.marginRight, y.marginRight, 1e-4);
        EXPECT_NEAR(x.marginBottom, y.marginBottom, 1e-4);
    }
    EXPECT_EQ(a.image, b.image);
    if (a.isGroup()) {
        EXPECT_TRUE(sameBox(a.childBox, b.childBox));
    }
    ASSERT_EQ(a.children.size(), b.children.size());
    for (size_t i = 0; i < a.children.size(); ++i)
        expectSameTree(*a.children[i], *b.children[i]);
}

Shapes readBack(const DrawingPart& part, const SheetGeometry& geometry) {
    Shapes shapes;
    readDrawing(
        part.xml, geometry,
        [&](const QString& id) -> std::optional<QByteArray> {
            for (const DrawingMedia& m : part.media)
                if (m.relationshipId == id)
                    return m.bytes;
            return std::nullopt;
        },
        shapes);
    return shapes;
}

// xmllint's verdict on the part against the spreadsheet drawing schema.
QString schemaErrors(const QByteArray& xml) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"drawing1.xml"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        return u"cannot write the part"_s;
    file.close();
    QProcess xmllint;
    xmllint.start(u"xmllint"_s,
                  {u"--noout"_s, u"--schema"_s,
                   QStringLiteral(FESTERIA_XSD_DIR "/dml-spreadsheetDrawing.xsd"), path});
    if (!testsupport::waitForExit(xmllint))
        return u"xmllint did not finish"_s;
    if (xmllint.exitCode() == 0)
        return QString();
    return QString::fromUtf8(xmllint.readAllStandardError());
}

} // namespace

TEST(DrawingPart, RoundTripsEveryKindAndMember) {
    GridGeometry geometry(48, 13.5);
    geometry.setColumnWidth(3, 120);
    geometry.setRowHeight(5, 40);
    Shapes shapes;
    buildSheet(shapes);
    const DrawingPart part = writeDrawing(shapes, geometry);
    Shapes back = readBack(part, geometry);
    ASSERT_EQ(back.topLevel().size(), shapes.topLevel().size());
    for (size_t i = 0; i < shapes.topLevel().size(); ++i)
        expectSameTree(*shapes.topLevel()[i], *back.topLevel()[i]);
    // Read-back shapes are found by name and go on being numbered after the highest id.
    EXPECT_EQ(back.item(u"tbl2-3").parentGroup().name(), u"Smb2");
    EXPECT_GT(back.addShape(AutoShape::Oval, 0, 0, 1, 1).id(), shapes.item(u"GrpCopy1").id());
}

// The bytes of a drawing part stay those the engine has always written, also once read back.
TEST(DrawingPart, WritesTheBytesItHasAlwaysWritten) {
    GridGeometry geometry(48, 13.5);
    geometry.setColumnWidth(3, 120);
    geometry.setRowHeight(5, 40);
    Shapes shapes;
    buildSheet(shapes);
    QFile file(QStringLiteral(FESTERIA_TEST_DATA_DIR "/drawing/engine-written-drawing.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const DrawingPart part = writeDrawing(shapes, geometry);
    EXPECT_EQ(part.xml, written);
    EXPECT_EQ(writeDrawing(readBack(part, geometry), geometry).xml, written);
}

// Half of a surrogate pair has no UTF-8 form: it is left out like the characters XML cannot
// carry, and the part stays readable.
TEST(DrawingPart, LeavesOutHalvesOfSurrogatePairs) {
    GridGeometry geometry;
    Shapes shapes;
    const QString pair = u"\U0001F600"_s;
    Shape box = shapes.addTextbox(TextOrientation::Horizontal, 0, 0, 50, 20);
    box.setName(u"a"_s + pair.front() + u"b"_s + pair + pair.back());
    box.textFrame().characters().setText(pair.back() + u"c"_s + pair);
    const DrawingPart part = writeDrawing(shapes, geometry);
    Shapes back = readBack(part, geometry);
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.item(1).name(), u"ab"_s + pair);
    EXPECT_EQ(back.item(1).textFrame().characters().text(), u"c"_s + pair);
}

TEST(DrawingPart, ValidatesAgainstTheSchema) {
    GridGeometry geometry;
    Shapes shapes;
    buildSheet(shapes);
    EXPECT_EQ(schemaErrors(writeDrawing(shapes, geometry).xml), QString());
    EXPECT_EQ(schemaErrors(writeDrawing(Shapes(), geometry).xml), QString());
}

TEST(DrawingPart, ListsEachDistinctPictureOnce) {
    GridGeometry geometry;
    Shapes shapes;
    buildSheet(shapes);
    const DrawingPart part = writeDrawing(shapes, geometry);
    ASSERT_EQ(part.media.size(), 2u);
    EXPECT_EQ(part.media[0].relationshipId, u"rId1");
    EXPECT_EQ(part.media[0].bytes, tinyPng('a'));
    EXPECT_EQ(part.media[0].extension, u"png");
    EXPECT_EQ(part.media[0].contentType, u"image/png");
    EXPECT_EQ(part.media[1].relationshipId, u"rId2");
    EXPECT_EQ(part.xml.count("r:embed=\"rId1\""), 2);
}

TEST(DrawingPart, AnchorsShapesToTheCellsUnderThem) {
    GridGeometry geometry(50, 10);
    Shapes shapes;
    shapes.addShape(AutoShape::Rectangle, 75, 15, 50, 20);
    // Turned 90: anchored by its box with width and height exchanged, (90, 0)-(110, 50).
    shapes.addShape(AutoShape::Rectangle, 75, 15, 50, 20).incrementRotation(90);
    const QString xml = QString::fromUtf8(writeDrawing(shapes, geometry).xml);
    auto marker = [](int col, double colOff, int row, double rowOff) {
        return u"<xdr:col>%1</xdr:col><xdr:colOff>%2</xdr:colOff><xdr:row>%3</xdr:row>"
               u"<xdr:rowOff>%4</xdr:rowOff>"_s.arg(col)
                   .arg(qint64(colOff * 12700))
                   .arg(row)
                   .arg(qint64(rowOff * 12700));
    };
    EXPECT_TRUE(xml.contains(u"<xdr:from>"_s + marker(1, 25, 1, 5) + u"</xdr:from><xdr:to>"_s +
                             marker(2, 25, 3, 5)));
    EXPECT_TRUE(xml.contains(u"<xdr:from>"_s + marker(1, 40, 0, 0) + u"</xdr:from><xdr:to>"_s +
                             marker(2, 10, 5, 0)));
    EXPECT_TRUE(
        xml.contains(u"<a:off x=\"952500\" y=\"190500\"/><a:ext cx=\"635000\" cy=\"254000\"/>"_s));
    EXPECT_TRUE(xml.contains(u"rot=\"5400000\""_s));
}

// A text's line spacing read from a:lnSpc, a share of single spacing (percent written either way)
// or points, is written back in the schema's place for each paragraph and read again as it was;
// single spacing and a value the schema does not allow write none.
TEST(DrawingPart, RoundTripsATextsLineSpacing) {
    GridGeometry geometry;
    const struct {
        const char* read;    // a:pPr's content
        const char* written; // nullptr: no a:lnSpc
    } cases[] = {
        {"", nullptr},
        {"<a:lnSpc><a:spcPct val=\"100000\"/></a:lnSpc>", nullptr},
        {"<a:lnSpc><a:spcPct val=\"150000\"/></a:lnSpc>",
         "<a:lnSpc><a:spcPct val=\"150000\"/></a:lnSpc>"},
        {"<a:lnSpc><a:spcPct val=\"80%\"/></a:lnSpc>",
         "<a:lnSpc><a:spcPct val=\"80000\"/></a:lnSpc>"},
        {"<a:lnSpc><a:spcPts val=\"1850\"/></a:lnSpc>",
         "<a:lnSpc><a:spcPts val=\"1850\"/></a:lnSpc>"},
        {"<a:lnSpc><a:spcPct val=\"0\"/></a:lnSpc>", nullptr},
        {"<a:lnSpc><a:spcPts val=\"x\"/></a:lnSpc>", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        const QByteArray xml =
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                       "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/"
                       "spreadsheetDrawing\" "
                       "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
                       "<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/>"
                       "<xdr:ext cx=\"1270000\" cy=\"635000\"/><xdr:sp><xdr:nvSpPr>"
                       "<xdr:cNvPr id=\"2\" name=\"Box\"/><xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr>"
                       "<xdr:spPr/><xdr:txBody><a:bodyPr/><a:p><a:pPr>") +
            c.read +
            "</a:pPr><a:r><a:t>一行目</a:t></a:r></a:p><a:p><a:r><a:t>二行目</a:t></a:r></a:p>"
            "</xdr:txBody></xdr:sp><xdr:clientData/></xdr:absoluteAnchor></xdr:wsDr>";
        Shapes shapes;
        readDrawing(xml, geometry, {}, shapes);
        ASSERT_EQ(shapes.count(), 1);
        const DrawingPart part = writeDrawing(shapes, geometry);
        EXPECT_EQ(part.xml.count("<a:lnSpc>"), c.written ? 2 : 0) << "one for each paragraph";
        if (c.written) {
            EXPECT_TRUE(part.xml.contains(c.written)) << part.xml.toStdString();
        }
        EXPECT_EQ(schemaErrors(part.xml), QString());
        EXPECT_EQ(writeDrawing(readBack(part, geometry), geometry).xml, part.xml);
    }
}
