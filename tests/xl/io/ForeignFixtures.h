#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Small workbooks as other writers make them, each holding what a save dropped or changed before
// (outline groups, rows hidden by default, split panes, pictures with hyperlinks, printer settings,
// workbook settings, the time of making, texts with outer blanks, large whole numbers, a circle
// through a formula the engine does not compute): made from their parts' XML, so that no file is
// stored for them.

// A part of a fixture's package beyond the workbook, its sheets and their relationships.
struct FixturePart {
    QString name;
    QByteArray bytes;
    QString contentType; // empty for a part of a default type (.png, .bin)
};

struct FixtureSheet {
    QString name;
    QByteArray body;          // what stands inside <worksheet>
    QByteArray relationships; // <Relationship> elements of the sheet; none when empty
};

struct FixtureBook {
    std::vector<FixtureSheet> sheets;
    QByteArray beforeSheets; // workbook elements before <sheets> (fileSharing, workbookPr …)
    QByteArray calculation = "<calcPr calcId=\"191029\"/>";
    QByteArray styles; // the styles part; none when empty
    QByteArray sharedStrings;
    std::vector<FixturePart> parts;
    QByteArray workbookRelationships; // more <Relationship> elements of the workbook
    QByteArray packageRelationships;  // more of the package itself
};

// The package of `book`: its content types, the workbook with its sheets and relationships.
QByteArray packageOf(const FixtureBook& book);

struct ForeignFixture {
    QString name; // "outlines.xlsx"
    QByteArray package;
};

// Every fixture, by name.
std::vector<ForeignFixture> foreignFixtures();
QByteArray foreignFixture(const QString& name);

// Namespaces the fixtures' parts declare.
inline constexpr char kMainNamespace[] =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr char kRelationshipsNamespace[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
