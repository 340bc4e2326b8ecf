// The main of the test programs that need Qt's widgets, events and sockets: one QApplication for
// all tests, on the platform the environment names (offscreen under ctest). The offscreen screen
// is the smallest the program is made for, 1366 × 768, so that windows that follow the screen
// are tested at that size.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Qt's own settings of the offscreen platform but the screen's size.
void useOffscreenScreenOf1366x768(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("offscreen-1366x768.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return; // the platform's own screen then
    file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
 "screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1366, "height": 768,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QDir::toNativeSeparators(path).toUtf8());
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir folder;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qgetenv("QT_QPA_PLATFORM") == QByteArrayLiteral("offscreen"))
        useOffscreenScreenOf1366x768(folder);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
