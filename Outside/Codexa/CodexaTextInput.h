// The text-input mode of the text converter: started by a dialog with the switches
// "-WINHANDLE:<window>", "-ISWINFONT:<0|1>", "-FILEPATH:"<font file>"" and "-MSGFILE:"<text file>"",
// it reads the font (a 60-byte LOGFONTA) and the text (bytes of the ANSI code page), lets the user
// edit the text in that font and hands the result to the window as WM_COPYDATA of kind 1, a
// zero-terminated text. Closing without OK answers nothing.
//
// Unattended (for tests): with the environment variable CODEXA_UNATTENDED set no window opens; the
// answer is the content of the file the variable names, or the text unchanged when that file does not
// exist, and "CodexaSeen.txt" beside the text file records what the program was given.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class CodexaTextInput
{
public:
    enum Result
    {
        ANSWERED = 0,
        BAD_SWITCHES = 1,
        FONT_UNREADABLE = 4,
        TEXT_UNREADABLE = 5,
        NOT_ANSWERED = 6
    };
    static constexpr ULONG_PTR kTextAnswer = 1;
    static constexpr size_t kFontFileSize = 60;

    struct Request
    {
        HWND window = nullptr;
        int windowsFont = 0;
        std::string fontFile;
        std::string textFile;
    };

    // Whether the switches ask for text input rather than a table conversion.
    static bool IsTextInput(const std::vector<std::string>& arguments);
    // FALSE when a switch is missing or the window is no number.
    static bool ParseSwitches(const std::vector<std::string>& arguments, Request& request);
    static Result Run(const std::vector<std::string>& arguments);
    // Sends the text, zero-terminated, to the window.
    static void Answer(HWND window, const std::string& text);

private:
    static bool ReadFont(const std::string& path, LOGFONTA& font);
    static void RecordSeen(const Request& request, const LOGFONTA& font, const std::string& text);
    // The user's text from the edit window; FALSE when the user closed it without OK.
    static bool EditInWindow(const LOGFONTA& font, std::string& text);
};
