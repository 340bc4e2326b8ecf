#include "ui/kit/Services.h"

#include "ui/kit/Prompt.h"
#include "ui/kit/QtPrompt.h"

namespace ui {

namespace {

struct Installed {
    Prompt* prompt = nullptr;
    EngineSettings* engine = nullptr;
};

Installed& installed() {
    static Installed services;
    return services;
}

} // namespace

Prompt& prompt() {
    static QtPrompt qtPrompt;
    Prompt* current = installed().prompt;
    return current ? *current : qtPrompt;
}

void warn(const QString& text) {
    prompt().message({text, Buttons::Ok, Icon::Exclamation});
}

EngineSettings* engine() {
    return installed().engine;
}

void installPrompt(Prompt* prompt) {
    installed().prompt = prompt;
}

void installEngine(EngineSettings* engine) {
    installed().engine = engine;
}

ServiceOverride::ServiceOverride(Prompt& prompt, EngineSettings* engine)
    : previousPrompt_(installed().prompt)
    , previousEngine_(installed().engine) {
    installPrompt(&prompt);
    if (engine)
        installEngine(engine);
}

ServiceOverride::~ServiceOverride() {
    installPrompt(previousPrompt_);
    installEngine(previousEngine_);
}

} // namespace ui
