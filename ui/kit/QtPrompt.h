#pragma once

#include "ui/kit/Prompt.h"

class QWidget;

namespace ui {

// The program's prompt: modal Qt dialogs with Japanese button captions, in front of the active
// window (while none is active, the dialog open or the window the user last worked in).
class QtPrompt : public Prompt {
public:
    QtPrompt();

    Answer message(const Message& message) override;
    std::optional<QString> input(const InputRequest& request) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QStringList> openFiles(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QString> chooseFolder(const FileRequest& request) override;
    std::optional<QColor> chooseColor(const ColorRequest& request) override;
    std::optional<QFont> chooseFont(const FontRequest& request) override;
};

// The caption of a message-box button.
QString buttonCaption(Answer answer);

} // namespace ui
