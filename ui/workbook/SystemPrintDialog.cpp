#include "ui/workbook/SystemPrintDialog.h"

#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/print/QueueOptions.h"
#include "ui/workbook/PrintTexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPageRanges>
#include <QPrinter>
#include <QRadioButton>

namespace ui::printing {

namespace {

// The dialog's own controls, by the names Qt's forms give them.
QRadioButton* pageListChoice(const QPrintDialog& dialog) {
    return dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
}

QLineEdit* pageList(const QPrintDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
}

QComboBox* pageSetChoice(const QPrintDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
}

// The list as Qt reads it: full-width digits and signs, as a Japanese input method types them,
// made ASCII; the wave dash of "1〜3" read as the hyphen of a range; no spaces.
QString asPageList(const QString& typed) {
    QString list = typed.normalized(QString::NormalizationForm_KC);
    list.replace(u'~', u'-').replace(u'\u301C', u'-').replace(u'\u2212', u'-');
    list.remove(u' ');
    return list;
}

} // namespace

SystemPrintDialog::SystemPrintDialog(QPrinter* printer, QWidget* parent)
    : QPrintDialog(printer, parent) {
    setOption(QAbstractPrintDialog::PrintToFile, true);
    setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The dialog takes the list away whenever the printer to a file is chosen.
    if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers")))
        connect(printers, &QComboBox::currentIndexChanged, this, [this] { offerPageList(); });
}

void SystemPrintDialog::setVisible(bool visible) {
    QPrintDialog::setVisible(visible);
    if (visible)
        offerPageList();
}

void SystemPrintDialog::offerPageList() {
    if (QRadioButton* choice = pageListChoice(*this))
        choice->setEnabled(true);
}

void SystemPrintDialog::accept() {
    QRadioButton* choice = pageListChoice(*this);
    QLineEdit* list = pageList(*this);
    if (choice && list && choice->isChecked()) {
        const QString typed = list->text();
        const QPageRanges pages = QPageRanges::fromString(asPageList(typed));
        if (pages.isEmpty()) {
            prompt().message(
                {kPageListUnreadable.toString().arg(typed), Buttons::Ok, Icon::Exclamation});
            list->setFocus();
            list->selectAll();
            return;
        }
        // Qt's dialog reads the list from its field once more, and asks the printer beforehand.
        list->setText(pages.toString());
        printer()->setPageRanges(pages);
    }
    QPrintDialog::accept();
    if (result() == QDialog::Accepted)
        keepPageSetAsChosen();
}

void SystemPrintDialog::keepPageSetAsChosen() {
    // Qt's dialog hands the queue the other set where a range starts on an even page, so that a
    // queue counting the job's own pages prints the pages the planner means; the program prints
    // the pages chosen itself (pagesChosen), counted by their numbers.
    QComboBox* set = pageSetChoice(*this);
    if (!set || !set->isVisibleTo(this) || !set->isEnabled())
        return;
    // Qt lists all pages, the odd and the even pages, in that order.
    static const QString kSets[] = {QStringLiteral("all"), QStringLiteral("odd"),
                                    QStringLiteral("even")};
    const int chosen = set->currentIndex();
    if (chosen >= 0 && chosen < 3)
        setQueueOption(*printer(), QStringLiteral("page-set"), kSets[chosen]);
}

} // namespace ui::printing
