// The protection calls of binding and release pass exactly the arguments of their shape.

#include "workbook/binding/ProtectionShapes.h"

#include <QStringList>
#include <cctype>
#include <gtest/gtest.h>

using namespace binding;
using namespace Qt::StringLiterals;

namespace {

// The arguments a call passes, as "Name=value", in the order of Worksheet.Protect's arguments.
QStringList passed(const xl::ProtectOptions& o) {
    QStringList arguments;
    const auto add = [&](const char* name, const auto& value) {
        if (!value)
            return;
        if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, bool>)
            arguments << u"%1=%2"_s.arg(QLatin1StringView(name), *value ? u"True"_s : u"False"_s);
        else
            arguments << u"%1=%2"_s.arg(QLatin1StringView(name), *value);
    };
    add("Password", o.password);
    add("DrawingObjects", o.drawingObjects);
    add("Contents", o.contents);
    add("Scenarios", o.scenarios);
    add("UserInterfaceOnly", o.userInterfaceOnly);
    add("AllowFormattingCells", o.allowFormattingCells);
    add("AllowFormattingColumns", o.allowFormattingColumns);
    add("AllowFormattingRows", o.allowFormattingRows);
    add("AllowInsertingColumns", o.allowInsertingColumns);
    add("AllowInsertingRows", o.allowInsertingRows);
    add("AllowInsertingHyperlinks", o.allowInsertingHyperlinks);
    add("AllowDeletingColumns", o.allowDeletingColumns);
    add("AllowDeletingRows", o.allowDeletingRows);
    add("AllowSorting", o.allowSorting);
    add("AllowFiltering", o.allowFiltering);
    add("AllowUsingPivotTables", o.allowUsingPivotTables);
    return arguments;
}

const QStringList kFormatting{u"AllowFormattingCells=True"_s, u"AllowFormattingColumns=True"_s,
                              u"AllowFormattingRows=True"_s};

struct ShapeCase {
    const char* shape;
    xl::ProtectOptions options;
    QStringList arguments;
};

// "bind, version 9" names its case BindVersion9.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    bool capital = true;
    for (const char* p = c.shape; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p)))
            *out << (capital ? char(std::toupper(static_cast<unsigned char>(*p))) : *p);
        capital = !std::isalnum(static_cast<unsigned char>(*p));
    }
}

class ProtectionShapes : public ::testing::TestWithParam<ShapeCase> {};

} // namespace

TEST_P(ProtectionShapes, PassExactlyTheirArguments) {
    EXPECT_EQ(passed(GetParam().options), GetParam().arguments) << GetParam().shape;
}

INSTANTIATE_TEST_SUITE_P(
    EveryShapeAndVersion, ProtectionShapes,
    ::testing::Values(
        ShapeCase{"bind, version 9",
                  bindProtection(u"pw"_s, 9),
                  {u"Password=pw"_s, u"UserInterfaceOnly=True"_s}},
        ShapeCase{"bind, version 10", bindProtection(u"pw"_s, 10),
                  QStringList{u"Password=pw"_s, u"UserInterfaceOnly=True"_s} + kFormatting},
        ShapeCase{"bind, version 14", bindProtection(u"pw"_s, 14),
                  QStringList{u"Password=pw"_s, u"UserInterfaceOnly=True"_s} + kFormatting},
        ShapeCase{"bind, unnamed version 16", bindProtection(u"pw"_s, 16),
                  QStringList{u"Password=pw"_s, u"UserInterfaceOnly=True"_s} + kFormatting},
        ShapeCase{"release, version 9",
                  releaseProtection(9),
                  {u"DrawingObjects=True"_s, u"Contents=True"_s, u"Scenarios=True"_s}},
        ShapeCase{"release, version 12", releaseProtection(12),
                  QStringList{u"DrawingObjects=True"_s, u"Contents=True"_s, u"Scenarios=True"_s} +
                      kFormatting},
        ShapeCase{
            "layout", layoutProtection(u"pw"_s), {u"Password=pw"_s, u"UserInterfaceOnly=True"_s}},
        ShapeCase{"environment bind",
                  environmentBindProtection(u"pw"_s),
                  {u"Password=pw"_s, u"UserInterfaceOnly=True"_s}},
        ShapeCase{"environment release",
                  environmentReleaseProtection(),
                  {u"DrawingObjects=True"_s, u"Contents=True"_s, u"Scenarios=True"_s}}));
