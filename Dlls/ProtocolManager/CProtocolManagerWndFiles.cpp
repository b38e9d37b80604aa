// The protocol-file map: the user protocol files dialog and saving one protocol as a file.
#include "CProtocolManagerWnd.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProtocolManager/ProtocolFilesDialogRecord.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "MessageParam.h"
#include "ProtocolFields.h"
#include "ProtocolFileName.h"
#include "SlotTable.h"

namespace
{
// The rename dialog's answer for going back: MayOverwrite then asks the first question again. Any
// other answer takes the name from the record.
constexpr LRESULT FILE_RENAME_BACK = 2;
// This choice and the next come back in the question record's state word, not in the dialog's
// answer.
constexpr uint32_t FILE_EXISTS_OVERWRITE = 1;
constexpr uint32_t FILE_EXISTS_RENAME = 0;

LRESULT RunDialog(int code, void* record)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(record));
}

// An empty path counts as no file, so a deleted entry that never got a path needs no DeleteFileA.
bool FileExists(const CString& path)
{
    return !path.IsEmpty() && ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// Makes the folder when it is missing. CreateDirectoryA makes one level only, so a missing parent
// folder ends in false.
bool FolderIsThere(CString& folder)
{
    // Stays 0 when nobody fills it in; the file system decides then.
    int32_t isFolder = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_FOLDER, reinterpret_cast<WPARAM>(&folder), reinterpret_cast<LPARAM>(&isFolder));
    if (isFolder == 1)
        return true;
    if (::CreateDirectoryA(folder, nullptr))
        return true;
    const DWORD attributes = ::GetFileAttributesA(folder); // made meanwhile, or a hub that cannot tell
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
} // namespace

// Null for an unknown name. The map keeps ownership: the pointer is dead once the entry of that
// name is removed or stored again.
CommInterfaceSetting* CProtocolManagerWnd::FindFileEntry(const CString& name) const
{
    void* entry = nullptr;
    return m_Files.Lookup(name, entry) ? static_cast<CommInterfaceSetting*>(entry) : nullptr;
}

// The map owns one heap copy per name. An older one is deleted first, because SetAt would only
// overwrite its pointer and leak the record.
void CProtocolManagerWnd::StoreFileEntry(const CommInterfaceSetting& entry)
{
    // Copied before the removal, since entry may be the very record that the map is about to
    // delete.
    CommInterfaceSetting copy(entry);
    RemoveFileEntry(ProtocolFields::Name(copy));
    m_Files.SetAt(ProtocolFields::Name(copy), new CommInterfaceSetting(copy));
}

// The record is deleted before its key is looked up again, so name must not refer to a string
// inside that record.
bool CProtocolManagerWnd::RemoveFileEntry(const CString& name)
{
    CommInterfaceSetting* entry = FindFileEntry(name);
    if (entry == nullptr)
        return false;
    delete entry;
    return m_Files.RemoveKey(name) != FALSE;
}

void CProtocolManagerWnd::RemoveAllFileEntries()
{
    POSITION position = m_Files.GetStartPosition();
    while (position != nullptr)
    {
        CString name;
        void* entry = nullptr;
        m_Files.GetNextAssoc(position, name, entry);
        delete static_cast<CommInterfaceSetting*>(entry);
    }
    m_Files.RemoveAll();
}

// The dialog works on copies, and its changes reach the map one by one through ApplyDialogChange.
// For one protocol lParam is both input, the name to preselect, and output, the chosen entry; for
// several it is a list that is appended to.
LRESULT CProtocolManagerWnd::OnEdit(WPARAM mode, LPARAM lParam)
{
    if ((mode == PROTO_EDIT_CHOOSE_ONE || mode == PROTO_EDIT_CHOOSE_SEVERAL) && lParam == 0)
        return 0;
    ProtocolFilesDialogRecord dialog;
    POSITION position = m_Files.GetStartPosition();
    while (position != nullptr)
    {
        CString name;
        void* entry = nullptr;
        m_Files.GetNextAssoc(position, name, entry);
        auto* copy = new CommInterfaceSetting(*static_cast<CommInterfaceSetting*>(entry));
        // Starts at 0, so that afterwards only the entries the dialog marked count as changes.
        ProtocolFields::StateFlags(*copy) = 0;
        dialog.m_Entries.SetAt(name, copy);
    }
    dialog.m_Mode = static_cast<uint32_t>(mode);
    if (mode == PROTO_EDIT_CHOOSE_ONE)
        dialog.m_SelectedName = ProtocolFields::Name(*ParamAs<CommInterfaceSetting>(lParam));

    const LRESULT answer = RunDialog(DLG_USER_PROTOCOL_FILES, &dialog);

    // The changes are applied whatever the dialog answered; the answer matters only for the choice
    // below. The first change that fails ends the call with 0, and those applied before it stay.
    position = dialog.m_Entries.GetStartPosition();
    while (position != nullptr)
    {
        CString name;
        void* entry = nullptr;
        dialog.m_Entries.GetNextAssoc(position, name, entry);
        if (!ApplyDialogChange(*static_cast<CommInterfaceSetting*>(entry)))
            return 0;
    }
    if (answer != 1)
        return answer;
    if (mode == PROTO_EDIT_CHOOSE_ONE)
    {
        // Looked up in the map after the changes, so an entry just added can be chosen and one
        // just deleted cannot.
        const CommInterfaceSetting* chosen = FindFileEntry(dialog.m_SelectedName);
        if (chosen == nullptr)
            return 0;
        *ParamAs<CommInterfaceSetting>(lParam) = *chosen;
    }
    else if (mode == PROTO_EDIT_CHOOSE_SEVERAL)
    {
        auto* choice = ParamAs<ProtocolChoiceRecord>(lParam);
        // A name that is no longer in the map answers 0, but the protocols appended before it stay
        // in the caller's list.
        for (INT_PTR i = 0; i < dialog.m_ChosenNames.GetSize(); ++i)
        {
            const CommInterfaceSetting* chosen = FindFileEntry(dialog.m_ChosenNames[i]);
            if (chosen == nullptr)
                return 0;
            choice->m_Protocols.Add(std::make_unique<CommInterfaceSetting>(*chosen));
        }
    }
    return answer;
}

// A deleted entry's file goes only when its name is a plain file name of the folder: a name from an
// imported project must not reach a file outside it.
bool CProtocolManagerWnd::ApplyDialogChange(CommInterfaceSetting& changed)
{
    // The states are compared as whole values, not as bits: 6 (2 and 4 together) matches no branch
    // and passes as unchanged.
    uint32_t& flags = ProtocolFields::StateFlags(changed);
    const CString name = ProtocolFields::Name(changed);
    if (flags == ProtocolFields::STATE_NEW)
    {
        // Cleared before storing, because the map takes a copy of the record with its state word.
        flags = 0;
        StoreFileEntry(changed);
    }
    else if (flags == ProtocolFields::STATE_DELETED)
    {
        const CString& path = ProtocolFields::FilePath(changed);
        if (!ProtocolFileName::IsPlainFileName(name))
            return false;
        // A file that is already gone is no failure. One that cannot be deleted keeps its map
        // entry, as the entry is removed only afterwards.
        if (FileExists(path) && !::DeleteFileA(path))
            return false;
        // One added and deleted while the dialog was open is not in the map: its file is gone all the same.
        RemoveFileEntry(name);
        return true;
    }
    else if (flags == ProtocolFields::STATE_CHANGED)
    {
        flags = 0;
        // A changed entry must already be in the map; an unknown name is refused and not added.
        if (!RemoveFileEntry(name))
            return false;
        StoreFileEntry(changed);
    }
    return true;
}

LRESULT CProtocolManagerWnd::OnSaveFile(WPARAM, LPARAM lParam)
{
    auto* protocol = ParamAs<CommInterfaceSetting>(lParam);
    if (protocol == nullptr)
        return 0;
    uint32_t& mark = ProtocolFields::Mark(*protocol);
    const uint32_t rememberedMark = mark;
    // The mark is 0 while the file is written and while the map takes its copy, so neither carries
    // the caller's mark.
    mark = 0;
    const int written = WriteProtocolFile(*protocol);
    if (rememberedMark != PROTO_MARK_FROM_FILE_MAP)
        return written;
    // The map is touched only after a successful write.
    const bool kept = written == 1 && KeepSavedInFileMap(*protocol);
    mark = rememberedMark;
    return kept ? 1 : 0;
}

// 1 only when the file was written: a folder that cannot be made, a name that is no plain file name,
// a cancelled question or a failed write answers 0 and leaves the map as it was.
int CProtocolManagerWnd::WriteProtocolFile(CommInterfaceSetting& protocol)
{
    CString folder;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_USER_PROTOCOL_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) == 0)
        return 0;
    if (!ProtocolFileName::IsPlainFileName(ProtocolFields::Name(protocol)) || !FolderIsThere(folder))
        return 0;
    CString extension;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_FILE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension)) == 0)
        return 0;
    // The serializer gets no separate path: it finds it in the record. For the name "Line" and the
    // extension "usr" it ends in "\Line.usr".
    ProtocolFields::FilePath(protocol) = folder + "\\" + ProtocolFields::Name(protocol) + "." + extension;
    CString& path = ProtocolFields::FilePath(protocol);
    if (SendToSlot(SLOT_HUB, WM_HUB_PATH_EXISTS, reinterpret_cast<WPARAM>(&path), 0) == 1 && !MayOverwrite(protocol))
        return 0;
    // Checked a second time because MayOverwrite may have put a new name into the record.
    if (!ProtocolFileName::IsPlainFileName(ProtocolFields::Name(protocol)))
        return 0;
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_TEMPLATE_FILE, 0, reinterpret_cast<LPARAM>(&protocol)) == 1 ? 1 : 0;
}

// Asks until the engineer overwrites, gives a new name or cancels; false when cancelled.
bool CProtocolManagerWnd::MayOverwrite(CommInterfaceSetting& protocol)
{
    for (;;)
    {
        // Each round asks on a fresh copy, so a cancelled or repeated question leaves the protocol
        // untouched.
        CommInterfaceSetting question(protocol);
        ProtocolFields::StateFlags(question) = ProtocolFields::STATE_IN_FILE_DIALOG;
        if (RunDialog(DLG_PROTOCOL_FILE_EXISTS, &question) != 1)
            return false;
        const uint32_t choice = ProtocolFields::StateFlags(question);
        if (choice == FILE_EXISTS_OVERWRITE)
            return true;
        if (choice != FILE_EXISTS_RENAME)
            continue;
        CommInterfaceSetting renamed(protocol);
        ProtocolFields::StateFlags(renamed) = ProtocolFields::STATE_IN_FILE_DIALOG;
        if (RunDialog(DLG_PROTOCOL_FILE_RENAME, &renamed) == FILE_RENAME_BACK)
            continue;
        // Path and name are taken over together, since the file is written by the path and the map
        // is keyed by the name.
        ProtocolFields::FilePath(protocol) = ProtocolFields::FilePath(renamed);
        ProtocolFields::Name(protocol) = ProtocolFields::Name(renamed);
        return true;
    }
}

bool CProtocolManagerWnd::KeepSavedInFileMap(CommInterfaceSetting& protocol)
{
    ProtocolFields::StateFlags(protocol) = 0;
    const CString& name = ProtocolFields::Name(protocol);
    if (FindFileEntry(name) != nullptr && !RemoveFileEntry(name))
        return false;
    StoreFileEntry(protocol);
    return true;
}
