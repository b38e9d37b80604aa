#include "ObjectPages/Button/ButtonLampGroup.h"

#include "Frame/CBasePSheet.h"
#include "CWnd.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"

namespace
{
constexpr int kModeOwnState = 0;
constexpr int kModeNoLamp = 1;
constexpr int kModeFromAddress = 2;
} // namespace

ButtonLampGroup::ButtonLampGroup(const ButtonLampControls& ids, NameRule nameRule) : m_ids(ids), m_nameRule(nameRule) {}

void ButtonLampGroup::Attach(CWnd& page)
{
    if (m_lampEdit.GetSafeHwnd() == nullptr)
        if (HWND edit = ::GetDlgItem(page.GetSafeHwnd(), m_ids.address))
            m_lampEdit.SubclassWindow(edit);
}

void ButtonLampGroup::ApplyLampMode(CWnd& page, ButtonPartsRecord& record, int mode)
{
    if (mode != kModeNoLamp && mode != kModeFromAddress)
        mode = kModeOwnState;
    GeneralPageSteps::Check(page, m_ids.ownState, mode == kModeOwnState);
    GeneralPageSteps::Check(page, m_ids.fromAddress, mode == kModeFromAddress);
    GeneralPageSteps::Check(page, m_ids.noLamp, mode == kModeNoLamp);
    if (mode != kModeFromAddress)
    {
        record.m_ReferenceHandle = 0;
        ::SetDlgItemTextA(page.GetSafeHwnd(), m_ids.address, "");
    }
    record.m_CommonAddressMode = mode;
    GeneralPageSteps::Enable(page, {m_ids.address, m_ids.browse}, mode == kModeFromAddress);
}

int ButtonLampGroup::CheckedMode(CWnd& page) const
{
    if (GeneralPageSteps::IsChecked(page, m_ids.ownState))
        return kModeOwnState;
    if (GeneralPageSteps::IsChecked(page, m_ids.fromAddress))
        return kModeFromAddress;
    if (GeneralPageSteps::IsChecked(page, m_ids.noLamp))
        return kModeNoLamp;
    return -1;
}

void ButtonLampGroup::ApplyLabelRule(CWnd& page, ButtonPartsRecord& record)
{
    if (record.m_AppearanceMode == kViewKindNoLamp)
    {
        GeneralPageSteps::Enable(page, {m_ids.copyFirst, m_ids.copySecond}, false);
        return;
    }
    if (record.m_TextSource == 1)
        GeneralPageSteps::Enable(page, {m_ids.copyFirst, m_ids.copySecond}, false);
    else if (record.m_TextSource == 0)
    {
        GeneralPageSteps::Enable(page, {m_ids.copyFirst}, true);
        if (record.m_SeparateOffTextFlag == 0 || record.m_SeparateOffTextFlag == 1)
            GeneralPageSteps::Enable(page, {m_ids.copySecond}, record.m_SeparateOffTextFlag == 1);
    }
}

bool ButtonLampGroup::HandleCommand(CWnd& page, CBasePSheet* sheet, ButtonPartsRecord& record, int id, int code,
                                    int32_t& protocolKind)
{
    if (id == m_ids.name && code == EN_CHANGE)
        OnNameChanged(page, record);
    else if (code != BN_CLICKED)
        return false;
    else if (id == m_ids.ownState)
        OnRadio(page, record, kModeOwnState);
    else if (id == m_ids.fromAddress)
        OnRadio(page, record, kModeFromAddress);
    else if (id == m_ids.noLamp)
        OnRadio(page, record, kModeNoLamp);
    else if (id == m_ids.browse)
        protocolKind = GeneralPageSteps::Browse(page, sheet, LampField());
    else if (id == m_ids.copyFirst || id == m_ids.copySecond)
        CopyName(page, record, id == m_ids.copySecond);
    else
        return false;
    return true;
}

// The radios of the own state and of an address keep a view kind 1 and turn every other into 0.
void ButtonLampGroup::OnRadio(CWnd& page, ButtonPartsRecord& record, int mode)
{
    ApplyLampMode(page, record, mode);
    if (mode == kModeNoLamp)
        record.m_AppearanceMode = kViewKindNoLamp;
    else
        record.m_AppearanceMode = record.m_AppearanceMode == 1 ? 1 : 0;
    ApplyLabelRule(page, record);
}

void ButtonLampGroup::OnNameChanged(CWnd& page, ButtonPartsRecord& record)
{
    const bool empty = GeneralPageSteps::TextOf(page, m_ids.name).IsEmpty();
    if (m_nameRule == NameRule::NameOnly)
        GeneralPageSteps::Enable(page, {m_ids.copyFirst, m_ids.copySecond}, !empty);
    else if (empty || record.m_AppearanceMode == kViewKindNoLamp)
        GeneralPageSteps::Enable(page, {m_ids.copyFirst, m_ids.copySecond}, false);
    else
        ApplyLabelRule(page, record);
}

// The first label text is the ON text, the second the OFF text.
void ButtonLampGroup::CopyName(CWnd& page, ButtonPartsRecord& record, bool second)
{
    record.m_KindName = GeneralPageSteps::TextOf(page, m_ids.name);
    CString& label = second ? record.m_OffStateText : record.m_OnStateText;
    if (!label.IsEmpty() &&
        GeneralPageSteps::ShowLibraryString(page, IDS_SEVA_CONFIRM_LABEL_OVERWRITE, MB_OKCANCEL | MB_ICONSTOP) != IDOK)
        return;
    label = record.m_KindName;
}

void ButtonLampGroup::EnableLamp(CWnd& page, bool detail)
{
    GeneralPageSteps::Enable(page, {m_ids.caption, m_ids.ownState, m_ids.fromAddress, m_ids.noLamp, m_ids.address, m_ids.browse},
                             detail);
}

void ButtonLampGroup::ShowLamp(CWnd& page, bool detail)
{
    GeneralPageSteps::Show(page, {m_ids.caption, m_ids.ownState, m_ids.fromAddress, m_ids.noLamp, m_ids.address, m_ids.browse},
                           detail);
}

void ButtonLampGroup::EnableRadios(CWnd& page, bool detail)
{
    GeneralPageSteps::Enable(page, {m_ids.ownState, m_ids.fromAddress, m_ids.noLamp}, detail);
}
