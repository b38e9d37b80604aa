// The Format page of the numeric kinds in the detail view: the message shown with the value, chosen by
// its number, comes back after OK and after a save and a restart, and so do the numeric input's face and
// size kind chosen together, in the series where the loss was met and in another. The General page offers
// no input without an address, which the older series' file cannot keep. The input's large value font
// takes a point size, which is kept too (Seva).
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "RemoteControls.h"

namespace InputSheetValuesProgramTests
{
constexpr int kExtraButton = 100;
constexpr char kMessageNumber[] = "12";
// neither the face list's first face nor the standard font's
constexpr char kFace[] = "Arial";
constexpr int kSecondSizeKind = 1;

struct Part
{
    WPARAM tool;
    POINT from, to;
    int addressEdit; // the General page's address, which OK asks for
    int messageOn, messageNumber; // the Format page's message
};

// inside the smallest panel of the series rows
const Part kNumericInput = {32852, {20, 20}, {100, 60}, IDC_NUMIN_ADDRESS, IDC_INFMT_SHOW_MESSAGE,
                            IDC_INFMT_MESSAGE_NUMBER};
const Part kNumericDisplay = {25633, {120, 20}, {200, 60}, IDC_NUMDISP_ADDRESS, IDC_FORMAT_MESSAGE_ON,
                              IDC_FORMAT_MESSAGE_NUMBER};

// What the Format page shows of the values: the message's tick and number, and the input's face and
// size kind (empty for the display).
struct Shown
{
    bool messageOn = false;
    std::string messageNumber, face;
    LRESULT sizeKind = -1;
};
} // namespace InputSheetValuesProgramTests

class InputSheetValuesProgramTest : public SetAndReopenTest
{
protected:
    using Part = InputSheetValuesProgramTests::Part;
    using Shown = InputSheetValuesProgramTests::Shown;

    // The part's sheet in the detail view on its Format page, the step done there, the sheet closed.
    template <typename Step>
    static void OnFormatPage(ProgramUnderTest& program, HWND view, const Part& part, int closeWith, Step step)
    {
        HWND sheet = SheetOpenedAt(program, view, Between(part.from, part.to));
        ASSERT_NE(nullptr, sheet) << part.tool;
        HWND page = RemoteControls::ShowPageWith(sheet, part.messageOn);
        ASSERT_NE(nullptr, page) << part.tool;
        if (!IsWindowVisible(GetDlgItem(page, part.messageOn)))
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, InputSheetValuesProgramTests::kExtraButton));
            ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(GetDlgItem(page, part.messageOn)) != FALSE; },
                                        kDialogLimit);
            // the page takes the detail view when it is shown again
            RemoteControls::ShowPageWith(sheet, part.addressEdit);
            page = RemoteControls::ShowPageWith(sheet, part.messageOn);
        }
        ASSERT_TRUE(IsWindowVisible(GetDlgItem(page, part.messageOn))) << "the detail view's message";
        step(page);
        CloseSheet(program, sheet, closeWith);
    }

    static Shown ShownOn(HWND page, const Part& part)
    {
        Shown shown;
        shown.messageOn = SendMessageA(GetDlgItem(page, part.messageOn), BM_GETCHECK, 0, 0) == BST_CHECKED;
        shown.messageNumber = DialogDriver::WindowText(GetDlgItem(page, part.messageNumber));
        if (part.messageOn == IDC_INFMT_SHOW_MESSAGE)
        {
            shown.face = DialogDriver::WindowText(GetDlgItem(page, IDC_INFMT_FACE));
            shown.sizeKind = SendMessageA(GetDlgItem(page, IDC_INFMT_SIZE_KIND), CB_GETCURSEL, 0, 0);
        }
        return shown;
    }

    static void Choose(HWND page, int list, LRESULT position)
    {
        SendMessageA(GetDlgItem(page, list), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
        RemoteControls::Notify(page, list, CBN_SELCHANGE);
    }

    // The message ticked with its number and, on the input's page, the face and the second size kind; the
    // General page's address OK asks for.
    static void SetValues(HWND page, const Part& part)
    {
        using namespace InputSheetValuesProgramTests;
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, part.messageOn), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(page, part.messageNumber, kMessageNumber));
        if (part.messageOn == IDC_INFMT_SHOW_MESSAGE)
        {
            const LRESULT face = SendMessageA(GetDlgItem(page, IDC_INFMT_FACE), CB_FINDSTRINGEXACT,
                                              static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(kFace));
            ASSERT_GE(face, 0) << "the face list offers " << kFace;
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_INFMT_FACE))) << "the face with the standard font";
            Choose(page, IDC_INFMT_FACE, face);
            Choose(page, IDC_INFMT_SIZE_KIND, kSecondSizeKind);
        }
        HWND general = RemoteControls::ShowPageWith(GetParent(page), part.addressEdit);
        ASSERT_NE(nullptr, general) << "the part's address";
        EXPECT_TRUE(DialogDriver::SetControlText(general, part.addressEdit, "D00100"));
    }

    static void ExpectSet(const Shown& shown, const Part& part, const char* when)
    {
        using namespace InputSheetValuesProgramTests;
        EXPECT_TRUE(shown.messageOn) << when << ": the message's tick of part " << part.tool;
        EXPECT_EQ(kMessageNumber, shown.messageNumber) << when << ": the message of part " << part.tool;
        if (part.messageOn != IDC_INFMT_SHOW_MESSAGE)
            return;
        EXPECT_EQ(kFace, shown.face) << when;
        EXPECT_EQ(kSecondSizeKind, shown.sizeKind) << when << ": the size kind";
    }
};

TEST_F(InputSheetValuesProgramTest, TheMessageOfTheNumericKindsAndTheInputsFaceAndSizeKindShowAgainAfterARestart)
{
    using namespace InputSheetValuesProgramTests;
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            for (const Part* part : {&kNumericInput, &kNumericDisplay})
            {
                DrawWithTool(screen.frame, screen.view, part->tool, part->from, part->to);
                OnFormatPage(screen.program, screen.view, *part, IDOK,
                             [&](HWND page) { SetValues(page, *part); });
                OnFormatPage(screen.program, screen.view, *part, IDCANCEL,
                             [&](HWND page) { ExpectSet(ShownOn(page, *part), *part, "after OK"); });
            }
        },
        [&](OpenScreen& screen)
        {
            for (const Part* part : {&kNumericInput, &kNumericDisplay})
                OnFormatPage(screen.program, screen.view, *part, IDCANCEL,
                             [&](HWND page) { ExpectSet(ShownOn(page, *part), *part, "after a restart"); });
        });
}

// The numeric input's General page offers no box for an input without an address, in the simple view nor
// in the detail view: the older series' file clears that word, and no series' page shows it.
TEST_F(InputSheetValuesProgramTest, TheNumericInputsGeneralPageOffersNoInputWithoutAnAddress)
{
    using namespace InputSheetValuesProgramTests;
    OnNewScreen(
        {"Lobi 21", "Seva 54"},
        [](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kNumericInput.tool, kNumericInput.from, kNumericInput.to);
            HWND sheet =
                SheetOpenedAt(screen.program, screen.view, Between(kNumericInput.from, kNumericInput.to));
            ASSERT_NE(nullptr, sheet);
            HWND general = RemoteControls::ShowPageWith(sheet, kNumericInput.addressEdit);
            ASSERT_NE(nullptr, general);
            const auto offered = [&]
            { return IsWindowVisible(GetDlgItem(general, IDC_NUMIN_LEGACY)) != FALSE; };
            EXPECT_FALSE(offered()) << "the simple view";
            EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton)) << "the detail view";
            EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return IsWindowVisible(GetDlgItem(general, IDC_NUMIN_OPTION_A)) != FALSE; },
                kDialogLimit))
                << "the detail view's options";
            EXPECT_FALSE(offered()) << "the detail view";
            CloseSheet(screen.program, sheet, IDCANCEL);
        });
}

// The numeric input's large value font takes a point size, which its record keeps in place of the
// magnifications: the font and the size typed show again after OK and after a restart, on two Seva
// models (the older panels know no value fonts, the Rask ones no point sizes).
TEST_F(InputSheetValuesProgramTest, TheNumericInputsLargeValueFontAndItsPointSizeShowAgainAfterARestart)
{
    using namespace InputSheetValuesProgramTests;
    constexpr char kLargeFont[] = "Arial 24";
    constexpr char kPointSize[] = "30";
    const auto expectShown = [&](HWND page, const char* when)
    {
        EXPECT_EQ(kLargeFont, DialogDriver::WindowText(GetDlgItem(page, IDC_INFMT_FONT))) << when;
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, IDC_INFMT_POINT_SIZE))) << when << ": the point size";
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_INFMT_FIRST_MAGNIFICATION))) << when;
        EXPECT_EQ(kPointSize, DialogDriver::WindowText(GetDlgItem(page, IDC_INFMT_POINT_SIZE))) << when;
    };
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Seva 52", ".SVA"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kNumericInput.tool, kNumericInput.from, kNumericInput.to);
            OnFormatPage(
                screen.program, screen.view, kNumericInput, IDOK,
                [&](HWND page)
                {
                    const LRESULT font =
                        SendMessageA(GetDlgItem(page, IDC_INFMT_FONT), CB_FINDSTRINGEXACT,
                                     static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(kLargeFont));
                    ASSERT_GE(font, 0) << "the font list offers " << kLargeFont;
                    Choose(page, IDC_INFMT_FONT, font);
                    EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_INFMT_POINT_SIZE, kPointSize));
                    HWND general = RemoteControls::ShowPageWith(GetParent(page), kNumericInput.addressEdit);
                    ASSERT_NE(nullptr, general) << "the part's address";
                    EXPECT_TRUE(DialogDriver::SetControlText(general, kNumericInput.addressEdit, "D00100"));
                });
            OnFormatPage(screen.program, screen.view, kNumericInput, IDCANCEL,
                         [&](HWND page) { expectShown(page, "after OK"); });
        },
        [&](OpenScreen& screen)
        {
            OnFormatPage(screen.program, screen.view, kNumericInput, IDCANCEL,
                         [&](HWND page) { expectShown(page, "after a restart"); });
        });
}
