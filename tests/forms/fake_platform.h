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
    std::vector<std::string> prompts;
    std::deque<std::string> answers;
    int prints = 0;
    int aboutOpened = 0;
    int aboutClosed = 0;
    int mainClosed = 0;

    void messageBox(const std::string& text) override { messages.push_back(text); }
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
    void closeMainWindow() override { ++mainClosed; }
};

}  // namespace chargen
