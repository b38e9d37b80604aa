// A stand-in for another component's window: it lists the requests it receives (the private range from
// WM_USER, and any other message the test names) with their parameters, and answers each by the test's
// script. A registered message (0xC000 and above) is taken only when named: other programs on the
// desktop broadcast theirs to every top-level window, the symbol editor its copy notice among them.
// ReceivedInOrder checks the whole sequence and names the first difference.
#pragma once
#include <windows.h>

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <vector>

class RecordingWindow
{
public:
    using Script = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;
    struct Message
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    // Construction: a hidden top-level window, or a message-only one with HWND_MESSAGE as parent.
    explicit RecordingWindow(Script script = nullptr, HWND parent = nullptr);
    ~RecordingWindow();
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    // Attributes
    HWND Handle() const { return m_window; }
    const std::vector<Message>& Received() const { return m_received; }
    // The message numbers in the order they came.
    std::vector<UINT> Requests() const;
    int Count(UINT message) const;
    std::vector<WPARAM> WParamsOf(UINT message) const;

    // Operations
    void SetScript(Script script) { m_script = std::move(script); }
    // The script set, so that a test can answer a few requests more and hand the rest on.
    const Script& GetScript() const { return m_script; }
    // What a request answers while no script is set (0 unless the test says otherwise).
    void SetUnscriptedAnswer(LRESULT answer) { m_unscriptedAnswer = answer; }
    // Messages outside the private range that are recorded and scripted too (WM_CLOSE, WM_SETFOCUS,
    // a registered message ...).
    void RecordAlso(std::initializer_list<UINT> messages) { m_alsoRecorded.insert(messages); }
    void Clear() { m_received.clear(); }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static constexpr UINT kFirstRegisteredMessage = 0xC000;
    bool Records(UINT message) const
    {
        return (message >= WM_USER && message < kFirstRegisteredMessage) || m_alsoRecorded.count(message) != 0;
    }

    HWND m_window = nullptr;
    Script m_script;
    LRESULT m_unscriptedAnswer = 0;
    std::set<UINT> m_alsoRecorded;
    std::vector<Message> m_received;
};

// Passes when the window received exactly these message numbers in this order; otherwise names the
// first position where they differ, with both numbers (or the missing or extra one).
::testing::AssertionResult ReceivedInOrder(const RecordingWindow& window, const std::vector<UINT>& expected);
