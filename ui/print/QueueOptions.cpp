/*
 * Reads and edits the queue options as a flat list, each name at an even index with its value
 * right after it. The engine's property is handed out as a copy, so a change is made on the copy
 * and the whole list is written back. A printer whose output is not native reads as having no
 * options, and writes to it do nothing.
 */
#include "ui/print/QueueOptions.h"

#include <QPrintEngine>
#include <QPrinter>

namespace ui {

namespace {

// Qt's printer of the system's queues keeps the options as its print engine's property 0xfe00
// (Qt's PPK_CupsOptions), names and values one after another.
constexpr auto kQueueOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

QStringList optionsOf(const QPrinter& printer) {
    const QPrintEngine* engine = printer.printEngine();
    if (!engine || printer.outputFormat() != QPrinter::NativeFormat)
        return {};
    return engine->property(kQueueOptions).toStringList();
}

void setOptions(QPrinter& printer, const QStringList& options) {
    if (QPrintEngine* engine = printer.printEngine();
        engine && printer.outputFormat() == QPrinter::NativeFormat)
        engine->setProperty(kQueueOptions, options);
}

} // namespace

// An option that is absent and one set to an empty value give the same result.
QString queueOption(const QPrinter& printer, const QString& name) {
    const QStringList options = optionsOf(printer);
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i] == name)
            return options[i + 1];
    return {};
}

void setQueueOption(QPrinter& printer, const QString& name, const QString& value) {
    QStringList options = optionsOf(printer);
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == name) {
            options[i + 1] = value;
            return setOptions(printer, options);
        }
    }
    options << name << value;
    setOptions(printer, options);
}

void removeQueueOptions(QPrinter& printer, const QStringList& names) {
    const QStringList options = optionsOf(printer);
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (!names.contains(options[i]))
            kept << options[i] << options[i + 1];
    // The list is written back only when it got shorter.
    if (kept.size() != options.size())
        setOptions(printer, kept);
}

} // namespace ui
