// The saved seat-named sheet opens in LibreOffice with its text boxes, names and texts.

#include "support/LibreOffice.h"

#include "SeatNamedFixture.h"
#include "workbook/binding/SheetNames.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace seatnamedlayout::testing {
namespace {

// Every top-level shape with a text: its name and text.
QMap<QString, QString> textBoxes(const xl::Worksheet& sheet) {
    QMap<QString, QString> boxes;
    for (int i = 1; i <= sheet.shapes().count(); ++i) {
        const xl::drawing::Shape shape = sheet.shapes().item(i);
        if (shape.type() == xl::drawing::ShapeType::Group)
            continue;
        const QString text = shape.textFrame().characters().text();
        if (!text.isEmpty())
            boxes.insert(shape.name(), text);
    }
    return boxes;
}

class LibreOfficeTest : public SeatNamedFixture {};

TEST_F(LibreOfficeTest, TheSavedSheetOpensInLibreOfficeWithItsTextBoxes) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    makeEvent({});
    loaded();
    ASSERT_TRUE(drawConfirmed());
    const QMap<QString, QString> ours = textBoxes(seatNamed());
    ASSERT_GE(ours.size(), 13); // the title, four principals and eight name boxes
    QTemporaryDir dir;
    const QString saved = dir.filePath(u"event.xlsx"_s);
    book->saveAs(saved);
    const QString converted = dir.filePath(u"lo"_s);
    QDir().mkpath(converted);
    const QString log =
        testsupport::convertWithLibreOffice({saved}, u"xlsx:Calc MS Excel 2007 XML"_s, converted);
    const QString theirs = QDir(converted).filePath(u"event.xlsx"_s);
    ASSERT_TRUE(QFile::exists(theirs)) << log.toStdString();
    auto reader = xl::io::makeApplication();
    auto lo = reader->open(theirs);
    const QMap<QString, QString> read =
        textBoxes(*lo->sheet(binding::names::kLayoutSekiji.toString()));
    // LibreOffice writes a text's last line feed into the paragraph structure; the lines agree.
    for (auto it = ours.cbegin(); it != ours.cend(); ++it) {
        ASSERT_TRUE(read.contains(it.key())) << it.key().toStdString();
        EXPECT_EQ(read.value(it.key()).trimmed(), it.value().trimmed()) << it.key().toStdString();
    }
}

} // namespace
} // namespace seatnamedlayout::testing
