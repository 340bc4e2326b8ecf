// The main of the largest-event tests: `--make-event` makes the event afresh and keeps it for the
// tests (ctest runs it before them); otherwise the tests run on the kept event.

#include "LargestEventFile.h"

#include <QApplication>
#include <QFile>
#include <cstring>
#include <exception>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--make-event") == 0) {
        QFile::remove(QStringLiteral(FESTERIA_LARGEST_EVENT_FILE));
        try {
            return QFile::exists(testing_largest::eventPath()) ? 0 : 1;
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
