#include "CommonPages/CGroupCommonFormatPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"
#include "ObjectPages/Input/CNumericalCharacterInputFormatPPage.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "CommonPages/GroupFieldRules.h"
#include "CommonPages/ViewPageLayout.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CGroupCommonFormatPPage, CPartPropertyPage)

using Steps = GeneralPageSteps;
using namespace GroupFieldRules;

namespace
{
constexpr DWORD kHelpContext = 0x3007F;
constexpr int32_t kNumericDisplay = 515;
constexpr int kSmallestMessage = 1;
constexpr int kLargestMessage = 32000;
constexpr int kLists[] = {IDC_FORMAT_PANEL_FONT, IDC_FORMAT_WEIGHT, IDC_FORMAT_MAGNIFY_X, IDC_FORMAT_MAGNIFY_Y,
                          IDC_FORMAT_ALIGNMENT};
constexpr int kMessageControls[] = {IDC_FORMAT_MESSAGE_LABEL,         IDC_FORMAT_MESSAGE_ON,  IDC_FORMAT_MESSAGE_NUMBER_LABEL,
                                    IDC_FORMAT_MESSAGE_PREVIEW_LABEL, IDC_FORMAT_MESSAGE_PREVIEW, IDC_FORMAT_MESSAGE_NUMBER,
                                    IDC_FORMAT_MESSAGE_SPIN,          IDC_FORMAT_MESSAGE_CHOOSE};

void AddTexts(HWND page, int list, std::initializer_list<UINT> texts)
{
    for (UINT text : texts)
        ::SendDlgItemMessageA(page, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
}
} // namespace

CGroupCommonFormatPPage::CGroupCommonFormatPPage() : CPartPropertyPage(IDD_SEVA_FORMAT_PAGE, nullptr) {}

CGroupCommonFormatPPage::CGroupCommonFormatPPage(DataPartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_FORMAT_PAGE, record)
{
    if (record != nullptr)
        m_textColour = record->TextColour();
}

CGroupCommonFormatPPage::~CGroupCommonFormatPPage()
{
    delete m_colourButton;
}

WPARAM CGroupCommonFormatPPage::ApplyUpdateCode() const
{
    return CGroupPropertiesPSheet::kGroupUpdateCode;
}

bool CGroupCommonFormatPPage::ShowsMessage() const
{
    return Data() != nullptr && Data()->TypeCode() == kNumericDisplay && Data()->m_CommentFlag == 1;
}

bool CGroupCommonFormatPPage::Checked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

BOOL CGroupCommonFormatPPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CGroupCommonFormatPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    DataPartsRecord* data = Data();
    if (data == nullptr)
        return TRUE;
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FACE_NAMES, 0, reinterpret_cast<LPARAM>(&names));
    for (int i = 0; i < names.GetSize(); ++i)
        ::SendDlgItemMessageA(m_hWnd, IDC_FORMAT_PANEL_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(names[i])));
    SelectPosition(m_hWnd, IDC_FORMAT_PANEL_FONT, data->PanelFontChoice());
    AddTexts(m_hWnd, IDC_FORMAT_WEIGHT, {TXT_UI_VALUE_WEIGHT_REGULAR, TXT_UI_VALUE_WEIGHT_BOLD});
    SelectStyle(m_hWnd, IDC_FORMAT_WEIGHT, data->m_StyleWord);
    for (int list : {IDC_FORMAT_MAGNIFY_Y, IDC_FORMAT_MAGNIFY_X})
        FillMagnifications(m_hWnd, list);
    SelectMagnification(m_hWnd, IDC_FORMAT_MAGNIFY_X, data->m_HorizontalMagnification);
    SelectMagnification(m_hWnd, IDC_FORMAT_MAGNIFY_Y, data->m_VerticalMagnification);
    AddTexts(m_hWnd, IDC_FORMAT_ALIGNMENT, {TXT_UI_REGTEXT_ALIGN_LEFT, TXT_UI_REGTEXT_ALIGN_CENTRE, TXT_UI_REGTEXT_ALIGN_RIGHT});
    SelectPosition(m_hWnd, IDC_FORMAT_ALIGNMENT, data->Placement());
    m_colourButton = new CColorButton(m_textColour, 0);
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_FORMAT_COLOUR));
    m_keys.Load(IDR_SEVA_FORMAT_PAGE_KEYS);
    // the part's font and its point size are the part sheet's alone
    Steps::Show(*this, {IDC_FORMAT_FONT, IDC_FORMAT_POINT_SIZE, IDC_FORMAT_POINT_SIZE_SPIN}, false);
    Steps::SetSpinRange(*this, IDC_FORMAT_MESSAGE_SPIN, kSmallestMessage, kLargestMessage);
    Steps::Check(*this, IDC_FORMAT_MESSAGE_ON, IsSet(data->m_LabelFlag));
    ShowNumber(m_hWnd, IDC_FORMAT_MESSAGE_NUMBER, data->m_LabelMessageNumber);
    MessageOnChanged();
    if (!ShowsMessage())
        for (int id : kMessageControls)
            Steps::Show(*this, {id}, false);
    return TRUE;
}

void CGroupCommonFormatPPage::MessageOnChanged()
{
    Steps::Enable(*this,
                  {IDC_FORMAT_MESSAGE_NUMBER_LABEL, IDC_FORMAT_MESSAGE_PREVIEW_LABEL, IDC_FORMAT_MESSAGE_NUMBER,
                   IDC_FORMAT_MESSAGE_SPIN, IDC_FORMAT_MESSAGE_CHOOSE},
                  Checked(IDC_FORMAT_MESSAGE_ON));
}

// A calendar drawn without a design keeps its format lists fixed.
BOOL CGroupCommonFormatPPage::OnSetActive()
{
    if (Data() != nullptr && m_hWnd != nullptr)
    {
        const bool fixed = Data()->TypeCode() == kCalendarKind && Data()->m_AppearanceMode == 2;
        for (int list : kLists)
            Steps::Enable(*this, {list}, !fixed);
    }
    return CPartPropertyPage::OnSetActive();
}

void CGroupCommonFormatPPage::ChooseColour()
{
    HWND button = ::GetDlgItem(m_hWnd, IDC_FORMAT_COLOUR);
    if (m_colourButton == nullptr || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    const CPartsObjectPSheet* sheet = PartSheet();
    m_colourButton->ChooseColor(0, 0, sheet != nullptr && sheet->m_MessageSource == 1 ? 1 : 0, 0);
    m_textColour = m_colourButton->GetColor();
    m_colourButton->Refresh(m_textColour, TRUE);
}

void CGroupCommonFormatPPage::ChooseMessage()
{
    int number = Steps::NumberOf(*this, IDC_FORMAT_MESSAGE_NUMBER);
    if (MessagePreview::Choose(number))
        Steps::SetNumber(*this, IDC_FORMAT_MESSAGE_NUMBER, number);
}

BOOL CGroupCommonFormatPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == IDC_FORMAT_COLOUR)
        ChooseColour();
    else if (id == IDC_FORMAT_MESSAGE_ON)
        MessageOnChanged();
    else if (id == IDC_FORMAT_MESSAGE_CHOOSE)
        ChooseMessage();
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CGroupCommonFormatPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && header->idFrom == IDC_FORMAT_MESSAGE_SPIN)
    {
        const int stepped = CNumericalCharacterInputFormatPPage::SteppedMessageNumber(
            Steps::NumberOf(*this, IDC_FORMAT_MESSAGE_NUMBER), reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        if (stepped >= 0)
            Steps::SetNumber(*this, IDC_FORMAT_MESSAGE_NUMBER, stepped);
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// The message number of parts that differ may stay empty; any other must lie in 1 to 32000.
BOOL CGroupCommonFormatPPage::OnApply()
{
    if (Data() == nullptr || m_hWnd == nullptr || !ShowsMessage() || !Checked(IDC_FORMAT_MESSAGE_ON))
        return TRUE;
    const int number = Steps::NumberOf(*this, IDC_FORMAT_MESSAGE_NUMBER);
    if (number >= kSmallestMessage && number <= kLargestMessage)
        return TRUE;
    if (number == 0 && Differs(Data()->m_LabelMessageNumber))
        return TRUE;
    AfxShowMessageBox(m_hWnd, UiText(TXT_UI_VALUE_MESSAGE_NUMBER_RANGE), nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
    Steps::FocusAndSelect(*this, IDC_FORMAT_MESSAGE_NUMBER);
    return FALSE;
}

void CGroupCommonFormatPPage::Save()
{
    DataPartsRecord* data = Data();
    SaveStyle(m_hWnd, IDC_FORMAT_WEIGHT, data->m_StyleWord);
    SavePosition(m_hWnd, IDC_FORMAT_PANEL_FONT, data->PanelFontChoice());
    SaveMagnification(m_hWnd, IDC_FORMAT_MAGNIFY_Y, data->m_VerticalMagnification);
    SaveMagnification(m_hWnd, IDC_FORMAT_MAGNIFY_X, data->m_HorizontalMagnification);
    SavePosition(m_hWnd, IDC_FORMAT_ALIGNMENT, data->Placement());
    data->TextColour() = m_textColour;
    if (data->TypeCode() != kNumericDisplay)
        return;
    if (Checked(IDC_FORMAT_MESSAGE_ON))
    {
        data->m_LabelFlag = 1;
        SaveNonZeroNumber(m_hWnd, IDC_FORMAT_MESSAGE_NUMBER, data->m_LabelMessageNumber);
    }
    else
        SaveCheck(data->m_LabelFlag, false);
}

void CGroupCommonFormatPPage::CommitToRecord()
{
    if (Data() != nullptr && m_hWnd != nullptr)
        Save();
}

void CGroupCommonFormatPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateGroupCommonFormatPage(void* record)
{
    return new CGroupCommonFormatPPage(static_cast<DataPartsRecord*>(record));
}
