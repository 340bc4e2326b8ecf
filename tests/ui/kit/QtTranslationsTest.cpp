#include "ui/kit/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test leaves the application as it found it: no translator, the system's locale.
class QtTranslations : public ::testing::Test {
protected:
    ~QtTranslations() override {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    }

    static QString catalogue() {
        return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ja.qm"_s;
    }
    static QString cancelCaption() {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }
};

} // namespace

TEST_F(QtTranslations, TheInstalledCatalogueTurnsQtsDialogsJapanese) {
    if (!QFile::exists(catalogue()))
        GTEST_SKIP() << "Qt's Japanese catalogue is not installed (qt6-translations-l10n)";
    ASSERT_TRUE(ui::installJapaneseQtTexts(*qApp));
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), u"名前を付けて保存"_s);
    EXPECT_NE(cancelCaption().remove(u'&'), u"Cancel"_s);
}

TEST_F(QtTranslations, TheCatalogueLoadsFromTheFolderItIsFoundIn) {
    if (!QFile::exists(catalogue()))
        GTEST_SKIP() << "Qt's Japanese catalogue is not installed (qt6-translations-l10n)";
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(catalogue(), folder.filePath(u"qtbase_ja.qm"_s)));
    EXPECT_TRUE(ui::installJapaneseQtTexts(*qApp, folder.path()));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Save As"), u"Save As"_s);
}

TEST_F(QtTranslations, WithoutTheCatalogueQtKeepsItsOwnTextsAndTheLocaleIsJapanese) {
    QTemporaryDir empty;
    EXPECT_FALSE(ui::installJapaneseQtTexts(*qApp, empty.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), u"Save As"_s);
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
}
