#pragma once

#include "features/basicinfo/EventInfo.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

namespace basicinfo {

// The boxes of an event's basic information, shared by the record browser and the re-creation:
// management ID, banquet name, the four principals with their readings, ceremony and reception,
// person in charge and the two classifications, under the original control names. What the user
// types is what info() gives.
class EventInfoPanel : public QWidget {
    Q_OBJECT
public:
    explicit EventInfoPanel(QWidget* parent = nullptr);

    void setInfo(const EventInfo& info);
    EventInfo info() const;
    // The captions of the mode; in wedding mode the banquet name and classifications are disabled
    // but still show what they hold.
    void applyMode(bool banquetMode);

private:
    QLineEdit* managementId_ = nullptr;
    QLineEdit* eventName_ = nullptr;
    QLabel* eventNameLabel_ = nullptr;
    std::array<QLabel*, 4> principalLabels_{};
    std::array<std::array<QLineEdit*, 4>, 4> principals_{}; // surname, given, readings
    QLabel* ceremonyLabel_ = nullptr;
    QLabel* receptionLabel_ = nullptr;
    std::array<std::array<QLineEdit*, 5>, 2> occasions_{};
    QLineEdit* personInCharge_ = nullptr;
    QLabel* classificationLabel_ = nullptr;
    QLineEdit* classification1_ = nullptr;
    QLineEdit* classification2_ = nullptr;
};

} // namespace basicinfo
