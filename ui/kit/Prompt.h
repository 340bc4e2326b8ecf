#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ui {

// The buttons of a message box, in the order the box shows them.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
// Which of the box's buttons Enter presses.
enum class DefaultButton { First, Second, Third };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// A message box. Lines of `text` are separated by CR LF; an empty `title` stands for the program's
// name.
struct Message {
    QString text{};
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    DefaultButton defaultButton = DefaultButton::First;
    QString title{};
};

// A box that asks for one line of text.
struct InputRequest {
    QString prompt{};
    QString title{};
    QString defaultText{};
    bool secret = false; // a password: the typed characters are not shown
};

// A dialog that chooses a file to open or to save to, or a folder. `nameFilters` are in the form
// "Excel ブック (*.xlsx *.xls)"; `path` is the folder or file the dialog starts at.
struct FileRequest {
    QString title{};
    QString path{};
    QStringList nameFilters{};
};

struct ColorRequest {
    QString title{};
    QColor initial{};
};

struct FontRequest {
    QString title{};
    QFont initial{};
};

// Everything the windows ask of the user outside their own controls. The program shows real
// dialogs (QtPrompt); tests answer from a script (ScriptedPrompt). Windows reach the one in use
// through ui::prompt() (Services.h).
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual Answer message(const Message& message) = 0;
    // The text typed, or nullopt when the user cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    // The chosen path, or nullopt when the user cancelled.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    // The chosen paths (one or more), or nullopt when the user cancelled.
    virtual std::optional<QStringList> openFiles(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual std::optional<QString> chooseFolder(const FileRequest& request) = 0;
    virtual std::optional<QColor> chooseColor(const ColorRequest& request) = 0;
    virtual std::optional<QFont> chooseFont(const FontRequest& request) = 0;
};

// A prompt for a road that runs without a user (a build step, a benchmark): every input box and
// every file, folder, colour and font dialog is cancelled; the message boxes are the subclass's.
class MessagesOnlyPrompt : public Prompt {
public:
    std::optional<QString> input(const InputRequest&) override { return std::nullopt; }
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QStringList> openFiles(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const FileRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const ColorRequest&) override { return std::nullopt; }
    std::optional<QFont> chooseFont(const FontRequest&) override { return std::nullopt; }
};

// A prompt for a road run without a user that agrees to everything: a question is answered Yes,
// any other box OK.
class AgreeingPrompt : public MessagesOnlyPrompt {
public:
    Answer message(const Message& m) override {
        return m.buttons == Buttons::YesNo || m.buttons == Buttons::YesNoCancel ? Answer::Yes
                                                                                : Answer::Ok;
    }
};

// The answers of a box's buttons, in the order the box shows them.
std::vector<Answer> buttonAnswers(Buttons buttons);
// The position of the box's default button; the first when the box has fewer buttons.
size_t defaultButtonIndex(Buttons buttons, DefaultButton defaultButton);
// What Escape or the close box answers: Cancel where the box has it, OK on an OK box; nullopt on
// boxes that must be answered with a button.
std::optional<Answer> escapeAnswer(Buttons buttons);

// The lines of a message joined as message boxes take them: with CR LF.
QString joinLines(const QStringList& lines);

} // namespace ui
