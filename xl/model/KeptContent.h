#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace xl {

// Content of a workbook file that the engine does not model but keeps, so that saving a
// workbook it read writes it back: package parts (a theme, printer settings …) with their
// relationships, and XML elements of the sheets, by element name.
struct KeptPart {
    QString contentType;
    QByteArray data;
};

struct KeptRelationship {
    QString id;
    QString type;
    QString target; // a package part name, or a URI when external
    bool external = false;
};

struct KeptContent {
    std::map<QString, KeptPart> parts;           // by package part name, rels parts included
    std::vector<KeptRelationship> relationships; // of the workbook or sheet part
    std::map<QString, QByteArray> elements;      // XML elements, by local name
    // Attributes of elements the engine writes itself but does not model them all of (a page
    // setup's printer settings, a window's other zooms), by element name: written name and value.
    std::map<QString, std::vector<std::pair<QString, QString>>> attributes;
    // Of the package itself, besides the workbook and its properties (a workbook's only).
    std::vector<KeptRelationship> packageRelationships;
    // Anchors of a sheet's drawing that the shape model does not hold (charts …), as XML, and
    // the drawing part's relationships that they name (targets as package part names).
    std::vector<QByteArray> drawingAnchors;
    std::vector<std::size_t> drawingAnchorPlaces; // each one's place among the anchors as read
    std::vector<KeptRelationship> drawingRelationships;

    bool isEmpty() const {
        return parts.empty() && relationships.empty() && elements.empty() && attributes.empty() &&
               packageRelationships.empty() && drawingAnchors.empty();
    }
};

} // namespace xl
