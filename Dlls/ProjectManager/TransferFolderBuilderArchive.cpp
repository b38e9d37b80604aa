// The transfer archive: the plain folder's layout with the recipe files and "CommSettings.ini", built in
// a working folder of the hub's temporary folder and packed into one file by the archive packer.
#include "TransferFolderBuilder.h"

#include "CTime.h"
#include "CommSettingsFile.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageBox.h"
#include "PackedProjectFile.h"
#include "ProgramFolderLibrary.h"
#include "ProjectManagerTexts.h"
#include "Records/Communication/CommunicationSettings.h"
#include "SlotTable.h"
#include "StampedWorkingFolder.h"
#include "TransferPackageFile.h"

namespace
{
const char kArchiveLibrary[] = "Baskel.dll";
const char kPartialSuffix[] = ".partial";

CString DriveOf(const CString& folder)
{
    const int backslash = folder.Find('\\');
    return backslash < 0 ? CString() : folder.Left(backslash);
}
} // namespace

bool TransferFolderBuilder::IsSpecialModel() const
{
    return TransferPackageFile::PackageModelCode(m_record->m_ModelCode) != 0;
}

bool TransferFolderBuilder::IsLeftOutOfSpecialModels(const CString& fileName)
{
    static const char* const kLeftOut[] = {".j2f", ".k2f", ".bmp", ".jpg", ".lst", ".wav"};
    const int point = fileName.ReverseFind('.');
    if (point < 0)
        return false;
    const CString extension = fileName.Mid(point);
    for (const char* leftOut : kLeftOut)
        if (extension.CompareNoCase(leftOut) == 0)
            return true;
    return false;
}

int TransferFolderBuilder::BuildTransferArchive(CommunicationSettings& record)
{
    Begin(record);
    const CTime now = CTime::GetCurrentTime();
    CString temporary;
    const LRESULT answer = SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, reinterpret_cast<LPARAM>(&temporary));
    if (answer != 1)
        return static_cast<int>(answer);
    // A folder another build or editor holds is never built into: the next free second is taken.
    const CString buildFolder = StampedWorkingFolder::Claim(temporary, now);
    if (!buildFolder.IsEmpty())
        return BuildArchiveFolder(buildFolder);
    const DWORD error = ::GetLastError();
    if (error == ERROR_NOT_READY)
        return ReportNotReady(StampedWorkingFolder::NameAt(temporary, now));
    // Every name of the minute taken: none of those folders is this build's.
    if (error == ERROR_ALREADY_EXISTS)
    {
        m_progress.FinishProgress(0);
        return 0;
    }
    // Any other failure ends in the copies' own errors, as before.
    return BuildArchiveFolder(StampedWorkingFolder::NameAt(temporary, now));
}

int TransferFolderBuilder::BuildArchiveFolder(const CString& buildFolder)
{
    CreateTransferFolder(buildFolder + "USRDAT");
    // A file that cannot be measured ends the build before anything is copied.
    uint64_t bytes = 0;
    int result = 0;
    if (MeasureArchiveFiles(bytes) && ConfirmStart(DriveOf(m_record->m_TargetSubFolder), bytes))
    {
        result = CopyArchiveFiles(buildFolder);
        if (result == 1)
        {
            result = PackArchive(buildFolder);
            // The build folder is this build's alone and no start's clean-up would ever take it (it
            // holds no working file): once packed it goes whole, its emptied folders too.
            CString folder = buildFolder;
            SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
        }
    }
    m_progress.FinishProgress(result);
    return result;
}

bool TransferFolderBuilder::MeasureArchiveFiles(uint64_t& byteCount) const
{
    const CommunicationSettings& record = *m_record;
    if (!AddProjectFileSizes(byteCount, IsSpecialModel()) || !AddFileSize(record.m_DriverFile, byteCount))
        return false;
    if (record.m_SystemProgramOption == 1 &&
        (!AddFileSize(record.m_SystemFile, byteCount) || !AddFileSize(record.m_LoaderFile, byteCount)))
        return false;
    if (record.m_FontOption == 1 &&
        (!AddFileSize(record.m_FontFile, byteCount) || !AddFileSize(record.m_LoaderFile, byteCount)))
        return false;
    if (record.m_RecipeOption == 1)
        for (int i = 0; i < record.m_RecipeFiles.GetSize(); ++i)
            if (!AddFileSize(record.m_RecipeFiles[i], byteCount))
                return false;
    if (record.m_PictureOption == 1)
        byteCount += PictureDataSize(record.m_ProjectFolder);
    return true;
}

// A recipe file that failed keeps the build failed, however well the project files copy after it.
// The runtime files' copies do not decide the build.
int TransferFolderBuilder::CopyArchiveFiles(const CString& buildFolder) const
{
    const CommunicationSettings& record = *m_record;
    const CString plain = buildFolder + "USRDAT";
    CreateTransferFolder(plain + "\\DRIVER");
    CopyTransferFile(record.m_DriverFile, plain + "\\DRIVER\\DRIVER.G2F");
    if (record.m_SystemProgramOption == 1)
    {
        CreateTransferFolder(plain + "\\SYSTEM");
        CopyTransferFile(record.m_SystemFile, plain + "\\SYSTEM\\Brax.BIN");
        CopyTransferFile(record.m_LoaderFile, plain + "\\SYSTEM\\LOADER.BIN");
    }
    if (record.m_FontOption == 1)
    {
        CreateTransferFolder(plain + "\\FONT");
        CopyTransferFile(record.m_FontFile, plain + "\\FONT\\EXFONT.BIN");
        CopyTransferFile(record.m_LoaderFile, plain + "\\FONT\\LOADER.BIN");
    }
    bool copied = true;
    if (record.m_RecipeOption == 1)
        copied = CopyRecipeFiles(buildFolder + "RECIPE", false);
    copied = CopyProjectFiles(plain + "\\PROJECT", IsSpecialModel()) == 1 && copied;
    if (!CommSettingsFile::WriteCommSettingsFile(buildFolder, record))
        return 0;
    return copied ? 1 : 0;
}

// The archive is written under a passing name and takes its own only when the packer completed it,
// so a failed packing leaves no cut-off archive and keeps an earlier one.
int TransferFolderBuilder::PackArchive(const CString& buildFolder)
{
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    CStringArray extensions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_ARCHIVE_EXTENSIONS, static_cast<WPARAM>(model),
               reinterpret_cast<LPARAM>(&extensions));
    const CString archive = m_record->m_TargetSubFolder + m_record->m_ProjectName + "." +
                            (extensions.GetSize() > 0 ? extensions[0] : CString());
    m_fileList.RemoveAll();
    ListFolderFiles(buildFolder);
    if (IsSpecialModel())
        m_fileList.Append(m_record->m_RecipeFiles);
    ProgramFolderLibrary packer(m_pluginsFolder, kArchiveLibrary);
    bool packed = false;
    if (packer.IsLoaded())
    {
        FileListRecord request;
        request.m_Files.Copy(m_fileList);
        request.m_Target = archive + kPartialSuffix;
        request.m_BaseFolder = buildFolder;
        request.m_ModelCode = model;
        packed = SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_PACK, 0, reinterpret_cast<LPARAM>(&request)) != 0 &&
                 ::MoveFileExA(request.m_Target, archive, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!packed)
            ::DeleteFileA(request.m_Target);
    }
    if (!packed)
        m_progress.ShowFileResult(false);
    return packed ? 1 : 0;
}

void TransferFolderBuilder::ListFolderFiles(const CString& folder)
{
    PackedProjectFile::CollectFolderFiles(folder, m_fileList);
}
