/*
 * Writes a list of address texts to a text file and reads such a file back into a list. Export and
 * Import each repeat a single attempt for as long as it returns 0 and the user agrees to try
 * again. The attempts leave reading, writing and the free-space check to SideFileText, and the
 * device manager decides which lines are kept.
 */
#include "SideFiles/CRegMonitorListFile.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The export's question names the file itself; it has no text number of its own.
const char EXPORT_IN_USE_FORMAT[] = "%s file is opened\nPlease close the file and try again";

bool DeviceManagerTakes(const CString& text)
{
    AddressTextRequest request;
    request.m_AddressText = text;
    return SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request)) ==
           1;
}

bool UserSaysYes(LPCSTR format, const CString& path)
{
    CString question;
    question.Format(format, static_cast<LPCSTR>(path));
    return AfxMessageBox(question, MB_YESNO) == IDYES;
}
} // namespace

LRESULT CRegMonitorListFile::Export(const CStringArray& addresses, const CString& path,
                                    SideFileText::FreeSpaceQuery freeSpace)
{
    for (;;)
    {
        // Any result other than 0 ends the loop at once, so a full disk is reported without a
        // question.
        const LRESULT result = ExportOnce(addresses, path, freeSpace);
        if (result != 0 || !UserRetriesExport(path))
            return result;
    }
}

LRESULT CRegMonitorListFile::Import(CStringArray& addresses, const CString& path)
{
    for (;;)
    {
        const LRESULT result = ImportOnce(addresses, path);
        if (result != 0 || !UserRetriesImport(path))
            return result;
    }
}

LRESULT CRegMonitorListFile::ExportOnce(const CStringArray& addresses, const CString& path,
                                        SideFileText::FreeSpaceQuery freeSpace)
{
    // Widened before the multiplication so that a long list cannot overflow. 100 addresses ask for
    // 25600 bytes.
    const uint64_t needed = static_cast<uint64_t>(addresses.GetSize()) * BYTES_PER_ADDRESS;
    if (!SideFileText::HasRoomFor(path, needed, freeSpace))
        return SER_DISK_FULL;
    CString text;
    // The addresses D0 and D1 become two lines, "D0," and "D1,"; an empty list gives an empty
    // text.
    for (int i = 0; i < addresses.GetSize(); ++i)
        text.AppendFormat("%s,\r\n", static_cast<LPCSTR>(addresses[i]));
    return SideFileText::WriteWhole(path, text);
}

LRESULT CRegMonitorListFile::ImportOnce(CStringArray& addresses, const CString& path)
{
    CStringArray lines;
    if (!SideFileText::ReadLines(path, lines))
        return 0;
    // The old list is cleared only after the file has been read. A file without one accepted
    // address therefore still returns 1 and leaves the list empty.
    addresses.RemoveAll();
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        if (lines[i].IsEmpty())
            continue;
        // Takes off the comma that the export puts after each address, so that the device manager
        // sees the bare text. A refused line is dropped without failing the import.
        const CString text = SideFileText::WithoutTrailingCommas(lines[i]);
        if (DeviceManagerTakes(text))
            addresses.Add(text);
    }
    return 1;
}

bool CRegMonitorListFile::UserRetriesExport(const CString& path)
{
    // The file is tested first, so a failure with any other cause ends without a question.
    return SideFileText::IsHeldByAnotherProgram(path) && UserSaysYes(EXPORT_IN_USE_FORMAT, path);
}

bool CRegMonitorListFile::UserRetriesImport(const CString& path)
{
    if (!SideFileText::IsHeldByAnotherProgram(path))
        return false;
    CString format;
    // The fetched text is used as a format with the path as its only argument, so it may hold one
    // %s and no other placeholder.
    FetchMessageText(TXT_MSG_SER_LIST_FILE_IN_USE, format);
    return UserSaysYes(format, path);
}
