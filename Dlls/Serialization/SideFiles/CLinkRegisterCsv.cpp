#include "SideFiles/CLinkRegisterCsv.h"

#include <memory>
#include <vector>

#include "CCsvFile.h"
#include "CFileDialog.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The error formats of the program's own resources: an error at a line and column, one without.
constexpr UINT kRowErrorFormat = 20165;
constexpr UINT kGeneralErrorFormat = 20166;
constexpr char kEntryLabel[] = "LLR";
// The file types in the order the separator follows them: comma, semicolon, tab (Unicode text).
struct FileType
{
    UINT description;
    const char* pattern;
};
constexpr FileType kFileTypes[] = {
    {TXT_UI_SER_COMMA_FILE_TYPE, "|*.csv|"},
    {TXT_UI_SER_SEMICOLON_FILE_TYPE, "|*.csv|"},
    {TXT_UI_SER_TAB_FILE_TYPE, "|*.txt|"},
};
// The system appends the default extension to a name typed without one: a bare extension, so that
// a typed "links" becomes "links.csv".
constexpr char kDefaultExtension[] = "csv";

FourTextRecord* EntryAt(const SubHostDeviceTable& table, int index)
{
    return static_cast<FourTextRecord*>(table.m_Addresses.GetAt(index));
}
} // namespace

LPCSTR CLinkRegisterCsv::SeparatorOfFilter(DWORD filterIndex)
{
    return filterIndex == 1 ? "," : filterIndex == 2 ? ";" : "\t";
}

BOOL CLinkRegisterCsv::ChooseFile(BOOL open, CString& path, CString& separator)
{
    CString filter, title, folder;
    for (const FileType& type : kFileTypes)
    {
        CString description;
        FetchUiText(type.description, description);
        filter += description + type.pattern;
    }
    FetchUiText(open ? TXT_UI_SER_LINK_REGISTER_IMPORT_TITLE : TXT_UI_SER_LINK_REGISTER_EXPORT_TITLE, title);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    const DWORD flags = open ? OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY
                             : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    CFileDialog dialog(open, kDefaultExtension, nullptr, flags, filter);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = folder.IsEmpty() ? nullptr : static_cast<LPCSTR>(folder);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    path = dialog.GetPathName();
    separator = SeparatorOfFilter(dialog.m_ofn.nFilterIndex);
    return TRUE;
}

BOOL CLinkRegisterCsv::Ask(UINT questionId)
{
    CString question;
    FetchMessageText(questionId, question);
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CLinkRegisterCsv::ShowError(UINT messageId)
{
    AfxMessageBox(MessageBoxText(messageId), MB_OK | MB_ICONERROR);
}

LRESULT CLinkRegisterCsv::Export(const SubHostDeviceTable& table)
{
    CString path, separator;
    if (!ChooseFile(FALSE, path, separator) || !Ask(TXT_MSG_SER_EXPORT_LINK_REGISTERS))
        return 0;
    CCsvFile csv;
    if (!csv.OpenForWrite(path))
        return 0;
    csv.SetSeparator(separator);
    WriteEntries(table, csv);
    csv.Close();
    return 0;
}

void CLinkRegisterCsv::WriteEntries(const SubHostDeviceTable& table, CCsvFile& csv)
{
    for (int index = 0; index < table.m_Addresses.GetSize(); ++index)
    {
        const FourTextRecord* entry = EntryAt(table, index);
        CString label;
        label.Format("%s%d", kEntryLabel, index);
        csv.WriteField(label);
        if (entry != nullptr && (entry->m_StateBits & SUBHOST_ENTRY_CLEARED) == 0)
            csv.WriteField(entry->m_AddressText);
        csv.WriteLineEnd();
    }
}

LRESULT CLinkRegisterCsv::Import(SubHostDeviceTable& table, const Form& form)
{
    CString path, separator;
    if (!ChooseFile(TRUE, path, separator))
        return 0;
    CCsvFile csv;
    csv.SetSeparator(separator);
    csv.SetErrorContext(kRowErrorFormat, kGeneralErrorFormat);
    csv.SetImmediateReport(TRUE);
    if (!Ask(TXT_MSG_SER_IMPORT_LINK_REGISTERS))
        return 0;
    if (!csv.OpenForRead(path) || csv.GetLineCount() != kTableLines)
    {
        ShowError(TXT_MSG_SER_LINK_REGISTER_LINES);
        return 0;
    }
    ReadEntries(table, csv, form);
    return 0;
}

BOOL CLinkRegisterCsv::ReadEntries(SubHostDeviceTable& table, CCsvFile& csv, const Form& form)
{
    // Taken whole or not at all: the lines are read into copies, which replace the entries at the end.
    std::vector<std::unique_ptr<FourTextRecord>> copies;
    if (form.wholeOrNothing)
        for (int index = 0; index < table.m_Addresses.GetSize(); ++index)
        {
            const FourTextRecord* entry = EntryAt(table, index);
            copies.push_back(entry == nullptr ? nullptr : std::make_unique<FourTextRecord>(*entry));
        }
    for (int index = 0; index < table.m_Addresses.GetSize(); ++index, csv.NextLine())
    {
        FourTextRecord* entry =
            form.wholeOrNothing ? copies[static_cast<size_t>(index)].get() : EntryAt(table, index);
        if (entry != nullptr && !ReadEntry(table, *entry, csv))
            return FALSE;
    }
    for (size_t index = 0; index < copies.size(); ++index)
        if (copies[index] != nullptr)
            EntryAt(table, static_cast<int>(index))->CopyFrom(*copies[index]);
    return TRUE;
}

// The device flag (the unit, the entry's data kind) of the validated address's device: the sub-host
// device's own, for the main device table holds no sub-host device; the main table's only for a
// device the sub-host tables do not know.
int32_t CLinkRegisterCsv::DeviceFlagOf(uint8_t deviceNumber)
{
    int32_t flag = 0;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUBHOST_GET_DEVICE_UNIT, deviceNumber, reinterpret_cast<LPARAM>(&flag)) != 1)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_UNIT, deviceNumber, reinterpret_cast<LPARAM>(&flag));
    return flag;
}

// Column 1 of the current line into the entry: an empty cell empties it, an address the device
// manager accepts sets it; an unreadable cell or a refused address leaves the entry as it was.
BOOL CLinkRegisterCsv::ReadEntry(const SubHostDeviceTable& table, FourTextRecord& entry, CCsvFile& csv)
{
    CString text;
    if (!csv.GetFieldText(1, text, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    if (text.IsEmpty())
    {
        entry.m_AddressText.Empty();
        entry.m_Handle = 0;
        return TRUE;
    }
    AddressTextRequest request;
    request.m_Usage = table.m_Usage;
    request.m_AddressText = text;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUBHOST_VALIDATE, 0, reinterpret_cast<LPARAM>(&request)) != 1)
    {
        ShowError(TXT_MSG_SER_SUBHOST_ADDRESS_INVALID);
        return FALSE;
    }
    CString addressText = text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUBHOST_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&request.m_Address),
               reinterpret_cast<LPARAM>(&addressText));
    entry.m_Unit = DeviceFlagOf(request.m_Address.m_DeviceNumber);
    entry.m_Address.CopyFrom(request.m_Address);
    entry.m_AddressText = addressText;
    entry.m_StateBits = (entry.m_StateBits & ~SUBHOST_ENTRY_CLEARED) | SUBHOST_ENTRY_SET;
    return TRUE;
}
