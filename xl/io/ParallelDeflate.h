#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace xl::io {

class ChunkDeflater;

// Deflates the bytes of one zip entry while they are still being written, in blocks compressed
// on several threads (as pigz does): each block is compressed on its own and ends as a sync
// flush ends it (ChunkDeflater), so that the blocks join into one stream that any inflater
// reads; the last block ends the stream. One CRC-32 covers the whole.
class ParallelDeflate {
public:
    // The bytes between two marks (see mark), as the stream holds them.
    struct Segment {
        qsizetype compressedEnd = 0; // where its blocks end in the stream
        quint32 crc = 0;
        qint64 size = 0;
    };
    struct Result {
        QByteArray compressed;
        quint32 crc = 0;
        qint64 size = 0;               // of the bytes before compression
        std::vector<Segment> segments; // one per mark, then the rest
    };

    // `threads` 0: one fewer than the machine's cores (the writer's own thread keeps writing,
    // and compresses waiting blocks when the queue is full),
    // at least one.
    explicit ParallelDeflate(int level, qsizetype blockSize = 256 << 10, int threads = 0);
    ~ParallelDeflate();
    ParallelDeflate(const ParallelDeflate&) = delete;
    ParallelDeflate& operator=(const ParallelDeflate&) = delete;

    void write(QByteArrayView bytes);
    // Ends a block here: the bytes written since the last mark stand in blocks of their own,
    // which another stream may take as they are (a sheet's cells between its frame's pieces).
    void mark();
    // Waits for the blocks and joins them; an xl::Error when the compressor failed.
    Result finish();

private:
    struct Block;
    void submit(bool last);
    void work();
    void compress(Block& block, ChunkDeflater& deflater);
    template <typename Done> void helpUntil(std::unique_lock<std::mutex>& guard, Done done);

    int level_;
    qsizetype blockSize_;
    int threadCount_;
    QByteArray pending_;
    qint64 size_ = 0;

    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<std::size_t> marks_; // the blocks before each mark
    std::size_t nextToCompress_ = 0;
    std::size_t unfinished_ = 0;
    bool failed_ = false;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
    std::unique_ptr<ChunkDeflater> writerDeflater_; // the writer's own, made when it helps
};

} // namespace xl::io
