/*
 * Reads small text files in one piece, cuts them into lines and makes the checks that come before
 * a replace. ReadLines chains ReadWhole and SplitLines; DecodeText is a separate step that the
 * caller applies to bytes that may be UTF-16. WriteWhole checks neither the room nor whether the
 * file is in use, so a caller that wants those answers asks first. No state is kept between calls.
 */
#include "SideFiles/SideFileText.h"

#include "CFile.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "WholeFileWriter.h"
#include "SlotTable.h"
#include "UiText.h"

bool SideFileText::ReadWhole(const CString& path, CString& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    const DWORD size = file.GetLength();
    char* buffer = bytes.GetBufferSetLength(static_cast<int>(size));
    const UINT read = file.Read(buffer, static_cast<UINT>(size));
    // The string is cut to the bytes really read, so after a short read it holds that part
    // although the answer is false.
    bytes.ReleaseBuffer(static_cast<int>(read));
    file.Close();
    return read == size;
}

void SideFileText::SplitLines(const CString& bytes, CStringArray& lines)
{
    const char* text = bytes;
    const int length = bytes.GetLength();
    int start = 0;
    while (start < length)
    {
        int end = start;
        while (end < length && text[end] != '\n')
            ++end;
        // The test end > start keeps an empty first line from looking before the text.
        // "A\r\n\r\nB\n" gives "A", "" and "B": the last LF adds no empty line.
        const int lineEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
        lines.Add(CString(text + start, lineEnd - start));
        start = end + 1;
    }
}

CString SideFileText::DecodeText(const CString& bytes)
{
    if (bytes.GetLength() < 2 || static_cast<uint8_t>(bytes[0]) != 0xFF || static_cast<uint8_t>(bytes[1]) != 0xFE)
        return bytes;
    const auto* wide = reinterpret_cast<const wchar_t*>(static_cast<LPCSTR>(bytes) + 2);
    const int wideLength = (bytes.GetLength() - 2) / 2;
    // WideCharToMultiByte fails on a length of 0, so a file with the mark alone ends here.
    if (wideLength == 0)
        return CString();
    const int length = WideCharToMultiByte(CP_ACP, 0, wide, wideLength, nullptr, 0, nullptr, nullptr);
    CString text;
    char* buffer = text.GetBufferSetLength(length);
    WideCharToMultiByte(CP_ACP, 0, wide, wideLength, buffer, length, nullptr, nullptr);
    text.ReleaseBuffer(length);
    return text;
}

bool SideFileText::ReadLines(const CString& path, CStringArray& lines)
{
    CString bytes;
    if (!ReadWhole(path, bytes))
        return false;
    SplitLines(bytes, lines);
    return true;
}

LRESULT SideFileText::WriteWhole(const CString& path, const CString& text)
{
    return WholeFileWriter::Write(path, static_cast<LPCSTR>(text), static_cast<uint32_t>(text.GetLength()))
               ? 1
               : 0;
}

CString SideFileText::WithoutTrailingCommas(const CString& line)
{
    CString trimmed = line;
    trimmed.TrimRight(',');
    return trimmed;
}

bool SideFileText::IsHeldByAnotherProgram(const CString& path)
{
    // Asking for the file without any sharing fails with error 32 only while some other handle is open.
    HANDLE file = ::CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
    {
        ::CloseHandle(file);
        return false;
    }
    // A missing file also gets here, but with another error code, so it counts as not held.
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

bool SideFileText::HasRoomFor(const CString& path, uint64_t neededBytes, FreeSpaceQuery freeSpace)
{
    CString pathText = path;
    uint32_t existingSize = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&pathText),
               reinterpret_cast<LPARAM>(&existingSize));
    // With 100 bytes free and an old file of 50, a need of 150 passes and 151 does not.
    if (freeSpace(path) + existingSize >= neededBytes)
        return true;
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_SIDE_FILE_DISK_FULL), MB_OK | MB_ICONERROR);
    return false;
}
