#pragma once

#include <QString>
#include <memory>

namespace xl {
class Application;
class Workbook;
} // namespace xl

namespace imports {

// Which file-open window asks: the seating-plan file of the main window and the re-creation
// (FrmFileRead), the source of an import (FrmGuestListFileRead), or the basic-information
// management workbook (FrmFileReadCSV).
enum class OpenWindow { SeatingPlan, ImportSource, BasicInfo };

struct OpenSettings {
    OpenWindow window = OpenWindow::SeatingPlan;
    QString editFolder{};        // where seating plans start
    QString orgFolder{};         // where the basic-information workbook starts
    QString basicInfoUserFile{}; // "\FesteriaBasicInfoV4.xls" and the like
    // The basic-information management workbook's full path, which the reading window names as
    // the place where a forgotten workbook password is recorded.
    QString basicInfoPath{};
    bool simulationMode = false;
    QString requestedPath{}; // a pending, confirmed open request: opened without a dialog
    // A file the user already chose in a window of its own ("読込修正" takes several at once):
    // opened without a dialog, a failure worded as the dialog's.
    QString chosenPath{};
};

// The window's caption.
QString openWindowCaption(OpenWindow window);
// The first filter of the basic-information window: the file's name without its leading "\",
// ".xls" widened to "*.xls" and "V4" left out.
QString basicInfoFilterPattern(const QString& basicInfoUserFile);

// Lets the user choose a workbook (or takes the open request's) and opens it in `instance`, the
// reading window standing meanwhile; a workbook encrypted with a password to open asks for the
// password through the prompt, again after saying that a typed one was wrong. Returns the opened
// workbook itself, or null when the user cancelled (no message) or the file could not be opened
// (the window's message shown, a damaged file's with the engine's reason; none for the
// basic-information window). A workbook opened read-only counts as opened: the caller's check
// refuses it.
std::shared_ptr<xl::Workbook> openChosenWorkbook(xl::Application& instance,
                                                 const OpenSettings& settings);

} // namespace imports
