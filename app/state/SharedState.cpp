#include "app/state/SharedState.h"

#include "app/state/ProgramFiles.h"
#include "ui/kit/Services.h"
#include "ui/kit/XlEngineSettings.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

namespace app {

QString Folders::sharedSysFolder() const {
    return basePath + files::sysDirName();
}

QString Folders::perUserTag() const {
    // A name from the system may hold separators, reserved or control characters, or be ".."; the
    // tag is one safe component of a folder or file name whatever it holds.
    const QString& name = useComputerName ? computerName : loginUserName;
    QString tag;
    for (const QChar c : name)
        if (c.isPrint() && !QStringView(u"\\/:*?\"<>|").contains(c))
            tag += c;
    while (tag.startsWith(u'.') || tag.startsWith(u' '))
        tag.remove(0, 1);
    while (tag.endsWith(u'.') || tag.endsWith(u' '))
        tag.chop(1);
    return tag;
}

QString openFile(EnvironmentWorkbook workbook) {
    return workbook == EnvironmentWorkbook::Local ? files::iniBookFile() : files::iniBookFileSV();
}

QString openName(EnvironmentWorkbook workbook) {
    return workbook == EnvironmentWorkbook::Local ? files::iniBookName() : files::iniBookNameSV();
}

Engine::Engine() = default;

Engine::~Engine() {
    quit();
    release();
}

void Engine::quit() {
    if (settings && ui::engine() == settings.get())
        ui::installEngine(nullptr);
    settings.reset();
    if (!application)
        return;
    while (application->workbookCount() > 0)
        application->workbook(1)->close(false);
    ended_ = std::move(application);
}

void Engine::release() {
    ended_.reset();
}

ProgramState::ProgramState()
    : orgFileName(files::orgFileBridal())
    , sheet1Name(binding::sheet1Name(false)) {}

ProgramState::~ProgramState() = default;

void ProgramState::setMode(bool banquet) {
    bindings.banquetMode = banquet;
    sheet1Name = binding::sheet1Name(banquet);
    orgFileName = banquet ? files::orgFileBanquet() : files::orgFileBridal();
}

ProgramState& state() {
    static ProgramState programState;
    return programState;
}

} // namespace app
