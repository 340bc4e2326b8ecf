#include "xl/files/LegacyConversion.h"

#include "xl/core/Error.h"
#include "xl/crypto/CompoundFile.h"
#include "xl/crypto/CryptoError.h"
#include "xl/crypto/PackageEncryption.h"
#include "xl/files/AtomicWrite.h"
#include "xl/files/ProcessIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace xl::files {
namespace {

constexpr quint16 bofRecord = 0x0809;
constexpr quint16 eofRecord = 0x000A;
constexpr quint16 filePassRecord = 0x002F;

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// Whether the workbook globals of a BIFF stream hold a FILEPASS record.
bool hasFilePass(const QByteArray& stream) {
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const quint16 type = qFromLittleEndian<quint16>(stream.constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(stream.constData() + at + 2);
        if (at == 0 && type != bofRecord)
            return false;
        if (type == filePassRecord)
            return true;
        if (type == eofRecord)
            return false;
        at += 4 + length;
    }
    return false;
}

QString findProgram(const LibreOfficeSettings& settings) {
    const QString found =
        settings.program.contains(u'/')
            ? (QFileInfo(settings.program).isExecutable() ? settings.program : QString())
            : QStandardPaths::findExecutable(settings.program);
    if (found.isEmpty())
        fail(ErrorNumber::FileNotFound,
             u"LibreOffice is not installed (the program \"%1\" was not found); it is needed to "
             "open and save .xls workbooks."_s.arg(settings.program));
    return found;
}

// The folder of this user's conversions: private, so that the copies of workbooks in it are too.
// Empty when it cannot be made so (someone else's folder of that name).
QString conversionRoot() {
    const QString root = QDir::tempPath() + u"/festeria-conversions-%1"_s.arg(::geteuid());
    const QByteArray encoded = QFile::encodeName(root);
    ::mkdir(encoded.constData(), 0700);
    struct stat info {};
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return {};
    return root;
}

// Runs one LibreOffice conversion in a private folder with a private user profile, so that it
// works beside a LibreOffice the user has open, and returns the converted file's bytes.
QByteArray convert(const QByteArray& source, const QString& sourceSuffix, const QString& filter,
                   const QString& targetSuffix, const QString& shownName,
                   const LibreOfficeSettings& settings) {
    const QString program = findProgram(settings);
    sweepConversionLeftovers();
    // Created readable by this user alone, named after this process so that the folder of a
    // conversion that was killed is swept later.
    const QString root = conversionRoot();
    QTemporaryDir work(
        root.isEmpty() ? QString() : root + u'/' + ProcessIdentity::current().tag() + u".XXXXXX"_s);
    if (!work.isValid())
        fail(ErrorNumber::PermissionDenied,
             u"Cannot create a temporary folder to convert \"%1\": %2."_s.arg(shownName,
                                                                              work.errorString()));
    const QString input = work.filePath(u"workbook."_s + sourceSuffix);
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
            fail(ErrorNumber::ApplicationDefined,
                 u"Cannot prepare \"%1\" for conversion: %2."_s.arg(shownName, file.errorString()));
    }
    const QString outDir = work.filePath(u"out"_s);
    QDir().mkpath(outDir);

    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    // A process group of its own, so that a time-out ends LibreOffice's helper processes too.
    office.setChildProcessModifier([] { ::setsid(); });
    office.start(program,
                 {u"-env:UserInstallation="_s +
                      QUrl::fromLocalFile(work.filePath(u"profile"_s)).toString(QUrl::FullyEncoded),
                  u"--headless"_s, u"--norestore"_s, u"--nolockcheck"_s, u"--convert-to"_s, filter,
                  u"--outdir"_s, outDir, input});
    if (!office.waitForStarted(30'000))
        fail(ErrorNumber::ApplicationDefined,
             u"LibreOffice (\"%1\") could not be started to convert \"%2\": %3."_s.arg(
                 program, shownName, office.errorString()));
    if (!office.waitForFinished(int(settings.timeLimit.count()))) {
        ::kill(-pid_t(office.processId()), SIGKILL);
        office.kill();
        office.waitForFinished();
        fail(
            ErrorNumber::ApplicationDefined,
            u"LibreOffice did not finish converting \"%1\" within %2 seconds."_s.arg(shownName).arg(
                settings.timeLimit.count() / 1000.0));
    }
    QFile output(QDir(outDir).filePath(u"workbook."_s + targetSuffix));
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0 ||
        !output.open(QIODevice::ReadOnly))
        fail(ErrorNumber::ApplicationDefined,
             u"LibreOffice could not convert \"%1\": %2"_s.arg(
                 shownName, QString::fromLocal8Bit(office.readAll().right(500)).trimmed()));
    return output.readAll();
}

[[noreturn]] void failPasswordProtected(const QString& path) {
    fail(
        ErrorNumber::ApplicationDefined,
        u"\"%1\" has a password to open and cannot be converted from the .xls format; remove the "
        "password or save it as .xlsx in the spreadsheet application first."_s.arg(fileName(path)));
}

} // namespace

bool isPasswordProtectedWorkbook(const QByteArray& file) {
    if (!crypto::CompoundFileReader::hasSignature(file))
        return false;
    try {
        const crypto::CompoundFileReader reader(file);
        if (reader.hasStream(u"EncryptionInfo"))
            return true;
        for (QStringView stream : {u"Workbook", u"Book"}) {
            if (reader.hasStream(stream))
                return hasFilePass(reader.stream(stream));
        }
    } catch (const crypto::CryptoError&) {
        // A damaged file: LibreOffice will say what it makes of it.
    }
    return false;
}

QStringList sweepConversionLeftovers() {
    QStringList removed;
    const QString root = conversionRoot();
    if (root.isEmpty())
        return removed;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // "<process id>.<start>.<random>"
        const qsizetype last = name.lastIndexOf(u'.');
        const auto process =
            last > 0 ? ProcessIdentity::fromTag(QStringView(name).first(last)) : std::nullopt;
        if (process && !process->isRunning() && QDir(dir.filePath(name)).removeRecursively())
            removed << dir.filePath(name);
    }
    return removed;
}

CompoundContent compoundFileContent(const QByteArray& file, const QString& path) {
    QString fault;
    try {
        const crypto::CompoundFileReader reader(file);
        if (reader.hasStream(u"EncryptionInfo"))
            return CompoundContent::EncryptedPackage;
        for (QStringView stream : {u"Workbook", u"Book"}) {
            // Read whole: a file cut short fails here rather than in the conversion.
            if (reader.hasStream(stream) && !reader.stream(stream).isEmpty())
                return CompoundContent::LegacyWorkbook;
        }
        fault = u"it holds neither an encrypted workbook nor an old-format workbook"_s;
    } catch (const crypto::CryptoError& e) {
        fault = e.detail().isEmpty() ? e.message() : e.detail();
    }
    fail(ErrorNumber::ApplicationDefined,
         u"\"%1\" is damaged or not a workbook and cannot be opened: %2."_s.arg(fileName(path),
                                                                                fault));
}

QByteArray convertLegacyWorkbook(const QString& xlsPath, const LibreOfficeSettings& settings) {
    QFile file(xlsPath);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.exists() ? ErrorNumber::PermissionDenied : ErrorNumber::FileNotFound,
             u"Cannot open \"%1\": %2."_s.arg(QDir::toNativeSeparators(xlsPath),
                                              file.errorString()));
    const QByteArray legacy = file.readAll();
    if (isPasswordProtectedWorkbook(legacy))
        failPasswordProtected(xlsPath);
    return convert(legacy, u"xls"_s, u"xlsx:Calc MS Excel 2007 XML"_s, u"xlsx"_s, fileName(xlsPath),
                   settings);
}

void saveAsLegacyWorkbook(QByteArrayView xlsxPackage, const QString& xlsPath,
                          const LibreOfficeSettings& settings) {
    const QByteArray legacy = convert(xlsxPackage.toByteArray(), u"xlsx"_s, u"xls:MS Excel 97"_s,
                                      u"xls"_s, fileName(xlsPath), settings);
    writeFileAtomically(xlsPath, legacy);
}

} // namespace xl::files
