#include "ui/kit/FailureTexts.h"

#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test installs the catalogue and leaves the application as it found it: no translator, the
// engine's descriptions in English.
class FailureTexts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ui::installJapaneseFailureTexts(*qApp)); }
    ~FailureTexts() override {
        xl::setDescriber(nullptr);
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

} // namespace

TEST_F(FailureTexts, DescriptionsWithAndWithoutArgumentsReadInJapanese) {
    struct Case {
        QString english;
        QString japanese;
    };
    const Case cases[] = {
        {u"The edited workbook is not bound."_s, u"編集ファイルが開かれていません。"_s},
        {u"File not found: /home/桜/招待者.tsv"_s,
         u"ファイルが見つかりません。(/home/桜/招待者.tsv)"_s},
        {u"No space left on device"_s, u"ディスクの空き領域が不足しています"_s},
        // An argument that is itself a description is described in turn: the system's reason.
        {u"Cannot save \"/data/a.xlsx\": No space left on device."_s,
         u"「/data/a.xlsx」を保存できません: ディスクの空き領域が不足しています。"_s},
        // Arguments change places where the Japanese sentence needs them elsewhere.
        {u"algorithm 26128 with a 192-bit key"_s, u"鍵長 192 ビットの方式 26128"_s},
        // A member's name stays a name; a "%" inside an argument is not an argument.
        {u"The value of Placement is out of range."_s, u"Placement の値が範囲外です。"_s},
        {u"Type mismatch: \"50%1\""_s, u"型が一致しません。(50%1)"_s},
        // The more specific text wins over the general "%1: %2".
        {u"The file is damaged or is not a workbook: its parts are too large."_s,
         u"ファイルが壊れているか、ブックではありません: 部分が大きすぎます。"_s},
        // The reasons of a file that is no workbook, the zip library's refusals among them.
        {u"The file is not a workbook this program can read: it is empty (0 bytes)."_s,
         u"このプログラムで読み込めるブックではありません: 空のファイルです (0 バイト)。"_s},
        {u"The file is damaged or is not a workbook: it is not a zip package."_s,
         u"ファイルが壊れているか、ブックではありません: ZIP 形式のパッケージではありません。"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::failureText(c.english), c.japanese) << c.english.toStdString();
}

TEST_F(FailureTexts, ADescriptionTheCatalogueDoesNotKnowStaysAsItIs) {
    EXPECT_EQ(ui::failureText(u"型が一致しません。"_s), u"型が一致しません。"_s);
    EXPECT_EQ(ui::failureText(u"Something new happened"_s), u"Something new happened"_s);
    EXPECT_EQ(ui::failureText(QString()), QString());
}

TEST_F(FailureTexts, EveryCatalogueTextHasItsJapaneseText) {
    for (const char* source : ui::failureSourceTexts())
        EXPECT_NE(QCoreApplication::translate("FailureText", source), QString::fromUtf8(source))
            << source;
}

// The file dialog's type column named a folder "Folder": Qt's own Japanese catalogue lacks the
// texts of its file icon provider, which the program's catalogue gives.
TEST_F(FailureTexts, TheFileDialogsTypeOfAFolderReadsInJapanese) {
    const QTemporaryDir folder;
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(folder.path())), u"フォルダ"_s);
}

TEST_F(FailureTexts, TheEnginesFailuresDescribeThemselvesInJapaneseOnceInstalled) {
    const QTemporaryDir folder;
    auto application = xl::io::makeApplication();
    try {
        application->open(folder.filePath(u"無い.xlsx"_s));
        FAIL() << "a missing file opened";
    } catch (const xl::Error& error) {
        EXPECT_EQ(error.message(),
                  u"ファイル「%1」が存在しません。"_s.arg(folder.filePath(u"無い.xlsx"_s)));
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(u"The file"_s)); // the log's English
    }
    xl::setDescriber(nullptr);
    EXPECT_EQ(xl::Error(13, u"Type mismatch"_s).message(), u"Type mismatch"_s);
}
