// Button values set on the sheet that a save lost, each tried where it was met and in one other series
// or model: a word button's lamp that follows a bit comes back with that bit, a key button that saves a
// file comes back with the file's name, and a button's second trigger condition with its data type.
#include "ButtonSheetValuesProgramTest.h"

#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"

// The word button's lamp set to follow the bit X0106: the address and its mode come back.
TEST_F(ButtonSheetValuesProgramTest, AWordButtonsLampOnABitShowsItsAddressAgainAfterARestart)
{
    for (const SeriesProject& series : {SeriesProject{"Tavo 23", ".TVO"}, SeriesProject{"Seva 54", ".SVA"}})
    {
        SCOPED_TRACE(series.model);
        KeptAfterARestart(
            series, ButtonSheetValuesProgramTests::kWordButtonTool, IDC_WORD_LAMP_ADDRESS,
            [](ProgramUnderTest&, HWND page)
            {
                EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_WORD_DESTINATION, "D00100"));
                ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_WORD_LAMP_ADDRESS), kDialogLimit));
                ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(GetDlgItem(page, IDC_WORD_LAMP_EDIT)) != FALSE; },
                                            kDialogLimit);
                EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_WORD_LAMP_EDIT, "X0106"));
            },
            [](HWND page, const char* when)
            {
                EXPECT_TRUE(IsChecked(page, IDC_WORD_LAMP_ADDRESS)) << when;
                EXPECT_EQ("X 0106", Text(page, IDC_WORD_LAMP_EDIT)) << when;
            });
    }
}

// The key button given the save-file key in the key choice and the file name LOG01.dat: the name
// comes back. Only the Seva build's key choice offers the file keys, in each of its models.
TEST_F(ButtonSheetValuesProgramTest, ASaveFileKeysFileNameShowsAgainAfterARestart)
{
    for (const SeriesProject& series : {SeriesProject{"Seva 54", ".SVA"}, SeriesProject{"Seva 52", ".SVA"}})
    {
        SCOPED_TRACE(series.model);
        KeptAfterARestart(
            series, ButtonSheetValuesProgramTests::kKeyButtonTool, IDC_KEYBTN_CHOOSE_KEY,
            [](ProgramUnderTest& program, HWND page)
            {
                const std::vector<HWND> open = program.TopLevelWindows();
                RemoteControls::Notify(page, IDC_KEYBTN_CHOOSE_KEY, BN_CLICKED);
                HWND choice = NewWindowWith(program, open, IDC_KEY_CHOICE_FILES);
                ASSERT_NE(nullptr, choice) << "the key choice";
                ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(choice, IDC_KEY_CHOICE_FILES), kDialogLimit));
                HWND key = nullptr;
                ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                    [&] { return (key = RemoteControls::FindDescendant(choice, IDC_KEY_FILE_FFC0)) != nullptr &&
                                 IsWindowVisible(key); },
                    kDialogLimit));
                RemoteControls::Notify(GetParent(key), IDC_KEY_FILE_FFC0, BN_CLICKED);
                // a question whether the key's text replaces the labels is answered OK
                HWND sheet = GetParent(page);
                EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                    [&]
                    {
                        HWND box = program.FindDialog();
                        if (box != nullptr && box != sheet && box != choice && IsWindow(choice) == FALSE)
                            MessageBoxAnswerer::AnswerWindow(box, IDOK);
                        return !IsWindow(choice) && IsWindowVisible(GetDlgItem(page, IDC_KEYBTN_FILE_NAME));
                    },
                    kDialogLimit))
                    << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
                EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_KEYBTN_FILE_NAME, "LOG01.dat"));
            },
            [](HWND page, const char* when) { EXPECT_EQ("LOG01.dat", Text(page, IDC_KEYBTN_FILE_NAME)) << when; });
    }
}

// A bit button's second trigger condition, which the Seva build's Trigger page offers beside the first:
// an expression of the signed 32-bit data type with its note. The kind, the data type, the condition and
// the note come back (the data type came back as the list's first after a save).
TEST_F(ButtonSheetValuesProgramTest, AButtonsSecondTriggerConditionShowsItsDataTypeAgainAfterARestart)
{
    constexpr int kExpressionKind = 3; // the second kind list: none, while on, while off, expression
    constexpr int kSigned32 = 3;
    for (const SeriesProject& series : {SeriesProject{"Seva 54", ".SVA"}, SeriesProject{"Seva 52", ".SVA"}})
    {
        SCOPED_TRACE(series.model);
        KeptAfterARestart(
            // the page found by its second condition's field: the General page has a control of the kind
            // list's number
            series, ButtonSheetValuesProgramTests::kBitButtonTool, IDC_TRIG_SECOND_CONDITION,
            [&](ProgramUnderTest&, HWND page)
            {
                ASSERT_NO_FATAL_FAILURE(AddressTyped(page, IDC_TRIG_SECOND_CONDITION));
                SendDlgItemMessageA(page, IDC_TRIG_SECOND_KIND, CB_SETCURSEL, kExpressionKind, 0);
                RemoteControls::Notify(page, IDC_TRIG_SECOND_KIND, CBN_SELCHANGE);
                ProgramUnderTest::WaitUntil(
                    [&] { return IsWindowEnabled(GetDlgItem(page, IDC_TRIG_SECOND_TYPE)) != FALSE; }, kDialogLimit);
                SendDlgItemMessageA(page, IDC_TRIG_SECOND_TYPE, CB_SETCURSEL, kSigned32, 0);
                EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_TRIG_SECOND_CONDITION, "D00602>5"));
                EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_TRIG_SECOND_NOTE, "Level high"));
            },
            [&](HWND page, const char* when)
            {
                EXPECT_EQ(kExpressionKind, SendDlgItemMessageA(page, IDC_TRIG_SECOND_KIND, CB_GETCURSEL, 0, 0)) << when;
                EXPECT_EQ(kSigned32, SendDlgItemMessageA(page, IDC_TRIG_SECOND_TYPE, CB_GETCURSEL, 0, 0)) << when;
                std::string condition = Text(page, IDC_TRIG_SECOND_CONDITION);
                condition.erase(std::remove(condition.begin(), condition.end(), ' '), condition.end());
                EXPECT_EQ("D00602>5", condition) << when;
                EXPECT_EQ("Level high", Text(page, IDC_TRIG_SECOND_NOTE)) << when;
            });
    }
}
