/*
 * Keeps a table of protocol records and its list box in step while the user edits, copies,
 * imports, exports or picks protocols. The table maps a protocol name to a heap record it owns,
 * and a button handler usually looks the record up by the caret item's text, works on a copy, puts
 * the result back and then calls FillProtocols and SelectName. SelectName starts a chain that
 * refills the command list, the element list and the button states in that order. A deleted record
 * stays in the table with its mark and is merely left out of the list, so list positions cannot
 * serve as table positions.
 */
#include "UserComm/CUserProtocolFilesDlg.h"

#include <commctrl.h>

#include "CFileDialog.h"
#include "UserComm/CUserProtocolNameDlg.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolFilesDialogRecord.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Frame/HelpRequest.h"
#include "MessageBox.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "SlotTable.h"
#include "UserComm/UserProtocolLists.h"
#include "Frame/SeriesRequests.h"

// clang-format off
BEGIN_MESSAGE_MAP(CUserProtocolFilesDlg, CBaseDlg)
    ON_WM_DESTROY()
END_MESSAGE_MAP()
// clang-format on

namespace
{
using Lists = UserProtocolLists;

// The settings dialog has the same key and saves its column widths under it on OK, so the two
// literals have to stay equal.
constexpr char kColumnKey[] = "USER_COMMUNICATION_PROTOCOL_SETTINGS_KEY";
constexpr int kSmallestWidth = 20;
constexpr char kFilePattern[] = "*.usr";
constexpr char kDefaultExtension[] = "usr";
// Placed in a copy's m_StateWord before a question dialog runs. If it is still there afterwards,
// the dialog gave no answer, even when it returned IDOK.
constexpr uint32_t kNoAnswer = 0xFFFFFFFFu;
constexpr uint32_t kOverwrite = 1;
constexpr WPARAM kUserProtocolFile = 3;
// The answer to the format check that makes ImportFile read the file from the protocol folder and
// leave out the copy step.
constexpr LRESULT kConvertedInPlace = -1;
constexpr WPARAM kOneTemplate = 1;

LRESULT ProtocolList(HWND dialog, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendDlgItemMessageA(dialog, IDC_UPF_PROTOCOLS, message, wParam, lParam);
}

// Cuts after the last backslash: "C:\data\pump.usr" gives "pump.usr", and a name without a
// backslash comes back whole.
CString FileNameOf(const CString& path)
{
    const int slash = path.ReverseFind('\\');
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

// The folder is cut off first, so a dot in a folder name has no effect. Just the last extension
// goes: "pump.v2.usr" gives "pump.v2". A dot in first place does not count, so ".usr" stays whole
// and the title does not become empty.
CString TitleOf(const CString& path)
{
    CString name = FileNameOf(path);
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

bool FileExists(const CString& path)
{
    return !path.IsEmpty() && ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// The string stays empty when the project database fills in nothing, so a caller has to test it
// before building a path.
CString UserProtocolFolder()
{
    CString folder;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_USER_PROTOCOL_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder;
}

CString ProtocolFileExtension()
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_FILE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    return extension;
}

// True when the folder exists at the end, whoever made it. The hub is asked first, then creation
// is tried. CreateDirectoryA also fails for a folder that exists already, so the attributes decide
// last, and a plain file of that name gives false. One level is created, so the parent folder has
// to exist.
bool MakeFolder(const CString& folder)
{
    CString asked = folder;
    int32_t isFolder = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_FOLDER, reinterpret_cast<WPARAM>(&asked), reinterpret_cast<LPARAM>(&isFolder));
    if (isFolder == 1 || ::CreateDirectoryA(folder, nullptr))
        return true;
    const DWORD attributes = ::GetFileAttributesA(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Success is the answer 1 alone. The message carries the record's address, hence the parameter
// that is not const.
bool WriteProtocolFile(CommInterfaceSetting& protocol)
{
    return SendToCurrentSerializer(WM_SER_WRITE_TEMPLATE_FILE, 0, reinterpret_cast<LPARAM>(&protocol)) == 1;
}
} // namespace

// The table is kept as a pointer and changed in place, so it has to outlive the dialog. A null
// table is accepted here and ends the dialog in OnInitDialog.
CUserProtocolFilesDlg::CUserProtocolFilesDlg(ProtocolFilesDialogRecord* table, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_USER_PROTOCOL_FILES, pParentWnd), m_table(table)
{
}

// Returns null for an unknown name. Records marked deleted are found too, which is why callers
// that add a name look at the state of the record found.
CommInterfaceSetting* CUserProtocolFilesDlg::Find(const CString& name) const
{
    void* entry = nullptr;
    return m_table->m_Entries.Lookup(name, entry) ? static_cast<CommInterfaceSetting*>(entry) : nullptr;
}

// The table takes ownership of the record. A pointer obtained earlier from Find for the same name
// is dangling after this call, so callers read the old record's state first. The comparison with
// the record itself keeps a repeated Put from deleting what it is about to store.
void CUserProtocolFilesDlg::Put(CommInterfaceSetting* record)
{
    CommInterfaceSetting* before = Find(record->m_ProtocolName);
    if (before != nullptr && before != record)
        delete before;
    m_table->m_Entries.SetAt(record->m_ProtocolName, record);
}

void CUserProtocolFilesDlg::Remove(const CString& name)
{
    const CString key = name; // the name may be the removed record's own
    delete Find(key);
    m_table->m_Entries.RemoveKey(key);
}

// Reads the name at the caret, which in a list with multiple selection need not be a selected
// item. Empty means no usable item: no caret, an empty list, or a text that does not fit the
// buffer.
CString CUserProtocolFilesDlg::CaretName() const
{
    const int caret = static_cast<int>(ProtocolList(m_hWnd, LB_GETCARETINDEX));
    if (caret < 0 || caret >= static_cast<int>(ProtocolList(m_hWnd, LB_GETCOUNT)))
        return CString();
    char text[256] = {};
    // LB_GETTEXTLEN leaves out the terminating zero, so 255 characters still fit into the 256
    // bytes and 256 do not. The cast keeps the comparison signed, so that LB_ERR (-1) does not
    // turn into a huge number.
    if (ProtocolList(m_hWnd, LB_GETTEXTLEN, caret) >= static_cast<LRESULT>(sizeof text))
        return CString();
    ProtocolList(m_hWnd, LB_GETTEXT, caret, reinterpret_cast<LPARAM>(text));
    return text;
}

// Collects the names in list order. A selected item whose text is too long for the buffer still
// yields an entry, an empty string, so the result has as many entries as there are selected items.
std::vector<CString> CUserProtocolFilesDlg::SelectedNames() const
{
    std::vector<CString> names;
    const int count = static_cast<int>(ProtocolList(m_hWnd, LB_GETCOUNT));
    for (int item = 0; item < count; ++item)
    {
        if (ProtocolList(m_hWnd, LB_GETSEL, item) <= 0)
            continue;
        char text[256] = {};
        if (ProtocolList(m_hWnd, LB_GETTEXTLEN, item) < static_cast<LRESULT>(sizeof text))
            ProtocolList(m_hWnd, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text));
        names.push_back(text);
    }
    return names;
}

// The record that edit, delete and copy work on. It follows the caret, whereas export and the
// choice of several protocols go by the selection.
CommInterfaceSetting* CUserProtocolFilesDlg::Current() const
{
    const CString name = CaretName();
    return name.IsEmpty() ? nullptr : Find(name);
}

// Rows of the command list and indexes of m_UserComms run in parallel, so the row is used directly
// as the index. It is checked against the array because the list may be empty or have no
// selection.
UserCommSetting* CUserProtocolFilesDlg::CurrentCommand() const
{
    CommInterfaceSetting* protocol = Current();
    const int row = Lists::SelectedRow(m_list);
    if (protocol == nullptr || row < 0 || row >= protocol->m_UserComms.GetSize())
        return nullptr;
    return static_cast<UserCommSetting*>(protocol->m_UserComms[row]);
}

BOOL CUserProtocolFilesDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // Without a table nothing can be shown. The controls stay unfilled, and OnCommand tests the
    // pointer again because the button handlers use it unchecked.
    if (m_table == nullptr)
    {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_UPF_COMMANDS));
    Lists::SetUpCommandColumns(m_list, kColumnKey, kSmallestWidth);
    FillProtocols();
    // A preset name counts only when one protocol is to be chosen. In the other modes the empty
    // name makes SelectName fall back to the first item.
    SelectName(m_table->m_Mode == PROTO_EDIT_CHOOSE_ONE ? m_table->m_SelectedName : CString());
    return TRUE;
}

// Rebuilds the list from the table and thereby loses selection and caret, so callers go on with
// SelectName. Deleted entries stay in the table, where their mark can still be read after the
// dialog closes.
void CUserProtocolFilesDlg::FillProtocols()
{
    ProtocolList(m_hWnd, LB_RESETCONTENT);
    POSITION position = m_table->m_Entries.GetStartPosition();
    while (position != nullptr)
    {
        CString name;
        void* entry = nullptr;
        m_table->m_Entries.GetNextAssoc(position, name, entry);
        if ((static_cast<CommInterfaceSetting*>(entry)->m_StateWord & kDeleted) == 0)
            ProtocolList(m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name)));
    }
}

// The item of the name alone selected and the caret; the fallback item when no item has the name.
void CUserProtocolFilesDlg::SelectName(const CString& name, int fallback)
{
    // The start index -1 makes the search cover the list from its first item. LB_FINDSTRINGEXACT
    // compares whole texts without regard to case.
    LRESULT item = name.IsEmpty() ? LB_ERR
                                  : ProtocolList(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name)));
    if (item == LB_ERR)
        item = fallback;
    // The index -1 clears the selection of all items, so that afterwards the one item alone is
    // selected.
    ProtocolList(m_hWnd, LB_SETSEL, FALSE, -1);
    // The fallback may lie outside the list: with an empty list and fallback 0 nothing is
    // selected, and the views below are refreshed for no protocol.
    if (item >= 0 && item < ProtocolList(m_hWnd, LB_GETCOUNT))
    {
        ProtocolList(m_hWnd, LB_SETSEL, TRUE, item);
        ProtocolList(m_hWnd, LB_SETCARETINDEX, static_cast<WPARAM>(item), FALSE);
    }
    // Setting the selection by message sends no LBN_SELCHANGE to the dialog, so the dependent
    // lists have to be refreshed here.
    ShowCommands();
}

void CUserProtocolFilesDlg::ShowCommands()
{
    Lists::FillCommands(m_list, Current(), false);
    Lists::SelectRow(m_list, 0);
    ShowElements();
}

void CUserProtocolFilesDlg::ShowElements()
{
    Lists::FillElements(m_hWnd, IDC_UPF_ELEMENTS, CurrentCommand());
    ::SendDlgItemMessageA(m_hWnd, IDC_UPF_ELEMENTS, LB_SETCURSEL, 0, 0);
    UpdateButtons();
}

// Derives the states from the selection count and the mode. When several protocols are to be
// chosen, the editing buttons are off and pick stays usable; in the files-only mode it is the
// other way round. It has to run after each change of selection or content.
void CUserProtocolFilesDlg::UpdateButtons()
{
    const bool some = ProtocolList(m_hWnd, LB_GETSELCOUNT) > 0 && ProtocolList(m_hWnd, LB_GETCOUNT) > 0;
    const uint32_t mode = m_table->m_Mode;
    const bool editing = mode != PROTO_EDIT_CHOOSE_SEVERAL;
    GeneralPageSteps::Enable(*this, {IDC_UPF_EDIT, IDC_UPF_DELETE, IDC_UPF_EXPORT, IDC_UPF_COPY}, some && editing);
    GeneralPageSteps::Enable(*this, {IDC_UPF_NEW, IDC_UPF_IMPORT}, editing);
    GeneralPageSteps::Enable(*this, {IDC_UPF_PICK}, some && mode != PROTO_EDIT_FILES_ONLY);
    GeneralPageSteps::Enable(*this, {IDC_UPF_COMMANDS, IDC_UPF_ELEMENTS}, some);
}

// The mark is assigned, not combined: state 0 becomes 8, 8 stays 8, and 2 stays 2.
void CUserProtocolFilesDlg::MarkChanged(CommInterfaceSetting& protocol)
{
    if ((protocol.m_StateWord & kAdded) == 0)
        protocol.m_StateWord = kChanged;
}

void CUserProtocolFilesDlg::OnNew()
{
    auto* record = new CommInterfaceSetting;
    record->m_DialogMode = m_table->m_Mode;
    if (Lists::RunDialog(DLG_PROTOCOL_SETTINGS, record) != IDOK || record->m_ProtocolName.IsEmpty())
    {
        delete record;
        return;
    }
    // A name the table holds already: its file was overwritten by the save, so the entry is replaced.
    const CommInterfaceSetting* before = Find(record->m_ProtocolName);
    // The state is worked out before Put deletes the old record. A name held with state 0 or 8
    // gives 8; an unknown name, or one with state 2 or 4, gives 2.
    record->m_StateWord = before != nullptr && (before->m_StateWord & (kAdded | kDeleted)) == 0 ? kChanged : kAdded;
    Put(record);
    FillProtocols();
    SelectName(record->m_ProtocolName);
}

void CUserProtocolFilesDlg::OnEdit()
{
    CommInterfaceSetting* edited = Current();
    if (edited == nullptr)
        return;
    // The dialog edits a copy, so a cancel leaves the table's record as it was.
    CommInterfaceSetting copy(*edited);
    copy.m_DialogMode = m_table->m_Mode;
    if (Lists::RunDialog(DLG_PROTOCOL_SETTINGS, &copy) != IDOK)
        return;
    const CString name = copy.m_ProtocolName;
    if (name != edited->m_ProtocolName)
    {
        // A rename becomes a deletion plus an addition. The old record stays under its old name
        // with the deleted mark, and a new heap record enters under the new name, with its state
        // derived as in OnNew.
        edited->m_StateWord = kDeleted;
        auto* renamed = new CommInterfaceSetting(copy);
        const CommInterfaceSetting* before = Find(name);
        renamed->m_StateWord = before != nullptr && (before->m_StateWord & (kAdded | kDeleted)) == 0 ? kChanged : kAdded;
        Put(renamed);
    }
    else
    {
        // The state is saved around the assignment because the settings dialog may have changed it
        // in the copy: its Save writes 0 there in the files-only mode. Without this an added
        // protocol would come out as changed.
        const uint32_t state = edited->m_StateWord;
        *edited = copy;
        edited->m_StateWord = state;
        MarkChanged(*edited);
    }
    FillProtocols();
    SelectName(name);
}

void CUserProtocolFilesDlg::OnDelete()
{
    CommInterfaceSetting* deleted = Current();
    if (deleted == nullptr)
        return;
    // The caret is read before FillProtocols empties the list. The item above is selected next:
    // caret 3 gives item 2, and caret 0 stays at 0.
    const int caret = static_cast<int>(ProtocolList(m_hWnd, LB_GETCARETINDEX));
    deleted->m_StateWord = kDeleted;
    FillProtocols();
    SelectName(CString(), caret > 0 ? caret - 1 : 0);
}

void CUserProtocolFilesDlg::OnCopy()
{
    CommInterfaceSetting* source = Current();
    if (source == nullptr)
        return;
    // The name dialog writes name and path into this copy, so the source keeps its own. Giving the
    // same name back ends the command without a copy.
    CommInterfaceSetting named(*source);
    named.m_StateWord = kNoAnswer;
    if (Lists::RunDialog(DLG_PROTOCOL_FILE_RENAME, &named) != IDOK || named.m_ProtocolName == source->m_ProtocolName)
        return;
    auto* copy = new CommInterfaceSetting(named);
    // Clears the no-answer value before the record goes to the serializer. The real mark follows
    // once the file is written.
    copy->m_StateWord = 0;
    // The file is written before the record enters the table, so a failed write leaves the table
    // unchanged and the copy is freed here.
    if (!WriteProtocolFile(*copy))
    {
        delete copy;
        return;
    }
    const CommInterfaceSetting* before = Find(copy->m_ProtocolName);
    copy->m_StateWord = before != nullptr && (before->m_StateWord & (kAdded | kDeleted)) == 0 ? kChanged : kAdded;
    Put(copy);
    FillProtocols();
    SelectName(copy->m_ProtocolName);
}

void CUserProtocolFilesDlg::OnImport()
{
    const CString filter = UiText(TXT_UI_UCOMM_FILE_FILTER);
    CFileDialog chooser(TRUE, kDefaultExtension, kFilePattern,
                        OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, filter, this);
    if (chooser.DoModal() != IDOK)
        return;
    // Folder lookup and creation happen once, before the loop, since ImportFile builds its
    // destination path from this folder.
    const CString folder = UserProtocolFolder();
    if (folder.IsEmpty() || !MakeFolder(folder))
        return;
    CString imported;
    for (const CString& source : chooser.GetPathNames())
        if (!ImportFile(source, folder, imported))
            break;
    // The list shows what was imported, also after a stop: the table holds it already.
    FillProtocols();
    // The last name imported is selected. When nothing was imported the name is empty and the
    // first item is taken.
    SelectName(imported);
}

// Checks the format, reads the file, settles a name conflict, brings the file into the folder and
// finally puts the record into the table. The new record belongs to this method until Put, so each
// early return after its creation deletes it. True also covers a file that was skipped; false ends
// the loop in OnImport.
bool CUserProtocolFilesDlg::ImportFile(const CString& chosen, const CString& folder, CString& imported)
{
    const CString destination = folder + "\\" + FileNameOf(chosen);
    CString checked = chosen;
    const LRESULT format =
        SendToProjectManager(WM_PM_CHECK_FILE_FORMAT, kUserProtocolFile, reinterpret_cast<LPARAM>(&checked));
    // Answer 1 accepts the chosen file as it is. Answer -1 means a converted file is read from the
    // destination path, so it must not be overwritten by a copy of the original later on.
    const bool converted = format == kConvertedInPlace;
    if (!converted && format != 1)
        return true; // refused or declined: the next file
    auto* record = new CommInterfaceSetting;
    record->m_FilePath = converted ? destination : chosen;
    if (SendToCurrentSerializer(WM_SER_READ_TEMPLATE_FILES, kOneTemplate, reinterpret_cast<LPARAM>(record)) != 1)
    {
        delete record;
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_UCOMM_FILE_UNREADABLE), nullptr, MB_OK | MB_ICONERROR, 0);
        return false;
    }
    // The file name wins over the name stored inside: a file "pump.usr" whose content says "mixer"
    // is entered as "pump".
    const CString title = TitleOf(chosen);
    if (title != record->m_ProtocolName)
        record->m_ProtocolName = title;
    bool written = false;
    CommInterfaceSetting* replaced = nullptr;
    if (CommInterfaceSetting* existing = Find(record->m_ProtocolName))
    {
        // The name is held by an entry that waits for deletion. Its file is removed first and the
        // entry after it, so a failed delete keeps the entry and its mark. With the entry gone,
        // the import counts as added and no question is asked.
        if ((existing->m_StateWord & kDeleted) != 0)
        {
            if (FileExists(existing->m_FilePath) && !::DeleteFileA(existing->m_FilePath))
            {
                delete record;
                return false;
            }
            Remove(existing->m_ProtocolName);
        }
        else
        {
            // The answer comes back in m_StateWord, so the question gets a copy and the existing
            // record's mark survives. A cancel skips this file and lets the import go on with the
            // next one.
            CommInterfaceSetting question(*existing);
            question.m_StateWord = kNoAnswer;
            if (Lists::RunDialog(DLG_PROTOCOL_FILE_EXISTS, &question) != IDOK || question.m_StateWord == kNoAnswer)
            {
                delete record;
                return true;
            }
            if (question.m_StateWord == kOverwrite)
                replaced = existing;
            else
            {
                // The user wants to keep both, so another name is asked for. Cancelling, or
                // keeping the same name, skips the file.
                CommInterfaceSetting named(*record);
                named.m_StateWord = kNoAnswer;
                if (Lists::RunDialog(DLG_PROTOCOL_FILE_RENAME, &named) != IDOK ||
                    named.m_ProtocolName == record->m_ProtocolName)
                {
                    delete record;
                    return true;
                }
                record->m_ProtocolName = named.m_ProtocolName;
                record->m_FilePath = named.m_FilePath;
                // Writes the record under its new name and path. The flag set afterwards turns off
                // the plain copy below and keeps the path the dialog supplied.
                if (!WriteProtocolFile(*record))
                {
                    delete record;
                    return false;
                }
                written = true;
                // The new name may be held by an entry as well, so the lookup is repeated for it
                // to get the right mark.
                replaced = Find(record->m_ProtocolName);
            }
        }
    }
    // Runs for a file that was neither converted nor written under another name. The last
    // argument, FALSE, lets an existing file be replaced.
    if (!converted && !written && !::CopyFileA(chosen, destination, FALSE))
    {
        delete record;
        return false;
    }
    // With the name "pump" and the extension "usr" the path becomes the folder plus "\pump.usr".
    if (!written)
        record->m_FilePath = folder + "\\" + record->m_ProtocolName + "." + ProtocolFileExtension();
    // This has to precede Put, which deletes the replaced record. An entry that was itself still
    // added passes its mark on, so replacing it does not turn it into a changed one.
    if (replaced != nullptr)
        record->m_StateWord = (replaced->m_StateWord & kAdded) != 0 ? replaced->m_StateWord : kChanged;
    else
        record->m_StateWord = kAdded;
    Put(record);
    imported = record->m_ProtocolName;
    return true;
}

void CUserProtocolFilesDlg::OnExport()
{
    const std::vector<CString> names = SelectedNames();
    if (names.empty())
        return;
    const CString filter = UiText(TXT_UI_UCOMM_FILE_FILTER);
    CFileDialog chooser(FALSE, kDefaultExtension, kFilePattern, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, this);
    if (chooser.DoModal() != IDOK)
        return;
    // The folder of the chosen path is all that is used. Each protocol file is copied under its
    // own file name, whatever name was entered.
    const CString folder = chooser.GetFolderPath();
    for (const CString& name : names)
    {
        const CommInterfaceSetting* protocol = Find(name);
        if (protocol == nullptr)
            return;
        // The copy is made from the file on disk, not from the record in memory.
        if (!::CopyFileA(protocol->m_FilePath, folder + "\\" + FileNameOf(protocol->m_FilePath), FALSE))
            return;
    }
}

void CUserProtocolFilesDlg::OnPick()
{
    if (m_table->m_Mode == PROTO_EDIT_CHOOSE_SEVERAL)
    {
        const std::vector<CString> names = SelectedNames();
        // All names are checked before the first is added, so an unknown one leaves m_ChosenNames
        // untouched and the dialog open.
        for (const CString& name : names)
            if (Find(name) == nullptr)
                return;
        for (const CString& name : names)
            m_table->m_ChosenNames.Add(name);
    }
    else
    {
        const CString name = CaretName();
        if (Find(name) == nullptr)
            return;
        m_table->m_SelectedName = name;
    }
    EndDialog(IDOK);
}

void CUserProtocolFilesDlg::OnCommandDoubleClick(int row)
{
    CommInterfaceSetting* protocol = Current();
    // A double click on the empty part of the list arrives with row -1 and ends here.
    if (protocol == nullptr || row < 0 || row >= protocol->m_UserComms.GetSize())
        return;
    auto* command = static_cast<UserCommSetting*>(protocol->m_UserComms[row]);
    UserCommSetting copy(*command);
    if (Lists::RunDialog(DLG_USER_COMM_SETTING, &copy) != IDOK)
        return;
    MarkChanged(*protocol);
    *command = copy;
    // Refilling the list loses the selected row, so it is set again before the elements are shown
    // for it.
    Lists::FillCommands(m_list, protocol, false);
    Lists::SelectRow(m_list, row);
    ShowElements();
}

void CUserProtocolFilesDlg::OnElementDoubleClick()
{
    CommInterfaceSetting* protocol = Current();
    UserCommSetting* command = CurrentCommand();
    const int element = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_UPF_ELEMENTS, LB_GETCURSEL, 0, 0));
    if (protocol == nullptr || command == nullptr || element < 0)
        return;
    // The element is edited directly in the table's command, so the protocol is marked as soon as
    // the dialog reports OK.
    if (Lists::EditElement(*command, element) != IDOK)
        return;
    MarkChanged(*protocol);
    // One more row is appended after the refill, so that the selection can move on even from the
    // last element: with three rows, editing index 2 selects index 3.
    Lists::FillElements(m_hWnd, IDC_UPF_ELEMENTS, command);
    ::SendDlgItemMessageA(m_hWnd, IDC_UPF_ELEMENTS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
    ::SendDlgItemMessageA(m_hWnd, IDC_UPF_ELEMENTS, LB_SETCURSEL, static_cast<WPARAM>(element + 1), 0);
}

BOOL CUserProtocolFilesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_UPF_PROTOCOLS && code == LBN_SELCHANGE)
    {
        ShowCommands();
        return TRUE;
    }
    if (id == IDC_UPF_ELEMENTS && code == LBN_DBLCLK)
    {
        OnElementDoubleClick();
        return TRUE;
    }
    // BN_CLICKED is 0. Other notifications, and any click while there is no table, go to the base
    // class.
    if (code != BN_CLICKED || m_table == nullptr)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_UPF_NEW: OnNew(); break;
    case IDC_UPF_EDIT: OnEdit(); break;
    case IDC_UPF_DELETE: OnDelete(); break;
    case IDC_UPF_COPY: OnCopy(); break;
    case IDC_UPF_IMPORT: OnImport(); break;
    case IDC_UPF_EXPORT: OnExport(); break;
    case IDC_UPF_PICK: OnPick(); break;
    case IDC_UPF_HELP: ShowHelpForWindow(m_hWnd, kHelpContext); break;
    case IDOK: return TRUE; // only the pick button ends the dialog with OK
    default: return CBaseDlg::OnCommand(wParam, lParam);
    }
    // The handlers can change the mode-dependent states or return early, so the buttons are
    // brought up to date once for all of them. After a pick the window still exists, because
    // EndDialog merely requests the end of the modal loop.
    UpdateButtons();
    return TRUE;
}

BOOL CUserProtocolFilesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_UPF_COMMANDS)
    {
        if (header->code == NM_DBLCLK)
        {
            OnCommandDoubleClick(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
            return TRUE;
        }
        if (header->code == LVN_ITEMCHANGED)
        {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            // Moving from row 1 to row 2 reports a change for both. Reacting just to the row that
            // becomes selected fills the elements once.
            if ((change->uNewState & LVIS_SELECTED) != 0 && (change->uOldState & LVIS_SELECTED) == 0)
                ShowElements();
            return TRUE;
        }
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

void CUserProtocolFilesDlg::OnDestroy()
{
    ProtocolList(m_hWnd, LB_RESETCONTENT);
    CBaseDlg::OnDestroy();
}
