#include "ui/kit/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace ui {

bool installJapaneseQtTexts(QCoreApplication& application, const QString& folder) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&application);
    const QString from =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    if (!translator->load(japanese, u"qtbase"_s, u"_"_s, from)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void useJapaneseDateTexts() {
    qputenv("LC_TIME", "ja_JP.UTF-8");
}

} // namespace ui
