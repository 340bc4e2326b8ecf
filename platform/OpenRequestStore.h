#pragma once

#include <QString>
#include <array>

namespace platform {

// The workbooks that the program was asked to open while it runs: the one named on the command
// line and those the partner system sends. Requests are numbered from 1; the newest is the
// current one. Entry 0 is a slot that no request uses: a path set while no request exists lands
// there and changes no request.
class OpenRequestStore {
public:
    static constexpr int kMaxRequests = 100;

    int count() const { return count_; }
    bool isFull() const { return count_ >= kMaxRequests; }
    // True while the current request waits to be opened.
    bool pending() const { return pending_; }
    void setPending(bool pending) { pending_ = pending; }

    // Entry `number` (0 to kMaxRequests): the full path and its file-name part.
    QString path(int number) const;
    QString fileName(int number) const;
    QString currentPath() const { return path(count_); }
    QString currentFileName() const { return fileName(count_); }
    void setCurrentPath(const QString& path);

    // Appends a request for `path`, which becomes the current one, pending. Refused (false) when
    // the store is full.
    bool append(const QString& path);
    // Withdraws the current request after its workbook could not be used: it no longer counts.
    void withdrawCurrent();
    // Takes the file-name part of the current path: the text after its last "/". A path without
    // one leaves the file-name part as it was.
    void splitCurrentFileName();
    // True when `fileName` is the file-name part of one of the requests 1 to count().
    bool hasFileName(const QString& fileName) const;

private:
    std::array<QString, kMaxRequests + 1> paths_;
    std::array<QString, kMaxRequests + 1> fileNames_;
    int count_ = 0;
    bool pending_ = false;
};

// The program's one store, shared by the start-up, the request window and the main window.
OpenRequestStore& openRequests();

} // namespace platform
