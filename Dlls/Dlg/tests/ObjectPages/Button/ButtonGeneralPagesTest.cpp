// The General pages of the bit button, the bit-write command and the print button in the part sheet
// (code 22) of the installed "Seva\SevaDlg.dll", on their templates of "Seva\LexiroEn.dll", with the
// string resources of the installation: the record after OK, after Apply and after a refused OK, the
// address checks with the kinds the fields are stored under, the counts, the lamp and the views. The
// tests named for each build run through an older library on its own templates too.
#include <gtest/gtest.h>

#include <windows.h>

#include <imm.h>

#include <functional>
#include <string>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "PartSheetPageFixture.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "UiText.h"
#include "fixtures/AddressBook.h"
#include "WindowPicture.h"

namespace ButtonGeneralPagesTests
{
constexpr int kApplyNow = 12321;
constexpr int kExtraButton = 100;
constexpr uint32_t kWritable = 10;  // "X0010"
constexpr uint32_t kReadOnly = 20;  // "X0100": a bit that the kind of read-write bits refuses
constexpr uint32_t kLamp = 30;      // "Y0030"

std::string Message(UINT number)
{
    CString text;
    FetchMessageText(number, text);
    return static_cast<LPCSTR>(text);
}

std::string LibraryString(HINSTANCE resources, UINT id)
{
    char text[256] = {};
    ::LoadStringA(resources, id, text, sizeof text);
    return text;
}

class ButtonGeneralPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_book.Register(kWritable, "X0010");
        m_book.Register(kReadOnly, "X0100", true);
        m_book.Register(kLamp, "Y0030");
        m_core.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_CORE_GET_VALUE)
                reinterpret_cast<ProjectFlagsSetting*>(lParam)->m_ImeInDeviceSettings = m_imeSetting;
            return 1;
        });
        RegisterSlot(SLOT_DEVICE_MANAGER, m_book.Handle());
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        RegisterSlot(SLOT_CORE, m_core.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Runs the sheet of the record on its first page: the action, then the button, then Cancel for
    // a sheet the button left open. Answers the sheet's result.
    int Run(PartsRecord& record, const std::function<void(CPropertySheet& sheet, HWND page)>& action, int button)
    {
        m_driver.QueueSheet([&, action, button](CPropertySheet& sheet) {
            ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            Press(sheet, button);
            if (button != IDCANCEL)
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        record.m_EndPoint = CPoint(49, 29); // a part of 50 x 30, as the view page asks
        return PartSheetPageFixture::Run(record);
    }
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }
    static void Choose(HWND page, int list, int item)
    {
        ::SendDlgItemMessageA(page, list, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, list)));
    }
    static BitButtonRecord WordButton()
    {
        BitButtonRecord button;
        button.OperationCode() = 5;
        button.OperationAddress() = kWritable;
        button.WordAddress() = kWritable;
        return button;
    }

    uint32_t m_imeSetting = 0;
    AddressBook m_book;
    RecordingWindow m_project;
    RecordingWindow m_core;
};

// A damaged action opens on the first item and is stored as 0 at once; a lamp mode other than 2
// drops the lamp address when the page opens.
TEST_F(ButtonGeneralPagesTest, ABitButtonOpensFromItsRecordWithTheFallbacks)
{
    const struct
    {
        int32_t action;
        int32_t lampMode;
        int32_t actionAfter;
        uint32_t lampAfter;
    } cases[] = {{9, 0, 0, 0}, {-3, 1, 0, 0}, {3, 2, 3, kLamp}, {5, 7, 5, 0}};
    for (const auto& c : cases)
    {
        BitButtonRecord button;
        button.OperationCode() = c.action;
        button.m_CommonAddressMode = c.lampMode;
        button.m_ReferenceHandle = kLamp;
        int item = -1;
        std::string address;
        EXPECT_EQ(Run(button,
                      [&](CPropertySheet&, HWND page) {
                          item = static_cast<int>(::SendDlgItemMessageA(page, IDC_BITBTN_ACTION, CB_GETCURSEL, 0, 0));
                          address = DialogDriver::WindowText(::GetDlgItem(page, IDC_BITBTN_LAMP_ADDRESS));
                      },
                      IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(item, c.actionAfter) << "action " << c.action;
        EXPECT_EQ(button.OperationCode(), c.actionAfter) << "action " << c.action;
        EXPECT_EQ(button.m_ReferenceHandle, c.lampAfter) << "lamp mode " << c.lampMode;
        EXPECT_EQ(address, c.lampAfter != 0 ? "Y0030" : "") << "lamp mode " << c.lampMode;
    }
}

// The word source of action 5 is read, never written: a read-only address that its check accepts
// is stored too, under the same kind, and the written address is checked and stored as read-write.
TEST_F(ButtonGeneralPagesTest, TheWordSourceIsStoredUnderTheKindItIsCheckedWith)
{
    BitButtonRecord button = WordButton();
    EXPECT_EQ(Run(button,
                  [](CPropertySheet&, HWND page) {
                      DialogDriver::SetControlText(page, IDC_BITBTN_WORD_ADDRESS, "X0100");
                      DialogDriver::SetControlText(page, IDC_BITBTN_WORD_COUNT, "3");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_EQ(button.WordAddress(), kReadOnly);
    EXPECT_EQ(button.WordCount(), 3);
    EXPECT_EQ(button.OperationAddress(), kWritable);
    ASSERT_EQ(m_book.m_validated.size(), 2u);
    EXPECT_EQ(m_book.m_validated[0].kind, 4);
    EXPECT_EQ(m_book.m_validated[1].kind, 5);
    for (const auto& found : m_book.m_found)
        EXPECT_EQ(found.kind, found.text == "X0100" ? 5 : 4) << found.text;

    // Another action stores no word source and a count of 1 whatever the fields hold.
    BitButtonRecord other = WordButton();
    EXPECT_EQ(Run(other, [](CPropertySheet&, HWND page) { Choose(page, IDC_BITBTN_ACTION, 2); }, IDOK), IDOK);
    EXPECT_EQ(other.OperationCode(), 2);
    EXPECT_EQ(other.WordAddress(), 0u);
    EXPECT_EQ(other.WordCount(), 1);
}

// A count outside 1 to 64 (or none) refuses OK with message 168, selects the field and leaves the
// record's count; 1 and 64 pass.
TEST_F(ButtonGeneralPagesTest, ACountOutsideOneToSixtyFourRefusesOk)
{
    const struct
    {
        const char* typed;
        bool accepted;
    } cases[] = {{"0", false}, {"65", false}, {"", false}, {"1", true}, {"64", true}};
    for (const auto& c : cases)
    {
        BitButtonRecord button = WordButton();
        const size_t before = m_boxes.Count();
        DWORD selection = 0;
        const int result = Run(button,
                               [&](CPropertySheet& sheet, HWND page) {
                                   DialogDriver::SetControlText(page, IDC_BITBTN_WORD_COUNT, c.typed);
                                   Press(sheet, IDOK);
                                   selection = static_cast<DWORD>(
                                       ::SendDlgItemMessageA(page, IDC_BITBTN_WORD_COUNT, EM_GETSEL, 0, 0));
                               },
                               IDCANCEL);
        if (c.accepted)
        {
            EXPECT_EQ(m_boxes.Count(), before) << c.typed;
            EXPECT_EQ(button.WordCount(), std::stoi(c.typed));
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.typed;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.typed;
        EXPECT_EQ(m_boxes.Last().text, Message(TXT_MSG_COUNT_RANGE_1_64));
        EXPECT_EQ(HIWORD(selection), std::string(c.typed).size()) << "the whole text selected";
        EXPECT_EQ(button.WordCount(), 1) << c.typed;
    }
}

// Validation answer 3 names a tag: only the bit button's written address refuses it, with the
// resource library's string; its word source and the bit-write command's address accept it.
TEST_F(ButtonGeneralPagesTest, AnswerThreeIsRefusedOnlyForTheBitButtonsWrittenAddress)
{
    m_book.SetAnswer("X0010", 3);
    BitButtonRecord refused = WordButton();
    EXPECT_EQ(Run(refused, [](CPropertySheet&, HWND) {}, IDOK), IDCANCEL);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, LibraryString(s_resources, IDS_SEVA_FIRST_ADDRESS_TAG_REFUSED));

    m_book.SetAnswer("X0010", 1);
    m_book.SetAnswer("X0100", 3);
    BitButtonRecord word = WordButton();
    word.WordAddress() = kReadOnly;
    EXPECT_EQ(Run(word, [](CPropertySheet&, HWND) {}, IDOK), IDOK);

    m_book.SetAnswer("X0010", 3);
    BitCommandRecord command;
    command.OperationAddress() = kWritable;
    EXPECT_EQ(Run(command, [](CPropertySheet&, HWND) {}, IDOK), IDOK);
    EXPECT_EQ(command.OperationAddress(), kWritable);
    EXPECT_EQ(m_boxes.Count(), 1u);
}

// The Seva build refuses the device manager's station answer (4) with its message; an older build
// takes every positive answer, on the bit button and on the bit-write command alike.
TEST_F(ButtonGeneralPagesTest, AnOlderBuildTakesEveryPositiveAnswer)
{
    m_book.SetAnswer("X0010", 4);
    for (const StationRule& c : kStationRules)
    {
        UseSeriesLibrary(c.library);
        BitButtonRecord button = WordButton();
        BitCommandRecord command;
        command.OperationAddress() = kWritable;
        for (PartsRecord* part : {static_cast<PartsRecord*>(&button), static_cast<PartsRecord*>(&command)})
        {
            const size_t before = m_boxes.Count();
            EXPECT_EQ(Run(
                          *part, [](CPropertySheet&, HWND) {}, IDOK),
                      c.refused ? IDCANCEL : IDOK)
                << c.library << " " << part->m_TypeCode;
            ASSERT_EQ(m_boxes.Count() - before, c.refused ? 1u : 0u) << c.library << " " << part->m_TypeCode;
            if (c.refused)
            {
                EXPECT_EQ(m_boxes.Last().text, Message(TXT_MSG_ADDRESS_STATION_INVALID)) << part->m_TypeCode;
            }
        }
        EXPECT_EQ(button.OperationAddress(), kWritable) << c.library;
        EXPECT_EQ(command.OperationAddress(), kWritable) << c.library;
    }
}

// The bit-write command has no action 3: its items 3 and 4 stand for the actions 4 and 5, and a
// stored 3 opens on item 0 and is stored as 0.
TEST_F(ButtonGeneralPagesTest, TheBitWriteCommandMapsItsItemsToItsActions)
{
    const struct
    {
        int32_t stored;
        int item;
        int chosen;
        int32_t written;
    } cases[] = {{3, 0, -1, 0}, {4, 3, -1, 4}, {5, 4, -1, 5}, {0, 0, 3, 4}, {0, 0, 4, 5}};
    for (const auto& c : cases)
    {
        BitCommandRecord command;
        command.OperationCode() = c.stored;
        command.OperationAddress() = kWritable;
        command.WordAddress() = kWritable;
        int shown = -1;
        EXPECT_EQ(Run(command,
                      [&](CPropertySheet&, HWND page) {
                          shown = static_cast<int>(::SendDlgItemMessageA(page, IDC_BITCMD_ACTION, CB_GETCURSEL, 0, 0));
                          if (c.chosen >= 0)
                              Choose(page, IDC_BITCMD_ACTION, c.chosen);
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(shown, c.item) << "stored " << c.stored;
        EXPECT_EQ(command.OperationCode(), c.written) << "stored " << c.stored << ", chosen " << c.chosen;
    }
}

// The simple view shows General, View, Registered text and Comment; the detail view puts the
// Options page back before the Comment page (the trigger-condition page is not in this build). Back
// in the simple view OK asks message 5015: Cancel keeps the sheet with caption 38, OK resets what
// only the detail view edits and writes the simple view.
TEST_F(ButtonGeneralPagesTest, TheViewSwitchMovesThePagesAndTheSimpleViewResetsTheDetailSettings)
{
    BitButtonRecord button = WordButton();
    button.OperationCode() = 0;
    button.m_CommonAddressMode = 2;
    button.m_ReferenceHandle = kLamp;
    button.m_CheckOption = 1;
    button.m_FirstUserGroup = 3;
    button.m_Trigger.m_ConditionKind = 7;
    button.m_Trigger.m_SecondConditionKind = 9;
    button.OperationOption() = 9;
    int simplePages = 0;
    int detailPages = 0;
    std::string optionsBeforeComment;
    std::string caption;
    size_t boxesAfterCancel = 0;
    bool commentStaysActive = false;
    EXPECT_EQ(Run(button,
                  [&](CPropertySheet& sheet, HWND) {
                      simplePages = sheet.GetPageCount();
                      sheet.SetActivePage(simplePages - 1);
                      CPropertyPage* comment = sheet.GetActivePage();
                      Press(sheet, kExtraButton);
                      detailPages = sheet.GetPageCount();
                      commentStaysActive = sheet.GetActivePage() == comment && sheet.GetPageIndex(comment) == detailPages - 1;
                      Press(sheet, kExtraButton);
                      m_boxes.Queue(IDCANCEL);
                      Press(sheet, IDOK);
                      boxesAfterCancel = m_boxes.Count();
                      caption = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton));
                      m_boxes.Queue(IDOK);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(simplePages, 4);
    EXPECT_EQ(detailPages, 6) << "the trigger-condition and option pages join";
    EXPECT_TRUE(commentStaysActive) << "the active Comment page stays active, at the end";
    EXPECT_EQ(boxesAfterCancel, 1u);
    EXPECT_EQ(m_boxes.Boxes().front().text, Message(TXT_MSG_CONFIRM_SIMPLE_MODE));
    CString simpleCaption;
    FetchUiText(TXT_UI_SHOW_DETAIL_VIEW, simpleCaption);
    EXPECT_EQ(caption, static_cast<LPCSTR>(simpleCaption));
    EXPECT_EQ(button.m_CommonAddressMode, 0);
    EXPECT_EQ(button.m_ReferenceHandle, 0u);
    EXPECT_EQ(button.m_CheckOption, 0u);
    EXPECT_EQ(button.m_FirstUserGroup, 0u);
    EXPECT_EQ(button.m_Trigger.m_ConditionKind, 0u);
    EXPECT_EQ(button.m_Trigger.m_SecondConditionKind, 65u);
    EXPECT_EQ(button.OperationOption(), 1);
    EXPECT_EQ(button.m_CommentFlag, 0u);
}

// Apply checks, writes the record and hands it to the screen objects; a refused Apply hands nothing.
TEST_F(ButtonGeneralPagesTest, ApplyWritesTheRecordAndHandsItOn)
{
    BitButtonRecord button = WordButton();
    EXPECT_EQ(Run(button, [](CPropertySheet&, HWND page) { DialogDriver::SetControlText(page, IDC_BITBTN_NAME, "Pump"); },
                  kApplyNow),
              IDCANCEL);
    EXPECT_STREQ(button.m_KindName, "Pump");
    ASSERT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES).front(), 0u);

    BitButtonRecord refused = WordButton();
    EXPECT_EQ(Run(refused,
                  [](CPropertySheet&, HWND page) {
                      DialogDriver::SetControlText(page, IDC_BITBTN_NAME, "Valve");
                      DialogDriver::SetControlText(page, IDC_BITBTN_ADDRESS, "");
                  },
                  kApplyNow),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, Message(TXT_MSG_ADDRESS_EMPTY));
    EXPECT_NE(refused.m_KindName, "Valve");
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
}

// The name goes into an empty label text at once; a label text with content is overwritten only
// after the library's question is answered with OK.
TEST_F(ButtonGeneralPagesTest, TheNameCopyAsksBeforeOverwritingALabelText)
{
    const struct
    {
        const char* label;
        int answer;
        const char* after;
        size_t questions;
    } cases[] = {{"", 0, "Lamp 1", 0}, {"old", IDCANCEL, "old", 1}, {"old", IDOK, "Lamp 1", 1}};
    for (const auto& c : cases)
    {
        PrintButtonRecord button;
        button.m_OnStateText = c.label;
        button.m_TextSource = 0;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Run(button,
                      [&](CPropertySheet&, HWND page) {
                          DialogDriver::SetControlText(page, IDC_PRTBTN_NAME, "Lamp 1");
                          if (c.questions != 0)
                              m_boxes.Queue(c.answer);
                          Click(page, IDC_PRTBTN_COPY_FIRST);
                      },
                      IDCANCEL),
                  IDCANCEL);
        EXPECT_STREQ(button.m_OnStateText, c.after) << c.label << ", answer " << c.answer;
        EXPECT_EQ(m_boxes.Count() - before, c.questions) << c.label;
        if (c.questions != 0)
        {
            EXPECT_EQ(m_boxes.Last().text, LibraryString(s_resources, IDS_SEVA_CONFIRM_LABEL_OVERWRITE));
        }
    }
}

// Choosing the second print choice A turns choice B to 0 and clears and disables the option;
// choosing the first enables them again without checking anything. A record with choice A 1 opens
// with both disabled.
TEST_F(ButtonGeneralPagesTest, ThePrintChoicesAreWrittenByTheirClicks)
{
    PrintButtonRecord button;
    button.PrintMode() = 2;
    button.SecondPrintOption() = 1;
    bool optionEnabledAfterA1 = true;
    bool windowCheckedAfterA1 = true;
    bool optionEnabledAfterA0 = false;
    bool optionCheckedAfterA0 = true;
    EXPECT_EQ(Run(button,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_PRTBTN_CHOICE_A_ON);
                      optionEnabledAfterA1 = Enabled(page, IDC_PRTBTN_OPTION) || Enabled(page, IDC_PRTBTN_CHOICE_B_ON);
                      windowCheckedAfterA1 = Checked(page, IDC_PRTBTN_CHOICE_B_ON) || Checked(page, IDC_PRTBTN_OPTION);
                      Click(page, IDC_PRTBTN_CHOICE_A_OFF);
                      optionEnabledAfterA0 = Enabled(page, IDC_PRTBTN_OPTION) && Enabled(page, IDC_PRTBTN_CHOICE_B_ON);
                      optionCheckedAfterA0 = Checked(page, IDC_PRTBTN_OPTION);
                      Click(page, IDC_PRTBTN_CHOICE_A_ON);
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(optionEnabledAfterA1);
    EXPECT_FALSE(windowCheckedAfterA1);
    EXPECT_TRUE(optionEnabledAfterA0);
    EXPECT_FALSE(optionCheckedAfterA0);
    EXPECT_EQ(button.FirstPrintOption(), 1u);
    EXPECT_EQ(button.PrintMode(), 0u);
    EXPECT_EQ(button.SecondPrintOption(), 0u);

    bool disabledAtOpening = false;
    EXPECT_EQ(Run(button,
                  [&](CPropertySheet&, HWND page) {
                      disabledAtOpening = !Enabled(page, IDC_PRTBTN_OPTION) && !Enabled(page, IDC_PRTBTN_CHOICE_B_ON);
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_TRUE(disabledAtOpening);
}

// In each build the print button opened in its detail view has six pages with the Comment page last,
// and four once the details are hidden; an older build's template shows the page's note. Lamp mode 2
// with an empty address refuses OK with message 122.
TEST_F(ButtonGeneralPagesTest, EachBuildsPrintButtonShowsItsDetailPagesAndChecksItsLampAddress)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        const bool older = std::string(library).find("Lobi") == 0;
        PrintButtonRecord button;
        button.m_CommentFlag = 1;
        button.m_CommonAddressMode = 2;
        int detailPages = 0;
        int simplePages = 0;
        std::string lastPage, note;
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(button,
                      [&](CPropertySheet& sheet, HWND page) {
                          detailPages = sheet.GetPageCount();
                          lastPage = sheet.GetPage(detailPages - 1)->GetRuntimeClass()->m_lpszClassName;
                          note = ::GetDlgItem(page, IDC_OLDER_PRTBTN_NOTE) != nullptr ? ControlText(page, IDC_OLDER_PRTBTN_NOTE) : "<none>";
                          if (older)
                              WindowPicture::Save(sheet.GetSafeHwnd(), "older-print-button-general");
                          ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, kExtraButton, 0);
                          simplePages = sheet.GetPageCount();
                          ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, kExtraButton, 0);
                      },
                      IDOK),
                  IDCANCEL)
            << library;
        EXPECT_EQ(detailPages, 6) << library;
        EXPECT_EQ(lastPage, "CCommonCommentPPage") << library;
        EXPECT_EQ(simplePages, 4) << library;
        EXPECT_EQ(note, older ? UiTextOf(TXT_UI_PRINT_PAGE_NOTE) : "<none>") << library;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << library;
        EXPECT_EQ(m_boxes.Last().text, Message(TXT_MSG_ADDRESS_EMPTY)) << library;
    }
}

// Only lamp mode 2 checks the lamp address: empty, it refuses OK with message 122.
TEST_F(ButtonGeneralPagesTest, OnlyALampFromAnAddressChecksTheLampAddress)
{
    for (int32_t mode : {0, 1, 2})
    {
        PrintButtonRecord button;
        button.m_CommonAddressMode = mode;
        button.m_CommentFlag = 1;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Run(button, [](CPropertySheet&, HWND) {}, IDOK), mode == 2 ? IDCANCEL : IDOK) << "lamp mode " << mode;
        if (mode == 2)
            EXPECT_EQ(m_boxes.Last().text, Message(TXT_MSG_ADDRESS_EMPTY));
        else
            EXPECT_EQ(m_boxes.Count(), before);
        EXPECT_EQ(button.m_CommonAddressMode, mode);
    }
}

// The user setting decides whether the address fields take the input method while they have the
// focus; the name field always does.
TEST_F(ButtonGeneralPagesTest, TheAddressFieldsFollowTheInputMethodSetting)
{
    for (uint32_t setting : {0u, 1u})
    {
        m_imeSetting = setting;
        BitButtonRecord button;
        bool addressHasContext = false;
        bool nameHasContext = false;
        EXPECT_EQ(Run(button,
                      [&](CPropertySheet&, HWND page) {
                          for (auto [id, result] : {std::pair<int, bool*>{IDC_BITBTN_ADDRESS, &addressHasContext},
                                                    std::pair<int, bool*>{IDC_BITBTN_NAME, &nameHasContext}})
                          {
                              HWND field = ::GetDlgItem(page, id);
                              ::SetFocus(field);
                              HIMC context = ::ImmGetContext(field);
                              *result = context != nullptr;
                              if (context != nullptr)
                                  ::ImmReleaseContext(field, context);
                          }
                      },
                      IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(addressHasContext, setting == 1) << "setting " << setting;
        EXPECT_TRUE(nameHasContext) << "setting " << setting;
    }
}
} // namespace ButtonGeneralPagesTests
