#include "features/basicinfo/EventInfoPanel.h"

#include "features/basicinfo/BasicInfoTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace basicinfo {

namespace {

QLineEdit* eventInfoBox(QWidget* parent, const QString& name, int minimumCharacters) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * minimumCharacters + 12);
    return box;
}

QLabel* eventInfoLabel(QWidget* parent, const QString& name, QStringView text) {
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(name);
    return label;
}

const std::array<QString, 4> kWeddingPrincipals{u"新郎様"_s, u"新婦様"_s, u"媒酌人"_s, u"令夫人"_s};
const std::array<QString, 4> kBanquetPrincipals{u"芳名１"_s, u"芳名２"_s, u"芳名３"_s, u"芳名４"_s};

} // namespace

EventInfoPanel::EventInfoPanel(QWidget* parent)
    : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    grid->addWidget(eventInfoLabel(this, u"Label6(3)"_s, texts::kManagementId), row, 0);
    managementId_ = eventInfoBox(this, u"TextKID"_s, 12);
    grid->addWidget(managementId_, row, 1, 1, 2);
    eventNameLabel_ = eventInfoLabel(this, u"LabelEnkaiName"_s, texts::kEventName);
    grid->addWidget(eventNameLabel_, row, 3);
    eventName_ = eventInfoBox(this, u"TextEnkaiName"_s, 20);
    grid->addWidget(eventName_, row, 4, 1, 3);
    ++row;
    for (int i = 0; i < 4; ++i, ++row) {
        const QString index = u"(%1)"_s.arg(i);
        principalLabels_[std::size_t(i)] =
            eventInfoLabel(this, u"LabelName%1"_s.arg(i + 1), kWeddingPrincipals[std::size_t(i)]);
        grid->addWidget(principalLabels_[std::size_t(i)], row, 0);
        auto& boxes = principals_[std::size_t(i)];
        boxes[0] = eventInfoBox(this, u"TextSei"_s + index, 8);
        boxes[1] = eventInfoBox(this, u"TextMei"_s + index, 8);
        boxes[2] = eventInfoBox(this, u"TextSeiFuri"_s + index, 10);
        boxes[3] = eventInfoBox(this, u"TextMeiFuri"_s + index, 10);
        grid->addWidget(boxes[0], row, 1);
        grid->addWidget(boxes[1], row, 2);
        grid->addWidget(eventInfoLabel(this, u"Label2"_s + index, texts::kReading), row, 3);
        grid->addWidget(boxes[2], row, 4);
        grid->addWidget(boxes[3], row, 5);
    }
    grid->addWidget(eventInfoLabel(this, u"Label3"_s, texts::kDate), row, 1);
    grid->addWidget(eventInfoLabel(this, u"Label5"_s, texts::kWeekday), row, 2);
    grid->addWidget(eventInfoLabel(this, u"Label6"_s, texts::kStartTime), row, 3);
    grid->addWidget(eventInfoLabel(this, u"Label11"_s, texts::kHour), row, 4);
    grid->addWidget(eventInfoLabel(this, u"Label12"_s, texts::kMinute), row, 5);
    ++row;
    ceremonyLabel_ = eventInfoLabel(this, u"LabelShiki"_s, u"挙式");
    receptionLabel_ = eventInfoLabel(this, u"LabelEnkai"_s, u"披露宴");
    for (int j = 0; j < 2; ++j, ++row) {
        const QString index = u"(%1)"_s.arg(j);
        grid->addWidget(j == 0 ? ceremonyLabel_ : receptionLabel_, row, 0);
        auto& boxes = occasions_[std::size_t(j)];
        boxes[0] = eventInfoBox(this, u"TextYMD"_s + index, 10);
        boxes[1] = eventInfoBox(this, u"TextROKI"_s + index, 8);
        boxes[2] = eventInfoBox(this, u"TextTime"_s + index, 3);
        boxes[3] = eventInfoBox(this, u"TextMinu"_s + index, 3);
        boxes[4] = eventInfoBox(this, u"TextKaijo"_s + index, 12);
        grid->addWidget(boxes[0], row, 1);
        grid->addWidget(boxes[1], row, 2);
        grid->addWidget(boxes[2], row, 4);
        grid->addWidget(boxes[3], row, 5);
        auto* hall = new QWidget(this);
        auto* hallLayout = new QGridLayout(hall);
        hallLayout->setContentsMargins(0, 0, 0, 0);
        hallLayout->addWidget(
            eventInfoLabel(hall, u"Label7"_s + index, j == 0 ? texts::kHall : texts::kVenue), 0, 0);
        hallLayout->addWidget(boxes[4], 0, 1);
        grid->addWidget(hall, row, 6);
    }
    grid->addWidget(eventInfoLabel(this, u"Label9"_s, texts::kPersonInCharge), row, 0);
    personInCharge_ = eventInfoBox(this, u"TextTantousya"_s, 10);
    grid->addWidget(personInCharge_, row, 1, 1, 2);
    classificationLabel_ = eventInfoLabel(this, u"LabelSyukei"_s, texts::kClassification);
    grid->addWidget(classificationLabel_, row, 3);
    classification1_ = eventInfoBox(this, u"TextBunrui1"_s, 10);
    classification2_ = eventInfoBox(this, u"TextBunrui2"_s, 10);
    grid->addWidget(classification1_, row, 4);
    grid->addWidget(classification2_, row, 5);
}

void EventInfoPanel::setInfo(const EventInfo& info) {
    managementId_->setText(info.managementId);
    eventName_->setText(info.eventName);
    for (std::size_t i = 0; i < 4; ++i) {
        const PrincipalInfo& p = info.principals[i];
        principals_[i][0]->setText(p.surname);
        principals_[i][1]->setText(p.givenName);
        principals_[i][2]->setText(p.surnameReading);
        principals_[i][3]->setText(p.givenNameReading);
    }
    for (std::size_t j = 0; j < 2; ++j) {
        const OccasionInfo& o = info.occasions[j];
        occasions_[j][0]->setText(o.date);
        occasions_[j][1]->setText(o.weekday);
        occasions_[j][2]->setText(o.hour);
        occasions_[j][3]->setText(o.minute);
        occasions_[j][4]->setText(o.hall);
    }
    personInCharge_->setText(info.personInCharge);
    classification1_->setText(info.classification1);
    classification2_->setText(info.classification2);
}

EventInfo EventInfoPanel::info() const {
    EventInfo info;
    info.managementId = managementId_->text();
    info.eventName = eventName_->text();
    for (std::size_t i = 0; i < 4; ++i)
        info.principals[i] = {principals_[i][0]->text(), principals_[i][1]->text(),
                              principals_[i][2]->text(), principals_[i][3]->text()};
    for (std::size_t j = 0; j < 2; ++j)
        info.occasions[j] = {occasions_[j][0]->text(), occasions_[j][1]->text(),
                             occasions_[j][2]->text(), occasions_[j][3]->text(),
                             occasions_[j][4]->text()};
    info.personInCharge = personInCharge_->text();
    info.classification1 = classification1_->text();
    info.classification2 = classification2_->text();
    return info;
}

void EventInfoPanel::applyMode(bool banquetMode) {
    const auto& names = banquetMode ? kBanquetPrincipals : kWeddingPrincipals;
    for (std::size_t i = 0; i < 4; ++i)
        principalLabels_[i]->setText(names[i]);
    ceremonyLabel_->setText(banquetMode ? u"式"_s : u"挙式"_s);
    receptionLabel_->setText(banquetMode ? u"宴会"_s : u"披露宴"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{
             eventNameLabel_, eventName_, classificationLabel_, classification1_, classification2_})
        w->setEnabled(banquetMode);
}

} // namespace basicinfo
