#pragma once

#include <QPrintDialog>

namespace ui::printing {

// The system's print dialog (Qt's own on Linux, over CUPS) with its page list working: the list
// of pages and ranges ("1-3,5") the planner types under "Pages". Qt 6.4's dialog asks the printer
// rather than the list whether the list names pages, before it reads the list, so that it refuses
// every list typed; and it offers the list only for the system's queues, which it leaves to
// choose the pages. Here the list is read when the planner prints, refused with a message that
// says how to write one, and offered for the printer to a PDF file as well: the program prints
// the pages chosen itself (pagesChosen), whatever the printer, and of them the odd or even pages
// chosen (its "Page Set", for a queue) by their numbers in the job.
class SystemPrintDialog : public QPrintDialog {
public:
    SystemPrintDialog(QPrinter* printer, QWidget* parent);

    void setVisible(bool visible) override;
    void accept() override;

private:
    void offerPageList();
    void keepPageSetAsChosen();
};

} // namespace ui::printing
