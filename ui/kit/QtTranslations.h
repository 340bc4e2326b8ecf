#pragma once

#include <QString>

class QCoreApplication;

namespace ui {

// The program speaks Japanese: the locale of every window, and Qt's own texts (file dialogs,
// standard buttons, context menus) from Qt's Japanese catalogue "qtbase_ja.qm" in the given
// folder, by default Qt's translations folder. False when the catalogue is missing; the windows
// then show Qt's texts in English.
bool installJapaneseQtTexts(QCoreApplication& application, const QString& folder = QString());

} // namespace ui
