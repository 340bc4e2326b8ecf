#include "app/wiring/LinkedInfoImport.h"

#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "features/optionfields/BasicInfoTextFile.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QFileInfo>

namespace app::wiring {

void importLinkedBasicInfo(ProgramState& state) {
    LinkedStart& linked = state.linked;
    const QString path = linked.infoFile;
    // One import per start, whatever its outcome.
    linked.importInfo = false;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        mainwindow::warnUser(optionfields::missingBasicInfoFileMessage(path));
        return;
    }
    QFile file(path);
    const optionfields::BasicInfoRecord record =
        file.open(QIODevice::ReadOnly) ? optionfields::parseBasicInfoText(file.readAll())
                                       : optionfields::BasicInfoRecord{};
    if (record.state != optionfields::BasicInfoRecord::State::Read) {
        mainwindow::warnUser(optionfields::unreadableBasicInfoFileMessage(path));
        return;
    }
    try {
        const binding::EditedFileScope edited(state.bindings);
        xl::Worksheet& sheet1 = state.bindings.edited.sheet(binding::Sheet::Kihon);
        sheet1.activate();
        const QString password = optionfields::writeBasicInfo(sheet1, record, state.banquetMode());
        // The workbook is saved encrypted with the event's password, the only form in which
        // sheet 1 keeps it; an empty field leaves a password the workbook already has.
        if (!password.isEmpty()) {
            xl::Workbook& book = state.bindings.edited.workbook();
            xl::SaveOptions options = book.fileOptions();
            options.password = password;
            book.setFileOptions(options);
            sheet1.range(u"D20").setLiteral(password);
        }
    } catch (const xl::Error&) {
        // A sheet the binding could not reach: the open road carries on, as after any import.
    }
    state.engine.application->setScreenUpdating(true);
}

} // namespace app::wiring
