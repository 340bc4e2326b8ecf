#include "sessions/ProgramSession.h"

#include "app/mainwindow/SheetCheck.h"
#include "app/state/Settings.h"
#include "app/wiring/ArrangementDialog.h"
#include "features/seatnamedlayout/SeatNamedDrawing.h"
#include "install/Installation.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace benchmarks {

BenchmarkPlanner& BenchmarkPlanner::answer(ui::Answer answer) {
    answers_.push_back(answer);
    return *this;
}

ui::Answer BenchmarkPlanner::message(const ui::Message& message) {
    texts << message.text;
    // Questions come with the exclamation mark too; a warning only tells.
    if ((message.icon == ui::Icon::Critical || message.icon == ui::Icon::Exclamation) &&
        message.buttons == ui::Buttons::Ok)
        warnings << message.text;
    if (answers_.empty())
        return ui::buttonAnswers(message.buttons).front();
    const ui::Answer next = answers_.front();
    answers_.pop_front();
    return next;
}

namespace {

[[noreturn]] void sessionFails(const QString& why) {
    throw std::runtime_error("the program's session could not start: " + why.toStdString());
}

} // namespace

ProgramSession::ProgramSession(const QString& eventPath, Unopened) {
    if (!folder_.isValid())
        sessionFails(u"no temporary folder"_s);
    eventPath_ = eventPath;
    state.sheetPasswords = testsupport::installedSheetPasswords();
    state.engine.application = xl::io::makeApplication();
    xl::Application& engine = *state.engine.application;
    state.bindings.mainInstance = &engine;
    environment_ = testsupport::openInstalled(engine, installation::environmentFile());
    state.bindings.environment.name = environment_->name();
    state.bindings.iniFileSet();
    app::iniParamLoad(state.bindings.environment, state.settings, state.pathFile,
                      state.orgFileName);
    commands = app::wiring::initialCommandState(state);
}

ProgramSession::ProgramSession(const QString& eventPath)
    : ProgramSession(eventPath, Unopened{}) {
    // The session's own copy of the event.
    eventPath_ = folder_.filePath(QFileInfo(eventPath).fileName());
    if (!QFile::copy(eventPath, eventPath_))
        sessionFails(u"the event could not be copied from "_s + eventPath);
    openEvent();
}

std::unique_ptr<ProgramSession> ProgramSession::withoutEvent(const QString& eventPath) {
    return std::unique_ptr<ProgramSession>(new ProgramSession(eventPath, Unopened{}));
}

void ProgramSession::openFile() {
    edited_ = state.engine.application->open(eventPath_);
}

void ProgramSession::bindEvent() {
    // The program runs in the mode of the event's master: a banquet's sheet 1 is "1.基本情報".
    state.setMode(edited_->findSheet(binding::names::kKihonBanquet.toString()) != nullptr);
    state.bindings.edited.name = edited_->name();
    // Every sheet in sight for editing but the spare ones, as the program opens a workbook: the
    // commands work on the sheets a saved event hides ("8.ﾃｰﾌﾞﾙ属性", "9.椅子属性").
    for (const auto& sheet : edited_->sheets())
        if (!app::mainwindow::isSpareSheet(sheet->name()))
            sheet->setVisible(xl::SheetVisibility::Visible);
    state.bindings.hensyuuFileSet();
    state.options.tblNameCol =
        state.bindings.edited.sheet(Sheet::Shikijo).range(u"B318").text() == u"追加";
    commands = app::wiring::initialCommandState(state);
    if (!app::wiring::loadDrawingDefaults(state, commands, true))
        sessionFails(u"the drawing defaults could not be read"_s);
    state.bindings.hensyuuFileNothing();
}

ProgramSession::~ProgramSession() {
    // The workbooks close before the engine: the event's file is no longer marked in use.
    for (const auto& book : {edited_, environment_})
        if (book) {
            try {
                book->close();
            } catch (const xl::Error&) {
            }
        }
}

seatnamedlayout::SeatNamedBook ProgramSession::seatNamedBook() const {
    seatnamedlayout::SeatNamedBook book;
    book.edited = edited_;
    book.seatInputPassword = state.sheetPasswords.password(installation::SheetRole::SeatInput);
    book.guestColumns = app::guestColumns(state.settings.guestColMap);
    return book;
}

} // namespace benchmarks
