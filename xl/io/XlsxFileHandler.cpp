#include "xl/io/XlsxFileHandler.h"

#include "xl/core/Error.h"
#include "xl/crypto/CryptoError.h"
#include "xl/crypto/PackageEncryption.h"
#include "xl/files/AtomicWrite.h"
#include "xl/files/FileInUse.h"
#include "xl/files/LegacyConversion.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/FormulaTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace xl::io {

namespace {

constexpr qint64 kMaxFileSize = 1LL << 30;

bool isLegacyPath(const QString& path) {
    return path.endsWith(u".xls"_s, Qt::CaseInsensitive);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo::exists(path))
        fail(ErrorNumber::FileNotFound, u"The file \"%1\" does not exist."_s.arg(path));
    if (!file.open(QIODevice::ReadOnly))
        fail(ErrorNumber::PermissionDenied,
             u"The file \"%1\" cannot be read: %2"_s.arg(path, file.errorString()));
    if (file.size() > kMaxFileSize)
        fail(ErrorNumber::ApplicationDefined,
             u"The file \"%1\" is too large for a workbook."_s.arg(path));
    return file.readAll();
}

bool isCompoundFile(const QByteArray& bytes) {
    return bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// The spreadsheet application encrypts some files without a password of the user's, under its
// fixed default one; without a password, the empty one and that are tried, and a file that
// needs one says so.
QByteArray decrypted(const QByteArray& bytes, const QString& password, const QString& path) {
    if (!password.isEmpty())
        return crypto::decryptPackage(bytes, password);
    try {
        try {
            return crypto::decryptPackage(bytes, u""_s);
        } catch (const crypto::CryptoError& e) {
            if (e.failure() != crypto::CryptoFailure::WrongPassword)
                throw;
        }
        return crypto::decryptPackage(bytes, u"VelvetSweatshop"_s);
    } catch (const crypto::CryptoError& e) {
        if (e.failure() != crypto::CryptoFailure::WrongPassword)
            throw;
        throw crypto::CryptoError(
            crypto::CryptoFailure::WrongPassword,
            u"\"%1\" is encrypted with a password to open; no password was given."_s.arg(path));
    }
}

} // namespace

XlsxFileHandler::XlsxFileHandler() = default;
XlsxFileHandler::~XlsxFileHandler() = default;

std::shared_ptr<Workbook> XlsxFileHandler::open(Application& app, const QString& path,
                                                const OpenOptions& options) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    for (const auto& open : app.workbooks())
        if (open->fullName() == fullPath)
            fail(ErrorNumber::ApplicationDefined,
                 u"A workbook named \"%1\" is open already."_s.arg(open->name()));
    QByteArray bytes = readFile(fullPath);
    const auto compound = isCompoundFile(bytes)
                              ? std::optional(files::compoundFileContent(bytes, fullPath))
                              : std::nullopt;
    // An empty file goes to the package reader whatever its name, which says it is empty.
    if (compound == files::CompoundContent::EncryptedPackage) {
        bytes = decrypted(bytes, options.password, fullPath);
    } else if (compound || (isLegacyPath(fullPath) && !bytes.isEmpty())) {
        if (files::isPasswordProtectedWorkbook(bytes))
            fail(ErrorNumber::ApplicationDefined,
                 u"\"%1\" is an old-format workbook with a password; it cannot be converted. Save "
                 u"it without the "
                 "password, or as .xlsx, in the program that made it."_s.arg(fullPath));
        bytes = files::convertLegacyWorkbook(fullPath);
    }
    std::shared_ptr<Workbook> book = readXlsx(app, bytes);
    bool readOnly = options.readOnly;
    std::unique_ptr<files::WorkbookMark> mark;
    if (!readOnly) {
        try {
            mark = std::make_unique<files::WorkbookMark>(files::WorkbookMark::place(fullPath));
        } catch (const Error&) {
            readOnly = true; // in use elsewhere: opened read-only, as the application does
            book->openWarnings()
                << u"\"%1\" is in use by another program and is opened read-only."_s.arg(fullPath);
        }
    }
    book->setFile(fullPath, readOnly);
    SaveOptions fileOptions;
    fileOptions.password = options.password;
    fileOptions.fileFormat = isLegacyPath(fullPath) ? 56 : 51;
    book->setFileOptions(fileOptions);
    if (mark)
        marks_[book.get()] = std::move(mark);
    return book;
}

namespace {

// Whether a cell of the workbook holds a formula that calls `function`.
bool callsFunction(Workbook& book, formula::FunctionId function) {
    const FormulaTable& table = book.calculation().formulas();
    std::vector<signed char> calls(table.size() + 1, -1); // per record: unknown, no, yes
    const auto recordCalls = [&](std::uint32_t id) {
        if (calls[id] < 0) {
            const formula::Formula& f = *table.at(id);
            calls[id] = 0;
            for (int i = 0; i < f.nodeCount() && calls[id] == 0; ++i)
                calls[id] =
                    f.node(i).kind == formula::NodeKind::Function && f.node(i).function == function;
        }
        return calls[id] == 1;
    };
    for (const auto& sheet : book.sheets()) {
        bool found = false;
        sheet->cellStore().forEach(Rect{1, 1, kMaxRows, kMaxColumns}, [&](int, const Cell& cell) {
            found = found || (cell.formula != 0 && recordCalls(cell.formula));
        });
        if (found)
            return true;
    }
    return false;
}

} // namespace

void XlsxFileHandler::save(Workbook& book, const QString& path, const SaveOptions& options) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    const bool sameFile = fullPath == book.fullName();
    if (!sameFile) {
        if (const auto holder = files::findLockHolder(fullPath);
            holder && !holder->heldByThisProcess)
            fail(ErrorNumber::PermissionDenied,
                 u"\"%1\" is in use (%2)."_s.arg(fullPath, holder->description()));
    }
    const bool legacy = options.fileFormat == 56 || isLegacyPath(fullPath);
    // LibreOffice writes a reading formula into .xls as =NA(): the readings would be lost.
    if (legacy && callsFunction(book, formula::FunctionId::Phonetic))
        fail(ErrorNumber::ApplicationDefined,
             u"The workbook holds reading formulas (PHONETIC) that the .xls format cannot keep."_s);
    QByteArray bytes = writeXlsx(book);
    if (!options.password.isEmpty())
        bytes = crypto::encryptPackage(bytes, options.password);
    if (legacy) {
        if (!options.password.isEmpty())
            fail(ErrorNumber::ApplicationDefined,
                 u"An old-format workbook cannot be saved with a password to open."_s);
        files::saveAsLegacyWorkbook(bytes, fullPath);
    } else {
        files::writeFileAtomically(fullPath, bytes);
    }
    if (!sameFile) {
        marks_.erase(&book);
        try {
            marks_[&book] =
                std::make_unique<files::WorkbookMark>(files::WorkbookMark::place(fullPath));
        } catch (const Error&) {
            // The file is written; only the mark could not be placed.
        }
    }
}

void XlsxFileHandler::released(Workbook& book) {
    marks_.erase(&book);
}

std::unique_ptr<Application> makeApplication() {
    return std::make_unique<Application>(std::make_shared<XlsxFileHandler>());
}

} // namespace xl::io
