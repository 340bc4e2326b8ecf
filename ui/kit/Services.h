#pragma once

#include <QString>

namespace ui {

class EngineSettings;
class Prompt;

// The services every window reaches without being handed them: the prompt that asks the user
// and the workbook engine's settings. The program installs its own at start; tests install
// theirs for the scope of a test with ServiceOverride.
Prompt& prompt();
// Tells the user of a fault through the prompt: the text with an exclamation mark and OK.
void warn(const QString& text);
// The engine in use, or null before the engine has started.
EngineSettings* engine();

void installPrompt(Prompt* prompt); // null puts back the program's Qt prompt
void installEngine(EngineSettings* engine);

// Replaces the prompt, and the engine when one is given, until the end of its scope.
class ServiceOverride {
public:
    explicit ServiceOverride(Prompt& prompt, EngineSettings* engine = nullptr);
    ~ServiceOverride();
    ServiceOverride(const ServiceOverride&) = delete;
    ServiceOverride& operator=(const ServiceOverride&) = delete;

private:
    Prompt* previousPrompt_;
    EngineSettings* previousEngine_;
};

} // namespace ui
