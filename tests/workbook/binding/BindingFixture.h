#pragma once

#include "workbook/binding/Bindings.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace testing_binding {

// The check log as the binders write it.
struct RecordingLog : binding::ProgressLog {
    void progress(const QString& line) override { lines << line; }
    void note(const QString& line) override { notes << line; }
    QStringList lines;
    QStringList notes;
};

// The installation's default sheet passwords.
const installation::SheetPasswords& defaultPasswords();

// Every sheet of a wedding seating-plan workbook, in a master's order, with the operating guide.
QStringList weddingSheets();
QStringList environmentSheets();

// A binding layer over an engine instance without files, whose workbooks are made in memory.
class BindingTest : public ::testing::Test {
protected:
    // A workbook named `name` holding `sheets`, each fully protected as the installation leaves
    // it: with its role's password, or without one when it has no role.
    std::shared_ptr<xl::Workbook> makeBook(const QString& name, const QStringList& sheets);
    // The password of the role that protects the sheet named `name`, empty for none.
    static QString passwordOf(const QString& name);

    xl::Application app;
    RecordingLog log;
    binding::Bindings bindings{defaultPasswords(), log};

    void SetUp() override { bindings.mainInstance = &app; }
};

} // namespace testing_binding
