#include "xl/drawing/ImageFile.h"

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

int bigEndian(const QByteArray& b, qsizetype at, int bytes) {
    int v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::optional<QSize> jpegSize(const QByteArray& b) {
    // Walk the markers to the first start-of-frame, which holds height and width.
    qsizetype at = 2;
    while (at + 9 < b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF)
            return std::nullopt;
        const int marker = static_cast<unsigned char>(b[at + 1]);
        const int length = bigEndian(b, at + 2, 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame)
            return QSize(bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2));
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageFileType> imageFileType(const QByteArray& b) {
    if (b.startsWith("\x89PNG\r\n\x1a\n"))
        return ImageFileType{u"png"_s, u"image/png"_s};
    if (b.startsWith("\xFF\xD8\xFF"))
        return ImageFileType{u"jpeg"_s, u"image/jpeg"_s};
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a"))
        return ImageFileType{u"gif"_s, u"image/gif"_s};
    if (b.startsWith("BM"))
        return ImageFileType{u"bmp"_s, u"image/bmp"_s};
    if (b.startsWith(QByteArrayView("II*\0", 4)) || b.startsWith(QByteArrayView("MM\0*", 4)))
        return ImageFileType{u"tiff"_s, u"image/tiff"_s};
    // An enhanced metafile begins with its header record (type 1), whose signature " EMF"
    // stands at byte 40.
    constexpr qsizetype kEmfSignatureAt = 40;
    if (b.startsWith(QByteArrayView("\1\0\0\0", 4)) &&
        b.mid(kEmfSignatureAt, 4) == QByteArrayView(" EMF"))
        return ImageFileType{u"emf"_s, u"image/x-emf"_s};
    // A Windows metafile: with the placeable header, or the plain one of 9 words (in memory or
    // on disk) of version 1 or 3.
    const bool plainWmf =
        (b.startsWith(QByteArrayView("\1\0\x09\0", 4)) ||
         b.startsWith(QByteArrayView("\2\0\x09\0", 4))) &&
        (b.mid(4, 2) == QByteArrayView("\0\3", 2) || b.mid(4, 2) == QByteArrayView("\0\1", 2));
    if (b.startsWith("\xD7\xCD\xC6\x9A") || plainWmf)
        return ImageFileType{u"wmf"_s, u"image/x-wmf"_s};
    return std::nullopt;
}

std::optional<QSize> imagePixelSize(const QByteArray& b) {
    constexpr qsizetype kPngHeaderEnd = 24;
    if (b.startsWith("\x89PNG\r\n\x1a\n") && b.size() >= kPngHeaderEnd)
        return QSize(bigEndian(b, 16, 4), bigEndian(b, 20, 4));
    if (b.startsWith("\xFF\xD8\xFF"))
        return jpegSize(b);
    return std::nullopt;
}

} // namespace xl::drawing
