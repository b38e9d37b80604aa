// The input Format page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll" on a
// NumInputRecord, with the installed font manager ("Seva\SevaFontManager.dll") answering its font
// requests and the installed message manager ("Seva\SevaMessageManager.dll") its messages, read from a
// recording serializer; the project database is a recording window. The font list and the
// font kind rule, the monochrome rule, second colour off with the view kind and the input modes, the
// message number with its preview, the point size; the record after OK, Apply and a refused OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/MessageManager/MessageMetricsRecord.h"
#include "CommonPages/CGroupNumericalCharacterInputFormatPPage.h"
#include "ObjectPages/Input/CNumericalCharacterInputFormatPPage.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "PartSheetPageFixture.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace InputFormatPageTests
{
constexpr const char* kPage = "CNumericalCharacterInputFormatPPage";
// The installed font manager's value fonts of the numerical input: 1, 34 and 66 (66 sized in points).
constexpr const char* kStandardFont = "Courier New 16";
constexpr const char* kLargeFont = "Arial 24";
constexpr const char* kPointFont = "Times New Roman 32";

std::vector<std::string> ListTexts(HWND page, int list)
{
    std::vector<std::string> texts;
    const LRESULT count = ::SendDlgItemMessageA(page, list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
    {
        char text[128] = {};
        ::SendDlgItemMessageA(page, list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.push_back(text);
    }
    return texts;
}

class InputFormatPageTest : public PartSheetPageFixture
{
protected:
    static void SetUpTestSuite()
    {
        PartSheetPageFixture::SetUpTestSuite();
        s_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
        s_messages = AfxLoadLibrary(InstalledFile("Seva\\SevaMessageManager.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        for (HINSTANCE library : {s_messages, s_fonts})
            if (library != nullptr)
                AfxFreeLibrary(library);
        s_fonts = s_messages = nullptr;
        PartSheetPageFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(s_fonts, nullptr);
        m_database.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PDB_IS_COLOUR_DISPLAY && message != WM_PDB_GET_TEXT_KIND)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = message == WM_PDB_IS_COLOUR_DISPLAY ? m_colourModel : m_languageKind;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        ASSERT_NE(s_messages, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_MESSAGE_MANAGER), nullptr);
        // the message file: 12 of one line, 27 of two, 31 of seven
        m_serializer.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_SER_LOAD_MESSAGE_FILE)
                return 0;
            auto* table = reinterpret_cast<ConditionListRecord*>(lParam);
            const std::pair<uint32_t, const char*> messages[] = {
                {12, "Pump"}, {27, "Tank\r\nlevel"}, {31, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7"}};
            for (const auto& entry : messages)
            {
                auto* label = new LabelTable;
                label->m_Number = entry.first;
                TextFontRecord item;
                item.m_Text = entry.second;
                label->SetItem(0, item);
                table->m_Elements.Add(TakeOwnership(label));
            }
            return 1;
        });
        RegisterSlot(SLOT_CURRENT_SERIALIZER, m_serializer.Handle());
        ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, 0, 0), 1);
    }

    // A numerical input in the detail view with its message shown, as the General page leaves it.
    static NumInputRecord DetailInput()
    {
        NumInputRecord input;
        input.m_CommentFlag = 1;
        input.m_LabelFlag = 1;
        return input;
    }

    static HINSTANCE s_fonts;
    static HINSTANCE s_messages;
    RecordingWindow m_database;
    RecordingWindow m_serializer;
    int32_t m_colourModel = 1;
    int32_t m_languageKind = 1;
};

HINSTANCE InputFormatPageTest::s_fonts = nullptr;
HINSTANCE InputFormatPageTest::s_messages = nullptr;

TEST(InputFormatPageSteps, TheMessageNumberStepsWithinOneTo32000)
{
    const struct
    {
        int number, delta, expected;
    } cases[] = {{5, 1, 6}, {5, -1, 4}, {1, -1, 1}, {31999, 1, 32000}, {32000, 1, 32000}, {32001, -1, 31999},
                 {40000, 1, 32000}, {-5, -1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CNumericalCharacterInputFormatPPage::SteppedMessageNumber(c.number, c.delta), c.expected)
            << c.number << " stepped by " << c.delta;
}

TEST_F(InputFormatPageTest, TheNumericalFontListOffersItsThreeFontsAndTheFontKindChoosesPointSizeOrMagnifications)
{
    NumInputRecord input;
    input.NumericalFontIdCopy() = 34;
    std::vector<std::string> names;
    std::string opened;
    struct Visibility
    {
        bool face, faceEnabled, pointSize, magnification;
    };
    std::vector<Visibility> shown;
    const int result = RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
        names = ListTexts(page, IDC_INFMT_FONT);
        opened = SelectedText(page, IDC_INFMT_FONT);
        for (const char* font : {kStandardFont, kLargeFont, kPointFont})
        {
            DialogDriver::ChooseListItem(page, IDC_INFMT_FONT, font);
            shown.push_back({Shown(page, IDC_INFMT_FACE), Enabled(page, IDC_INFMT_FACE), Shown(page, IDC_INFMT_POINT_SIZE),
                             Shown(page, IDC_INFMT_FIRST_MAGNIFICATION)});
        }
        EXPECT_EQ(ControlText(page, IDC_INFMT_SIZE_LABEL), UiTextOf(TXT_UI_INPUT_SIZE_POINTS));
        DialogDriver::SetControlText(page, IDC_INFMT_POINT_SIZE, "24");
    }, IDOK);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(names, (std::vector<std::string>{kStandardFont, kLargeFont, kPointFont}));
    EXPECT_EQ(opened, kLargeFont) << "the entry of the record's font id";
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].face && shown[0].faceEnabled && !shown[0].pointSize && shown[0].magnification) << "font 1";
    EXPECT_TRUE(!shown[1].face && shown[1].pointSize && !shown[1].magnification) << "font 34, of type 11";
    EXPECT_TRUE(!shown[2].face && shown[2].pointSize && !shown[2].magnification) << "a font sized in points";
    EXPECT_EQ(input.m_FontNumber, 2u) << "the list position";
    EXPECT_EQ(input.m_TextKindByte, 66);
    EXPECT_EQ(input.NumericalFontIdCopy(), 66);
    EXPECT_EQ(input.m_TextSize, 24);
}

// The installed font list's thirteenth entry is another font than the standard one: the standard font
// still opens chosen, its face offered at the record's place, and OK keeps the font and the face.
TEST_F(InputFormatPageTest, TheStandardFontOpensChosenWithTheRecordsFaceOfferedAndKept)
{
    constexpr uint32_t kFifthFace = 4;
    NumInputRecord input;
    input.NumericalFontIdCopy() = 1;
    input.m_TextKindByte = 1;
    input.m_FontNumber = 0;
    input.m_FontSizeCode = kFifthFace;
    std::string opened;
    int face = -1;
    bool faceEnabled = false;
    EXPECT_EQ(RunOnPage(
                  input, kPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      opened = SelectedText(page, IDC_INFMT_FONT);
                      face = static_cast<int>(::SendDlgItemMessageA(page, IDC_INFMT_FACE, CB_GETCURSEL, 0, 0));
                      faceEnabled = Enabled(page, IDC_INFMT_FACE);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(opened, kStandardFont);
    EXPECT_EQ(face, static_cast<int>(kFifthFace));
    EXPECT_TRUE(faceEnabled);
    EXPECT_EQ(input.NumericalFontIdCopy(), 1);
    EXPECT_EQ(input.m_TextKindByte, 1);
    EXPECT_EQ(input.m_FontNumber, 0u) << "the standard font's list position";
    EXPECT_EQ(input.m_FontSizeCode, kFifthFace);
}

TEST_F(InputFormatPageTest, OnAMonochromePanelASecondColourOtherThanBlackOrWhiteOpensAsWhite)
{
    const struct
    {
        int32_t colourModel;
        uint32_t second, expected;
    } cases[] = {{0, 0x00FF00, 0xFFFFFF}, {0, 0, 0}, {0, 0xFFFFFF, 0xFFFFFF}, {1, 0x00FF00, 0x00FF00}, {-1, 0x123456, 0x123456}};
    for (const auto& c : cases)
    {
        m_colourModel = c.colourModel;
        NumInputRecord input;
        input.m_SecondColour = c.second;
        input.FirstColour() = 0x0000FF;
        EXPECT_EQ(RunOnPage(input, kPage, [](CPropertySheet&, HWND) {}, IDOK), IDOK);
        EXPECT_EQ(input.m_SecondColour, c.expected) << "model " << c.colourModel << ", colour " << c.second;
        EXPECT_EQ(input.FirstColour(), 0x0000FFu);
    }
}

// View kind 1 clears and disables second colour off at every activation; back at view kind 0 the next
// activation sets it again.
TEST_F(InputFormatPageTest, SecondColourOffIsForcedOffByTheViewKindAndComesBackAtTheNextActivation)
{
    NumInputRecord input;
    input.m_AppearanceMode = 1;
    input.m_SecondColourOff = 1;
    bool checkedAtOne = true, enabledAtOne = true, checkedAtZero = false, enabledAtZero = false, secondEnabled = false;
    EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet& sheet, HWND page) {
                  checkedAtOne = Checked(page, IDC_INFMT_SECOND_COLOUR_OFF);
                  enabledAtOne = Enabled(page, IDC_INFMT_SECOND_COLOUR_OFF);
                  secondEnabled = Enabled(page, IDC_INFMT_SECOND_COLOUR);
                  EXPECT_EQ(input.m_SecondColourOff, 0u);
                  input.m_AppearanceMode = 0;
                  ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
                  ASSERT_TRUE(ShowPageOfClass(sheet, kPage));
                  page = sheet.GetActivePage()->GetSafeHwnd();
                  checkedAtZero = Checked(page, IDC_INFMT_SECOND_COLOUR_OFF);
                  enabledAtZero = Enabled(page, IDC_INFMT_SECOND_COLOUR_OFF);
              }, IDOK),
              IDOK);
    EXPECT_FALSE(checkedAtOne);
    EXPECT_FALSE(enabledAtOne);
    EXPECT_TRUE(secondEnabled);
    EXPECT_TRUE(checkedAtZero);
    EXPECT_TRUE(enabledAtZero);
    EXPECT_EQ(input.m_SecondColourOff, 1u);
}

// Input mode 1 leaves only the second colour, modes 2 and 3 only the first; neither keeps second
// colour off.
TEST_F(InputFormatPageTest, TheInputModeChoosesTheColoursAndTheFlagsThatStayUsable)
{
    const struct
    {
        uint32_t mode;
        bool off, first, second;
    } cases[] = {{0, true, true, false}, {1, false, false, true}, {2, false, true, false}, {3, false, true, false}};
    for (const auto& c : cases)
    {
        NumInputRecord input = DetailInput();
        input.InputMode() = c.mode;
        input.m_SecondColourOff = 1;
        bool off = false, first = false, second = false, offChecked = false;
        RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
            off = Enabled(page, IDC_INFMT_SECOND_COLOUR_OFF);
            offChecked = Checked(page, IDC_INFMT_SECOND_COLOUR_OFF);
            first = Enabled(page, IDC_INFMT_FIRST_COLOUR);
            second = Enabled(page, IDC_INFMT_SECOND_COLOUR);
        }, IDCANCEL);
        EXPECT_EQ(off, c.off) << "mode " << c.mode;
        EXPECT_EQ(offChecked, c.mode == 0) << "mode " << c.mode;
        EXPECT_EQ(first, c.first) << "mode " << c.mode;
        EXPECT_EQ(second, c.second) << "mode " << c.mode;
    }
}

TEST_F(InputFormatPageTest, AMessageNumberOutsideOneTo32000IsRefusedAndAGoodOneIsStoredWithItsSizeAndPreview)
{
    for (const char* number : {"0", "32001"})
    {
        NumInputRecord input = DetailInput();
        input.m_LabelMessageNumber = 7;
        m_boxes.SetDefaultAnswer(IDOK);
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
            DialogDriver::SetControlText(page, IDC_INFMT_MESSAGE_NUMBER, number);
        }, IDOK);
        EXPECT_NE(result, IDOK) << number;
        ASSERT_EQ(m_boxes.Count(), before + 1) << number;
        EXPECT_EQ(m_boxes.Last().text, UiTextOf(TXT_UI_INPUT_MESSAGE_NUMBER_RANGE));
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_EQ(input.m_LabelMessageNumber, 7u) << "a refused OK writes no message number";
    }
    NumInputRecord input = DetailInput();
    std::string preview;
    int sizeOfSeven = 0;
    EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
                  DialogDriver::SetControlText(page, IDC_INFMT_MESSAGE_NUMBER, "31");
                  sizeOfSeven = input.m_LabelByte;
                  DialogDriver::SetControlText(page, IDC_INFMT_MESSAGE_NUMBER, "27");
                  preview = ControlText(page, IDC_INFMT_MESSAGE_PREVIEW);
              }, IDOK),
              IDOK);
    EXPECT_EQ(sizeOfSeven, 4) << "seven lines are kept at four";
    EXPECT_EQ(preview, "Tank\r\nlevel");
    EXPECT_EQ(input.m_LabelMessageNumber, 27u);
    EXPECT_EQ(input.m_LabelFlag, 1u);
    EXPECT_EQ(input.m_LabelByte, 2) << "two lines";
}

// Typing is checked at once (200 is refused as it is typed), the range again on Apply (5 passes the
// typing but not the Apply); a good size is written at once and applied to the part.
TEST_F(InputFormatPageTest, ThePointSizeIsCheckedWhileTypingAndOnApply)
{
    NumInputRecord input;
    input.NumericalFontIdCopy() = 66;
    m_boxes.SetDefaultAnswer(IDOK);
    const std::string rangeText = [] {
        CString text;
        text.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), 8, 128);
        return std::string(text);
    }();
    std::vector<std::string> boxes;
    int appliedAtFive = -1;
    int writtenAtTwenty = 0;
    RunOnPage(input, kPage, [&](CPropertySheet& sheet, HWND page) {
        const size_t start = m_boxes.Count();
        DialogDriver::SetControlText(page, IDC_INFMT_POINT_SIZE, "200");
        DialogDriver::SetControlText(page, IDC_INFMT_POINT_SIZE, "5");
        EXPECT_EQ(m_boxes.Count(), start + 1) << "only 200 is refused while typing";
        m_screenObjects.Clear();
        ApplyNow(sheet);
        appliedAtFive = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        DialogDriver::SetControlText(page, IDC_INFMT_POINT_SIZE, "20");
        writtenAtTwenty = input.m_TextSize;
        for (const auto& box : m_boxes.Boxes())
            boxes.push_back(box.text);
        ApplyNow(sheet);
    }, IDCANCEL);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2], rangeText);
    EXPECT_EQ(boxes.back(), rangeText) << "5 refused on Apply";
    EXPECT_EQ(appliedAtFive, 0);
    EXPECT_EQ(writtenAtTwenty, 20);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1) << "20 applied";
}

// The older builds have no point sizes, and their font manager knows none of the inputs' value fonts, which
// the current layout keeps by a size: the list offers the standard font, with its magnifications, and the
// record's size (one the Seva build refuses) passes Apply unchanged.
TEST_F(InputFormatPageTest, AnOlderBuildOffersTheStandardFontByMagnification)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    ASSERT_NE(UseInstalledManager(SLOT_FONT_MANAGER, "Lobi\\LobiFontManager.dll"), nullptr);
    NumInputRecord input;
    input.NumericalFontIdCopy() = 1;
    input.m_TextSize = 5;
    std::vector<std::string> names;
    bool pointSize = true, magnification = false;
    const size_t before = m_boxes.Count();
    const int result = RunOnPage(
        input, kPage,
        [&](CPropertySheet&, HWND page)
        {
            names = ListTexts(page, IDC_INFMT_FONT);
            pointSize = Shown(page, IDC_INFMT_POINT_SIZE) || Shown(page, IDC_INFMT_POINT_SIZE_SPIN);
            magnification = Shown(page, IDC_INFMT_FIRST_MAGNIFICATION);
        },
        IDOK);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(names, std::vector<std::string>{kStandardFont});
    EXPECT_FALSE(pointSize);
    EXPECT_TRUE(magnification);
    EXPECT_EQ(m_boxes.Count(), before) << "no size refused";
    EXPECT_EQ(input.m_TextSize, 5) << "the size is left as it is";
}

// The older libraries' six magnifications: each stored code opens on its entry (a code the list lacks
// on the single size) and is stored back through the list; the last entry stores 8.
TEST_F(InputFormatPageTest, AnOlderBuildMapsTheMagnificationCodesThroughItsSixEntries)
{
    const struct
    {
        uint32_t code;
        int shown;
        uint32_t stored;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4},
                 {5, 1, 1}, {6, 1, 1}, {7, 1, 1}, {8, 5, 8}, {99, 1, 1}};
    for (const char* library : {"Mivo\\MivoDlg.dll", "Tavo\\TavoDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            NumInputRecord input;
            input.m_HorizontalMagnification = c.code;
            input.m_VerticalMagnification = c.code;
            LRESULT shown[2] = {-1, -1}, entries = 0;
            EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
                shown[0] = ::SendDlgItemMessageA(page, IDC_INFMT_FIRST_MAGNIFICATION, CB_GETCURSEL, 0, 0);
                shown[1] = ::SendDlgItemMessageA(page, IDC_INFMT_SECOND_MAGNIFICATION, CB_GETCURSEL, 0, 0);
                entries = ::SendDlgItemMessageA(page, IDC_INFMT_FIRST_MAGNIFICATION, CB_GETCOUNT, 0, 0);
            }, IDOK), IDOK) << library << " code " << c.code;
            EXPECT_EQ(entries, 6) << library;
            EXPECT_EQ(shown[0], c.shown) << library << " code " << c.code;
            EXPECT_EQ(shown[1], c.shown) << library << " code " << c.code;
            EXPECT_EQ(input.m_HorizontalMagnification, c.stored) << library << " code " << c.code;
            EXPECT_EQ(input.m_VerticalMagnification, c.stored) << library << " code " << c.code;
        }
        NumInputRecord chosen;
        EXPECT_EQ(RunOnPage(chosen, kPage, [&](CPropertySheet&, HWND page) {
            ::SendDlgItemMessageA(page, IDC_INFMT_FIRST_MAGNIFICATION, CB_SETCURSEL, 5, 0);
        }, IDOK), IDOK) << library;
        EXPECT_EQ(chosen.m_HorizontalMagnification, 8u) << library;
    }
}

// A character input offers the key fonts of every entry but the font manager's last two (the value
// fonts 34 and 66 are left out); in the detail view it may take an address of its own, checked and
// stored under address kind 6; the simple view hides and empties it.
TEST_F(InputFormatPageTest, ACharacterInputOffersTheKeyFontsAndInTheDetailViewAnAddressOfItsOwn)
{
    KeepStoredAddresses(0x900);
    m_boxes.SetDefaultAnswer(IDOK);
    for (int32_t languageKind : {0, 1})
    {
        m_languageKind = languageKind;
        ChrInputRecord input;
        input.CharacterFontId() = 7;
        std::vector<std::string> names;
        std::string opened;
        EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
                      names = ListTexts(page, IDC_INFMT_FONT);
                      opened = SelectedText(page, IDC_INFMT_FONT);
                  }, IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(names.size(), 5u) << "fonts 1, 2, 6, 7 and 8";
        EXPECT_EQ(std::count(names.begin(), names.end(), kLargeFont), 0) << "font 34 is among the last two";
        EXPECT_EQ(opened, "MS Gothic 24") << "font 7";
    }

    ChrInputRecord empty;
    empty.m_CommentFlag = 1;
    const size_t before = m_boxes.Count();
    EXPECT_NE(RunOnPage(empty, kPage, [](CPropertySheet&, HWND page) { Click(page, IDC_INFMT_OWN_ADDRESS_USED); }, IDOK),
              IDOK);
    ASSERT_EQ(m_boxes.Count(), before + 1);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    EXPECT_EQ(empty.OwnAddressUsed(), 0u) << "a refused OK writes nothing";

    ChrInputRecord detail;
    detail.m_CommentFlag = 1;
    bool editEnabled = false;
    EXPECT_EQ(RunOnPage(detail, kPage, [&](CPropertySheet&, HWND page) {
                  Click(page, IDC_INFMT_OWN_ADDRESS_USED);
                  editEnabled = Enabled(page, IDC_INFMT_OWN_ADDRESS);
                  DialogDriver::SetControlText(page, IDC_INFMT_OWN_ADDRESS, "D300");
              }, IDOK),
              IDOK);
    EXPECT_TRUE(editEnabled);
    EXPECT_EQ(detail.OwnAddressUsed(), 1u);
    ASSERT_FALSE(m_stored.empty());
    EXPECT_EQ(m_stored.back(), "6:D300");
    EXPECT_EQ(detail.OwnAddressHandle(), 0x900u + static_cast<uint32_t>(m_stored.size()) - 1);

    ChrInputRecord simple;
    simple.OwnAddressUsed() = 1;
    simple.OwnAddressHandle() = detail.OwnAddressHandle();
    bool shown = true;
    std::string text = "?";
    EXPECT_EQ(RunOnPage(simple, kPage, [&](CPropertySheet&, HWND page) {
                  shown = Shown(page, IDC_INFMT_OWN_ADDRESS_USED) || Shown(page, IDC_INFMT_OWN_ADDRESS);
                  text = ControlText(page, IDC_INFMT_OWN_ADDRESS);
              }, IDOK),
              IDOK);
    EXPECT_FALSE(shown);
    EXPECT_EQ(text, "");
    EXPECT_EQ(simple.OwnAddressUsed(), 0u);
    EXPECT_EQ(simple.OwnAddressHandle(), 0u);
}

// The numerical input's screen file record has no own address: its page offers none, in the detail
// view of every build, beside the message it does offer.
TEST_F(InputFormatPageTest, TheNumericalInputOffersNoOwnAddress)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll", "Brax\\BraxDlg.dll"})
    {
        UseSeriesLibrary(library);
        NumInputRecord input;
        input.m_CommentFlag = 1;
        bool ownAddress = true;
        bool message = false;
        EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
                      ownAddress = Shown(page, IDC_INFMT_OWN_ADDRESS_USED) || Shown(page, IDC_INFMT_OWN_ADDRESS) ||
                                   Shown(page, IDC_INFMT_OWN_ADDRESS_BROWSE);
                      message = Shown(page, IDC_INFMT_SHOW_MESSAGE);
                  }, IDCANCEL),
                  IDCANCEL)
            << library;
        EXPECT_FALSE(ownAddress) << library;
        EXPECT_TRUE(message) << library << ": the detail view";
    }
}

// The Rask build offers both inputs the five fonts 1, 2, 6, 7 and 8 (font 2 first for text kind 0),
// has no point size, stores the magnifications whatever the font, and registers the character input's
// own address under request kind 2.
TEST_F(InputFormatPageTest, TheRaskBuildOffersFiveFontsWithoutPointSizes)
{
    for (int32_t languageKind : {0, 1})
    {
        m_languageKind = languageKind;
        ChrInputRecord keys;
        std::vector<std::string> keyFonts;
        RunOnPage(keys, kPage, [&](CPropertySheet&, HWND page) { keyFonts = ListTexts(page, IDC_INFMT_FONT); }, IDCANCEL);
        ASSERT_EQ(keyFonts.size(), 5u) << "the Seva character input's fonts 1, 2, 6, 7 and 8";

        UseSeriesLibrary("Rask\\RaskDlg.dll");
        for (bool character : {false, true})
        {
            std::unique_ptr<DataPartsRecord> input;
            if (character)
                input = std::make_unique<ChrInputRecord>();
            else
                input = std::make_unique<NumInputRecord>();
            input->m_TextSize = 5;
            std::vector<std::string> names;
            bool pointSize = true;
            EXPECT_EQ(RunOnPage(*input, kPage, [&](CPropertySheet&, HWND page) {
                          names = ListTexts(page, IDC_INFMT_FONT);
                          DialogDriver::ChooseListItem(page, IDC_INFMT_FONT, keyFonts[4].c_str());
                          pointSize = Shown(page, IDC_INFMT_POINT_SIZE) || Shown(page, IDC_INFMT_POINT_SIZE_SPIN);
                          ::SendDlgItemMessageA(page, IDC_INFMT_FIRST_MAGNIFICATION, CB_SETCURSEL, 3, 0);
                      }, IDOK),
                      IDOK)
                << languageKind << " " << character;
            EXPECT_EQ(names, keyFonts) << languageKind << " " << character;
            EXPECT_FALSE(pointSize) << character;
            EXPECT_EQ(input->m_TextSize, 5) << character << ": no point size written";
            EXPECT_EQ(input->m_HorizontalMagnification, 3u) << character;
        }
        UseSeriesLibrary("Seva\\SevaDlg.dll");
    }

    UseSeriesLibrary("Rask\\RaskDlg.dll");
    KeepStoredAddresses(0x900);
    ChrInputRecord detail;
    detail.m_CommentFlag = 1;
    EXPECT_EQ(RunOnPage(detail, kPage, [&](CPropertySheet&, HWND page) {
                  Click(page, IDC_INFMT_OWN_ADDRESS_USED);
                  DialogDriver::SetControlText(page, IDC_INFMT_OWN_ADDRESS, "D300");
              }, IDOK),
              IDOK);
    ASSERT_FALSE(m_stored.empty());
    EXPECT_EQ(m_stored.back(), "2:D300");
}

// The sheet's view switch with the Format page active: the page follows the General page's new view.
// It offers no masking box (the input's records keep no masking flag) and leaves the record's flag as
// it was.
TEST_F(InputFormatPageTest, TheViewSwitchShowsTheDetailControlsOfTheActiveFormatPage)
{
    NumInputRecord input;
    input.ExtraFlag() = 1;
    bool simpleMessage = true, detailMessage = false;
    EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet& sheet, HWND page) {
                  simpleMessage = Shown(page, IDC_INFMT_SHOW_MESSAGE);
                  ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(100, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), 100)));
                  page = sheet.GetActivePage()->GetSafeHwnd();
                  detailMessage = Shown(page, IDC_INFMT_SHOW_MESSAGE);
                  Click(page, IDC_INFMT_SHOW_MESSAGE);
                  DialogDriver::SetControlText(page, IDC_INFMT_MESSAGE_NUMBER, "12");
              }, IDOK),
              IDOK);
    EXPECT_FALSE(simpleMessage);
    EXPECT_TRUE(detailMessage);
    EXPECT_EQ(input.m_CommentFlag, 1u);
    EXPECT_EQ(input.m_LabelFlag, 1u);
    EXPECT_EQ(input.m_LabelMessageNumber, 12u);
    EXPECT_EQ(input.ExtraFlag(), 1u);
}

// A font manager whose list is shorter than the rules read: no entry is read past its end, the standard
// font is chosen by its own entry, a character list of nothing is left without selection, and OK keeps
// the record's font ids. Damaged list positions open without a selection and are kept.
TEST_F(InputFormatPageTest, AShortFontListAndDamagedPositionsOpenWithoutSelectionAndKeepTheRecord)
{
    std::vector<uint8_t> ids = {1, 34, 66};
    RecordingWindow fonts([&ids](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_FONT_GET_FONT_LIST)
            return 0;
        auto* list = reinterpret_cast<CFontEntryList*>(lParam);
        for (uint8_t id : ids)
        {
            auto* entry = new FontEntry;
            entry->m_FirstText.Format("Font %d", id);
            entry->m_FontNumber = id;
            list->m_Entries.Add(entry);
        }
        return 1;
    });
    HWND installed = GetSlotWindow(SLOT_FONT_MANAGER);
    s_process->Table().RegisterSlot(SLOT_FONT_MANAGER, fonts.Handle());

    NumInputRecord numerical;
    numerical.NumericalFontIdCopy() = 1;
    numerical.m_TextKindByte = 1;
    numerical.m_FontNumber = 5;
    numerical.Placement() = 7;
    numerical.m_StyleWord = 9;
    numerical.m_FontSizeCode = 99;
    std::string numericalOpened, placement, sizeKind;
    std::vector<std::string> numericalNames, weights;
    RunOnPage(numerical, kPage, [&](CPropertySheet&, HWND page) {
        numericalNames = ListTexts(page, IDC_INFMT_FONT);
        weights = ListTexts(page, IDC_INFMT_SIZE_KIND);
        numericalOpened = SelectedText(page, IDC_INFMT_FONT);
        placement = SelectedText(page, IDC_INFMT_PLACEMENT);
        sizeKind = SelectedText(page, IDC_INFMT_SIZE_KIND);
    }, IDOK);

    ids = {1};
    ChrInputRecord character;
    character.CharacterFontId() = 1;
    std::vector<std::string> characterNames = {"?"};
    RunOnPage(character, kPage, [&](CPropertySheet&, HWND page) { characterNames = ListTexts(page, IDC_INFMT_FONT); },
              IDOK);
    s_process->Table().RegisterSlot(SLOT_FONT_MANAGER, installed);

    EXPECT_EQ(numericalNames, (std::vector<std::string>{"Font 1", "Font 34", "Font 66"}));
    EXPECT_EQ(numericalOpened, "Font 1") << "without a thirteenth entry, the standard font's own";
    EXPECT_EQ(placement, "<none>");
    EXPECT_EQ(sizeKind, "<none>");
    EXPECT_EQ(weights, (std::vector<std::string>{"Normal", "Heavy"})) << "the weight texts every value page shares";
    EXPECT_EQ(numerical.m_TextKindByte, 1);
    EXPECT_EQ(numerical.NumericalFontIdCopy(), 1);
    EXPECT_EQ(numerical.m_FontNumber, 0u) << "the standard font's list position";
    EXPECT_EQ(numerical.Placement(), 7u);
    EXPECT_EQ(numerical.m_StyleWord, 9u);
    EXPECT_EQ(numerical.m_FontSizeCode, 99u);
    EXPECT_TRUE(characterNames.empty()) << "a list of one entry has nothing before its last two";
    EXPECT_EQ(character.CharacterFontId(), 1);
}

// Without a keypad, option flag A keeps the second colour on; once the flag is cleared the next
// activation turns second colour off back on.
TEST_F(InputFormatPageTest, OptionFlagAWithoutAKeypadForcesSecondColourOffUntilItIsCleared)
{
    NumInputRecord input = DetailInput();
    input.m_KeypadKind = 1;
    input.OptionFlagA() = 1;
    input.m_SecondColourOff = 1;
    bool checkedWithA = true, checkedAfter = false;
    EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet& sheet, HWND page) {
                  checkedWithA = Checked(page, IDC_INFMT_SECOND_COLOUR_OFF);
                  input.OptionFlagA() = 0;
                  ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
                  ASSERT_TRUE(ShowPageOfClass(sheet, kPage));
                  checkedAfter = Checked(sheet.GetActivePage()->GetSafeHwnd(), IDC_INFMT_SECOND_COLOUR_OFF);
              }, IDCANCEL),
              IDCANCEL);
    EXPECT_FALSE(checkedWithA);
    EXPECT_TRUE(checkedAfter);
    EXPECT_EQ(input.m_SecondColourOff, 1u);
}

// The page's key table: Ctrl+A selects the whole text of the edit that has the focus.
TEST_F(InputFormatPageTest, CtrlASelectsTheWholeTextOfTheFocusedEdit)
{
    NumInputRecord input = DetailInput();
    input.m_LabelMessageNumber = 1234;
    DWORD selection = 0;
    BOOL translated = FALSE;
    RunOnPage(input, kPage, [&](CPropertySheet& sheet, HWND page) {
        HWND edit = ::GetDlgItem(page, IDC_INFMT_MESSAGE_NUMBER);
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 1, 1);
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        ::SetKeyboardState(keys);
        MSG key = {edit, WM_KEYDOWN, 'A', 0};
        translated = sheet.PreTranslateMessage(&key);
        keys[VK_CONTROL] = 0;
        ::SetKeyboardState(keys);
        selection = static_cast<DWORD>(::SendMessageA(edit, EM_GETSEL, 0, 0));
    }, IDCANCEL);
    EXPECT_TRUE(translated);
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), 4) << "all of \"1234\"";
}

// The colour buttons open the chooser only while they are usable: the second one waits for second
// colour off to be cleared. The chosen colours reach the record at OK.
TEST_F(InputFormatPageTest, TheColourButtonsTakeTheChoosersColourWhileTheyAreUsable)
{
    uint32_t chosen = 0x0000FF;
    int choosers = 0;
    RecordingWindow loader([&](UINT message, WPARAM code, LPARAM record) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || (code != 14 && code != 63))
            return 0;
        ++choosers;
        reinterpret_cast<StyledTextItemRecord*>(record)->m_TextItem.m_ColourValue = chosen;
        return 1;
    });
    RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    NumInputRecord input;
    input.m_SecondColourOff = 1;
    int choosersWhileOff = -1;
    EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
                  Click(page, IDC_INFMT_FIRST_COLOUR);
                  chosen = 0x00FF00;
                  ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_INFMT_SECOND_COLOUR, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_INFMT_SECOND_COLOUR)));
                  choosersWhileOff = choosers;
                  Click(page, IDC_INFMT_SECOND_COLOUR_OFF);
                  Click(page, IDC_INFMT_SECOND_COLOUR);
              }, IDOK),
              IDOK);
    EXPECT_EQ(choosersWhileOff, 1) << "the disabled second colour opens no chooser";
    EXPECT_EQ(choosers, 2);
    EXPECT_EQ(input.FirstColour(), 0x0000FFu);
    EXPECT_EQ(input.m_SecondColour, 0x00FF00u);
    EXPECT_EQ(input.m_SecondColourOff, 0u);
}

// The message button asks the message manager's browser (29) with the field's number; its answer 1138
// brings the chosen number into the field, any other answer leaves it.
TEST_F(InputFormatPageTest, TheMessageButtonTakesTheBrowsersChoice)
{
    std::vector<std::pair<int32_t, int32_t>> asked; // number and mode of each request
    LRESULT answer = MSGM_BROWSER_CHOSEN;
    RecordingWindow browser([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_MSGM_EDIT_MESSAGE || wParam != MSGM_EDIT_PICK)
            return 0;
        auto* request = reinterpret_cast<ConditionListRecord*>(lParam);
        asked.emplace_back(request->m_MessageNumber, request->GetMode());
        request->m_MessageNumber = 44;
        return answer;
    });
    HWND installed = GetSlotWindow(SLOT_MESSAGE_MANAGER);
    s_process->Table().RegisterSlot(SLOT_MESSAGE_MANAGER, browser.Handle());
    NumInputRecord input = DetailInput();
    input.m_LabelMessageNumber = 12;
    std::string chosen, kept;
    RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
        Click(page, IDC_INFMT_MESSAGE_EDIT);
        chosen = ControlText(page, IDC_INFMT_MESSAGE_NUMBER);
        answer = MSGM_BROWSER_CHANGED;
        DialogDriver::SetControlText(page, IDC_INFMT_MESSAGE_NUMBER, "12");
        Click(page, IDC_INFMT_MESSAGE_EDIT);
        kept = ControlText(page, IDC_INFMT_MESSAGE_NUMBER);
    }, IDCANCEL);
    s_process->Table().RegisterSlot(SLOT_MESSAGE_MANAGER, installed);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(12, 29));
    EXPECT_EQ(chosen, "44");
    EXPECT_EQ(kept, "12");
}

// The group sheet of the inputs (code 90) on merged records, whose fields hold -1 where the selected
// parts differ.
constexpr uint32_t kDiffers = 0xFFFFFFFFu;
constexpr const char* kGroupPage = "CGroupNumericalCharacterInputFormatPPage";

// Every field of the group input format page that a merged record can leave differing.
template <class Record> void MarkAllDiffering(Record& group)
{
    group.m_CommentFlag = 1; // the extended settings, where every control is in use
    group.m_StyleWord = kDiffers;
    group.m_FontSizeCode = kDiffers;
    group.m_HorizontalMagnification = kDiffers;
    group.m_VerticalMagnification = kDiffers;
    group.Placement() = kDiffers;
    group.FirstColour() = kDiffers;
    group.m_SecondColour = kDiffers;
    group.m_SecondColourOff = kDiffers;
    group.ExtraFlag() = kDiffers;
    group.OwnAddressUsed() = kDiffers;
    group.m_LabelFlag = kDiffers;
    group.m_LabelMessageNumber = kDiffers;
}

template <class Record> std::vector<uint32_t> DifferingFields(Record& group)
{
    return {group.m_StyleWord,       group.m_FontSizeCode, group.m_HorizontalMagnification, group.m_VerticalMagnification,
            group.Placement(),       group.FirstColour(),  group.m_SecondColour,            group.m_SecondColourOff,
            group.ExtraFlag(),       group.OwnAddressUsed(), group.m_LabelFlag,            group.m_LabelMessageNumber};
}

TEST(GroupInputFormatSteps, TheFontCodeListPutsCodeTwoFirstForTextKindZero)
{
    EXPECT_EQ(CGroupNumericalCharacterInputFormatPPage::FontCodeOrder(0), (std::vector<uint8_t>{2, 1, 6, 7, 8}));
    EXPECT_EQ(CGroupNumericalCharacterInputFormatPPage::FontCodeOrder(1), (std::vector<uint8_t>{1, 2, 6, 7, 8}));
    EXPECT_EQ(CGroupNumericalCharacterInputFormatPPage::FontCodeOrder(-1), (std::vector<uint8_t>{1, 2, 6, 7, 8}));
}

// Every field the parts do not share opens without a choice and stays -1 through page switches and
// OK, in a colour and in a black-and-white project, for both kinds.
TEST_F(InputFormatPageTest, TheGroupPageKeepsEveryDifferingField)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET;
    for (int32_t colourModel : {1, 0})
        for (bool character : {false, true})
        {
            m_colourModel = colourModel;
            NumInputRecord numerical;
            ChrInputRecord characters;
            DataPartsRecord& group = character ? static_cast<DataPartsRecord&>(characters) : numerical;
            character ? MarkAllDiffering(characters) : MarkAllDiffering(numerical);
            std::vector<std::string> lists;
            bool anyChecked = false;
            std::string number;
            EXPECT_EQ(RunOnPage(group, kGroupPage,
                                [&](CPropertySheet& sheet, HWND page) {
                                    for (int list : {IDC_INFMT_FACE, IDC_INFMT_SIZE_KIND, IDC_INFMT_FIRST_MAGNIFICATION,
                                                     IDC_INFMT_SECOND_MAGNIFICATION, IDC_INFMT_PLACEMENT})
                                        lists.push_back(SelectedText(page, list));
                                    for (int box : {IDC_INFMT_SECOND_COLOUR_OFF, IDC_INFMT_OWN_ADDRESS_USED,
                                                    IDC_INFMT_SHOW_MESSAGE})
                                        anyChecked = anyChecked || Checked(page, box);
                                    number = ControlText(page, IDC_INFMT_MESSAGE_NUMBER);
                                    DialogDriver::ShowPage(sheet, 0);
                                    ShowPageOfClass(sheet, kGroupPage);
                                },
                                IDOK),
                      IDOK)
                << "character " << character << " colour model " << colourModel;
            const std::string kind = std::string(character ? "character" : "numerical") + " colours " + std::to_string(colourModel);
            EXPECT_EQ(lists, std::vector<std::string>(5, "<none>")) << kind;
            EXPECT_FALSE(anyChecked) << kind;
            EXPECT_EQ(number, "") << kind;
            const std::vector<uint32_t> fields =
                character ? DifferingFields(characters) : DifferingFields(numerical);
            EXPECT_EQ(fields, std::vector<uint32_t>(fields.size(), kDiffers)) << kind;
        }
}

// The group page keeps the size kind as the input's own page does (1 and 2): a shared second kind
// shows its text, and the first chosen saves 1.
TEST_F(InputFormatPageTest, TheGroupPageShowsAndKeepsThePartsSizeKind)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET;
    NumInputRecord group;
    group.m_StyleWord = 2;
    std::string shown;
    EXPECT_EQ(RunOnPage(group, kGroupPage,
                        [&](CPropertySheet&, HWND page) {
                            shown = SelectedText(page, IDC_INFMT_SIZE_KIND);
                            ::SendDlgItemMessageA(page, IDC_INFMT_SIZE_KIND, CB_SETCURSEL, 0, 0);
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(shown, UiTextOf(TXT_UI_INPUT_SIZE_KIND_SECOND));
    EXPECT_EQ(group.m_StyleWord, 1u);
}

// In a black-and-white project a shared second colour other than black and white is written back as
// white; a magnification code no list position has shows the 1x position and is kept unless chosen.
TEST_F(InputFormatPageTest, TheGroupPageWhitensASharedColourAndKeepsAnUnlistedMagnification)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET;
    m_colourModel = 0;
    NumInputRecord group;
    group.m_SecondColour = 0x0000FF;
    group.m_HorizontalMagnification = 6;
    group.m_VerticalMagnification = 8;
    std::string horizontal, vertical;
    EXPECT_EQ(RunOnPage(group, kGroupPage,
                        [&](CPropertySheet&, HWND page) {
                            horizontal = SelectedText(page, IDC_INFMT_FIRST_MAGNIFICATION);
                            vertical = SelectedText(page, IDC_INFMT_SECOND_MAGNIFICATION);
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(horizontal, UiTextOf(TXT_UI_REGTEXT_MAGNIFY_1));
    EXPECT_EQ(vertical, UiTextOf(TXT_UI_REGTEXT_MAGNIFY_8));
    EXPECT_EQ(group.m_SecondColour, 0xFFFFFFu);
    EXPECT_EQ(group.m_HorizontalMagnification, 1u) << "the list shows 1x and writes its code";
    EXPECT_EQ(group.m_VerticalMagnification, 8u);
}

// The message number of parts that differ may stay empty with the message on; a number out of 1 to
// 32000 is refused with its text and the sheet stays; a typed number reaches every part.
TEST_F(InputFormatPageTest, TheGroupPagesMessageNumberCheck)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET;
    const struct
    {
        const char* typed;
        bool accepted;
        uint32_t saved;
    } cases[] = {{"", true, kDiffers}, {"32001", false, kDiffers}, {"250", true, 250}};
    for (const auto& c : cases)
    {
        NumInputRecord group;
        group.m_CommentFlag = 1;
        group.m_LabelFlag = kDiffers;
        group.m_LabelMessageNumber = kDiffers;
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(group, kGroupPage,
                                     [&](CPropertySheet&, HWND page) {
                                         Click(page, IDC_INFMT_SHOW_MESSAGE);
                                         DialogDriver::SetControlText(page, IDC_INFMT_MESSAGE_NUMBER, c.typed);
                                     },
                                     IDOK);
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.typed;
        EXPECT_EQ(m_boxes.Count() - before, c.accepted ? 0u : 1u) << c.typed;
        if (!c.accepted && m_boxes.Count() > before)
        {
            EXPECT_EQ(m_boxes.Last().text, UiTextOf(TXT_UI_VALUE_MESSAGE_NUMBER_RANGE));
        }
        EXPECT_EQ(group.m_LabelMessageNumber, c.saved) << c.typed;
        EXPECT_EQ(group.m_LabelFlag, c.accepted ? 1u : kDiffers) << c.typed;
    }
}

// The character input's own address: checked with an empty address it is refused unless the parts
// already take their text from an address, which they then keep.
TEST_F(InputFormatPageTest, TheGroupPagesEmptyOwnAddress)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET;
    for (uint32_t used : {0u, 1u})
    {
        ChrInputRecord group;
        group.m_CommentFlag = 1;
        group.OwnAddressUsed() = used;
        group.OwnAddressHandle() = 77;
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(group, kGroupPage,
                                     [&](CPropertySheet&, HWND page) {
                                         if (!Checked(page, IDC_INFMT_OWN_ADDRESS_USED))
                                             Click(page, IDC_INFMT_OWN_ADDRESS_USED);
                                         DialogDriver::SetControlText(page, IDC_INFMT_OWN_ADDRESS, "");
                                     },
                                     IDOK);
        EXPECT_EQ(result, used == 1 ? IDOK : IDCANCEL) << "used " << used;
        EXPECT_EQ(m_boxes.Count() - before, used == 1 ? 0u : 1u) << "used " << used;
        if (used == 0 && m_boxes.Count() > before)
        {
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
        }
        EXPECT_EQ(group.OwnAddressHandle(), 77u) << "used " << used;
    }
}

// A character input's font code 2 fixes the first font and disables the font list; code 1 frees it;
// with no code chosen the list stays fixed and the parts keep their codes.
TEST_F(InputFormatPageTest, TheGroupPagesFontCodeDecidesTheFontList)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET;
    const struct
    {
        uint8_t code;
        bool fontFree;
        bool chosen;
    } cases[] = {{2, false, true}, {1, true, true}, {0, false, false}};
    for (const auto& c : cases)
    {
        ChrInputRecord group;
        group.CharacterFontId() = c.code;
        group.m_FontSizeCode = 2;
        bool fontEnabled = !c.fontFree;
        int fontPosition = -2;
        std::string codeShown;
        EXPECT_EQ(RunOnPage(group, kGroupPage,
                            [&](CPropertySheet&, HWND page) {
                                fontEnabled = Enabled(page, IDC_INFMT_FACE);
                                fontPosition = static_cast<int>(::SendDlgItemMessageA(page, IDC_INFMT_FACE, CB_GETCURSEL, 0, 0));
                                codeShown = SelectedText(page, IDC_INFMT_FONT);
                            },
                            IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(fontEnabled, c.fontFree) << "code " << int(c.code);
        EXPECT_EQ(codeShown != "<none>", c.chosen) << "code " << int(c.code);
        EXPECT_EQ(fontPosition, c.code == 2 ? 0 : 2) << "code " << int(c.code);
        EXPECT_EQ(group.CharacterFontId(), c.code);
    }
}
} // namespace InputFormatPageTests
