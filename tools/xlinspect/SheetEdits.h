#pragma once

namespace xl {
class Workbook;
}

// Writes a number into one cell of every sheet (below its used cells), so that a save writes
// every sheet anew. A protected sheet is edited through its protection as the program's own
// code edits it (protected for the user interface only, its password and options kept).
void editEverySheet(xl::Workbook& book);
