#include "xl/drawing/Shapes.h"

#include "ErrorExpectations.h"
#include "FrameExpectations.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/ImageFile.h"

#include <gtest/gtest.h>

using namespace xl::drawing;
using namespace Qt::StringLiterals;
namespace ErrorNumber = xl::ErrorNumber;

namespace {

// The smallest PNG header the engine reads: signature and an IHDR of 40 x 20 pixels.
QByteArray pngOf40By20() {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += QByteArray("\x00\x00\x00\x0dIHDR", 8);
    png += QByteArray("\x00\x00\x00\x28\x00\x00\x00\x14\x08\x06\x00\x00\x00", 13);
    return png;
}

} // namespace

TEST(AddShape, MakesEachPresetWithItsDefaults) {
    const struct {
        int type;
        const char16_t* namePrefix;
        std::vector<double> adjustments;
    } cases[] = {
        {AutoShape::Rectangle, u"Rectangle ", {}},
        {AutoShape::RoundedRectangle, u"Rounded Rectangle ", {0.16667}},
        {AutoShape::Oval, u"Oval ", {}},
        {AutoShape::Octagon, u"Octagon ", {0.29289}},
        {AutoShape::Trapezoid, u"Trapezoid ", {0.25}},
        {AutoShape::RegularPentagon, u"Regular Pentagon ", {}},
        {AutoShape::IsoscelesTriangle, u"Isosceles Triangle ", {0.5}},
        {AutoShape::Diamond, u"Diamond ", {}},
        {AutoShape::Hexagon, u"Hexagon ", {0.25}},
    };
    Shapes shapes;
    for (const auto& c : cases) {
        Shape s = shapes.addShape(c.type, 10, 20, 30, 40);
        EXPECT_EQ(s.type(), ShapeType::AutoShape);
        EXPECT_EQ(s.autoShapeType(), c.type);
        EXPECT_TRUE(s.name().startsWith(QString::fromUtf16(c.namePrefix)))
            << s.name().toStdString();
        ASSERT_EQ(s.adjustments().count(), std::ssize(c.adjustments));
        for (int i = 0; i < s.adjustments().count(); ++i)
            EXPECT_DOUBLE_EQ(s.adjustments().item(i + 1), c.adjustments[static_cast<size_t>(i)]);
        EXPECT_TRUE(sameBox({s.left(), s.top(), s.width(), s.height()}, {10, 20, 30, 40}));
        EXPECT_EQ(s.textFrame().horizontalAlignment(), Align::Center);
        EXPECT_EQ(s.textFrame().verticalAlignment(), Align::Center);
    }
    EXPECT_EQ(shapes.count(), std::ssize(cases));
}

TEST(AddShape, RefusesWhatTheApplicationRefuses) {
    Shapes shapes;
    EXPECT_XL_ERROR(shapes.addShape(999, 0, 0, 10, 10), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(shapes.addShape(AutoShape::Oval, 0, 0, -1, 10),
                    ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(shapes.addTextbox(42, 0, 0, 10, 10), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(shapes.addPicture("not an image", 0, 0, 10, 10),
                    ErrorNumber::ApplicationDefined);
    Shape s = shapes.addShape(AutoShape::RoundedRectangle, 0, 0, 10, 10);
    EXPECT_XL_ERROR(s.adjustments().setItem(2, 0.5), ErrorNumber::SubscriptOutOfRange);
    EXPECT_XL_ERROR(s.setName(QString()), ErrorNumber::ApplicationDefined);
    EXPECT_EQ(shapes.count(), 1);
}

TEST(AddTextbox, StartsAtTheTopLeftAndTakesWorksheetOrientations) {
    Shapes shapes;
    Shape box = shapes.addTextbox(TextOrientation::Horizontal, 20, 200, 180, 50);
    EXPECT_EQ(box.type(), ShapeType::TextBox);
    EXPECT_EQ(box.autoShapeType(), AutoShape::Rectangle);
    EXPECT_EQ(box.textFrame().horizontalAlignment(), Align::Left);
    EXPECT_EQ(box.textFrame().verticalAlignment(), Align::Top);
    box.textFrame().setOrientation(-4128); // xlHorizontal
    EXPECT_EQ(box.textFrame().orientation(), TextOrientation::Horizontal);
    box.textFrame().setOrientation(-4171); // xlUpward
    EXPECT_EQ(box.textFrame().orientation(), TextOrientation::Upward);
}

TEST(AddLine, RunsFromBeginToEndThroughItsFlips) {
    Shapes shapes;
    Shape line = shapes.addLine(100, 50, 40, 80);
    EXPECT_EQ(line.type(), ShapeType::Line);
    EXPECT_TRUE(sameBox({line.left(), line.top(), line.width(), line.height()}, {40, 50, 60, 30}));
    EXPECT_TRUE(line.horizontalFlip());
    EXPECT_FALSE(line.verticalFlip());
    EXPECT_FALSE(line.fill().visible());
    EXPECT_XL_ERROR(line.textFrame(), ErrorNumber::ApplicationDefined);
}

TEST(AddPicture, TakesTheImagesOwnSizeWhenAskedTo) {
    Shapes shapes;
    Shape picture = shapes.addPicture(pngOf40By20(), 5, 6, -1, -1);
    EXPECT_EQ(picture.type(), ShapeType::Picture);
    EXPECT_DOUBLE_EQ(picture.width(), 30); // 40 pixels at 96 per inch
    EXPECT_DOUBLE_EQ(picture.height(), 15);
    EXPECT_EQ(picture.data().image, pngOf40By20());
}

// A picture's type, and so its part's extension and content type, comes from its bytes.
TEST(AddPicture, KnowsEachImageTypeByItsSignature) {
    QByteArray emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    const QByteArray plainWmf("\1\0\x09\0\0\3", 6);
    const struct {
        const char* what;
        QByteArray bytes;
        const char16_t* extension; // none: not a picture
    } cases[] = {
        {"PNG", pngOf40By20(), u"png"},
        {"JPEG", QByteArray("\xFF\xD8\xFF\xE0"), u"jpeg"},
        {"GIF", QByteArray("GIF89a"), u"gif"},
        {"BMP", QByteArray("BM\0\0"), u"bmp"},
        {"TIFF, little-endian", QByteArray("II*\0", 4), u"tiff"},
        {"TIFF, big-endian", QByteArray("MM\0*", 4), u"tiff"},
        {"EMF", emf, u"emf"},
        {"WMF with the placeable header", QByteArray("\xD7\xCD\xC6\x9A\0\0"), u"wmf"},
        {"WMF without it", plainWmf + QByteArray(12, '\0'), u"wmf"},
        {"a record of type 1 without the EMF signature", QByteArray(88, '\0').replace(0, 1, "\1"),
         nullptr},
        {"text", QByteArray("picture"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto type = imageFileType(c.bytes);
        ASSERT_EQ(type.has_value(), c.extension != nullptr);
        if (!type)
            continue;
        EXPECT_EQ(type->extension, QString::fromUtf16(c.extension));
        const QString subtype = c.extension == u"emf"_s || c.extension == u"wmf"_s
                                    ? u"x-"_s + QString::fromUtf16(c.extension)
                                    : QString::fromUtf16(c.extension);
        EXPECT_EQ(type->contentType, u"image/"_s + subtype);
    }
}

TEST(ShapeLookup, ByNameIgnoresCaseAndFindsGroupMembers) {
    Shapes shapes;
    Shape table = shapes.addShape(AutoShape::Oval, 0, 0, 50, 50);
    table.setName(u"Tbl1"_s);
    Shape chair = shapes.addShape(AutoShape::Trapezoid, 0, 60, 10, 10);
    chair.setName(u"Tbl1-1"_s);
    shapes.range({u"Tbl1"_s, u"Tbl1-1"_s}).group().setName(u"wkGrp"_s);
    EXPECT_EQ(shapes.item(u"wkgrp").type(), ShapeType::Group);
    EXPECT_EQ(shapes.item(u"TBL1"), table);
    EXPECT_EQ(shapes.item(u"Tbl1-1"), chair);
    EXPECT_FALSE(shapes.find(u"Tbl2"));
    EXPECT_XL_ERROR(shapes.item(u"Tbl2"), ErrorNumber::SubscriptOutOfRange);
    EXPECT_XL_ERROR(shapes.item(2), ErrorNumber::SubscriptOutOfRange);
    EXPECT_XL_ERROR(shapes.item(0), ErrorNumber::SubscriptOutOfRange);
}

TEST(ShapeLookup, RepeatedNamesGiveTheBackmostShape) {
    Shapes shapes;
    Shape first = shapes.addTextbox(1, 0, 0, 10, 10);
    Shape second = shapes.addTextbox(1, 20, 0, 10, 10);
    first.setName(u"SekijiCopy"_s);
    second.setName(u"SekijiCopy"_s);
    EXPECT_EQ(shapes.item(u"SekijiCopy"), first);
    second.zOrder(ZOrder::SendToBack);
    EXPECT_EQ(shapes.item(u"SekijiCopy"), second);
    second.setName(u"Other"_s);
    EXPECT_EQ(shapes.item(u"SekijiCopy"), first);
    first.remove();
    EXPECT_FALSE(shapes.find(u"SekijiCopy"));
    EXPECT_EQ(shapes.item(u"other"), second);
}

TEST(ShapeLookup, TopLevelShapeBeatsAGroupMemberOfTheSameName) {
    Shapes shapes;
    shapes.addShape(AutoShape::Rectangle, 0, 0, 10, 10).setName(u"A"_s);
    shapes.addShape(AutoShape::Rectangle, 20, 0, 10, 10).setName(u"B"_s);
    shapes.range({u"A"_s, u"B"_s}).group();
    Shape loose = shapes.addShape(AutoShape::Rectangle, 40, 0, 10, 10);
    loose.setName(u"A"_s);
    EXPECT_EQ(shapes.item(u"A"), loose);
}

TEST(ShapeHandles, FailCleanlyOnceTheShapeIsGone) {
    Shapes shapes;
    Shape s = shapes.addShape(AutoShape::Rectangle, 0, 0, 10, 10);
    FillFormat fill = s.fill();
    Characters characters = s.textFrame().characters();
    Font font = characters.font();
    Shape same = shapes.item(1);
    same.remove();
    EXPECT_EQ(shapes.count(), 0);
    EXPECT_XL_ERROR(s.name(), ErrorNumber::ObjectDisconnected);
    EXPECT_XL_ERROR(s.setLeft(5), ErrorNumber::ObjectDisconnected);
    EXPECT_XL_ERROR(s.remove(), ErrorNumber::ObjectDisconnected);
    EXPECT_XL_ERROR(fill.setVisible(false), ErrorNumber::ObjectDisconnected);
    EXPECT_XL_ERROR(characters.setText(u"x"_s), ErrorNumber::ObjectDisconnected);
    EXPECT_XL_ERROR(font.size(), ErrorNumber::ObjectDisconnected);
    EXPECT_XL_ERROR(Shape().name(), ErrorNumber::ObjectRequired);
}

TEST(ShapeHandles, FailCleanlyOnceTheSheetIsGone) {
    Shape s;
    Shape member;
    {
        Shapes shapes;
        s = shapes.addShape(AutoShape::Rectangle, 0, 0, 10, 10);
        member = shapes.addShape(AutoShape::Oval, 20, 0, 10, 10);
        shapes.range({s.name(), member.name()}).group();
    }
    EXPECT_XL_ERROR(s.left(), ErrorNumber::ObjectDisconnected);
    EXPECT_XL_ERROR(member.parentGroup(), ErrorNumber::ObjectDisconnected);
}

TEST(ShapeHandles, OfAnUngroupedGroupFailWhileItsMembersLiveOn) {
    Shapes shapes;
    Shape a = shapes.addShape(AutoShape::Rectangle, 0, 0, 10, 10);
    Shape b = shapes.addShape(AutoShape::Rectangle, 20, 0, 10, 10);
    Shape group = shapes.range({a.name(), b.name()}).group();
    group.ungroup();
    EXPECT_XL_ERROR(group.rotation(), ErrorNumber::ObjectDisconnected);
    EXPECT_DOUBLE_EQ(b.left(), 20);
}

TEST(ZOrder, MovesAmongTheShapesBesideIt) {
    Shapes shapes;
    std::vector<Shape> s;
    for (int i = 0; i < 4; ++i)
        s.push_back(shapes.addShape(AutoShape::Rectangle, i, 0, 1, 1));
    auto order = [&] {
        QString names;
        for (const Shape& shape : shapes.range())
            names += QString::number(std::find(s.begin(), s.end(), shape) - s.begin());
        return names;
    };
    s[0].zOrder(ZOrder::BringToFront);
    EXPECT_EQ(order(), u"1230");
    s[3].zOrder(ZOrder::SendToBack);
    EXPECT_EQ(order(), u"3120");
    s[1].zOrder(ZOrder::BringForward);
    EXPECT_EQ(order(), u"3210");
    s[0].zOrder(ZOrder::SendBackward);
    EXPECT_EQ(order(), u"3201");
    EXPECT_EQ(s[3].zOrderPosition(), 1);
    s[3].zOrder(ZOrder::SendBackward); // already at the back
    EXPECT_EQ(order(), u"3201");
}

TEST(Flip, MirrorsTheTurnToo) {
    Shapes shapes;
    Shape s = shapes.addShape(AutoShape::Trapezoid, 0, 0, 20, 10);
    s.incrementRotation(30);
    s.flip(Flip::Horizontal);
    EXPECT_TRUE(s.horizontalFlip());
    EXPECT_DOUBLE_EQ(s.rotation(), 330);
    s.flip(Flip::Vertical);
    EXPECT_TRUE(s.verticalFlip());
    EXPECT_DOUBLE_EQ(s.rotation(), 30);
    s.incrementRotation(-45);
    EXPECT_DOUBLE_EQ(s.rotation(), 345);
}

TEST(Formats, ColoursAsTheApplicationNumbersThem) {
    Shapes shapes;
    Shape s = shapes.addShape(AutoShape::Oval, 0, 0, 10, 10);
    s.fill().setVisible(false);
    s.fill().foreColor().setRgb(rgbNumber(135, 206, 235));
    EXPECT_TRUE(s.fill().visible()); // a colour shows the fill
    EXPECT_EQ(s.fill().foreColor().rgb(), 135 + 206 * 256 + 235 * 65536);
    s.fill().backColor().setSchemeColor(9);
    EXPECT_EQ(s.fill().backColor().rgb(), kWhite);
    EXPECT_EQ(s.fill().backColor().schemeColor(), 9);
    s.fill().foreColor().setSchemeColor(41);
    EXPECT_EQ(s.fill().foreColor().rgb(), rgbNumber(0xCC, 0xFF, 0xFF));
    s.fill().setTransparency(0.5);
    EXPECT_DOUBLE_EQ(s.fill().transparency(), 0.5);
    EXPECT_XL_ERROR(s.fill().setTransparency(1.5), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(s.fill().foreColor().setRgb(-1), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(s.fill().foreColor().setSchemeColor(200), ErrorNumber::ApplicationDefined);
    s.line().foreColor().setSchemeColor(64); // the automatic colour
    EXPECT_EQ(s.line().foreColor().rgb(), kBlack);
    EXPECT_EQ(s.line().foreColor().schemeColor(), 64);

    s.line().setWeight(0.75);
    s.line().setDashStyle(LineDash::Dash);
    s.line().setStyle(LineStyle::Single);
    s.line().setVisible(false);
    EXPECT_FALSE(s.line().visible());
    EXPECT_EQ(s.line().dashStyle(), LineDash::Dash);
    EXPECT_XL_ERROR(s.line().setDashStyle(99), ErrorNumber::ApplicationDefined);
}

TEST(Formats, OfAGroupReachEveryMember) {
    Shapes shapes;
    Shape a = shapes.addShape(AutoShape::Oval, 0, 0, 10, 10);
    Shape b = shapes.addShape(AutoShape::Oval, 20, 0, 10, 10);
    Shape group = shapes.range({a.name(), b.name()}).group();
    group.fill().foreColor().setRgb(rgbNumber(255, 128, 0));
    group.line().setVisible(false);
    EXPECT_EQ(b.fill().foreColor().rgb(), rgbNumber(255, 128, 0));
    EXPECT_FALSE(a.line().visible());
}

TEST(Selection, FollowsSelectPasteAndDelete) {
    Shapes shapes;
    Shape a = shapes.addShape(AutoShape::Oval, 0, 0, 10, 10);
    Shape b = shapes.addShape(AutoShape::Oval, 20, 0, 10, 10);
    a.select();
    b.select(false);
    EXPECT_EQ(shapes.selection().count(), 2);
    b.select();
    ASSERT_EQ(shapes.selection().count(), 1);
    EXPECT_EQ(shapes.selection().item(1), b);
    ShapeRange pasted = shapes.paste(a.copy(), 100, 100);
    EXPECT_EQ(shapes.selection().item(1), pasted.item(1));
    pasted.item(1).remove();
    EXPECT_EQ(shapes.selection().count(), 0);
}

TEST(CellAnchors, CarryShapesThatMoveWithCells) {
    GridGeometry before(50, 10);
    Shapes shapes;
    Shape sized = shapes.addShape(AutoShape::Rectangle, 75, 15, 50, 20); // B2 + 25,5 … C4 + 25,5
    Shape moved = shapes.addShape(AutoShape::Rectangle, 75, 15, 50, 20);
    moved.setPlacement(Placement::Move);
    Shape floating = shapes.addShape(AutoShape::Rectangle, 75, 15, 50, 20);
    floating.setPlacement(Placement::FreeFloating);
    const std::vector<CellAnchor> anchors = shapes.cellAnchors(before);
    EXPECT_EQ(anchors[0].from, (CellMarker{2, 25, 2, 5}));
    EXPECT_EQ(anchors[0].to, (CellMarker{3, 25, 4, 5}));

    GridGeometry after(50, 10);
    after.setColumnWidth(1, 100); // column A grows by 50 points
    after.setColumnWidth(2, 100); // and column B doubles
    shapes.followCells(anchors, after);
    EXPECT_TRUE(
        sameBox({sized.left(), sized.top(), sized.width(), sized.height()}, {125, 15, 100, 20}));
    EXPECT_TRUE(
        sameBox({moved.left(), moved.top(), moved.width(), moved.height()}, {125, 15, 50, 20}));
    EXPECT_DOUBLE_EQ(floating.left(), 75);
}
