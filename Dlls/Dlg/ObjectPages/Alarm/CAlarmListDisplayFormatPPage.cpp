#include "ObjectPages/Alarm/CAlarmListDisplayFormatPPage.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "ObjectPages/Alarm/AlarmListPageSteps.h"
#include "CommonPages/ValueFontSteps.h"
#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

IMPLEMENT_DYNAMIC(CAlarmListDisplayFormatPPage, CPartPropertyPage)

using Steps = GeneralPageSteps;

namespace
{
constexpr int kStyleTexts[] = {TXT_UI_STATE_STYLE_REGULAR, TXT_UI_STATE_STYLE_BOLD};
constexpr int kDetailControls[] = {
    IDC_ALFMT_COLOUR_ON,      IDC_ALFMT_COLOUR,       IDC_ALFMT_ROW_LABEL,     IDC_ALFMT_BY_MULTIPLE,
    IDC_ALFMT_BY_DOTS,        IDC_ALFMT_ROW_FRAME,    IDC_ALFMT_DOTS,          IDC_ALFMT_DOTS_SPIN,
    IDC_ALFMT_MULTIPLE_LABEL, IDC_ALFMT_MULTIPLE,     IDC_ALFMT_MULTIPLE_SPIN, IDC_ALFMT_MULTIPLE_UNIT,
    IDC_ALFMT_OPTION_ON,      IDC_ALFMT_OPTION_LABEL, IDC_ALFMT_OPTION,        IDC_ALFMT_OPTION_SPIN};

int Selection(HWND page, int combo)
{
    return static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCURSEL, 0, 0));
}

void FillCombo(HWND page, int combo, const int* texts, int count, int selection)
{
    ::SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(LPCSTR(UiText(texts[i]))));
    ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

void ShowWindowOf(HWND page, int id, bool show)
{
    ::ShowWindow(::GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE);
}
} // namespace

CAlarmListDisplayFormatPPage::CAlarmListDisplayFormatPPage(AlarmListDisplayRecord* record)
    : CPartPropertyPage(IDD_SEVA_ALARM_LIST_FORMAT, record)
{
}

CAlarmListDisplayFormatPPage::~CAlarmListDisplayFormatPPage()
{
    delete m_colourButton;
}

AlarmListDisplayRecord& CAlarmListDisplayFormatPPage::Alarms() const
{
    return *static_cast<AlarmListDisplayRecord*>(Record());
}

bool CAlarmListDisplayFormatPPage::IsDetail() const
{
    return AlarmListPageSteps::IsDetail(PartSheet());
}

int CAlarmListDisplayFormatPPage::RowHeightOf(int multiple, int heightCode)
{
    const double scale =
        CPartsObjectPSheet::ComboIndexToFactor(heightCode);
    return static_cast<int>(multiple * scale * kDotsPerHeightUnit);
}

int CAlarmListDisplayFormatPPage::MultipleOf(int rowHeight, int heightCode)
{
    const double scale =
        CPartsObjectPSheet::ComboIndexToFactor(heightCode);
    return std::max(1, static_cast<int>(rowHeight / (scale * kDotsPerHeightUnit)));
}

int CAlarmListDisplayFormatPPage::OptionStep(int value, int delta)
{
    int next = value;
    if (delta < 0)
        next = value == 1 ? 1 : value <= kHighestOption ? value - 1 : kHighestOption - 1;
    else
        next = std::min(value + 1, kHighestOption);
    return next < 0 ? -1 : next;
}

double CAlarmListDisplayFormatPPage::HeightScale() const
{
    return CPartsObjectPSheet::ComboIndexToFactor(Selection(m_hWnd, IDC_ALFMT_HEIGHT));
}

BOOL CAlarmListDisplayFormatPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    AlarmListDisplayRecord& alarms = Alarms();
    FillCombo(m_hWnd, IDC_ALFMT_STYLE, kStyleTexts, 2, static_cast<int>(alarms.m_StyleWord) - 1);
    // the series' scales, in the order the sheet maps codes to places
    for (auto [list, code] : {std::pair<int, uint32_t>{IDC_ALFMT_WIDTH, alarms.m_HorizontalMagnification},
                              {IDC_ALFMT_HEIGHT, alarms.m_VerticalMagnification}})
    {
        ValueFontSteps::FillMagnifications(*this, list);
        ::SendDlgItemMessageA(
            m_hWnd, list, CB_SETCURSEL,
            static_cast<WPARAM>(CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(code))), 0);
    }

    m_colour = alarms.m_FormatColor;
    m_colourButton = new CColorButton(m_colour, 0);
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALFMT_COLOUR));
    m_colourButton->Refresh(m_colour, TRUE);
    m_colourOn = alarms.m_FormatColorOn != 0 ? 1 : 0;
    Steps::Check(*this, IDC_ALFMT_COLOUR_ON, m_colourOn == 1);
    Steps::Enable(*this, {IDC_ALFMT_COLOUR}, m_colourOn == 1);

    ::SendDlgItemMessageA(m_hWnd, IDC_ALFMT_DOTS, EM_LIMITTEXT, 3, 0);
    Steps::SetSpinRange(*this, IDC_ALFMT_DOTS_SPIN, kLowestRowHeight, kHighestRowHeight);
    ::SetDlgItemTextA(m_hWnd, IDC_ALFMT_DOTS, "16");
    ::SendDlgItemMessageA(m_hWnd, IDC_ALFMT_MULTIPLE, EM_LIMITTEXT, 2, 0);
    Steps::SetSpinRange(*this, IDC_ALFMT_MULTIPLE_SPIN, 1, kHighestMultiple);
    ::SetDlgItemTextA(m_hWnd, IDC_ALFMT_MULTIPLE, "1");

    m_rowHeight = alarms.m_RowHeight;
    if (IsDetail())
    {
        if (alarms.m_LineHeightMode == 0)
            Steps::SetNumber(*this, IDC_ALFMT_MULTIPLE,
                             MultipleOf(m_rowHeight, Selection(m_hWnd, IDC_ALFMT_HEIGHT)));
        ApplyRowHeightMode();
    }

    m_optionOn = alarms.m_MessageOption != 0 ? 1 : 0;
    Steps::Check(*this, IDC_ALFMT_OPTION_ON, m_optionOn == 1);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALFMT_OPTION, EM_LIMITTEXT, 2, 0);
    Steps::SetSpinRange(*this, IDC_ALFMT_OPTION_SPIN, 1, kHighestOption);
    Steps::SetNumber(*this, IDC_ALFMT_OPTION, alarms.m_MessageOptionValue);
    OptionRule();
    ShowDetailControls();
    return TRUE;
}

void CAlarmListDisplayFormatPPage::ShowDetailControls()
{
    const bool detail = IsDetail();
    for (int id : kDetailControls)
        ShowWindowOf(m_hWnd, id, detail);
    // the multiple's controls belong to the multiple mode alone
    if (detail && Steps::IsChecked(*this, IDC_ALFMT_BY_DOTS))
        Steps::Show(
            *this,
            {IDC_ALFMT_MULTIPLE_LABEL, IDC_ALFMT_MULTIPLE, IDC_ALFMT_MULTIPLE_SPIN, IDC_ALFMT_MULTIPLE_UNIT},
            false);
}

void CAlarmListDisplayFormatPPage::ApplyRowHeightMode()
{
    const bool dots = Alarms().m_LineHeightMode != 0;
    Steps::Check(*this, IDC_ALFMT_BY_MULTIPLE, !dots);
    Steps::Check(*this, IDC_ALFMT_BY_DOTS, dots);
    if (dots)
        DotsMode();
    else
        MultipleMode();
}

void CAlarmListDisplayFormatPPage::MultipleMode()
{
    Steps::Show(
        *this,
        {IDC_ALFMT_MULTIPLE_LABEL, IDC_ALFMT_MULTIPLE, IDC_ALFMT_MULTIPLE_SPIN, IDC_ALFMT_MULTIPLE_UNIT},
        true);
    Steps::Enable(*this, {IDC_ALFMT_DOTS_SPIN, IDC_ALFMT_DOTS}, false);
    Steps::Enable(*this, {IDC_ALFMT_ROW_FRAME}, true);
    Recalculate();
}

void CAlarmListDisplayFormatPPage::DotsMode()
{
    Steps::Show(
        *this,
        {IDC_ALFMT_MULTIPLE_LABEL, IDC_ALFMT_MULTIPLE, IDC_ALFMT_MULTIPLE_SPIN, IDC_ALFMT_MULTIPLE_UNIT},
        false);
    Steps::Enable(*this, {IDC_ALFMT_ROW_FRAME, IDC_ALFMT_DOTS, IDC_ALFMT_DOTS_SPIN}, true);
    ::SetDlgItemTextA(m_hWnd, IDC_ALFMT_MULTIPLE, "1");
    Steps::SetNumber(*this, IDC_ALFMT_DOTS, m_rowHeight);
}

void CAlarmListDisplayFormatPPage::Recalculate()
{
    const int multiple = AlarmListPageSteps::NumberOf(*this, IDC_ALFMT_MULTIPLE, 1);
    const double scale = HeightScale();
    if (!IsDetail())
    {
        m_rowHeight = static_cast<uint16_t>(static_cast<int>(scale * kDotsPerHeightUnit));
        return;
    }
    // the edit's own style: the page itself may not be shown yet
    if ((::GetWindowLongA(::GetDlgItem(m_hWnd, IDC_ALFMT_MULTIPLE), GWL_STYLE) & WS_VISIBLE) != 0)
        m_rowHeight = static_cast<uint16_t>(static_cast<int>(multiple * scale * kDotsPerHeightUnit));
    Steps::SetNumber(*this, IDC_ALFMT_DOTS, m_rowHeight);
}

void CAlarmListDisplayFormatPPage::OptionRule()
{
    m_optionOn = Steps::IsChecked(*this, IDC_ALFMT_OPTION_ON) ? 1 : 0;
    Steps::Enable(*this, {IDC_ALFMT_OPTION_LABEL, IDC_ALFMT_OPTION, IDC_ALFMT_OPTION_SPIN}, m_optionOn == 1);
    if (m_optionOn == 0)
        Steps::SetNumber(*this, IDC_ALFMT_OPTION, kDefaultOption);
}

void CAlarmListDisplayFormatPPage::OnColourOn()
{
    m_colourOn = Steps::IsChecked(*this, IDC_ALFMT_COLOUR_ON) ? 1 : 0;
    Steps::Enable(*this, {IDC_ALFMT_COLOUR}, m_colourOn == 1);
}

void CAlarmListDisplayFormatPPage::OnColour()
{
    if (m_colourButton == nullptr || !Steps::IsEnabled(*this, IDC_ALFMT_COLOUR))
        return;
    m_colourButton->ChooseColor(0, 0, 0, 0);
    m_colour = m_colourButton->GetColor();
    m_colourButton->Refresh(m_colour, TRUE);
}

BOOL CAlarmListDisplayFormatPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON && lParam == 0)
    {
        TakeRowHeight();
        OnSetActive();
        return TRUE;
    }
    if ((id == IDC_ALFMT_HEIGHT && code == CBN_SELCHANGE) ||
        (id == IDC_ALFMT_MULTIPLE && code == EN_KILLFOCUS))
    {
        Recalculate();
        return TRUE;
    }
    if (code == BN_CLICKED)
    {
        switch (id)
        {
        case IDC_ALFMT_COLOUR_ON:
            OnColourOn();
            return TRUE;
        case IDC_ALFMT_COLOUR:
            OnColour();
            return TRUE;
        case IDC_ALFMT_BY_MULTIPLE:
            MultipleMode();
            return TRUE;
        case IDC_ALFMT_BY_DOTS:
            DotsMode();
            return TRUE;
        case IDC_ALFMT_OPTION_ON:
            OptionRule();
            return TRUE;
        default:
            break;
        }
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CAlarmListDisplayFormatPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() == nullptr || header == nullptr || header->code != UDN_DELTAPOS)
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    const auto* step = reinterpret_cast<const NMUPDOWN*>(lParam);
    switch (header->idFrom)
    {
    case IDC_ALFMT_MULTIPLE_SPIN:
    {
        const int next = step->iPos + step->iDelta;
        if (next >= 1 && next <= kHighestMultiple)
        {
            Steps::SetNumber(*this, IDC_ALFMT_MULTIPLE, next);
            Recalculate();
        }
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    }
    case IDC_ALFMT_DOTS_SPIN:
        // no bound here: the check of Apply and the next leave correct it
        m_rowHeight = static_cast<uint16_t>(step->iPos + step->iDelta);
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    case IDC_ALFMT_OPTION_SPIN:
    {
        const int next = OptionStep(AlarmListPageSteps::NumberOf(*this, IDC_ALFMT_OPTION, 0), step->iDelta);
        if (next >= 0)
            Steps::SetNumber(*this, IDC_ALFMT_OPTION, next);
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    default:
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    }
}

BOOL CAlarmListDisplayFormatPPage::OnSetActive()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        AlarmListDisplayRecord& alarms = Alarms();
        ShowDetailControls();
        if (IsDetail())
        {
            ApplyRowHeightMode();
            ShowDetailControls();
            Steps::Check(*this, IDC_ALFMT_OPTION_ON, alarms.m_MessageOption != 0);
            Steps::SetNumber(*this, IDC_ALFMT_OPTION, alarms.m_MessageOptionValue);
            OptionRule();
            if (alarms.m_ContentSelect == 1)
                Steps::Enable(
                    *this,
                    {IDC_ALFMT_OPTION_ON, IDC_ALFMT_OPTION_LABEL, IDC_ALFMT_OPTION, IDC_ALFMT_OPTION_SPIN},
                    false);
            else
                Steps::Enable(*this, {IDC_ALFMT_OPTION_ON}, true);
        }
        Recalculate();
    }
    return CPartPropertyPage::OnSetActive();
}

// The row height as the dots edit holds it, and the mode of the radios.
void CAlarmListDisplayFormatPPage::TakeRowHeight()
{
    AlarmListDisplayRecord& alarms = Alarms();
    alarms.m_LineHeightMode = Steps::IsChecked(*this, IDC_ALFMT_BY_DOTS) ? 1 : 0;
    m_rowHeight = static_cast<uint16_t>(AlarmListPageSteps::NumberOf(*this, IDC_ALFMT_DOTS, 0));
    alarms.m_RowHeight = m_rowHeight;
}

BOOL CAlarmListDisplayFormatPPage::OnKillActive()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        AlarmListDisplayRecord& alarms = Alarms();
        if (IsDetail())
        {
            // a pending edit of the multiple reaches the dots through its kill-focus handler
            ::SetFocus(::GetDlgItem(m_hWnd, IDC_ALFMT_STYLE));
            m_rowHeight = static_cast<uint16_t>(AlarmListPageSteps::NumberOf(*this, IDC_ALFMT_DOTS, 0));
            alarms.m_LineHeightMode = Steps::IsChecked(*this, IDC_ALFMT_BY_DOTS) ? 1 : 0;
            alarms.m_MessageOption = static_cast<uint32_t>(m_optionOn);
            alarms.m_MessageOptionValue =
                static_cast<uint8_t>(AlarmListPageSteps::NumberOf(*this, IDC_ALFMT_OPTION, 0));
        }
        // a height outside its range stays out of the record (the page keeps it, and OnApply refuses it)
        if (m_rowHeight >= kLowestRowHeight && m_rowHeight <= kHighestRowHeight)
            alarms.m_RowHeight = m_rowHeight;
    }
    return CPartPropertyPage::OnKillActive();
}

BOOL CAlarmListDisplayFormatPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr || !IsDetail())
        return TRUE;
    const int multiple = AlarmListPageSteps::NumberOf(*this, IDC_ALFMT_MULTIPLE, 0);
    if (multiple < 1 || multiple > kHighestMultiple)
    {
        AlarmListPageSteps::Refuse(*this, MessageText(TXT_MSG_ALOG_LINE_COUNT_RANGE), MB_OK,
                                   IDC_ALFMT_MULTIPLE);
        return FALSE;
    }
    const int height = AlarmListPageSteps::NumberOf(*this, IDC_ALFMT_DOTS, 0);
    if (height < kLowestRowHeight || height > kHighestRowHeight)
    {
        // in the multiple mode the dots edit is disabled and the multiple is what was typed
        const int edit = Steps::IsEnabled(*this, IDC_ALFMT_DOTS) ? IDC_ALFMT_DOTS : IDC_ALFMT_MULTIPLE;
        AlarmListPageSteps::Refuse(*this, MessageText(TXT_MSG_ALOG_ROW_HEIGHT_RANGE), MB_OK, edit);
        return FALSE;
    }
    if (Steps::IsChecked(*this, IDC_ALFMT_OPTION_ON) && Alarms().m_ContentSelect == 0)
    {
        const int option = AlarmListPageSteps::NumberOf(*this, IDC_ALFMT_OPTION, 0);
        if (option < 1 || option > kHighestOption)
        {
            CString message;
            message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), 1, kHighestOption);
            AlarmListPageSteps::Refuse(*this, message, MB_ICONHAND, IDC_ALFMT_OPTION);
            return FALSE;
        }
    }
    return TRUE;
}

void CAlarmListDisplayFormatPPage::CommitToRecord()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    AlarmListDisplayRecord& alarms = Alarms();
    alarms.m_StyleWord = static_cast<uint32_t>(Selection(m_hWnd, IDC_ALFMT_STYLE) + 1);
    alarms.m_HorizontalMagnification =
        static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Selection(m_hWnd, IDC_ALFMT_WIDTH)));
    alarms.m_VerticalMagnification =
        static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Selection(m_hWnd, IDC_ALFMT_HEIGHT)));
    alarms.m_FormatColorOn = static_cast<uint32_t>(m_colourOn);
    alarms.m_FormatColor = m_colourOn == 1 ? m_colour : 0;
    if (!IsDetail())
        return;
    TakeRowHeight();
    if (alarms.m_ContentSelect == 1)
    {
        alarms.m_MessageOption = 0;
        alarms.m_MessageOptionValue = kDefaultOption;
        return;
    }
    alarms.m_MessageOption = static_cast<uint32_t>(m_optionOn);
    alarms.m_MessageOptionValue =
        static_cast<uint8_t>(AlarmListPageSteps::NumberOf(*this, IDC_ALFMT_OPTION, 0));
}

void CAlarmListDisplayFormatPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

WPARAM CAlarmListDisplayFormatPPage::ApplyUpdateCode() const
{
    return AlarmListPageSteps::UpdateCodeOf(static_cast<const AlarmListDisplayRecord*>(Record()));
}

CPropertyPage* __cdecl CreateAlarmListDisplayFormatPage(void* record)
{
    return new CAlarmListDisplayFormatPPage(static_cast<AlarmListDisplayRecord*>(record));
}
