/*
 * Edits a button that runs a list of actions. The record's m_SubOperations list is the data and
 * the grid mirrors it, row i for action i, so every list operation has to keep both in step.
 * Adding, editing, moving and deleting change the record at once, while the name, lamp address,
 * operation and default kind are written by CommitToRecord. Each action's dialog works on a copy
 * that is assigned back on OK. In a tag name project the actions also carry tag texts, filled when
 * the page opens and turned back into address handles on commit.
 */
#include "CMultiFunctionButtonGeneralPPage.h"

#include <commctrl.h>

#include "AddressCheck.h"
#include "CPartsObjectPSheet.h"
#include "ColumnWidths.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CWinApp.h"
#include "DialogTexts.h"
#include "MessageBox.h"
#include "MultiButtonActions.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "SlotTable.h"
#include "TagNameMode.h"

IMPLEMENT_DYNAMIC(CMultiFunctionButtonGeneralPPage, CPartGeneralPage)

namespace
{
// page list 5270 (places from 0): the trigger-condition and option pages, the comment page
const std::vector<int> kMultiButtonDetailPlaces = {4, 5};
constexpr int kMultiButtonCommentPlace = 3;
// Limits what the user can type; a longer name already in the record is still shown in full.
constexpr int kMultiButtonNameLength = 20;
constexpr int kActionColumnCount = 3;
constexpr int kActionMinimumWidth = 50;
// The record holds 2 or 3 where the operation combo has positions 0 and 1; FillCombos and
// CommitToRecord convert between them.
constexpr int32_t kOperationMomentary = 2;
constexpr int32_t kOperationMomentaryReset = 3;
constexpr uint32_t kActionTriggerKind = 64;
constexpr int kScreenActionRequestKind = 6;

constexpr ButtonLampControls kMultiButtonLamp = {
    IDC_MBTN_NAME,         IDC_MBTN_LAMP_CAPTION, IDC_MBTN_LAMP_OWN,   IDC_MBTN_LAMP_ADDRESS_MODE, IDC_MBTN_LAMP_NONE,
    IDC_MBTN_LAMP_ADDRESS, IDC_MBTN_LAMP_BROWSE,  IDC_MBTN_COPY_FIRST, IDC_MBTN_COPY_SECOND};

// Moves only the list view's selection mark, the row a range selection starts from; the selected
// rows stay as they are.
void MarkActionRow(CListGridCtrl& grid, int row)
{
    ::SendMessageA(grid.GetSafeHwnd(), LVM_SETSELECTIONMARK, 0, row);
}

// The order fixes the column numbers that WriteRow, OnDoubleClick and BrowseCell use: 0 kind, 1
// name, 2 address.
const int kActionHeadings[kActionColumnCount] = {TXT_UI_MBTN_COLUMN_KIND, TXT_UI_MBTN_COLUMN_NAME, TXT_UI_MBTN_COLUMN_ADDRESS};
} // namespace

CMultiFunctionButtonGeneralPPage::CMultiFunctionButtonGeneralPPage(MultiButtonRecord* record)
    : CPartGeneralPage(IDD_SEVA_MULTI_BUTTON_GENERAL, record, kMultiButtonDetailPlaces, kMultiButtonCommentPlace),
      m_lamp(kMultiButtonLamp, ButtonLampGroup::NameRule::ViewKindFirst)
{
}

CMultiFunctionButtonGeneralPPage::~CMultiFunctionButtonGeneralPPage() = default;

// Dereferences the record unchecked, so a caller that can run without a record has to test
// Record() first.
MultiButtonRecord& CMultiFunctionButtonGeneralPPage::Button() const
{
    return *static_cast<MultiButtonRecord*>(Record());
}

int CMultiFunctionButtonGeneralPPage::ActionCount() const
{
    return static_cast<int>(Button().m_SubOperations.GetSize());
}

// Gives null for an index outside the list, including the -1 that SelectedRow returns for no
// selection, so callers may pass a row straight in and test only the result.
PartsRecord* CMultiFunctionButtonGeneralPPage::ActionAt(int index) const
{
    if (index < 0 || index >= ActionCount())
        return nullptr;
    return Button().m_SubOperations.GetAt(index);
}

BOOL CMultiFunctionButtonGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    MultiButtonRecord& button = Button();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_MULTI_BUTTON);
    m_lamp.Attach(*this);
    ::SetDlgItemTextA(m_hWnd, IDC_MBTN_NAME, button.m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_NAME, EM_LIMITTEXT, kMultiButtonNameLength, 0);
    m_lamp.ApplyLabelRule(*this, button);
    FillCombos();
    // The mode and the tag texts have to be in place before FillList, because WriteRow builds the
    // address column with m_tagNames.
    m_tagNames = AddressCheck::IsTagNameProject();
    if (m_tagNames)
        FillTagTexts();
    // Attaches m_grid to the list control, so it has to come before FillList and everything else
    // that uses the grid.
    SetUpColumns();
    FillList();
    GeneralPageSteps::ApplyImeSetting({&m_lamp.LampEdit()});
    GeneralPageSteps::ShowAddress(*this, IDC_MBTN_LAMP_ADDRESS, button.m_ReferenceHandle);
    m_lamp.ApplyLampMode(*this, button, button.m_CommonAddressMode);
    // the detail-only pages out first, so that the detail view puts them back before the Comment page
    ShowInitialView(0);
    if (button.m_CommentFlag == 1)
        ShowInitialView(1);
    ShowDetailControls(IsDetail());
    // an operation outside the two is kept as the first
    button.m_OperationKind =
        ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_OPERATION, CB_GETCURSEL, 0, 0) == 1 ? kOperationMomentaryReset : kOperationMomentary;
    // Comes last, since the button states depend on the filled list and its selection.
    UpdateListButtons();
    return TRUE;
}

void CMultiFunctionButtonGeneralPPage::FillCombos()
{
    for (int text : {TXT_UI_MBTN_OPERATION_MOMENTARY, TXT_UI_MBTN_OPERATION_MOMENTARY_RESET})
        ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_OPERATION, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    const int32_t operation = Button().m_OperationKind;
    // Any other value leaves the combo without a selection, which OnInitDialog then reads as the
    // first operation.
    if (operation == kOperationMomentary || operation == kOperationMomentaryReset)
        ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_OPERATION, CB_SETCURSEL, operation == kOperationMomentary ? 0 : 1, 0);
    // Stays at the first kind when the record's default kind matches no entry.
    int chosen = 0;
    const std::vector<ActionKind>& kinds = MultiButtonActions::Kinds();
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        // The type code travels as item data, so AddAction and CommitToRecord read the kind from
        // the item and not from its position.
        const LRESULT item = ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_ADD_KIND, CB_ADDSTRING, 0,
                                                   reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kinds[i].text))));
        ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_ADD_KIND, CB_SETITEMDATA, static_cast<WPARAM>(item), kinds[i].typeCode);
        if (static_cast<uint32_t>(kinds[i].typeCode) == Button().m_DefaultSubKind)
            chosen = static_cast<int>(i);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_ADD_KIND, CB_SETCURSEL, chosen, 0);
}

void CMultiFunctionButtonGeneralPPage::SetUpColumns()
{
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MBTN_ACTIONS));
    // The loop below reads one width for each column, so the result must hold at least
    // kActionColumnCount entries.
    const std::vector<int> widths = ColumnWidths::Load("", kActionColumnCount, kActionMinimumWidth);
    for (int column = 0; column < kActionColumnCount; ++column)
        m_grid.InsertColumn(column, UiText(kActionHeadings[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
    m_grid.m_gridLines = 1;
    m_grid.SetDrawMode(2);
}

void CMultiFunctionButtonGeneralPPage::FillList()
{
    m_grid.DeleteAllItems();
    // A null entry still gets a blank row; without it the later rows would no longer match their
    // list indexes.
    for (int i = 0; i < ActionCount(); ++i)
    {
        m_grid.InsertItem(i, "");
        if (PartsRecord* action = ActionAt(i))
            WriteRow(i, *action);
    }
}

void CMultiFunctionButtonGeneralPPage::WriteRow(int row, PartsRecord& action)
{
    // A type code with no known kind leaves the kind and address columns blank, but the name is
    // still shown.
    const ActionKind* kind = MultiButtonActions::KindOf(action.m_TypeCode);
    m_grid.SetItemText(row, 0, kind != nullptr ? UiText(kind->text) : CString());
    m_grid.SetItemText(row, 1, action.m_KindName);
    m_grid.SetItemText(row, 2, kind != nullptr ? MultiButtonActions::AddressColumnText(action, m_tagNames) : CString());
}

int CMultiFunctionButtonGeneralPPage::SelectedRow() const
{
    // The search starts before the first row, so this is the topmost selected row, or -1 when none
    // is selected.
    return m_grid.GetNextItem(-1, LVNI_SELECTED);
}

// Ignores a row outside the grid and does not itself clear other selected rows; SwapRows does that
// before its callers select the moved row.
void CMultiFunctionButtonGeneralPPage::SelectRow(int row)
{
    if (row < 0 || row >= m_grid.GetItemCount())
        return;
    m_grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_grid.EnsureVisible(row, FALSE);
}

// Has to run after each change of the list or the selection. With three actions and row 2
// selected, Up is enabled and Down is not, as 2 <= 1 fails; with row 0 selected it is the other
// way round. Add and Duplicate both stop at kMaximumActions.
void CMultiFunctionButtonGeneralPPage::UpdateListButtons()
{
    const int n = ActionCount();
    const int s = SelectedRow();
    const int limit = MultiButtonActions::kMaximumActions;
    GeneralPageSteps::Enable(*this, {IDC_MBTN_ADD}, n < limit);
    GeneralPageSteps::Enable(*this, {IDC_MBTN_EDIT}, n > 0);
    GeneralPageSteps::Enable(*this, {IDC_MBTN_DELETE}, n > 0 && s >= 0 && s < n);
    GeneralPageSteps::Enable(*this, {IDC_MBTN_DUPLICATE}, n > 0 && s >= 0 && n < limit);
    GeneralPageSteps::Enable(*this, {IDC_MBTN_UP}, s > 0);
    GeneralPageSteps::Enable(*this, {IDC_MBTN_DOWN}, s >= 0 && s <= n - 2);
}

// The list buttons are recognised by their id range from IDC_MBTN_ADD to IDC_MBTN_DOWN, and an id
// in the range that no earlier branch names counts as Down, so a new control must not get an id in
// between. Commands outside the range go to the lamp group, whose answer is returned.
bool CMultiFunctionButtonGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        OnViewSwitch();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code != BN_CLICKED || id < IDC_MBTN_ADD || id > IDC_MBTN_DOWN)
    {
        int32_t protocolKind = TagProtocolKind();
        return m_lamp.HandleCommand(*this, m_sheet, Button(), id, code, protocolKind);
    }
    else if (id == IDC_MBTN_ADD)
        AddAction();
    else if (id == IDC_MBTN_EDIT)
        EditAction();
    else if (id == IDC_MBTN_DELETE)
        DeleteAction();
    else if (id == IDC_MBTN_DUPLICATE)
        DuplicateAction();
    else if (id == IDC_MBTN_UP)
        MoveUp();
    else
        MoveDown();
    return true;
}

BOOL CMultiFunctionButtonGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() == nullptr || header == nullptr || header->idFrom != IDC_MBTN_ACTIONS)
        return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
    // A double click is acted on, while clicks and state changes only refresh the buttons. Other
    // notifications of the grid go to the base class, as do those of other controls.
    if (header->code == NM_DBLCLK)
        OnDoubleClick();
    else if (header->code == NM_CLICK ||
             (header->code == LVN_ITEMCHANGED && (reinterpret_cast<const NMLISTVIEW*>(lParam)->uChanged & LVIF_STATE) != 0))
        UpdateListButtons();
    else
        return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

void CMultiFunctionButtonGeneralPPage::OnViewSwitch()
{
    // Must come first, because the next line reads the view that this call has just changed.
    ToggleView();
    ShowDetailControls(IsDetail());
}

void CMultiFunctionButtonGeneralPPage::ShowDetailControls(bool detail)
{
    m_lamp.EnableLamp(*this, detail);
    m_lamp.ShowLamp(*this, detail);
    // A negative mode means no lamp radio is checked; the mode stored in the record is used then.
    const int mode = m_lamp.CheckedMode(*this);
    m_lamp.ApplyLampMode(*this, Button(), mode >= 0 ? mode : Button().m_CommonAddressMode);
}

BOOL CMultiFunctionButtonGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    m_lamp.ApplyLabelRule(*this, Button());
    m_lamp.EnableRadios(*this, IsDetail());
    ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_ADD_KIND, CB_SETCURSEL, 0, 0);
    return CPartGeneralPage::OnSetActive();
}

BOOL CMultiFunctionButtonGeneralPPage::OnKillActive()
{
    // Keeps the view in the record, 1 for detail, where OnInitDialog looks to reopen the page in
    // the same view. Returning TRUE lets the user leave the page without any check.
    Button().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

// What only the detail view edits: the lamp, the trigger condition, the options and each action's own.
void CMultiFunctionButtonGeneralPPage::ResetDetailSettings()
{
    MultiButtonRecord& button = Button();
    m_lamp.ApplyLampMode(*this, button, 0);
    GeneralPageSteps::ResetDetailTrigger(button.m_Trigger);
    button.m_CheckOption = 0;
    button.m_NumberEnabled = 0;
    button.m_Number = 0;
    button.FirstSecurityNumber() = 0;
    button.SecondSecurityNumber() = 0;
    int32_t protocolKind = TagProtocolKind();
    // Passes on the command a click on the "own" lamp radio would send, so the reset runs through
    // the same handling as a user's choice.
    m_lamp.HandleCommand(*this, m_sheet, button, IDC_MBTN_LAMP_OWN, BN_CLICKED, protocolKind);
    // The actions are reset in place, in the records the list owns, and no dialog copy stands
    // between.
    for (int i = 0; i < ActionCount(); ++i)
        if (PartsRecord* action = ActionAt(i))
            MultiButtonActions::ResetDetailSettings(*action);
}

BOOL CMultiFunctionButtonGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    // Comes before the address check because the reset it is handed changes the lamp mode, and
    // that decides whether an address is needed at all.
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    // Text left in the address field does not block the page while another lamp mode is checked.
    if (GeneralPageSteps::IsChecked(*this, IDC_MBTN_LAMP_ADDRESS_MODE) && !CheckAddress(m_lamp.LampField()))
        return FALSE;
    // A button without actions is refused with a message and the page stays open.
    if (ActionCount() == 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MBTN_NO_ACTION), nullptr, MB_ICONSTOP, 0);
        return FALSE;
    }
    return TRUE;
}

// Writes the controls back without checking them; the checks belong to OnApply.
void CMultiFunctionButtonGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    MultiButtonRecord& button = Button();
    button.m_KindName = GeneralPageSteps::TextOf(*this, IDC_MBTN_NAME);
    button.m_ReferenceHandle = StoreAddress(m_lamp.LampField());
    button.m_OperationKind =
        ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_OPERATION, CB_GETCURSEL, 0, 0) == 1 ? kOperationMomentaryReset : kOperationMomentary;
    // With nothing chosen in the combo, the bit command becomes the default kind.
    const LRESULT kind = ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_ADD_KIND, CB_GETCURSEL, 0, 0);
    button.m_DefaultSubKind =
        kind == CB_ERR ? static_cast<uint32_t>(TYPE_BIT_COMMAND)
                       : static_cast<uint32_t>(::SendDlgItemMessageA(m_hWnd, IDC_MBTN_ADD_KIND, CB_GETITEMDATA, kind, 0));
    // With no radio checked, the stored mode is left alone.
    const int mode = m_lamp.CheckedMode(*this);
    if (mode >= 0)
        button.m_CommonAddressMode = mode;
    button.m_CommentFlag = IsDetail() ? 1 : 0;
    for (int i = 0; i < ActionCount(); ++i)
    {
        PartsRecord* action = ActionAt(i);
        if (action == nullptr)
            continue;
        // Every action gets the same trigger kind and the button's own start and end points, so
        // these follow the button whatever the action held before.
        action->m_Trigger.m_ConditionKind = kActionTriggerKind;
        action->m_StartPoint = button.m_StartPoint;
        action->m_EndPoint = button.m_EndPoint;
        if (m_tagNames)
            ResolveTagTexts(*action);
    }
}

void CMultiFunctionButtonGeneralPPage::OnOK()
{
    // The record is written before the base class handles OK, and the column widths are read while
    // the grid still exists.
    CommitToRecord();
    std::vector<int> widths;
    CHeaderCtrl* header = m_grid.GetHeaderCtrl();
    const int columns = header != nullptr ? header->GetItemCount() : 0;
    for (int column = 0; column < columns; ++column)
        widths.push_back(m_grid.GetColumnWidth(column));
    ColumnWidths::Save("", widths);
    CPartGeneralPage::OnOK();
}

// ---- tag names

void CMultiFunctionButtonGeneralPPage::FillTagTexts()
{
    // The counterpart of ResolveTagTexts: each handle that is set gets its text. Handle 0 stands
    // for no address and is skipped.
    for (int i = 0; i < ActionCount(); ++i)
        if (PartsRecord* action = ActionAt(i))
            for (const ActionAddress& address : MultiButtonActions::AddressesOf(*action))
                if (*address.handle != 0)
                    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, *address.handle,
                               reinterpret_cast<LPARAM>(address.tagText));
}

// A tag text that names no tag gives handle 0; the texts are emptied either way.
void CMultiFunctionButtonGeneralPPage::ResolveTagTexts(PartsRecord& action)
{
    for (const ActionAddress& address : MultiButtonActions::AddressesOf(action))
    {
        // An empty text leaves the handle as it is. Since the texts are emptied below, a second
        // commit finds nothing to resolve and does not wipe the handles found by the first.
        if (address.tagText->IsEmpty())
            continue;
        AddressTextRequest request;
        request.m_Usage = address.requestKind;
        request.m_AddressText = *address.tagText;
        uint32_t handle = 0;
        // A failed search sets the handle to 0 again, whatever the call may have written to it.
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                       reinterpret_cast<LPARAM>(&handle)) == 0)
            handle = 0;
        *address.handle = handle;
        address.tagText->Empty();
    }
}

// ---- the actions' dialogs

bool CMultiFunctionButtonGeneralPPage::NameNewAction(PartsRecord& action)
{
    CWnd* main = AfxGetMainWnd();
    HWND frame = nullptr;
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, reinterpret_cast<LPARAM>(&frame));
    uint32_t number = 0;
    if (frame == nullptr || !::IsWindow(frame) ||
        ::SendMessageA(frame, WM_CORE_FRAME_GET_SCREEN_KEY, 0, reinterpret_cast<LPARAM>(&number)) == 0)
        return false;
    // One variable serves both ways: it carries the screen key into the request and is read
    // afterwards as the object's number.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_TAKE_SCREEN_OBJECT_NUMBER, static_cast<WPARAM>(action.m_TypeCode),
               reinterpret_cast<LPARAM>(&number));
    // A key button takes its name from a text number of its own; the other types use their type
    // code.
    const int32_t kindText =
        action.m_TypeCode == TYPE_KEY_BUTTON ? MultiButtonActions::kKeyActionKindText : action.m_TypeCode;
    CString name;
    SendToSlot(SLOT_HUB, WM_HUB_GET_KIND_TEXT, static_cast<WPARAM>(kindText), reinterpret_cast<LPARAM>(&name));
    CString digits;
    digits.Format("%ld", static_cast<long>(number));
    action.m_KindName = name + digits;
    return true;
}

// Lets the dialog edit a copy, so any result but OK leaves the action untouched. An unknown kind
// or a failed copy counts as Cancel, and callers need to handle only IDOK.
int CMultiFunctionButtonGeneralPPage::RunActionDialog(PartsRecord& action)
{
    const ActionKind* kind = MultiButtonActions::KindOf(action.m_TypeCode);
    std::unique_ptr<PartsRecord> copy = MultiButtonActions::Copy(action);
    if (kind == nullptr || copy == nullptr)
        return IDCANCEL;
    // A named local, so that it lives until the dialog has returned; an unnamed temporary would be
    // gone before the call.
    const TagNameMode tagMode(AddressCheck::IsTagNameProject());
    const int result = static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG,
                                                   static_cast<WPARAM>(kind->dialogCode),
                                                   reinterpret_cast<LPARAM>(copy.get())));
    if (result == IDOK)
        MultiButtonActions::AssignBack(action, *copy);
    return result;
}

// The dialog may come back with a different view in m_CommentFlag. If the page is in the simple
// view and the action returns with flag 1, the page switches to detail; when both agree nothing
// happens.
void CMultiFunctionButtonGeneralPPage::FollowActionView(const PartsRecord& action)
{
    if ((action.m_CommentFlag != 0) != IsDetail())
        OnViewSwitch();
}

// ---- the list operations

void CMultiFunctionButtonGeneralPPage::AddAction()
{
    const LRESULT item = ::SendDlgItemMessageA(m_hWnd, IDC_MBTN_ADD_KIND, CB_GETCURSEL, 0, 0);
    // Repeats the limit that UpdateListButtons shows through the Add button, so the list cannot
    // grow past it here.
    if (item == CB_ERR || ActionCount() >= MultiButtonActions::kMaximumActions)
        return;
    const auto typeCode = static_cast<int32_t>(::SendDlgItemMessageA(m_hWnd, IDC_MBTN_ADD_KIND, CB_GETITEMDATA, item, 0));
    std::unique_ptr<PartsRecord> action = MultiButtonActions::Create(typeCode);
    if (action == nullptr)
        return;
    if (typeCode == TYPE_KEY_BUTTON)
    {
        // Starts at -1 so that an unanswered request changes nothing. Answer 0 sets text kind 2,
        // answer 1 sets text kind 1, and any other keeps the kind the new record was created with.
        int32_t language = -1;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&language));
        if (language == 0 || language == 1)
            static_cast<KeyButtonRecord&>(*action).m_TextKind = language == 0 ? 2 : 1;
    }
    if (!NameNewAction(*action))
        return;
    // Tells the dialog which view to open in; FollowActionView compares the same field afterwards.
    action->m_CommentFlag = IsDetail() ? 1 : 0;
    const int previous = SelectedRow();
    if (RunActionDialog(*action) == IDOK)
    {
        // A fresh copy goes into the list, and the record the dialog worked for is freed when this
        // method ends, as it also is after Cancel.
        std::unique_ptr<PartsRecord> kept = MultiButtonActions::Copy(*action);
        FollowActionView(*kept);
        AppendAndSelect(kept.release(), previous);
    }
    UpdateListButtons();
}

// The list takes over the raw pointer, which is why callers release() their unique_ptr;
// DeleteAction frees it later. Appending to the list and to the end of the grid together keeps the
// row equal to the list index.
void CMultiFunctionButtonGeneralPPage::AppendAndSelect(PartsRecord* action, int previousRow)
{
    Button().m_SubOperations.Add(action);
    const int row = m_grid.InsertItem(m_grid.GetItemCount(), "");
    WriteRow(row, *action);
    if (previousRow >= 0 && previousRow != row - 1)
        SelectRow(previousRow);
    SelectRow(row);
}

void CMultiFunctionButtonGeneralPPage::EditAction()
{
    const int row = SelectedRow();
    PartsRecord* action = ActionAt(row);
    if (action != nullptr)
    {
        action->m_CommentFlag = IsDetail() ? 1 : 0;
        // The action is edited in place, so its list position and pointer stay the same and only
        // its row is rewritten.
        if (RunActionDialog(*action) == IDOK)
        {
            FollowActionView(*action);
            WriteRow(row, *action);
        }
    }
    UpdateListButtons();
}

// The copy goes to the end of the list, not beside its source, and is not given a new name as
// AddAction would do.
void CMultiFunctionButtonGeneralPPage::DuplicateAction()
{
    const int row = SelectedRow();
    PartsRecord* action = ActionAt(row);
    if (action != nullptr && ActionCount() < MultiButtonActions::kMaximumActions)
        if (std::unique_ptr<PartsRecord> copy = MultiButtonActions::Copy(*action))
            AppendAndSelect(copy.release(), row);
    UpdateListButtons();
}

void CMultiFunctionButtonGeneralPPage::DeleteAction()
{
    const int row = SelectedRow();
    if (PartsRecord* action = ActionAt(row))
    {
        // Read before FillList empties and rebuilds the grid.
        const int current = m_grid.GetEditRow();
        // The entry leaves the list before the record is freed, so the list never holds a dead
        // pointer, and the refill afterwards reads live records only.
        Button().m_SubOperations.RemoveAt(row);
        delete action;
        FillList();
        // Keeps the mark inside the shorter grid: with three rows and the mark on 2, two rows
        // remain and it moves to 1. After the last action is deleted it ends at 0.
        int mark = current;
        if (mark >= m_grid.GetItemCount())
            mark = mark - 1;
        MarkActionRow(m_grid, mark >= 0 ? mark : 0);
    }
    UpdateListButtons();
}

// Exchanges the pointers only, so no record is copied and the list still owns both. Both indexes
// must be valid, as GetAt is called without a check.
void CMultiFunctionButtonGeneralPPage::SwapRows(int first, int second)
{
    SubOperationList& actions = Button().m_SubOperations;
    PartsRecord* kept = actions.GetAt(first);
    actions.SetAt(first, actions.GetAt(second));
    actions.SetAt(second, kept);
    for (int row : {first, second})
        if (PartsRecord* action = ActionAt(row))
            WriteRow(row, *action);
    // Row -1 addresses all rows: the selection is cleared and the caller selects the row the
    // action moved to.
    m_grid.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

void CMultiFunctionButtonGeneralPPage::MoveUp()
{
    const int current = m_grid.GetEditRow();
    if (current <= 0)
        return;
    const int row = SelectedRow();
    // Two positions are at work: the grid's edit row was tested above, and the selected row is the
    // one that moves. Selected row 2 changes places with row 1 and stays selected there.
    if (row > 0 && row < ActionCount())
    {
        SwapRows(row, row - 1);
        SelectRow(row - 1);
    }
    else
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CANNOT_MOVE_FURTHER), nullptr, MB_OK, 0);
    MarkActionRow(m_grid, m_grid.GetEditRow());
    UpdateListButtons();
}

void CMultiFunctionButtonGeneralPPage::MoveDown()
{
    const int row = SelectedRow();
    // The last row has no successor, so row + 1 below is within the list.
    if (m_grid.GetEditRow() == -1 || row < 0 || row >= ActionCount() - 1)
        return;
    SwapRows(row, row + 1);
    SelectRow(row + 1);
    // The mark goes one row further but not past the end: in a grid of four rows, edit row 3 gives
    // 4, which is cut back to 3.
    const int mark = m_grid.GetEditRow() + 1;
    MarkActionRow(m_grid, mark < m_grid.GetItemCount() ? mark : m_grid.GetItemCount() - 1);
    UpdateListButtons();
}

// A double click edits the action, or in the address column browses for the shown address where the
// action's kind shows one.
void CMultiFunctionButtonGeneralPPage::OnDoubleClick()
{
    const int row = SelectedRow();
    const int column = m_grid.GetEditColumn();
    PartsRecord* action = ActionAt(row);
    if (action == nullptr || column < 0)
        return;
    // The kind and name columns open the action's dialog; only the address column goes on to the
    // choice by type.
    if (column < 2)
        return EditAction();
    switch (action->m_TypeCode)
    {
    case TYPE_SCRIPT_COMMAND:
        return EditAction();
    case TYPE_SCREEN_COMMAND:
    {
        auto& screen = static_cast<ScreenCommandRecord&>(*action);
        // Screen action 1, and actions 2 and 3 without address A, show no address to browse for,
        // so the dialog opens instead.
        if (screen.m_ScreenAction == 1 || ((screen.m_ScreenAction == 2 || screen.m_ScreenAction == 3) && screen.m_UseAddressA != 1))
            return EditAction();
        if (screen.m_ScreenAction == 2 || screen.m_ScreenAction == 3)
            return BrowseCell(row, *action, kScreenActionRequestKind);
        break;
    }
    case TYPE_BIT_COMMAND:
    case TYPE_WORD_COMMAND:
        // front() needs at least one entry, so AddressesOf must give one for bit and word
        // commands.
        return BrowseCell(row, *action, MultiButtonActions::AddressesOf(*action).front().requestKind);
    default:
        break;
    }
    m_grid.SetItemText(row, 2, "");
}

void CMultiFunctionButtonGeneralPPage::BrowseCell(int row, PartsRecord& action, int requestKind)
{
    const std::vector<ActionAddress> addresses = MultiButtonActions::AddressesOf(action);
    if (addresses.empty() || m_sheet == nullptr)
        return;
    // The request works both ways: it goes in with the text of the cell and comes back with the
    // chosen address text.
    AddressTextRequest request;
    request.m_Usage = requestKind;
    request.m_AddressText = m_grid.GetItemText(row, 2);
    const TagNameMode tagMode(m_tagNames);
    // Any other answer leaves the cell and the action as they were.
    if (m_sheet->ShowAddressHelp(&request) != 1)
        return;
    int32_t protocolKind = 1;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_TAG_PROTOCOL_KIND, reinterpret_cast<WPARAM>(&protocolKind), 0);
    m_grid.SetItemText(row, 2, request.m_AddressText);
    // The handle starts at 0, the value FillTagTexts takes as no address. Handle and text both go
    // to the action's first address, so the record changes at once, without waiting for the
    // commit.
    AddressHandle handle = 0;
    m_sheet->FindTagByName(requestKind, request.m_AddressText, &handle);
    *addresses.front().handle = handle;
    *addresses.front().tagText = request.m_AddressText;
}

// The pointer arrives untyped and is cast without a check, so it has to point to a
// MultiButtonRecord. The page is made with new and handed to the caller.
CPropertyPage* __cdecl CreateMultiFunctionButtonPage(void* record)
{
    return new CMultiFunctionButtonGeneralPPage(static_cast<MultiButtonRecord*>(record));
}
