#pragma once

#include "workbook/binding/Bindings.h"

#include <QFile>
#include <QString>

namespace app {

// The check log: a plain-text trace of the start-up and of the file operations of the run, in the
// system folder, emptied at every start and kept open until the program ends. Each write adds
// one line in the Japanese Windows code page ended by CR LF. The last progress line is kept
// (CheckLogLine), so that a fatal failure can name the last step reached.
class CheckLog : public binding::ProgressLog {
public:
    // Creates the log at `path` empty (an existing one is emptied) and keeps it open. Fails with
    // an xl::Error when it cannot be created.
    void open(const QString& path);
    bool isOpen() const { return file_.isOpen(); }
    QString path() const { return file_.fileName(); }

    // CheckLogLine: the last progress line.
    const QString& lastLine() const { return lastLine_; }

    // Sets the last progress line and writes it.
    void progress(const QString& line) override;
    void note(const QString& line) override { write(line); }
    // Writes a line; a log that is not open or cannot be written loses it silently.
    void write(const QString& line);
    void close() { file_.close(); }

private:
    QFile file_;
    QString lastLine_;
};

} // namespace app
