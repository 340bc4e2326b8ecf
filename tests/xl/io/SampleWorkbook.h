#pragma once

#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A workbook that uses every feature the file format layer carries: sheets in order with their
// visibility, values of every kind, fonts, fills, borders, alignment, number formats, locking,
// merged cells, sizes, hidden rows and columns, names of both scopes, protection with
// passwords, the active sheet and the selection; validation, conditional formats, phonetic
// text, page setup and page breaks, frozen panes, zoom and a second window.
std::shared_ptr<xl::Workbook> makeSampleWorkbook(xl::Application& app);

// The parts of a package, by name.
QByteArray packagePart(const QByteArray& package, const QString& name);
QStringList packagePartNames(const QByteArray& package);

// The package with each part passed through `rewrite`, which returns the entries to write in its
// place (none drops it), in the package's order.
using PartRewrite = std::function<std::vector<std::pair<QString, QByteArray>>(
    const QString& name, const QByteArray& bytes)>;
QByteArray rewrittenPackage(const QByteArray& package, const PartRewrite& rewrite);

// The package in the strict form of the format, as a program that writes that form would have
// written it: every transitional namespace and relationship type replaced by its strict one, and
// the workbook marked strict.
QByteArray strictFormOf(const QByteArray& package);

// Runs `script` with the system's python3 and `path` as sys.argv[1], for a fixture another
// library (openpyxl) writes: false when python3-openpyxl is missing or the script wrote no file.
bool writtenByPython(const QString& script, const QString& path);

// The system's python3, and whether openpyxl is installed for it.
inline constexpr char16_t kSystemPython[] = u"/usr/bin/python3";
bool openpyxlInstalled();
