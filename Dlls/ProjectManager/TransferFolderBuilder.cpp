#include "TransferFolderBuilder.h"

#include <vector>

#include "CFile.h"
#include "Contracts/Hub/HubMessages.h"
#include "MessageBox.h"
#include "ProgramFolderLibrary.h"
#include "ProjectManagerTexts.h"
#include "Records/Communication/CommunicationSettings.h"
#include "SlotTable.h"

namespace
{
constexpr UINT kCopyChunk = 64 * 1024;

// A target folder the transfer has still to make has no space of its own to ask: its nearest folder
// that exists stands on the same drive.
bool SystemFreeSpace(const CString& folder, uint64_t& freeBytes)
{
    ULARGE_INTEGER available, total, totalFree;
    CString asked = folder;
    while (!::GetDiskFreeSpaceExA(asked, &available, &total, &totalFree))
    {
        asked.TrimRight('\\');
        const int parent = asked.ReverseFind('\\');
        if (parent <= 0)
            return false;
        asked = asked.Left(parent + 1);
    }
    freeBytes = totalFree.QuadPart;
    return true;
}

CString LowerExtensionFromFirstPoint(const CString& name)
{
    const int point = name.Find('.');
    CString extension = point < 0 ? CString() : name.Mid(point);
    extension.MakeLower();
    return extension;
}

bool IsPictureDataExtension(const CString& lowerExtension)
{
    return lowerExtension == ".j2f" || lowerExtension == ".k2f";
}

// The files (not folders) of a folder, names beginning with "." left out.
std::vector<WIN32_FIND_DATAA> FolderFiles(const CString& folder)
{
    std::vector<WIN32_FIND_DATAA> files;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(folder + "\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do
    {
        if (found.cFileName[0] != '.' && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            files.push_back(found);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return files;
}

CString WithoutClosingBackslash(const CString& folder)
{
    return !folder.IsEmpty() && folder[folder.GetLength() - 1] == '\\' ? folder.Left(folder.GetLength() - 1) : folder;
}

void ReportOpenFailure(const CFileException& error)
{
    char reason[512] = "";
    error.GetErrorMessage(reason, sizeof reason);
    AfxMessageBox(TransferProgress::AuxText(TXT_AUX_TRANSFER_OPEN_FAILED) +
                      TransferProgress::AuxText(TXT_AUX_TRANSFER_OPEN_REASON) + reason,
                  MB_OK | MB_ICONERROR);
}

// Streams the source into the destination; a destination that could not be written completely goes,
// so no cut-off file is left for the panel to load.
bool CopyContents(CFile& source, const CString& destinationPath)
{
    CFile destination;
    CFileException error;
    if (!destination.Open(destinationPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error))
    {
        error.ReportError(MB_ICONERROR);
        return false;
    }
    try
    {
        std::vector<char> buffer(kCopyChunk);
        for (UINT read; (read = source.Read(buffer.data(), kCopyChunk)) > 0;)
            destination.Write(buffer.data(), read);
        destination.Close();
        return true;
    }
    catch (CFileException* failure)
    {
        failure->ReportError(MB_ICONERROR);
        failure->Delete();
    }
    destination.Abort();
    ::DeleteFileA(destinationPath);
    return false;
}
} // namespace

TransferFolderBuilder::TransferFolderBuilder() : TransferFolderBuilder(SystemFreeSpace) {}

TransferFolderBuilder::TransferFolderBuilder(FreeSpaceQuery freeSpace)
    : m_freeSpace(std::move(freeSpace)), m_pluginsFolder(ProgramFolderLibrary::Subfolder("PLUGINS"))
{
}

TransferFolderBuilder::~TransferFolderBuilder() = default;

int TransferFolderBuilder::BuildSeriesFolder(TransferFolderForm form, CommunicationSettings& record)
{
    return form == TransferFolderForm::Package ? BuildPackageFolder(record) : BuildPlainFolder(record);
}

// Without project files the bar has nothing to divide: it does not move until the build is done.
void TransferFolderBuilder::Begin(CommunicationSettings& record)
{
    m_record = &record;
    const int files = record.m_ProjectFiles.GetSize();
    m_progressStep = files > 0 ? 100.0f / static_cast<float>(files) : 0.0f;
    m_progress.SetWindow(reinterpret_cast<HWND>(static_cast<uintptr_t>(record.m_ProgressWindow)));
}

int TransferFolderBuilder::CreateTransferFolder(const CString& folder)
{
    return ::CreateDirectoryA(folder, nullptr) ? 1 : static_cast<int>(::GetLastError());
}

int TransferFolderBuilder::CopyTransferFile(const CString& source, const CString& destination)
{
    CString target = destination;
    target.MakeUpper();
    CFile input;
    CFileException error;
    if (!input.Open(source, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &error))
    {
        ReportOpenFailure(error);
        return 0;
    }
    return CopyContents(input, target) ? 1 : 0;
}

int TransferFolderBuilder::HasFreeSpace(const CString& folder, uint64_t byteCount) const
{
    uint64_t freeBytes = 0;
    if (!m_freeSpace || !m_freeSpace(folder, freeBytes))
        freeBytes = 0;
    return freeBytes > byteCount ? 1 : 0;
}

int TransferFolderBuilder::EmptyFolderTree(const CString& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(folder + "\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return 1;
    do
    {
        const CString name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        const CString path = folder + "\\" + name;
        const bool isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        {
            // A linked folder lies elsewhere: only the link goes, never what it points at.
            if (!isLink)
                EmptyFolderTree(path);
            ::RemoveDirectoryA(path);
        }
        else
        {
            ::SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileA(path);
        }
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return 1;
}

uint64_t TransferFolderBuilder::PictureDataSize(const CString& folder)
{
    if (!HubIsFolder(folder))
        return 0;
    uint64_t bytes = 0;
    for (const WIN32_FIND_DATAA& file : FolderFiles(folder))
    {
        CString name = file.cFileName;
        const int point = name.ReverseFind('.');
        CString extension = point < 0 ? CString() : name.Mid(point);
        extension.MakeLower();
        if (IsPictureDataExtension(extension))
            bytes += (static_cast<uint64_t>(file.nFileSizeHigh) << 32) | file.nFileSizeLow;
    }
    return bytes;
}

int TransferFolderBuilder::CopyPictureData(const CString& source, const CString& destination)
{
    if (!HubIsFolder(source))
        return 0;
    CreateTransferFolder(destination);
    const CString folder = WithoutClosingBackslash(destination);
    int copied = 0;
    for (const WIN32_FIND_DATAA& file : FolderFiles(source))
    {
        const CString name = file.cFileName;
        const CString extension = LowerExtensionFromFirstPoint(name);
        if (!IsPictureDataExtension(extension))
            continue;
        copied = CopyTransferFile(source + "\\" + name, folder + "\\PROJECT" + extension);
        m_progress.ShowStatusLine(TransferProgress::MessageText(TXT_MSG_TRANSFER_COPYING_FILE) + name);
        m_progress.ShowResultText(TXT_MSG_TRANSFER_FILE_STARTED);
        m_progress.AdvanceProgress(m_progressStep);
        m_progress.ShowFileResult(copied == 1);
    }
    return copied;
}

bool TransferFolderBuilder::HubIsFolder(const CString& path)
{
    int32_t isFolder = 0;
    CString asked = path;
    SendToSlot(SLOT_HUB, WM_HUB_IS_FOLDER, reinterpret_cast<WPARAM>(&asked), reinterpret_cast<LPARAM>(&isFolder));
    return isFolder == 1;
}

int TransferFolderBuilder::FileExists(const CString& pathOrPattern)
{
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(pathOrPattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    ::FindClose(search);
    return 1;
}

CString TransferFolderBuilder::FileNameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('\\') + 1);
}

CString TransferFolderBuilder::ProjectFileSource(const CommunicationSettings& record, const CString& name)
{
    const bool full = name.Find(':') >= 0 || name.Left(2) == "\\\\";
    return full ? name : record.m_ProjectFolder + name;
}

CString TransferFolderBuilder::ProjectEntryName(const CString& fileName)
{
    const int point = fileName.ReverseFind('.');
    const CString extension = point < 0 ? CString() : fileName.Mid(point);
    if (extension.CompareNoCase(".o2f") == 0 || extension.CompareNoCase(".m2f") == 0 ||
        extension.CompareNoCase(".f2f") == 0)
        return fileName;
    return "PROJECT" + extension;
}
