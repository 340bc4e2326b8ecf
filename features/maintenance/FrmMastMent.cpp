#include "features/maintenance/FrmMastMent.h"

#include "features/maintenance/MaintenanceTexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::StringLiterals;

namespace maintenance {

FrmMastMent::FrmMastMent(MaintenanceMenu& menu)
    : menu_(menu) {
    setObjectName(u"FrmMastMent"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kMenuCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    const MenuContext& context = menu.context();
    auto* layout = new QVBoxLayout(this);
    const auto addItem = [this](QLayout* to, QWidget* parent, QStringView caption,
                                const QString& name, const std::function<void()>& item) {
        auto* button = new QPushButton(caption.toString(), parent);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setStyleSheet(u"text-align: left; padding: 4px 12px;"_s);
        to->addWidget(button);
        connect(button, &QPushButton::clicked, this, item);
        return button;
    };

    auto* label5 = new QLabel(texts::kGroup1Heading.toString(), this);
    label5->setObjectName(u"Label5"_s);
    layout->addWidget(label5);
    auto* frameMode = new QGroupBox(
        (context.banquetMode ? texts::kFrameBanquet : texts::kFrameWedding).toString(), this);
    frameMode->setObjectName(u"FrameMode"_s);
    // Cyan (16776960) for banquets, yellow (65535) for weddings.
    frameMode->setStyleSheet(context.banquetMode ? u"QGroupBox { background: #00ffff; }"_s
                                                 : u"QGroupBox { background: #ffff00; }"_s);
    auto* group1 = new QVBoxLayout(frameMode);
    addItem(group1, frameMode, texts::kItemDishes, u"RyouriMastCmd"_s, [this] { menu_.dishes(); });
    addItem(group1, frameMode, texts::kItemGifts, u"HikidemonoMastCmd"_s,
            [this] { menu_.gifts(); });
    addItem(group1, frameMode, texts::kItemVenues, u"ShikijouMastCmd"_s,
            [this] { menu_.venues(); });
    addItem(group1, frameMode, texts::kItemDates, u"ShimebiMastCmd"_s,
            [this] { menu_.masterDates(); });
    addItem(group1, frameMode, texts::kItemOldMaster, u"MastInfoCopyCmd"_s,
            [this] { menu_.oldMasterImport(); });
    addItem(group1, frameMode, texts::kItemEnvironment, u"EnvSetCmd"_s,
            [this] { menu_.environment(); });
    addItem(group1, frameMode, texts::kItemGuestRows, u"MastGuestRowAddCmd"_s,
            [this] { menu_.masterGuestRows(); });
    layout->addWidget(frameMode);

    auto* label2 = new QLabel(texts::kGroup2Heading.toString(), this);
    label2->setObjectName(u"Label2"_s);
    layout->addWidget(label2);
    addItem(layout, this, texts::kItemHistory, u"MastRirekiClearCmd"_s,
            [this] { menu_.historyClear(); });
    addItem(layout, this, texts::kItemMasterIntoEdited, u"MastKigouSetCmd"_s,
            [this] { menu_.masterIntoEdited(); });
    layout->addSpacing(8);
    QPushButton* formats = addItem(layout, this, texts::kItemColumnWidths, u"MastSyoshikiCmd"_s,
                                   [this] { menu_.masterFormats(); });
    formats->setVisible(context.extendedRights);
    QPushButton* customise = addItem(layout, this, texts::kItemCustomise, u"MastCustomizeCmd"_s,
                                     [this] { menu_.customise(); });
    customise->setVisible(context.fullRights);

    auto* end = new QPushButton(texts::kEnd.toString(), this);
    end->setObjectName(u"CommandEnd"_s);
    end->setAutoDefault(false);
    layout->addWidget(end);
    connect(end, &QPushButton::clicked, this, [this] {
        menu_.end();
        setCancelled(false);
        unload();
    });
}

} // namespace maintenance
