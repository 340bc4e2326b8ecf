#include "xl/io/ReadAhead.h"

#include <algorithm>
#include <cstring>

namespace xl::io {

ReadAhead::ReadAhead(Source source, qsizetype chunkSize, int depth)
    : source_(std::move(source))
    , chunkSize_(chunkSize) {
    for (int i = 0; i < std::max(depth, 2); ++i) {
        auto chunk = std::make_unique<Chunk>();
        chunk->bytes.resize(chunkSize_);
        free_.push_back(std::move(chunk));
    }
    thread_ = std::thread([this] { produce(); });
}

ReadAhead::~ReadAhead() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ReadAhead::produce() {
    for (;;) {
        std::unique_ptr<Chunk> chunk;
        {
            std::unique_lock guard(lock_);
            changed_.wait(guard, [this] { return stopping_ || !free_.empty(); });
            if (stopping_)
                return;
            chunk = std::move(free_.back());
            free_.pop_back();
        }
        std::exception_ptr failure;
        try {
            chunk->size = 0;
            while (chunk->size < chunkSize_) { // whole chunks: fewer hand-overs
                const qsizetype n =
                    source_(chunk->bytes.data() + chunk->size, chunkSize_ - chunk->size);
                if (n <= 0)
                    break;
                chunk->size += n;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard guard(lock_);
            const bool last = failure || chunk->size < chunkSize_;
            if (chunk->size > 0)
                full_.push_back(std::move(chunk));
            failure_ = failure;
            ended_ = last;
        }
        changed_.notify_all();
        if (failure || ended_)
            return;
    }
}

qsizetype ReadAhead::read(char* buffer, qsizetype size) {
    if (!current_ || at_ == current_->size) {
        std::unique_lock guard(lock_);
        if (current_)
            free_.push_back(std::move(current_));
        changed_.notify_all();
        changed_.wait(guard, [this] { return !full_.empty() || ended_; });
        if (full_.empty()) {
            if (failure_)
                std::rethrow_exception(failure_);
            return 0;
        }
        current_ = std::move(full_.front());
        full_.pop_front();
        at_ = 0;
    }
    const qsizetype n = std::min(size, current_->size - at_);
    std::memcpy(buffer, current_->bytes.constData() + at_, std::size_t(n));
    at_ += n;
    return n;
}

} // namespace xl::io
