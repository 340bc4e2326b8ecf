#pragma once

// The program as a planner has it, without its windows: the engine, the installed environment
// workbook and an event's file opened and bound as the program's opening binds them, and a planner
// who answers every message box. The benchmarks time the program's commands in such a session;
// the end-to-end tests and festeria-print-demos run the commands in one as the planner would.

#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

namespace xl {
class Workbook;
}
namespace seatnamedlayout {
struct SeatNamedBook;
}

namespace benchmarks {

// The planner of a benchmark: answers each message box with the next queued answer, then with
// its first button (OK, Yes), and keeps every text shown and the warnings among them.
class BenchmarkPlanner : public ui::Prompt {
public:
    BenchmarkPlanner& answer(ui::Answer answer);

    ui::Answer message(const ui::Message& message) override;
    std::optional<QString> input(const ui::InputRequest&) override { return std::nullopt; }
    std::optional<QString> openFile(const ui::FileRequest&) override { return std::nullopt; }
    std::optional<QStringList> openFiles(const ui::FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const ui::FileRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const ui::FileRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const ui::ColorRequest&) override { return std::nullopt; }
    std::optional<QFont> chooseFont(const ui::FontRequest&) override { return std::nullopt; }

    QStringList texts;
    QStringList warnings; // the texts that only told, with an exclamation mark or as critical

private:
    std::deque<ui::Answer> answers_;
};

// The program as a planner has it after opening an event: the engine, the installed environment
// workbook bound, the event's file opened as the edited workbook and bound, its drawing defaults
// and guest-column map read. The event's file is a copy of `eventPath` of the session's own, so
// that a command that saves leaves the fixture as it was. Commands run in the session answer
// their questions through `planner`.
class ProgramSession {
public:
    explicit ProgramSession(const QString& eventPath);
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // Makes a session whose event file is `eventPath` itself, not yet opened: for a benchmark that
    // times the opening.
    static std::unique_ptr<ProgramSession> withoutEvent(const QString& eventPath);
    // Opens the event file and binds it as the program's opening does.
    void openEvent() {
        openFile();
        bindEvent();
    }
    // The two halves: the file opened by the engine's file handler, then bound with the
    // workbook's drawing defaults and guest-column map read.
    void openFile();
    void bindEvent();

    const QString& eventPath() const { return eventPath_; }
    xl::Workbook& edited() const { return *edited_; }
    const std::shared_ptr<xl::Workbook>& editedHandle() const { return edited_; }
    // The event as the seat-named layout window reads it: the edited workbook, the seat-input
    // sheet's password and the guest list's columns.
    seatnamedlayout::SeatNamedBook seatNamedBook() const;

    BenchmarkPlanner planner;
    app::ProgramState state;
    app::wiring::CommandState commands;

private:
    struct Unopened {};
    ProgramSession(const QString& eventPath, Unopened);

    ui::ServiceOverride services_{planner};
    QTemporaryDir folder_;
    QString eventPath_;
    std::shared_ptr<xl::Workbook> environment_;
    std::shared_ptr<xl::Workbook> edited_;
};

} // namespace benchmarks
