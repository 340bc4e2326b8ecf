#include "ErrorExpectations.h"
#include "FrameExpectations.h"
#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shapes.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace xl::drawing;
using namespace Qt::StringLiterals;
namespace ErrorNumber = xl::ErrorNumber;

namespace {

Shapes read(const QByteArray& xml, const SheetGeometry& geometry, const MediaResolver& media = {}) {
    Shapes shapes;
    readDrawing(xml, geometry, media, shapes);
    return shapes;
}

QByteArray part(const QByteArray& anchors) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/"
           "spreadsheetDrawing\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
           "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">" +
           anchors + "</xdr:wsDr>";
}

} // namespace

// A shape as the application writes it: no fill or line of its own, the theme's through its
// style, text in the theme's fonts.
TEST(DrawingReader, TakesFillLineAndFontColourFromTheStyle) {
    const QByteArray xml = part(R"(
<xdr:twoCellAnchor>
 <xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>2</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>
 <xdr:to><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>6</xdr:row><xdr:rowOff>63500</xdr:rowOff></xdr:to>
 <xdr:sp macro="" textlink="">
  <xdr:nvSpPr><xdr:cNvPr id="2" name="Oval 1"/><xdr:cNvSpPr/></xdr:nvSpPr>
  <xdr:spPr><a:xfrm><a:off x="609600" y="342900"/><a:ext cx="1219200" cy="736600"/></a:xfrm>
   <a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom></xdr:spPr>
  <xdr:style>
   <a:lnRef idx="2"><a:schemeClr val="accent1"><a:shade val="50000"/></a:schemeClr></a:lnRef>
   <a:fillRef idx="1"><a:schemeClr val="accent1"/></a:fillRef>
   <a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>
   <a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef>
  </xdr:style>
  <xdr:txBody><a:bodyPr vertOverflow="clip" rtlCol="0" anchor="ctr"/><a:lstStyle/>
   <a:p><a:pPr algn="ctr"/><a:r><a:rPr lang="ja-JP" altLang="en-US" sz="1100"/><a:t>1</a:t></a:r></a:p>
  </xdr:txBody>
 </xdr:sp>
 <xdr:clientData/>
</xdr:twoCellAnchor>)");
    GridGeometry geometry(48, 13.5);
    Shapes shapes = read(xml, geometry);
    ASSERT_EQ(shapes.count(), 1);
    Shape oval = shapes.item(u"Oval 1");
    EXPECT_EQ(oval.autoShapeType(), AutoShape::Oval);
    EXPECT_EQ(oval.id(), 2);
    EXPECT_TRUE(sameBox({oval.left(), oval.top(), oval.width(), oval.height()}, {48, 27, 96, 59}));
    EXPECT_TRUE(oval.fill().visible());
    EXPECT_EQ(oval.fill().foreColor().rgb(), rgbNumber(0x4F, 0x81, 0xBD));
    EXPECT_EQ(oval.line().foreColor().rgb(), rgbNumber(0x28, 0x41, 0x5F));
    EXPECT_DOUBLE_EQ(oval.line().weight(), 2);
    TextFrame text = oval.textFrame();
    EXPECT_EQ(text.characters().text(), u"1");
    EXPECT_EQ(text.characters().font().color(), kWhite);
    EXPECT_EQ(text.characters().font().name(), FontSpec::defaultFontName());
    EXPECT_EQ(text.horizontalAlignment(), Align::Center);
    EXPECT_EQ(text.verticalAlignment(), Align::Center);
}

// Shade and tint move each channel towards black or white and stop there, whatever their factor
// (docs/decisions.md, "Shade and tint stop at black and white").
TEST(DrawingReader, ColourTransformsHoldTheChannelsToTheirRange) {
    const struct {
        const char* transform;
        int rgb;
    } cases[] = {
        {"<a:shade val=\"50000\"/>", rgbNumber(0, 0x80, 0x80)},
        {"<a:shade val=\"20000000\"/>", rgbNumber(0, 0xFF, 0xFF)},
        {"<a:shade val=\"-20000000\"/>", kBlack},
        {"<a:tint val=\"50000\"/>", rgbNumber(0x80, 0xFF, 0xFF)},
        {"<a:tint val=\"-20000000\"/>", kWhite},
        {"<a:tint val=\"20000000\"/>", rgbNumber(0, 0xFF, 0xFF)}, // full channels stay full
        {"<a:shade val=\"1e300\"/><a:tint val=\"-1e300\"/>", kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transform);
        const QByteArray xml = part(R"(
<xdr:absoluteAnchor><xdr:pos x="0" y="0"/><xdr:ext cx="1270000" cy="635000"/>
 <xdr:sp><xdr:nvSpPr><xdr:cNvPr id="2" name="Box"/><xdr:cNvSpPr/></xdr:nvSpPr>
  <xdr:spPr><a:prstGeom prst="rect"><a:avLst/></a:prstGeom>
   <a:solidFill><a:srgbClr val="00FFFF">)" +
                                    QByteArray(c.transform) +
                                    R"(</a:srgbClr></a:solidFill></xdr:spPr></xdr:sp>
 <xdr:clientData/>
</xdr:absoluteAnchor>)");
        Shapes shapes = read(xml, GridGeometry(48, 13.5));
        ASSERT_EQ(shapes.count(), 1);
        EXPECT_EQ(shapes.item(1).fill().foreColor().rgb(), c.rgb);
    }
}

TEST(DrawingReader, PlacesShapesOfEveryAnchorKindAndSkipsWhatItDoesNotDraw) {
    const QByteArray xml = part(R"(
<xdr:oneCellAnchor>
 <xdr:from><xdr:col>2</xdr:col><xdr:colOff>12700</xdr:colOff><xdr:row>0</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>
 <xdr:ext cx="254000" cy="127000"/>
 <xdr:pic><xdr:nvPicPr><xdr:cNvPr id="3" name="Picture 2"/><xdr:cNvPicPr/></xdr:nvPicPr>
  <xdr:blipFill><a:blip r:embed="rId7"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>
  <xdr:spPr><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>
 <xdr:clientData/>
</xdr:oneCellAnchor>
<xdr:absoluteAnchor>
 <xdr:pos x="127000" y="254000"/><xdr:ext cx="1270000" cy="635000"/>
 <mc:AlternateContent>
  <mc:Choice Requires="a14"><xdr:sp><xdr:nvSpPr><xdr:cNvPr id="4" name="Choice"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr/></xdr:sp></mc:Choice>
  <mc:Fallback><xdr:sp><xdr:nvSpPr><xdr:cNvPr id="4" name="Fallback"/><xdr:cNvSpPr txBox="1"/></xdr:nvSpPr>
   <xdr:spPr><a:xfrm rot="5400000"/><a:prstGeom prst="flowChartProcess"><a:avLst/></a:prstGeom>
    <a:solidFill><a:srgbClr val="FF8000"><a:alpha val="40000"/></a:srgbClr></a:solidFill></xdr:spPr></xdr:sp></mc:Fallback>
 </mc:AlternateContent>
 <xdr:clientData/>
</xdr:absoluteAnchor>
<xdr:twoCellAnchor>
 <xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>0</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>
 <xdr:to><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>
 <xdr:graphicFrame macro=""><xdr:nvGraphicFramePr><xdr:cNvPr id="5" name="Chart 1"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr></xdr:graphicFrame>
 <xdr:clientData/>
</xdr:twoCellAnchor>)");
    GridGeometry geometry(50, 10);
    Shapes shapes = read(xml, geometry, [](const QString& id) -> std::optional<QByteArray> {
        if (id == u"rId7")
            return QByteArray("image bytes");
        return std::nullopt;
    });
    ASSERT_EQ(shapes.count(), 2);
    Shape picture = shapes.item(1);
    EXPECT_EQ(picture.type(), ShapeType::Picture);
    EXPECT_EQ(picture.placement(), Placement::Move);
    EXPECT_TRUE(sameBox({picture.left(), picture.top(), picture.width(), picture.height()},
                        {101, 0, 20, 10}));
    EXPECT_EQ(picture.data().image, QByteArray("image bytes"));

    Shape box = shapes.item(2);
    EXPECT_EQ(box.name(), u"Fallback");
    EXPECT_EQ(box.type(), ShapeType::TextBox);
    EXPECT_EQ(box.placement(), Placement::FreeFloating);
    EXPECT_DOUBLE_EQ(box.rotation(), 90);
    // Anchored turned: the box is the anchor's with width and height exchanged.
    EXPECT_TRUE(sameBox({box.left(), box.top(), box.width(), box.height()}, {35, -5, 50, 100}));
    EXPECT_EQ(box.fill().foreColor().rgb(), rgbNumber(255, 128, 0));
    EXPECT_NEAR(box.fill().transparency(), 0.6, 1e-9);
}

TEST(DrawingReader, KeepsAGeometryItDoesNotDrawForWriting) {
    const QByteArray xml = part(R"(
<xdr:absoluteAnchor><xdr:pos x="0" y="0"/><xdr:ext cx="12700" cy="12700"/>
 <xdr:sp><xdr:nvSpPr><xdr:cNvPr id="9" name="Cloud"/><xdr:cNvSpPr/></xdr:nvSpPr>
  <xdr:spPr><a:prstGeom prst="cloud"><a:avLst/></a:prstGeom></xdr:spPr></xdr:sp>
 <xdr:clientData/></xdr:absoluteAnchor>)");
    GridGeometry geometry;
    Shapes shapes = read(xml, geometry);
    EXPECT_EQ(shapes.item(u"Cloud").autoShapeType(), AutoShape::NotPrimitive);
    EXPECT_TRUE(writeDrawing(shapes, geometry).xml.contains("prst=\"cloud\""));
}

TEST(DrawingReader, RefusesWhatIsNotADrawing) {
    GridGeometry geometry;
    EXPECT_XL_ERROR(read("<worksheet/>", geometry), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(read(part("<xdr:twoCellAnchor>"), geometry), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(read("", geometry), ErrorNumber::ApplicationDefined);
}

namespace {

// The message of the error reading the drawing raises, empty when it reads.
QString readFailure(const QByteArray& xml) {
    GridGeometry geometry;
    try {
        read(xml, geometry);
    } catch (const xl::Error& e) {
        return e.message();
    }
    return {};
}

QByteArray nestedGroups(int depth) {
    const QByteArray open = "<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id=\"1\" name=\"G\"/>"
                            "</xdr:nvGrpSpPr>";
    return part("<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/><xdr:ext cx=\"1\" cy=\"1\"/>" +
                open.repeated(depth) + QByteArray("</xdr:grpSp>").repeated(depth) +
                "<xdr:clientData/></xdr:absoluteAnchor>");
}

} // namespace

// Groups recurse in the reader: a 40 KB file of groups nested tens of thousands deep must end in
// an error, not in a stack overflow, while the depths real drawings use still read.
TEST(DrawingReader, RefusesGroupsNestedDeeperThanTheLimit) {
    GridGeometry geometry;
    EXPECT_EQ(read(nestedGroups(20), geometry).count(), 1);
    EXPECT_TRUE(readFailure(nestedGroups(30000)).contains(u"nested"))
        << readFailure(nestedGroups(30000)).toStdString();
    const QByteArray inAlternateContent =
        part("<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/><xdr:ext cx=\"1\" cy=\"1\"/>" +
             QByteArray("<mc:AlternateContent><mc:Fallback><xdr:grpSp>").repeated(5000) + "");
    EXPECT_TRUE(readFailure(inAlternateContent).contains(u"nested"));
}

// Like every other part, a drawing with a document type declaration is refused before any entity
// in it can be expanded; an entity it does not declare stays an error.
TEST(DrawingReader, RefusesDocumentTypeDeclarationsAndEntities) {
    const QByteArray shapeNamed =
        R"(<xdr:absoluteAnchor><xdr:pos x="0" y="0"/><xdr:ext cx="1" cy="1"/>
 <xdr:sp><xdr:nvSpPr><xdr:cNvPr id="9" name="&e;"/><xdr:cNvSpPr/></xdr:nvSpPr></xdr:sp>
 <xdr:clientData/></xdr:absoluteAnchor>)";
    QByteArray withDtd = part(shapeNamed);
    withDtd.insert(withDtd.indexOf("<xdr:wsDr"),
                   "<!DOCTYPE wsDr [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY e \"&a;&a;&a;&a;\">]>");
    EXPECT_TRUE(readFailure(withDtd).contains(u"document type"))
        << readFailure(withDtd).toStdString();
    EXPECT_FALSE(readFailure(part(shapeNamed)).isEmpty());
}

namespace {

// One shape in the common spelling; each case below spells the same drawing another way XML
// allows.
const QByteArray kShapeAnchor = R"(<xdr:twoCellAnchor editAs="oneCell">
 <xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>2</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>
 <xdr:to><xdr:col>3</xdr:col><xdr:colOff>12700</xdr:colOff><xdr:row>6</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>
 <xdr:sp><xdr:nvSpPr><xdr:cNvPr id="7" name="A&amp; B&#x3042;"/><xdr:cNvSpPr/></xdr:nvSpPr>
  <xdr:spPr><a:xfrm rot="5400000"><a:off x="12700" y="25400"/><a:ext cx="254000" cy="127000"/></a:xfrm>
   <a:prstGeom prst="roundRect"><a:avLst><a:gd name="adj" fmla="val 30000"/></a:avLst></a:prstGeom>
   <a:solidFill><a:srgbClr val="FF8000"/></a:solidFill></xdr:spPr>
  <xdr:txBody><a:bodyPr anchor="ctr"/><a:p><a:r><a:rPr sz="1200"/><a:t>x&lt;y
z</a:t></a:r></a:p></xdr:txBody>
 </xdr:sp><xdr:clientData/>
</xdr:twoCellAnchor>)";

QByteArray replaced(QByteArray xml, const std::vector<std::pair<QByteArray, QByteArray>>& edits) {
    for (const auto& [from, to] : edits)
        xml.replace(from, to);
    return xml;
}

// The drawing as the writer puts it: equal for drawings read alike.
QByteArray rewritten(const QByteArray& xml) {
    GridGeometry geometry(48, 13.5);
    return writeDrawing(read(xml, geometry), geometry).xml;
}

QByteArray utf16WithMark(const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

} // namespace

// Attribute values are found by their name's length and bytes, and a value spelled as the one
// decoded before shares its string: names that begin alike, values that begin alike or decode
// alike from other spellings must each read as their own.
TEST(DrawingReader, ReadsEachRunsTypefaceAndPropertiesAsWritten) {
    struct Case {
        const char* label;
        const char* shapeName;
        const char* firstProperties; // of the first run's a:rPr
        const char* firstTypeface;   // raw, as written in the part
        const char* secondTypeface;
        const char16_t* firstFont; // as read
        const char16_t* secondFont;
        bool firstBold;
    };
    const Case cases[] = {
        {"the same typeface twice", "Box", "b=\"1\"", "Arial", "Arial", u"Arial", u"Arial", true},
        {"a typeface that begins as the one before", "Box", "", "Arial", "Arial Black", u"Arial",
         u"Arial Black", false},
        {"a typeface that the one before begins as", "Box", "", "Arial Black", "Arial",
         u"Arial Black", u"Arial", false},
        {"one typeface in two spellings", "Box", "", "A&amp;B", "A&#38;B", u"A&B", u"A&B", false},
        {"references that decode apart", "Box", "", "A&amp;B", "A&amp;C", u"A&B", u"A&C", false},
        {"typefaces beyond ASCII", "Box", "", "ＭＳ 明朝", "ＭＳ ゴシック", u"ＭＳ 明朝",
         u"ＭＳ ゴシック", false},
        {"a shape named as its typeface", "Arial", "", "Arial", "Arial", u"Arial", u"Arial", false},
        {"names that begin as the one looked up", "Box", "bb=\"1\" b=\"0\" baseline=\"30000\"",
         "Arial", "Arial", u"Arial", u"Arial", false},
        {"a name the one looked up begins as", "Box", "baseline=\"30000\" b=\"1\"", "Arial",
         "Arial", u"Arial", u"Arial", true},
    };
    for (const Case& c : cases) {
        const QByteArray xml = part(QByteArray(R"(
<xdr:absoluteAnchor><xdr:pos x="0" y="0"/><xdr:ext cx="1270000" cy="635000"/>
 <xdr:sp><xdr:nvSpPr><xdr:cNvPr id="2" name=")") +
                                    c.shapeName + R"("/><xdr:cNvSpPr txBox="1"/></xdr:nvSpPr>
  <xdr:spPr/><xdr:txBody><a:bodyPr/><a:p>
   <a:r><a:rPr )" + c.firstProperties +
                                    R"(><a:latin typeface=")" + c.firstTypeface +
                                    R"("/></a:rPr><a:t>a</a:t></a:r>
   <a:r><a:rPr><a:latin typeface=")" +
                                    c.secondTypeface + R"("/></a:rPr><a:t>b</a:t></a:r>
  </a:p></xdr:txBody></xdr:sp>
 <xdr:clientData/>
</xdr:absoluteAnchor>)");
        GridGeometry geometry(48, 13.5);
        Shapes shapes = read(xml, geometry);
        ASSERT_EQ(shapes.count(), 1) << c.label;
        const TextFrame text = shapes.item(1).textFrame();
        EXPECT_EQ(text.characters().text(), u"ab") << c.label;
        EXPECT_EQ(text.characters(1, 1).font().name(), QStringView(c.firstFont)) << c.label;
        EXPECT_EQ(text.characters(2, 1).font().name(), QStringView(c.secondFont)) << c.label;
        EXPECT_EQ(text.characters(1, 1).font().bold(), c.firstBold) << c.label;
        EXPECT_EQ(shapes.item(1).name(), QString::fromUtf8(c.shapeName)) << c.label;
    }
}

// Short integers are read in one pass and the others by the general conversion: both ways must
// agree where they meet (leading zeros, signs, the most digits that cannot overflow, overflow).
TEST(DrawingReader, ReadsIntegerAttributesAlikeAtEveryLength) {
    const std::pair<const char*, double> cases[] = {
        {"12700", 1},
        {"0012700", 1},
        {"-12700", -1},
        {"-0", 0},
        {"0", 0},
        {"127000000000000000", 1e13},  // 18 digits: read in one pass
        {"1270000000000000000", 1e14}, // 19 digits: by the general conversion
        {"-1270000000000000000", -1e14},
        {"99999999999999999999", 0}, // beyond a 64-bit integer
        {"1.5", 0},
        {"12-7", 0},
        {"+12700", 1},
        {"-", 0},
        {"", 0},
        {" 12700", 1},
    };
    for (const auto& [written, points] : cases) {
        const QByteArray xml = part(QByteArray(R"(
<xdr:absoluteAnchor><xdr:pos x="0" y="0"/><xdr:ext cx="1270000" cy="635000"/>
 <xdr:sp><xdr:nvSpPr><xdr:cNvPr id="2" name="Box"/><xdr:cNvSpPr/></xdr:nvSpPr>
  <xdr:spPr><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:ln w=")") +
                                    written +
                                    R"("/></xdr:spPr></xdr:sp>
 <xdr:clientData/>
</xdr:absoluteAnchor>)");
        GridGeometry geometry(48, 13.5);
        Shapes shapes = read(xml, geometry);
        ASSERT_EQ(shapes.count(), 1) << written;
        EXPECT_DOUBLE_EQ(shapes.item(1).line().weight(), points) << written;
    }
}

TEST(DrawingReader, ReadsEveryXmlSpellingOfTheSameDrawingAlike) {
    const QByteArray plain = part(kShapeAnchor);
    const QByteArray expected = rewritten(plain);
    ASSERT_TRUE(expected.contains("name=\"A&amp; B\xE3\x81\x82\"")) << expected.toStdString();
    ASSERT_TRUE(expected.contains("<a:t>x&lt;y</a:t>")) << expected.toStdString();
    const std::vector<std::pair<const char*, QByteArray>> spellings = {
        {"character references",
         replaced(plain, {{"A&amp; B&#x3042;", "A&#38;&#32;B&#12354;"}, {"&lt;y", "&#x3C;y"}})},
        {"character data section, comments and a processing instruction",
         replaced(plain, {{"x&lt;y\nz", "<![CDATA[x<y]]><!-- a <comment> -->\nz"},
                          {"<xdr:clientData/>", "<?note keep?><!----><xdr:clientData/>"}})},
        {"other prefixes, single quotes and blanks inside tags",
         replaced(plain, {{"xdr:", "s:"},
                          {"xmlns:xdr=", "xmlns:s="},
                          {"<s:cNvPr id=\"7\"", "<s:cNvPr\n id = '7'"},
                          {"</s:sp>", "</s:sp >"}})},
        {"a prefix declared where it is used",
         replaced(plain, {{"<a:prstGeom ", "<g:prstGeom xmlns:g=\"http://schemas.openxmlformats."
                                           "org/drawingml/2006/main\" "},
                          {"</a:prstGeom>", "</g:prstGeom>"}})},
        {"line ends of another system", replaced(plain, {{"\n", "\r\n"}})},
        {"old line ends", replaced(plain, {{"\n", "\r"}})},
        {"blanks in an attribute value", replaced(plain, {{"A&amp; B", "A&amp;\tB"}})},
        {"numbers with blanks, signs, points and references",
         replaced(plain, {{"rot=\"5400000\"", "rot=\"+5400000\""},
                          {"x=\"12700\"", "x=\" 12700 \""},
                          {"cx=\"254000\"", "cx=\"&#50;54000\""},
                          {"<xdr:col>1<", "<xdr:col> 1\n<"},
                          {"sz=\"1200\"", "sz=\"1200.0\""},
                          {"val 30000", "val 30000.0"}})},
        {"a namespace declared twice",
         replaced(plain, {{"<xdr:sp>", "<xdr:sp xmlns:a=\"http://schemas.openxmlformats.org/"
                                       "drawingml/2006/main\" xmlns:a=\"http://schemas."
                                       "openxmlformats.org/drawingml/2006/main\">"}})},
        {"bytes after the root element, which no reader looks at",
         plain + QByteArray("\0\0<not xml", 11)},
        {"a byte-order mark", "\xEF\xBB\xBF" + plain},
        {"UTF-16", utf16WithMark(replaced(plain, {{"UTF-8", "UTF-16"}}))},
        {"a declared single-byte encoding",
         replaced(plain, {{"UTF-8", "ISO-8859-1"}, {"&#x3042;", "&#12354;"}})},
    };
    for (const auto& [label, xml] : spellings) {
        try {
            EXPECT_EQ(rewritten(xml), expected) << label;
        } catch (const xl::Error& e) {
            ADD_FAILURE() << label << ": " << e.message().toStdString();
        }
    }
}

// A plan's shapes repeat their text bodies, outlines, fills and geometries byte for byte (its
// chairs): they read as shapes whose every such element reads anew. `@` marks where a comment
// makes an element's bytes its own.
TEST(DrawingReader, ReadsRepeatedElementsAsItReadsEachAnew) {
    const QByteArray body =
        "<xdr:txBody>@<a:bodyPr lIns=\"0\" anchor=\"ctr\"><a:noAutofit/></a:bodyPr><a:p><a:pPr "
        "algn=\"ctr\"><a:lnSpc><a:spcPct val=\"90000\"/></a:lnSpc></a:pPr><a:r><a:rPr sz=\"800\" "
        "b=\"1\"><a:latin typeface=\"Serif\"/></a:rPr><a:t>Seat</a:t></a:r><a:endParaRPr "
        "sz=\"500\"><a:solidFill>@<a:srgbClr val=\"0000FF\"/></a:solidFill></a:endParaRPr></a:p>"
        "</xdr:txBody>";
    const QByteArray trapezoid =
        "<a:prstGeom prst=\"trapezoid\">@<a:avLst><a:gd name=\"adj\" fmla=\"val 25000\"/></a:avLst>"
        "</a:prstGeom><a:solidFill>@<a:srgbClr val=\"FFC0CB\"/></a:solidFill>";
    const QByteArray outline = "<a:ln w=\"25400\" cmpd=\"sng\">@<a:solidFill>@<a:srgbClr "
                               "val=\"FF0000\"/></a:solidFill></a:ln>";
    const QByteArray dashed = "<a:ln>@<a:prstDash val=\"dash\"/></a:ln>";
    const QByteArray style = "<xdr:style><a:lnRef idx=\"1\"><a:srgbClr val=\"000000\"/></a:lnRef>"
                             "<a:fillRef idx=\"0\"><a:srgbClr val=\"000000\"/></a:fillRef>"
                             "<a:fontRef idx=\"minor\"><a:srgbClr val=\"00FF00\"/></a:fontRef>"
                             "</xdr:style>";
    const auto shape = [](int id, const QByteArray& properties, const QByteArray& styleAndText) {
        const QByteArray n = QByteArray::number(id);
        return "<xdr:absoluteAnchor><xdr:pos x=\"" + n +
               "0000\" y=\"0\"/><xdr:ext cx=\"90000\" "
               "cy=\"90000\"/><xdr:sp><xdr:nvSpPr><xdr:cNvPr id=\"" +
               n + "\" name=\"S" + n +
               "\"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x=\"" + n +
               "0000\" y=\"0\"/><a:ext cx=\"90000\" cy=\"90000\"/></a:xfrm>" + properties +
               "</xdr:spPr>" + styleAndText + "</xdr:sp><xdr:clientData/></xdr:absoluteAnchor>";
    };
    const QByteArray chair = trapezoid + outline;
    const QByteArray anchors = shape(1, chair, body) + shape(2, chair, body) +
                               shape(3, chair, style + body) + shape(4, outline + dashed, body) +
                               shape(5, dashed, body) + shape(6, chair, body) +
                               shape(7, chair + dashed, style + body);
    QByteArray distinct;
    int comment = 0;
    for (const char c : anchors)
        distinct += c == '@' ? "<!--" + QByteArray::number(++comment) + "-->" : QByteArray(1, c);
    const QByteArray plain = replaced(anchors, {{"@", ""}});
    EXPECT_EQ(rewritten(part(plain)), rewritten(part(distinct)));

    GridGeometry geometry(48, 13.5);
    Shapes shapes = read(part(plain), geometry);
    ASSERT_EQ(shapes.count(), 7);
    // The style's font colour is the base of the text, which gives none of its own.
    EXPECT_EQ(shapes.item(u"S2").textFrame().characters().text(), u"Seat");
    EXPECT_NE(shapes.item(u"S2").textFrame().characters().font().color(), rgbNumber(0, 0xFF, 0));
    EXPECT_EQ(shapes.item(u"S3").textFrame().characters().font().color(), rgbNumber(0, 0xFF, 0));
    EXPECT_EQ(shapes.item(u"S6").textFrame().characters().font().color(),
              shapes.item(u"S1").textFrame().characters().font().color());
    // A second outline starts from the first; the same bytes alone from the default one.
    EXPECT_DOUBLE_EQ(shapes.item(u"S4").line().weight(), 2);
    EXPECT_EQ(shapes.item(u"S4").line().foreColor().rgb(), rgbNumber(0xFF, 0, 0));
    EXPECT_EQ(shapes.item(u"S4").line().dashStyle(), LineDash::Dash);
    EXPECT_DOUBLE_EQ(shapes.item(u"S5").line().weight(), 0.75);
    EXPECT_EQ(shapes.item(u"S6").autoShapeType(), AutoShape::Trapezoid);
    EXPECT_EQ(shapes.item(u"S6").fill().foreColor().rgb(), rgbNumber(0xFF, 0xC0, 0xCB));
}

// Each fault ends the read with the drawing's error, wherever it lies (also in what the reader
// otherwise passes over), as the part is refused whole.
TEST(DrawingReader, RefusesMalformedXmlWithTheDrawingsError) {
    const QByteArray plain = part(kShapeAnchor);
    const std::vector<std::pair<const char*, QByteArray>> faults = {
        {"an end tag that does not match", replaced(plain, {{"</xdr:sp>", "</xdr:pic>"}})},
        {"an element left open", replaced(plain, {{"</xdr:wsDr>", ""}})},
        {"an entity never declared, in an attribute not read",
         replaced(plain, {{"<xdr:sp>", "<xdr:sp macro=\"&e;\">"}})},
        {"a bare ampersand", replaced(plain, {{"x&lt;y", "x & y"}})},
        {"an invalid character reference", replaced(plain, {{"&#x3042;", "&#0;"}})},
        {"\"<\" in an attribute value", replaced(plain, {{"name=\"A", "name=\"<A"}})},
        {"an attribute given twice", replaced(plain, {{"id=\"7\"", "id=\"7\" id=\"8\""}})},
        {"attributes without a blank between them",
         replaced(plain, {{"id=\"7\" name", "id=\"7\"name"}})},
        {"an attribute value without quotes", replaced(plain, {{"id=\"7\"", "id=7"}})},
        {"a prefix never declared", replaced(plain, {{"<xdr:clientData/>", "<q:clientData/>"}})},
        {"an attribute's prefix never declared",
         replaced(plain, {{"<xdr:clientData/>", "<xdr:clientData q:locked=\"1\"/>"}})},
        {"a prefix used after the element declaring it ended",
         replaced(plain, {{"<xdr:clientData/>", "<q:a xmlns:q=\"urn:q\"/><q:clientData/>"}})},
        {"an element where text belongs", replaced(plain, {{"<xdr:col>1", "<xdr:col><a/>1"}})},
        {"bytes that are not UTF-8", replaced(plain, {{"B&#x3042;", "B\xE3\x81"}})},
        {"a control character", replaced(plain, {{"x&lt;y", "x\x01y"}})},
        {"text before the root element", "text" + plain},
        {"a comment that never ends", replaced(plain, {{"<xdr:clientData/>", "<!-- "}})},
        {"a character data section that never ends", replaced(plain, {{"x&lt;y", "<![CDATA[x"}})},
        {"an encoding the reader does not know", replaced(plain, {{"UTF-8", "no-such-code"}})},
    };
    for (const auto& [label, xml] : faults) {
        const QString why = readFailure(xml);
        EXPECT_TRUE(why.startsWith(u"The drawing part cannot be read: "))
            << label << ": " << why.toStdString();
    }
}

// The reader works on the caller's bytes without a terminating copy: every truncation of a part
// must be refused without reading past its end (the sanitizers watch the exact-size buffer).
TEST(DrawingReader, RefusesEveryTruncationOfAPart) {
    const QByteArray plain = part(kShapeAnchor);
    for (qsizetype size = 0; size < plain.size(); ++size) {
        const std::vector<char> bytes(plain.begin(), plain.begin() + size);
        Shapes shapes;
        GridGeometry geometry;
        EXPECT_XL_ERROR(readDrawing(QByteArrayView(bytes.data(), size), geometry, {}, shapes),
                        ErrorNumber::ApplicationDefined);
    }
}
