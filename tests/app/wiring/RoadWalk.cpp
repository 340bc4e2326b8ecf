#include "RoadWalk.h"

#include "app/state/ProgramNames.h"
#include "app/wiring/ProgramCommands.h"
#include "features/drawingsettings/FrmTblInfo.h"
#include "features/guestcheck/CheckSheets.h"
#include "support/Patience.h"
#include "ui/kit/GridBox.h"
#include "ui/kit/QtTranslations.h"
#include "ui/kit/StatusWindows.h"
#include "ui/testing/LayoutFaults.h"
#include "ui/workbook/SheetGrid.h"
#include "ui/workbook/WorkbookWindow.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace testing_road {

namespace {

QString nameOf(const QWidget& w) {
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                    : w.objectName();
}

// Shown to the user: visible in its window and inside its parent's client area (controls parked
// beyond a window's edge until a command shows them are not).
bool shownIn(const QWidget& w, const QWidget& window) {
    if (!w.isVisibleTo(&window))
        return false;
    for (const QWidget* at = &w; at != &window && at->parentWidget(); at = at->parentWidget())
        if (!at->parentWidget()->rect().intersects(at->geometry()))
            return false;
    return true;
}

// A label that wraps its lines yet shows a line wider than itself: Qt breaks that line again
// wherever it runs out of room, inside a word of Japanese text too ("とき|は").
bool brokenByQt(const QLabel& label) {
    if (!label.wordWrap() || qobject_cast<const ui::GridBox*>(&label) ||
        Qt::mightBeRichText(label.text()))
        return false;
    const int width = label.contentsRect().width() - 2 * label.margin();
    const QFontMetrics metrics(label.font());
    for (const QString& line : label.text().split(u'\n'))
        if (metrics.horizontalAdvance(line) > width)
            return true;
    return false;
}

} // namespace

QStringList& shownFaults() {
    static QStringList faults;
    return faults;
}

bool holdsEnglish(const QString& text) {
    static const QRegularExpression fileName(
        u"[^\\s/\\\\「」『』]+\\.(xlsx|xlsm|xls|csv|txt|pdf)"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression englishWord(u"[A-Za-z]{4,}"_s);
    // The captions the program shows in Latin letters by design: the drawn totals' "Table" and
    // "Chair", the password dialog's title and the workbook format's name ("Excel2003形式");
    // "ErrNo" numbers an error report; "Velkaro" is the outside seat-planning application the
    // assistant exports to.
    static const QStringList programsOwn{app::appName(), u"Table"_s, u"Chair"_s,  u"PassWord"_s,
                                         u"Excel"_s,     u"ErrNo"_s, u"Velkaro"_s};
    QString rest = text;
    rest.remove(fileName);
    for (const QString& own : programsOwn)
        rest.remove(own);
    return rest.contains(englishWord);
}

QStringList windowFaults(const QWidget& window) {
    QStringList faults;
    const QString where = nameOf(window);
    const auto english = [&](const QString& text, const QString& what) {
        if (holdsEnglish(text))
            faults << u"%1: English in %2: %3"_s.arg(where, what, text);
    };
    english(window.windowTitle(), u"the title"_s);
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!shownIn(*w, window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            english(label->text(), nameOf(*w));
            if (brokenByQt(*label))
                faults << u"%1: %2 broken by Qt's lines: %3"_s.arg(where, nameOf(*w),
                                                                   label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            english(button->text(), nameOf(*w));
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            english(box->title(), nameOf(*w));
            if (box->fontMetrics().horizontalAdvance(box->title()) > box->width())
                faults << u"%1: %2 cuts its title: %3"_s.arg(where, nameOf(*w), box->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    english(tabs->tabText(i), nameOf(*w));
        }
    }
    // What the user reads or reaches of the window: its captions and texts whole, its labels'
    // lines, its size on the smallest screen and the button Return presses.
    static const QStringList shownBadly{u"cuts its caption"_s,
                                        u"squeezed to a few characters"_s,
                                        u"shows its text only in part"_s,
                                        u"larger than a screen"_s,
                                        u"Return presses"_s,
                                        u"default button is not shown"_s};
    // On the screen the road runs on (the offscreen platform's is the smallest screen).
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (const QString& fault : ui::testing::layoutFaults(window, screen))
        for (const QString& kind : shownBadly)
            if (fault.contains(kind)) {
                faults << where + u": "_s + fault;
                break;
            }
    return faults;
}

void keepScreen(const QString& name) {
    // Checked as the user sees them: once every shown window's layout has sized its controls
    // and the labels have been painted (a wrapped label takes its lines at its final size).
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) {
            if (window->layout())
                window->layout()->activate();
            window->repaint();
        }
    QApplication::processEvents();
    const bool onX = QGuiApplication::platformName() == u"xcb";
    const auto faultsNow = [&] {
        QStringList faults;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                for (const QString& fault : windowFaults(*window))
                    faults << name + u": "_s + fault;
        if (!onX)
            return faults;
        // Whole on the screen, where a window manager has placed it (the offscreen platform
        // places nothing).
        const QRect screenArea = QGuiApplication::primaryScreen()->geometry();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const QRect at = window->geometry(); // its frame may yet wait for the window manager
            if (window->isVisible() && !screenArea.contains(at))
                faults << u"%1: %2 reaches beyond the screen (%3,%4 %5×%6)"_s
                              .arg(name, window->objectName())
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height());
        }
        return faults;
    };
    // On X a busy window manager applies sizes and places windows a while after they were asked
    // for: what it leaves after a while is what the user sees (a loaded machine takes seconds).
    QStringList faults = faultsNow();
    if (onX && !faults.isEmpty())
        (void)QTest::qWaitFor([&] { return (faults = faultsNow()).isEmpty(); },
                              testsupport::kWindowManagerMs);
    for (const QString& line : faults)
        if (!shownFaults().contains(line))
            shownFaults() << line;
    if (!onX)
        return;
    const QString folder = qEnvironmentVariable("FESTERIA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // A window manager maps a shown window later: the picture waits until each shown window is
    // mapped, else it shows the window black.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window, testsupport::kHangGuardMs))
                << name.toStdString();
        }
    }
    QTest::qWait(150); // the window system draws what was just shown
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(screen.save(QDir(folder).filePath(name))) << name.toStdString();
}

void keepPrintedPage(const QString& pdf, const QString& name) {
    const QString folder = qEnvironmentVariable("FESTERIA_SCREENSHOT_DIR");
    if (folder.isEmpty() || QGuiApplication::platformName() != u"xcb")
        return;
    QProcess render;
    render.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"60"_s, u"-singlefile"_s, pdf,
                                 QDir(folder).filePath(QFileInfo(name).completeBaseName())});
    EXPECT_TRUE(testsupport::waitForExit(render) && render.exitCode() == 0) << name.toStdString();
}

void whenModalShown(const QString& name, std::function<void(QWidget&)> act, QDeadlineTimer hang) {
    QTimer::singleShot(5, [name, act = std::move(act), hang] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->objectName() == name)
            return act(*modal);
        if (!hang.hasExpired())
            whenModalShown(name, act, hang);
        else
            ADD_FAILURE() << "the window was never shown: " << name.toStdString();
    });
}

void typeTableCounts(drawingsettings::FrmTblInfo& settings, int tables, int chairs) {
    auto* count = settings.findChild<QLineEdit*>(u"TextBoxTblCnt"_s);
    count->selectAll();
    QTest::keyClicks(count, QString::number(tables));
    QLineEdit* chairsBox = settings.findChild<QComboBox*>(u"ComboBoxChairCnt"_s)->lineEdit();
    chairsBox->selectAll();
    QTest::keyClicks(chairsBox, QString::number(chairs));
}

std::optional<guestcheck::SeatCell> seatCellOf(app::ProgramState& state, int table, int seat) {
    state.bindings.hensyuuFileSet();
    const auto sheets = guestcheck::CheckSheets::fromBound(state.bindings.edited);
    xl::Worksheet& attributes = *sheets.tableAttributes;
    const tables::TableStore store(attributes.cells(1, 1).sheetHandle());
    const std::optional<seatblocks::BlockGeometry> geometry =
        seatblocks::readRecordedGeometry(attributes);
    if (!geometry)
        return std::nullopt;
    return guestcheck::SeatLocator(sheets, store, *geometry).seatCell(table, seat);
}

ui::WorkbookWindow* shownWorkbookWindow() {
    // Shown by the command just run, however long a loaded machine takes to finish it.
    ui::WorkbookWindow* shown = nullptr;
    (void)testsupport::spinUntil([&] {
        for (QWidget* window : QApplication::allWidgets())
            if (auto* workbook = qobject_cast<ui::WorkbookWindow*>(window);
                workbook && workbook->isVisible())
                shown = workbook;
        return shown != nullptr;
    });
    return shown;
}

MessageBoxAnswerer::MessageBoxAnswerer(QString screenshotName)
    : screenshotName_(std::move(screenshotName)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start(30);
}

// A frame that shows the progress of long work (the arrangement dialogs'
// "レイアウトを描画中です！！" with its count of tables left), shown in `window`: behind a question
// it tells of work done.
QString progressShownIn(const QWidget& window) {
    for (const QString& name : {u"FrameLayoutMessage"_s, u"FrameMessage"_s})
        if (const auto* frame = window.findChild<QWidget*>(name); frame && shownIn(*frame, window))
            return name;
    return {};
}

void MessageBoxAnswerer::answerFileDialog(QWidget& dialog) {
    dialog.setProperty("answered", true);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, testsupport::kHangGuardMs));
    if (choose.isEmpty()) {
        faults << u"a file dialog no path was given for"_s;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
    }
    for (const QString& fault : windowFaults(dialog))
        faults << fault;
    auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(name, nullptr) << "Qt's own file dialog";
    name->setText(choose.takeFirst());
    QTest::keyClick(name, Qt::Key_Return);
}

void MessageBoxAnswerer::answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* files = qobject_cast<QFileDialog*>(modal);
        files && files->isVisible() && !files->property("answered").toBool())
        return answerFileDialog(*files);
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Marked on the box itself: a later box may take an answered one's address.
    if (box == nullptr || !box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    texts << box->text();
    const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
    if (label == nullptr || label->wordWrap())
        faults << u"the box wraps its lines itself: "_s + box->text();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (ui::isStatusWindow(*window))
            faults << u"a status window stands over: "_s + box->text();
        if (const QString frame = progressShownIn(*window); !frame.isEmpty())
            faults << u"%1 of %2 stands behind: %3"_s.arg(frame, window->objectName(), box->text());
    }
    // Placed over the window it answers, never at the screen's corner, on an X display (where
    // the user's click has made the window active; the offscreen platform places nothing).
    if (QGuiApplication::platformName() == u"xcb") {
        // Placed once the window manager maps it, however long a loaded machine takes.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box, testsupport::kHangGuardMs));
        // Judged where the window manager leaves it: on a loaded machine it frames and places
        // a box it has mapped a while later.
        const auto atCorner = [box] {
            return box->frameGeometry().topLeft() == QPoint(0, 0);
        };
        if (box->parentWidget() == nullptr)
            faults << u"a box without its window: "_s + box->text();
        else if (atCorner() &&
                 !QTest::qWaitFor([&] { return !atCorner(); }, testsupport::kWindowManagerMs))
            faults << u"a box at the screen's corner: "_s + box->text();
        // Whole on the screen, its title bar too, as the window manager leaves it.
        const QRect screen = box->screen()->geometry();
        if (!screen.contains(box->frameGeometry()) &&
            !QTest::qWaitFor([&] { return screen.contains(box->frameGeometry()); },
                             testsupport::kWindowManagerMs)) {
            const QRect at = box->frameGeometry();
            const QWidget* over = box->parentWidget();
            faults << u"a box beyond the screen (%1,%2 %3×%4) over %5 (%6,%7): %8"_s.arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(over ? over->objectName() : QString())
                          .arg(over ? over->frameGeometry().x() : 0)
                          .arg(over ? over->frameGeometry().y() : 0)
                          .arg(box->text().left(40));
        }
    }
    if (holdsEnglish(box->text()))
        faults << u"English in: "_s + box->text();
    if (!screenshotName_.isEmpty())
        keepScreen(u"%1-%2.png"_s.arg(screenshotName_).arg(texts.size()));
    for (const auto& [key, reply] : replies)
        if (box->text().contains(key)) {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == ui::buttonCaption(reply))
                    return QTest::mouseClick(button, Qt::LeftButton);
            faults << u"no button %1 on: %2"_s.arg(ui::buttonCaption(reply), box->text());
        }
    QTest::keyClick(box, Qt::Key_Return);
}

MainRoadScreenshots::MainRoadScreenshots()
    : testProgramName_(QApplication::applicationName()) {
    const auto endProgram = commands.endProgram; // counted by the fixture
    commands = app::wiring::programCommands(state);
    commands.endProgram = endProgram;
    QApplication::setApplicationName(app::appName());
    // Qt's own dialogs (the file dialogs) in Japanese, as the program's start makes them.
    ui::installJapaneseQtTexts(*qApp);
    shownFaults().clear();
}

MainRoadScreenshots::~MainRoadScreenshots() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::system());
    QApplication::setApplicationName(testProgramName_);
}

void MainRoadScreenshots::click(const QString& button) {
    control<QAbstractButton>(button)->click();
}

void MainRoadScreenshots::press(QWidget& window, const QString& button) {
    auto* found = window.findChild<QAbstractButton*>(button);
    ASSERT_NE(found, nullptr) << button.toStdString();
    if (QGuiApplication::platformName() == u"xcb" && !window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testsupport::kHangGuardMs));
    }
    QTest::mouseClick(found, Qt::LeftButton);
}

void MainRoadScreenshots::typeInto(ui::SheetGrid& grid, xl::CellPos cell, const QString& text,
                                   bool throughInputMethod) {
    const auto inView = [&grid, cell] {
        return grid.viewport()->rect().contains(grid.cellRect(cell));
    };
    if (!inView()) { // scrolled to, as the user scrolls to a cell out of sight
        grid.scrollTo(std::max(1, cell.row - 3), std::max(1, cell.column - 3));
        QApplication::processEvents();
    }
    if (inView()) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(cell).center());
    } else {
        // In a hidden column or beyond a small screen's edge: the cell is chosen as a command
        // would choose it.
        grid.sheet()->cells(cell.row, cell.column).select();
        QApplication::processEvents();
    }
    if (throughInputMethod) {
        QInputMethodEvent composing(text, {});
        QApplication::sendEvent(&grid, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QApplication::sendEvent(&grid, &committed);
    } else {
        QTest::keyClicks(&grid, text);
    }
    QTest::keyClick(&grid, Qt::Key_Shift, Qt::ShiftModifier); // left to the grid, no crash
    QTest::keyClick(grid.editor() ? static_cast<QWidget*>(grid.editor()) : &grid, Qt::Key_Return);
}

} // namespace testing_road
