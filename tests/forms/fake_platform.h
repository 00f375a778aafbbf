/*
 * Stands in for the desktop in the window tests: requests are logged or counted, and nothing is
 * shown, printed or written to disk. A test fills the queues before it drives the window; a call
 * takes one entry from the front, and an empty queue gives a fallback instead of blocking. Logs
 * and counts are never cleared here, so a test with several steps reads running totals.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "forms/platform.h"

namespace chargen {

// Records what the window asks of the world and answers input boxes from a queue (empty: Cancel).
class FakePlatform : public Platform {
  public:
    std::vector<std::string> messages;
    std::vector<MessageKind> messageKinds;  // one for each of messages
    std::vector<std::string> prompts;
    std::deque<std::string> answers;
    int prints = 0;
    int aboutOpened = 0;
    int aboutClosed = 0;
    int handbookOpened = 0;
    int handbookClosed = 0;
    int mainClosed = 0;

    void messageBox(const std::string& text, MessageKind kind) override {
        messages.push_back(text);
        messageKinds.push_back(kind);
    }
    std::string inputBox(const std::string& prompt) override {
        prompts.push_back(prompt);
        if (answers.empty()) {
            return "";
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void printMainWindow() override { ++prints; }
    void openAbout() override { ++aboutOpened; }
    void closeAbout() override { ++aboutClosed; }
    void openHandbook() override { ++handbookOpened; }
    void closeHandbook() override { ++handbookClosed; }
    void closeMainWindow() override { ++mainClosed; }

    // File dialogs take paths from a queue (empty: Cancel); questions take buttons from a queue (empty:
    // the last button).
    std::deque<std::string> files;
    std::vector<FileDialogKind> dialogs;
    std::deque<std::string> replies;
    std::vector<std::string> questions;
    std::vector<std::string> recent;

    std::vector<std::string> suggestions;
    std::vector<std::pair<std::string, Character>> exports;
    // Stays set until the test resets it, so each export in between reports the same problem.
    std::optional<std::string> exportProblem;

    std::optional<std::string> chooseFile(FileDialogKind kind, const std::string& suggested) override {
        dialogs.push_back(kind);
        suggestions.push_back(suggested);
        // One path serves one dialog: with a single path queued, a save takes it and an open after
        // it is cancelled, yet both are in dialogs and suggestions.
        if (files.empty()) {
            return std::nullopt;
        }
        auto path = files.front();
        files.pop_front();
        return path;
    }
    std::string ask(const std::string& question, const std::vector<std::string>& buttons) override {
        questions.push_back(question);
        // A queued reply is returned without a check that it is among buttons; with none queued,
        // buttons must not be empty.
        if (replies.empty()) {
            return buttons.back();
        }
        auto reply = replies.front();
        replies.pop_front();
        return reply;
    }
    std::vector<std::string> recentFiles() override { return recent; }
    void setRecentFiles(const std::vector<std::string>& paths) override { recent = paths; }
    std::optional<std::string> exportSheet(const Character& character, const std::string& path) override {
        // Logged even when exportProblem is set, so the size counts attempts: one success and one
        // failure give 2.
        exports.emplace_back(path, character);
        return exportProblem;
    }
};

}  // namespace chargen
