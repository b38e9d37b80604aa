// The input Format page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll" on a
// NumInputRecord, with the installed font manager ("Seva\SevaFontManager.dll") answering its font
// requests; the project database and the message manager are recording windows. The font list and the
// font kind rule, the monochrome rule, second colour off with the view kind and the input modes, the
// message number with its preview, the point size; the record after OK, Apply and a refused OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CGroupNumericalCharacterInputFormatPPage.h"
#include "CNumericalCharacterInputFormatPPage.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/MessageMetricsRecord.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "PartSheetPageFixture.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace
{
// RunOnPage and ShowPageOfClass find a page of the sheet by its class name, so this text must
// match the class exactly.
constexpr const char* kPage = "CNumericalCharacterInputFormatPPage";
// The installed font manager's value fonts of the numerical input: 1, 34 and 66 (66 sized in points).
constexpr const char* kStandardFont = "Courier New 16";
constexpr const char* kLargeFont = "Arial 24";
constexpr const char* kPointFont = "Times New Roman 32";

// Reads the entries of a combo box in list order, so a test can compare both the texts and their
// positions. An empty list, or an error count of -1, gives an empty vector.
std::vector<std::string> ListTexts(HWND page, int list)
{
    std::vector<std::string> texts;
    const LRESULT count = ::SendDlgItemMessageA(page, list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
    {
        // The message copies the entry without being told the buffer's size, so an entry must fit
        // into 127 characters and its terminator. Zeroing the buffer each time keeps a failed read
        // from repeating the previous entry.
        char text[128] = {};
        ::SendDlgItemMessageA(page, list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.push_back(text);
    }
    return texts;
}

// Adds to the part sheet fixture what the format page asks of others: the installed font manager
// for the font list, a scripted project database for the colour model and a scripted message
// manager for line counts and previews. A test prepares a record, runs the sheet with RunOnPage,
// works the controls in the callback and then checks the record. Values read from controls are
// copied out in the callback, because the window is gone once the run ends.
class InputFormatPageTest : public PartSheetPageFixture
{
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base class's function of the same name, so the base must be
        // called by hand. The font module is loaded after it and freed before the base's teardown.
        PartSheetPageFixture::SetUpTestSuite();
        s_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_fonts != nullptr)
            AfxFreeLibrary(s_fonts);
        // The handle is static, so it is reset to keep a freed module from being taken for a
        // loaded one.
        s_fonts = nullptr;
        PartSheetPageFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // A module that failed to load for the suite is reported here, in each test that would
        // have needed it.
        ASSERT_NE(s_fonts, nullptr);
        // The script captures the fixture and reads m_colourModel when the request arrives, so a
        // test may change the model after SetUp as long as it does so before opening the page.
        m_database.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PDB_IS_COLOUR_DISPLAY)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = m_colourModel;
            // The answer 1 only says that the request was served; the colour model itself travels
            // through lParam.
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_messages.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_MSGM_GET_MESSAGE_METRICS)
            {
                // The line count is the last digit of the message number, so a test picks the
                // height by the number: message 27 has seven lines, message 250 has none.
                reinterpret_cast<MessageMetricsRecord*>(lParam)->m_LineCount = static_cast<int32_t>(wParam % 10);
                return 1;
            }
            if (message == WM_MSGM_GET_MESSAGE)
            {
                // The text contains the number, so the preview shows which message was asked for.
                reinterpret_cast<TextFontRecord*>(lParam)->m_Text.Format("Message %d", static_cast<int>(wParam));
                return 1;
            }
            return 0;
        });
        RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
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
    RecordingWindow m_database;
    RecordingWindow m_messages;
    // Model 0 is the monochrome project in these tests, while 1 and also -1 leave colours as they
    // are.
    int32_t m_colourModel = 1;
};

HINSTANCE InputFormatPageTest::s_fonts = nullptr;
} // namespace

TEST(InputFormatPageSteps, TheMessageNumberStepsWithinOneTo32000)
{
    const struct
    {
        // A number above the range counts as 32000 before the step is taken, so 32001 stepped by
        // -1 gives 31999 and not 32000, and 40000 stepped up stays at 32000.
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
    // The record starts on font 34, so the opening selection must be the second entry and not
    // simply the first one.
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
        // The order matters: the font sized in points comes last, so it is the one in force when
        // the size is typed and OK stores the record.
        for (const char* font : {kStandardFont, kLargeFont, kPointFont})
        {
            DialogDriver::ChooseListItem(page, IDC_INFMT_FONT, font);
            shown.push_back({Shown(page, IDC_INFMT_FACE), Enabled(page, IDC_INFMT_FACE), Shown(page, IDC_INFMT_POINT_SIZE),
                             Shown(page, IDC_INFMT_FIRST_MAGNIFICATION)});
        }
        // The label is read after the loop, when the chosen font is the one sized in points, and
        // so must speak of points.
        EXPECT_EQ(ControlText(page, IDC_INFMT_SIZE_LABEL), UiTextOf(TXT_UI_INPUT_SIZE_POINTS));
        DialogDriver::SetControlText(page, IDC_INFMT_POINT_SIZE, "24");
    }, IDOK);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(names, (std::vector<std::string>{kStandardFont, kLargeFont, kPointFont}));
    EXPECT_EQ(opened, kLargeFont) << "the entry of the record's font id";
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].face && shown[0].faceEnabled && !shown[0].pointSize && shown[0].magnification) << "font 1";
    EXPECT_TRUE(shown[1].face && !shown[1].faceEnabled && !shown[1].pointSize && shown[1].magnification) << "font 34";
    EXPECT_TRUE(!shown[2].face && shown[2].pointSize && !shown[2].magnification) << "a font sized in points";
    // The record holds the choice in two forms. The third entry gives position 2 here, while the
    // two fields below take the font's id, 66.
    EXPECT_EQ(input.m_FontNumber, 2u) << "the list position";
    EXPECT_EQ(input.m_TextKindByte, 66);
    EXPECT_EQ(input.NumericalFontIdCopy(), 66);
    EXPECT_EQ(input.m_TextSize, 24);
}

// The standard font takes its name from the font list's thirteenth entry, which the installed list
// holds under another name: no selection, and OK keeps the record's font.
TEST_F(InputFormatPageTest, TheStandardFontWhoseNameIsNotListedOpensWithoutSelectionAndKeepsTheRecordsFont)
{
    NumInputRecord input;
    input.NumericalFontIdCopy() = 1;
    input.m_TextKindByte = 1;
    // Position 0 belongs to id 1, so all three fields agree at the start, and any write made
    // without a selection would show in one of them.
    input.m_FontNumber = 0;
    std::string opened;
    EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) { opened = SelectedText(page, IDC_INFMT_FONT); },
                        IDOK),
              IDOK);
    // SelectedText gives this text for a list without a selection.
    EXPECT_EQ(opened, "<none>");
    EXPECT_EQ(input.NumericalFontIdCopy(), 1);
    EXPECT_EQ(input.m_TextKindByte, 1);
    EXPECT_EQ(input.m_FontNumber, 0u);
}

TEST_F(InputFormatPageTest, OnAMonochromePanelASecondColourOtherThanBlackOrWhiteOpensAsWhite)
{
    const struct
    {
        int32_t colourModel;
        // With model 0, green 0x00FF00 becomes white, while black and white pass unchanged. Models
        // 1 and -1 keep the colour as it is.
        uint32_t second, expected;
    } cases[] = {{0, 0x00FF00, 0xFFFFFF}, {0, 0, 0}, {0, 0xFFFFFF, 0xFFFFFF}, {1, 0x00FF00, 0x00FF00}, {-1, 0x123456, 0x123456}};
    for (const auto& c : cases)
    {
        // The model must be set before the run, because the page asks the database for it during
        // the run.
        m_colourModel = c.colourModel;
        NumInputRecord input;
        input.m_SecondColour = c.second;
        // The first colour is neither black nor white in any case, and it must survive even on the
        // monochrome panel: the rule touches the second colour alone.
        input.FirstColour() = 0x0000FF;
        // Nothing is touched on the page, so the change in the record comes from opening it and
        // pressing OK.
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
    // Each variable starts at the opposite of the expected result, so a callback that never ran
    // would fail the test.
    bool checkedAtOne = true, enabledAtOne = true, checkedAtZero = false, enabledAtZero = false, secondEnabled = false;
    EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet& sheet, HWND page) {
                  checkedAtOne = Checked(page, IDC_INFMT_SECOND_COLOUR_OFF);
                  enabledAtOne = Enabled(page, IDC_INFMT_SECOND_COLOUR_OFF);
                  secondEnabled = Enabled(page, IDC_INFMT_SECOND_COLOUR);
                  // The record is already cleared while the page is open, before any OK.
                  EXPECT_EQ(input.m_SecondColourOff, 0u);
                  // The change alone does not update the visible page. It takes effect when the
                  // page is left and activated again, which the next two steps do.
                  input.m_AppearanceMode = 0;
                  // A failed assertion inside the callback leaves only the callback; the run still
                  // goes on to its OK.
                  ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
                  ASSERT_TRUE(ShowPageOfClass(sheet, kPage));
                  // The handle is fetched again from the active page after the switch, so the
                  // checks below read the page now shown.
                  page = sheet.GetActivePage()->GetSafeHwnd();
                  checkedAtZero = Checked(page, IDC_INFMT_SECOND_COLOUR_OFF);
                  enabledAtZero = Enabled(page, IDC_INFMT_SECOND_COLOUR_OFF);
              }, IDOK),
              IDOK);
    EXPECT_FALSE(checkedAtOne);
    EXPECT_FALSE(enabledAtOne);
    EXPECT_TRUE(secondEnabled);
    // The box comes back checked although the record held 0 in the meantime, so the page itself
    // has to remember the earlier choice.
    EXPECT_TRUE(checkedAtZero);
    EXPECT_TRUE(enabledAtZero);
    EXPECT_EQ(input.m_SecondColourOff, 1u);
}

// Input mode 1 leaves only the second colour, modes 2 and 3 only the first; neither keeps the extra
// flag or second colour off.
TEST_F(InputFormatPageTest, TheInputModeChoosesTheColoursAndTheFlagsThatStayUsable)
{
    // In mode 0 the second colour is disabled for another reason than in modes 2 and 3: second
    // colour off is checked there and takes that colour out of use.
    const struct
    {
        uint32_t mode;
        bool extra, off, first, second;
    } cases[] = {{0, true, true, true, false}, {1, true, false, false, true}, {2, false, false, true, false},
                 {3, false, false, true, false}};
    for (const auto& c : cases)
    {
        NumInputRecord input = DetailInput();
        input.InputMode() = c.mode;
        // The flag is set for every mode, so an unchecked box in modes 1 to 3 shows that the mode
        // cleared it.
        input.m_SecondColourOff = 1;
        bool extra = false, off = false, first = false, second = false, offChecked = false;
        RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
            extra = Enabled(page, IDC_INFMT_EXTRA_FLAG);
            off = Enabled(page, IDC_INFMT_SECOND_COLOUR_OFF);
            offChecked = Checked(page, IDC_INFMT_SECOND_COLOUR_OFF);
            first = Enabled(page, IDC_INFMT_FIRST_COLOUR);
            second = Enabled(page, IDC_INFMT_SECOND_COLOUR);
        }, IDCANCEL);
        EXPECT_EQ(extra, c.extra) << "mode " << c.mode;
        EXPECT_EQ(off, c.off) << "mode " << c.mode;
        // Being disabled is not enough: in modes 1 to 3 the box must also lose its check mark.
        EXPECT_EQ(offChecked, c.mode == 0) << "mode " << c.mode;
        EXPECT_EQ(first, c.first) << "mode " << c.mode;
        EXPECT_EQ(second, c.second) << "mode " << c.mode;
    }
}

TEST_F(InputFormatPageTest, AMessageNumberOutsideOneTo32000IsRefusedAndAGoodOneIsStoredWithItsSizeAndPreview)
{
    // These are the nearest numbers outside the range at either end.
    for (const char* number : {"0", "32001"})
    {
        NumInputRecord input = DetailInput();
        // The 7 differs from both typed numbers, so any write by the refused OK would be seen.
        input.m_LabelMessageNumber = 7;
        // The refusal opens a message box, which needs an answer prepared in advance for the run
        // to continue.
        m_boxes.SetDefaultAnswer(IDOK);
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
            DialogDriver::SetControlText(page, IDC_INFMT_MESSAGE_NUMBER, number);
        }, IDOK);
        EXPECT_NE(result, IDOK) << number;
        ASSERT_EQ(m_boxes.Count(), before + 1) << number;
        EXPECT_EQ(m_boxes.Last().text, UiTextOf(TXT_UI_INPUT_MESSAGE_NUMBER_RANGE));
        // The type also carries the button bits, so it is masked down to the icon before
        // comparing.
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_EQ(input.m_LabelMessageNumber, 7u) << "a refused OK writes no message number";
    }
    NumInputRecord input = DetailInput();
    std::string preview;
    EXPECT_EQ(RunOnPage(input, kPage, [&](CPropertySheet&, HWND page) {
                  DialogDriver::SetControlText(page, IDC_INFMT_MESSAGE_NUMBER, "27");
                  // The preview is read straight after typing, so it must follow the number
                  // without waiting for OK or Apply.
                  preview = ControlText(page, IDC_INFMT_MESSAGE_PREVIEW);
              }, IDOK),
              IDOK);
    EXPECT_EQ(preview, "Message 27");
    EXPECT_EQ(input.m_LabelMessageNumber, 27u);
    EXPECT_EQ(input.m_LabelFlag, 1u);
    // The scripted manager reports 27 % 10 = 7 lines for this message, and the page limits the
    // stored count to 4.
    EXPECT_EQ(input.m_LabelByte, 4) << "seven lines are kept at four";
}

// Typing is checked at once (200 is refused as it is typed), the range again on Apply (5 passes the
// typing but not the Apply); a good size is written at once and applied to the part.
TEST_F(InputFormatPageTest, ThePointSizeIsCheckedWhileTypingAndOnApply)
{
    NumInputRecord input;
    // Font 66 is sized in points; with the other two fonts the size field would be hidden.
    input.NumericalFontIdCopy() = 66;
    m_boxes.SetDefaultAnswer(IDOK);
    // The expected text is built from the same format string the library uses, with the limits 8
    // and 128 filled in.
    const std::string rangeText = [] {
        CString text;
        text.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), 8, 128);
        return std::string(text);
    }();
    std::vector<std::string> boxes;
    // The start value -1 cannot be a count, so it shows whether the callback reached the Apply.
    int appliedAtFive = -1;
    int writtenAtTwenty = 0;
    RunOnPage(input, kPage, [&](CPropertySheet& sheet, HWND page) {
        // Boxes may have been counted earlier, so the typing is judged by the difference from
        // here.
        const size_t start = m_boxes.Count();
        DialogDriver::SetControlText(page, IDC_INFMT_POINT_SIZE, "200");
        DialogDriver::SetControlText(page, IDC_INFMT_POINT_SIZE, "5");
        EXPECT_EQ(m_boxes.Count(), start + 1) << "only 200 is refused while typing";
        // After this the count holds only what follows, so the 1 expected at the end belongs to
        // the second Apply alone.
        m_screenObjects.Clear();
        ApplyNow(sheet);
        appliedAtFive = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        DialogDriver::SetControlText(page, IDC_INFMT_POINT_SIZE, "20");
        // The record is read before the second Apply, which proves that a good size is written
        // while it is typed.
        writtenAtTwenty = input.m_TextSize;
        // The texts are copied before the second Apply, so the last two are the refusal of the
        // typed 200 and the refusal of 5 on Apply.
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

// The group sheet of the inputs (code 90) on merged records, whose fields hold -1 where the selected
// parts differ.
namespace
{
// This is -1 as the unsigned fields of the record hold it.
constexpr uint32_t kDiffers = 0xFFFFFFFFu;
constexpr const char* kGroupPage = "CGroupNumericalCharacterInputFormatPPage";

// Every field of the group input format page that a merged record can leave differing.
template <class Record> void MarkAllDiffering(Record& group)
{
    // This field is deliberately not among the differing ones, and DifferingFields leaves it out
    // as well.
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

// Returns the same twelve fields that MarkAllDiffering sets, so one comparison covers them all. A
// field added to one function has to be added to the other, or it goes unchecked or fails at once.
// Both are templates because they are used on the concrete record types of the two kinds of input.
template <class Record> std::vector<uint32_t> DifferingFields(Record& group)
{
    return {group.m_StyleWord,       group.m_FontSizeCode, group.m_HorizontalMagnification, group.m_VerticalMagnification,
            group.Placement(),       group.FirstColour(),  group.m_SecondColour,            group.m_SecondColourOff,
            group.ExtraFlag(),       group.OwnAddressUsed(), group.m_LabelFlag,            group.m_LabelMessageNumber};
}
} // namespace

TEST(GroupInputFormatSteps, TheFontCodeListPutsCodeTwoFirstForTextKindZero)
{
    EXPECT_EQ(CGroupNumericalCharacterInputFormatPPage::FontCodeOrder(0), (std::vector<uint8_t>{2, 1, 6, 7, 8}));
    EXPECT_EQ(CGroupNumericalCharacterInputFormatPPage::FontCodeOrder(1), (std::vector<uint8_t>{1, 2, 6, 7, 8}));
    // Parts whose text kinds differ pass -1 and get the same order as kind 1; kind 0 alone moves
    // code 2 to the front.
    EXPECT_EQ(CGroupNumericalCharacterInputFormatPPage::FontCodeOrder(-1), (std::vector<uint8_t>{1, 2, 6, 7, 8}));
}

// Every field the parts do not share opens without a choice and stays -1 through page switches and
// OK, in a colour and in a black-and-white project, for both kinds.
TEST_F(InputFormatPageTest, TheGroupPageKeepsEveryDifferingField)
{
    // The sheet code decides which sheet RunOnPage opens, so it must be changed from the part
    // sheet to the group sheet first.
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET;
    for (int32_t colourModel : {1, 0})
        for (bool character : {false, true})
        {
            m_colourModel = colourModel;
            // Both records exist in each round, but only the one chosen by the character flag is
            // marked, shown and checked.
            NumInputRecord numerical;
            ChrInputRecord characters;
            // The cast gives both branches the common base type, so the reference is bound to the
            // original record. Without it the two unrelated record types would have no common type
            // and the line would not compile.
            DataPartsRecord& group = character ? static_cast<DataPartsRecord&>(characters) : numerical;
            // The marking must go through the concrete records, because the template has to see
            // their own types and not the base.
            character ? MarkAllDiffering(characters) : MarkAllDiffering(numerical);
            std::vector<std::string> lists;
            bool anyChecked = false;
            std::string number;
            EXPECT_EQ(RunOnPage(group, kGroupPage,
                                [&](CPropertySheet& sheet, HWND page) {
                                    for (int list : {IDC_INFMT_FACE, IDC_INFMT_SIZE_KIND, IDC_INFMT_FIRST_MAGNIFICATION,
                                                     IDC_INFMT_SECOND_MAGNIFICATION, IDC_INFMT_PLACEMENT})
                                        lists.push_back(SelectedText(page, list));
                                    // A flag that differs must not show as checked, since that
                                    // would claim a setting the parts do not share.
                                    for (int box : {IDC_INFMT_SECOND_COLOUR_OFF, IDC_INFMT_EXTRA_FLAG,
                                                    IDC_INFMT_OWN_ADDRESS_USED, IDC_INFMT_SHOW_MESSAGE})
                                        anyChecked = anyChecked || Checked(page, box);
                                    number = ControlText(page, IDC_INFMT_MESSAGE_NUMBER);
                                    // Going to the first page and back makes the group page store
                                    // its controls and fill them again, and neither step may
                                    // replace a -1.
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
            // The expected vector takes its length from the result, so what is checked is that
            // each field still holds the marker.
            EXPECT_EQ(fields, std::vector<uint32_t>(fields.size(), kDiffers)) << kind;
        }
}

// In a black-and-white project a shared second colour other than black and white is written back as
// white; a magnification code no list position has shows the 1x position and is kept unless chosen.
TEST_F(InputFormatPageTest, TheGroupPageWhitensASharedColourAndKeepsAnUnlistedMagnification)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET;
    // Model 0 must be in place before the run, as the whitening of the second colour depends on
    // it.
    m_colourModel = 0;
    NumInputRecord group;
    group.m_SecondColour = 0x0000FF;
    // Code 6 has no entry in the list and code 8 has one. The first list therefore opens at 1x and
    // OK writes 1 over the 6, while the 8 is shown as itself and comes back unchanged.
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
        // For the refused number the record must still hold the marker, so a refusal may not write
        // even part of the input.
        uint32_t saved;
    } cases[] = {{"", true, kDiffers}, {"32001", false, kDiffers}, {"250", true, 250}};
    for (const auto& c : cases)
    {
        NumInputRecord group;
        group.m_CommentFlag = 1;
        // The show-message flag starts as differing, so the box opens unchecked and the single
        // click below turns it on, which OK then saves as 1.
        group.m_LabelFlag = kDiffers;
        group.m_LabelMessageNumber = kDiffers;
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(group, kGroupPage,
                                     [&](CPropertySheet&, HWND page) {
                                         Click(page, IDC_INFMT_SHOW_MESSAGE);
                                         DialogDriver::SetControlText(page, IDC_INFMT_MESSAGE_NUMBER, c.typed);
                                     },
                                     IDOK);
        // The refused sheet stays open until it is cancelled, so the run reports IDCANCEL and not
        // an error value.
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.typed;
        EXPECT_EQ(m_boxes.Count() - before, c.accepted ? 0u : 1u) << c.typed;
        if (!c.accepted && m_boxes.Count() > before)
            EXPECT_EQ(m_boxes.Last().text, UiTextOf(TXT_UI_VALUE_MESSAGE_NUMBER_RANGE));
        EXPECT_EQ(group.m_LabelMessageNumber, c.saved) << c.typed;
        // A refused OK leaves this flag differing too, although the box was clicked: the check
        // comes before any of the two fields is written.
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
        // The handle is a recognisable value that must be unchanged at the end of both rounds.
        group.OwnAddressHandle() = 77;
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(group, kGroupPage,
                                     [&](CPropertySheet&, HWND page) {
                                         // A click toggles the box, so it is made only when the
                                         // box is not yet checked. With used at 1 the page opens
                                         // checked, and a click would switch the address off.
                                         if (!Checked(page, IDC_INFMT_OWN_ADDRESS_USED))
                                             Click(page, IDC_INFMT_OWN_ADDRESS_USED);
                                         DialogDriver::SetControlText(page, IDC_INFMT_OWN_ADDRESS, "");
                                     },
                                     IDOK);
        EXPECT_EQ(result, used == 1 ? IDOK : IDCANCEL) << "used " << used;
        // The refusal shows exactly one message box, and the accepted case shows none.
        EXPECT_EQ(m_boxes.Count() - before, used == 1 ? 0u : 1u) << "used " << used;
        if (used == 0 && m_boxes.Count() > before)
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
        // Both rounds keep 77 for different reasons: with used at 0 the OK is refused and writes
        // nothing, and with used at 1 the empty field leaves the shared handle alone.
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
        // Code 0 matches no entry of the code list, so it stands for parts without a common
        // choice, and the list shows no selection.
        uint8_t code;
        bool fontFree;
        bool chosen;
    } cases[] = {{2, false, true}, {1, true, true}, {0, false, false}};
    for (const auto& c : cases)
    {
        ChrInputRecord group;
        group.CharacterFontId() = c.code;
        // Size code 2 corresponds to position 2 of the font list, which differs from the position
        // 0 forced by font code 2, so the two rules can be told apart.
        group.m_FontSizeCode = 2;
        // The start value is the opposite of what is expected, and the -2 below is neither a
        // position nor the -1 of an empty selection, so both show whether the callback ran.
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
        // With font code 2 the list must stand on its first entry in spite of the size code. With
        // codes 1 and 0 it shows position 2 from the record, even though it is disabled for code
        // 0.
        EXPECT_EQ(fontPosition, c.code == 2 ? 0 : 2) << "code " << int(c.code);
        EXPECT_EQ(group.CharacterFontId(), c.code);
    }
}
