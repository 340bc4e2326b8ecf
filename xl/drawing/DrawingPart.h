#pragma once

#include "xl/drawing/ShapeData.h"
#include "xl/drawing/SheetGeometry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace xl::drawing {

class Shapes;

// A sheet's drawing part (xl/drawings/drawingN.xml) as the package stores it.
//
// Writing a sheet that has shapes: call writeDrawing, store `xml` as a part of content type
// kDrawingContentType, relate the sheet to it (kDrawingRelationshipType, and <drawing r:id> in
// the sheet), store each media entry as a part (for example xl/media/imageK.<extension>, with a
// Default or Override of its content type) and relate the drawing part to it under exactly its
// relationshipId with kImageRelationshipType. Reading: readDrawing with the part's XML and a
// resolver from the drawing part's relationship ids to the bytes of their targets.

inline constexpr char16_t kDrawingContentType[] =
    u"application/vnd.openxmlformats-officedocument.drawing+xml";
inline constexpr char16_t kDrawingRelationshipType[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
inline constexpr char16_t kImageRelationshipType[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr char16_t kHyperlinkRelationshipType[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

struct DrawingMedia {
    QString relationshipId; // "rId1" …, as the drawing part refers to it
    QByteArray bytes;
    QString extension;   // "png"
    QString contentType; // "image/png"
};

// A hyperlink of a shape, related to the drawing part under `relationshipId` with
// kHyperlinkRelationshipType (TargetMode="External" when external).
struct DrawingLink {
    QString relationshipId;
    QString target;
    bool external = true;
};

struct DrawingPart {
    QByteArray xml;
    std::vector<DrawingMedia> media; // one entry per distinct image
    std::vector<DrawingLink> links;  // one entry per shape with a hyperlink
};

DrawingPart writeDrawing(const Shapes& shapes, const SheetGeometry& geometry);

// Resolves a relationship id of the drawing part to its target's bytes; nullopt when unknown.
using MediaResolver = std::function<std::optional<QByteArray>(const QString& relationshipId)>;
// Resolves a relationship id of the drawing part to a hyperlink's target (its relationship's
// target and whether it is external; the tooltip is left empty); nullopt when unknown.
using LinkResolver = std::function<std::optional<ShapeLink>(const QString& relationshipId)>;

// Adds the shapes of a drawing part to `shapes`, behind nothing: in front of any already there.
// Fails with xl::Error (ApplicationDefined) when the XML is not a drawing part.
void readDrawing(QByteArrayView xml, const SheetGeometry& geometry, const MediaResolver& media,
                 Shapes& shapes, const LinkResolver& links = {});

} // namespace xl::drawing
