#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

namespace xl::drawing {

// What the bytes of a picture are, as the package needs to store them.
struct ImageFileType {
    QString extension;   // "png"
    QString contentType; // "image/png"
};

// PNG, JPEG, GIF, BMP, TIFF and the Windows metafiles (EMF, WMF), recognised by their signatures.
std::optional<ImageFileType> imageFileType(const QByteArray& bytes);

// The image's size in pixels, read from its header (PNG and JPEG).
std::optional<QSize> imagePixelSize(const QByteArray& bytes);

} // namespace xl::drawing
