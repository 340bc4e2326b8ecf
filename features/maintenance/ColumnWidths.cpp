#include "features/maintenance/ColumnWidths.h"

#include "features/maintenance/ColumnWidthTexts.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/MasterEnd.h"
#include "features/maintenance/MasterSession.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/seatblocks/SeatSheetColumns.h"
#include "workbook/seatblocks/SeatSheetPrintScale.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using binding::Sheet;

// A step whose failure the width dialog passes over: the screen updating, a release.
template <typename Step> void passOverWidthStep(Step step) {
    try {
        step();
    } catch (const xl::Error&) {
        // Passed over on purpose.
    }
}

int gridColumn(const WidthGrid& grid, std::size_t index) {
    return grid.firstColumn + int(index);
}

} // namespace

std::optional<WidthDefaults> readMasterWidths(const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    // An engine of its own, dropped with the master on every road.
    const std::unique_ptr<xl::Application> reader = xl::io::makeApplication();
    std::shared_ptr<xl::Workbook> book;
    try {
        xl::OpenOptions options;
        options.readOnly = true;
        book = reader->open(path, options);
        WidthDefaults defaults;
        for (std::size_t g = 0; g < kWidthGrids.size(); ++g) {
            const WidthGrid& grid = kWidthGrids[g];
            const auto sheet = book->sheet(binding::sheetName(grid.sheet, false));
            for (std::size_t i = 0; i < std::size_t(grid.rows); ++i)
                defaults[g].push_back(float(sheet->columnWidth(gridColumn(grid, i))));
        }
        book->close(false);
        return defaults;
    } catch (const xl::Error&) {
        passOverWidthStep([&] {
            if (book && book->isAlive())
                book->close(false);
        });
        return std::nullopt;
    }
}

ColumnWidths::ColumnWidths(ColumnWidthsContext context, ui::Prompt& prompt)
    : context_(std::move(context))
    , prompt_(prompt)
    , columnWidthBox_(texts::kColumnWidthStart.toString())
    , rowHeightBox_(texts::kRowHeightStart.toString()) {
    for (std::size_t g = 0; g < kWidthGrids.size(); ++g) {
        grids_[g].resize(std::size_t(kWidthGrids[g].rows));
        for (std::size_t i = 0; i < grids_[g].size(); ++i)
            grids_[g][i].label = widthColumnLabel(gridColumn(kWidthGrids[g], i));
    }
}

binding::BoundBook& ColumnWidths::bind() {
    binding::Bindings& bindings = context_.bindings;
    if (context_.target == WidthTarget::Master) {
        if (!context_.session || !context_.session->isOpen())
            xl::fail(binding::kObjectVariableNotSet, u"The master is no longer open."_s);
        bindings.orgFileSetMent();
        bindings.master.workbook(); // fails when no master answers to its name
        return bindings.master;
    }
    if (!bindings.hensyuuFileSet())
        xl::fail(binding::kObjectVariableNotSet, u"No edited workbook."_s);
    return bindings.edited;
}

void ColumnWidths::release() {
    binding::Bindings& bindings = context_.bindings;
    passOverWidthStep([&] {
        if (context_.target == WidthTarget::Master)
            bindings.orgFileNothingMent();
        else
            bindings.hensyuuFileNothing();
    });
}

bool ColumnWidths::sampleInBook() {
    binding::Bindings& bindings = context_.bindings;
    if (context_.target == WidthTarget::Master) {
        bindings.orgSheetNameGet();
        return bindings.hasMasterSample;
    }
    bindings.hensyuuSheetNameGet();
    return bindings.presence.hasSample;
}

void ColumnWidths::readGrids(binding::BoundBook& book) {
    for (std::size_t g = 0; g < kWidthGrids.size(); ++g) {
        const WidthGrid& grid = kWidthGrids[g];
        xl::Worksheet& sheet = book.sheet(grid.sheet);
        sheet.activate();
        for (std::size_t i = 0; i < grids_[g].size(); ++i) {
            WidthRow& row = grids_[g][i];
            const int column = gridColumn(grid, i);
            row.itemName = sheet.cells(grid.headerRow, column).text();
            row.current = float(sheet.cells(1, column).columnWidth());
            row.box = widthText(row.current);
            if (context_.target == WidthTarget::Master)
                row.initial = row.current;
        }
    }
    book.sheet(Sheet::Syoutai).activate();
}

bool ColumnWidths::load() {
    if (context_.target == WidthTarget::EditedFile) {
        const std::optional<WidthDefaults> defaults =
            context_.masterWidths ? context_.masterWidths() : std::nullopt;
        if (defaults) {
            for (std::size_t g = 0; g < kWidthGrids.size(); ++g)
                for (std::size_t i = 0; i < grids_[g].size() && i < (*defaults)[g].size(); ++i)
                    grids_[g][i].initial = (*defaults)[g][i];
        } else {
            prompt_.message({ui::joinLines({texts::kDefaultsUnread1.toString(), QString(),
                                            texts::kMasterInUse2.toString()}),
                             ui::Buttons::Ok, ui::Icon::Exclamation});
        }
    }
    try {
        binding::BoundBook& book = bind();
        readGrids(book);
    } catch (const xl::Error&) {
        if (context_.target == WidthTarget::EditedFile) {
            lost();
            return false;
        }
        release();
        prompt_.message({ui::joinLines({texts::kMasterInUse1.toString(), QString(),
                                        texts::kMasterInUse2.toString()}),
                         ui::Buttons::Ok, ui::Icon::Exclamation});
        return true; // the master's dialog opens with what it read
    }
    release();
    step_ = 0.01f;
    return true;
}

void ColumnWidths::restoreInitial(int grid, int index) {
    WidthRow& r = row(grid, index);
    r.box = widthText(r.initial.value_or(0.0f));
}

void ColumnWidths::warnAbout(QStringView message, const QString& box) {
    prompt_.message({message.toString() + box + texts::kQuoteEnd.toString(), ui::Buttons::Ok,
                     ui::Icon::Exclamation});
}

bool ColumnWidths::lost() {
    release();
    binding::Bindings& bindings = context_.bindings;
    passOverWidthStep([&] {
        xl::Application* engine = context_.target == WidthTarget::Master
                                      ? bindings.maintenanceInstance
                                      : bindings.mainInstance;
        if (engine)
            engine->setScreenUpdating(true);
    });
    prompt_.message({ui::fileClosedMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
    return true;
}

bool ColumnWidths::applyGrid(binding::BoundBook& book, std::size_t g, bool sample) {
    const WidthGrid& grid = kWidthGrids[g];
    std::vector<WidthRow>& rows = grids_[g];
    xl::Worksheet& sheet = book.sheet(grid.sheet);
    sheet.activate();
    std::vector<float> values(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<float> typed = typedWidth(rows[i].box);
        if (!typed) {
            rows[i].boxState = WidthBoxState::Refused;
            warnAbout(texts::kNotANumber, rows[i].box);
            return false;
        }
        rows[i].boxState = WidthBoxState::Accepted;
        rows[i].box = widthText(*typed);
        values[i] = *typedWidth(rows[i].box);
    }
    bool refused = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const WidthRefusal refusal = widthRefusal(values[i]);
        if (refusal == WidthRefusal::None)
            continue;
        rows[i].boxState = WidthBoxState::Refused;
        warnAbout(refusal == WidthRefusal::Negative ? texts::kNegativeWidth
                                                    : texts::kWidthOverLimit,
                  rows[i].box);
        refused = true;
    }
    if (refused)
        return true; // this grid stays as it was; the next ones are still applied
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (values[i] == rows[i].current)
            continue;
        const int column = gridColumn(grid, i);
        // The width as the box shows it: "3.46", not its single-precision neighbour.
        const double width = rows[i].box.toDouble();
        try {
            sheet.cells(grid.headerRow, column).setColumnWidth(width);
            if (sample && grid.sheet == Sheet::Syoutai)
                book.sheet(Sheet::Sample).cells(grid.headerRow, column).setColumnWidth(width);
        } catch (const xl::Error&) {
            rows[i].boxState = WidthBoxState::Refused;
            warnAbout(texts::kNotANumber, rows[i].box);
            return false;
        }
        rows[i].current = values[i];
        rows[i].applied = true;
        if (context_.target == WidthTarget::Master)
            pending_ = true;
    }
    return true;
}

bool ColumnWidths::apply() {
    binding::BoundBook* book = nullptr;
    bool sample = false;
    try {
        book = &bind();
        sample = sampleInBook();
        book->sheet(Sheet::Syoutai).activate();
    } catch (const xl::Error&) {
        return lost();
    }
    for (std::size_t g = 0; g < kWidthGrids.size(); ++g) {
        bool goOn = false;
        try {
            goOn = applyGrid(*book, g, sample);
        } catch (const xl::Error&) {
            return lost();
        }
        if (!goOn)
            break;
    }
    passOverWidthStep([&] { book->sheet(Sheet::Syoutai).activate(); });
    release();
    return false;
}

bool ColumnWidths::stepSeatSheet(SeatSheetSize size, StepDirection direction) {
    QString& box = seatSheetBox(size);
    const QString stepped = steppedSize(box, size, direction, step_);
    try {
        binding::BoundBook& book = bind();
        xl::Worksheet& seatSheet = book.sheet(Sheet::Sekiji);
        xl::Worksheet& attributes = book.sheet(Sheet::TblZokusei);
        seatSheet.activate();
        box = stepped;
        {
            // A print the generator laid out follows the new sizes.
            const seatblocks::SeatSheetScaleKept scale(seatSheet);
            if (size == SeatSheetSize::ColumnWidth)
                seatSheet.columns(seatblocks::seatSheetColumns(attributes))
                    .setColumnWidth(box.toDouble());
            else
                seatSheet.rows(u"3:65536").setRowHeight(box.toDouble());
        }
        seatSheet.range(u"B2").select();
        attributes.range(size == SeatSheetSize::ColumnWidth ? u"Q2" : u"R2").setLiteral(box);
    } catch (const xl::Error&) {
        return lost();
    }
    if (context_.target == WidthTarget::Master)
        pending_ = true;
    release();
    return false;
}

bool ColumnWidths::end() {
    if (context_.target == WidthTarget::EditedFile)
        return true;
    MasterSession& session = *context_.session;
    try {
        binding::BoundBook& book = bind();
        book.sheet(Sheet::Syoutai).activate();
        book.sheet(Sheet::Syoutai).range(u"C8").select();
    } catch (const xl::Error&) {
        return lost();
    }
    const bool save = pending_ && askToSave(prompt_);
    if (closeMaster(session, Sheet::Syoutai, save, prompt_) && context_.flags)
        context_.flags->formats = true;
    pending_ = false;
    return true;
}

bool ColumnWidths::cancel() {
    if (prompt_.message({texts::kCancelQuestion.toString(), ui::Buttons::OkCancel,
                         ui::Icon::Information}) != ui::Answer::Ok)
        return false;
    if (context_.session)
        closeMaster(*context_.session, Sheet::Syoutai, false, prompt_);
    pending_ = false;
    return true;
}

} // namespace maintenance
