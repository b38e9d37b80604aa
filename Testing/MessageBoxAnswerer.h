// Answers every framework message box while it lives, so tests run without a display or a
// click: each box is recorded (text, caption, type, help id) and answered with the next queued
// answer, else with the box's default button. An answer that is no button of its box fails the
// test (a default answer that is none falls back to the default button). Installs itself with
// AfxSetMessageBoxHandler and restores the previous handler.
#pragma once
#include "MessageBox.h"
#include <windows.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

class MessageBoxAnswerer
{
public:
    struct Box
    {
        std::string text;
        std::string caption;
        UINT type;
        UINT helpId;
        HWND owner;
        int answer;
    };

    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // Answers for the next boxes, in order.
    void Queue(int answer);
    // Used once the queue is empty instead of each box's default button, where the box has it.
    void SetDefaultAnswer(int answer);

    std::vector<Box> Boxes() const;
    size_t Count() const;
    Box Last() const; // the most recent box; fails the test when there was none

    // The button Enter would press: the default button of the box's button set.
    static int DefaultButtonOf(UINT type);

    // A message box of another process, as a user sees and answers it: its texts (the static controls'
    // texts joined by line feeds; empty when the box does not answer), and the answer's button pressed
    // as a click would (false when the box has no such button).
    static std::string TextOfWindow(HWND box);
    static bool AnswerWindow(HWND box, int answer);

private:
    static int Answer(const AFX_MESSAGEBOX_REQUEST& request, void* pContext);
    int Record(const AFX_MESSAGEBOX_REQUEST& request);

    mutable std::mutex m_lock;
    std::deque<int> m_queued;
    int m_defaultAnswer = 0; // 0: the box's default button
    std::vector<Box> m_boxes;
    AFX_MESSAGEBOX_HANDLER m_pfnPrevious = nullptr;
    void* m_pPreviousContext = nullptr;
};
