#pragma once

#include "features/maintenance/MaintenanceFlags.h"

#include <QString>
#include <array>

namespace installation {
class SheetPasswords;
}
namespace ui {
class Prompt;
}
namespace binding {
class Bindings;
class BoundBook;
} // namespace binding

namespace maintenance {

// The two comparison windows: an older master beside the master of the current mode (1-5,
// FrmMastOldVerSet), and the master beside the edited file (2-2, FrmMastKigouSet). The left
// workbook is the source, the right one the target that the writers change.
enum class ComparisonKind { OldMaster, EditedFile };

// The three groups of one side; guidance as the windows show it (lines separated by CR LF).
struct ComparisonValues {
    QString fileName;
    std::array<QString, 10> dishes;
    QString dishGuide;
    std::array<QString, 10> gifts;
    QString giftGuide;
    std::array<QString, 30> venues;
};

enum class ComparisonGroup { Dishes, Gifts, Venues };

// What the window does after a command.
enum class AfterCommand { Stay, Close, RedrawWarning };

struct ComparisonContext {
    ComparisonKind kind;
    binding::Bindings& bindings; // the older master or the edited file in the edited-file slot,
                                 // the current master in the master slot, both named
    const installation::SheetPasswords& passwords;
    MaintenanceFlags& flags;
    int firstGuestRow = 4;
};

// The comparison windows without their window: both workbooks bound, the values as loaded, the
// right-hand values as edited (the window writes typed text into edits()), the venue page and
// the commands. Both workbooks are open in the main instance; every road out of the window
// closes the master unsaved unless the user saved it, and the older master too. The master
// flags are set only when the changed master was saved; flgSekijiRedraw when the edited file's
// symbols were written.
class Comparison {
public:
    Comparison(ComparisonContext context, ui::Prompt& prompt);
    // A comparison left without its end closes both workbooks unsaved.
    ~Comparison();
    Comparison(const Comparison&) = delete;
    Comparison& operator=(const Comparison&) = delete;

    ComparisonKind kind() const { return context_.kind; }
    // Binds both workbooks and reads both sides. False when the window must not show: the
    // message (if any) has been shown and both roads closed.
    bool load();
    bool closed() const { return closed_; }

    const ComparisonValues& left() const { return left_; }
    const ComparisonValues& loaded() const { return loaded_; } // the right side as loaded
    const ComparisonValues& right() const { return right_; }
    ComparisonValues& edits() { return right_; }

    int page() const { return page_; }
    // The venue shown on a row (1-10) of the page.
    int venueOfRow(int row) const;
    void previousPage();
    void nextPage();

    // 料理のみコピー, 引出物のみコピー, 式場名のみコピー and their 戻す.
    void copy(ComparisonGroup group);
    void restore(ComparisonGroup group);

    AfterCommand change();  // 記号・式場名変更
    AfterCommand copyAll(); // 全情報変更
    AfterCommand end();     // 保存・終了 (1-5) or 終了 (2-2)
    AfterCommand cancel();  // ｷｬﾝｾﾙ (1-5 only)

    // The master changes written since the window opened and not yet saved.
    const MaintenanceFlags& pending() const { return pending_; }

private:
    enum class Written { Cancelled, Done, Failed };
    const binding::BoundBook& leftBook() const;
    const binding::BoundBook& rightBook() const;
    Written write(ComparisonGroup group);
    Written writeGroup(ComparisonGroup group);
    AfterCommand writeAll();
    void copyBlocks();
    AfterCommand failed(ComparisonGroup group);
    void closeAll(bool saveMaster);
    bool ask(const QString& text);

    ComparisonContext context_;
    ui::Prompt& prompt_;
    ComparisonValues left_, loaded_, right_;
    int page_ = 1;
    bool copyingAll_ = false; // flgCopyAll: the writers ask nothing
    MaintenanceFlags pending_;
    bool started_ = false; // load() ran: the workbooks are this comparison's to close
    bool closed_ = false;
};

// Reads one side: the name, the blocks of "6.式場・料理他" and the guidance of the workbook's own
// dish and gift columns (empty when unknown or without validation).
ComparisonValues readComparisonValues(const binding::BoundBook& book, int firstGuestRow,
                                      const QString& guestListPassword);

} // namespace maintenance
