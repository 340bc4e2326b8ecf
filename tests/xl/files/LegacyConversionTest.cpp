#include "xl/files/LegacyConversion.h"

#include "FileContent.h"
#include "xl/core/Error.h"
#include "xl/crypto/CompoundFile.h"
#include "xl/crypto/PackageEncryption.h"
#include "xl/files/ProcessIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

using namespace Qt::StringLiterals;
using namespace xl::files;

namespace {

// A stand-in for soffice: a shell script with the given body.
QString fakeOffice(const QTemporaryDir& dir, const QByteArray& body) {
    const QString path = dir.filePath(u"fake-soffice"_s);
    makeFile(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QByteArray record(quint16 type, const QByteArray& data) {
    QByteArray out(4, '\0');
    qToLittleEndian(type, out.data());
    qToLittleEndian(quint16(data.size()), out.data() + 2);
    return out + data;
}

// A legacy workbook's container with just the records that matter here.
QByteArray legacyWorkbook(bool withPassword) {
    QByteArray globals = record(0x0809, QByteArray(16, '\0'));
    if (withPassword)
        globals += record(0x002F, QByteArray::fromHex("01000100") + QByteArray(48, '\x5a'));
    globals += record(0x00E1, QByteArray(2, '\0')) + record(0x000A, {});
    xl::crypto::CompoundFileWriter writer;
    writer.addStream(u"Workbook"_s, globals + QByteArray(4096, '\0'));
    return writer.finish();
}

QString messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const xl::Error& e) {
        return e.message();
    }
    return u"<no error>"_s;
}

QByteArray zipEntry(const QByteArray& package, const char* name) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    QByteArray out;
    if (zip_file_t* file = archive ? zip_fopen(archive, name, 0) : nullptr) {
        char buffer[4096];
        for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
            out.append(buffer, qsizetype(n));
        zip_fclose(file);
    }
    if (archive)
        zip_discard(archive);
    else if (source)
        zip_source_free(source);
    zip_error_fini(&error);
    return out;
}

} // namespace

TEST(LegacyConversion, PasswordProtectedWorkbooksAreRefusedBeforeConverting) {
    EXPECT_FALSE(isPasswordProtectedWorkbook(legacyWorkbook(false)));
    EXPECT_FALSE(isPasswordProtectedWorkbook("PK\3\4"));
    const QByteArray encryptedPackage =
        xl::crypto::encryptPackage("PK\3\4", u"pw", {.spinCount = 10});
    QTemporaryDir dir;
    const LibreOfficeSettings noOffice{.program = u"/nowhere/soffice"_s};
    for (const QByteArray& protectedFile : {legacyWorkbook(true), encryptedPackage}) {
        EXPECT_TRUE(isPasswordProtectedWorkbook(protectedFile));
        const QString path = dir.filePath(u"パスワード付き.xls"_s);
        makeFile(path, protectedFile);
        const QString message = messageOf([&] { convertLegacyWorkbook(path, noOffice); });
        EXPECT_TRUE(message.contains(u"password")) << message.toStdString();
        EXPECT_TRUE(message.contains(u"パスワード付き.xls")) << message.toStdString();
    }
}

TEST(LegacyConversion, MissingLibreOfficeIsNamed) {
    QTemporaryDir dir;
    const QString xls = dir.filePath(u"book.xls"_s);
    makeFile(xls, legacyWorkbook(false));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()));
    const QString onPath = messageOf([&] { convertLegacyWorkbook(xls); });
    qputenv("PATH", path);
    const QString byPath = messageOf(
        [&] { saveAsLegacyWorkbook("PK", xls, {.program = dir.filePath(u"soffice"_s)}); });
    for (const QString& message : {onPath, byPath}) {
        EXPECT_TRUE(message.contains(u"LibreOffice is not installed")) << message.toStdString();
        EXPECT_TRUE(message.contains(u"soffice")) << message.toStdString();
    }
    EXPECT_EQ(contentOf(xls), legacyWorkbook(false));
}

TEST(LegacyConversion, HangingConversionIsStoppedAtTheTimeLimit) {
    QTemporaryDir dir;
    const LibreOfficeSettings hanging{.program = fakeOffice(dir, "sleep 60 & sleep 60"),
                                      .timeLimit = std::chrono::milliseconds(500)};
    const QString target = dir.filePath(u"席次表.xls"_s);
    makeFile(target, "previous");
    const QString message = messageOf([&] { saveAsLegacyWorkbook("PK", target, hanging); });
    EXPECT_TRUE(message.contains(u"did not finish")) << message.toStdString();
    EXPECT_TRUE(message.contains(u"席次表.xls")) << message.toStdString();
    EXPECT_EQ(contentOf(target), "previous");
}

TEST(LegacyConversion, FailedConversionLeavesTheTargetWhole) {
    QTemporaryDir dir;
    const QString target = dir.filePath(u"席次表.xls"_s);
    makeFile(target, "previous");
    // Writes half a file where the output belongs, then fails.
    const LibreOfficeSettings failing{
        .program = fakeOffice(dir, "for a; do out=$a; done\n"
                                   "echo 'Error: source file could not be loaded'\nexit 1")};
    const QString message = messageOf([&] { saveAsLegacyWorkbook("PK", target, failing); });
    EXPECT_TRUE(message.contains(u"source file could not be loaded")) << message.toStdString();
    EXPECT_EQ(contentOf(target), "previous");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file beside the target";
}

TEST(LegacyConversion, RoundTripThroughXlsKeepsTheValues) {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QByteArray original =
        contentOf(QStringLiteral(FESTERIA_TEST_DATA_DIR "/workbooks/values.xlsx"));
    ASSERT_FALSE(original.isEmpty());
    QTemporaryDir dir;
    const QString xls = dir.filePath(u"席次表 (控え).xls"_s);
    makeFile(xls, "previous");

    saveAsLegacyWorkbook(original, xls);
    const QByteArray legacy = contentOf(xls);
    EXPECT_TRUE(xl::crypto::CompoundFileReader::hasSignature(legacy));
    EXPECT_TRUE(xl::crypto::CompoundFileReader(legacy).hasStream(u"Workbook"));
    EXPECT_FALSE(isPasswordProtectedWorkbook(legacy));

    const QByteArray package = convertLegacyWorkbook(xls);
    const QString strings = QString::fromUtf8(zipEntry(package, "xl/sharedStrings.xml"));
    const QString sheet = QString::fromUtf8(zipEntry(package, "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(strings.contains(u"席次表")) << strings.toStdString();
    EXPECT_TRUE(strings.contains(u"ゲスト")) << strings.toStdString();
    EXPECT_TRUE(sheet.contains(u"<v>42</v>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"<v>3.5</v>")) << sheet.toStdString();
}

// Each conversion holds a copy of the workbook in a private folder named after its process; a
// conversion that was killed leaves that folder, which the next conversion or start-up sweeps.
TEST(LegacyConversion, ConversionFoldersOfEndedProcessesAreSwept) {
    QTemporaryDir dir;
    const QString seen = dir.filePath(u"seen"_s);
    const LibreOfficeSettings recording{
        .program = fakeOffice(dir, "for a; do input=$a; done\necho \"$input\" > '" +
                                       QFile::encodeName(seen) + "'\nexit 1")};
    messageOf([&] { saveAsLegacyWorkbook("PK", dir.filePath(u"t.xls"_s), recording); });
    const QString input = QString::fromLocal8Bit(contentOf(seen)).trimmed();
    const QString root = QDir::tempPath() + u"/festeria-conversions-%1"_s.arg(::geteuid());
    const QString tag = ProcessIdentity::current().tag();
    EXPECT_TRUE(input.startsWith(root + u'/' + tag + u'.')) << input.toStdString();
    EXPECT_FALSE(QFileInfo::exists(input)) << "removed when the conversion ends";

    const QString killed = root + u"/999999999.1.Ab12Cd"_s;
    const QString running = root + u'/' + tag + u".Zz99Yy"_s;
    for (const QString& folder : {killed, running}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        makeFile(folder + u"/workbook.xlsx"_s, "a copy of the workbook");
    }
    EXPECT_EQ(sweepConversionLeftovers(), QStringList{killed});
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(running));
    QDir(running).removeRecursively();
}
