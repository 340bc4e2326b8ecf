#include "SampleWorkbook.h"
#include "xl/io/XlsxPackage.h"
#include "xl/io/ZipReader.h"
#include "xl/io/ZipWriter.h"
#include "xl/model/ConditionalFormats.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Window.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// The package with one part changed, as another program might have written it.
QByteArray withPart(const QByteArray& package, const QString& part,
                    const std::function<QByteArray(QByteArray)>& edit) {
    io::ZipReader zip(package);
    io::ZipWriter out;
    for (const QString& name : zip.names())
        out.add(name, name == part ? edit(zip.read(name)) : zip.read(name));
    return out.finish();
}

QByteArray inserted(QByteArray xml, const char* before, const QByteArray& element) {
    const qsizetype at = xml.indexOf(before);
    EXPECT_GE(at, 0) << before;
    return xml.insert(at, element);
}

const QString kFirstSheetPart = u"xl/worksheets/sheet1.xml"_s;

} // namespace

TEST(XlsxFeatureParts, RulesTheEngineDoesNotModelAreKeptBesideItsOwn) {
    Application app;
    auto book = makeSampleWorkbook(app);
    const QByteArray file = withPart(io::writeXlsx(*book), kFirstSheetPart, [](QByteArray xml) {
        return inserted(std::move(xml), "<conditionalFormatting",
                        "<conditionalFormatting sqref=\"A10:A20\"><cfRule type=\"dataBar\" "
                        "priority=\"7\"><dataBar><cfvo type=\"min\"/><cfvo type=\"max\"/>"
                        "<color rgb=\"FF638EC6\"/></dataBar></cfRule></conditionalFormatting>");
    });
    auto back = io::readXlsx(app, file);
    const Worksheet& guests = *back->sheet(1);
    EXPECT_EQ(guests.features().formatConditions.entries().size(), 3u);
    ASSERT_TRUE(guests.kept().elements.contains(u"conditionalFormatting"_s));
    const QByteArray again = packagePart(io::writeXlsx(*back), kFirstSheetPart);
    EXPECT_TRUE(again.contains("dataBar"));
    // The engine's rules take priorities after the kept one's, so that none repeats.
    for (const char* priority :
         {"priority=\"7\"", "priority=\"8\"", "priority=\"9\"", "priority=\"10\""})
        EXPECT_EQ(again.count(priority), 1) << priority;
}

TEST(XlsxFeatureParts, FeaturesThatDoNotReadAreDroppedAndSaid) {
    Application app;
    auto book = makeSampleWorkbook(app);
    QByteArray file = withPart(io::writeXlsx(*book), kFirstSheetPart, [](QByteArray xml) {
        xml = inserted(std::move(xml), "<dataValidation ",
                       "<dataValidation type=\"list\" sqref=\"Z1\"><formula1>NoSuchSheet!$A$1"
                       "</formula1></dataValidation>");
        return xml.replace("dxfId=\"1\"", "dxfId=\"999\"");
    });
    file = withPart(file, u"xl/sharedStrings.xml"_s, [](QByteArray xml) {
        return xml.replace("<rPh sb=\"0\" eb=\"2\"><t>ヤマダ</t>",
                           "<rPh sb=\"1\" eb=\"9\"><t>ヤマダ</t>");
    });
    auto back = io::readXlsx(app, file);
    const Worksheet& guests = *back->sheet(1);
    EXPECT_EQ(guests.features().validations.entries().size(),
              book->sheet(1)->features().validations.entries().size());
    EXPECT_TRUE(back->openWarnings().join(u'\n').contains(u"validations could not be read"));
    for (const ConditionalFormat& e : guests.features().formatConditions.entries())
        EXPECT_LT(e.rule.format, int(back->features().differentialFormats.size()));
    const PhoneticText* read = guests.features().phonetics.find(6, 4, u"山田"_s);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->runs.empty()); // the run past the text's end is not trusted
}

TEST(XlsxFeatureParts, WindowsReservedNamesAndLaterSheetsComeBackFromTheFile) {
    Application app;
    auto book = app.addWorkbook();
    auto data = book->addSheet(nullptr, book->sheet(1).get(), u"Data"_s);
    data->range(u"A1").setValue(Value(21));
    book->sheet(1)->range(u"A1").setFormula(u"=Data!A1*2"_s); // names a later sheet
    book->sheet(1)->pageSetup().setPrintArea(u"A1:C3"_s);
    book->sheet(1)->activate();
    book->activeWindow().newWindow().activate();
    data->activate();

    const QByteArray file = io::writeXlsx(*book);
    EXPECT_TRUE(packagePart(file, u"xl/workbook.xml"_s).contains("_xlnm.Print_Area"));
    auto back = io::readXlsx(app, file);
    EXPECT_TRUE(back->openWarnings().isEmpty()) << back->openWarnings().join(u'\n').toStdString();
    EXPECT_EQ(back->sheet(1)->range(u"A1").formula(), u"=Data!A1*2");
    EXPECT_EQ(back->sheet(1)->range(u"A1").value(), Value(42));
    EXPECT_EQ(back->sheet(1)->pageSetup().printArea(), u"$A$1:$C$3");
    EXPECT_NE(back->names().find(u"Print_Area"_s, back->sheet(1).get()), nullptr);
    ASSERT_EQ(back->windowCount(), 2);
    EXPECT_EQ(back->window(1).activeSheet()->name(), u"Data");
    EXPECT_EQ(back->window(2).activeSheet()->name(), u"Sheet1");
    EXPECT_EQ(back->activeSheet()->name(), u"Data");
}
