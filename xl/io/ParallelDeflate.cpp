#include "xl/io/ParallelDeflate.h"

#include "xl/core/Error.h"

#include <algorithm>
#include <sched.h>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace xl::io {

namespace {

constexpr qsizetype kWindow = 32 << 10; // deflate's window: what a block may refer back to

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
    QByteArray dictionary;
    bool last = false;
    qsizetype size = 0; // of the input, kept after the input is released
    QByteArray output;
    quint32 crc = 0;
};

namespace {

// One block: raw deflate primed with the bytes before it, ended by a sync flush (or, for the
// last block, the stream's end). `s` is a worker's stream, reset for each block.
bool compressBlock(z_stream& s, const QByteArray& input, const QByteArray& dictionary, bool last,
                   QByteArray& output, quint32& crc) {
    crc = static_cast<quint32>(crc32(crc32(0, nullptr, 0),
                                     reinterpret_cast<const Bytef*>(input.constData()),
                                     static_cast<uInt>(input.size())));
    if (deflateReset(&s) != Z_OK)
        return false;
    if (!dictionary.isEmpty() &&
        deflateSetDictionary(&s, reinterpret_cast<const Bytef*>(dictionary.constData()),
                             static_cast<uInt>(dictionary.size())) != Z_OK)
        return false;
    output.resize(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(input.size()))) + 64);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    s.avail_in = static_cast<uInt>(input.size());
    s.next_out = reinterpret_cast<Bytef*>(output.data());
    s.avail_out = static_cast<uInt>(output.size());
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    for (;;) {
        const int rc = deflate(&s, flush);
        if (last ? rc == Z_STREAM_END : rc == Z_OK && s.avail_out > 0)
            break;
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            return false;
        // Out of room (never with deflateBound's margin, but cheap to be sure of).
        const qsizetype used = output.size() - qsizetype(s.avail_out);
        output.resize(output.size() * 2);
        s.next_out = reinterpret_cast<Bytef*>(output.data() + used);
        s.avail_out = static_cast<uInt>(output.size() - used);
    }
    output.resize(output.size() - qsizetype(s.avail_out));
    return true;
}

struct Deflater {
    z_stream s{};
    bool ok;
    explicit Deflater(int level)
        : ok(deflateInit2(&s, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK) {}
    ~Deflater() {
        if (ok)
            deflateEnd(&s);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
};

} // namespace

ParallelDeflate::ParallelDeflate(int level, qsizetype blockSize, int threads)
    : level_(level)
    , blockSize_(std::max<qsizetype>(blockSize, kWindow))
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

void ParallelDeflate::submit(bool last) {
    auto block = std::make_unique<Block>();
    block->dictionary = std::move(previousTail_);
    previousTail_ = pending_.right(std::min(kWindow, pending_.size()));
    if (previousTail_.size() < kWindow && !block->dictionary.isEmpty())
        previousTail_.prepend(block->dictionary.right(kWindow - previousTail_.size()));
    block->size = pending_.size();
    block->input = std::move(pending_);
    block->last = last;
    pending_ = QByteArray();
    if (!last)
        pending_.reserve(blockSize_ + (64 << 10));
    std::unique_lock guard(lock_);
    if (workers_.empty())
        for (int i = 0; i < threadCount_; ++i)
            workers_.emplace_back([this] { work(); });
    // A bounded queue: the writer waits rather than holding the whole part uncompressed.
    changed_.wait(guard, [this] { return unfinished_ < std::size_t(2 * threadCount_); });
    blocks_.push_back(std::move(block));
    ++unfinished_;
    guard.unlock();
    changed_.notify_all();
}

void ParallelDeflate::work() {
    Deflater deflater(level_);
    for (;;) {
        Block* block;
        {
            std::unique_lock guard(lock_);
            changed_.wait(guard, [this] { return stopping_ || nextToCompress_ < blocks_.size(); });
            if (nextToCompress_ >= blocks_.size())
                return; // stopping, nothing left
            block = blocks_[nextToCompress_++].get();
        }
        bool ok = false;
        try {
            ok = deflater.ok && compressBlock(deflater.s, block->input, block->dictionary,
                                              block->last, block->output, block->crc);
        } catch (...) { // out of memory: reported as the compressor's failure by finish()
        }
        block->input = QByteArray();
        block->dictionary = QByteArray();
        {
            std::lock_guard guard(lock_);
            --unfinished_;
            failed_ = failed_ || !ok;
        }
        changed_.notify_all();
    }
}

ParallelDeflate::Result ParallelDeflate::finish() {
    Result result;
    result.size = size_;
    if (blocks_.empty()) {
        // One block in all: no thread is worth starting for it.
        Deflater deflater(level_);
        if (!deflater.ok ||
            !compressBlock(deflater.s, pending_, {}, true, result.compressed, result.crc))
            fail(ErrorNumber::ApplicationDefined, u"The compressor failed."_s);
        pending_ = QByteArray();
        return result;
    }
    submit(true);
    {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [this] { return unfinished_ == 0; });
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
    for (const auto& b : blocks_) {
        result.compressed.append(b->output);
        result.crc = static_cast<quint32>(crc32_combine(result.crc, b->crc, b->size));
    }
    blocks_.clear();
    return result;
}

} // namespace xl::io
