// A keypad placed from its tool in the installed program is a keypad: a double click on it opens the
// keypad's label dialog, not the keys' group sheet, and what that dialog sets (a caption colour, a
// magnification) shows again when it opens once more; in a project of the newest series and of an
// older one whose tool box offers keypads.
#include "ColourButtonDriver.h"

#include <string>

#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace KeypadLabelProgramTests
{
constexpr WPARAM kKeypadTool = 32828;
constexpr POINT kFrom = {100, 100};
constexpr POINT kTo = {300, 260};
// inside the first key: the keys begin a few dots inside the point the keypad is placed at
constexpr POINT kFirstKey = {kFrom.x + 12, kFrom.y + 12};
// a point of the screen without objects
constexpr POINT kEmpty = {500, 400};

// What the label dialog shows of the values the test sets.
struct LabelValues
{
    uint32_t caption = 0;
    int widthCode = -1;
    bool operator==(const LabelValues& other) const
    {
        return caption == other.caption && widthCode == other.widthCode;
    }
};

inline std::ostream& operator<<(std::ostream& out, const LabelValues& values)
{
    return out << std::hex << values.caption << std::dec << " width code entry " << values.widthCode;
}
} // namespace KeypadLabelProgramTests

class KeypadLabelProgramTest : public ColourButtonDriver
{
protected:
    using LabelValues = KeypadLabelProgramTests::LabelValues;

    // The label dialog a double click on the keypad opens, known by its title; null (and a failure)
    // when another window or none came.
    static HWND LabelDialogOf(ProgramUnderTest& program, HWND view, const InstalledTexts& texts)
    {
        // a click on a selected group picks one of its members: the selection is emptied first
        Click(view, KeypadLabelProgramTests::kEmpty.x, KeypadLabelProgramTests::kEmpty.y);
        Settle(view);
        HWND dialog = SheetOpenedAt(program, view, KeypadLabelProgramTests::kFirstKey);
        const std::string keypadTitle =
            texts.UiText(TXT_UI_SHEET_TITLE_PREFIX) + texts.UiText(TXT_UI_PALETTE_KEYPAD_DESIGN);
        EXPECT_NE(nullptr, dialog) << "a window for the keypad";
        if (dialog == nullptr)
            return nullptr;
        if (WindowTitle(dialog) != keypadTitle)
        {
            ADD_FAILURE() << "the keypad opened \"" << WindowTitle(dialog) << "\", not \"" << keypadTitle << "\"";
            CloseSheet(program, dialog, IDCANCEL);
            return nullptr;
        }
        return dialog;
    }

    static int WidthCodeEntry(HWND dialog)
    {
        return static_cast<int>(SendDlgItemMessageA(dialog, IDC_LABEL_WIDTH_CODE, CB_GETCURSEL, 0, 0));
    }

    static LabelValues Shown(HWND dialog)
    {
        return {PaintedColour(GetDlgItem(dialog, IDC_LABEL_COLOUR_3)), WidthCodeEntry(dialog)};
    }

    // The first state's caption colour given another colour and the width magnification another entry,
    // OK: what the dialog showed before OK.
    static LabelValues SetValues(ProgramUnderTest& program, HWND dialog)
    {
        HWND caption = GetDlgItem(dialog, IDC_LABEL_COLOUR_3);
        EXPECT_TRUE(caption != nullptr && IsWindowVisible(caption) && IsWindowEnabled(caption))
            << "the caption colour is offered";
        const uint32_t before = PaintedColour(caption);
        ChooseOtherColour(program, dialog, caption);
        uint32_t chosen = before;
        ProgramUnderTest::WaitUntil([&] { return (chosen = PaintedColour(caption)) != before; }, kDialogLimit);
        EXPECT_NE(before, chosen) << "the caption button shows the chosen colour";
        const int entry = WidthCodeEntry(dialog) == 1 ? 2 : 1;
        HWND combo = GetDlgItem(dialog, IDC_LABEL_WIDTH_CODE);
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LABEL_WIDTH_CODE, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo));
        const LabelValues set = Shown(dialog);
        EXPECT_EQ(entry, set.widthCode);
        CloseSheet(program, dialog, IDOK);
        return set;
    }

    // What the keypad's label dialog shows, the dialog left with Cancel.
    static LabelValues ShownAndCancelled(ProgramUnderTest& program, HWND view, const InstalledTexts& texts)
    {
        HWND dialog = LabelDialogOf(program, view, texts);
        if (dialog == nullptr)
            return {};
        const LabelValues shown = Shown(dialog);
        CloseSheet(program, dialog, IDCANCEL);
        return shown;
    }
};

TEST_F(KeypadLabelProgramTest, APlacedKeypadOpensItsLabelDialogWhoseValuesShowAgainAfterOk)
{
    using namespace KeypadLabelProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const SeriesProject models[] = {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}};
    for (const auto& series : models)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), series.model, frame, view));
        DrawWithTool(frame, view, kKeypadTool, kFrom, kTo);
        HWND dialog = LabelDialogOf(program, view, texts);
        ASSERT_NE(nullptr, dialog);
        const LabelValues set = SetValues(program, dialog);
        EXPECT_EQ(set, ShownAndCancelled(program, view, texts)) << "after OK";
        ExitCleanly(program, frame, IDNO);
    }
}
