/*
 * Edits the date-and-time cursor settings of a trend chart record: the text's font, size and
 * colour, the date and time formats, the data layout and kind, the cursor address and two optional
 * block addresses. OnInitDialog copies the record into the controls and members, and the rule
 * methods then enable, reset or refill controls that depend on one another. Selections set by code
 * raise no selection message, so whoever calls Select must also run the rule that depends on it.
 * OnApply checks the addresses, the blocks and the size before CommitToRecord writes the page
 * back; the font index and the size also reach the record while the user edits. The number of
 * pens, taken from another page on each activation, decides how many words of a block are checked.
 */
#include "ObjectPages/Input/CDateAndTimeCursorPPage.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Graph/DateOrderTexts.h"
#include "ObjectPages/Input/PenCountSource.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"
#include "ObjectPages/Button/WordConstantText.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CDateAndTimeCursorPPage, CPartPropertyPage)

namespace
{
constexpr DWORD kHelpContext = 0x31F95;
// Counted from zero, so the sheet must have more than two pages before this one is asked for.
constexpr int kPenPagePlace = 2;
constexpr uint8_t kLargeFont = 66;
// Used to check and store all three addresses; the blocks differ only in browsing, which takes
// kBlockBrowseKind.
constexpr int kCursorKind = 6;
constexpr int kBlockBrowseKind = 9;
// Serves as the first list index without a year: items 0 to 2 have one, items from 3 on do not.
constexpr int kDateFormatsWithoutYear = 3; // month/day and day/month
// Item 0 is the half size and item 1 the single size, which is why DisplayFlagRule selects item 1
// to reset a scale.
const std::initializer_list<int> kScaleTexts = {TXT_UI_REGTEXT_MAGNIFY_HALF, TXT_UI_REGTEXT_MAGNIFY_1, TXT_UI_REGTEXT_MAGNIFY_2,
                                                TXT_UI_REGTEXT_MAGNIFY_3,    TXT_UI_REGTEXT_MAGNIFY_4, TXT_UI_REGTEXT_MAGNIFY_5,
                                                TXT_UI_REGTEXT_MAGNIFY_6,    TXT_UI_REGTEXT_MAGNIFY_7, TXT_UI_REGTEXT_MAGNIFY_8};
// The order is that of the record's layout values, since the list index is stored as it is.
// FillLayouts reads up to six entries, so the two must change together.
const int kLayoutTexts[] = {TXT_UI_DTCURSOR_LAYOUT_1, TXT_UI_DTCURSOR_LAYOUT_2, TXT_UI_DTCURSOR_LAYOUT_3,
                            TXT_UI_DTCURSOR_LAYOUT_4, TXT_UI_DTCURSOR_LAYOUT_5, TXT_UI_DTCURSOR_LAYOUT_6};

// The kinds are not contiguous: 4 is refused, so a range check from 1 to 5 would not do.
bool IsKnownDataKind(int32_t kind)
{
    return kind == 1 || kind == 2 || kind == 3 || kind == 5;
}
} // namespace

// Leaves the page without a record. OnInitDialog then stops early, and the handlers that need the
// record test Chart() first.
CDateAndTimeCursorPPage::CDateAndTimeCursorPPage() : CDateAndTimeCursorPPage(nullptr) {}

CDateAndTimeCursorPPage::CDateAndTimeCursorPPage(TrendChartRecord* record)
    : CPartPropertyPage(IDD_SEVA_DATE_TIME_CURSOR, record)
{
}

// The page owns the two colour buttons that OnInitDialog creates with new.
CDateAndTimeCursorPPage::~CDateAndTimeCursorPPage()
{
    delete m_textButton;
    delete m_cursorButton;
}

// Layout item 0 allows all four kinds. Any other item, and also -1 for no selection, allows kinds
// 1 and 2 only.
std::vector<int32_t> CDateAndTimeCursorPPage::DataKindsFor(int layoutItem)
{
    if (layoutItem == 0)
        return {1, 2, 3, 5};
    return {1, 2};
}

// Turns a kind into its place in the list. Kind 5 is item 3 in {1, 2, 3, 5}, but gives -1 in {1,
// 2}, and Select with -1 clears the selection.
int CDateAndTimeCursorPPage::DataKindItem(const std::vector<int32_t>& kinds, int32_t kind)
{
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kind)
            return static_cast<int>(i);
    return -1;
}

// Gives -1 (CB_ERR) when nothing is selected; callers rely on this to tell an empty choice from
// item 0.
int CDateAndTimeCursorPPage::Item(int list) const
{
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, list, CB_GETCURSEL, 0, 0));
}

// An item of -1 or one beyond the end clears the selection. CB_SETCURSEL sends no CBN_SELCHANGE,
// so OnCommand does not see the change.
void CDateAndTimeCursorPPage::Select(int list, int item)
{
    ::SendDlgItemMessageA(m_hWnd, list, CB_SETCURSEL, item, 0);
}

// Emptying the list also drops its selection, so a Select has to follow.
void CDateAndTimeCursorPPage::Fill(int list, std::initializer_list<int> texts)
{
    ::SendDlgItemMessageA(m_hWnd, list, CB_RESETCONTENT, 0, 0);
    for (int text : texts)
        ::SendDlgItemMessageA(m_hWnd, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
}

// An indeterminate box counts as checked, since anything but BST_UNCHECKED does.
bool CDateAndTimeCursorPPage::Checked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) != BST_UNCHECKED;
}

BOOL CDateAndTimeCursorPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    TrendChartRecord* chart = Chart();
    if (chart == nullptr)
        return TRUE;
    // Writing to the size edit raises EN_CHANGE. While this flag is set, OnCommand passes commands
    // straight to the base class, so filling the controls neither changes the record's size nor
    // brings up a range message.
    m_loading = true;
    // the sheet's third page counts the pens only when it is the Pen (log) page: a sheet of another
    // data source has another page there
    CPropertySheet* sheet = GetSheet();
    m_penPage = sheet != nullptr && sheet->GetPageCount() > kPenPagePlace
                    ? dynamic_cast<PenCountSource*>(sheet->GetPage(kPenPagePlace))
                    : nullptr;
    m_fontKind = chart->m_FontKind;
    m_size = chart->m_FontSize;
    m_textColour = chart->DateTimeColor();
    m_cursorColour = chart->m_CursorColor;
    // A kind outside 1, 2, 3 and 5 is replaced by 1, so m_lastKind holds a usable kind even if the
    // list ends up with no selection.
    m_lastKind = IsKnownDataKind(static_cast<int32_t>(chart->CursorDataKind())) ? static_cast<int32_t>(chart->CursorDataKind()) : 1;
    // The font entries must be there before DisplayFlagRule, which looks up the list item of the
    // current kind.
    FillFontList();
    Fill(IDC_DTCURSOR_DISPLAY_TYPE, {TXT_UI_CALENDAR_CONTENT_TIME, TXT_UI_DTCURSOR_DATE_ONLY, TXT_UI_CALENDAR_CONTENT_DATE_TIME});
    Select(IDC_DTCURSOR_DISPLAY_TYPE, 0);
    Fill(IDC_DTCURSOR_DATE_OPTION_A, {TXT_UI_CALENDAR_YEAR_TWO_DIGITS, TXT_UI_CALENDAR_YEAR_FOUR_DIGITS});
    Fill(IDC_DTCURSOR_DATE_OPTION_B, {TXT_UI_CALENDAR_MONTH_NUMBER, TXT_UI_CALENDAR_MONTH_NAME});
    Fill(IDC_DTCURSOR_TIME_FORMAT, {TXT_UI_CALENDAR_TIME_MINUTES, TXT_UI_CALENDAR_TIME_SECONDS, TXT_UI_DTCURSOR_TIME_HOURS});
    ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_DATE_FORMAT, CB_RESETCONTENT, 0, 0);
    for (const CString& order : DateOrderTexts())
        ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_DATE_FORMAT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(order)));
    m_display = chart->DateTimeDisplay();
    m_block1 = chart->m_PenBlockAddress1Used;
    m_block2 = chart->PenBlockAddress2Used();
    // The box has to be set first, because DisplayFlagRule reads m_display back from it.
    GeneralPageSteps::Check(*this, IDC_DTCURSOR_DISPLAY, m_display != 0);
    DisplayFlagRule();
    // With the display on, DisplayFlagRule has already run FontRule; with it off, it has not.
    if (m_display == 0)
        FontRule();
    GeneralPageSteps::SetSpinRange(*this, IDC_DTCURSOR_SIZE_SPIN, kSmallestSize, kLargestSize);
    ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_SIZE, EM_LIMITTEXT, 3, 0);
    m_size = chart->m_FontSize;
    GeneralPageSteps::SetNumber(*this, IDC_DTCURSOR_SIZE, m_size);
    Fill(IDC_DTCURSOR_STYLE, {TXT_UI_STATE_STYLE_REGULAR, TXT_UI_STATE_STYLE_BOLD});
    // The record counts styles from 1: style 2 selects item 1, bold, and CommitToRecord adds the 1
    // again.
    Select(IDC_DTCURSOR_STYLE, static_cast<int>(chart->FontStyle()) - 1);
    Fill(IDC_DTCURSOR_SCALE_B, kScaleTexts);
    Fill(IDC_DTCURSOR_SCALE_A, kScaleTexts);
    Select(IDC_DTCURSOR_SCALE_A, CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(chart->FontScaleA())));
    Select(IDC_DTCURSOR_SCALE_B, CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(chart->FontScaleB())));
    // The buttons take over the dialog's existing controls by subclassing, so the objects must
    // live as long as those windows do.
    m_textButton = new CColorButton(m_textColour, 0);
    m_textButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_DTCURSOR_TEXT_COLOUR));
    m_cursorButton = new CColorButton(m_cursorColour, 0);
    m_cursorButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_DTCURSOR_CURSOR_COLOUR));
    // the two lists each offer what the other's choice allows
    FillLayouts();
    // No layout is selected yet, so this first fill offers kinds 1 and 2 only.
    FillKinds();
    // With no kind selected the layout list has one entry, so a record with layout 3 and kind 2
    // clears the selection here. FillKinds then offers kinds 1 and 2, kind 2 is selected,
    // FillLayouts offers all six layouts, and the second Select finds layout 3. With layout 0 and
    // kind 5 this first Select succeeds, which brings kind 5 into the list.
    Select(IDC_DTCURSOR_DATA_LAYOUT, static_cast<int>(chart->DataLayout()));
    FillKinds();
    Select(IDC_DTCURSOR_DATA_KIND, DataKindItem(m_kinds, static_cast<int32_t>(chart->CursorDataKind())));
    FillLayouts();
    Select(IDC_DTCURSOR_DATA_LAYOUT, static_cast<int>(chart->DataLayout()));
    // The format goes in before the rule, which reads it to decide whether the year digits can be
    // chosen.
    Select(IDC_DTCURSOR_DATE_FORMAT, static_cast<int>(chart->DateFormat()));
    DateFormatRule();
    Select(IDC_DTCURSOR_DATE_OPTION_A, static_cast<int>(chart->DateOptionA()));
    Select(IDC_DTCURSOR_DATE_OPTION_B, static_cast<int>(chart->DateOptionB()));
    // No series' screen file keeps the month-name choice: it is not offered and the record keeps it as
    // it came.
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_DTCURSOR_DATE_OPTION_B), SW_HIDE);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_DTCURSOR_DATE_OPTION_B_LABEL), SW_HIDE);
    // Filled again now that the month choice is set, because a month shown by name takes the large
    // font out of the list.
    FillFontList();
    FontRule();
    const uint32_t time = chart->TimeFormat();
    // The stored codes skip 2: code 3 shows as item 2, while 0 and 1 show as themselves.
    // CommitToRecord turns item 2 back into 3.
    Select(IDC_DTCURSOR_TIME_FORMAT, static_cast<int>(time > 1 ? time - 1 : time));
    Select(IDC_DTCURSOR_DISPLAY_TYPE, static_cast<int>(chart->DisplayType()));
    DisplayTypeRule();
    // BlockRule reads the flag back from the box, so the box must be set first. It also empties an
    // unused block's edit, so it has to run before the addresses are shown below.
    GeneralPageSteps::Check(*this, IDC_DTCURSOR_BLOCK1_USED, m_block1 != 0);
    BlockRule(IDC_DTCURSOR_BLOCK1_USED, IDC_DTCURSOR_BLOCK1, IDC_DTCURSOR_BLOCK1_BROWSE, m_block1);
    GeneralPageSteps::Check(*this, IDC_DTCURSOR_BLOCK2_USED, m_block2 != 0);
    BlockRule(IDC_DTCURSOR_BLOCK2_USED, IDC_DTCURSOR_BLOCK2, IDC_DTCURSOR_BLOCK2_BROWSE, m_block2);
    const struct
    {
        int edit;
        uint32_t handle;
    } addresses[] = {{IDC_DTCURSOR_ADDRESS, chart->CursorAddress()},
                     {IDC_DTCURSOR_BLOCK1, chart->PenBlockAddress1()},
                     {IDC_DTCURSOR_BLOCK2, chart->PenBlockAddress2()}};
    int index = 0;
    for (const auto& address : addresses)
    {
        // The edits are attached in the order cursor, block 1, block 2. The index moves on at
        // once, which is why the style change below uses index - 1.
        m_addressEdits[index++].SubclassWindow(::GetDlgItem(m_hWnd, address.edit));
        // Both 0 and 0xFFFFFFFF stand for no address and leave the edit empty.
        if (address.handle == 0xFFFFFFFFu || address.handle == 0)
        {
            ::SetDlgItemTextA(m_hWnd, address.edit, "");
            continue;
        }
        GeneralPageSteps::ShowAddress(*this, address.edit, address.handle);
        CString text = GeneralPageSteps::TextOf(*this, address.edit);
        // Starts at 1, so the edit's style stays as it is unless the device manager reports that
        // no such tag name exists. Only then is typing forced to upper case.
        int32_t exists = 1;
        SendToDeviceManager(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&exists), reinterpret_cast<LPARAM>(&text));
        if (exists == 0)
            m_addressEdits[index - 1].ModifyStyle(0, ES_UPPERCASE);
    }
    // FontRule has put "8" in the edit if the standard font is chosen, so the record's size is
    // written once more while m_loading still holds back SizeChanged.
    GeneralPageSteps::SetNumber(*this, IDC_DTCURSOR_SIZE, m_size);
    m_loading = false;
    return TRUE;
}

// --- the fonts ---

// The panel fonts of kinds 1, 34 and 66 from the font manager; the large font (66) goes while the
// month is shown by name.
void CDateAndTimeCursorPPage::FillFontList()
{
    m_fonts = CFontEntryList();
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&m_fonts));
    // m_entries keeps every font, while the list box may offer fewer. Kinds are therefore found by
    // name and not by list index.
    m_entries.clear();
    for (int i = 0; i < m_fonts.GetSize(); ++i)
        m_entries.push_back({std::string(m_fonts.GetAt(i)->m_FirstText), m_fonts.GetAt(i)->m_FontNumber});
    // Item 1 is the month by name.
    const bool withoutLarge = Item(IDC_DTCURSOR_DATE_OPTION_B) == 1;
    std::vector<PanelFontListEntry> offered;
    for (const PanelFontListEntry& entry : m_entries)
        if (!withoutLarge || entry.id != kLargeFont)
            offered.push_back(entry);
    ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_FONT, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : InputFontChoice::NumericalNames(offered))
        ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // The font in use has just left the list. The first item takes its place, and FontRule is run
    // by hand to bring m_fontKind and the size controls into line.
    if (withoutLarge && m_fontKind == kLargeFont)
    {
        Select(IDC_DTCURSOR_FONT, 0);
        FontRule();
        return;
    }
    Select(IDC_DTCURSOR_FONT, FontItemOfKind(m_fontKind));
}

// A kind the list lacks takes the first item; kind 1 is found by the name of the list's thirteenth
// entry, and a list too short to have one is read no further: its first standard font is taken.
int CDateAndTimeCursorPPage::FontItemOfKind(uint8_t kind)
{
    bool listed = false;
    for (const PanelFontListEntry& entry : m_entries)
        listed = listed || entry.id == kind;
    // With no fonts at all this still gives 0, but selecting item 0 of an empty list leaves
    // nothing selected, so Item then reports -1.
    if (!listed)
        return 0;
    std::vector<std::string> names;
    // The names are read back from the list box so that the result is an index into what is shown,
    // which can be shorter than m_entries.
    const int count = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_FONT, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        char name[128] = {};
        ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_FONT, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(name));
        names.emplace_back(name);
    }
    const int item = InputFontChoice::NumericalSelection(m_entries, names, kind);
    // Only the standard font goes on to the search by name below; for any other kind the result
    // stands, even when it is negative.
    if (item >= 0 || kind != kStandardFont)
        return item;
    for (const PanelFontListEntry& entry : m_entries)
        if (entry.id == kStandardFont)
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == entry.name)
                    return static_cast<int>(i);
    return -1;
}

// Finds the kind by the selected text, as the list index need not match m_entries. Returns 0 when
// nothing is selected or no entry has that name, and callers then treat the font as one that is
// not standard.
uint8_t CDateAndTimeCursorPPage::KindOfFontItem()
{
    const int item = Item(IDC_DTCURSOR_FONT);
    if (item < 0)
        return 0;
    char name[128] = {};
    ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_FONT, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(name));
    for (const PanelFontListEntry& entry : m_entries)
        if (entry.name == name)
            return entry.id;
    return 0;
}

// The standard font is sized by its two scales, the others in points.
void CDateAndTimeCursorPPage::FontRule()
{
    // The record's font index changes at once here and does not wait for CommitToRecord; without a
    // selection it is left alone.
    if (Chart() != nullptr && Item(IDC_DTCURSOR_FONT) >= 0)
        Chart()->FontIndex() = static_cast<uint32_t>(Item(IDC_DTCURSOR_FONT));
    m_fontKind = KindOfFontItem();
    const bool standard = m_fontKind == kStandardFont;
    // Bold is offered for the standard font only, so other fonts fall back to item 0, regular.
    if (!standard)
        Select(IDC_DTCURSOR_STYLE, 0);
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_STYLE, IDC_DTCURSOR_STYLE_LABEL}, standard);
    GeneralPageSteps::Show(*this, {IDC_DTCURSOR_SCALE_A, IDC_DTCURSOR_SCALE_B, IDC_DTCURSOR_SCALE_B_LABEL}, standard);
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_SCALE_A, IDC_DTCURSOR_SCALE_B, IDC_DTCURSOR_SCALE_B_LABEL}, standard);
    GeneralPageSteps::Show(*this, {IDC_DTCURSOR_SIZE, IDC_DTCURSOR_SIZE_SPIN}, !standard);
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_SIZE_LABEL}, true);
    ::SetDlgItemTextA(m_hWnd, IDC_DTCURSOR_SIZE_LABEL, UiText(standard ? TXT_UI_VALUE_SIZE_MAGNIFICATION : TXT_UI_VALUE_SIZE_POINTS));
    // Outside loading this raises EN_CHANGE, so SizeChanged runs and m_size becomes 8 as well.
    if (standard)
        ::SetDlgItemTextA(m_hWnd, IDC_DTCURSOR_SIZE, "8");
}

// Reads the flag from the box and sets every text control to suit. Switching off resets the
// choices, so switching on again starts from the defaults and not from the earlier selections.
void CDateAndTimeCursorPPage::DisplayFlagRule()
{
    m_display = Checked(IDC_DTCURSOR_DISPLAY) ? 1 : 0;
    if (m_display != 0)
    {
        GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_FONT_LABEL, IDC_DTCURSOR_FONT}, true);
        // After the display has been off, m_fontKind is the standard font, so that is what comes
        // back here.
        Select(IDC_DTCURSOR_FONT, FontItemOfKind(m_fontKind));
        FontRule();
        GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_TEXT_COLOUR_LABEL, IDC_DTCURSOR_TEXT_COLOUR,
                                         IDC_DTCURSOR_DISPLAY_TYPE_LABEL, IDC_DTCURSOR_DISPLAY_TYPE},
                                 true);
        Select(IDC_DTCURSOR_TIME_FORMAT, 0);
        DisplayTypeRule();
        return;
    }
    Select(IDC_DTCURSOR_STYLE, 0);
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_STYLE_LABEL, IDC_DTCURSOR_STYLE, IDC_DTCURSOR_FONT_LABEL, IDC_DTCURSOR_FONT}, false);
    // Set directly and not through FontRule, which would enable the style and scale controls
    // again.
    m_fontKind = kStandardFont;
    Select(IDC_DTCURSOR_FONT, FontItemOfKind(kStandardFont));
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_SCALE_B_LABEL}, false);
    GeneralPageSteps::Show(*this, {IDC_DTCURSOR_SCALE_A, IDC_DTCURSOR_SCALE_B}, true);
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_SCALE_A, IDC_DTCURSOR_SCALE_B}, false);
    // Item 1 is the single size in kScaleTexts.
    Select(IDC_DTCURSOR_SCALE_A, 1);
    Select(IDC_DTCURSOR_SCALE_B, 1);
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_SIZE_LABEL}, false);
    ::SetDlgItemTextA(m_hWnd, IDC_DTCURSOR_SIZE_LABEL, UiText(TXT_UI_VALUE_SIZE_MAGNIFICATION));
    GeneralPageSteps::Show(*this, {IDC_DTCURSOR_SIZE, IDC_DTCURSOR_SIZE_SPIN}, false);
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_TEXT_COLOUR_LABEL, IDC_DTCURSOR_TEXT_COLOUR}, false);
    for (int list : {IDC_DTCURSOR_DISPLAY_TYPE, IDC_DTCURSOR_DATE_OPTION_A, IDC_DTCURSOR_DATE_OPTION_B,
                     IDC_DTCURSOR_DATE_FORMAT, IDC_DTCURSOR_TIME_FORMAT})
        Select(list, 0);
    GeneralPageSteps::Enable(*this,
                             {IDC_DTCURSOR_DISPLAY_TYPE, IDC_DTCURSOR_DISPLAY_TYPE_LABEL, IDC_DTCURSOR_DATE_OPTION_A,
                              IDC_DTCURSOR_DATE_OPTION_A_LABEL, IDC_DTCURSOR_DATE_OPTION_B, IDC_DTCURSOR_DATE_OPTION_B_LABEL,
                              IDC_DTCURSOR_DATE_FORMAT, IDC_DTCURSOR_DATE_FORMAT_LABEL, IDC_DTCURSOR_TIME_FORMAT,
                              IDC_DTCURSOR_TIME_FORMAT_LABEL},
                             false);
}

// Item 0 shows the time only, 1 the date only and 2 both. No selection (-1) is handled like item
// 0.
void CDateAndTimeCursorPPage::DisplayTypeRule()
{
    const int type = Item(IDC_DTCURSOR_DISPLAY_TYPE);
    if (type <= 0)
    {
        GeneralPageSteps::Enable(*this,
                                 {IDC_DTCURSOR_DATE_OPTION_A, IDC_DTCURSOR_DATE_OPTION_A_LABEL, IDC_DTCURSOR_DATE_OPTION_B,
                                  IDC_DTCURSOR_DATE_OPTION_B_LABEL, IDC_DTCURSOR_DATE_FORMAT, IDC_DTCURSOR_DATE_FORMAT_LABEL},
                                 false);
        GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_TIME_FORMAT, IDC_DTCURSOR_TIME_FORMAT_LABEL}, true);
        for (int list : {IDC_DTCURSOR_DATE_FORMAT, IDC_DTCURSOR_DATE_OPTION_A, IDC_DTCURSOR_DATE_OPTION_B})
            Select(list, 0);
        // Resetting the month choice to item 0 can bring the large font back, so the list is
        // filled again after the resets and not before.
        FillFontList();
        FontRule();
        return;
    }
    // Decides on the year digits by the date format, so that control is left out of the list
    // enabled below.
    DateFormatRule();
    GeneralPageSteps::Enable(*this,
                             {IDC_DTCURSOR_DATE_OPTION_B, IDC_DTCURSOR_DATE_OPTION_B_LABEL, IDC_DTCURSOR_DATE_FORMAT,
                              IDC_DTCURSOR_DATE_FORMAT_LABEL},
                             true);
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_TIME_FORMAT, IDC_DTCURSOR_TIME_FORMAT_LABEL}, type == 2);
}

void CDateAndTimeCursorPPage::DateFormatRule()
{
    // Item 2 still has a year; item 3 does not, which disables the year digits and resets them to
    // item 0. No selection (-1) counts as having a year.
    const bool year = Item(IDC_DTCURSOR_DATE_FORMAT) < kDateFormatsWithoutYear;
    GeneralPageSteps::Enable(*this, {IDC_DTCURSOR_DATE_OPTION_A, IDC_DTCURSOR_DATE_OPTION_A_LABEL}, year);
    if (!year)
        Select(IDC_DTCURSOR_DATE_OPTION_A, 0);
}

// --- the data layout and kind ---

void CDateAndTimeCursorPPage::FillLayouts()
{
    // The kind is looked up through m_kinds, so that vector must match the kind list as it stands.
    // No selection gives -1, which offers the first layout only, as kinds 3 and 5 do.
    const int kindItem = Item(IDC_DTCURSOR_DATA_KIND);
    const int32_t kind = kindItem >= 0 && kindItem < static_cast<int>(m_kinds.size()) ? m_kinds[static_cast<size_t>(kindItem)] : -1;
    ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_DATA_LAYOUT, CB_RESETCONTENT, 0, 0);
    const int count = kind == 1 || kind == 2 ? 6 : 1;
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_DATA_LAYOUT, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kLayoutTexts[i]))));
}

void CDateAndTimeCursorPPage::FillKinds()
{
    // m_kinds and the list box are filled in the same order, since a list index is later used to
    // read m_kinds.
    m_kinds = DataKindsFor(Item(IDC_DTCURSOR_DATA_LAYOUT));
    ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_DATA_KIND, CB_RESETCONTENT, 0, 0);
    for (int32_t kind : m_kinds)
    {
        const int text = kind == 1 ? TXT_UI_DTCURSOR_KIND_1 : kind == 2 ? TXT_UI_DTCURSOR_KIND_2 : kind == 3 ? TXT_UI_DTCURSOR_KIND_3 : TXT_UI_DTCURSOR_KIND_5;
        ::SendDlgItemMessageA(m_hWnd, IDC_DTCURSOR_DATA_KIND, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    }
}

// Leaves m_lastKind alone when nothing is selected, so a refill that drops the selection does not
// lose the last valid kind.
void CDateAndTimeCursorPPage::RememberKind()
{
    const int item = Item(IDC_DTCURSOR_DATA_KIND);
    if (item >= 0 && item < static_cast<int>(m_kinds.size()))
        m_lastKind = m_kinds[static_cast<size_t>(item)];
}

// --- the addresses ---

void CDateAndTimeCursorPPage::BlockRule(int box, int edit, int browse, uint32_t& flag)
{
    // The flag is the caller's m_block1 or m_block2. Unchecking empties the edit but does not
    // touch the address in the record.
    flag = Checked(box) ? 1 : 0;
    GeneralPageSteps::Enable(*this, {edit, browse}, flag != 0);
    if (flag == 0)
        ::SetDlgItemTextA(m_hWnd, edit, "");
}

void CDateAndTimeCursorPPage::Browse(int edit, int kind, int flag)
{
    // The browse button's id must be the edit's id plus 1. OnCommand relies on the same rule when
    // it passes id - 1 for the block buttons.
    const AddressField field = {edit, edit + 1, kind, flag};
    const CString before = GeneralPageSteps::TextOf(*this, edit);
    GeneralPageSteps::Browse(*this, PartSheet(), field);
    CString text = GeneralPageSteps::TextOf(*this, edit);
    // An unchanged text ends here, so the device manager is asked about a name only when browsing
    // brought a new one.
    if (text == before)
        return;
    int32_t exists = 1;
    SendToDeviceManager(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&exists), reinterpret_cast<LPARAM>(&text));
    // Looks for the subclassed edit by its window, because the caller passes a control id and not
    // an index into m_addressEdits.
    if (exists == 0)
        for (CImeControlEdit& address : m_addressEdits)
            if (address.GetSafeHwnd() == ::GetDlgItem(m_hWnd, edit))
                address.ModifyStyle(0, ES_UPPERCASE);
}

void CDateAndTimeCursorPPage::ChooseColour(int button)
{
    CColorButton* colour = button == IDC_DTCURSOR_TEXT_COLOUR ? m_textButton : m_cursorButton;
    if (colour == nullptr || !GeneralPageSteps::IsEnabled(*this, button))
        return;
    CPartsObjectPSheet* sheet = PartSheet();
    colour->ChooseColor(0, 0, sheet != nullptr && sheet->m_MessageSource == 1 ? 1 : 0, 0);
    // A reference, so the chosen colour goes into the right member; the record receives it in
    // CommitToRecord.
    uint32_t& number = button == IDC_DTCURSOR_TEXT_COLOUR ? m_textColour : m_cursorColour;
    number = colour->GetColor();
    colour->Refresh(number, TRUE);
}

// --- the size ---

bool CDateAndTimeCursorPPage::RefuseSize()
{
    CString message;
    message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), kSmallestSize, kLargestSize);
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_DTCURSOR_SIZE);
    return false;
}

void CDateAndTimeCursorPPage::SizeChanged()
{
    if (m_loading || ::GetDlgItem(m_hWnd, IDC_DTCURSOR_SIZE) == nullptr)
        return;
    const CString text = GeneralPageSteps::TextOf(*this, IDC_DTCURSOR_SIZE);
    m_size = GeneralPageSteps::NumberOf(*this, IDC_DTCURSOR_SIZE);
    // Only a text that is no integer or a size above the range is refused while typing. A size
    // below it may be the first digit of a larger number, so it is just kept out of the record,
    // and OnApply refuses it later for a font sized in points.
    if (!WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text) || m_size > kLargestSize)
    {
        RefuseSize();
        return;
    }
    if (m_size >= kSmallestSize && Chart() != nullptr)
        Chart()->m_FontSize = static_cast<uint8_t>(m_size);
}

BOOL CDateAndTimeCursorPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && header->idFrom == IDC_DTCURSOR_SIZE_STEP && Chart() != nullptr)
    {
        const auto* step = reinterpret_cast<const NMUPDOWN*>(lParam);
        // UDN_DELTAPOS arrives before the control moves, so iPos is still the old value: 12 with a
        // delta of 1 gives 13. A delta other than 1 or -1 leaves the position as it was.
        const int position = step->iPos + (step->iDelta == 1 ? 1 : step->iDelta == -1 ? -1 : 0);
        if (position == 0 || (position >= kSmallestSize && position <= kLargestSize))
            Chart()->m_FontSize = static_cast<uint8_t>(position);
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CDateAndTimeCursorPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Without a record or window, or during loading, none of the page's own handling may run.
    if (Chart() == nullptr || m_hWnd == nullptr || m_loading)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (code == EN_CHANGE && id == IDC_DTCURSOR_SIZE)
        SizeChanged();
    else if (code == CBN_SELCHANGE && id == IDC_DTCURSOR_FONT)
        FontRule();
    else if (code == CBN_SELCHANGE && id == IDC_DTCURSOR_DISPLAY_TYPE)
        DisplayTypeRule();
    else if (code == CBN_SELCHANGE && id == IDC_DTCURSOR_DATE_FORMAT)
        DateFormatRule();
    else if (code == CBN_SELCHANGE && id == IDC_DTCURSOR_DATE_OPTION_B)
    {
        // FontRule must follow, because refilling the list selects a font without sending a
        // message.
        FillFontList();
        FontRule();
    }
    else if (code == CBN_SELCHANGE && id == IDC_DTCURSOR_DATA_LAYOUT)
    {
        // The index can be carried over the refill because kinds 1 and 2 are items 0 and 1 in both
        // forms of the list. An index of 2 or 3 finds nothing in the short one and clears the
        // selection.
        const int kind = Item(IDC_DTCURSOR_DATA_KIND);
        FillKinds();
        Select(IDC_DTCURSOR_DATA_KIND, kind);
        RememberKind();
    }
    else if (code == CBN_SELCHANGE && id == IDC_DTCURSOR_DATA_KIND)
    {
        // Layouts above 0 are on offer only with kinds 1 and 2, so the layout index kept below
        // stays valid between those two.
        RememberKind();
        const int layout = Item(IDC_DTCURSOR_DATA_LAYOUT);
        FillLayouts();
        Select(IDC_DTCURSOR_DATA_LAYOUT, layout);
    }
    else if (code == BN_CLICKED && id == IDC_DTCURSOR_DISPLAY)
        DisplayFlagRule();
    else if (code == BN_CLICKED && id == IDC_DTCURSOR_BLOCK1_USED)
        BlockRule(IDC_DTCURSOR_BLOCK1_USED, IDC_DTCURSOR_BLOCK1, IDC_DTCURSOR_BLOCK1_BROWSE, m_block1);
    else if (code == BN_CLICKED && id == IDC_DTCURSOR_BLOCK2_USED)
        BlockRule(IDC_DTCURSOR_BLOCK2_USED, IDC_DTCURSOR_BLOCK2, IDC_DTCURSOR_BLOCK2_BROWSE, m_block2);
    else if (code == BN_CLICKED && id == IDC_DTCURSOR_ADDRESS_BROWSE)
        Browse(IDC_DTCURSOR_ADDRESS, kCursorKind, 0);
    else if (code == BN_CLICKED && (id == IDC_DTCURSOR_BLOCK1_BROWSE || id == IDC_DTCURSOR_BLOCK2_BROWSE))
        Browse(id - 1, kBlockBrowseKind, 0);
    else if (code == BN_CLICKED && (id == IDC_DTCURSOR_TEXT_COLOUR || id == IDC_DTCURSOR_CURSOR_COLOUR))
        ChooseColour(id);
    else if (id == static_cast<int>(CPartsObjectPSheet::ID_EXTRA_BUTTON))
        CommitToRecord();
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CDateAndTimeCursorPPage::OnSetActive()
{
    // Counted on each activation because the pens may have changed on their own page in the
    // meantime. CheckBlock uses the number; without a Pen page it is 0.
    m_pens = m_penPage != nullptr ? m_penPage->CountPens() : 0;
    if (Chart() != nullptr && m_hWnd != nullptr && m_display == 0)
    {
        // The rules run in OnInitDialog can enable controls again although the display is off.
        // DisplayFlagRule has to come last here, as it disables what FontRule enables.
        FontRule();
        DisplayFlagRule();
    }
    return CPartPropertyPage::OnSetActive();
}

// The block of one word per pen: each word after the first advanced in its area; a word before the
// last that reaches the device's limit refuses the block.
bool CDateAndTimeCursorPPage::CheckBlock(int edit)
{
    AddressTextRequest request;
    const CString text = GeneralPageSteps::TextOf(*this, edit);
    SendToDeviceManager(WM_DM_PARSE_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&request));
    AddressTextRequest word = request;
    const int steps = BlockWordsChecked(m_pens);
    // Starts at 1 because the first word is the typed address itself, which OnApply has already
    // put through CheckAddress.
    for (int k = 1; k <= steps; ++k)
    {
        // Advances the address in place, so each round continues from the word before. The text is
        // then formatted anew so that it matches the address in the limit request.
        SendToDeviceManager(WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&word.m_Address));
        CString wordText;
        SendToDeviceManager(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&word.m_Address), reinterpret_cast<LPARAM>(&wordText));
        word.m_AddressText = wordText;
        word.m_Usage = kCursorKind;
        int32_t atLimit = 0;
        SendToDeviceManager(WM_DM_IS_AT_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&atLimit), reinterpret_cast<LPARAM>(&word));
        // With three steps, a limit at word 1 or 2 refuses the block, since more words must
        // follow. At word 3 it is accepted, because nothing comes after it.
        if (atLimit == 1 && k < steps)
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ADDRESS_INVALID), nullptr, MB_OK | MB_ICONSTOP, 0);
            GeneralPageSteps::FocusAndSelect(*this, edit);
            return false;
        }
    }
    return true;
}

BOOL CDateAndTimeCursorPPage::OnApply()
{
    if (Chart() == nullptr || m_hWnd == nullptr)
        return TRUE;
    int32_t protocolKind = 1;
    const AddressField cursor = {IDC_DTCURSOR_ADDRESS, IDC_DTCURSOR_ADDRESS_BROWSE, kCursorKind, 0};
    if (!GeneralPageSteps::CheckAddress(*this, cursor, false, protocolKind))
        return FALSE;
    // An unused block's edit is disabled by BlockRule and is skipped. CheckBlock runs after
    // CheckAddress, so it steps on from an address that has passed.
    for (int edit : {IDC_DTCURSOR_BLOCK1, IDC_DTCURSOR_BLOCK2})
    {
        if (!GeneralPageSteps::IsEnabled(*this, edit))
            continue;
        const AddressField block = {edit, edit + 1, kCursorKind, 0};
        if (!GeneralPageSteps::CheckAddress(*this, block, false, protocolKind) || !CheckBlock(edit))
            return FALSE;
    }
    // the size in points counts only where it is edited: the standard font is sized by its scales
    if (KindOfFontItem() != kStandardFont && (m_size < kSmallestSize || m_size > kLargestSize))
        return RefuseSize() ? TRUE : FALSE;
    // Reached only when every check has passed; a refusal above returns FALSE before this write.
    CommitToRecord();
    return TRUE;
}

void CDateAndTimeCursorPPage::CommitToRecord()
{
    TrendChartRecord* chart = Chart();
    if (chart == nullptr || m_hWnd == nullptr)
        return;
    const auto item = [this](int list) { return static_cast<uint32_t>(Item(list)); };
    chart->DisplayType() = item(IDC_DTCURSOR_DISPLAY_TYPE);
    // Item 2 is stored as 3, the reverse of the step in OnInitDialog: items 0, 1 and 2 become 0, 1
    // and 3.
    chart->TimeFormat() = item(IDC_DTCURSOR_TIME_FORMAT) + (Item(IDC_DTCURSOR_TIME_FORMAT) == 2 ? 1 : 0);
    chart->DateOptionA() = item(IDC_DTCURSOR_DATE_OPTION_A);
    chart->DateFormat() = item(IDC_DTCURSOR_DATE_FORMAT);
    chart->DataLayout() = item(IDC_DTCURSOR_DATA_LAYOUT);
    // a kind list without a selection keeps the last kind chosen: the record never takes -1
    RememberKind();
    chart->CursorDataKind() = static_cast<uint32_t>(m_lastKind);
    chart->DateTimeDisplay() = m_display;
    const uint8_t kind = KindOfFontItem();
    chart->FontStyle() = item(IDC_DTCURSOR_STYLE) + 1;
    // Only the sizing that belongs to the font is written: the scales for the standard font, the
    // points for others. The other one keeps its value in the record.
    if (kind == kStandardFont)
    {
        chart->FontScaleB() = static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Item(IDC_DTCURSOR_SCALE_B)));
        chart->FontScaleA() = static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Item(IDC_DTCURSOR_SCALE_A)));
    }
    else
        chart->m_FontSize = static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_DTCURSOR_SIZE));
    // without a font chosen (no font manager) the record keeps its font
    if (Item(IDC_DTCURSOR_FONT) >= 0)
    {
        chart->FontIndex() = item(IDC_DTCURSOR_FONT);
        chart->m_FontKind = kind;
    }
    chart->DateTimeColor() = m_textColour;
    chart->m_CursorColor = m_cursorColour;
    CPartsObjectPSheet* sheet = PartSheet();
    const auto store = [this, sheet](int edit) {
        const AddressField field = {edit, edit + 1, kCursorKind, 0};
        return GeneralPageSteps::StoreAddress(*this, sheet, field);
    };
    chart->CursorAddress() = store(IDC_DTCURSOR_ADDRESS);
    // The flag is written in either case, but the address only for a used block, so a block
    // switched off keeps its last address in the record.
    chart->m_PenBlockAddress1Used = m_block1;
    if (m_block1 != 0)
        chart->PenBlockAddress1() = store(IDC_DTCURSOR_BLOCK1);
    chart->PenBlockAddress2Used() = m_block2;
    if (m_block2 != 0)
        chart->PenBlockAddress2() = store(IDC_DTCURSOR_BLOCK2);
}

void CDateAndTimeCursorPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

// The pointer is cast without a check, so the caller must pass a TrendChartRecord or null. The
// page is created with new and handed to the caller.
CPropertyPage* __cdecl CreateDateAndTimeCursor(void* record)
{
    return new CDateAndTimeCursorPPage(static_cast<TrendChartRecord*>(record));
}
