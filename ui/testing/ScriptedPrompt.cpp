#include "ui/testing/ScriptedPrompt.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ui::testing {

namespace {

const char* kindName(PromptRecord::Kind kind) {
    switch (kind) {
    case PromptRecord::Kind::Message:
        return "message box";
    case PromptRecord::Kind::Input:
        return "input box";
    case PromptRecord::Kind::OpenFile:
        return "file-open dialog";
    case PromptRecord::Kind::OpenFiles:
        return "files-open dialog";
    case PromptRecord::Kind::SaveFile:
        return "file-save dialog";
    case PromptRecord::Kind::Folder:
        return "folder dialog";
    case PromptRecord::Kind::Color:
        return "colour dialog";
    case PromptRecord::Kind::Font:
        return "font dialog";
    }
    return "prompt";
}

} // namespace

std::string describe(const PromptRecord& record) {
    return std::string(kindName(record.kind)) + " \"" + record.text.toStdString() + "\"";
}

ScriptedPrompt::~ScriptedPrompt() {
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers were never asked for";
}

ScriptedPrompt& ScriptedPrompt::answer(Answer answer) {
    answers_.emplace_back(answer);
    return *this;
}

ScriptedPrompt& ScriptedPrompt::answerText(const QString& text) {
    answers_.emplace_back(text);
    return *this;
}

ScriptedPrompt& ScriptedPrompt::answerPaths(const QStringList& paths) {
    answers_.emplace_back(paths);
    return *this;
}

ScriptedPrompt& ScriptedPrompt::answerColor(const QColor& color) {
    answers_.emplace_back(color);
    return *this;
}

ScriptedPrompt& ScriptedPrompt::answerFont(const QFont& font) {
    answers_.emplace_back(font);
    return *this;
}

ScriptedPrompt& ScriptedPrompt::answerCancel() {
    answers_.emplace_back(Cancelled{});
    return *this;
}

QStringList ScriptedPrompt::messageTexts() const {
    QStringList texts;
    for (const PromptRecord& record : records_) {
        if (record.kind == PromptRecord::Kind::Message)
            texts.append(record.text);
    }
    return texts;
}

void ScriptedPrompt::clear() {
    answers_.clear();
    records_.clear();
}

std::optional<ScriptedPrompt::Scripted> ScriptedPrompt::next(const PromptRecord& record) {
    records_.push_back(record);
    if (look_)
        look_(record);
    if (answers_.empty()) {
        ADD_FAILURE() << "no scripted answer for the " << describe(record);
        return std::nullopt;
    }
    Scripted scripted = answers_.front();
    answers_.pop_front();
    return scripted;
}

template <typename T> std::optional<T> ScriptedPrompt::valueAnswer(const PromptRecord& record) {
    const std::optional<Scripted> scripted = next(record);
    if (!scripted || std::holds_alternative<Cancelled>(*scripted))
        return std::nullopt;
    if (const T* value = std::get_if<T>(&*scripted))
        return *value;
    ADD_FAILURE() << "the scripted answer does not fit the " << describe(record);
    return std::nullopt;
}

Answer ScriptedPrompt::message(const Message& message) {
    PromptRecord record;
    record.kind = PromptRecord::Kind::Message;
    record.text = message.text;
    record.title = message.title;
    record.buttons = message.buttons;
    record.icon = message.icon;
    record.defaultButton = message.defaultButton;
    const std::vector<Answer> offered = buttonAnswers(message.buttons);
    // The cautious answer: the last button (Cancel, No, Ignore) or OK on an OK box.
    const Answer cautious = offered.back();

    const std::optional<Scripted> scripted = next(record);
    if (!scripted)
        return cautious;
    const Answer* answer = std::get_if<Answer>(&*scripted);
    if (!answer) {
        ADD_FAILURE() << "a message box needs a button answer: " << describe(record);
        return cautious;
    }
    if (std::find(offered.begin(), offered.end(), *answer) == offered.end()) {
        ADD_FAILURE() << "the scripted button is not on the " << describe(record);
        return cautious;
    }
    return *answer;
}

std::optional<QString> ScriptedPrompt::input(const InputRequest& request) {
    PromptRecord record;
    record.kind = PromptRecord::Kind::Input;
    record.text = request.prompt;
    record.title = request.title;
    record.defaultText = request.defaultText;
    record.secret = request.secret;
    return valueAnswer<QString>(record);
}

namespace {

PromptRecord fileRecord(PromptRecord::Kind kind, const FileRequest& request) {
    PromptRecord record;
    record.kind = kind;
    record.title = request.title;
    record.defaultText = request.path;
    record.nameFilters = request.nameFilters;
    return record;
}

} // namespace

std::optional<QString> ScriptedPrompt::openFile(const FileRequest& request) {
    return valueAnswer<QString>(fileRecord(PromptRecord::Kind::OpenFile, request));
}

std::optional<QStringList> ScriptedPrompt::openFiles(const FileRequest& request) {
    const PromptRecord record = fileRecord(PromptRecord::Kind::OpenFiles, request);
    const std::optional<Scripted> scripted = next(record);
    if (!scripted || std::holds_alternative<Cancelled>(*scripted))
        return std::nullopt;
    if (const QString* path = std::get_if<QString>(&*scripted))
        return QStringList{*path};
    if (const QStringList* paths = std::get_if<QStringList>(&*scripted))
        return *paths;
    ADD_FAILURE() << "the scripted answer does not fit the " << describe(record);
    return std::nullopt;
}

std::optional<QString> ScriptedPrompt::saveFile(const FileRequest& request) {
    return valueAnswer<QString>(fileRecord(PromptRecord::Kind::SaveFile, request));
}

std::optional<QString> ScriptedPrompt::chooseFolder(const FileRequest& request) {
    return valueAnswer<QString>(fileRecord(PromptRecord::Kind::Folder, request));
}

std::optional<QColor> ScriptedPrompt::chooseColor(const ColorRequest& request) {
    PromptRecord record;
    record.kind = PromptRecord::Kind::Color;
    record.title = request.title;
    return valueAnswer<QColor>(record);
}

std::optional<QFont> ScriptedPrompt::chooseFont(const FontRequest& request) {
    PromptRecord record;
    record.kind = PromptRecord::Kind::Font;
    record.title = request.title;
    return valueAnswer<QFont>(record);
}

} // namespace ui::testing
