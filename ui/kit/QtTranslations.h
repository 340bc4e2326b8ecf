#pragma once

#include <QString>

class QCoreApplication;

namespace ui {

// The program speaks Japanese: the locale of every window, and Qt's own texts (file dialogs,
// standard buttons, context menus) from Qt's Japanese catalogue "qtbase_ja.qm" in the given
// folder, by default Qt's translations folder. False when the catalogue is missing; the windows
// then show Qt's texts in English.
bool installJapaneseQtTexts(QCoreApplication& application, const QString& folder = QString());

// Qt's file dialogs show dates in the system's time format, which Qt reads from the environment
// once, when the application object is made: this makes it Japanese ("2026/12/18 8:39"). Call it
// before the application object exists.
void useJapaneseDateTexts();

} // namespace ui
