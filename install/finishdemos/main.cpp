// festeria-finish-demos: builds the seat-input sheet and the layout of every arranged demo
// workbook in the program folder with the program's own ③ road (the seat-input generator, then
// the layout drawing, then the guest check that fills the count panels), so that a demo opens
// as a planner would have left it. The build runs it
// after festeria-make-installation, which cannot reach the features that it sits below.
#include "install/finishdemos/DemoFinisher.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication qapp(argc, argv);
    const QStringList args = qapp.arguments().mid(1);
    if (args.size() != 2) {
        std::fputs("usage: festeria-finish-demos PROGRAM-FOLDER SHEET-PASSWORDS-FILE\n"
                   "Builds the seat-input sheet and the layout of every arranged demo workbook\n"
                   "that festeria-make-installation wrote into PROGRAM-FOLDER.\n",
                   stderr);
        return 2;
    }
    const QStringList failures = tools::finishDemos(args[0], args[1]);
    for (const QString& failure : failures)
        std::fprintf(stderr, "festeria-finish-demos: %s\n", qPrintable(failure));
    return failures.isEmpty() ? 0 : 1;
}
