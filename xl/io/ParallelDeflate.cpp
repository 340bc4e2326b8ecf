#include "xl/io/ParallelDeflate.h"

#include "xl/core/Error.h"
#include "xl/io/DeflateChunks.h"

#include <algorithm>
#include <sched.h>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace xl::io {

namespace {

int usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

struct ParallelDeflate::Block {
    QByteArray input;
    bool last = false;
    qsizetype size = 0; // of the input, kept after the input is released
    QByteArray output;
    quint32 crc = 0;
};

ParallelDeflate::ParallelDeflate(int level, qsizetype blockSize, int threads)
    : level_(level)
    , blockSize_(std::max<qsizetype>(blockSize, 1))
    , threadCount_(threads > 0 ? threads : std::clamp(usableCores() - 1, 1, 8)) {
    pending_.reserve(blockSize_ + (64 << 10));
}

ParallelDeflate::~ParallelDeflate() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

void ParallelDeflate::write(QByteArrayView bytes) {
    pending_.append(bytes);
    size_ += bytes.size();
    if (pending_.size() >= blockSize_)
        submit(false);
}

void ParallelDeflate::mark() {
    submit(false);
    marks_.push_back(blocks_.size());
}

void ParallelDeflate::submit(bool last) {
    auto block = std::make_unique<Block>();
    block->size = pending_.size();
    block->input = std::move(pending_);
    block->last = last;
    pending_ = QByteArray();
    if (!last)
        pending_.reserve(blockSize_ + (64 << 10));
    std::unique_lock guard(lock_);
    // Threads for a part of some size: the small blocks of a small part's marks are compressed
    // by the writer's thread as it finishes.
    if (workers_.empty() && (block->size >= blockSize_ / 2 || blocks_.size() >= 4))
        for (int i = 0; i < threadCount_; ++i)
            workers_.emplace_back([this] { work(); });
    // A bounded queue: the writer compresses a waiting block itself, or waits, rather than hold
    // the whole part uncompressed.
    helpUntil(guard, [this] { return unfinished_ < std::size_t(2 * threadCount_); });
    blocks_.push_back(std::move(block));
    ++unfinished_;
    guard.unlock();
    changed_.notify_all();
}

void ParallelDeflate::compress(Block& block, ChunkDeflater& deflater) {
    bool ok = false;
    try {
        block.crc = crc32Of(block.input);
        ok = deflater.compress(block.input, block.last, block.output);
        // The compressor asked for room for the whole block; the rest goes back at once, or the
        // part's blocks would hold as much memory as the part's XML.
        block.output.squeeze();
    } catch (...) { // out of memory: reported as the compressor's failure by finish()
    }
    block.input = QByteArray();
    {
        std::lock_guard guard(lock_);
        --unfinished_;
        failed_ = failed_ || !ok;
    }
    changed_.notify_all();
}

void ParallelDeflate::work() {
    ChunkDeflater deflater(level_);
    for (;;) {
        Block* block;
        {
            std::unique_lock guard(lock_);
            changed_.wait(guard, [this] { return stopping_ || nextToCompress_ < blocks_.size(); });
            if (nextToCompress_ >= blocks_.size())
                return; // stopping, nothing left
            block = blocks_[nextToCompress_++].get();
        }
        compress(*block, deflater);
    }
}

// The writer's thread takes blocks no thread has taken while it waits, so that a part is
// compressed on every core the process may use when the writing is quicker than compressing.
template <typename Done>
void ParallelDeflate::helpUntil(std::unique_lock<std::mutex>& guard, Done done) {
    while (!done()) {
        if (nextToCompress_ < blocks_.size()) {
            Block* block = blocks_[nextToCompress_++].get();
            guard.unlock();
            if (!writerDeflater_)
                writerDeflater_ = std::make_unique<ChunkDeflater>(level_);
            compress(*block, *writerDeflater_);
            guard.lock();
        } else {
            changed_.wait(guard);
        }
    }
}

ParallelDeflate::Result ParallelDeflate::finish() {
    Result result;
    result.size = size_;
    if (blocks_.empty()) {
        // One block in all: no thread is worth starting for it.
        result.crc = crc32Of(pending_);
        if (!ChunkDeflater(level_).compress(pending_, true, result.compressed))
            fail(ErrorNumber::ApplicationDefined, u"The compressor failed."_s);
        pending_ = QByteArray();
        result.segments.push_back({result.compressed.size(), result.crc, result.size});
        return result;
    }
    submit(true);
    {
        std::unique_lock guard(lock_);
        helpUntil(guard, [this] { return unfinished_ == 0; });
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_)
        t.join();
    workers_.clear();
    if (failed_)
        fail(ErrorNumber::ApplicationDefined, u"The compressor failed."_s);
    qsizetype total = 0;
    for (const auto& b : blocks_)
        total += b->output.size();
    result.compressed.reserve(total);
    result.crc = static_cast<quint32>(crc32(0, nullptr, 0));
    std::vector<std::size_t> ends = marks_; // each strictly after the one before
    ends.push_back(blocks_.size());
    std::size_t next = 0;
    for (const std::size_t end : ends) {
        Segment segment{0, static_cast<quint32>(crc32(0, nullptr, 0)), 0};
        for (; next < end; ++next) {
            const Block& b = *blocks_[next];
            result.compressed.append(b.output);
            result.crc = static_cast<quint32>(crc32_combine(result.crc, b.crc, b.size));
            segment.crc = static_cast<quint32>(crc32_combine(segment.crc, b.crc, b.size));
            segment.size += b.size;
        }
        segment.compressedEnd = result.compressed.size();
        result.segments.push_back(segment);
    }
    blocks_.clear();
    marks_.clear();
    return result;
}

} // namespace xl::io
