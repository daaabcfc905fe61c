#pragma once

#include "platform/dialogs.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

// Dialogs that answer from a script and remember what they were asked.
class ScriptedDialogs : public Dialogs {
public:
    std::optional<QString> saveFileName(const FileDialogSettings& settings) override
    {
        saveRequests.push_back(settings);
        return next();
    }
    std::optional<QString> openFileName(const FileDialogSettings& settings) override
    {
        openRequests.push_back(settings);
        return next();
    }
    void warning(const QString& title, const QString& text) override { warnings.push_back({title, text}); }

    // The paths the dialogs return, in order; nothing stands for Cancel.
    std::deque<std::optional<QString>> answers;
    std::vector<FileDialogSettings> saveRequests;
    std::vector<FileDialogSettings> openRequests;
    std::vector<std::pair<QString, QString>> warnings;

private:
    std::optional<QString> next()
    {
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> answer;
        answer.swap(answers.front());
        answers.pop_front();
        return answer;
    }
};
