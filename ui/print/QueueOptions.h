#pragma once

// The options Qt's printer of the system's queues hands a queue with its job (CUPS's names and
// values: "page-ranges", "page-set", …), as its print dialog leaves them on the printer.

#include <QString>
#include <QStringList>

class QPrinter;

namespace ui {

// The value of the option `name` on `printer`; empty where it holds none, or prints to a file.
QString queueOption(const QPrinter& printer, const QString& name);
// Sets the option `name` to `value` on a printer of the system's queues.
void setQueueOption(QPrinter& printer, const QString& name, const QString& value);
// Takes the options `names` out of those the queue gets.
void removeQueueOptions(QPrinter& printer, const QStringList& names);

} // namespace ui
