// Workbooks with what the engine keeps without modelling (charts, pivot tables, external links,
// the 1904 date system, paper sizes, texts with outer blanks, unknown functions, table
// references), and workbooks in other writers' forms (outlines, split panes, linked pictures,
// printer settings …), are opened and saved by the engine; openpyxl and LibreOffice then find in
// the saved files what they found in the originals.
#include "ForeignFixtures.h"
#include "SampleWorkbook.h"
#include "support/LibreOffice.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Workbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

TEST(SavedInOtherReaders, APlainOpenAndSaveChangesNothingTheyRead) {
    if (!openpyxlInstalled())
        GTEST_SKIP() << "openpyxl is not installed";
    const QString python = QString::fromUtf16(kSystemPython);
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    const QDir fixtures(QStringLiteral(FESTERIA_TEST_DATA_DIR "/workbooks/kept"));
    auto app = io::makeApplication();
    QStringList pairs, saved;
    // The workbooks of kept/ and those of other writers' forms (ForeignFixtures).
    QStringList originals;
    for (const QString& name : fixtures.entryList({u"*.xlsx"_s}, QDir::Files, QDir::Name)) {
        ASSERT_TRUE(QFile::copy(fixtures.filePath(name), dir.filePath(u"in-"_s + name)));
        originals << name;
    }
    for (const ForeignFixture& fixture : foreignFixtures()) {
        QFile file(dir.filePath(u"in-"_s + fixture.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixture.package);
        originals << fixture.name;
    }
    for (const QString& name : originals) {
        const QString copy = dir.filePath(u"in-"_s + name);
        auto book = app->open(copy, {.readOnly = true, .password = {}, .writePassword = {}});
        const QString out = dir.filePath(name);
        book->saveAs(out);
        book->close();
        pairs << copy << out;
        saved << out;
    }
    ASSERT_GE(saved.size(), 5);
    if (testsupport::libreOfficeAvailable()) {
        // LibreOffice's reading of each original against its reading of the saved file, in one
        // run: a sheet without paper is its own default paper, in both.
        const QString folder = dir.filePath(u"lo"_s);
        QDir().mkpath(folder);
        QStringList inputs = saved;
        for (const QString& ours : saved)
            inputs << dir.filePath(u"in-"_s + QFileInfo(ours).fileName());
        const QString log =
            testsupport::convertWithLibreOffice(inputs, u"xlsx:Calc MS Excel 2007 XML"_s, folder);
        pairs << u"--lo"_s;
        for (const QString& ours : saved) {
            const QString name = QFileInfo(ours).fileName();
            const QString before = QDir(folder).filePath(u"in-"_s + name);
            const QString after = QDir(folder).filePath(name);
            ASSERT_TRUE(QFile::exists(before) && QFile::exists(after)) << log.toStdString();
            // LibreOffice measures CELL("width") anew, by the default width it makes of each
            // file's styles; that the file's value is kept is shown above.
            if (name != u"values.xlsx")
                pairs << before << after;
        }
    }
    QProcess compare;
    compare.start(python,
                  QStringList{QStringLiteral(FESTERIA_SOURCE_DIR "/tests/xl/io/compare_saved.py")} +
                      pairs);
    ASSERT_TRUE(compare.waitForFinished(300000));
    EXPECT_EQ(compare.exitCode(), 0) << compare.readAllStandardOutput().toStdString()
                                     << compare.readAllStandardError().toStdString();
}
