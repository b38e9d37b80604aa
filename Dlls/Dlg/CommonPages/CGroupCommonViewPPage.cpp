#include "CommonPages/CGroupCommonViewPPage.h"

#include <cstdio>
#include <cstdlib>

#include "ObjectPages/GroupSheets/CGroupPropertiesKeyPadPSheet.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "CommonPages/GroupFieldRules.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "CommonPages/ViewPageLayout.h"

IMPLEMENT_DYNCREATE(CGroupCommonViewPPage, CCommonViewPPage)

// clang-format off
BEGIN_MESSAGE_MAP(CGroupCommonViewPPage, CCommonViewPPage)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnKeypadExtraButton)
    ON_COMMAND(ID_APPLY_NOW, OnGroupApplyNow)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr int kDesignControls[] = {IDC_VIEW_KIND_DESIGN, IDC_VIEW_KIND_PICTURES, IDC_VIEW_STATE_OFF,
                                   IDC_VIEW_STATE_ON,    IDC_VIEW_STATE_FRAME,   IDC_VIEW_CHOOSE};

// The text of an edit; empty is empty.
bool EditIsEmpty(HWND page, int edit)
{
    return ::GetWindowTextLengthA(::GetDlgItem(page, edit)) == 0;
}

int EditNumber(HWND page, int edit)
{
    char text[16] = {};
    ::GetDlgItemTextA(page, edit, text, sizeof text);
    return static_cast<int>(std::atol(text));
}

void ShowNumberOrEmpty(HWND page, int edit, LONG value)
{
    char text[16] = {};
    if (value != -1)
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    ::SetDlgItemTextA(page, edit, text);
}
} // namespace

CGroupCommonViewPPage::CGroupCommonViewPPage() = default;

CGroupCommonViewPPage::CGroupCommonViewPPage(PartsRecord* record) : CCommonViewPPage(record)
{
    if (record != nullptr)
        m_initialViewKind = record->m_AppearanceMode;
}

CGroupCommonViewPPage::~CGroupCommonViewPPage() = default;

WPARAM CGroupCommonViewPPage::ApplyUpdateCode() const
{
    return CGroupPropertiesPSheet::kGroupUpdateCode;
}

bool CGroupCommonViewPPage::DesignLocked() const
{
    return Parts() != nullptr && Parts()->m_DesignLock == 1;
}

BOOL CGroupCommonViewPPage::OnInitDialog()
{
    if (Parts() == nullptr)
        return CCommonViewPPage::OnInitDialog();
    SetUpExtraButton();
    CCommonViewPPage::OnInitDialog();
    // no design cannot be chosen for a group; the bar value is the part sheet's alone
    for (int id : {IDC_VIEW_KIND_NONE, IDC_VIEW_BAR_LABEL, IDC_VIEW_BAR_VALUE, IDC_VIEW_BAR_SPIN})
        Show(id, false);
    if (ViewKind() == -1)
        EnableColourControls(false);
    return TRUE;
}

// A keypad group keeps its last page only with the extended settings on; the other groups' sheets
// make their extra button hidden.
void CGroupCommonViewPPage::SetUpExtraButton()
{
    CPartsObjectPSheet* sheet = PartSheet();
    if (sheet == nullptr)
        return;
    if (!IsKeypadGroup())
    {
        sheet->CreateExtraButton();
        return;
    }
    const int last = sheet->GetPageCount() - 1;
    if (last > 0)
    {
        m_removedPage = sheet->GetPage(last);
        sheet->RemovePage(last);
    }
    sheet->CreateExtraButton();
    if (Parts()->ExtendedOptionFlag() == 1)
    {
        m_keypadMode = 0;
        OnKeypadExtraButton();
        m_modeChanged = false;
    }
    ShowKeypadButton(TRUE);
}

void CGroupCommonViewPPage::ShowKeypadButton(BOOL enable)
{
    if (!IsKeypadGroup())
        return;
    if (CPartsObjectPSheet* sheet = PartSheet())
        static_cast<CGroupPropertiesKeyPadPSheet*>(sheet)->SetExtraButtonText(enable, "");
}

// The keypad's extended settings on or off, and with them the sheet's last page.
void CGroupCommonViewPPage::OnKeypadExtraButton()
{
    CPartsObjectPSheet* sheet = PartSheet();
    if (!IsKeypadGroup() || sheet == nullptr)
        return;
    m_modeChanged = true;
    m_keypadMode = m_keypadMode == 1 ? 0 : 1;
    const CString caption = UiText(m_keypadMode == 1 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW);
    static_cast<CGroupPropertiesKeyPadPSheet*>(sheet)->SetExtraButtonText(TRUE, caption);
    if (m_removedPage != nullptr)
    {
        if (m_keypadMode == 1 && sheet->GetPageIndex(m_removedPage) < 0)
            sheet->AddPage(m_removedPage);
        else if (m_keypadMode == 0)
            sheet->RemovePage(m_removedPage);
    }
    if (sheet->GetSafeHwnd() != nullptr)
        ::InvalidateRect(sheet->GetSafeHwnd(), nullptr, TRUE);
}

// Empty where the parts differ; the width and height are the record's width - 1 and height - 1.
void CGroupCommonViewPPage::FillGeometry()
{
    for (int i = 0; i < kGeometryEdits; ++i)
        ::SendDlgItemMessageA(m_hWnd, GeometryEditId(i), EM_LIMITTEXT, 3, 0);
    const PartsRecord* record = Parts();
    ShowNumberOrEmpty(m_hWnd, GeometryEditId(0), record->m_StartPoint.x);
    ShowNumberOrEmpty(m_hWnd, GeometryEditId(1), record->m_StartPoint.y);
    ShowNumberOrEmpty(m_hWnd, GeometryEditId(2), record->m_EndPoint.x == -1 ? -1 : record->m_EndPoint.x + 1);
    ShowNumberOrEmpty(m_hWnd, GeometryEditId(3), record->m_EndPoint.y == -1 ? -1 : record->m_EndPoint.y + 1);
}

// A shared field must hold a number in range; a differing one may stay empty (and so unchanged).
// Only the edits with text are written: left, top, width - 1 and height - 1.
bool CGroupCommonViewPPage::CheckGeometry()
{
    PartsRecord* record = Parts();
    LONG* fields[kGeometryEdits] = {&record->m_StartPoint.x, &record->m_StartPoint.y, &record->m_EndPoint.x,
                                    &record->m_EndPoint.y};
    int values[kGeometryEdits] = {};
    for (int i = 0; i < kGeometryEdits; ++i)
    {
        const int edit = GeometryEditId(i);
        const bool empty = EditIsEmpty(m_hWnd, edit);
        if (*fields[i] != -1)
            values[i] = empty ? -1 : EditNumber(m_hWnd, edit);
        else if (i < 2 || !empty)
            values[i] = EditNumber(m_hWnd, edit);
        else
        {
            int high = 0;
            GeometryRange(i, values[i], high);
        }
        if (!CheckGeometryValue(i, values[i]))
            return false;
    }
    for (int i = 0; i < kGeometryEdits; ++i)
        if (!EditIsEmpty(m_hWnd, GeometryEditId(i)))
            *fields[i] = i < 2 ? values[i] : values[i] - 1;
    return true;
}

int32_t CGroupCommonViewPPage::ChosenViewKind() const
{
    if (Checked(IDC_VIEW_KIND_DESIGN))
        return kDesignView;
    return Checked(IDC_VIEW_KIND_PICTURES) ? kPictureView : -1;
}

BOOL CGroupCommonViewPPage::OnSetActive()
{
    if (Parts() == nullptr || m_hWnd == nullptr)
        return CCommonViewPPage::OnSetActive();
    ShowKeypadButton(TRUE);
    const BOOL active = CCommonViewPPage::OnSetActive();
    ApplyDesignLock();
    return active;
}

// While the design is locked (or there is none), the view kind, the state, the design and the button
// option cannot be changed.
void CGroupCommonViewPPage::ApplyDesignLock()
{
    if (!DesignLocked() && ViewKind() != kPlainView)
        return;
    for (int id : kDesignControls)
        Enable(id, false);
    if (IsButtonKind(TypeCode()))
    {
        Parts()->ButtonOption() = 0;
        Check(IDC_VIEW_BUTTON_OPTION, false);
        Enable(IDC_VIEW_BUTTON_OPTION, false);
    }
}

// The lamp boxes only with the extended settings; the radios name the view kind (-1 with neither).
BOOL CGroupCommonViewPPage::OnKillActive()
{
    PartsRecord* record = Parts();
    if (record == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (record->ExtendedOptionFlag() == 1 && CarriesLampOptions())
    {
        record->m_PartsOption2 = Checked(IDC_VIEW_NO_OFF_DISPLAY) ? 1 : 0;
        record->m_PartsOption1 = Checked(IDC_VIEW_LAMP_OPTION) ? 1 : 0;
    }
    if (Layout().viewKindChoice)
        record->m_AppearanceMode = ChosenViewKind();
    if (IsKeypadGroup())
        ShowKeypadButton(FALSE);
    return TRUE;
}

bool CGroupCommonViewPPage::ConfirmSimpleKeypad()
{
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CONFIRM_SIMPLE_MODE), nullptr, MB_OKCANCEL | MB_ICONQUESTION, 0) !=
        IDOK)
    {
        if (CPartsObjectPSheet* sheet = PartSheet())
            static_cast<CGroupPropertiesKeyPadPSheet*>(sheet)->SetExtraButtonText(TRUE, UiText(TXT_UI_SHOW_DETAIL_VIEW));
        return false;
    }
    // the keypad's extended settings go with the simple view
    PartsRecord* record = Parts();
    record->m_NumberEnabled = 0;
    record->m_Number = 0;
    record->m_FirstUserGroup = 0;
    record->m_SecondUserGroup = 0;
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->SetActivePage(this);
    m_modeChanged = false;
    return true;
}

// A group that differed in its view kind is checked for pictures only where one is chosen now.
bool CGroupCommonViewPPage::CheckPicturesForGroup()
{
    const int32_t kind = Layout().viewKindChoice ? ChosenViewKind() : ViewKind();
    if (m_initialViewKind == -1)
        return kind == -1 || CheckPictures();
    return kind == m_initialViewKind || CheckPictures();
}

BOOL CGroupCommonViewPPage::OnApply()
{
    if (m_hWnd == nullptr || Parts() == nullptr)
        return TRUE;
    if (IsKeypadGroup() && m_keypadMode == 0 && m_modeChanged && !ConfirmSimpleKeypad())
        return FALSE;
    if (!CheckPicturesForGroup())
        return FALSE;
    return CheckGeometry() ? TRUE : FALSE;
}

void CGroupCommonViewPPage::SaveGroup()
{
    PartsRecord* record = Parts();
    const int32_t kind = Layout().viewKindChoice ? ChosenViewKind() : ViewKind();
    if (kind == kPictureView)
    {
        record->SecondDesignNumber() = m_offPicture;
        record->FirstDesignNumber() = m_onPicture;
    }
    const bool extended = record->ExtendedOptionFlag() == 1;
    if (extended && CarriesLampOptions())
        record->m_PartsOption1 = Checked(IDC_VIEW_LAMP_OPTION) ? 1 : 0;
    if (extended && IsPilotLamp())
    {
        record->m_PartsOption2 = Checked(IDC_VIEW_NO_OFF_DISPLAY) ? 1 : 0;
        if (record->m_PartsOption2 == 1)
            record->SecondDesignNumber() = 0;
        else if (kind == kDesignView)
            record->SecondDesignNumber() = record->FirstDesignNumber();
    }
    if (Layout().viewKindChoice)
        record->m_AppearanceMode = kind;
    if (IsKeypadGroup())
        record->ExtendedOptionFlag() = m_keypadMode == 1 ? 1 : 0;
}

void CGroupCommonViewPPage::CommitToRecord()
{
    if (m_hWnd != nullptr && Parts() != nullptr)
        SaveGroup();
}

void CGroupCommonViewPPage::OnOK()
{
    if (m_hWnd != nullptr && Parts() != nullptr)
        SaveGroup();
    CPartPropertyPage::OnOK();
}

void CGroupCommonViewPPage::OnGroupApplyNow()
{
    if (!OnKillActive())
        return;
    ShowKeypadButton(TRUE);
    ApplyToPart();
}

CPropertyPage* __cdecl CreateGroupCommonViewPage(void* record)
{
    return new CGroupCommonViewPPage(static_cast<PartsRecord*>(record));
}
