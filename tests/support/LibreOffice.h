#pragma once

#include <QString>
#include <QStringList>

// LibreOffice headless as an independent reader and writer of the files the engine writes.
namespace testsupport {

bool libreOfficeAvailable();

// Converts every file in `inputs` with one run of soffice ("--convert-to <filter>") into
// `outputFolder`, with a user profile that the conversions of the test process share. Waits for
// soffice to end, however long a loaded machine takes (only a hang stops it), and returns its
// output; the caller checks for the converted files. With `recalculate`, LibreOffice recalculates
// every formula of the files it loads instead of taking the values they carry.
QString convertWithLibreOffice(const QStringList& inputs, const QString& filter,
                               const QString& outputFolder, bool recalculate = false);

// Prints every file of `inputs` to PDF into `outputFolder` as the planners' machines print them
// (the Japanese locale: the profile's, and the system's where it has ja_JP.UTF-8), in up to
// `jobs` soffice runs at once. Each of the `jobs` places has a fresh profile of its own, which
// its runs take one after the other, so that no two runs share a profile. A run prints a share of
// the files left, in the order given, so that soffice starts a few times rather than once a file.
// Waits for every run as long as it takes (only a hang stops one) and returns their output; the
// caller checks for the PDFs.
QString printInParallel(const QStringList& inputs, const QString& outputFolder, int jobs);

// `input` (an .xlsx file) recalculated by LibreOffice and saved by it as .xlsx into
// `outputFolder` under the same name: the path of LibreOffice's file, or an empty string when it
// wrote none, with soffice's output in `log`.
QString recalculatedXlsx(const QString& input, const QString& outputFolder, QString& log);

} // namespace testsupport
