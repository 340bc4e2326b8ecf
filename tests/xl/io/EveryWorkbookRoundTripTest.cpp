// Every workbook of tests/data and every fixture of other writers (ForeignFixtures) is opened and
// saved by the engine without an edit; compare_parts.py then finds in each saved file every
// element and attribute the engine reads of the original, and every stored value, formula and
// cell format, except what README's limits name.
#include "ForeignFixtures.h"
#include "SampleWorkbook.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(EveryWorkbookRoundTrip, APlainOpenAndSaveKeepsWhatTheEngineReadsOfEveryWorkbook) {
    if (!openpyxlInstalled())
        GTEST_SKIP() << "openpyxl is not installed";
    const QString python = QString::fromUtf16(kSystemPython);
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    std::vector<ForeignFixture> workbooks = foreignFixtures();
    QDirIterator data(QStringLiteral(FESTERIA_TEST_DATA_DIR), {u"*.xlsx"_s}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (data.hasNext()) {
        QFile file(data.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        workbooks.push_back({QDir(QStringLiteral(FESTERIA_TEST_DATA_DIR))
                                 .relativeFilePath(file.fileName())
                                 .replace(u'/', u'-'),
                             file.readAll()});
    }
    ASSERT_GE(workbooks.size(), 14u);
    QStringList arguments{QStringLiteral(FESTERIA_SOURCE_DIR "/tests/xl/io/compare_parts.py"),
                          QStringLiteral(FESTERIA_SOURCE_DIR "/README.md")};
    for (const ForeignFixture& workbook : workbooks) {
        SCOPED_TRACE(workbook.name.toStdString());
        xl::Application app;
        const QByteArray saved = xl::io::writeXlsx(*xl::io::readXlsx(app, workbook.package));
        const QString original = dir.filePath(u"in-"_s + workbook.name);
        const QString written = dir.filePath(workbook.name);
        ASSERT_TRUE(writeBytes(original, workbook.package));
        ASSERT_TRUE(writeBytes(written, saved));
        arguments << original << written;
    }
    QProcess compare;
    compare.start(python, arguments);
    ASSERT_TRUE(compare.waitForFinished(600000));
    EXPECT_EQ(compare.exitCode(), 0) << compare.readAllStandardOutput().toStdString()
                                     << compare.readAllStandardError().toStdString();
}
