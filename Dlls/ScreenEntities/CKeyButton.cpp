/*
 * Builds, checks, describes and draws a key button, working on the record it holds. The mode given
 * to the constructor picks between the general build and the shorter rebuild path. Two checks
 * share the test for special keys: one for a button standing on a screen, the other for a
 * key-button action inside another part. The special keys count as a problem only while a project
 * setting, asked for anew at each check, refuses them.
 */
#include "CKeyButton.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"

using namespace KeyButtonFields;

namespace
{
bool IsSpecialKey(int32_t keyCode)
{
    return keyCode == KEY_SPECIAL_FIRST || keyCode == KEY_SPECIAL_SECOND;
}

// The project setting that makes the special keys a problem: set, and neither -1 nor 0.
bool SpecialKeysRefused()
{
    // Starting at -1 makes an answer of 1 that leaves the value unwritten count as not refused.
    int32_t setting = -1;
    const LRESULT answer =
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_G, 0, reinterpret_cast<LPARAM>(&setting));
    return answer == 1 && setting != -1 && setting != 0;
}
} // namespace

CKeyButton::CKeyButton(int mode, const KeyButtonRecord& record)
{
    if (mode == CREATION_PART_REBUILD)
        BuildForRebuild(record);
    else
        Build(mode, record);
}

CKeyButton::CKeyButton(const KeyButtonRecord& record)
{
    m_record = record;
    m_saved = m_record;
}

// Mode 78: a name, a serial number and the default design, registered once; no kind defaults.
void CKeyButton::BuildForRebuild(const KeyButtonRecord& given)
{
    // Only the FigureRecord level is asked to copy itself, and the type code is set after it so
    // that the copy cannot replace it.
    m_record.FigureRecord::CopyFrom(given);
    m_record.m_TypeCode = PART_KEY_BUTTON;
    AssignDefaultName(m_record);
    TakeObjectSerial(m_record);
    ResetDesign(m_record);
    // The saved copy is taken once name, serial number and design are in place, so it starts out
    // with them.
    m_saved = m_record;
    RegisterDesignReferences(m_record);
    m_RefitPending = 0;
}

PartAddressSet CKeyButton::AddressSet(KeyButtonRecord& record)
{
    PartAddressSet set;
    set.Add(CommonAddress(record));
    return set;
}

void CKeyButton::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.ButtonCount() += 1;
    if (IsSpecialKey(KeyCode(m_record)) && SpecialKeysRefused())
    {
        check.SpecialKeyCount() += 1;
        problem = 1;
    }
    // The common address matters in mode 2 only; in other modes an unusable one is not counted.
    if (CommonAddressMode(m_record) == 2 && IsUnusableAddress(CommonAddress(m_record)))
        CountProblem(check.AddressProblemCount(), check, problem);
}

bool CKeyButton::CheckAction(ObjectListsRecord& check)
{
    // Counts an object where CheckKindAddresses counts a button, and reports a refused key through
    // the return value, as there is no problem flag to set here.
    check.ObjectCount() += 1;
    if (!IsSpecialKey(KeyCode(m_record)) || !SpecialKeysRefused())
        return true;
    check.SpecialKeyCount() += 1;
    return false;
}

int CKeyButton::SelectStartPage(int item)
{
    const bool extended = ExtendedSettings(m_record) == 1;
    switch (item)
    {
    case 1: StartPage(m_record) = 1; break;
    case 2: StartPage(m_record) = 2; break;
    // Items 8 and 9 need the extended settings: item 9 gives page 4 with them and page 0 without.
    // Unknown items also give 0, and the answer is 1 in each case.
    case 8: StartPage(m_record) = extended ? 3 : 0; break;
    case 9: StartPage(m_record) = extended ? 4 : 0; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

// A key has no address of its own to show.
int CKeyButton::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryExtended:
        if (data == nullptr)
            return 0;
        *static_cast<uint32_t*>(data) = ExtendedSettings(m_record);
        return 1;
    case kQueryTextFromMessages:
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    case kQueryObjectInfo: {
        // The general part query has to succeed first; the key's own texts are then added to the
        // same record.
        if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
            return 0;
        auto& info = *static_cast<ObjectTextRecord*>(data);
        GetTriggerActionText(&info.m_TriggerText, m_record.m_Trigger, 1);
        GetTriggerActionText(&info.m_VisibleTriggerText, m_record.m_Trigger, 2);
        GetListNumberText(&info.m_Security1Text, PartFields::ListNumber1(m_record), m_record.m_OwnerKey);
        GetListNumberText(&info.m_Security2Text, PartFields::ListNumber2(m_record), m_record.m_OwnerKey);
        FillStateTextInfo(info, EditorState(m_record) != 0);
        return 1;
    }
    default:
        return QueryPartInfo(m_record, code, data);
    }
}

int CKeyButton::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    // A button hidden by the list filter counts as drawn, and this is decided before the device
    // context is tested.
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    DrawPartDesign(dc, *options, m_record);
    const int result = DrawStateText(dc, *options, m_record, Texts(), EditorState(m_record) != 0 ? TRUE : FALSE);
    // Addresses are switched off in a copy, so the caller's options stay as they were for the next
    // object.
    EditorViewOptions labels(*options);
    labels.m_ShowAddresses = 0;
    RECT rect;
    GetNormalizedRect(m_record, &rect);
    rect.left += 2;
    DrawNameAndAddressLabels(dc, labels, m_record, &rect, 0, FALSE);
    DrawTriggerTextLabel(dc, labels, m_record, &rect, 1);
    DrawTriggerTextLabel(dc, labels, m_record, &rect, 2);
    if (labels.m_ViewKind == 0 && labels.m_ShowListNumber1 == 1)
        DrawListNumberLabel(dc, labels, &rect, PartFields::ListNumber1(m_record));
    if (labels.m_ViewKind == 0 && labels.m_ShowListNumber2 == 1)
        DrawListNumberLabel(dc, labels, &rect, PartFields::ListNumber2(m_record));
    return result;
}
