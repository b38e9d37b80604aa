// The record of the communication progress window (dialog 29 of the model-independent dialog
// library): the two lines and the title it shows, and the window it opened. The commands below
// drive the window after it opened: WM_USER with the command in wParam and its value in lParam.
#pragma once
#include <windows.h>
#include <cstdint>

#include "CString.h"

// wParam of WM_USER to the progress window.
constexpr WPARAM PROGRESS_SET_STATUS = 1029;   // lParam LPCSTR: the second line; 0 clears it
constexpr WPARAM PROGRESS_SET_POSITION = 1031; // lParam the percentage done, 0 to 100
constexpr WPARAM PROGRESS_CLOSE = 1036;        // destroys the window
// The transfer builder's lines and steps.
constexpr WPARAM PROGRESS_SET_FIRST_LINE = 1025;  // lParam LPCSTR: the status line
constexpr WPARAM PROGRESS_SET_RESULT_LINE = 1026; // lParam LPCSTR: the result line
constexpr WPARAM PROGRESS_ADVANCE = 1028;         // lParam float*: percent to move the bar on
// A conversion's commands: the cancel question, the bar started, and steps of a set size.
constexpr WPARAM PROGRESS_ASK_CANCELLED = 1027; // lParam int*: set to 1 once the user pressed Cancel
constexpr WPARAM PROGRESS_START = 1030;         // lParam 0: the bar starts from 0
constexpr WPARAM PROGRESS_SET_STEP_SIZE = 1037; // lParam float*: the percent of one step
constexpr WPARAM PROGRESS_STEP = 1038;          // lParam 0: the bar moves on by one step
// A conversion step's text under its name comes as a message of its own (wParam PROGRESS_SET_FIRST_LINE,
// lParam LPCSTR), right after the name.
constexpr UINT PROGRESS_STEP_TEXT_MESSAGE = WM_USER + 2;

#pragma pack(push, 1)

class CommProgressRecord
{
public:
    // construction
    CommProgressRecord() = default;
    virtual ~CommProgressRecord();

    // attributes
    CString m_FirstText;
    CString m_SecondText;
    CString m_TitleText;
    uint32_t m_Window = 0; // set by the dialog: the progress window it opened
};

#pragma pack(pop)

static_assert(sizeof(CommProgressRecord) == 20, "CommProgressRecord layout");
