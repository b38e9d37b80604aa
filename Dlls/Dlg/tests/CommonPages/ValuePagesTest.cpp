// The format page (numeric display, calendar) and the display page (selector switch, message display,
// message switch) in the part sheet (code 22) of the installed "Seva\SevaDlg.dll": the fonts each
// offers and selects, the point size against the magnifications, the alignments, the message controls
// of the detail view, their checks and what OK writes. The font manager and the message manager are
// recording windows with a small table of their own.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "CommonPages/CCommonFormatPPage.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "SlotTable.h"

namespace ValuePagesTests
{
constexpr char kFormatPage[] = "CCommonFormatPPage";
constexpr char kDisplayPage[] = "CCommonDisplayPPage";

struct TestFont
{
    const char* name;
    uint8_t code;
    uint8_t type;
};
// Positions 0 to 11 are label fonts (9 is sized in points); 12 is the standard value font (code 1),
// then the codes 34, 50 and 66.
const TestFont kFonts[] = {
    {"Label 2", 2, 1},   {"Label 3", 3, 1},   {"Label 4", 4, 1},   {"Label 5", 5, 1},      {"Label 6", 6, 1},
    {"Label 7", 7, 1},   {"Label 8", 8, 1},   {"Label 9", 9, 1},   {"Skipped 8", 10, 1},   {"Points", 21, 9},
    {"Skipped 10", 11, 1}, {"Skipped 11", 12, 1}, {"Standard", 1, 1}, {"Medium", 34, 1}, {"Bold", 50, 1},
    {"Large", 66, 1},
};

std::vector<std::string> Items(HWND page, int list)
{
    std::vector<std::string> items;
    const LRESULT count = ::SendDlgItemMessageA(page, list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
    {
        char text[128] = {};
        ::SendDlgItemMessageA(page, list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// Chooses the list's item as the user does: the selection, then the list's notification.
void Choose(HWND page, int list, const std::string& text)
{
    ASSERT_TRUE(DialogDriver::ChooseListItem(page, list, text)) << text;
}

void SelectPosition(HWND page, int list, int position)
{
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

void Arrow(HWND page, int spin, int delta)
{
    NMUPDOWN change = {};
    change.hdr.hwndFrom = ::GetDlgItem(page, spin);
    change.hdr.idFrom = static_cast<UINT_PTR>(spin);
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = delta;
    ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&change));
}

class ValuePagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_fonts.SetScript([](UINT message, WPARAM, LPARAM lParam) { return AnswerFonts(message, lParam); });
        m_messages.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerMessages(message, wParam, lParam); });
        RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    static LRESULT AnswerFonts(UINT message, LPARAM lParam)
    {
        if (message == WM_FONT_LIST_NAMES)
            for (const TestFont& font : kFonts)
                reinterpret_cast<CStringArray*>(lParam)->Add(font.name);
        if (message == WM_FONT_GET_FACE_NAMES)
            for (const char* face : {"Face 0", "Face 1", "Face 2", "Face 3", "Face 4"})
                reinterpret_cast<CStringArray*>(lParam)->Add(face);
        if (message == WM_FONT_GET_FONT_LIST)
            for (const TestFont& font : kFonts)
            {
                auto* entry = new FontEntry;
                entry->m_FirstText = font.name;
                entry->m_FontNumber = font.code;
                reinterpret_cast<CFontEntryList*>(lParam)->m_Entries.Add(entry);
            }
        if (message == WM_FONT_DESCRIBE_FONT_KIND)
        {
            auto& request = *reinterpret_cast<ScreenRecord*>(lParam);
            for (const TestFont& font : kFonts)
                if (font.code == PanelFontRequest::FontNumber(request))
                    PanelFontRequest::WriteFontType(request, font.type);
        }
        return message == WM_FONT_LIST_NAMES || message == WM_FONT_GET_FACE_NAMES || message == WM_FONT_GET_FONT_LIST ||
               message == WM_FONT_DESCRIBE_FONT_KIND;
    }

    // Message 5 has a longest line of ten characters, message 6 of two; the chooser answers 77.
    static LRESULT AnswerMessages(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_MSGM_GET_MESSAGE && (wParam == 5 || wParam == 6))
        {
            reinterpret_cast<TextFontRecord*>(lParam)->m_Text = wParam == 5 ? "Ab\r\n0123456789" : "AB";
            return 1;
        }
        if (message == WM_MSGM_EDIT_MESSAGE)
        {
            reinterpret_cast<ConditionTextRecord*>(lParam)->m_MessageNumber = 77;
            return 1138;
        }
        return 0;
    }

    RecordingWindow m_fonts;
    RecordingWindow m_messages;
};

// The calendar's General page chooses the fonts: modes 1 and 3, and 2 with the second number 1, offer
// the standard and the second font, where a record on the large font takes the first; the other modes
// all three, selected by the record's code (the standard font by the table's thirteenth name).
TEST_F(ValuePagesTest, TheFormatPagesFontListFollowsTheCalendarsModeAndTheRecordsFontCode)
{
    const struct
    {
        int32_t mode;
        int32_t second;
        uint8_t code;
        std::vector<std::string> items;
        std::string selected;
        uint8_t saved;
    } cases[] = {
        {0, 0, 66, {"Standard", "Medium", "Large"}, "Large", 66},
        {1, 0, 66, {"Standard", "Medium"}, "Standard", 1},
        {3, 0, 34, {"Standard", "Medium"}, "Medium", 34},
        {2, 1, 66, {"Standard", "Medium"}, "Standard", 1},
        {2, 0, 1, {"Standard", "Medium", "Large"}, "Standard", 1},
        {0, 0, 50, {"Standard", "Medium", "Large"}, "<none>", 0},
    };
    for (const auto& c : cases)
    {
        CalendarRecord calendar;
        calendar.FontCode() = c.code;
        std::vector<std::string> items;
        std::string selected;
        EXPECT_EQ(RunOnPage(
                      calendar, kFormatPage,
                      [&](CPropertySheet& sheet, HWND page) {
                          static_cast<CCommonFormatPPage*>(sheet.GetActivePage())->SetFontListMode(c.mode, c.second);
                          ::SendMessageA(page, WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
                          items = Items(page, IDC_FORMAT_FONT);
                          selected = SelectedText(page, IDC_FORMAT_FONT);
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(items, c.items) << "mode " << c.mode << " code " << int(c.code);
        EXPECT_EQ(selected, c.selected) << "mode " << c.mode << " code " << int(c.code);
        EXPECT_EQ(calendar.FontCode(), c.saved) << "mode " << c.mode << " code " << int(c.code);
    }
}

// Left for the Format page, the calendar's General page tells it the display's content and month
// form: the day of the week and the time offer two fonts, the date and the time three.
TEST_F(ValuePagesTest, TheCalendarsGeneralPageChoosesTheFormatPagesFonts)
{
    const struct
    {
        uint32_t content;
        size_t fonts;
    } cases[] = {{1, 2}, {2, 3}};
    for (const auto& c : cases)
    {
        CalendarRecord calendar;
        calendar.m_DisplayContent = c.content;
        std::vector<std::string> items;
        EXPECT_EQ(RunOnPage(calendar, kFormatPage, [&](CPropertySheet&, HWND page) { items = Items(page, IDC_FORMAT_FONT); }, IDOK),
                  IDOK);
        EXPECT_EQ(items.size(), c.fonts) << "content " << c.content;
    }
}

// A font other than the standard one is sized in points: the magnifications hide and the point size
// shows; OK writes the point size and the code. The standard font writes its magnifications, weight,
// alignment and panel-font choice.
TEST_F(ValuePagesTest, TheFormatPageSizesTheStandardFontByMagnificationAndTheOthersInPoints)
{
    NumDisplayRecord display;
    display.FontCode() = 1;
    display.m_TextSize = 20;
    bool magnificationShown = true, pointsShown = false;
    EXPECT_EQ(RunOnPage(
                  display, kFormatPage,
                  [&](CPropertySheet&, HWND page) {
                      EXPECT_TRUE(Shown(page, IDC_FORMAT_MAGNIFY_X));
                      EXPECT_FALSE(Shown(page, IDC_FORMAT_POINT_SIZE));
                      Choose(page, IDC_FORMAT_FONT, "Medium");
                      magnificationShown = Shown(page, IDC_FORMAT_MAGNIFY_X) || Shown(page, IDC_FORMAT_MAGNIFY_Y);
                      pointsShown = Shown(page, IDC_FORMAT_POINT_SIZE);
                      DialogDriver::SetControlText(page, IDC_FORMAT_POINT_SIZE, "36");
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(magnificationShown);
    EXPECT_TRUE(pointsShown);
    EXPECT_EQ(display.FontCode(), 34);
    EXPECT_EQ(display.m_TextSize, 36);
    EXPECT_EQ(display.m_FontNumber, 1u);

    EXPECT_EQ(RunOnPage(
                  display, kFormatPage,
                  [&](CPropertySheet&, HWND page) {
                      Choose(page, IDC_FORMAT_FONT, "Standard");
                      SelectPosition(page, IDC_FORMAT_MAGNIFY_X, 3);
                      SelectPosition(page, IDC_FORMAT_MAGNIFY_Y, 0);
                      SelectPosition(page, IDC_FORMAT_WEIGHT, 1);
                      SelectPosition(page, IDC_FORMAT_ALIGNMENT, 0);
                      SelectPosition(page, IDC_FORMAT_PANEL_FONT, 4);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(display.FontCode(), 1);
    EXPECT_EQ(display.m_HorizontalMagnification, 3u);
    EXPECT_EQ(display.m_VerticalMagnification, 0u);
    EXPECT_EQ(display.m_StyleWord, 2u);
    EXPECT_EQ(display.Placement(), 0u);
    EXPECT_EQ(display.PanelFontChoice(), 4u);
    EXPECT_EQ(display.m_TextSize, 36) << "the standard font keeps the point size";
}

// The older builds' format page has no font kinds (1020) and no point size: every font is sized by
// magnification, and the record's font kind, font number and point size (even one the Seva build
// refuses) are left as they are.
TEST_F(ValuePagesTest, OnlyTheSevaFormatPageChoosesAFontKind)
{
    const struct
    {
        const char* library;
        bool kinds;
        int result;
    } cases[] = {{"Seva\\SevaDlg.dll", true, IDCANCEL}, {"Lobi\\LobiDlg.dll", false, IDOK}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        NumDisplayRecord display;
        display.FontCode() = 34;
        display.m_TextSize = 5;
        display.m_FontNumber = 7;
        bool kindShown = !c.kinds, pointsShown = !c.kinds, magnificationShown = c.kinds;
        const int result = RunOnPage(
            display, kFormatPage,
            [&](CPropertySheet&, HWND page) {
                kindShown = Shown(page, IDC_FORMAT_FONT);
                pointsShown = Shown(page, IDC_FORMAT_POINT_SIZE);
                magnificationShown = Shown(page, IDC_FORMAT_MAGNIFY_X);
                if (!c.kinds)
                    SelectPosition(page, IDC_FORMAT_MAGNIFY_X, 3);
            },
            IDOK);
        EXPECT_EQ(kindShown, c.kinds) << c.library;
        EXPECT_EQ(pointsShown, c.kinds) << c.library;
        EXPECT_EQ(magnificationShown, !c.kinds) << c.library;
        EXPECT_EQ(result, c.result) << c.library << ": the Seva build refuses the size 5";
        if (c.kinds)
            continue;
        EXPECT_EQ(display.FontCode(), 34) << c.library;
        EXPECT_EQ(display.m_TextSize, 5) << c.library;
        EXPECT_EQ(display.m_FontNumber, 7u) << c.library;
        EXPECT_EQ(display.m_HorizontalMagnification, 3u) << c.library;
    }
}

// The point size: 200 is refused while typing (message 48 with 8 and 128), 5 passes while typing and
// is refused by the check at OK, with the focus in the field; nothing reaches the record.
TEST_F(ValuePagesTest, TheFormatPagesPointSizeIsCheckedWhileTypingAndAtOk)
{
    CString range;
    range.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), 8, 128);
    NumDisplayRecord display;
    display.FontCode() = 34;
    display.m_TextSize = 20;
    size_t afterTyping = 0;
    std::string active;
    const size_t before = m_boxes.Count();
    RunOnPage(
        display, kFormatPage,
        [&](CPropertySheet& sheet, HWND page) {
            DialogDriver::SetControlText(page, IDC_FORMAT_POINT_SIZE, "200");
            afterTyping = m_boxes.Count();
            DialogDriver::SetControlText(page, IDC_FORMAT_POINT_SIZE, "5");
            EXPECT_EQ(m_boxes.Count(), afterTyping) << "5 passes while typing";
            DialogDriver::PressSheetButton(sheet, IDOK);
            active = sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
        },
        IDCANCEL);
    EXPECT_EQ(afterTyping, before + 1);
    ASSERT_EQ(m_boxes.Count(), before + 2) << "OK refuses 5";
    EXPECT_EQ(m_boxes.Last().text, std::string(range));
    EXPECT_EQ(active, kFormatPage);
    EXPECT_EQ(display.m_TextSize, 20);
}

// A numeric display shows the message controls only in the detail view and keeps its message settings
// otherwise; there a number outside 1 to 32000 is refused with UI text 284; the message's longest line
// gives the line length (4 at most, 1 for an empty number); the chooser's answer fills the number.
TEST_F(ValuePagesTest, TheNumericDisplaysMessageIsOfferedInTheDetailViewAndChecked)
{
    NumDisplayRecord simple;
    simple.m_LabelFlag = 1;
    simple.m_LabelMessageNumber = 9;
    bool shown = true;
    EXPECT_EQ(RunOnPage(
                  simple, kFormatPage,
                  [&](CPropertySheet&, HWND page) {
                      shown = Shown(page, IDC_FORMAT_MESSAGE_ON) || Shown(page, IDC_FORMAT_MESSAGE_NUMBER);
                      Click(page, IDC_FORMAT_MESSAGE_ON);
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(shown);
    EXPECT_EQ(simple.m_LabelFlag, 1u);
    EXPECT_EQ(simple.m_LabelMessageNumber, 9u);

    for (const char* refused : {"0", "32001", ""})
    {
        NumDisplayRecord detail;
        detail.m_CommentFlag = 1;
        const size_t before = m_boxes.Count();
        RunOnPage(
            detail, kFormatPage,
            [&](CPropertySheet& sheet, HWND page) {
                EXPECT_TRUE(Shown(page, IDC_FORMAT_MESSAGE_NUMBER));
                Click(page, IDC_FORMAT_MESSAGE_ON);
                DialogDriver::SetControlText(page, IDC_FORMAT_MESSAGE_NUMBER, refused);
                DialogDriver::PressSheetButton(sheet, IDOK);
            },
            IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), before + 1) << refused;
        EXPECT_EQ(m_boxes.Last().text, UiTextOf(TXT_UI_VALUE_MESSAGE_NUMBER_RANGE)) << refused;
        EXPECT_EQ(detail.m_LabelFlag, 0u) << refused;
    }

    NumDisplayRecord detail;
    detail.m_CommentFlag = 1;
    int longLine = 0, shortLine = 0, empty = 0;
    std::string chosen, preview;
    EXPECT_EQ(RunOnPage(
                  detail, kFormatPage,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_FORMAT_MESSAGE_ON);
                      DialogDriver::SetControlText(page, IDC_FORMAT_MESSAGE_NUMBER, "5");
                      longLine = detail.m_LabelByte;
                      preview = ControlText(page, IDC_FORMAT_MESSAGE_PREVIEW);
                      DialogDriver::SetControlText(page, IDC_FORMAT_MESSAGE_NUMBER, "6");
                      shortLine = detail.m_LabelByte;
                      DialogDriver::SetControlText(page, IDC_FORMAT_MESSAGE_NUMBER, "");
                      empty = detail.m_LabelByte;
                      Click(page, IDC_FORMAT_MESSAGE_CHOOSE);
                      chosen = ControlText(page, IDC_FORMAT_MESSAGE_NUMBER);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(longLine, 4);
    EXPECT_EQ(preview, "Ab\r\n0123456789");
    EXPECT_EQ(shortLine, 2);
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(chosen, "77");
    EXPECT_EQ(detail.m_LabelFlag, 1u);
    EXPECT_EQ(detail.m_LabelMessageNumber, 77u);
}

// The display page: a message display drawn from two state pictures, or locked, takes no message
// option in the detail view and saves it as 0; unchecking the option saves it as 0 and leaves the option's
// value, which the page does not offer, as the record holds it.
TEST_F(ValuePagesTest, TheDisplayPagesMessageOptionFollowsTheViewKindAndTheLock)
{
    MessageDisplayRecord pictures;
    pictures.m_AppearanceMode = 1;
    pictures.m_MessageOption = 1;
    bool checked = true, enabled = true;
    EXPECT_EQ(RunOnPage(
                  pictures, kDisplayPage,
                  [&](CPropertySheet& sheet, HWND page) {
                      static_cast<CPartsObjectPSheet&>(sheet).m_ExtraButtonState = 1;
                      ::SendMessageA(page, WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
                      checked = Checked(page, IDC_DISPLAY_MESSAGE_OPTION);
                      enabled = Enabled(page, IDC_DISPLAY_MESSAGE_OPTION);
                  },
                  IDCANCEL),
              IDCANCEL); // the view page refuses a part without its two pictures
    EXPECT_FALSE(checked);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(pictures.m_MessageOption, 0u);

    // the message display's lock unchecks the option (and, unchecked, disables it)
    MessageDisplayRecord locked;
    locked.m_MessageDisplayLock = 1;
    locked.m_MessageOption = 1;
    bool lockedChecked = true;
    RunOnPage(
        locked, kDisplayPage,
        [&](CPropertySheet& sheet, HWND page) {
            static_cast<CPartsObjectPSheet&>(sheet).m_ExtraButtonState = 1;
            ::SendMessageA(page, WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
            lockedChecked = Checked(page, IDC_DISPLAY_MESSAGE_OPTION);
            ::SendMessageA(page, WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
            enabled = Enabled(page, IDC_DISPLAY_MESSAGE_OPTION);
        },
        IDCANCEL);
    EXPECT_FALSE(lockedChecked);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(locked.m_MessageOption, 0u);

    MessageSwitchRecord messages;
    TextBlockRecord first; // the Message page refuses OK without a first message
    first.m_Text = "first";
    messages.m_Entries.Add(first);
    messages.m_MessageOption = 1;
    messages.m_MessageOptionValue = 10;
    EXPECT_EQ(RunOnPage(
                  messages, kDisplayPage,
                  [&](CPropertySheet& sheet, HWND page)
                  {
                      static_cast<CPartsObjectPSheet&>(sheet).m_ExtraButtonState = 1;
                      ::SendMessageA(page, WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
                      Click(page, IDC_DISPLAY_MESSAGE_OPTION);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(messages.m_MessageOption, 0u);
    EXPECT_EQ(messages.m_MessageOptionValue, 10);
}

// The alignments: the spread item forces the fill item and locks the vertical list, left unlocks it;
// the placement option fixes top and centre; without a message source the fill item is offered.
TEST_F(ValuePagesTest, TheDisplayPagesAlignmentsFollowTheFillItemAndThePlacementOption)
{
    MessageSwitchRecord part;
    TextBlockRecord first; // the Message page refuses OK without a first message
    first.m_Text = "first";
    part.m_Entries.Add(first);
    part.m_VerticalAlignment = 8;
    part.m_HorizontalAlignment = 5;
    std::string vertical;
    bool lockedBySpread = false, freedByLeft = false;
    std::vector<std::string> horizontalItems;
    EXPECT_EQ(RunOnPage(
                  part, kDisplayPage,
                  [&](CPropertySheet&, HWND page) {
                      vertical = SelectedText(page, IDC_DISPLAY_VERTICAL);
                      lockedBySpread = !Enabled(page, IDC_DISPLAY_VERTICAL);
                      horizontalItems = Items(page, IDC_DISPLAY_HORIZONTAL);
                      Choose(page, IDC_DISPLAY_HORIZONTAL, UiTextOf(TXT_UI_REGTEXT_ALIGN_LEFT));
                      freedByLeft = Enabled(page, IDC_DISPLAY_VERTICAL);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(vertical, UiTextOf(TXT_UI_REGTEXT_ALIGN_FILL));
    EXPECT_TRUE(lockedBySpread);
    EXPECT_EQ(horizontalItems, (std::vector<std::string>{UiTextOf(TXT_UI_REGTEXT_ALIGN_LEFT),
                                                         UiTextOf(TXT_UI_REGTEXT_ALIGN_SPREAD),
                                                         UiTextOf(TXT_UI_VALUE_ALIGN_JUSTIFY)}));
    EXPECT_TRUE(freedByLeft);
    EXPECT_EQ(part.m_HorizontalAlignment, 0u);
    EXPECT_EQ(part.m_VerticalAlignment, 8u);

    MessageDisplayRecord placed;
    placed.m_VerticalAlignment = 4;
    placed.m_HorizontalAlignment = 2;
    EXPECT_EQ(RunOnPage(
                  placed, kDisplayPage,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_DISPLAY_PLACEMENT);
                      EXPECT_FALSE(Enabled(page, IDC_DISPLAY_VERTICAL));
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(placed.m_VerticalAlignment, 3u);
    EXPECT_EQ(placed.m_HorizontalAlignment, 1u);
    EXPECT_EQ(placed.m_PlacementOption, 1u);
}

// The font list leaves out the font manager's positions 8, 10 and 11, and the record keeps the chosen
// font's number (21), not its place in the list; a font sized in points hides the magnifications, shows
// the point size and locks the weight and the placement option.
TEST_F(ValuePagesTest, TheDisplayPagesPointSizedFontsLockTheWeightAndThePlacement)
{
    // The older builds have no point sizes: the font changes nothing else and the size is kept.
    const struct
    {
        const char* library;
        bool points;
        uint32_t fontNumber;
    } cases[] = {{"Seva\\SevaDlg.dll", true, 21}, {"Lobi\\LobiDlg.dll", false, 21}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        MessageDisplayRecord part;
        part.m_TextSize = 3;
        std::vector<std::string> fonts;
        bool magnification = c.points, points = !c.points, weight = c.points, placement = c.points;
        EXPECT_EQ(RunOnPage(
                      part, kDisplayPage,
                      [&](CPropertySheet&, HWND page) {
                          fonts = Items(page, IDC_DISPLAY_FONT);
                          Choose(page, IDC_DISPLAY_FONT, "Points");
                          magnification = Shown(page, IDC_DISPLAY_MAGNIFY_X);
                          points = Shown(page, IDC_DISPLAY_POINT_SIZE);
                          weight = Enabled(page, IDC_DISPLAY_WEIGHT);
                          placement = Enabled(page, IDC_DISPLAY_PLACEMENT);
                          if (c.points)
                              DialogDriver::SetControlText(page, IDC_DISPLAY_POINT_SIZE, "24");
                      },
                      IDOK),
                  IDOK)
            << c.library;
        ASSERT_EQ(fonts.size(), 13u) << c.library;
        EXPECT_EQ(fonts[8], "Points");
        EXPECT_EQ(fonts[9], "Standard");
        EXPECT_EQ(magnification, !c.points) << c.library;
        EXPECT_EQ(points, c.points) << c.library;
        EXPECT_EQ(weight, !c.points) << c.library;
        EXPECT_EQ(placement, !c.points) << c.library;
        EXPECT_EQ(part.m_FontNumber, c.fontNumber) << c.library;
        EXPECT_EQ(part.m_TextSize, c.points ? 24 : 3) << c.library;
    }
}

// The kinds: a calendar without a design has its font lists locked; a selector switch shows only the
// font controls, and OK leaves its label colours as they were.
TEST_F(ValuePagesTest, TheKindsDecideWhichFontAndColourControlsThePagesOffer)
{
    CalendarRecord calendar;
    calendar.m_AppearanceMode = 2;
    std::vector<bool> enabled;
    RunOnPage(
        calendar, kFormatPage,
        [&](CPropertySheet&, HWND page) {
            for (int id : {IDC_FORMAT_PANEL_FONT, IDC_FORMAT_WEIGHT, IDC_FORMAT_MAGNIFY_X, IDC_FORMAT_MAGNIFY_Y,
                           IDC_FORMAT_ALIGNMENT})
                enabled.push_back(Enabled(page, id));
        },
        IDCANCEL);
    EXPECT_EQ(enabled, std::vector<bool>(5, false));

    SelectorSwitchRecord selector;
    selector.OffTextColour() = 0x123456;
    selector.OnTextColour() = 0x654321;
    std::vector<bool> shown;
    EXPECT_EQ(RunOnPage(
                  selector, kDisplayPage,
                  [&](CPropertySheet&, HWND page) {
                      for (int id : {IDC_DISPLAY_FONT, IDC_DISPLAY_WEIGHT, IDC_DISPLAY_COLOUR, IDC_DISPLAY_VERTICAL,
                                     IDC_DISPLAY_HORIZONTAL, IDC_DISPLAY_PLACEMENT})
                          shown.push_back(Shown(page, id));
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(selector.OffTextColour(), 0x123456u);
    EXPECT_EQ(selector.OnTextColour(), 0x654321u);

    // The message switch's screen file body keeps no placement option, the message display's does: only
    // the display's page offers it, and OK leaves the switch's word as it was.
    MessageDisplayRecord display;
    MessageSwitchRecord messageSwitch;
    TextBlockRecord first; // the Message page refuses OK without a first message
    first.m_Text = "first";
    messageSwitch.m_Entries.Add(first);
    messageSwitch.m_PlacementOption = 7;
    bool displayOffers = false, switchOffers = true;
    RunOnPage(display, kDisplayPage, [&](CPropertySheet&, HWND page) { displayOffers = Shown(page, IDC_DISPLAY_PLACEMENT); },
              IDCANCEL);
    EXPECT_EQ(RunOnPage(
                  messageSwitch, kDisplayPage,
                  [&](CPropertySheet&, HWND page) { switchOffers = Shown(page, IDC_DISPLAY_PLACEMENT); }, IDOK),
              IDOK);
    EXPECT_TRUE(displayOffers);
    EXPECT_FALSE(switchOffers);
    EXPECT_EQ(messageSwitch.m_PlacementOption, 7u);
}

// In message mode the Seva display page also goes back to its first font, the older builds' page only
// disables the font list; a message display drawn from pictures takes no message option in the Seva
// build only (the older one keeps and offers it). Apply writes the page into the record.
TEST_F(ValuePagesTest, EachBuildsDisplayPageInMessageModeAndOverPictures)
{
    const struct
    {
        const char* library;
        bool firstFont;
        bool picturesUncounted;
    } cases[] = {{"Seva\\SevaDlg.dll", true, true}, {"Lobi\\LobiDlg.dll", false, false}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        MessageDisplayRecord messages;
        messages.m_TextSource = 1;
        messages.m_FontNumber = 3;
        LRESULT selected = -1;
        bool fontEnabled = true;
        const auto applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        RunOnPage(
            messages, kDisplayPage,
            [&](CPropertySheet&, HWND page)
            {
                selected = ::SendDlgItemMessageA(page, IDC_DISPLAY_FONT, CB_GETCURSEL, 0, 0);
                fontEnabled = Enabled(page, IDC_DISPLAY_FONT);
            },
            kSheetApplyNow);
        EXPECT_FALSE(fontEnabled) << c.library;
        // the font of number 3 is the list's second entry; the first entry's font is number 2
        EXPECT_EQ(selected, c.firstFont ? 0 : 1) << c.library;
        EXPECT_EQ(messages.m_FontNumber, c.firstFont ? 2u : 3u) << c.library;
        EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES) - applied, 1) << c.library;

        MessageDisplayRecord pictures;
        pictures.m_AppearanceMode = 1;
        pictures.SecondDesignNumber() = pictures.FirstDesignNumber() = 5;
        pictures.m_MessageOption = 1;
        bool checked = c.picturesUncounted, enabled = c.picturesUncounted;
        RunOnPage(
            pictures, kDisplayPage,
            [&](CPropertySheet& sheet, HWND page)
            {
                static_cast<CPartsObjectPSheet&>(sheet).m_ExtraButtonState = 1;
                ::SendMessageA(page, WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
                checked = Checked(page, IDC_DISPLAY_MESSAGE_OPTION);
                enabled = Enabled(page, IDC_DISPLAY_MESSAGE_OPTION);
            },
            kSheetApplyNow);
        EXPECT_EQ(checked, !c.picturesUncounted) << c.library;
        EXPECT_EQ(enabled, !c.picturesUncounted) << c.library;
        EXPECT_EQ(pictures.m_MessageOption, c.picturesUncounted ? 0u : 1u) << c.library;
    }
}

// The group sheet of the message parts (code 92), in the Seva build and in an older one: the display
// page on a merged record keeps every field the parts do not share, a magnification code no position
// has opens at 1x, and a chosen value reaches every part.
TEST_F(ValuePagesTest, TheGroupDisplayPageKeepsEveryDifferingField)
{
    constexpr uint32_t kDiffers = 0xFFFFFFFFu;
    m_sheetCode = DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET;
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
        for (bool choose : {false, true})
        {
            UseSeriesLibrary(library);
            MessageDisplayRecord group;
            group.m_CommentFlag = 1;
            group.m_FontNumber = kDiffers;
            group.m_StyleWord = kDiffers;
            group.m_HorizontalMagnification = 6;
            group.m_VerticalMagnification = kDiffers;
            group.m_VerticalAlignment = kDiffers;
            group.m_HorizontalAlignment = kDiffers;
            group.m_PlacementOption = kDiffers;
            group.m_ExtraDisplayOption = kDiffers;
            group.m_MessageOption = kDiffers;
            group.m_MessageOptionValue = 0xFF;
            std::vector<std::string> shown;
            bool anyChecked = true;
            EXPECT_EQ(RunOnPage(
                          group, "CGroupCommonDisplayPPage",
                          [&](CPropertySheet& sheet, HWND page)
                          {
                              for (int list :
                                   {IDC_DISPLAY_FONT, IDC_DISPLAY_WEIGHT, IDC_DISPLAY_MAGNIFY_X,
                                    IDC_DISPLAY_MAGNIFY_Y, IDC_DISPLAY_VERTICAL, IDC_DISPLAY_HORIZONTAL})
                                  shown.push_back(SelectedText(page, list));
                              anyChecked = Checked(page, IDC_DISPLAY_PLACEMENT) ||
                                           Checked(page, IDC_DISPLAY_MESSAGE_OPTION);
                              if (choose)
                              {
                                  ::SendDlgItemMessageA(page, IDC_DISPLAY_WEIGHT, CB_SETCURSEL, 1, 0);
                                  Click(page, IDC_DISPLAY_MESSAGE_OPTION);
                              }
                              DialogDriver::ShowPage(sheet, 0);
                              ShowPageOfClass(sheet, "CGroupCommonDisplayPPage");
                          },
                          IDOK),
                      IDOK)
                << library << " choose " << choose;
            EXPECT_EQ(shown, (std::vector<std::string>{"<none>", "<none>", UiTextOf(TXT_UI_REGTEXT_MAGNIFY_1),
                                                       "<none>", "<none>", "<none>"}));
            EXPECT_FALSE(anyChecked);
            EXPECT_EQ(group.m_FontNumber, kDiffers);
            EXPECT_EQ(group.m_StyleWord, choose ? 2u : kDiffers) << "the second entry is the bold style";
            EXPECT_EQ(group.m_HorizontalMagnification, 1u) << "shown at 1x, saved as 1";
            EXPECT_EQ(group.m_VerticalMagnification, kDiffers);
            EXPECT_EQ(group.m_VerticalAlignment, kDiffers);
            EXPECT_EQ(group.m_HorizontalAlignment, kDiffers);
            EXPECT_EQ(group.m_PlacementOption, kDiffers);
            EXPECT_EQ(group.m_ExtraDisplayOption, kDiffers);
            EXPECT_EQ(group.m_MessageOption, choose ? 1u : kDiffers);
            EXPECT_EQ(group.m_MessageOptionValue, 0xFF) << "the value is not offered: the parts keep theirs";
        }
}

// The group display page offers the part sheet's font list and keeps the font manager's number of the
// chosen font: the parts' shared font 21 shows as "Points", and "Standard", listed after the left-out
// positions, saves as its number 1.
TEST_F(ValuePagesTest, TheGroupDisplayPageKeepsTheChosenFontsNumber)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET;
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        MessageDisplayRecord group;
        group.m_FontNumber = 21;
        std::vector<std::string> fonts;
        std::string shown;
        EXPECT_EQ(RunOnPage(
                      group, "CGroupCommonDisplayPPage",
                      [&](CPropertySheet&, HWND page)
                      {
                          fonts = Items(page, IDC_DISPLAY_FONT);
                          shown = SelectedText(page, IDC_DISPLAY_FONT);
                          Choose(page, IDC_DISPLAY_FONT, "Standard");
                      },
                      IDOK),
                  IDOK)
            << library;
        ASSERT_EQ(fonts.size(), 13u) << library;
        EXPECT_EQ(fonts[7], "Label 9") << library;
        EXPECT_EQ(fonts[8], "Points") << library;
        EXPECT_EQ(shown, "Points") << library;
        EXPECT_EQ(group.m_FontNumber, 1u) << library;
    }
}

// The group display and format pages keep the style as the parts' own pages do (1 regular, 2 bold):
// a shared bold style shows as "Bold", and "Regular" chosen saves 1.
TEST_F(ValuePagesTest, TheGroupPagesShowAndKeepThePartsStyle)
{
    const struct
    {
        int sheet;
        const char* page;
        int list;
    } pages[] = {{DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET, "CGroupCommonDisplayPPage", IDC_DISPLAY_WEIGHT},
                 {DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET, "CGroupCommonFormatPPage", IDC_FORMAT_WEIGHT}};
    for (const auto& kind : pages)
    {
        m_sheetCode = kind.sheet;
        MessageDisplayRecord messages;
        NumDisplayRecord numbers;
        PartsRecord& group = kind.sheet == DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET ? static_cast<PartsRecord&>(messages)
                                                                                 : numbers;
        group.m_StyleWord = 2;
        std::string shown;
        EXPECT_EQ(RunOnPage(
                      group, kind.page,
                      [&](CPropertySheet&, HWND page)
                      {
                          shown = SelectedText(page, kind.list);
                          Choose(page, kind.list, UiTextOf(TXT_UI_VALUE_WEIGHT_REGULAR));
                      },
                      IDOK),
                  IDOK)
            << kind.page;
        EXPECT_EQ(shown, UiTextOf(TXT_UI_VALUE_WEIGHT_BOLD)) << kind.page;
        EXPECT_EQ(group.m_StyleWord, 1u) << kind.page;
    }
}

// In the detail view the display pages of both message kinds, the part's and the group's, offer the
// message option and not its value or the extra display option, which no screen file keeps.
TEST_F(ValuePagesTest, TheDisplayPagesOfferNoMessageOptionValue)
{
    const auto offered = [](HWND page)
    {
        std::vector<int> ids;
        for (int id : {IDC_DISPLAY_MESSAGE_OPTION, IDC_DISPLAY_MESSAGE_LABEL, IDC_DISPLAY_MESSAGE_VALUE,
                       IDC_DISPLAY_MESSAGE_SPIN, IDC_DISPLAY_EXTRA_OPTION})
            if (Shown(page, id))
                ids.push_back(id);
        return ids;
    };
    for (bool group : {false, true})
        for (bool display : {true, false})
        {
            m_sheetCode = group ? DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET : DLG_PARTS_OBJECT_PSHEET;
            MessageDisplayRecord messageDisplay;
            MessageSwitchRecord messageSwitch;
            TextBlockRecord first; // the Message page refuses OK without a first message
            first.m_Text = "first";
            messageSwitch.m_Entries.Add(first);
            PartsRecord& part = display ? static_cast<PartsRecord&>(messageDisplay) : messageSwitch;
            part.m_CommentFlag = 1;
            std::vector<int> shown;
            RunOnPage(
                part, group ? "CGroupCommonDisplayPPage" : kDisplayPage,
                [&](CPropertySheet& sheet, HWND page)
                {
                    if (!group)
                    {
                        static_cast<CPartsObjectPSheet&>(sheet).m_ExtraButtonState = 1;
                        ::SendMessageA(page, WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
                    }
                    shown = offered(page);
                },
                IDCANCEL);
            EXPECT_EQ(shown, std::vector<int>{IDC_DISPLAY_MESSAGE_OPTION})
                << (group ? "group " : "part ") << (display ? "message display" : "message switch");
        }
}

// The message option needs the extended settings.
TEST_F(ValuePagesTest, TheGroupDisplayPagesMessageOptionNeedsTheExtendedSettings)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET;
    MessageSwitchRecord simple;
    MessageDisplayRecord extended;
    extended.m_CommentFlag = 1;
    bool simpleShown = true, extendedShown = false;
    EXPECT_EQ(RunOnPage(
                  simple, "CGroupCommonDisplayPPage",
                  [&](CPropertySheet&, HWND page) { simpleShown = Shown(page, IDC_DISPLAY_MESSAGE_OPTION); },
                  IDOK),
              IDOK);
    EXPECT_EQ(RunOnPage(
                  extended, "CGroupCommonDisplayPPage",
                  [&](CPropertySheet&, HWND page)
                  { extendedShown = Shown(page, IDC_DISPLAY_MESSAGE_OPTION); },
                  IDOK),
              IDOK);
    EXPECT_FALSE(simpleShown);
    EXPECT_TRUE(extendedShown);
}

// The group sheet of numeric displays (code 91), in both builds: the format page keeps every field the
// parts do not share; switching pages writes nothing; a differing message number may stay empty with the
// message on and keeps -1.
TEST_F(ValuePagesTest, TheGroupFormatPageKeepsEveryDifferingField)
{
    constexpr uint32_t kDiffers = 0xFFFFFFFFu;
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET;
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
        for (int button : {IDOK, IDCANCEL})
        {
            UseSeriesLibrary(library);
            NumDisplayRecord group;
            group.m_CommentFlag = 1;
            group.PanelFontChoice() = kDiffers;
            group.m_StyleWord = kDiffers;
            group.m_HorizontalMagnification = 5;
            group.m_VerticalMagnification = kDiffers;
            group.Placement() = kDiffers;
            group.TextColour() = kDiffers;
            group.m_LabelFlag = kDiffers;
            group.m_LabelMessageNumber = kDiffers;
            std::vector<std::string> shown;
            std::string number = "?";
            EXPECT_EQ(RunOnPage(
                          group, "CGroupCommonFormatPPage",
                          [&](CPropertySheet& sheet, HWND page)
                          {
                              for (int list : {IDC_FORMAT_PANEL_FONT, IDC_FORMAT_WEIGHT, IDC_FORMAT_MAGNIFY_X,
                                               IDC_FORMAT_MAGNIFY_Y, IDC_FORMAT_ALIGNMENT})
                                  shown.push_back(SelectedText(page, list));
                              number = ControlText(page, IDC_FORMAT_MESSAGE_NUMBER);
                              Click(page, IDC_FORMAT_MESSAGE_ON);
                              ::SendDlgItemMessageA(page, IDC_FORMAT_WEIGHT, CB_SETCURSEL, 1, 0);
                              DialogDriver::ShowPage(sheet, 0);
                              ShowPageOfClass(sheet, "CGroupCommonFormatPPage");
                          },
                          button),
                      button);
            EXPECT_EQ(shown, (std::vector<std::string>{"<none>", "<none>", UiTextOf(TXT_UI_REGTEXT_MAGNIFY_1),
                                                       "<none>", "<none>"}));
            EXPECT_EQ(number, "");
            const bool ok = button == IDOK;
            EXPECT_EQ(group.m_StyleWord, ok ? 2u : kDiffers) << "switching pages writes nothing";
            EXPECT_EQ(group.m_LabelFlag, ok ? 1u : kDiffers);
            EXPECT_EQ(group.m_LabelMessageNumber, kDiffers);
            EXPECT_EQ(group.PanelFontChoice(), kDiffers);
            EXPECT_EQ(group.m_HorizontalMagnification, ok ? 1u : 5u);
            EXPECT_EQ(group.m_VerticalMagnification, kDiffers);
            EXPECT_EQ(group.Placement(), kDiffers);
            EXPECT_EQ(group.TextColour(), kDiffers);
        }
}

// A shared message number outside 1 to 32000 is refused with its text and the sheet stays open; a
// typed number reaches every part.
TEST_F(ValuePagesTest, TheGroupFormatPagesMessageNumberCheck)
{
    m_sheetCode = DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET;
    m_boxes.SetDefaultAnswer(IDOK);
    const struct
    {
        const char* typed;
        bool accepted;
        uint32_t saved;
    } cases[] = {{"0", false, 12}, {"32001", false, 12}, {"32000", true, 32000}, {"1", true, 1}};
    for (const auto& c : cases)
    {
        NumDisplayRecord group;
        group.m_CommentFlag = 1;
        group.m_LabelFlag = 1;
        group.m_LabelMessageNumber = 12;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunOnPage(group, "CGroupCommonFormatPPage",
                            [&](CPropertySheet&, HWND page) {
                                DialogDriver::SetControlText(page, IDC_FORMAT_MESSAGE_NUMBER, c.typed);
                            },
                            IDOK),
                  c.accepted ? IDOK : IDCANCEL)
            << c.typed;
        EXPECT_EQ(m_boxes.Count() - before, c.accepted ? 0u : 1u) << c.typed;
        if (!c.accepted && m_boxes.Count() > before)
        {
            EXPECT_EQ(m_boxes.Last().text, UiTextOf(TXT_UI_VALUE_MESSAGE_NUMBER_RANGE)) << c.typed;
        }
        EXPECT_EQ(group.m_LabelMessageNumber, c.saved) << c.typed;
    }
}
} // namespace ValuePagesTests
