#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace xl {
class Application;
class Workbook;
} // namespace xl

namespace xl::io {

// Whether a save copies the parts nothing changed since the package the workbook was read from
// or last written to (see KeptPackage.h), or writes every part anew.
enum class PartReuse {
    CopyUnchanged, // a save: the package written is kept for the next one
    WriteAll,      // the same package written part by part; nothing is kept of it
};

// What a save did with the parts of its sheets and drawings (the names of the parts).
struct PartsWritten {
    QStringList copied;   // taken as kept
    QStringList reframed; // a sheet's cells as kept in a frame written anew
    QStringList written;  // written anew
};

// A workbook as the bytes of an .xlsx package: every part in the file format's order, the
// kept content of the file it was read from written back. Formulas are brought up to date first,
// so that the file carries their current values. `report` receives what became of the parts.
QByteArray writeXlsx(Workbook& book, PartReuse reuse = PartReuse::CopyUnchanged,
                     PartsWritten* report = nullptr);

// How a package is read.
struct ReadOptions {
    // The formulas of a file this engine wrote wait to be compiled and linked until something
    // needs them (WorkbookCalculation::keepPending); without, they are linked as they are read.
    bool formulasWait = true;
};

// Reads an .xlsx package into a new workbook of `app` (not yet in its list of open workbooks).
// A damaged or hostile package gives an xl::Error and nothing else. Content the engine does not
// model is kept; what cannot be kept is listed in the workbook's open warnings.
std::shared_ptr<Workbook> readXlsx(Application& app, const QByteArray& bytes,
                                   const ReadOptions& options = {});

} // namespace xl::io
