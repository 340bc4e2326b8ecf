#pragma once

#include "features/maintenance/Customisation.h"
#include "ui/kit/Form.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace maintenance {

// The master customisation's window: the eight items, each applied by its own button, and
// "全項目の実行", "保存・終了" and "ｷｬﾝｾﾙ". It shows what the controller read and hands it the
// controls' state with every click.
class FrmMastCustomize : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMastCustomize(MasterCustomisation& customisation);

    // The opening: the controller opens the master, the window fills itself and shows modally.
    // False when the opening failed and the window closed without showing.
    bool run();

    // The controls' state as the items take it.
    CustomisationChoices choices() const;

private:
    // An option pair of its own frame: "on" and "off", neither selected until filled.
    struct OptionPair {
        QFrame* frame = nullptr;
        QRadioButton* on = nullptr;
        QRadioButton* off = nullptr;
        void set(bool value) const;
        bool value() const;
    };
    struct GroupControls {
        OptionPair use;
        std::array<OptionPair, 3> fields;
        std::array<QLineEdit*, 3> captions{};
    };

    // The pair in a frame of its own; the "off" option stands first when !onFirst.
    OptionPair optionPair(QWidget* parent, QStringView on, QStringView off, const QString& onName,
                          const QString& offName, const QString& frameName, bool onFirst = true);
    QWidget* protectionFrame();
    QWidget* fieldFrame();
    QWidget* runningOrderFrame();
    QPushButton* runButton(QWidget* parent, QStringView caption, const QString& name,
                           void (MasterCustomisation::*item)(const CustomisationChoices&));
    void fill(const CustomisationChoices& c);
    void enableGroup(std::size_t group, bool used);
    void closeIf(bool close);

    MasterCustomisation& customisation_;
    std::array<OptionPair, kProtectionRows> protect_;
    std::array<GroupControls, 3> groups_;
    QLineEdit* formNumber_ = nullptr;
    QLabel* formName_ = nullptr;
    QLineEdit* venueName_ = nullptr;
    QLineEdit* contact_ = nullptr;
    OptionPair guestId_;
    OptionPair guestProtect_;
    OptionPair layout_;
    OptionPair autoSave_;
    OptionPair history_;
    OptionPair hikkou_;
    OptionPair tableName_;
};

} // namespace maintenance
