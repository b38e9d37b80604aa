#include "ObjectPages/Button/ActionListEditor.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CWinApp.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Button/MultiButtonActions.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SubOperationList.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int kColumnCount = 3;
constexpr int kMinimumWidth = 50;
constexpr uint32_t kActionTriggerKind = 64;
constexpr int kScreenActionUsage = 6;
const int kHeadings[kColumnCount] = {TXT_UI_MBTN_COLUMN_KIND, TXT_UI_MBTN_COLUMN_NAME,
                                     TXT_UI_MBTN_COLUMN_ADDRESS};
} // namespace

ActionListEditor::ActionListEditor(const ActionListControls& controls, const ActionListRules& rules)
    : m_controls(controls), m_rules(rules)
{
}

void ActionListEditor::Attach(CWnd& page, CPartsObjectPSheet* sheet, SubOperationList& actions,
                              std::function<bool()> isDetail, std::function<void()> switchView)
{
    m_page = &page;
    m_sheet = sheet;
    m_actions = &actions;
    m_isDetail = std::move(isDetail);
    m_switchView = std::move(switchView);
}

HWND ActionListEditor::Page() const
{
    return m_page != nullptr ? m_page->GetSafeHwnd() : nullptr;
}

int ActionListEditor::Count() const
{
    return m_actions != nullptr ? static_cast<int>(m_actions->GetSize()) : 0;
}

PartsRecord* ActionListEditor::ActionAt(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_actions->GetAt(index);
}

void ActionListEditor::FillKinds(uint32_t defaultKind)
{
    for (const ActionKind& kind : MultiButtonActions::Kinds())
    {
        if (kind.typeCode == TYPE_PRINT_COMMAND && !DialogLibraryState::Series().printActions)
            continue;
        const LRESULT item =
            ::SendDlgItemMessageA(Page(), m_controls.kind, CB_ADDSTRING, 0,
                                  reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kind.text))));
        ::SendDlgItemMessageA(Page(), m_controls.kind, CB_SETITEMDATA, static_cast<WPARAM>(item),
                              kind.typeCode);
    }
    int chosen = 0;
    const LRESULT count = ::SendDlgItemMessageA(Page(), m_controls.kind, CB_GETCOUNT, 0, 0);
    for (int item = 0; item < count; ++item)
        if (static_cast<uint32_t>(::SendDlgItemMessageA(Page(), m_controls.kind, CB_GETITEMDATA, item, 0)) ==
            defaultKind)
            chosen = item;
    ::SendDlgItemMessageA(Page(), m_controls.kind, CB_SETCURSEL, chosen, 0);
}

uint32_t ActionListEditor::ChosenKind() const
{
    const LRESULT item = ::SendDlgItemMessageA(Page(), m_controls.kind, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR)
        return static_cast<uint32_t>(TYPE_BIT_COMMAND);
    return static_cast<uint32_t>(::SendDlgItemMessageA(Page(), m_controls.kind, CB_GETITEMDATA, item, 0));
}

void ActionListEditor::ChooseFirstKind()
{
    ::SendDlgItemMessageA(Page(), m_controls.kind, CB_SETCURSEL, 0, 0);
}

void ActionListEditor::SetUp()
{
    m_tagNames = AddressCheck::IsTagNameProject();
    if (m_tagNames)
        FillTagTexts();
    m_grid.SubclassWindow(::GetDlgItem(Page(), m_controls.list));
    const std::vector<int> widths = ColumnWidths::Load("", kColumnCount, kMinimumWidth);
    for (int column = 0; column < kColumnCount; ++column)
        m_grid.InsertColumn(column, UiText(kHeadings[column]), LVCFMT_LEFT,
                            widths[static_cast<size_t>(column)]);
    m_grid.m_gridLines = 1;
    m_grid.SetDrawMode(2);
    FillList();
    UpdateButtons();
}

void ActionListEditor::FillList()
{
    m_grid.DeleteAllItems();
    for (int i = 0; i < Count(); ++i)
    {
        m_grid.InsertItem(i, "");
        if (PartsRecord* action = ActionAt(i))
            WriteRow(i, *action);
    }
    FollowPartName();
}

CString ActionListEditor::PartName() const
{
    return GeneralPageSteps::TextOf(*m_page, m_controls.partName);
}

void ActionListEditor::FollowPartName()
{
    PartsRecord* first = SharesPartName() ? ActionAt(0) : nullptr;
    if (first == nullptr || Page() == nullptr)
        return;
    first->m_KindName = PartName();
    if (m_grid.GetSafeHwnd() != nullptr && m_grid.GetItemCount() > 0)
        m_grid.SetItemText(0, 1, first->m_KindName);
}

void ActionListEditor::NamePartAfter(int row, const PartsRecord& action)
{
    if (!SharesPartName() || row != 0)
        return;
    const auto limit =
        static_cast<int>(::SendDlgItemMessageA(Page(), m_controls.partName, EM_GETLIMITTEXT, 0, 0));
    ::SetDlgItemTextA(Page(), m_controls.partName, action.m_KindName.Left(limit));
    FollowPartName();
}

void ActionListEditor::WriteRow(int row, PartsRecord& action)
{
    const ActionKind* kind = MultiButtonActions::KindOf(action.m_TypeCode);
    m_grid.SetItemText(row, 0, kind != nullptr ? UiText(kind->text) : CString());
    m_grid.SetItemText(row, 1, action.m_KindName);
    m_grid.SetItemText(
        row, 2, kind != nullptr ? MultiButtonActions::AddressColumnText(action, m_tagNames) : CString());
}

int ActionListEditor::SelectedRow() const
{
    return m_grid.GetNextItem(-1, LVNI_SELECTED);
}

void ActionListEditor::SelectRow(int row)
{
    if (row < 0 || row >= m_grid.GetItemCount())
        return;
    m_grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_grid.EnsureVisible(row, FALSE);
}

void ActionListEditor::SelectOnly(int row)
{
    m_grid.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SelectRow(row);
}

void ActionListEditor::MarkRow(int row)
{
    ::SendMessageA(m_grid.GetSafeHwnd(), LVM_SETSELECTIONMARK, 0, row);
}

void ActionListEditor::UpdateButtons()
{
    const int n = Count();
    const int s = SelectedRow();
    const int limit = MultiButtonActions::kMaximumActions;
    CWnd& page = *m_page;
    GeneralPageSteps::Enable(page, {m_controls.add}, n < limit);
    GeneralPageSteps::Enable(page, {m_controls.edit}, n > 0 && s >= 0 && s < n);
    GeneralPageSteps::Enable(page, {m_controls.remove}, n > 0 && s >= 0 && s < n);
    GeneralPageSteps::Enable(page, {m_controls.duplicate}, n > 0 && s >= 0 && n < limit && s != limit - 1);
    GeneralPageSteps::Enable(page, {m_controls.up}, s > 0);
    GeneralPageSteps::Enable(page, {m_controls.down}, s >= 0 && s <= n - 2);
}

bool ActionListEditor::OnCommand(int id, int code)
{
    if (code != BN_CLICKED)
        return false;
    if (id == m_controls.add)
        Add();
    else if (id == m_controls.edit)
        Edit();
    else if (id == m_controls.remove)
        Delete();
    else if (id == m_controls.duplicate)
        Duplicate();
    else if (id == m_controls.up)
        MoveUp();
    else if (id == m_controls.down)
        MoveDown();
    else
        return false;
    return true;
}

bool ActionListEditor::OnNotify(const NMHDR& header)
{
    if (static_cast<int>(header.idFrom) != m_controls.list)
        return false;
    if (header.code == NM_DBLCLK)
        OnDoubleClick();
    else if (header.code == NM_CLICK ||
             (header.code == LVN_ITEMCHANGED &&
              (reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE) != 0))
        UpdateButtons();
    else
        return false;
    return true;
}

void ActionListEditor::CommitActions()
{
    FollowPartName();
    for (int i = 0; i < Count(); ++i)
        if (PartsRecord* action = ActionAt(i))
        {
            action->m_Trigger.m_ConditionKind = kActionTriggerKind;
            if (AddressCheck::IsTagNameProject())
                ResolveTagTexts(*action);
        }
}

void ActionListEditor::SaveWidths()
{
    std::vector<int> widths;
    CHeaderCtrl* header = m_grid.GetHeaderCtrl();
    const int columns = header != nullptr ? header->GetItemCount() : 0;
    for (int column = 0; column < columns; ++column)
        widths.push_back(m_grid.GetColumnWidth(column));
    ColumnWidths::Save("", widths);
}

void ActionListEditor::ResetDetailSettings()
{
    for (int i = 0; i < Count(); ++i)
        if (PartsRecord* action = ActionAt(i))
            MultiButtonActions::ResetDetailSettings(*action);
}

// ---- tag names

void ActionListEditor::FillTagTexts()
{
    for (int i = 0; i < Count(); ++i)
        if (PartsRecord* action = ActionAt(i))
            for (const ActionAddress& address : MultiButtonActions::AddressesOf(*action))
                if (*address.handle != 0)
                    SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, *address.handle,
                               reinterpret_cast<LPARAM>(address.tagText));
}

// A tag text that names no tag gives handle 0; the texts are emptied either way.
void ActionListEditor::ResolveTagTexts(PartsRecord& action)
{
    for (const ActionAddress& address : MultiButtonActions::AddressesOf(action))
    {
        if (address.tagText->IsEmpty())
            continue;
        AddressTextRequest request;
        request.m_Usage = address.requestKind;
        request.m_AddressText = *address.tagText;
        uint32_t handle = 0;
        if (SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                       reinterpret_cast<LPARAM>(&handle)) == 0)
            handle = 0;
        *address.handle = handle;
        address.tagText->Empty();
    }
}

// ---- the actions' dialogs

bool ActionListEditor::NameNewAction(PartsRecord& action)
{
    CWnd* main = AfxGetMainWnd();
    HWND frame = nullptr;
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0,
                       reinterpret_cast<LPARAM>(&frame));
    uint32_t number = 0;
    if (frame == nullptr || !::IsWindow(frame) ||
        ::SendMessageA(frame, WM_CORE_FRAME_GET_SCREEN_KEY, 0, reinterpret_cast<LPARAM>(&number)) == 0)
        return false;
    SendToProjectManager(WM_PM_TAKE_SCREEN_OBJECT_NUMBER, static_cast<WPARAM>(action.m_TypeCode),
               reinterpret_cast<LPARAM>(&number));
    const int32_t kindText =
        action.m_TypeCode == TYPE_KEY_BUTTON ? MultiButtonActions::kKeyActionKindText : action.m_TypeCode;
    CString name;
    SendToSlot(SLOT_HUB, WM_HUB_GET_KIND_TEXT, static_cast<WPARAM>(kindText),
               reinterpret_cast<LPARAM>(&name));
    CString digits;
    digits.Format("%ld", static_cast<long>(number));
    action.m_KindName = name + digits;
    return true;
}

int ActionListEditor::RunDialog(PartsRecord& action)
{
    const ActionKind* kind = MultiButtonActions::KindOf(action.m_TypeCode);
    std::unique_ptr<PartsRecord> copy = MultiButtonActions::Copy(action);
    if (kind == nullptr || copy == nullptr)
        return IDCANCEL;
    const TagNameMode tagMode(AddressCheck::IsTagNameProject());
    const int result = static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG,
                                                   static_cast<WPARAM>(kind->dialogCode),
                                                   reinterpret_cast<LPARAM>(copy.get())));
    if (result == IDOK)
        MultiButtonActions::AssignBack(action, *copy);
    return result;
}

void ActionListEditor::FollowView(const PartsRecord& action)
{
    if ((action.m_CommentFlag != 0) != m_isDetail())
        m_switchView();
}

// ---- the list operations

void ActionListEditor::Add()
{
    const LRESULT item = ::SendDlgItemMessageA(Page(), m_controls.kind, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR || Count() >= MultiButtonActions::kMaximumActions)
        return;
    const auto typeCode =
        static_cast<int32_t>(::SendDlgItemMessageA(Page(), m_controls.kind, CB_GETITEMDATA, item, 0));
    std::unique_ptr<PartsRecord> action = MultiButtonActions::Create(typeCode);
    if (action == nullptr)
        return;
    if (typeCode == TYPE_KEY_BUTTON)
    {
        int32_t language = -1;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&language));
        if (language == 0 || language == 1)
            static_cast<KeyButtonRecord&>(*action).m_TextKind = language == 0 ? 2 : 1;
    }
    if (!NameNewAction(*action))
        return;
    if (SharesPartName() && Count() == 0)
        action->m_KindName = PartName();
    action->m_CommentFlag = m_isDetail() ? 1 : 0;
    const int previous = SelectedRow();
    if (RunDialog(*action) == IDOK)
    {
        std::unique_ptr<PartsRecord> kept = MultiButtonActions::Copy(*action);
        FollowView(*kept);
        NamePartAfter(Count(), *kept);
        Append(kept.release(), m_rules.selectLastAfterAdd ? -1 : previous);
    }
    else if (m_rules.selectLastAfterAdd)
        SelectOnly(m_grid.GetItemCount() - 1);
    UpdateButtons();
}

void ActionListEditor::Append(PartsRecord* action, int previousRow)
{
    m_actions->Add(action);
    const int row = m_grid.InsertItem(m_grid.GetItemCount(), "");
    WriteRow(row, *action);
    FollowPartName();
    if (m_rules.selectLastAfterAdd)
        return SelectOnly(row);
    if (previousRow >= 0 && previousRow != row - 1)
        SelectRow(previousRow);
    SelectRow(row);
}

void ActionListEditor::Edit()
{
    const int row = SelectedRow();
    PartsRecord* action = ActionAt(row);
    if (action != nullptr)
    {
        action->m_CommentFlag = m_isDetail() ? 1 : 0;
        if (RunDialog(*action) == IDOK)
        {
            FollowView(*action);
            WriteRow(row, *action);
            NamePartAfter(row, *action);
        }
    }
    UpdateButtons();
}

void ActionListEditor::Duplicate()
{
    const int row = SelectedRow();
    PartsRecord* action = ActionAt(row);
    if (action != nullptr && Count() < MultiButtonActions::kMaximumActions)
        if (std::unique_ptr<PartsRecord> copy = MultiButtonActions::Copy(*action))
            Append(copy.release(), m_rules.selectLastAfterAdd ? -1 : row);
    UpdateButtons();
}

void ActionListEditor::Delete()
{
    const int row = SelectedRow();
    if (PartsRecord* action = ActionAt(row))
    {
        const int current = m_grid.GetEditRow();
        m_actions->RemoveAt(row);
        delete action;
        FillList();
        if (m_rules.selectAfterDelete)
            SelectOnly(row < m_grid.GetItemCount() ? row : m_grid.GetItemCount() - 1);
        int mark = current;
        if (mark >= m_grid.GetItemCount())
            mark = mark - 1;
        MarkRow(mark >= 0 ? mark : 0);
    }
    UpdateButtons();
}

void ActionListEditor::SwapRows(int first, int second)
{
    PartsRecord* kept = m_actions->GetAt(first);
    m_actions->SetAt(first, m_actions->GetAt(second));
    m_actions->SetAt(second, kept);
    for (int row : {first, second})
        if (PartsRecord* action = ActionAt(row))
            WriteRow(row, *action);
    FollowPartName();
    m_grid.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

void ActionListEditor::MoveUp()
{
    const int current = m_grid.GetEditRow();
    if (current <= 0)
        return;
    const int row = SelectedRow();
    if (row > 0 && row < Count())
    {
        SwapRows(row, row - 1);
        SelectRow(row - 1);
    }
    else
        AfxShowMessageBox(Page(), MessageText(TXT_MSG_CANNOT_MOVE_FURTHER), nullptr, MB_OK, 0);
    MarkRow(m_grid.GetEditRow());
    UpdateButtons();
}

void ActionListEditor::MoveDown()
{
    const int row = SelectedRow();
    if (m_grid.GetEditRow() == -1 || row < 0 || row >= Count() - 1)
        return;
    SwapRows(row, row + 1);
    SelectRow(row + 1);
    const int mark = m_grid.GetEditRow() + 1;
    MarkRow(mark < m_grid.GetItemCount() ? mark : m_grid.GetItemCount() - 1);
    UpdateButtons();
}

// A double click edits the action, or in the address column browses for the shown address where the
// action's kind shows one.
void ActionListEditor::OnDoubleClick()
{
    const int row = SelectedRow();
    const int column = m_grid.GetEditColumn();
    PartsRecord* action = ActionAt(row);
    if (action == nullptr || column < 0)
        return;
    if (column < 2)
        return Edit();
    switch (action->m_TypeCode)
    {
    case TYPE_SCRIPT_COMMAND:
        return Edit();
    case TYPE_SCREEN_COMMAND:
    {
        auto& screen = static_cast<ScreenCommandRecord&>(*action);
        if (screen.m_ScreenAction == 1 ||
            ((screen.m_ScreenAction == 2 || screen.m_ScreenAction == 3) && screen.m_UseAddressA != 1))
            return Edit();
        if (screen.m_ScreenAction == 2 || screen.m_ScreenAction == 3)
            return BrowseCell(row, *action, kScreenActionUsage);
        break;
    }
    case TYPE_BIT_COMMAND:
    case TYPE_WORD_COMMAND:
        return BrowseCell(row, *action, MultiButtonActions::AddressesOf(*action).front().requestKind);
    default:
        break;
    }
    m_grid.SetItemText(row, 2, "");
}

void ActionListEditor::BrowseCell(int row, PartsRecord& action, int usage)
{
    const std::vector<ActionAddress> addresses = MultiButtonActions::AddressesOf(action);
    if (addresses.empty() || m_sheet == nullptr)
        return;
    AddressTextRequest request;
    request.m_Usage = usage;
    request.m_AddressText = m_grid.GetItemText(row, 2);
    const TagNameMode tagMode(m_tagNames);
    if (m_sheet->ShowAddressHelp(&request) != 1)
        return;
    m_grid.SetItemText(row, 2, request.m_AddressText);
    AddressHandle handle = 0;
    m_sheet->FindTagByName(usage, request.m_AddressText, &handle);
    *addresses.front().handle = handle;
    if (DialogLibraryState::Series().addressTags)
        *addresses.front().tagText = request.m_AddressText;
}
