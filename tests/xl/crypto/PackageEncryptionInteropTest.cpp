#include "xl/crypto/ExternalTools.h"
#include "xl/crypto/PackageEncryption.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl::crypto;
using festeria::test::runOfficeCrypto;

// Checks the engine's encryption against independent implementations: xlsx-populate (node) and
// LibreOffice. Each test is skipped when its tool cannot be had on this machine.

namespace {

const QString kInteropPassword = u"披露宴 Passwort 🎉"_s;

QByteArray patternedPackage(qsizetype size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + seed + i / 977) & 0xFF);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#define SKIP_WITHOUT_NODE_TOOLS()                                                                  \
    if (const QString why = festeria::test::nodeToolsUnavailable(); !why.isEmpty())                \
    GTEST_SKIP() << why.toStdString()

} // namespace

TEST(EncryptionInterop, XlsxPopulateDecryptsOurFiles) {
    SKIP_WITHOUT_NODE_TOOLS();
    QTemporaryDir dir;
    for (qsizetype size : {1, 4095, 4096, 4097, 300'000}) {
        const QByteArray package = patternedPackage(size, 1);
        const QString encrypted = dir.filePath(u"ours-%1.xlsx"_s.arg(size));
        const QString decrypted = dir.filePath(u"plain-%1"_s.arg(size));
        writeFile(encrypted, encryptPackage(package, kInteropPassword));
        const auto result = runOfficeCrypto({u"decrypt"_s, encrypted, decrypted, kInteropPassword});
        ASSERT_TRUE(result.succeeded()) << result.errors.toStdString();
        EXPECT_TRUE(readFile(decrypted) == package) << size;
    }
}

TEST(EncryptionInterop, WeDecryptXlsxPopulateFiles) {
    SKIP_WITHOUT_NODE_TOOLS();
    QTemporaryDir dir;
    for (qsizetype size : {1, 4096, 4097, 300'000}) {
        const QByteArray package = patternedPackage(size, 2);
        const QString plain = dir.filePath(u"plain-%1"_s.arg(size));
        const QString encrypted = dir.filePath(u"theirs-%1.xlsx"_s.arg(size));
        writeFile(plain, package);
        const auto result = runOfficeCrypto({u"encrypt"_s, plain, encrypted, kInteropPassword});
        ASSERT_TRUE(result.succeeded()) << result.errors.toStdString();
        const QByteArray file = readFile(encrypted);
        EXPECT_TRUE(isEncryptedPackage(file));
        EXPECT_TRUE(decryptPackage(file, kInteropPassword) == package) << size;
    }
}

TEST(EncryptionInterop, WorkbookPassesBetweenBothImplementations) {
    SKIP_WITHOUT_NODE_TOOLS();
    QTemporaryDir dir;
    const QString theirs = dir.filePath(u"theirs.xlsx"_s);
    auto result = runOfficeCrypto({u"write-workbook"_s, theirs, kInteropPassword, u"席次表"_s});
    ASSERT_TRUE(result.succeeded()) << result.errors.toStdString();

    const QByteArray zip = decryptPackage(readFile(theirs), kInteropPassword);
    ASSERT_TRUE(zip.startsWith("PK\3\4"));

    const QString ours = dir.filePath(u"ours.xlsx"_s);
    writeFile(ours, encryptPackage(zip, u"二つ目"_s));
    result = runOfficeCrypto({u"read-workbook"_s, ours, u"二つ目"_s});
    ASSERT_TRUE(result.succeeded()) << result.errors.toStdString();
    EXPECT_EQ(QString::fromUtf8(result.output), u"席次表");
}

TEST(EncryptionInterop, LibreOfficeOpensOurFileWithThePassword) {
    const QString python = u"/usr/bin/python3"_s;
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty() || !QFileInfo::exists(python))
        GTEST_SKIP() << "LibreOffice or the system python3 is missing";
    if (!festeria::test::runProcess(python, {u"-c"_s, u"import uno"_s}).succeeded())
        GTEST_SKIP() << "python3-uno is missing";

    QFile fixture(QStringLiteral(FESTERIA_TEST_DATA_DIR "/workbooks/values.xlsx"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString encrypted = dir.filePath(u"encrypted.xlsx"_s);
    writeFile(encrypted, encryptPackage(fixture.readAll(), kInteropPassword));

    const QString script =
        QStringLiteral(FESTERIA_SOURCE_DIR "/tests/xl/crypto/libreoffice_open.py");
    const QString profile = dir.filePath(u"profile"_s);
    const auto opened = festeria::test::runProcess(
        python, {script, u"cell"_s, encrypted, kInteropPassword, profile});
    if (opened.finished && opened.exitCode == 2)
        GTEST_SKIP() << "LibreOffice did not start";
    ASSERT_TRUE(opened.succeeded()) << opened.errors.toStdString();
    EXPECT_EQ(QString::fromUtf8(opened.output), u"席次表");

    const auto refused =
        festeria::test::runProcess(python, {script, u"cell"_s, encrypted, u"wrong"_s, profile});
    EXPECT_TRUE(refused.finished);
    EXPECT_EQ(refused.exitCode, 1) << "a wrong password does not open the file";
}
