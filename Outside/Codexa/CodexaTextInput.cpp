/*
 * Run drives everything in order: parse the switches, read the font, read the text, get an answer,
 * send it. The first step that fails ends the run with its own result code, so the window receives
 * a message only after all the others succeeded. The answer comes from EditInWindow or,
 * unattended, from a file. EditInWindow and EditWindowProc share an EditSession through the
 * window's user data. The text stays plain bytes all the way and is handled with the ANSI window
 * functions.
 */
#include "CodexaTextInput.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace
{
constexpr int kEditId = 100;
constexpr char kWindowClass[] = "CodexaTextInput";

// False means only that the file could not be opened, and bytes is then left as it was. An empty
// file succeeds with empty bytes.
bool ReadBytes(const std::string& path, std::string& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// Value is written only when the argument starts with the name, so a caller can try several names
// on one argument. One surrounding pair of quotes is dropped: -MSGFILE:"a b.txt" gives a b.txt.
// The size test keeps a lone quote from counting as a pair.
bool SwitchValue(const std::string& argument, const std::string& name, std::string& value)
{
    if (argument.compare(0, name.size(), name) != 0)
        return false;
    value = argument.substr(name.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return true;
}

// The separator stays on the result so that a file name can be appended directly. A bare file name
// gives an empty folder, which makes the appended name relative to the current directory.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The edit window's state while its message loop runs.
struct EditSession
{
    HWND edit = nullptr;
    std::string text;
    bool confirmed = false;
    // Set by WM_DESTROY, however the window was closed; it ends the message loop without a
    // WM_QUIT.
    bool done = false;
};

LRESULT CALLBACK EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null until EditInWindow has stored the session, so messages that arrive during window
    // creation must get by without it.
    auto* session = reinterpret_cast<EditSession*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_COMMAND && session != nullptr && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
    {
        if (LOWORD(wParam) == IDOK)
        {
            const int length = ::GetWindowTextLengthA(session->edit);
            // One byte more than the text, for the zero that GetWindowTextA writes: a text of 5
            // bytes needs 6. The resize below drops it again.
            std::string text(static_cast<size_t>(length) + 1, '\0');
            ::GetWindowTextA(session->edit, &text[0], length + 1);
            text.resize(static_cast<size_t>(length));
            // Copied before DestroyWindow, which destroys the edit control along with its parent.
            session->text = text;
            session->confirmed = true;
        }
        ::DestroyWindow(window);
        return 0;
    }
    if (message == WM_CLOSE)
    {
        ::DestroyWindow(window);
        return 0;
    }
    if (message == WM_DESTROY && session != nullptr)
        session->done = true;
    return ::DefWindowProcA(window, message, wParam, lParam);
}
} // namespace

bool CodexaTextInput::IsTextInput(const std::vector<std::string>& arguments)
{
    std::string value;
    for (const std::string& argument : arguments)
        if (SwitchValue(argument, "-WINHANDLE:", value))
            return true;
    return false;
}

bool CodexaTextInput::ParseSwitches(const std::vector<std::string>& arguments, Request& request)
{
    std::string window;
    std::string windowsFont;
    // Each argument is tried against every name; unknown ones are ignored and a repeated switch
    // takes its last value.
    for (const std::string& argument : arguments)
    {
        SwitchValue(argument, "-WINHANDLE:", window);
        SwitchValue(argument, "-ISWINFONT:", windowsFont);
        SwitchValue(argument, "-FILEPATH:", request.fontFile);
        SwitchValue(argument, "-MSGFILE:", request.textFile);
    }
    // A switch given with an empty value counts as missing.
    if (window.empty() || windowsFont.empty() || request.fontFile.empty() || request.textFile.empty())
        return false;
    char* end = nullptr;
    // The whole value has to be a decimal number: "1234" passes, "12x" stops at the x and is
    // refused. A window handle has only 32 significant bits, so a long holds it even in a 64-bit
    // process.
    const long handle = std::strtol(window.c_str(), &end, 10);
    if (end == nullptr || *end != '\0')
        return false;
    request.window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
    request.windowsFont = std::atoi(windowsFont.c_str());
    return true;
}

bool CodexaTextInput::ReadFont(const std::string& path, LOGFONTA& font)
{
    // Five 4-byte numbers, eight single bytes and a 32-byte face name make the 60. The raw copy
    // below depends on this layout.
    static_assert(sizeof(LOGFONTA) == kFontFileSize, "the font file holds one LOGFONTA");
    std::string bytes;
    if (!ReadBytes(path, bytes) || bytes.size() != kFontFileSize)
        return false;
    std::memcpy(&font, bytes.data(), kFontFileSize);
    // The face name is later printed as a C string, so it must end within its array whatever the
    // file held.
    font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return true;
}

void CodexaTextInput::RecordSeen(const Request& request, const LOGFONTA& font, const std::string& text)
{
    // Binary mode keeps the explicit CR LF from being written as CR CR LF.
    std::ofstream seen(FolderOf(request.textFile) + "CodexaSeen.txt", std::ios::binary | std::ios::trunc);
    seen << "WINHANDLE:" << reinterpret_cast<LONG_PTR>(request.window) << "\r\n"
         << "ISWINFONT:" << request.windowsFont << "\r\n"
         << "FACE:" << font.lfFaceName << "\r\n"
         << "HEIGHT:" << font.lfHeight << "\r\n"
         << "CHARSET:" << static_cast<int>(font.lfCharSet) << "\r\n"
         << "TEXTBYTES:" << text.size() << "\r\n";
}

void CodexaTextInput::Answer(HWND window, const std::string& text)
{
    std::string terminated = text;
    terminated.push_back('\0');
    // The size counts the terminator: "abc" is sent as 4 bytes. SendMessage returns only once the
    // receiver has handled the message, so the local buffer lives long enough.
    COPYDATASTRUCT data = {kTextAnswer, static_cast<DWORD>(terminated.size()), &terminated[0]};
    ::SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

// Text changes only when the user confirms.
bool CodexaTextInput::EditInWindow(const LOGFONTA& font, std::string& text)
{
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = EditWindowProc;
    windowClass.hInstance = instance;
    // A class background may be a system colour index plus one in place of a real brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    ::RegisterClassA(&windowClass);
    HWND window = ::CreateWindowExA(0, kWindowClass, "Text Input", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                                    CW_USEDEFAULT, 480, 300, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return false;
    // Lives on this stack frame while the window procedure holds its address; the loop below
    // normally runs until the window is destroyed.
    EditSession session;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&session));
    session.edit = ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", text.c_str(),
                                     WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                                     8, 8, 448, 210, window, reinterpret_cast<HMENU>(kEditId), instance, nullptr);
    ::CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 290, 226, 80, 24, window,
                      reinterpret_cast<HMENU>(IDOK), instance, nullptr);
    ::CreateWindowExA(0, "BUTTON", "Cancel", WS_CHILD | WS_VISIBLE, 376, 226, 80, 24, window,
                      reinterpret_cast<HMENU>(IDCANCEL), instance, nullptr);
    // WM_SETFONT does not pass ownership, so the font is deleted here, after the loop. Without a
    // font the control keeps its default one.
    HFONT editFont = ::CreateFontIndirectA(&font);
    if (editFont != nullptr)
        ::SendMessageA(session.edit, WM_SETFONT, reinterpret_cast<WPARAM>(editFont), TRUE);
    ::SetFocus(session.edit);
    MSG message;
    // GetMessage gives 0 for WM_QUIT and -1 for an error; both end the loop too.
    while (!session.done && ::GetMessageA(&message, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    if (editFont != nullptr)
        ::DeleteObject(editFont);
    if (session.confirmed)
        text = session.text;
    return session.confirmed;
}

CodexaTextInput::Result CodexaTextInput::Run(const std::vector<std::string>& arguments)
{
    Request request;
    if (!ParseSwitches(arguments, request))
        return BAD_SWITCHES;
    LOGFONTA font = {};
    if (!ReadFont(request.fontFile, font))
        return FONT_UNREADABLE;
    std::string text;
    if (!ReadBytes(request.textFile, text))
        return TEXT_UNREADABLE;

    const char* unattended = std::getenv("CODEXA_UNATTENDED");
    if (unattended != nullptr)
    {
        // Recorded before the answer replaces the text, so the byte count is that of the text
        // received.
        RecordSeen(request, font, text);
        std::string answer;
        if (ReadBytes(unattended, answer))
            text = answer;
    }
    else if (!EditInWindow(font, text))
        return NOT_ANSWERED;
    // The window may have closed while the user was editing.
    if (!::IsWindow(request.window))
        return NOT_ANSWERED;
    Answer(request.window, text);
    return ANSWERED;
}
