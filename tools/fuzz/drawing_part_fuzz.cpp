// Feeds arbitrary bytes to the drawing part's reader, past the zip layer whose checksums would stop
// most mutations: any input must end in shapes or an xl::Error. The shapes read are written as a
// drawing part and read back, which must give as many shapes again: the engine reads what it
// writes, whatever it read.
#include "xl/core/Error.h"
#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shapes.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A picture's bytes and a hyperlink for every relationship id, so that both roads are taken.
std::optional<QByteArray> anyPicture(const QString&) {
    return QByteArray("\x89PNG\r\n\x1a\n", 8);
}
std::optional<xl::drawing::ShapeLink> anyLink(const QString& id) {
    return xl::drawing::ShapeLink{QStringLiteral("https://example.com/") + id, true, {}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const xl::drawing::GridGeometry geometry;
    xl::drawing::Shapes shapes;
    try {
        xl::drawing::readDrawing(
            QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), geometry,
            anyPicture, shapes, anyLink);
    } catch (const xl::Error&) {
        return 0; // a refused input is a correct answer; only crashes and reports are findings
    }
    const xl::drawing::DrawingPart written = xl::drawing::writeDrawing(shapes, geometry);
    xl::drawing::Shapes back;
    try {
        xl::drawing::readDrawing(written.xml, geometry, anyPicture, back, anyLink);
    } catch (const xl::Error&) {
        std::abort(); // the engine's own drawing part must read
    }
    if (back.count() != shapes.count())
        std::abort();
    return 0;
}
