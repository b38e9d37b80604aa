// Number fields of the installed program's dialogs as a user reads them: a line's start and end
// coordinates of three digits, and a character input's keypad screen number, each shown whole in its
// field beside the field's arrows.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "RemoteControls.h"

namespace FieldWidthProgramTests
{
constexpr WPARAM kLineTool = 27001;
constexpr WPARAM kCharacterInputTool = 32853;
// A line whose coordinates all take three digits.
constexpr POINT kLineFrom = {120, 300}, kLineTo = {400, 300};
constexpr POINT kOnLine = {260, 300};
constexpr POINT kInputFrom = {420, 120}, kInputTo = {520, 170};
} // namespace FieldWidthProgramTests

class FieldWidthProgramTest : public SetAndReopenTest
{
protected:
    // The field's text, when all of it shows within the field: its first character at the left of the
    // field's client area and its last one ending inside it (by the characters' own spacing).
    static std::string ShownWhole(HWND edit, std::string& text)
    {
        text = DialogDriver::WindowText(edit);
        if (text.empty())
            return "no text";
        const auto position = [&](size_t index)
        {
            const LRESULT at = SendMessageA(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
            return static_cast<int>(static_cast<short>(LOWORD(at)));
        };
        RECT client = {};
        GetClientRect(edit, &client);
        const int first = position(0);
        const int last = position(text.size() - 1);
        const int width = text.size() > 1 ? (last - first) / static_cast<int>(text.size() - 1) : 6;
        if (first < 0 || last + width > client.right)
            return "\"" + text + "\" runs from " + std::to_string(first) + " to " + std::to_string(last + width) +
                   " in a field of " + std::to_string(client.right);
        return std::string();
    }
};

TEST_F(FieldWidthProgramTest, ALinesCoordinatesAndACharacterInputsKeypadScreenShowWhole)
{
    using namespace FieldWidthProgramTests;
    OnNewScreen({"Seva 54", "Lobi 21"},
                [&](OpenScreen& screen)
                {
                    DrawWithTool(screen.frame, screen.view, kLineTool, kLineFrom, kLineTo);
                    HWND dialog = SheetOpenedAt(screen.program, screen.view, kOnLine);
                    ASSERT_NE(nullptr, dialog) << "the line's dialog";
                    for (int field : {IDC_LINE_START_X, IDC_LINE_START_Y, IDC_LINE_END_X, IDC_LINE_END_Y})
                    {
                        std::string text;
                        EXPECT_EQ("", ShownWhole(GetDlgItem(dialog, field), text)) << field;
                        EXPECT_EQ(3u, text.size()) << field << ": " << text;
                    }
                    CloseSheet(screen.program, dialog, IDCANCEL);

                    DrawWithTool(screen.frame, screen.view, kCharacterInputTool, kInputFrom, kInputTo);
                    HWND sheet = SheetOpenedAt(screen.program, screen.view, Between(kInputFrom, kInputTo));
                    ASSERT_NE(nullptr, sheet) << "the character input's sheet";
                    HWND page = RemoteControls::ShowPageWith(sheet, IDC_CHRIN_KEYPAD_SCREEN);
                    ASSERT_NE(nullptr, page) << "the page of the keypad";
                    std::string text;
                    EXPECT_EQ("", ShownWhole(GetDlgItem(page, IDC_CHRIN_KEYPAD_SCREEN), text));
                    EXPECT_EQ(4u, text.size()) << "the keypad's screen number: " << text;
                    CloseSheet(screen.program, sheet, IDCANCEL);
                });
}
