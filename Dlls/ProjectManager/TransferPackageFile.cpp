#include "TransferPackageFile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "CFile.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "ProjectManagerTexts.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"
#include "TransferFolderBuilder.h"
#include "TransferProgress.h"

namespace
{
constexpr UINT kChunk = 64 * 1024;
constexpr uint16_t kPanelAccountFlag = 0x0002;
const char kPartialSuffix[] = ".partial";

struct FileDays
{
    uint32_t creation = 0;
    uint32_t write = 0;
};

uint32_t DayOf(const FILETIME& time)
{
    FILETIME local;
    SYSTEMTIME date;
    if (!::FileTimeToLocalFileTime(&time, &local) || !::FileTimeToSystemTime(&local, &date))
        return 0;
    return TransferPackageFile::DayNumber(date);
}

FileDays DaysOf(const CString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    FileDays days;
    if (::GetFileAttributesExA(path, GetFileExInfoStandard, &data))
    {
        days.creation = DayOf(data.ftCreationTime);
        days.write = DayOf(data.ftLastWriteTime);
    }
    return days;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

uint32_t WordAt(const unsigned char* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

CString NameAfterLastBackslash(const CString& path)
{
    return path.Mid(path.ReverseFind('\\') + 1);
}
} // namespace

TransferPackageFile::TransferPackageFile(const CommunicationSettings& record, const TransferProgress& progress,
                                         float progressStep)
    : m_record(record), m_progress(progress), m_progressStep(progressStep)
{
}

int TransferPackageFile::Write(const CString& path)
{
    const CString partial = path + kPartialSuffix;
    CFile package;
    try
    {
        if (!package.Open(partial, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
            AfxThrowFileException(CFileException::genericException, static_cast<LONG>(::GetLastError()), partial);
        WriteContents(package);
        package.Close();
        if (!::MoveFileExA(partial, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            AfxThrowFileException(CFileException::genericException, static_cast<LONG>(::GetLastError()), path);
        return 1;
    }
    catch (CFileException* failure)
    {
        failure->Delete();
    }
    package.Abort();
    ::DeleteFileA(partial);
    m_progress.ShowFileResult(false);
    return 0;
}

void TransferPackageFile::WriteContents(CFile& package)
{
    const CStringArray& files = m_record.m_ProjectFiles;
    TransferPackageHeader header;
    header.m_ModelCode = PackageModelCode(m_record.m_ModelCode);
    header.m_EntryCount = static_cast<uint16_t>(files.GetSize() + 3);
    header.m_ProjectFileCount = static_cast<uint16_t>(files.GetSize());
    m_dataLength = m_record.m_PictureOption == 1
                       ? static_cast<uint32_t>(TransferFolderBuilder::PictureDataSize(m_record.m_ProjectFolder))
                       : 0;
    header.m_DataLength = m_dataLength;
    CString account;
    AccountHexText(account);
    std::memcpy(header.m_Account, static_cast<LPCSTR>(account),
                std::min<size_t>(sizeof header.m_Account, static_cast<size_t>(account.GetLength())));
    package.Write(&header, sizeof header);
    ::SecureZeroMemory(header.m_Account, sizeof header.m_Account);

    for (int i = 0; i < files.GetSize(); ++i)
    {
        const CString name = NameAfterLastBackslash(files[i]);
        m_progress.ShowFileStarted(name, m_progressStep);
        WriteEntry(package, m_record.m_ProjectFolder + files[i], TransferFolderBuilder::ProjectEntryName(name));
        m_progress.ShowFileResult(true);
    }
    WriteEntry(package, m_record.m_DriverFile, "DRIVER1.G2F");
    WriteEntry(package, m_record.m_SystemFile, "Brax.BIN");
    WriteEntry(package, m_record.m_FontFile, "EXFONT.BIN");

    m_dataLength -= 1;
    package.Seek(offsetof(TransferPackageHeader, m_DataLength), CFile::begin);
    package.Write(&m_dataLength, sizeof m_dataLength);
}

void TransferPackageFile::WriteEntry(CFile& package, const CString& source, const CString& entryName)
{
    TransferPackageEntryHeader entry;
    entry.m_Checksum = FileWordChecksum(source);
    const FileDays days = DaysOf(source);
    entry.m_CreationDay = days.creation;
    entry.m_WriteDay = days.write;
    CFile input(source, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
    entry.m_FileLength = input.GetLength();
    entry.m_NameLength = PaddedNameLength(entryName.GetLength());
    entry.m_HeaderLength = sizeof entry + entry.m_NameLength;
    package.Write(&entry, sizeof entry);
    std::vector<char> name(entry.m_NameLength, '\0');
    std::memcpy(name.data(), static_cast<LPCSTR>(entryName), static_cast<size_t>(entryName.GetLength()));
    package.Write(name.data(), entry.m_NameLength);
    std::vector<char> buffer(kChunk);
    uint32_t copied = 0;
    for (UINT read; (read = input.Read(buffer.data(), kChunk)) > 0; copied += read)
        package.Write(buffer.data(), read);
    if (copied != entry.m_FileLength)
        AfxThrowFileException(CFileException::endOfFile, -1, source);
    m_dataLength += entry.m_HeaderLength + entry.m_FileLength;
}

uint32_t TransferPackageFile::FileWordChecksum(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return 0;
    std::vector<unsigned char> buffer(kChunk);
    uint32_t checksum = 0;
    try
    {
        if (file.GetLength() < 4)
        {
            unsigned char word[4] = {};
            file.Read(word, sizeof word);
            return WordAt(word);
        }
        // The chunk is a whole number of words, so words never straddle two reads.
        for (UINT read; (read = file.Read(buffer.data(), kChunk)) > 0;)
            for (UINT at = 0; at + 4 <= read; at += 4)
                checksum ^= WordAt(buffer.data() + at);
    }
    catch (CFileException* failure)
    {
        failure->Delete();
    }
    return checksum;
}

uint32_t TransferPackageFile::FileCreationDay(const CString& path)
{
    return DaysOf(path).creation;
}

uint32_t TransferPackageFile::FileWriteDay(const CString& path)
{
    return DaysOf(path).write;
}

uint32_t TransferPackageFile::DayNumber(const SYSTEMTIME& date)
{
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    uint32_t days = 0;
    for (int year = 1980; year < date.wYear; ++year)
        days += IsLeapYear(year) ? 366 : 365;
    for (int month = 1; month < date.wMonth && month <= 12; ++month)
        days += kMonthDays[month - 1] + (month == 2 && IsLeapYear(date.wYear) ? 1 : 0);
    return days + date.wDay - 1;
}

uint16_t TransferPackageFile::PackageModelCode(int32_t modelCode)
{
    return modelCode == 48 || modelCode == 52 || modelCode == 54 ? static_cast<uint16_t>(modelCode) : 0;
}

int TransferPackageFile::AccountHexText(CString& text)
{
    text.Empty();
    AddressListSetting accounts;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, 0, reinterpret_cast<LPARAM>(&accounts));
    const PortAddressEntry* chosen = nullptr;
    for (int i = 0; i < accounts.m_PortAddresses.GetSize(); ++i)
    {
        const auto* account = static_cast<const PortAddressEntry*>(accounts.m_PortAddresses.GetAt(i));
        if (account != nullptr && (account->GroupWord() & kPanelAccountFlag) != 0)
            chosen = account;
    }
    if (chosen == nullptr)
        return 0;
    const CString& secret = chosen->Password();
    for (int i = 0; i < secret.GetLength(); ++i)
    {
        CString piece;
        piece.Format("%x", static_cast<int>(static_cast<signed char>(secret[i])));
        text += piece;
    }
    text.MakeUpper();
    return 1;
}

uint16_t TransferPackageFile::PaddedNameLength(int nameLength)
{
    return static_cast<uint16_t>(nameLength + 4 - nameLength % 4);
}
