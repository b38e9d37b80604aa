// The message box with own button texts, shown for real on the test's thread: a timer of the thread
// reads the box's buttons as the user sees them and presses one.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

#include "Contracts/StringResources/TextNumbers.h"
#include "Dialogs/CustomButtonMessageBox.h"
#include "SmallDialogsFixture.h"

namespace
{
using CustomButtonMessageBoxTest = SmallDialogsFixture;

// What the timer saw of the box with the test's caption, and the button it pressed.
struct SeenBox
{
    std::map<int, std::string> buttons; // by id, the buttons the box has
    int press = IDCANCEL;
    bool found = false;
};
SeenBox* g_seen = nullptr;

BOOL CALLBACK FindBox(HWND window, LPARAM)
{
    char className[16] = {};
    char caption[64] = {};
    ::GetClassNameA(window, className, sizeof className);
    ::GetWindowTextA(window, caption, sizeof caption);
    if (std::string(className) != "#32770" || std::string(caption) != "Own buttons" ||
        !::IsWindowVisible(window))
        return TRUE;
    for (int id : {IDOK, IDCANCEL, IDYES, IDNO})
        if (HWND button = ::GetDlgItem(window, id))
        {
            char text[64] = {};
            ::GetWindowTextA(button, text, sizeof text);
            g_seen->buttons[id] = text;
        }
    g_seen->found = true;
    ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(g_seen->press, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, g_seen->press)));
    return FALSE;
}

void CALLBACK LookForBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (g_seen == nullptr || g_seen->found)
        return;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindBox, 0);
    if (g_seen->found)
        ::KillTimer(nullptr, timer);
}

// Shows the box through the given call and answers it with the button.
template <class Show> int Answered(SeenBox& seen, int press, Show show)
{
    seen.press = press;
    g_seen = &seen;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, &LookForBox);
    const int answer = show();
    ::KillTimer(nullptr, timer);
    g_seen = nullptr;
    return answer;
}

TEST_F(CustomButtonMessageBoxTest, TheBoxsOwnButtonsTakeTheTextsAndTheAnswerComesBack)
{
    SeenBox question;
    EXPECT_EQ(Answered(question, IDNO,
                       []
                       {
                           return CustomButtonMessageBox(nullptr, "Keep the tags?", "Own buttons",
                                                         MB_YESNOCANCEL | MB_ICONQUESTION);
                       }),
              IDNO);
    ASSERT_TRUE(question.found);
    EXPECT_EQ(question.buttons[IDYES], Msg(TXT_MSG_BUTTON_YES));
    EXPECT_EQ(question.buttons[IDNO], Msg(TXT_MSG_BUTTON_NO));
    EXPECT_EQ(question.buttons[IDCANCEL], Msg(TXT_MSG_BUTTON_CANCEL));

    // A box without Yes and No: only its Cancel is renamed.
    SeenBox plain;
    EXPECT_EQ(Answered(plain, IDOK,
                       [] { return CustomButtonMessageBox(nullptr, "Go on?", "Own buttons", MB_OKCANCEL); }),
              IDOK);
    ASSERT_TRUE(plain.found);
    EXPECT_EQ(plain.buttons[IDCANCEL], Msg(TXT_MSG_BUTTON_CANCEL));
    EXPECT_NE(plain.buttons[IDOK], Msg(TXT_MSG_BUTTON_CANCEL));
    EXPECT_EQ(plain.buttons.count(IDYES), 0u);

    // The hook went with the box: a later box of the thread has the system's captions.
    SeenBox later;
    EXPECT_EQ(
        Answered(later, IDCANCEL, [] { return ::MessageBoxA(nullptr, "Later", "Own buttons", MB_OKCANCEL); }),
        IDCANCEL);
    ASSERT_TRUE(later.found);
    EXPECT_NE(later.buttons[IDCANCEL], Msg(TXT_MSG_BUTTON_CANCEL));
    EXPECT_EQ(later.buttons[IDOK], plain.buttons[IDOK]);
}
} // namespace
