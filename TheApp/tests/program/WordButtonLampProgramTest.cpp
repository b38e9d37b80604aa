// A word button whose lamp follows its own state: the radio named "Own" ticked in the detail view of
// its General page leaves its Text page open for editing, as a button with a lamp has it; the radio
// named "None" is the one that takes the lamp away. Where it was met and in the newest series.
#include "ButtonSheetValuesProgramTest.h"

#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"

namespace WordButtonLampProgramTests
{
// The lamp radio of the General page that shows the text; null when none does.
HWND LampRadio(HWND page, const char* text)
{
    for (int id : {IDC_WORD_LAMP_OWN, IDC_WORD_LAMP_NONE, IDC_WORD_LAMP_ADDRESS})
        if (DialogDriver::WindowText(GetDlgItem(page, id)) == text)
            return GetDlgItem(page, id);
    return nullptr;
}
} // namespace WordButtonLampProgramTests

TEST_F(ButtonSheetValuesProgramTest, AWordButtonsOwnLampLeavesItsTextPageOpen)
{
    using namespace ButtonSheetValuesProgramTests;
    using namespace WordButtonLampProgramTests;
    const struct
    {
        const char* radio;
        bool textPageOpen;
    } cases[] = {{"Own", true}, {"None", false}};
    OnNewScreen({"Mivo 19", "Seva 54"},
                [&](OpenScreen& screen)
                {
                    Place(screen.program, screen.frame, screen.view, kWordButtonTool);
                    for (const auto& lamp : cases)
                    {
                        SCOPED_TRACE(lamp.radio);
                        OnPage(screen.program, screen.view, IDC_WORD_LAMP_OWN, IDCANCEL,
                               [&](ProgramUnderTest&, HWND page)
                               {
                                   HWND radio = LampRadio(page, lamp.radio);
                                   ASSERT_NE(nullptr, radio) << "the lamp radio";
                                   ASSERT_TRUE(RemoteControls::Tick(radio, kDialogLimit));
                                   HWND text = RemoteControls::ShowPageWith(GetParent(page), IDC_REGTEXT_ON_TEXT);
                                   ASSERT_NE(nullptr, text) << "the Text page";
                                   EXPECT_EQ(lamp.textPageOpen, IsWindowEnabled(text) != FALSE);
                               });
                    }
                });
}
