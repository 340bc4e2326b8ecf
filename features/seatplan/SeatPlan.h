#pragma once

#include "workbook/guests/GuestColumns.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace binding {
class BoundBook;
} // namespace binding
namespace xl {
class Value;
class Worksheet;
} // namespace xl

namespace seatplan {

inline constexpr int kSeats = 12;

// What a seat shows of its guest (GuestInfoDisp): name, relation or title, side, child mark and
// gift.
struct SeatLabels {
    QString name, relation, side, child, gift;
    friend bool operator==(const SeatLabels&, const SeatLabels&) = default;
};

// What the controller asks of its window.
class SeatPlanView {
public:
    virtual ~SeatPlanView() = default;
    // Shows the controller's state again: table list and position, seats, counts.
    virtual void refresh() = 0;
    // The ID box of `seat` red while its already-seated warning is open, light yellow again after.
    virtual void showSeatWarning(int seat, bool on) = 0;
    // Unloads the window (the end command).
    virtual void closeWindow() = 0;
};

// The seat plan editor (FrmSeatPlan) without its window: one table of the bound edited workbook
// at a time, its twelve seats loaded from the guest list, typed guest numbers looked up and
// registered into the guest list and the table's seat block on sheet 1.
//
// The table list's change event of the original window re-entered itself when the code moved the
// list; here `setPosition` runs the change handling as a loop that takes each further position
// change in turn, with the same observable steps.
class SeatPlan {
public:
    // The edited workbook must stay bound while the editor is open.
    SeatPlan(const binding::BoundBook& edited, const guests::GuestColumns& columns);

    void setView(SeatPlanView* view) { view_ = view; }

    // UserForm_activate: reads the table count and seats per table of the workbook, lists the
    // tables and loads table 1. False, after the message and the end, when it could not.
    bool open();

    // The planner's input.
    void typeGuestId(int seat, const QString& text);
    // ComboBoxTblCnt_Change after the planner's choice: a list position, or -1 for a typed text
    // that matches no entry.
    void chooseTable(int position);
    void next();          // CommandNext_Click
    void previous();      // CommandPrev_Click
    void update();        // CommandUpdate_Click: look the typed guests up
    void registerSeats(); // CommandRegist_Click
    bool end();           // CommandEnd_Click: true when the window closed

    // What the window shows.
    const QStringList& tableList() const { return tableList_; }
    int position() const { return position_; }
    int table() const { return position_ + 1; }
    const QString& guestId(int seat) const { return ids_[index(seat)]; }
    const SeatLabels& labels(int seat) const { return labels_[index(seat)]; }
    const QString& tableName() const { return tableName_; }
    const QString& chairCount() const { return chairCount_; }
    const QString& adultCount() const { return adultCount_; }
    const QString& childCount() const { return childCount_; }
    // Seats 6 and 12 take no typing at ten-seat tables.
    bool seatEnabled(int seat) const;
    bool isChanged() const; // GuestIDChgChk

private:
    static std::size_t index(int seat) { return std::size_t(seat - 1); }
    xl::Worksheet& sheet1() const;
    xl::Worksheet& guests() const;
    void moveTo(int position); // the list moved by the planner or a button
    void setPosition(int position);
    void positionChanged();
    bool discardChanges(); // the change question: true on OK or when nothing changed
    void loadTable();
    void clearSeats(); // GuestRowClear
    void showGuest(int seat, int row);
    void lookUp(int seat);
    bool registerSeat(int seat);
    void saveGuestIds(); // GuestIDSave
    void failOpening();

    const binding::BoundBook& edited_;
    guests::GuestColumns columns_;
    SeatPlanView* view_ = nullptr;
    int tableCount_ = 0;
    int seatsPerTable_ = 0;
    QStringList tableList_;
    int position_ = -1;
    int loadedPosition_ = 0;       // TblIndexLoaded
    bool skipChangeCheck_ = false; // flgChgChkSkip
    std::array<QString, kSeats> ids_;
    std::array<QString, kSeats> saved_; // GuestIDSaved
    std::array<SeatLabels, kSeats> labels_;
    QString tableName_, chairCount_, adultCount_, childCount_;
};

} // namespace seatplan
