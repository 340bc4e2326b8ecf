#pragma once

#include <QString>
#include <span>

class QCoreApplication;

namespace ui {

// The descriptions of failures that the engine and the layers raise are written in English; the
// user reads them in Japanese. `failureText` is the one place that turns such a description into
// the user's text: the description is matched against the source texts of the program's
// catalogue ("FailureText" in translations/festeria_ja.ts), its arguments taken back out of it and
// described in turn (a save's reason is the system's own description), and the catalogue's
// translation filled with them. A description the catalogue does not know stays as it is.
QString failureText(const QString& description);

// The source texts of the catalogue, in the form the engine writes them ("File not found: %1").
std::span<const char* const> failureSourceTexts();

// Loads the program's Japanese catalogue, built into the program, and makes every failure of the
// engine describe itself through `failureText`. False when the catalogue cannot be loaded.
bool installJapaneseFailureTexts(QCoreApplication& application);

} // namespace ui
