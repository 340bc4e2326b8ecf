#pragma once

#include "ui/kit/Prompt.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace ui::testing {

// What a window asked the user, as a test sees it.
struct PromptRecord {
    enum class Kind { Message, Input, OpenFile, OpenFiles, SaveFile, Folder, Color, Font };
    Kind kind = Kind::Message;
    QString text;  // the message, the input box's prompt
    QString title; // as the window gave it; empty for the program's name
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    DefaultButton defaultButton = DefaultButton::First;
    QString defaultText;     // the input box's default, the file dialog's starting path
    bool secret = false;     // the input box hides what is typed
    QStringList nameFilters; // the file dialog's filters
};

// A prompt for tests: records every prompt a window shows and answers from a queue that the test
// fills beforehand. A prompt with no answer queued, or with an answer of the wrong kind, fails the
// running test and gets the most cautious answer (Cancel, No, or OK on an OK box). Answers left
// unused when the prompt is destroyed fail the test too.
class ScriptedPrompt : public Prompt {
public:
    ScriptedPrompt() = default;
    ~ScriptedPrompt() override;
    ScriptedPrompt(const ScriptedPrompt&) = delete;
    ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

    // Queue the next answers.
    ScriptedPrompt& answer(Answer answer);                 // a message box's button
    ScriptedPrompt& answerText(const QString& text);       // an input box's OK, or a chosen path
    ScriptedPrompt& answerPaths(const QStringList& paths); // the paths chosen in a file dialog
    ScriptedPrompt& answerColor(const QColor& color);
    ScriptedPrompt& answerFont(const QFont& font);
    ScriptedPrompt& answerCancel(); // an input box, file, folder, colour or font dialog cancelled

    // Called as each prompt is shown, before it is answered: what the windows show behind it.
    void whenAsked(std::function<void(const PromptRecord&)> look) { look_ = std::move(look); }

    const std::vector<PromptRecord>& records() const { return records_; }
    // The texts of the message boxes shown, in order.
    QStringList messageTexts() const;
    size_t pendingAnswers() const { return answers_.size(); }
    void clear();

    Answer message(const Message& message) override;
    std::optional<QString> input(const InputRequest& request) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    // Answered with answerPaths, or with answerText for a single path.
    std::optional<QStringList> openFiles(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QString> chooseFolder(const FileRequest& request) override;
    std::optional<QColor> chooseColor(const ColorRequest& request) override;
    std::optional<QFont> chooseFont(const FontRequest& request) override;

private:
    struct Cancelled {};
    using Scripted = std::variant<Answer, QString, QStringList, QColor, QFont, Cancelled>;

    // The next answer for `record`, or nullopt (the test failed) when there is none.
    std::optional<Scripted> next(const PromptRecord& record);
    // The next answer as a value of type T; nullopt when it is a cancel (or the test failed).
    template <typename T> std::optional<T> valueAnswer(const PromptRecord& record);

    std::deque<Scripted> answers_;
    std::vector<PromptRecord> records_;
    std::function<void(const PromptRecord&)> look_;
};

// A readable description of a record for test failure messages.
std::string describe(const PromptRecord& record);

} // namespace ui::testing
