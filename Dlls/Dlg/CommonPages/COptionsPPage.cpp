/*
 * Lets the user choose a part's display and operation groups, its input and display conditions and
 * one option, and writes them to the part's record. Group choices and clicks go to the record at
 * once, and a condition's text follows when its edit loses focus or the page is stored. OnApply
 * sends checked conditions of certain part types to the script manager and puts the tidied text
 * back in the edit, so it has to run before Store copies the edits. Store runs in a light form on
 * leaving or committing and in a final form from OnOK, which may also rebuild the tag handles. The
 * record's type code and input mode decide which rows exist and whether they are locked.
 */
#include "CommonPages/COptionsPPage.h"

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "CDWordArray.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(COptionsPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(COptionsPPage, CPartPropertyPage)
    ON_COMMAND(IDC_OPTION_DISPLAY_GROUP_EDIT, OnEditDisplayGroups)
    ON_COMMAND(IDC_OPTION_OPERATION_GROUP_EDIT, OnEditOperationGroups)
    ON_COMMAND(IDC_OPTION_CONDITION1, OnInputCondition)
    ON_COMMAND(IDC_OPTION_CONDITION2, OnDisplayCondition)
    ON_COMMAND(IDC_OPTION_CHECK, OnOptionCheck)
    ON_MESSAGE(WM_SCRIPT_CHECK_MESSAGE, OnScriptError)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// With this protocol kind a condition's tag handles are rebuilt in the final store; with any other
// kind CheckCondition rebuilds them.
constexpr uint32_t kTagNameProtocolKind = 2;
// Tag references of a condition and its bracketed parts are looked up with this address kind.
constexpr int kConditionAddressKind = 6;
constexpr UINT kScriptMessageHelp = 16;
const char kWrapperHead[] = "RETURN = ";
const char kWrapperTail[] = ";";

ProjectSettings ReadProjectSettings()
{
    // A new copy is fetched on each call, so the caller sees the project's current settings.
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings;
}

CString EditText(HWND page, int id)
{
    CString text;
    HWND edit = ::GetDlgItem(page, id);
    // One extra character is reserved for the terminating zero, and ReleaseBuffer then cuts the
    // string back to the text. A missing or empty control gives an empty string.
    const int length = edit != nullptr ? ::GetWindowTextLengthA(edit) : 0;
    if (length > 0)
    {
        ::GetWindowTextA(edit, text.GetBufferSetLength(length + 1), length + 1);
        text.ReleaseBuffer();
    }
    return text;
}

// The check's text without the wrapper it was given: "RETURN", blanks and "=" in front, ";" behind.
CString Unwrapped(CString text)
{
    // "RETURN = [D10] > 5;" becomes "[D10] > 5". The second character is tested so that "RETURN ==
    // 1" is not taken for the wrapper and keeps its front. Just one ";" is removed from the end.
    text.Trim();
    const int head = 6; // "RETURN"
    if (text.Left(head).CompareNoCase("RETURN") == 0)
    {
        CString rest = text.Mid(head);
        rest.TrimLeft();
        if (rest.GetAt(0) == '=' && rest.GetAt(1) != '=')
            text = rest.Mid(1);
    }
    text.Trim();
    if (text.Right(1) == kWrapperTail)
        text = text.Left(text.GetLength() - 1);
    text.Trim();
    return text;
}

// Whether the device manager reads the bracketed text as a tag rather than a device address.
bool IsTagReference(const CString& part, bool tagNameProject)
{
    AddressTextRequest request;
    request.m_Usage = kConditionAddressKind;
    request.m_AddressText = part;
    // Created before the request is sent and alive until the function returns, so it covers the
    // whole exchange with the device manager.
    TagNameMode mode(tagNameProject);
    SendToDeviceManager(WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request));
    return request.m_TextKind == DM_TEXT_ROC_TAG;
}

// The end of the bracketed part that starts at first (its matching "]"), or -1 when it is not closed.
int MatchingBracket(const CString& text, int first)
{
    // Counts nesting. In "[A[1]]", searched from 0, the depth goes to 2 at the inner bracket, back
    // to 1 at index 4 and to 0 at index 5, which is returned. The search must start on a "[".
    int depth = 0;
    for (int i = first; i < text.GetLength(); ++i)
    {
        if (text[i] == '[')
            ++depth;
        else if (text[i] == ']' && --depth == 0)
            return i;
    }
    return -1;
}
} // namespace

COptionsPPage::COptionsPPage() : CPartPropertyPage(IDD_SEVA_OPTION_PAGE, nullptr) {}

COptionsPPage::COptionsPPage(PartsRecord* record) : CPartPropertyPage(IDD_SEVA_OPTION_PAGE, record)
{
    if (record == nullptr)
        return;
    // The groups are read again in OnInitDialog, as the record may change before the window
    // exists. Whether this is a library screen is settled only here.
    m_displayGroup = static_cast<int32_t>(record->m_FirstUserGroup);
    m_operationGroup = static_cast<int32_t>(record->m_SecondUserGroup);
    m_libraryScreen = SecurityGroupLists::IsLibraryScreen(record->m_OwnerKey);
}

COptionsPPage::~COptionsPPage() = default;

bool COptionsPPage::HasOperationGroup(int32_t typeCode)
{
    // For example, types 511, 513 and 514 do have an operation group, although their neighbours do
    // not.
    const bool displayOnly = typeCode == 509 || typeCode == 510 || typeCode == 512 ||
                             (typeCode >= 515 && typeCode <= 520) || typeCode == 534;
    return !displayOnly;
}

bool COptionsPPage::HasOptionCheck(int32_t typeCode)
{
    // Type 0 is included, and it is also what TypeCode gives when there is no record.
    return typeCode == 0 || (typeCode >= 501 && typeCode <= 508) || typeCode == 526 || typeCode == 535;
}

CString COptionsPPage::NormalisedExpression(const CString& checkedText, bool tagNameProject)
{
    // Removes the blanks inside bracketed device addresses but leaves tag names alone, since a
    // blank can belong to a name. In "[D 10] > 5" the part at 0 to 5 becomes "[D10]", and the
    // blanks around ">" stay. An unclosed bracket ends the work and leaves the rest of the text
    // unchanged.
    CString text = Unwrapped(checkedText);
    for (int first = text.Find('['); first >= 0; first = text.Find('[', first + 1))
    {
        const int last = MatchingBracket(text, first);
        if (last < 0)
            break;
        const CString part = text.Mid(first, last - first + 1);
        if (!IsTagReference(part, tagNameProject))
        {
            CString packed = part;
            packed.Remove(' ');
            text = text.Left(first) + packed + text.Mid(last + 1);
            // Moves to the closing bracket's new place, as the text may have become shorter: in
            // the example 0 + 5 - 1 = 4, and the search goes on at 5. Nested brackets are treated
            // as part of the outer one.
            first += packed.GetLength() - 1;
        }
        else
            first = last;
    }
    return text;
}

int32_t COptionsPPage::TypeCode() const
{
    return Parts() != nullptr ? Parts()->m_TypeCode : 0;
}

// A numerical input's input mode; a mode the record cannot hold counts as the default 0.
uint32_t COptionsPPage::InputMode() const
{
    auto* input = TypeCode() == kNumInput ? dynamic_cast<NumInputRecord*>(Parts()) : nullptr;
    // The value is tested before use, so a stored 7 gives 0: the page is not locked, and OnApply
    // checks the conditions.
    if (input == nullptr || input->InputMode() > 3)
        return 0;
    return input->InputMode();
}

// A numerical input in input mode 2 or 3 takes no conditions and no option.
bool COptionsPPage::Locked() const
{
    return TypeCode() == kNumInput && InputMode() >= 2;
}

SecurityGroupLists COptionsPPage::Groups() const
{
    return SecurityGroupLists(Parts() != nullptr ? Parts()->m_OwnerKey : 0, m_libraryScreen);
}

COptionsPPage::Condition COptionsPPage::InputCondition() const
{
    // The result refers to the record's own fields, so writing through it changes the record;
    // Parts() must not be null, and callers test that first. The final 1 makes OnScriptError
    // return to this condition's edit, while the display condition carries 0.
    return {IDC_OPTION_CONDITION1, IDC_OPTION_CONDITION1_TEXT, Parts()->m_Condition1Enabled, Parts()->m_ConditionTexts[0],
            Parts()->m_ConditionTagHandles[0], 1};
}

COptionsPPage::Condition COptionsPPage::DisplayCondition() const
{
    return {IDC_OPTION_CONDITION2, IDC_OPTION_CONDITION2_TEXT, Parts()->m_Condition2Enabled, Parts()->m_ConditionTexts[1],
            Parts()->m_ConditionTagHandles[1], 0};
}

bool COptionsPPage::IsChecked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

BOOL COptionsPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // Both lists are taken over before FillGroupLists, which fills them through these objects.
    m_displayList.SubclassWindow(::GetDlgItem(m_hWnd, IDC_OPTION_DISPLAY_GROUP));
    m_operationList.SubclassWindow(::GetDlgItem(m_hWnd, IDC_OPTION_OPERATION_GROUP));
    if (Parts() == nullptr)
        return TRUE;
    m_displayGroup = static_cast<int32_t>(Parts()->m_FirstUserGroup);
    m_operationGroup = static_cast<int32_t>(Parts()->m_SecondUserGroup);
    FillGroupLists();
    for (int id : {IDC_OPTION_CONDITION1_TEXT, IDC_OPTION_CONDITION2_TEXT})
        ::SendDlgItemMessageA(m_hWnd, id, EM_LIMITTEXT, kMaxConditionLength, 0);
    // Only a stored 1 opens as checked. ConditionClicked then writes the flag back as 0 or 1, so
    // any other stored value becomes 0 as soon as the page opens.
    for (const Condition& condition : {InputCondition(), DisplayCondition()})
    {
        ::CheckDlgButton(m_hWnd, condition.checkId, condition.enabled == 1 ? BST_CHECKED : BST_UNCHECKED);
        ::SetDlgItemTextA(m_hWnd, condition.editId, condition.text);
        ConditionClicked(condition);
    }
    const int32_t type = TypeCode();
    const struct
    {
        bool shown;
        std::initializer_list<int> ids;
    } rows[] = {{HasInputCondition(type), {IDC_OPTION_CONDITION1, IDC_OPTION_CONDITION1_TEXT}},
                {HasDisplayCondition(type), {IDC_OPTION_CONDITION2, IDC_OPTION_CONDITION2_TEXT}},
                {HasOptionCheck(type), {IDC_OPTION_CHECK}}};
    for (const auto& row : rows)
        for (int id : row.ids)
            ::ShowWindow(::GetDlgItem(m_hWnd, id), row.shown ? SW_SHOW : SW_HIDE);
    // Runs after the rows are shown or hidden. Both edits are then disabled regardless of their
    // boxes, and OnSetActive enables those whose box is checked when the page becomes active.
    ApplyLockedState();
    for (int id : {IDC_OPTION_CONDITION1_TEXT, IDC_OPTION_CONDITION2_TEXT})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
    if (HasOptionCheck(type))
        ::CheckDlgButton(m_hWnd, IDC_OPTION_CHECK, Parts()->OptionsCheckFlag() == 1 ? BST_CHECKED : BST_UNCHECKED);
    const bool available = SecurityGroupLists::AreAvailable();
    for (int id : {IDC_OPTION_GROUPS_FRAME, IDC_OPTION_DISPLAY_GROUP_LABEL, IDC_OPTION_DISPLAY_GROUP,
                   IDC_OPTION_DISPLAY_GROUP_EDIT, IDC_OPTION_OPERATION_GROUP_LABEL, IDC_OPTION_OPERATION_GROUP,
                   IDC_OPTION_OPERATION_GROUP_EDIT})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), available);
    return TRUE;
}

void COptionsPPage::FillGroupLists()
{
    // Also called after the groups were edited, so the lists are rebuilt around the group numbers
    // the page remembers.
    Groups().Fill(m_displayList, m_displayGroup);
    const bool operationRow = HasOperationGroup(TypeCode());
    for (int id : {IDC_OPTION_OPERATION_GROUP, IDC_OPTION_OPERATION_GROUP_LABEL, IDC_OPTION_OPERATION_GROUP_EDIT})
        ::ShowWindow(::GetDlgItem(m_hWnd, id), operationRow ? SW_SHOW : SW_HIDE);
    if (operationRow)
        Groups().Fill(m_operationList, m_operationGroup);
    if (m_libraryScreen)
        ShowLibraryGroupNames();
}

void COptionsPPage::ShowLibraryGroupNames()
{
    // The scope object has to live through both calls below, which is why it is a named local.
    SecurityGroupLists::LibraryScope scope(true);
    Groups().ShowLibraryName(m_displayList, m_displayGroup);
    Groups().ShowLibraryName(m_operationList, m_operationGroup);
}

// Locked: every condition control and the option off. Otherwise the check boxes are usable; the
// edits follow their boxes. A character input keeps its option in any case.
void COptionsPPage::ApplyLockedState()
{
    const bool locked = Locked();
    for (int id : {IDC_OPTION_CONDITION1, IDC_OPTION_CONDITION2, IDC_OPTION_CHECK})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), !locked);
    if (locked)
        for (int id : {IDC_OPTION_CONDITION1_TEXT, IDC_OPTION_CONDITION2_TEXT})
            ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
    if (TypeCode() == kChrInput)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_OPTION_CHECK), TRUE);
}

BOOL COptionsPPage::OnSetActive()
{
    if (Parts() == nullptr)
        return TRUE;
    // The input mode can change while another page is in front, so the lock is worked out again on
    // each activation. ConditionClicked is left out while locked, because it would enable the edit
    // of any checked condition.
    ApplyLockedState();
    if (!Locked())
    {
        ConditionClicked(InputCondition());
        ConditionClicked(DisplayCondition());
    }
    return TRUE;
}

// A checked condition takes text; an unchecked one loses it.
void COptionsPPage::ConditionClicked(const Condition& condition)
{
    const bool on = IsChecked(condition.checkId);
    HWND edit = ::GetDlgItem(m_hWnd, condition.editId);
    // Only the edit is emptied here. The record's text follows when the edit loses focus or the
    // page is stored, while the enabled flag below is written at once.
    if (!on)
        ::SetWindowTextA(edit, "");
    ::EnableWindow(edit, on);
    condition.enabled = on ? 1 : 0;
}

void COptionsPPage::OnInputCondition()
{
    if (Parts() != nullptr)
        ConditionClicked(InputCondition());
}

void COptionsPPage::OnDisplayCondition()
{
    if (Parts() != nullptr)
        ConditionClicked(DisplayCondition());
}

void COptionsPPage::OnOptionCheck()
{
    if (Parts() != nullptr)
        Parts()->OptionsCheckFlag() = IsChecked(IDC_OPTION_CHECK) ? 1 : 0;
}

BOOL COptionsPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (Parts() != nullptr && HIWORD(wParam) == CBN_SELCHANGE)
    {
        if (LOWORD(wParam) == IDC_OPTION_DISPLAY_GROUP)
        {
            GroupChosen(m_displayList, m_displayGroup, Parts()->m_FirstUserGroup);
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_OPTION_OPERATION_GROUP)
        {
            GroupChosen(m_operationList, m_operationGroup, Parts()->m_SecondUserGroup);
            return TRUE;
        }
    }
    // Saves the text as soon as the user leaves the edit. There is no return here, so the base
    // class still sees the notification.
    if (Parts() != nullptr && HIWORD(wParam) == EN_KILLFOCUS)
    {
        for (const Condition& condition : {InputCondition(), DisplayCondition()})
            if (LOWORD(wParam) == condition.editId)
                condition.text = EditText(m_hWnd, condition.editId);
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

// The chosen item's group number, not its place in the list: an Apply from another page shows the
// part with this group.
void COptionsPPage::GroupChosen(CDisabledItemComboBox& list, int32_t& number, uint32_t& recordGroup)
{
    uint32_t group = 0;
    // When the list gives no group, both the page's number and the record keep their values.
    if (!Groups().AppliedGroup(list, group))
        return;
    number = static_cast<int32_t>(group);
    recordGroup = group;
}

void COptionsPPage::OnEditDisplayGroups()
{
    EditGroups(m_displayList, m_displayGroup);
}

void COptionsPPage::OnEditOperationGroups()
{
    EditGroups(m_operationList, m_operationGroup);
}

void COptionsPPage::EditGroups(CDisabledItemComboBox& list, int32_t& number)
{
    // The lists are refilled only when the editing reports success; otherwise the shown choice
    // stays as it is.
    if (Parts() == nullptr || !Groups().EditGroups(list, number))
        return;
    FillGroupLists();
}

void COptionsPPage::FocusEdit(int editId)
{
    HWND edit = ::GetDlgItem(m_hWnd, editId);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
}

LRESULT COptionsPPage::OnScriptError(WPARAM, LPARAM lParam)
{
    const auto* report = reinterpret_cast<const ScriptCheckMessage*>(lParam);
    // The message is optional, but the focus moves in any case. m_errorTarget names the condition
    // being checked, so CheckCondition must set it before the check starts.
    if (report != nullptr)
        AfxShowMessageBox(m_hWnd, report->m_Text, nullptr, MB_OK | MB_ICONSTOP, kScriptMessageHelp);
    FocusEdit(m_errorTarget == 1 ? IDC_OPTION_CONDITION1_TEXT : IDC_OPTION_CONDITION2_TEXT);
    return 0;
}

void COptionsPPage::ApplyGroups()
{
    SecurityGroupLists::LibraryScope scope(m_libraryScreen);
    Groups().AppliedGroup(m_displayList, Parts()->m_FirstUserGroup);
    // A hidden operation list keeps the record's group. IsWindowVisible is also false while the
    // page itself is hidden, and then the group that GroupChosen wrote when it was picked stands.
    if (::IsWindowVisible(m_operationList.GetSafeHwnd()))
        Groups().AppliedGroup(m_operationList, Parts()->m_SecondUserGroup);
}

// The user's expression wrapped for the check; the script manager reports a refusal to the page.
LRESULT COptionsPPage::RunScriptCheck(const CString& text, DataBlockRecord& request, bool tagNameMode)
{
    // "[D10] > 5" is sent as "RETURN = [D10] > 5;". The answer comes back in the same request:
    // callers read the checked text from m_SourceText and the names from m_FirstArray. A record
    // that is not a DataPartsRecord sends 0 as its kind flag.
    request.m_SourceText = kWrapperHead + text + kWrapperTail;
    auto* data = dynamic_cast<DataPartsRecord*>(Parts());
    request.m_AddressKindFlag = data != nullptr ? data->ExpressionContextWord() : 0;
    request.m_FirstWindow = m_hWnd;
    TagNameMode mode(tagNameMode);
    return SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_CHECK_TEXT, 0, reinterpret_cast<LPARAM>(&request));
}

void COptionsPPage::RebuildTagHandles(const DataBlockRecord& checked, CDWordArray& handles)
{
    // Adds one handle per name, in the order of the names. A name without a handle still adds 0,
    // so that positions in the two arrays keep matching.
    handles.RemoveAll();
    CBasePSheet* sheet = PartSheet();
    for (int i = 0; i < checked.m_FirstArray.GetSize(); ++i)
    {
        AddressHandle handle = 0;
        if (sheet != nullptr)
            sheet->FindTagByName(kConditionAddressKind, checked.m_FirstArray[i].m_Name, &handle);
        handles.Add(handle);
    }
}

bool COptionsPPage::CheckCondition(const Condition& condition, bool tagNameProject, uint32_t tagProtocolKind)
{
    m_errorTarget = condition.errorTarget;
    const CString text = EditText(m_hWnd, condition.editId);
    if (text.IsEmpty())
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_OBJLIST_CONDITION_EMPTY), nullptr, MB_OK | MB_ICONSTOP,
                          kScriptMessageHelp);
        FocusEdit(condition.editId);
        return false;
    }
    DataBlockRecord request;
    // A result of 0 is a refusal. The handles and the edit are left untouched then, and
    // OnScriptError shows the reason.
    if (RunScriptCheck(text, request, tagNameProject) == 0)
        return false;
    // The handles go straight into the record. The edit then gets the tidied text, which
    // StoreCondition later reads from there.
    if (tagProtocolKind != kTagNameProtocolKind)
        RebuildTagHandles(request, condition.handles);
    ::SetDlgItemTextA(m_hWnd, condition.editId, NormalisedExpression(request.m_SourceText, tagNameProject));
    return true;
}

BOOL COptionsPPage::OnApply()
{
    if (Parts() == nullptr)
        return TRUE;
    // The groups are written before the conditions are checked, so they stay in the record even
    // when a condition is refused.
    ApplyGroups();
    const ProjectSettings settings = ReadProjectSettings();
    const bool tagNames = AddressCheck::IsTagNameProject(settings);
    const int32_t type = TypeCode();
    // Modes 2 and 3 of a numerical input skip both checks, since their conditions are locked. A
    // numerical display has only its display condition checked, and other types pass without a
    // check.
    const bool inputChecks = type == kNumInput && InputMode() <= 1;
    if (inputChecks && IsChecked(IDC_OPTION_CONDITION1) &&
        !CheckCondition(InputCondition(), tagNames, settings.m_TagProtocolKind))
        return FALSE;
    if ((inputChecks || type == kNumDisplay) && IsChecked(IDC_OPTION_CONDITION2) &&
        !CheckCondition(DisplayCondition(), tagNames, settings.m_TagProtocolKind))
        return FALSE;
    return TRUE;
}

void COptionsPPage::StoreCondition(const Condition& condition, bool final, uint32_t tagProtocolKind)
{
    if (!IsChecked(condition.checkId))
    {
        condition.enabled = 0;
        condition.text.Empty();
        return;
    }
    condition.text = EditText(m_hWnd, condition.editId);
    condition.enabled = 1;
    // Looking up the handles takes another script check, so it waits for the final store. It runs
    // with tag name mode off, and a refusal keeps the existing handles.
    if (!final || tagProtocolKind != kTagNameProtocolKind)
        return;
    DataBlockRecord request;
    if (RunScriptCheck(condition.text, request, false) != 0)
        RebuildTagHandles(request, condition.handles);
}

void COptionsPPage::Store(bool final)
{
    if (Parts() == nullptr || m_hWnd == nullptr)
        return;
    const int32_t type = TypeCode();
    // A type without the option gets 0 here, whatever its record held before.
    Parts()->OptionsCheckFlag() = HasOptionCheck(type) && IsChecked(IDC_OPTION_CHECK) ? 1 : 0;
    if (!HasDisplayCondition(type))
        return;
    // The settings are fetched only for the final store; otherwise 0 is passed and StoreCondition
    // does not use it. A type without a display condition has already returned, so no condition is
    // stored for it.
    const uint32_t tagProtocolKind = final ? ReadProjectSettings().m_TagProtocolKind : 0;
    if (HasInputCondition(type))
        StoreCondition(InputCondition(), final, tagProtocolKind);
    StoreCondition(DisplayCondition(), final, tagProtocolKind);
}

void COptionsPPage::CommitToRecord()
{
    // The light form: texts and flags are stored without a script check.
    Store(false);
}

// Leaving the page never fails.
BOOL COptionsPPage::OnKillActive()
{
    Store(false);
    return TRUE;
}

void COptionsPPage::OnOK()
{
    // The checks run again before anything is stored. On a refusal the base class is not called,
    // and the conditions in the record are not replaced.
    if (!OnApply())
        return;
    Store(true);
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateOptionPage(void* record)
{
    // The cast is unchecked, so the pointer must have been a PartsRecord pointer before it became
    // void. The constructor accepts null and leaves the group numbers at their defaults.
    return new COptionsPPage(static_cast<PartsRecord*>(record));
}
