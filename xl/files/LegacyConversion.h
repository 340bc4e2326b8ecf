#pragma once

// Legacy .xls workbooks, converted to and from .xlsx by headless LibreOffice.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <chrono>

namespace xl::files {

struct LibreOfficeSettings {
    QString program = QStringLiteral("soffice"); // a name found on PATH, or a path
    std::chrono::milliseconds timeLimit{std::chrono::minutes(2)};
};

// Reads the .xls workbook at `xlsPath` and returns it as .xlsx package bytes.
QByteArray convertLegacyWorkbook(const QString& xlsPath, const LibreOfficeSettings& settings = {});

// Writes the .xlsx package as a .xls workbook ("MS Excel 97") at `xlsPath`, replacing the file
// there only once the conversion has succeeded.
void saveAsLegacyWorkbook(QByteArrayView xlsxPackage, const QString& xlsPath,
                          const LibreOfficeSettings& settings = {});

// Removes the folders that conversions of ended processes left in this user's conversion folder
// (each holds a copy of a workbook); returns their paths. Runs before every conversion too.
QStringList sweepConversionLeftovers();

// A legacy workbook with a password to open (a FILEPASS record), or an encrypted package.
bool isPasswordProtectedWorkbook(const QByteArray& file);

// What a file that starts as a compound file holds.
enum class CompoundContent { EncryptedPackage, LegacyWorkbook };
// Fails with an error that says so when the compound file is damaged or holds neither an
// encrypted package nor a legacy workbook: such a file must not go on to a conversion, which
// would make a sheet of its bytes. `path` names the file in the message.
CompoundContent compoundFileContent(const QByteArray& file, const QString& path);

} // namespace xl::files
