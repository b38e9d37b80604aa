/*
 * Gives a test a window whose procedure notes chosen messages and answers them by a script, or by
 * a fixed value while none is set. The static Proc finds the object through a pointer in the
 * window's user data. The query methods read the list of received messages, and ReceivedInOrder
 * compares their numbers with an expected sequence.
 */
#include "RecordingWindow.h"

#include <algorithm>

#include "TestWindowClass.h"

RecordingWindow::RecordingWindow(Script script, HWND parent) : m_script(std::move(script))
{
    m_window = CreateTestWindow("TestingRecordingWindow", &RecordingWindow::Proc, parent);
    // The window keeps this address for its whole life, so the object must stay where it was
    // built.
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

RecordingWindow::~RecordingWindow()
{
    // WM_DESTROY still comes through Proc, which reads the members; they exist until this body
    // ends.
    DestroyWindow(m_window);
}

std::vector<UINT> RecordingWindow::Requests() const
{
    std::vector<UINT> messages;
    for (const Message& received : m_received)
        messages.push_back(received.message);
    return messages;
}

int RecordingWindow::Count(UINT message) const
{
    return static_cast<int>(std::count_if(m_received.begin(), m_received.end(),
                                          [message](const Message& received)
                                          { return received.message == message; }));
}

std::vector<WPARAM> RecordingWindow::WParamsOf(UINT message) const
{
    std::vector<WPARAM> values;
    for (const Message& received : m_received)
        if (received.message == message)
            values.push_back(received.wParam);
    return values;
}

LRESULT CALLBACK RecordingWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // The pointer is null for messages sent during creation, such as WM_CREATE; these get the
    // default handling.
    if (self == nullptr || !self->Records(message))
        return DefWindowProcA(window, message, wParam, lParam);
    // Recorded before the script runs, so a script that asks for Count already sees the current
    // message.
    self->m_received.push_back({message, wParam, lParam});
    return self->m_script ? self->m_script(message, wParam, lParam) : self->m_unscriptedAnswer;
}

::testing::AssertionResult ReceivedInOrder(const RecordingWindow& window, const std::vector<UINT>& expected)
{
    std::vector<UINT> received = window.Requests();
    size_t common = std::min(received.size(), expected.size());
    for (size_t i = 0; i < common; ++i)
        if (received[i] != expected[i])
            return ::testing::AssertionFailure()
                   << "message " << i << " was " << received[i] << ", expected " << expected[i];
    // The common part agrees, so the first surplus message is the difference. Positions count from
    // 0: three received against two expected names message 2.
    if (received.size() > expected.size())
        return ::testing::AssertionFailure()
               << "message " << common << " (" << received[common] << ") was not expected; "
               << expected.size() << " expected in all";
    if (received.size() < expected.size())
        return ::testing::AssertionFailure() << "message " << common << " (" << expected[common]
                                             << ") did not come; " << received.size() << " came in all";
    return ::testing::AssertionSuccess();
}
