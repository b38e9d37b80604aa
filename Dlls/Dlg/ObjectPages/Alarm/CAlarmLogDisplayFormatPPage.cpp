/*
 * Edits how the alarm log looks: its font and scales, five colours, the colour flags and the row
 * height. Detail() splits the page in two: with details the user sets the row height in lines or
 * dots, without them it is one line at the chosen height scale. m_rowHeight is the working copy
 * between the edit fields and the record; OnSetActive loads it in the detail view, and
 * OnKillActive and CommitToRecord write it back. Picked colours go into the record at once, while
 * scales and weight wait for CommitToRecord. OnApply only checks ranges.
 */
#include "ObjectPages/Alarm/CAlarmLogDisplayFormatPPage.h"

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Module.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "SlotTable.h"
#include "CommonPages/DisplayFontList.h"
#include "CommonPages/ValueFontSteps.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CAlarmLogDisplayFormatPPage, CPartPropertyPage)

namespace
{
constexpr WPARAM kPanelFontNames = 2;
// the font list's last four names are fonts the log cannot show
constexpr int kFontsLeftOut = 4;
// While m_TextSource is 0, OnSetActive replaces a title colour of exactly this value with 0.
constexpr uint32_t kBrowserGrey = 0xC8D0D4;
constexpr size_t kSelectedColourFlag = 7;
// The position is also the index for Colour() and m_colours: entry 0 is the title, entry 4 belongs
// to m_Colours[3] of the record.
constexpr int kColourButtons[5] = {IDC_ALOG_COLOUR_1, IDC_ALOG_COLOUR_2, IDC_ALOG_COLOUR_3, IDC_ALOG_COLOUR_4,
                                   IDC_ALOG_COLOUR_5};
// Box i of each row stands for entry i of m_ColorFlagsA or m_ColorFlagsB. The last pair goes with
// the fifth colour and is enabled together with it.
constexpr int kFlagsA[4] = {IDC_ALOG_FLAG_A1, IDC_ALOG_FLAG_A2, IDC_ALOG_FLAG_A3, IDC_ALOG_FLAG_A4};
constexpr int kFlagsB[4] = {IDC_ALOG_FLAG_B1, IDC_ALOG_FLAG_B2, IDC_ALOG_FLAG_B3, IDC_ALOG_FLAG_B4};
} // namespace

CAlarmLogDisplayFormatPPage::CAlarmLogDisplayFormatPPage(AlarmLogRecord* record)
    : CPartPropertyPage(IDD_SEVA_ALARM_LOG_FORMAT, record)
{
}

CAlarmLogDisplayFormatPPage::~CAlarmLogDisplayFormatPPage()
{
    // The page owns these buttons, which OnInitDialog creates with new.
    for (CColorButton* button : m_colours)
        delete button;
}

AlarmLogRecord& CAlarmLogDisplayFormatPPage::Log() const
{
    return *static_cast<AlarmLogRecord*>(Record());
}

// The sheet's button state wins over the record, so a switch takes effect before it is stored.
// Only a page without a sheet asks the record, which must then exist.
bool CAlarmLogDisplayFormatPPage::Detail() const
{
    const CPartsObjectPSheet* sheet = PartSheet();
    return sheet != nullptr ? sheet->m_ExtraButtonState != 0 : Log().m_CommentFlag == 1;
}

// The five colours: the title colour, then the four of the rows.
uint32_t& CAlarmLogDisplayFormatPPage::Colour(int index) const
{
    // Returns a reference into the record, so assigning to Colour(i) changes the record directly.
    // Index 1 to 4 maps to m_Colours[0] to m_Colours[3].
    return index == 0 ? Log().m_TitleColour : Log().m_Colours[static_cast<size_t>(index - 1)];
}

int CAlarmLogDisplayFormatPPage::LinesToHeight(int lines, int heightEntry)
{
    // The cast encloses the whole product, so a fraction is dropped once at the end and not for
    // each line.
    return static_cast<int>(lines * CPartsObjectPSheet::ComboIndexToFactor(heightEntry) * kLineDots);
}

void CAlarmLogDisplayFormatPPage::FillCombos()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_FONT_CHOICE, CB_RESETCONTENT, 0, 0);
    ValueFontSteps::FillWeights(*this, IDC_ALOG_FONT_CHOICE);
    // Both scale lists get the same entries. Each is emptied first, so filling again does not
    // double them.
    for (int list : {IDC_ALOG_WIDTH_SCALE, IDC_ALOG_HEIGHT_SCALE})
    {
        ::SendDlgItemMessageA(m_hWnd, list, CB_RESETCONTENT, 0, 0);
        ValueFontSteps::FillMagnifications(*this, list);
    }
    CStringArray names;
    // The count is converted to int before the four are taken off, so a list of fewer than four
    // names gives a negative limit and adds nothing. With 12 names, entries 0 to 7 are considered.
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kPanelFontNames, reinterpret_cast<LPARAM>(&names));
    // the log's file keeps only the type of its font: a font it cannot find again by type is not offered
    for (int i = 0; i < static_cast<int>(names.GetSize()) - kFontsLeftOut; ++i)
        if (ValueFontSteps::KeptByType(m_fontTable, names[i]))
            ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(names[i])));
    // Only a starting choice; SelectFont moves it to the record's font.
    ValueFontSteps::Select(*this, IDC_ALOG_FONT, 0);
}

// The record keeps the font manager's number of the chosen font, as the part's file and its drawing
// read it; a number the list does not offer shows the list's first font, which the record then takes.
void CAlarmLogDisplayFormatPPage::SelectFont()
{
    DisplayFontList::SelectNumber(*this, IDC_ALOG_FONT, Log().m_FontNumber, 0);
    KeepFontNumber();
}

void CAlarmLogDisplayFormatPPage::KeepFontNumber()
{
    const uint8_t number = DisplayFontList::ChosenNumber(*this, IDC_ALOG_FONT);
    // A 0 stands for no usable choice and leaves the record's font as it is.
    if (number != 0)
        Log().m_FontNumber = number;
}

BOOL CAlarmLogDisplayFormatPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Record() == nullptr)
        return TRUE;
    AlarmLogRecord& log = Log();
    for (int i = 0; i < 5; ++i)
    {
        m_colours[static_cast<size_t>(i)] = new CColorButton(Colour(i), 0);
        m_colours[static_cast<size_t>(i)]->SubclassWindow(::GetDlgItem(m_hWnd, kColourButtons[i]));
    }
    GeneralPageSteps::Show(*this,
                           {IDC_ALOG_FORMAT_UNUSED_1, IDC_ALOG_FORMAT_UNUSED_2, IDC_ALOG_FORMAT_UNUSED_3,
                            IDC_ALOG_FORMAT_UNUSED_4, IDC_ALOG_FORMAT_UNUSED_5, IDC_ALOG_FORMAT_UNUSED_6,
                            IDC_ALOG_FORMAT_UNUSED_7},
                           false);
    // The lists have to be filled before the selections below can find their entries.
    FillCombos();
    // The record counts the styles from 1, the list from 0; CommitToRecord adds the 1 again.
    ValueFontSteps::Select(*this, IDC_ALOG_FONT_CHOICE, static_cast<int>(log.m_StyleWord) - 1);
    // The record holds a code and not a list position; CommitToRecord converts it back with
    // ComboIndexToCode.
    ValueFontSteps::Select(*this, IDC_ALOG_WIDTH_SCALE,
                           CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(log.m_HorizontalMagnification)));
    ValueFontSteps::Select(*this, IDC_ALOG_HEIGHT_SCALE,
                           CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(log.m_VerticalMagnification)));
    SelectFont();
    for (int i = 0; i < 5; ++i)
        m_colours[static_cast<size_t>(i)]->Refresh(Colour(i), TRUE);
    m_keys = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_SEVA_ALARM_LOG_FORMAT_KEYS));
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_ROW_HEIGHT, EM_LIMITTEXT, 3, 0);
    GeneralPageSteps::SetSpinRange(*this, IDC_ALOG_HEIGHT_SPIN, kLowestHeight, kHighestHeight);
    ::SetDlgItemTextA(m_hWnd, IDC_ALOG_ROW_HEIGHT, "16");
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_LINE_COUNT, EM_LIMITTEXT, 2, 0);
    GeneralPageSteps::SetSpinRange(*this, IDC_ALOG_LINE_SPIN, kLowestLines, kHighestLines);
    ::SetDlgItemTextA(m_hWnd, IDC_ALOG_LINE_COUNT, "1");
    m_rowHeight = static_cast<int16_t>(log.m_RowHeight);
    for (size_t i = 0; i < 4; ++i)
    {
        GeneralPageSteps::Check(*this, kFlagsA[i], log.m_ColorFlagsA[i] == 1);
        GeneralPageSteps::Check(*this, kFlagsB[i], log.m_ColorFlagsB[i] == 1);
    }
    if (Detail())
    {
        // Mode 0 means the height is given in lines; any other value is shown as dots.
        const bool lines = log.m_LineHeightMode == 0;
        GeneralPageSteps::Check(*this, IDC_ALOG_ROW_LINES, lines);
        GeneralPageSteps::Check(*this, IDC_ALOG_ROW_DOTS, !lines);
        if (lines)
        {
            const int lineHeight = LinesToHeight(1, ValueFontSteps::Position(*this, IDC_ALOG_HEIGHT_SCALE));
            // Whole lines only, and at least one; the first test also avoids dividing by zero.
            // With a line of 16 dots, a stored height of 48 gives 3 lines and 40 gives 2, which
            // OnLineMode then turns into a height of 32.
            const int count = lineHeight > 0 && m_rowHeight / lineHeight > 1 ? m_rowHeight / lineHeight : 1;
            // The count must be in its field before OnLineMode, which computes the height from it.
            GeneralPageSteps::SetNumber(*this, IDC_ALOG_LINE_COUNT, count);
            OnLineMode();
        }
        else
            OnDotMode();
    }
    // Runs last because the mode handlers show or hide the line controls themselves, and without
    // details everything in this group has to end up hidden.
    ShowDetailControls(Detail());
    return TRUE;
}

// Shows or hides the whole detail group first and then takes the line controls away again in the
// dot mode. It reads the dots button, so that button has to be set before the call.
void CAlarmLogDisplayFormatPPage::ShowDetailControls(bool detail)
{
    GeneralPageSteps::Show(*this,
                           {IDC_ALOG_ROW_FRAME, IDC_ALOG_ROW_LINES, IDC_ALOG_ROW_DOTS, IDC_ALOG_ROW_LABEL, IDC_ALOG_ROW_HEIGHT,
                            IDC_ALOG_HEIGHT_SPIN, IDC_ALOG_LINE_LABEL, IDC_ALOG_LINE_COUNT, IDC_ALOG_LINE_SPIN,
                            IDC_ALOG_LINE_UNIT, IDC_ALOG_FLAG_FRAME, IDC_ALOG_COLOUR_5},
                           detail);
    for (size_t i = 0; i < 4; ++i)
        GeneralPageSteps::Show(*this, {kFlagsA[i], kFlagsB[i]}, detail);
    // the line controls belong to the line mode only
    if (detail && GeneralPageSteps::IsChecked(*this, IDC_ALOG_ROW_DOTS))
        GeneralPageSteps::Show(*this, {IDC_ALOG_LINE_LABEL, IDC_ALOG_LINE_COUNT, IDC_ALOG_LINE_SPIN, IDC_ALOG_LINE_UNIT},
                               false);
}

void CAlarmLogDisplayFormatPPage::OnLineMode()
{
    // Showing comes first: UpdateRowHeight takes the line count into account only if that field
    // has the visible style.
    GeneralPageSteps::Show(*this, {IDC_ALOG_LINE_LABEL, IDC_ALOG_LINE_COUNT, IDC_ALOG_LINE_SPIN, IDC_ALOG_LINE_UNIT}, true);
    // In this mode the height is a result, so its field can be read but not edited.
    GeneralPageSteps::Enable(*this, {IDC_ALOG_HEIGHT_SPIN, IDC_ALOG_ROW_HEIGHT}, false);
    GeneralPageSteps::Enable(*this, {IDC_ALOG_ROW_LABEL}, true);
    UpdateRowHeight();
}

void CAlarmLogDisplayFormatPPage::OnDotMode()
{
    // Starts from the height reached so far: after 3 lines of 16 dots the field shows 48.
    GeneralPageSteps::Show(*this, {IDC_ALOG_LINE_LABEL, IDC_ALOG_LINE_COUNT, IDC_ALOG_LINE_SPIN, IDC_ALOG_LINE_UNIT},
                           false);
    GeneralPageSteps::Enable(*this, {IDC_ALOG_ROW_LABEL, IDC_ALOG_ROW_HEIGHT, IDC_ALOG_HEIGHT_SPIN}, true);
    ::SetDlgItemTextA(m_hWnd, IDC_ALOG_LINE_COUNT, "1");
    // The hidden line count has just been put back to 1, so OnApply, which checks it in both
    // modes, does not stop on a field the user cannot see.
    GeneralPageSteps::SetNumber(*this, IDC_ALOG_ROW_HEIGHT, m_rowHeight);
}

void CAlarmLogDisplayFormatPPage::UpdateRowHeight()
{
    const CString text = GeneralPageSteps::TextOf(*this, IDC_ALOG_LINE_COUNT);
    // An empty field counts as one line, so clearing it does not give a height of 0.
    const int lines = text.IsEmpty() ? 1 : GeneralPageSteps::NumberOf(*this, IDC_ALOG_LINE_COUNT);
    const int entry = ValueFontSteps::Position(*this, IDC_ALOG_HEIGHT_SCALE);
    // Without details the row is exactly one line at the selected scale, and the hidden height
    // field is not touched.
    if (!Detail())
    {
        m_rowHeight = LinesToHeight(1, entry);
        return;
    }
    // the line mode shows the line count (its own style: the page itself may be hidden yet)
    if ((::GetWindowLongA(::GetDlgItem(m_hWnd, IDC_ALOG_LINE_COUNT), GWL_STYLE) & WS_VISIBLE) != 0)
        m_rowHeight = LinesToHeight(lines, entry);
    // In the dot mode nothing was recomputed, and the field simply shows m_rowHeight again.
    GeneralPageSteps::SetNumber(*this, IDC_ALOG_ROW_HEIGHT, m_rowHeight);
}

void CAlarmLogDisplayFormatPPage::OnPickColor(int index)
{
    CColorButton* button = m_colours[static_cast<size_t>(index)];
    const HWND hWnd = ::GetDlgItem(m_hWnd, kColourButtons[index]);
    // A missing, disabled or hidden button leaves the colour alone; the fifth is disabled while
    // its detail flag is off.
    if (button == nullptr || !::IsWindowEnabled(hWnd) || !::IsWindowVisible(hWnd))
        return;
    const CPartsObjectPSheet* sheet = PartSheet();
    // The row colours are always offered with this option; the title gets it only when the sheet's
    // m_MessageSource is 1.
    const bool option = index != 0 || (sheet != nullptr && sheet->m_MessageSource == 1);
    button->ChooseColor(0, 0, option ? 1 : 0, 0);
    // Written straight into the record through the reference, without waiting for CommitToRecord.
    Colour(index) = button->GetColor();
    button->Refresh(Colour(index), TRUE);
}

// Detail flag 8 of the General page offers the fifth colour and its two boxes.
void CAlarmLogDisplayFormatPPage::ShowSelectedColour()
{
    const bool offered = Log().m_DetailFlags[kSelectedColourFlag] == 1;
    GeneralPageSteps::Enable(*this, {IDC_ALOG_FLAG_A4, IDC_ALOG_FLAG_B4, IDC_ALOG_COLOUR_5}, offered);
    // While the colour is not offered, the boxes are shown cleared whatever the record holds. In
    // the detail view OnKillActive then stores them as 0, so the earlier flags do not survive
    // leaving the page.
    GeneralPageSteps::Check(*this, IDC_ALOG_FLAG_A4, offered && Log().m_ColorFlagsA[3] == 1);
    GeneralPageSteps::Check(*this, IDC_ALOG_FLAG_B4, offered && Log().m_ColorFlagsB[3] == 1);
}

// Loads the page again from the record and the sheet each time it comes to the front, since the
// detail state, the text source and the detail flags can change while another page is shown.
BOOL CAlarmLogDisplayFormatPPage::OnSetActive()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        AlarmLogRecord& log = Log();
        GeneralPageSteps::Enable(*this, {IDC_ALOG_FONT}, log.m_TextSource != 1);
        if (log.m_TextSource == 0 && log.m_TitleColour == kBrowserGrey)
        {
            // Record and button change together, otherwise the button would go on showing the old
            // colour.
            log.m_TitleColour = 0;
            m_colours[0]->Refresh(0, TRUE);
        }
        const bool detail = Detail();
        if (detail)
        {
            // The height must be loaded before the mode handlers run, because OnDotMode writes
            // m_rowHeight into the field.
            m_rowHeight = static_cast<int16_t>(log.m_RowHeight);
            const bool lines = log.m_LineHeightMode == 0;
            // Set before ShowDetailControls, which looks at the dots button to decide about the
            // line controls.
            GeneralPageSteps::Check(*this, IDC_ALOG_ROW_LINES, lines);
            GeneralPageSteps::Check(*this, IDC_ALOG_ROW_DOTS, !lines);
        }
        ShowDetailControls(detail);
        if (detail)
        {
            if (log.m_LineHeightMode == 0)
                OnLineMode();
            else
                OnDotMode();
        }
        // Needed above all without details, where no mode handler has run and the height still has
        // to follow the scale.
        UpdateRowHeight();
        ShowSelectedColour();
    }
    return CPartPropertyPage::OnSetActive();
}

BOOL CAlarmLogDisplayFormatPPage::OnKillActive()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    AlarmLogRecord& log = Log();
    if (Detail())
    {
        // Picks up a height typed by hand. No range is checked here; OnApply tests m_rowHeight and
        // not the field, so it relies on this value being fresh.
        m_rowHeight = GeneralPageSteps::NumberOf(*this, IDC_ALOG_ROW_HEIGHT);
        log.m_LineHeightMode = GeneralPageSteps::IsChecked(*this, IDC_ALOG_ROW_DOTS) ? 1 : 0;
        // The fifth button is the fourth row colour, hence index 4 here and 3 in the record.
        log.m_Colours[3] = m_colours[4]->GetColor();
        log.m_ColorFlagsA[3] = GeneralPageSteps::IsChecked(*this, IDC_ALOG_FLAG_A4) ? 1 : 0;
        log.m_ColorFlagsB[3] = GeneralPageSteps::IsChecked(*this, IDC_ALOG_FLAG_B4) ? 1 : 0;
    }
    // Outside the branch on purpose of both views: without details this stores the one-line height
    // that UpdateRowHeight computed.
    log.m_RowHeight = static_cast<uint16_t>(m_rowHeight);
    KeepFontNumber();
    return TRUE;
}

BOOL CAlarmLogDisplayFormatPPage::OnApply()
{
    // Without details there is nothing to check, as the user enters neither a line count nor a
    // height.
    if (Record() == nullptr || m_hWnd == nullptr || !Detail())
        return TRUE;
    const int lines = GeneralPageSteps::NumberOf(*this, IDC_ALOG_LINE_COUNT);
    // Both limits are allowed values. On a failure the user gets a message, the field gets the
    // focus, and FALSE keeps the sheet open.
    if (lines < kLowestLines || lines > kHighestLines)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALOG_LINE_COUNT_RANGE), nullptr, MB_OK, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_ALOG_LINE_COUNT);
        return FALSE;
    }
    if (m_rowHeight < kLowestHeight || m_rowHeight > kHighestHeight)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALOG_ROW_HEIGHT_RANGE), nullptr, MB_OK, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_ALOG_ROW_HEIGHT);
        return FALSE;
    }
    return TRUE;
}

void CAlarmLogDisplayFormatPPage::CommitToRecord()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    AlarmLogRecord& log = Log();
    // The reverse of the selections in OnInitDialog: list positions go back to codes, and the
    // style is counted from 1 again.
    log.m_HorizontalMagnification =
        static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(ValueFontSteps::Position(*this, IDC_ALOG_WIDTH_SCALE)));
    log.m_VerticalMagnification =
        static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(ValueFontSteps::Position(*this, IDC_ALOG_HEIGHT_SCALE)));
    log.m_StyleWord = static_cast<uint32_t>(ValueFontSteps::Position(*this, IDC_ALOG_FONT_CHOICE) + 1);
    KeepFontNumber();
    if (Detail())
    {
        m_rowHeight = GeneralPageSteps::NumberOf(*this, IDC_ALOG_ROW_HEIGHT);
        log.m_RowHeight = static_cast<uint16_t>(m_rowHeight);
        log.m_LineHeightMode = GeneralPageSteps::IsChecked(*this, IDC_ALOG_ROW_DOTS) ? 1 : 0;
    }
    else
    {
        // The height is worked out again from the selected scale, so the record gets a row that
        // fits the magnification stored above.
        UpdateRowHeight();
        log.m_RowHeight = static_cast<uint16_t>(m_rowHeight);
    }
    // This asks the record's own flag and not Detail(), so the boxes are left unstored while the
    // record has it off, even if the sheet shows the details.
    if (log.m_CommentFlag == 1)
        for (size_t i = 0; i < 4; ++i)
        {
            log.m_ColorFlagsA[i] = GeneralPageSteps::IsChecked(*this, kFlagsA[i]) ? 1 : 0;
            log.m_ColorFlagsB[i] = GeneralPageSteps::IsChecked(*this, kFlagsB[i]) ? 1 : 0;
        }
}

void CAlarmLogDisplayFormatPPage::OnOK()
{
    // The record has to be complete before the base class finishes the page.
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

WPARAM CAlarmLogDisplayFormatPPage::ApplyUpdateCode() const
{
    // The whole condition stands before the question mark, so a missing record gives
    // kSingleObjectUpdate, as does any flag other than 1.
    return Record() != nullptr && Log().m_MultiObjectFlag == 1 ? 0 : kSingleObjectUpdate;
}

// Saves the mode, height and last flag pair into the record and then lets OnSetActive rebuild the
// page. The order matters: OnSetActive reads from the record, so values not saved first would be
// lost.
void CAlarmLogDisplayFormatPPage::OnDetailToggle()
{
    AlarmLogRecord& log = Log();
    log.m_LineHeightMode = GeneralPageSteps::IsChecked(*this, IDC_ALOG_ROW_DOTS) ? 1 : 0;
    m_rowHeight = GeneralPageSteps::NumberOf(*this, IDC_ALOG_ROW_HEIGHT);
    log.m_RowHeight = static_cast<uint16_t>(m_rowHeight);
    log.m_ColorFlagsA[3] = GeneralPageSteps::IsChecked(*this, IDC_ALOG_FLAG_A4) ? 1 : 0;
    log.m_ColorFlagsB[3] = GeneralPageSteps::IsChecked(*this, IDC_ALOG_FLAG_B4) ? 1 : 0;
    OnSetActive();
}

BOOL CAlarmLogDisplayFormatPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The sheet's Apply command goes straight to the base class, as does everything while there is
    // no record or window.
    if (Record() == nullptr || m_hWnd == nullptr || id == ID_APPLY_NOW)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    // The extra button belongs to the sheet, but its command is handled here so that the page can
    // switch its layout.
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        OnDetailToggle();
        return TRUE;
    }
    for (int i = 0; i < 5; ++i)
        if (id == kColourButtons[i] && code == BN_CLICKED)
        {
            OnPickColor(i);
            return TRUE;
        }
    // The line count is taken when its field loses the focus and not at each key, so a half-typed
    // number does not change the height.
    if (id == IDC_ALOG_ROW_LINES && code == BN_CLICKED)
        OnLineMode();
    else if (id == IDC_ALOG_ROW_DOTS && code == BN_CLICKED)
        OnDotMode();
    else if ((id == IDC_ALOG_HEIGHT_SCALE && code == CBN_SELCHANGE) || (id == IDC_ALOG_LINE_COUNT && code == EN_KILLFOCUS))
        UpdateRowHeight();
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CAlarmLogDisplayFormatPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->code == UDN_DELTAPOS &&
        (header->idFrom == IDC_ALOG_LINE_SPIN || header->idFrom == IDC_ALOG_HEIGHT_SPIN))
    {
        // NMUPDOWN begins with the NMHDR, so the same pointer can be read as the larger type once
        // the code is known to be UDN_DELTAPOS.
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (header->idFrom == IDC_ALOG_LINE_SPIN)
        {
            const int value = GeneralPageSteps::NumberOf(*this, IDC_ALOG_LINE_COUNT) + change->iDelta;
            // A step that would leave the range is ignored and not cut to the limit: at
            // kHighestLines another step up changes nothing.
            if (value >= kLowestLines && value <= kHighestLines)
            {
                GeneralPageSteps::SetNumber(*this, IDC_ALOG_LINE_COUNT, value);
                UpdateRowHeight();
            }
        }
        else
        {
            const int value = GeneralPageSteps::NumberOf(*this, IDC_ALOG_ROW_HEIGHT) + change->iDelta;
            if (value >= kLowestHeight && value <= kHighestHeight)
            {
                // Field and working copy change together, because UpdateRowHeight and OnDotMode
                // write m_rowHeight back into the field.
                m_rowHeight = value;
                GeneralPageSteps::SetNumber(*this, IDC_ALOG_ROW_HEIGHT, value);
            }
        }
        // A result of 0 lets the up-down control go on with its own position change; any other
        // value would stop it.
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CAlarmLogDisplayFormatPPage::PreTranslateMessage(MSG* pMsg)
{
    // The window test keeps keys from being translated for a page that has not been created yet or
    // is already gone.
    if (m_keys != nullptr && m_hWnd != nullptr && ::TranslateAcceleratorA(m_hWnd, m_keys, pMsg) != 0)
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

CPropertyPage* __cdecl CreateAlarmLogDisplayFormatPage(void* record)
{
    // The cast is unchecked, so the pointer must be an AlarmLogRecord or null; with null the page
    // opens but its handlers do nothing of their own.
    return new CAlarmLogDisplayFormatPPage(static_cast<AlarmLogRecord*>(record));
}
