#pragma once

#include <QByteArray>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace xl::io {

// Reads a source on a thread of its own, a few chunks ahead of its reader: a large part is
// inflated (and its checksum computed) while the part read before it is still being parsed.
// A failure of the source reaches the reader once the chunks before it are read.
class ReadAhead {
public:
    using Source = std::function<qsizetype(char* buffer, qsizetype size)>;

    explicit ReadAhead(Source source, qsizetype chunkSize = 256 << 10, int depth = 4);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Up to `size` further bytes into `buffer`; 0 at the source's end.
    qsizetype read(char* buffer, qsizetype size);

private:
    struct Chunk {
        QByteArray bytes;
        qsizetype size = 0;
    };
    void produce();

    Source source_;
    qsizetype chunkSize_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<Chunk>> full_;
    std::vector<std::unique_ptr<Chunk>> free_;
    std::unique_ptr<Chunk> current_;
    qsizetype at_ = 0;
    bool ended_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

} // namespace xl::io
