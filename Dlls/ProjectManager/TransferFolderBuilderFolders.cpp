// The two folder forms of a transfer into the record's target folder: the package form and the plain
// form, with the opening both share.
#include "TransferFolderBuilder.h"

#include "CFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "MessageBox.h"
#include "PlainFileName.h"
#include "ProjectManagerTexts.h"
#include "Records/Communication/CommunicationSettings.h"
#include "SlotTable.h"
#include "TransferPackageFile.h"

namespace
{
const char kPlainFolder[] = "\\USRDAT";
const char kPackageFolder[] = "\\VQDATA";
const char kMovieList[] = "movie.lst";

CString NameAfterLastBackslash(const CString& path)
{
    return path.Mid(path.ReverseFind('\\') + 1);
}

bool EndsInCsv(const CString& name)
{
    return name.GetLength() >= 3 && name.Right(3).CompareNoCase("CSV") == 0;
}
} // namespace

// T: the target folder and its sub-folder, joined as the download dialog gave them.
CString TransferFolderBuilder::TargetPath() const
{
    return m_record->m_TargetFolder + m_record->m_TargetSubFolder;
}

int TransferFolderBuilder::ReportNotReady(const CString& folder)
{
    AfxMessageBox(folder + TransferProgress::MessageText(TXT_MSG_TRANSFER_DEVICE_NOT_READY), MB_OK | MB_ICONERROR);
    m_progress.Finish(0);
    return 0;
}

TransferFolderBuilder::TargetState TransferFolderBuilder::OpenTargetFolder()
{
    const CString target = TargetPath();
    if (CreateTransferFolder(target) == ERROR_NOT_READY)
    {
        ReportNotReady(target);
        return TargetState::NotReady;
    }
    const CString existing[] = {target + kPlainFolder, target + kPackageFolder};
    const bool found[] = {HubIsFolder(existing[0]), HubIsFolder(existing[1])};
    if (!found[0] && !found[1])
        return TargetState::Ready;
    CString question;
    question.Format(TransferProgress::MessageText(TXT_MSG_TRANSFER_REPLACE_FOLDERS),
                    static_cast<LPCSTR>(m_record->m_TargetSubFolder));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return TargetState::Kept;
    for (int i = 0; i < 2; ++i)
        if (found[i])
            EmptyFolderTree(existing[i]);
    return TargetState::Ready;
}

// The free-space test, then the user's go-ahead.
bool TransferFolderBuilder::ConfirmStart(const CString& spaceFolder, uint64_t byteCount) const
{
    if (!HasFreeSpace(spaceFolder, byteCount))
    {
        AfxMessageBox(TransferProgress::MessageText(TXT_MSG_TRANSFER_NO_SPACE), MB_OK | MB_ICONERROR);
        return false;
    }
    return AfxMessageBox(TransferProgress::MessageText(TXT_MSG_TRANSFER_START), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// A file that cannot be opened is shown to the user.
bool TransferFolderBuilder::AddFileSize(const CString& path, uint64_t& byteCount)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &error))
    {
        error.ReportError(MB_ICONERROR);
        return false;
    }
    byteCount += file.GetLength();
    return true;
}

bool TransferFolderBuilder::RuntimeFilesReadable() const
{
    uint64_t unused = 0;
    return AddFileSize(m_record->m_DriverFile, unused) && AddFileSize(m_record->m_SystemFile, unused) &&
           AddFileSize(m_record->m_FontFile, unused);
}

// Copies the project files in order into the panel's project folder; the first failure stops the
// copying and fails the build.
int TransferFolderBuilder::CopyProjectFiles(const CString& projectTarget, bool leaveOutSpecial) const
{
    CreateTransferFolder(projectTarget);
    const CStringArray& files = m_record->m_ProjectFiles;
    for (int i = 0; i < files.GetSize(); ++i)
    {
        if (leaveOutSpecial && IsLeftOutOfSpecialModels(files[i]))
            continue;
        const CString name = NameAfterLastBackslash(files[i]);
        m_progress.ShowFileStarted(name, m_progressStep);
        const bool copied =
            CopyTransferFile(m_record->m_ProjectFolder + files[i], projectTarget + "\\" + ProjectEntryName(name)) == 1;
        m_progress.ShowFileResult(copied);
        if (!copied)
            return 0;
    }
    return 1;
}

// The recipe files in order; the first failure stops the copying. False when one failed.
bool TransferFolderBuilder::CopyRecipeFiles(const CString& recipeTarget, bool csvOnly) const
{
    CreateTransferFolder(recipeTarget);
    const CStringArray& files = m_record->m_RecipeFiles;
    for (int i = 0; i < files.GetSize(); ++i)
    {
        const CString name = NameAfterLastBackslash(files[i]);
        if (csvOnly && !EndsInCsv(name))
            continue;
        m_progress.ShowFileStarted(name, m_progressStep);
        const bool copied = CopyTransferFile(files[i], recipeTarget + "\\" + name) == 1;
        m_progress.ShowFileResult(copied);
        if (!copied)
            return false;
    }
    return true;
}

int TransferFolderBuilder::BuildPackageFolder(CommunicationSettings& record)
{
    Begin(record);
    const TargetState state = OpenTargetFolder();
    if (state == TargetState::NotReady)
        return 0;
    CreateTransferFolder(TargetPath() + kPackageFolder);
    int result = 0;
    if (state == TargetState::Ready)
    {
        if (!RuntimeFilesReadable())
            return 0;
        const uint64_t bytes = record.m_PictureOption == 1 ? PictureDataSize(record.m_ProjectFolder) : 0;
        result = CopyPackageFolder(bytes);
    }
    m_progress.Finish(result);
    return result;
}

// Recipe, picture, sound and movie files are extras beside the package: their copies do not decide
// the build, the package does.
int TransferFolderBuilder::CopyPackageFolder(uint64_t byteCount)
{
    if (!ConfirmStart(m_record->m_TargetFolder, byteCount))
        return 0;
    const CString target = TargetPath();
    if (m_record->m_RecipeOption == 1)
        CopyRecipeFiles(target + "\\RECIPE", true);
    CopyListedPictures(target + "\\PICTURE\\");
    CopySoundFiles(target + "\\SOUND\\");
    CopyMovieList(target + "\\MOVIE\\");
    if (!IsPlainFileName(m_record->m_ProjectName))
    {
        m_progress.ShowFileResult(false);
        return 0;
    }
    TransferPackageFile package(*m_record, m_progress, m_progressStep);
    return package.Write(target + kPackageFolder + "\\" + m_record->m_ProjectName + ".ZVQ");
}

// The serializer names the picture files that the project's picture container uses. A name that is
// no plain file name could lead out of either folder and is not copied.
void TransferFolderBuilder::CopyListedPictures(const CString& target) const
{
    CreateTransferFolder(target);
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    CString container = m_record->m_ProjectFolder + m_record->m_ProjectName + "." + extension;
    CStringArray names;
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SYNC_PICTURE_LIBRARY, reinterpret_cast<WPARAM>(&container),
               reinterpret_cast<LPARAM>(&names));
    for (int i = 0; i < names.GetSize(); ++i)
        if (IsPlainFileName(names[i]))
            CopyTransferFile(m_record->m_ProjectFolder + "Lib\\" + names[i], target + names[i]);
}

void TransferFolderBuilder::CopySoundFiles(const CString& target) const
{
    CStringArray names;
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SOUND_FILES, 0, reinterpret_cast<LPARAM>(&names));
    CreateTransferFolder(target);
    for (int i = 0; i < names.GetSize(); ++i)
        if (IsPlainFileName(names[i]))
            CopyTransferFile(m_record->m_ProjectFolder + "SLib\\" + names[i], target + names[i]);
}

void TransferFolderBuilder::CopyMovieList(const CString& target) const
{
    CreateTransferFolder(target);
    const CString movieList = m_record->m_ProjectFolder + "MLib\\" + kMovieList;
    if (FileExists(movieList))
        CopyTransferFile(movieList, target + kMovieList);
}

int TransferFolderBuilder::BuildPlainFolder(CommunicationSettings& record)
{
    Begin(record);
    const TargetState state = OpenTargetFolder();
    if (state == TargetState::NotReady)
        return 0;
    int result = 0;
    if (state == TargetState::Ready)
    {
        CreateTransferFolder(TargetPath() + kPlainFolder);
        uint64_t bytes = 0;
        if (!AddProjectFileSizes(bytes, false) || !AddFileSize(record.m_DriverFile, bytes) ||
            !AddFileSize(record.m_SystemFile, bytes) || !AddFileSize(record.m_FontFile, bytes))
            return 0;
        if (record.m_PictureOption == 1)
            bytes += PictureDataSize(record.m_ProjectFolder);
        result = CopyPlainFolder(bytes);
    }
    m_progress.Finish(result);
    return result;
}

bool TransferFolderBuilder::AddProjectFileSizes(uint64_t& byteCount, bool leaveOutSpecial) const
{
    const CStringArray& files = m_record->m_ProjectFiles;
    for (int i = 0; i < files.GetSize(); ++i)
    {
        if (leaveOutSpecial && IsLeftOutOfSpecialModels(files[i]))
            continue;
        if (!AddFileSize(m_record->m_ProjectFolder + files[i], byteCount))
            return false;
    }
    return true;
}

// The runtime files' copies do not decide the build; the project files do.
int TransferFolderBuilder::CopyPlainFolder(uint64_t byteCount)
{
    if (!ConfirmStart(m_record->m_TargetFolder, byteCount))
        return 0;
    const CString plain = TargetPath() + kPlainFolder;
    CreateTransferFolder(plain + "\\DRIVER");
    CopyTransferFile(m_record->m_DriverFile, plain + "\\DRIVER\\DRIVER.G2F");
    CreateTransferFolder(plain + "\\SYSTEM");
    CopyTransferFile(m_record->m_SystemFile, plain + "\\SYSTEM\\Brax.BIN");
    CreateTransferFolder(plain + "\\FONT");
    CopyTransferFile(m_record->m_FontFile, plain + "\\FONT\\EXFONT.BIN");
    const int result = CopyProjectFiles(plain + "\\PROJECT", false);
    if (m_record->m_PictureOption == 1)
        CopyPictureData(m_record->m_ProjectFolder, TargetPath() + "\\PICTURE\\");
    return result;
}
