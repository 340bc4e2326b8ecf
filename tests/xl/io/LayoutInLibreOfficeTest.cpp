#include "support/LibreOffice.h"
#include "support/Patience.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// A floor layout of `tables` round tables, each with ten chairs around it, in groups.
void drawLayout(Worksheet& sheet, int tables) {
    drawing::Shapes& shapes = sheet.shapes();
    for (int t = 1; t <= tables; ++t) {
        const double x = 40 + ((t - 1) % 15) * 110, y = 40 + ((t - 1) / 15) * 110;
        drawing::Shape table = shapes.addShape(drawing::AutoShape::Oval, x + 25, y + 25, 50, 50);
        table.setName(u"Tbl%1"_s.arg(t));
        table.fill().foreColor().setRgb(drawing::rgbNumber(135, 206, 235));
        table.textFrame().characters().setText(QString::number(t));
        QStringList members{table.name()};
        for (int k = 0; k < 10; ++k) {
            const double angle = k * 36 * 3.14159265358979 / 180;
            drawing::Shape chair =
                shapes.addShape(drawing::AutoShape::Oval, x + 45 + 42 * std::sin(angle),
                                y + 45 - 42 * std::cos(angle), 10, 10);
            chair.setName(u"Smb%1_%2"_s.arg(t).arg(k + 1));
            members << chair.name();
        }
        shapes.range(members).group().setName(u"GrpCopy%1"_s.arg(t));
    }
}

} // namespace

// LibreOffice turns a layout of 135 tables of ten chairs into a PDF that shows them.
TEST(LayoutInLibreOffice, ALargeLayoutConvertsToAPdfWithItsShapes) {
    if (!testsupport::libreOfficeAvailable() ||
        QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftoppm is not installed";
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto sheet = book->sheet(1);
    sheet->setName(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s);
    drawLayout(*sheet, 135);
    EXPECT_EQ(sheet->shapes().count(), 135);
    const QString file = dir.filePath(u"layout.xlsx"_s);
    book->saveAs(file);
    book->close();

    // The engine reads back every group with its members.
    auto back = app->open(file, OpenOptions{true, {}, {}});
    EXPECT_EQ(back->sheet(1)->shapes().count(), 135);
    EXPECT_EQ(back->sheet(1)->shapes().item(u"Smb135_10").name(), u"Smb135_10");

    const QString log = testsupport::convertWithLibreOffice({file}, u"pdf"_s, dir.path());
    const QString pdf = dir.filePath(u"layout.pdf"_s);
    ASSERT_TRUE(QFile::exists(pdf)) << log.toStdString();
    QProcess render;
    render.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"30"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf,
                                 dir.filePath(u"page"_s)});
    ASSERT_TRUE(testsupport::waitForExit(render));
    const QStringList pages = QDir(dir.path()).entryList({u"page*.png"_s});
    ASSERT_FALSE(pages.isEmpty());
    const QImage page(dir.filePath(pages.front()));
    ASSERT_FALSE(page.isNull());
    // The page carries the tables' sky blue: count the pixels of that hue.
    int blue = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            blue += c.blue() > 200 && c.red() < 170 && c.red() > 100 && c.green() > 180;
        }
    EXPECT_GT(blue, 200) << "no table's colour on the page";
}
