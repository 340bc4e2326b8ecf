#pragma once

#include <QStringView>

namespace xl::formula {

// What a look at an A1 formula text, without compiling it, tells of it: whether it can wait to
// be compiled (a formula of a file this engine wrote, kept as text until something needs it)
// without hiding what compiling it would report at once. It can when no '[' (structured and
// external references) nor '#' (error literals, spilled ranges) stands outside its texts and
// every function it calls is one the engine knows; a name of a function is read up to any
// character that no name holds, so that a longer unknown name is never taken for a known one.
struct TextScan {
    bool canWait = false;
    bool callsVolatile = false; // NOW, TODAY and their kind: its stored value may be out of date
};
TextScan scanFormulaText(QStringView text);

} // namespace xl::formula
