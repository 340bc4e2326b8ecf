#pragma once

#include <functional>

namespace ui {

// Whether the system's printer can print on a paper, as a page setup that names the paper needs.
enum class PrinterReadiness {
    Ready,
    NoPrinter,    // no printer is set up
    PaperMissing, // the default printer does not take the paper
};

// The readiness of the system's default printer (the first one, without a default) for a paper
// of the file format's numbers (xl::paper).
PrinterReadiness printerReadiness(int paperSize);

// What the commands ask, so that tests can stand in for the system's printers.
using PrinterCheck = std::function<PrinterReadiness(int paperSize)>;

} // namespace ui
