#pragma once

// Fill colours (indexes of the 56-colour palette) that the check gives seat cells. When several
// apply to one seat the last step's colour stays.
namespace guestcheck::colour {

inline constexpr int kSeatRead = 36;      // a seat read: empty, or the guest's first seat
inline constexpr int kFurtherSeat = 3;    // a further seat of a guest already seated
inline constexpr int kSeatedTwice = 7;    // the recorded seat of a guest seated twice
inline constexpr int kSharedSeat = 3;     // a seat the guest list gives to two guests
inline constexpr int kSeatedAbsentee = 4; // an absent guest seated
inline constexpr int kNamelessGuest = 8;  // a seated row without a name
inline constexpr int kSameName = 6;       // a guest whose name repeats

} // namespace guestcheck::colour
