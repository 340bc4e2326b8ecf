#pragma once

#include "OldFormatBooks.h"
#include "features/formatupgrade/UpgradeChain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace xl {
class Application;
class Worksheet;
} // namespace xl

namespace formatupgrade::testing {

inline const QString kVersion = QStringLiteral("V4.1.2");
inline const QString kSuffix = QStringLiteral(".0");

// Old-format workbooks written once per test program from the installed master, opened bound
// as the opening road binds them, and upgraded as it upgrades them.
class UpgradeFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // A fresh bound copy of the workbook `spec` describes.
    std::shared_ptr<xl::Workbook> oldBook(const OldBook& spec);
    // The installed master of the mode, opened once.
    static xl::Workbook& master(bool banquet);

    UpgradeSettings settingsFor(const OldBook& spec) const;
    OpeningUpgrade upgrade(xl::Workbook& book, const UpgradeSettings& settings) const;

    static xl::Worksheet& sheet(xl::Workbook& book, QStringView name);
    // A copy of the installed master of the mode that only the steps open.
    static QString masterFile(bool banquet);

    static xl::Application* engine;
    static QTemporaryDir* folder;
    static std::map<QString, QString>* written; // generated file by its key
    static std::shared_ptr<xl::Workbook> masters[2];
    static int optionGroupRuns; // the chain's calls of the option groups' port
};

} // namespace formatupgrade::testing
