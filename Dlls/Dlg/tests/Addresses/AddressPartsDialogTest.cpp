// The address parts dialog (code 112) of the installed "Seva\SevaDlg.dll" (the limits also through
// "Lobi\LobiDlg.dll"): the parts split from the
// number and the limits in the area's notation, the checks of each part by its base and limits, the
// composed number, and the octal spin's stepping.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/AddressPartsRequest.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "SlotTable.h"

namespace AddressPartsDialogTests
{
constexpr uint32_t kDevice = 77;
constexpr int32_t kHighest = 0xFFF;

class AddressPartsDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // The area's notation of the limits: the highest address as m_highText, any other as m_lowText.
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_DM_GET_ADDRESS_LIMIT && static_cast<uint32_t>(lParam) == kDevice)
            {
                *reinterpret_cast<int32_t*>(wParam) = kHighest;
                return 1;
            }
            if (message != WM_DM_TO_DISPLAY_NOTATION)
                return 0;
            auto* text = reinterpret_cast<CString*>(lParam);
            m_notationTexts.push_back(static_cast<LPCSTR>(*text));
            const bool highest = text->GetLength() >= 4 && text->Mid(text->GetLength() - 4) == " FFF";
            *text = highest ? m_highText.c_str() : m_lowText.c_str();
            return 1;
        });
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Two decimal parts and a third of the given base, joined by dots; the choice after a comma.
    static AddressPartsRequest Request(uint32_t thirdBase, const char* number)
    {
        AddressPartsRequest request;
        request.m_AreaText = "W";
        request.m_Title = "Word";
        request.m_PartCaption1 = "Unit";
        request.m_PartMaximum1 = 15;
        request.m_PartMaximum2 = 15;
        request.m_PartBase3 = thirdBase;
        request.m_PartMaximum3 = 255;
        request.m_Part2Used = 1;
        request.m_Part3Used = 1;
        request.m_Separator1 = '.';
        request.m_Separator2 = '.';
        request.m_Separator3 = ',';
        request.m_AddressNumber = number;
        request.m_DeviceHandle = kDevice;
        return request;
    }
    int Run(AddressPartsRequest& request, const std::function<void(HWND dialog)>& action)
    {
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(DLG_ADDRESS_PARTS, &request);
    }
    // Presses OK; the refusal's text, or "" when the dialog closed.
    std::string PressOk(HWND dialog)
    {
        const size_t before = m_boxes.Count();
        ::SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        return m_boxes.Count() > before ? m_boxes.Last().text : "";
    }
    static void Step(HWND dialog, int spin, int delta)
    {
        HWND control = ::GetDlgItem(dialog, spin);
        ::SendMessageA(control, WM_KEYDOWN, delta > 0 ? VK_UP : VK_DOWN, 0);
        ::SendMessageA(control, WM_KEYUP, delta > 0 ? VK_UP : VK_DOWN, 0);
    }

    std::string m_lowText = "W 1.0.0";
    std::string m_highText = "W 15.15.255";
    std::vector<std::string> m_notationTexts;
};

// The number's parts fill the edits; the limits are asked in the area's notation, with the prefix:
// the highest is the device manager's limit of the device, the lowest the request's own, in every build.
TEST_F(AddressPartsDialogTest, TheNumberAndTheLimitsAreSplitIntoParts)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        m_notationTexts.clear();
        AddressPartsRequest request = Request(3, "2.5.9");
        request.m_PrefixUsed = 1;
        request.m_PrefixText = "PLC1";
        request.m_LowestAddress = 0x100;
        std::vector<std::string> fields;
        int lowest = -1, highest = -1;
        bool choiceShown = true;
        EXPECT_EQ(Run(request,
                      [&](HWND dialog) {
                          for (int edit : {IDC_ADDRPARTS_EDIT1, IDC_ADDRPARTS_EDIT2, IDC_ADDRPARTS_EDIT3,
                                           IDC_ADDRPARTS_TITLE, IDC_ADDRPARTS_LABEL1})
                              fields.push_back(ControlText(dialog, edit));
                          ::SendDlgItemMessageA(dialog, IDC_ADDRPARTS_SPIN1, UDM_GETRANGE32,
                                                reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
                          choiceShown = Shown(dialog, IDC_ADDRPARTS_CHOICE);
                          ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                      }),
                  IDCANCEL)
            << library;
        EXPECT_EQ(fields, (std::vector<std::string>{"2", "5", "9", "Word", "Unit"})) << library;
        EXPECT_EQ(m_notationTexts, (std::vector<std::string>{"PLC1:W 100", "PLC1:W FFF"})) << library;
        EXPECT_EQ(lowest, 1) << library;
        EXPECT_EQ(highest, 15) << library;
        EXPECT_FALSE(choiceShown) << library;
        EXPECT_EQ(std::string(request.m_AddressNumber), "2.5.9") << library << ": Cancel keeps the number";
    }
}

// Each part is checked by its base and its limits in order, with its own message; the composed
// number drops leading zeros and writes hexadecimal in capitals without the prefix.
TEST_F(AddressPartsDialogTest, PartsAreCheckedByBaseAndLimitsAndComposed)
{
    struct Case
    {
        uint32_t thirdBase;
        const char* first;
        const char* second;
        const char* third;
        int refusal; // 0: accepted
        const char* composed;
    };
    const Case cases[] = {
        {3, "007", "00", "0", 0, "7.0.0"},
        {3, "0", "1", "1", TXT_MSG_ADDRPARTS_PART1_INVALID, ""},
        {3, "", "1", "1", TXT_MSG_ADDRPARTS_PART1_INVALID, ""},
        {3, "16", "1", "1", TXT_MSG_ADDRPARTS_PART1_INVALID, ""},
        {3, "1", "x", "1", TXT_MSG_ADDRPARTS_PART2_INVALID, ""},
        {2, "1", "1", "78", TXT_MSG_ADDRPARTS_PART3_INVALID, ""},
        {2, "1", "1", "017", 0, "1.1.17"},
        {4, "1", "1", "0x1a", 0, "1.1.1A"},
        {4, "1", "1", "100", TXT_MSG_ADDRPARTS_PART3_INVALID, ""},
        {5, "1", "1", "1", TXT_MSG_ADDRPARTS_PART3_INVALID, ""},
    };
    for (const Case& c : cases)
    {
        AddressPartsRequest request = Request(c.thirdBase, "");
        m_highText = c.thirdBase == 2 ? "W 15.15.377" : c.thirdBase == 4 ? "W 15.15.FF" : "W 15.15.255";
        std::string refusal;
        Run(request, [&](HWND dialog) {
            DialogDriver::SetControlText(dialog, IDC_ADDRPARTS_EDIT1, c.first);
            DialogDriver::SetControlText(dialog, IDC_ADDRPARTS_EDIT2, c.second);
            DialogDriver::SetControlText(dialog, IDC_ADDRPARTS_EDIT3, c.third);
            refusal = PressOk(dialog);
            if (!refusal.empty())
                ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        const std::string what = std::string(c.first) + "/" + c.second + "/" + c.third;
        EXPECT_EQ(refusal, c.refusal == 0 ? "" : MessageTextOf(static_cast<UINT>(c.refusal))) << what;
        EXPECT_EQ(std::string(request.m_AddressNumber), c.composed) << what;
    }
}

// The choice part follows separator 2 alone, or separator 3 after part 3; a number's last token
// selects its item (0 for a non-zero number).
TEST_F(AddressPartsDialogTest, TheChoiceFollowsItsSeparator)
{
    AddressPartsRequest alone = Request(3, "2.5.1");
    alone.m_Part3Used = 0;
    alone.m_ChoiceUsed = 1;
    std::string selected;
    EXPECT_EQ(Run(alone,
                  [&](HWND dialog) {
                      selected = SelectedText(dialog, IDC_ADDRPARTS_CHOICE);
                      DialogDriver::ChooseListItem(dialog, IDC_ADDRPARTS_CHOICE, UiTextOf(TXT_UI_ADDRPARTS_CHOICE_OFF));
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(selected, UiTextOf(TXT_UI_ADDRPARTS_CHOICE_ON));
    EXPECT_EQ(std::string(alone.m_AddressNumber), "2.5.0");

    AddressPartsRequest both = Request(3, "2.5.9,0");
    both.m_ChoiceUsed = 1;
    EXPECT_EQ(Run(both,
                  [&](HWND dialog) {
                      selected = SelectedText(dialog, IDC_ADDRPARTS_CHOICE);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(selected, UiTextOf(TXT_UI_ADDRPARTS_CHOICE_OFF));
    EXPECT_EQ(std::string(both.m_AddressNumber), "2.5.9,0");

    AddressPartsRequest unselected = Request(3, "2.5.9");
    unselected.m_ChoiceUsed = 1;
    EXPECT_EQ(Run(unselected, [&](HWND dialog) { ::PostMessageA(dialog, WM_COMMAND, IDOK, 0); }), IDOK);
    EXPECT_EQ(std::string(unselected.m_AddressNumber), "2.5.9,1") << "no selection takes the first item";
}

// An octal part of base code 2 steps as octal digits up to 377; no spin steps below 0. Base code 6
// steps in decimal in the Seva build, whose 8 is refused on OK, and in octal in the older builds.
TEST_F(AddressPartsDialogTest, OctalSpinsStepInTheirDigits)
{
    m_lowText = "W 0.0.0";
    m_highText = "W 15.15.377";
    AddressPartsRequest octal = Request(2, "1.1.7");
    std::vector<std::string> steps;
    Run(octal, [&](HWND dialog) {
        Step(dialog, IDC_ADDRPARTS_SPIN3, 1);
        steps.push_back(ControlText(dialog, IDC_ADDRPARTS_EDIT3));
        DialogDriver::SetControlText(dialog, IDC_ADDRPARTS_EDIT3, "377");
        Step(dialog, IDC_ADDRPARTS_SPIN3, 1);
        steps.push_back(ControlText(dialog, IDC_ADDRPARTS_EDIT3));
        DialogDriver::SetControlText(dialog, IDC_ADDRPARTS_EDIT1, "0");
        Step(dialog, IDC_ADDRPARTS_SPIN1, -1);
        steps.push_back(ControlText(dialog, IDC_ADDRPARTS_EDIT1));
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(steps, (std::vector<std::string>{"10", "377", "0"}));

    const struct
    {
        const char* library;
        const char* stepped;
        bool refused;
    } builds[] = {{"Seva\\SevaDlg.dll", "8", true}, {"Lobi\\LobiDlg.dll", "10", false}};
    for (const auto& build : builds)
    {
        UseSeriesLibrary(build.library);
        AddressPartsRequest baseSix = Request(6, "1.1.7");
        std::string stepped, refusal;
        Run(baseSix, [&](HWND dialog) {
            Step(dialog, IDC_ADDRPARTS_SPIN3, 1);
            stepped = ControlText(dialog, IDC_ADDRPARTS_EDIT3);
            refusal = PressOk(dialog);
            if (!refusal.empty())
                ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(stepped, build.stepped) << build.library;
        EXPECT_EQ(refusal, build.refused ? MessageTextOf(TXT_MSG_ADDRPARTS_PART3_INVALID) : "") << build.library;
        EXPECT_EQ(std::string(baseSix.m_AddressNumber), build.refused ? "1.1.7" : "1.1.10") << build.library;
    }
}

// A damaged number with more parts than the flags name keeps the parts they name; OK writes those.
TEST_F(AddressPartsDialogTest, PartsBeyondTheFlagsAreIgnored)
{
    AddressPartsRequest request = Request(3, "2.5.9.4.1");
    request.m_Part3Used = 0;
    std::vector<std::string> fields;
    EXPECT_EQ(Run(request,
                  [&](HWND dialog) {
                      for (int edit : {IDC_ADDRPARTS_EDIT1, IDC_ADDRPARTS_EDIT2, IDC_ADDRPARTS_EDIT3})
                          fields.push_back(ControlText(dialog, edit));
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(fields, (std::vector<std::string>{"2", "5", ""}));
    EXPECT_EQ(std::string(request.m_AddressNumber), "2.5");
}
} // namespace AddressPartsDialogTests
