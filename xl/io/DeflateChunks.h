#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

struct libdeflate_compressor;

namespace xl::io {

// Raw deflate through libdeflate, which compresses a whole buffer at once (at level 6 about
// twice as fast as zlib at 3, and smaller than zlib at 6), in chunks that join into one stream:
// a chunk that is not the stream's last has its final block made an ordinary one and ends with
// an empty stored block, as zlib's sync flush ends it, so that the next chunk starts on a byte.
class ChunkDeflater {
public:
    explicit ChunkDeflater(int level);
    ~ChunkDeflater();
    ChunkDeflater(const ChunkDeflater&) = delete;
    ChunkDeflater& operator=(const ChunkDeflater&) = delete;

    // The chunk's deflate blocks, appended to `output`; false when the compressor failed.
    bool compress(QByteArrayView input, bool last, QByteArray& output);

private:
    libdeflate_compressor* compressor_;
};

// Where a raw deflate stream's final block starts and where its end-of-block code ends, in bits
// from the stream's start; nothing for a stream that is not whole and well formed. Walks the
// blocks' codes without producing their bytes.
struct FinalBlock {
    qint64 headerBit = 0;
    qint64 endBit = 0;
};
std::optional<FinalBlock> findFinalBlock(QByteArrayView stream);

// CRC-32 of the bytes, as zip entries state it (libdeflate's, with carry-less multiplication).
quint32 crc32Of(QByteArrayView bytes, quint32 crc = 0);

} // namespace xl::io
