// The installation's own string resources, asked in this test process: the string-resource library
// of the installation loaded under a slot table of the test, so that a test compares what the program
// shows with the text of its number rather than with a copy of the wording.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class SlotTableProcess;

class InstalledTexts
{
public:
    // Construction: loads the library; IsLoaded tells whether that worked.
    InstalledTexts();
    ~InstalledTexts();
    InstalledTexts(const InstalledTexts&) = delete;
    InstalledTexts& operator=(const InstalledTexts&) = delete;

    bool IsLoaded() const { return m_library != nullptr; }
    // Message text n; empty when the library does not answer.
    std::string MessageText(UINT number) const;
    // UI text n; empty when the library does not answer.
    std::string UiText(UINT number) const;
    // Report text n; empty when the library does not answer.
    std::string PrintText(UINT number) const;
    // The text with its "%s" fields replaced by the values in order, as the program formats a message.
    static std::string Formatted(std::string text, const std::vector<std::string>& values);

private:
    std::string Ask(UINT request, UINT number) const;

    std::unique_ptr<SlotTableProcess> m_slots;
    HMODULE m_library = nullptr;
};
