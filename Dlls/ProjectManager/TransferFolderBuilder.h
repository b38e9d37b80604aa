// Lays out the transfer data that a panel loads from a memory medium: under the record's target folder
// as plain files ("USRDAT") or as one package file ("VQDATA"), or in a fresh working folder packed into
// one archive by the archive packer. Built on the caller's stack for one build; every step is shown in
// the record's progress window, and a build answers 1 on success, 0 otherwise. Files already written
// stay when a build fails part-way; the package and the archive are never left half-written.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

#include "CString.h"
#include "CStringArray.h"
#include "ProjectManagerSeries.h"
#include "TransferProgress.h"

class CommunicationSettings;

class TransferFolderBuilder
{
public:
    // The free bytes of a folder's volume; false when the query failed.
    using FreeSpaceQuery = std::function<bool(const CString& folder, uint64_t& freeBytes)>;

    // construction
    TransferFolderBuilder();
    explicit TransferFolderBuilder(FreeSpaceQuery freeSpace);
    virtual ~TransferFolderBuilder();
    TransferFolderBuilder(const TransferFolderBuilder&) = delete;
    TransferFolderBuilder& operator=(const TransferFolderBuilder&) = delete;

    // attributes
    // The folder the archive packer is loaded from; the program's "PLUGINS" folder unless set.
    void SetPluginsFolder(const CString& folder) { m_pluginsFolder = folder; }
    // The files the last archive build packed.
    const CStringArray& FileList() const { return m_fileList; }

    // operations: the builds
    int BuildPackageFolder(CommunicationSettings& record);
    int BuildPlainFolder(CommunicationSettings& record);
    int BuildTransferArchive(CommunicationSettings& record);
    // The folder build of the series' form.
    int BuildSeriesFolder(TransferFolderForm form, CommunicationSettings& record);

    // operations shared by the builds
    // 1 when made, else the system's error number (ERROR_ALREADY_EXISTS for a folder that is there).
    static int CreateTransferFolder(const CString& folder);
    // Copies the whole file to the destination, named in upper case; the user sees why a copy failed.
    static int CopyTransferFile(const CString& source, const CString& destination);
    int HasFreeSpace(const CString& folder, uint64_t byteCount) const;
    // Deletes everything inside the folder, depth first; the folder stays.
    static int EmptyFolderTree(const CString& folder);
    // The bytes of the folder's picture data files (".j2f", ".k2f").
    static uint64_t PictureDataSize(const CString& folder);
    int CopyPictureData(const CString& source, const CString& destination);
    static int FileExists(const CString& pathOrPattern);
    // The name a project file takes in the panel's project folder: the picture and font files keep
    // theirs, every other file is "PROJECT" with its extension.
    static CString ProjectEntryName(const CString& fileName);
    // The picture, list and sound files that the panels of the special models do not take from the
    // project files of an archive.
    static bool IsLeftOutOfSpecialModels(const CString& fileName);

private:
    enum class TargetState
    {
        Ready,    // the folder may be filled
        Kept,     // the user kept its existing transfer data
        NotReady, // the build is over
    };

    static bool HubIsFolder(const CString& path);
    void Begin(CommunicationSettings& record);
    CString TargetPath() const;
    TargetState OpenTargetFolder();
    int ReportNotReady(const CString& folder);
    bool ConfirmStart(const CString& spaceFolder, uint64_t byteCount) const;
    bool RuntimeFilesReadable() const;
    static bool AddFileSize(const CString& path, uint64_t& byteCount);
    bool AddProjectFileSizes(uint64_t& byteCount, bool leaveOutSpecial) const;
    int CopyProjectFiles(const CString& projectTarget, bool leaveOutSpecial) const;
    bool CopyRecipeFiles(const CString& recipeTarget, bool csvOnly) const;

    int CopyPackageFolder(uint64_t byteCount);
    void CopyListedPictures(const CString& target) const;
    void CopySoundFiles(const CString& target) const;
    void CopyMovieList(const CString& target) const;
    int CopyPlainFolder(uint64_t byteCount);

    int BuildArchiveFolder(const CString& buildFolder);
    bool MeasureArchiveFiles(uint64_t& byteCount) const;
    int CopyArchiveFiles(const CString& buildFolder) const;
    int PackArchive(const CString& buildFolder);
    void ListFolderFiles(const CString& folder);
    bool IsSpecialModel() const;

    CommunicationSettings* m_record = nullptr;
    float m_progressStep = 0.0f;
    CStringArray m_fileList;
    FreeSpaceQuery m_freeSpace;
    TransferProgress m_progress;
    CString m_pluginsFolder;
};
