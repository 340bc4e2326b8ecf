#pragma once

// A family of events beside the demos, drawn from a seed, that festeria-print-demos makes from the
// installed masters through the program's own commands and prints as it prints the demos. Each
// event is drawn from the seed and its number alone (std::mt19937 over both), so that one event of
// a run is made again without the others: the arrangement (the standard grid by the standard or
// the older dialog, the large grid, the 27-column dialog's three pages, or the formal dinner's
// sheet over standard tables), weddings and banquets, 1 to 625 tables (mostly
// small and medium events, a few large), the tables' boxes and links on the 9 × 15 grid, every
// even seat count up to 40, table names of 1 to 10 characters, every seat-input design, names,
// titles (続柄・肩書, up to 24 characters) and honorifics of every length the guest list takes
// (the empty one too), guest numbers of up to four digits, empty tables and unseated guests.

#include "tools/printdemos/PrintDemos.h"

#include <QString>
#include <optional>

namespace printdemos {

// The name of event `number` (from 1) of `seed`: "gen-SEED-NUMBER".
QString generatedEventName(unsigned seed, int number);

struct GeneratedEvent {
    PrintDemo demo;
    QString description; // what the event is, one line, for its log
};

// Event `number` (from 1) of `seed`.
GeneratedEvent generatedEvent(unsigned seed, int number);
// The generated event a name of generatedEventName() names; nullopt for any other name.
std::optional<GeneratedEvent> generatedEventNamed(const QString& name);

} // namespace printdemos
