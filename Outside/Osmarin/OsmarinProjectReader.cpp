/*
 * Turns a folder, a chosen path or a new project's data into a filled record that the caller can
 * open. A chosen path ends in FillFromProjectFolder, directly for a folder and after unpacking
 * into a working folder for a file. The model code is settled first, since the database's
 * description is asked by it, and the protocol last, from the record, the station file or the
 * default. Hub, database and packer are reached through their slots, so these must be filled
 * before a call.
 */
#include "OsmarinProjectReader.h"

#include "Contracts/Archive/ArchiveMessages.h"
#include "CIniFile.h"
#include "CTime.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/Hub/HubMessages.h"
#include "Module.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "SlotTable.h"

namespace
{
// The new-project dialog lists the same codes in kModelCodes. A code added only there could be
// offered, but FillNewProject would refuse it.
const int kSeriesModels[] = {13, 14, 15, 16, 19, 21, 23, 36, 38, 40, 42, 48, 52, 54};
const uint32_t kSourceKindProjectFile = 137;
const char kProjectData[] = "Project.dat";
// The header of a binary project file, as far as it names the project: its format's first digit and
// the stored model with its variant. Every format from 2.00 on opens its project file with it.
const int kHeaderBytes = 24;
const int kVersionFirstAt = 6;
const int kModelAt = 16;
const int kVariantAt = 17;
const unsigned char kOldestFormatDigit = 2;
const unsigned char kNewestFormatDigit = 4;
const int kMaxNameTries = 60;
// The host protocol a new project starts with, and of an opened one whose files do not name it: the project manager opens a project only with the device definitions of its
// protocol.
const char kDefaultProtocol[] = "MODBUS TCP";

// INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too; without the first test a
// missing path would count as a folder.
BOOL IsFolder(const CString& path)
{
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

BOOL IsFile(const CString& path)
{
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

CString WithoutBackslash(const CString& folder)
{
    CString text(folder);
    text.TrimRight('\\');
    return text;
}

// Index of the first character after the last backslash or colon: 8 for "C:\Work\Line7.SVA", and 0
// for a bare name, where both searches give -1.
int NameStart(const CString& path)
{
    int backslash = path.ReverseFind('\\');
    int colon = path.ReverseFind(':');
    return (backslash > colon ? backslash : colon) + 1;
}

// Cuts at the last dot of the name alone, so a dot in a folder's name does no harm:
// "C:\V1.2\Line7.SVA" gives "Line7", and "A.B.SVA" gives "A.B".
CString BaseName(const CString& path)
{
    CString name = path.Mid(NameStart(path));
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

void DeleteFolder(const CString& folder)
{
    CString copy(folder);
    SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, reinterpret_cast<LPARAM>(&copy));
}

// The station file of the native-tag protocol names that protocol, and a project of any other protocol
// has none: it tells a project made for a controller that names its data by tag, whose tags are the
// controller's own (tag source kind 2).
const char kStationFileEnding[] = ".ABTag.DAT";
const uint32_t kNativeTagSource = 2;

// Leaves the record as it is when the project has no name, no station file or no protocol in that
// file. Otherwise it sets the protocol and the tag source together.
void ReadStationFileProtocol(ProjectSettings& record)
{
    const CString path = record.m_ProjectFolder + record.m_ProjectName + kStationFileEnding;
    if (record.m_ProjectName.IsEmpty() || !IsFile(path))
        return;
    CIniFile file(path, 0);
    file.SetWholeFileMode(TRUE);
    file.LoadWholeFile(FALSE);
    const CString protocol = file.GetString("HOSTIF", "", "PROTOCOL_NAME");
    if (protocol.IsEmpty())
        return;
    record.m_ProtocolName = protocol;
    record.m_TagSourceKind = kNativeTagSource;
}

void CheckStoredName(ProjectSettings& record)
{
    CIniFile projectData(record.m_ProjectFolder + kProjectData, "PRJ", 1);
    // The project's own name is the default for a missing "PN", so a file without that key counts
    // as matching. The flag is set here but not cleared.
    if (projectData.GetString("PN", record.m_ProjectName).CompareNoCase(record.m_ProjectName) != 0)
        record.m_NameDiffers = 1;
}
} // namespace

int OsmarinProjectReader::ReadProjectDat(ProjectSettings& record)
{
    CIniFile projectData(record.m_ProjectFolder + kProjectData, "PRJ", 1);
    record.m_ModelCode = projectData.GetInt("OI", -1);
    if (record.m_ModelCode == -1)
        return 0;
    int variant = projectData.GetInt("MOD", -1);
    // The model code is already in the record by now, so a missing "MOD" still leaves a usable
    // code. FillFromProjectFolder goes by that code and not by the return value.
    record.m_ModelVariant = static_cast<uint16_t>(variant);
    return variant == -1 ? 0 : 1;
}

int OsmarinProjectReader::ReadProjectFileHeader(ProjectSettings& record)
{
    CString extension;
    if (record.m_ProjectName.IsEmpty() || SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_FILE_EXTENSION, 0,
                                                     reinterpret_cast<LPARAM>(&extension)) != 1)
        return 0;
    HANDLE file = ::CreateFileA(record.m_ProjectFolder + record.m_ProjectName + "." + extension, GENERIC_READ,
                                FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    unsigned char header[kHeaderBytes] = {};
    DWORD read = 0;
    // A file shorter than the 24 header bytes reads successfully but with a smaller count, so the
    // count is checked as well.
    BOOL complete = ::ReadFile(file, header, kHeaderBytes, &read, nullptr) && read == kHeaderBytes;
    ::CloseHandle(file);
    const unsigned char first = header[kVersionFirstAt];
    if (!complete || first < kOldestFormatDigit || first > kNewestFormatDigit ||
        !IsSeriesModel(header[kModelAt]))
        return 0;
    // Written only after every check has passed, so a refused header leaves the record untouched.
    record.m_ModelCode = header[kModelAt];
    record.m_ModelVariant = header[kVariantAt];
    return 1;
}

BOOL OsmarinProjectReader::IsSeriesModel(int modelCode)
{
    for (int code : kSeriesModels)
    {
        if (code == modelCode)
            return TRUE;
    }
    return FALSE;
}

int OsmarinProjectReader::FillFromProjectFolder(ProjectOpenRecord& record)
{
    if (record.m_ProjectFolder.IsEmpty())
        return 0;
    // Clears a code left from earlier use; otherwise a folder without "Project.dat" could pass as
    // a project of the old model.
    record.m_ModelCode = -1;
    if (IsFile(record.m_ProjectFolder + kProjectData))
        ReadProjectDat(record);
    // An older format keeps no model in "Project.dat" (or has no such file): its project file names it.
    if (!IsSeriesModel(record.m_ModelCode) && ReadProjectFileHeader(record) == 0)
        return 0;
    if (!record.m_ProjectName.IsEmpty())
        CheckStoredName(record);
    FillDatabaseTexts(record);
    // A protocol named by the record wins, then the station file's, and the default fills in only
    // when both are silent.
    if (record.m_ProtocolName.IsEmpty())
        ReadStationFileProtocol(record);
    if (record.m_ProtocolName.IsEmpty())
        FillDefaultProtocol(record);
    record.m_ConversionFlag = 0;
    record.m_ConvertedCopyFlag = 0;
    return 1;
}

// Tries the path as "Project.dat", then as a folder, then as a packed file. On a failure after
// unpacking, the working folder is deleted and the record's folder emptied, though its name, path
// and source kind stay set.
int OsmarinProjectReader::FillFromChosenPath(const CString& path, ProjectOpenRecord& record)
{
    CString folder = WithoutBackslash(path);
    if (IsFile(folder) && folder.Mid(NameStart(folder)).CompareNoCase(kProjectData) == 0)
        folder = folder.Left(NameStart(folder) - 1);
    if (IsFolder(folder))
    {
        record.m_ProjectFolder = folder + "\\";
        record.m_ProjectName = folder.Mid(NameStart(folder));
        record.m_ProjectPath = folder.Left(NameStart(folder));
        return FillFromProjectFolder(record);
    }
    if (!IsFile(folder))
        return 0;

    CString workingFolder = MakeWorkingFolder();
    if (workingFolder.IsEmpty())
        return 0;
    record.m_ProjectFolder = workingFolder;
    record.m_ProjectName = BaseName(folder);
    record.m_ProjectPath = folder.Left(NameStart(folder));
    record.m_SourceKind = kSourceKindProjectFile;
    if (Unpack(folder, workingFolder) && FillFromProjectFolder(record) == 1)
        return 1;
    DeleteFolder(workingFolder);
    record.m_ProjectFolder.Empty();
    return 0;
}

int OsmarinProjectReader::FillNewProject(int modelCode, const CString& name, const CString& fileFolder,
                                         ProjectOpenRecord& record, const CString& protocol)
{
    // Refused before the working folder is made, so an unknown model leaves nothing on the disk.
    if (!IsSeriesModel(modelCode))
        return 0;
    CString workingFolder = MakeWorkingFolder();
    if (workingFolder.IsEmpty())
        return 0;
    record.m_ModelCode = modelCode;
    record.m_ProjectName = name;
    record.m_ProjectPath = WithoutBackslash(fileFolder) + "\\";
    record.m_ProjectFolder = workingFolder;
    // Worked on in the working copy like an opened project file, it is saved as a project file into
    // the chosen folder.
    record.m_SourceKind = kSourceKindProjectFile;
    FillDatabaseTexts(record);
    if (!protocol.IsEmpty() && IsDescribedProtocol(protocol))
        record.m_ProtocolName = protocol;
    else
        FillDefaultProtocol(record);
    return 1;
}

int OsmarinProjectReader::FillConversionTarget(ProjectOpenRecord& record)
{
    if (!IsSeriesModel(record.m_ModelCode) || record.m_ProjectFolder.IsEmpty())
        return 0;
    // CreateDirectoryA makes one level only, so the parent of the named folder must exist. A
    // folder that is already there is accepted.
    const CString folder = WithoutBackslash(record.m_ProjectFolder);
    if (!IsFolder(folder) && !::CreateDirectoryA(folder, nullptr))
        return 0;
    record.m_ProjectFolder = folder + "\\";
    return 1;
}

// Only a protocol the project database describes: without one the name stays empty, as before.
void OsmarinProjectReader::FillDefaultProtocol(ProjectOpenRecord& record)
{
    if (IsDescribedProtocol(kDefaultProtocol))
        record.m_ProtocolName = kDefaultProtocol;
}

BOOL OsmarinProjectReader::IsDescribedProtocol(const CString& protocol)
{
    CString asked(protocol);
    CString definitions;
    // Only the answer matters: the database is asked for the protocol's device definitions, and
    // the returned text is dropped.
    return SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEVICE_DEFINITION_FILE, reinterpret_cast<WPARAM>(&asked),
                      reinterpret_cast<LPARAM>(&definitions)) == 1;
}

CString OsmarinProjectReader::MakeWorkingFolder()
{
    CString tempFolder;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, reinterpret_cast<LPARAM>(&tempFolder)) == 0 ||
        tempFolder.IsEmpty())
        return CString();
    __time64_t now = CTime::GetCurrentTime().GetTime();
    // Names come from the clock, one second later at each try: if "~20270102045500" or its "_ORG"
    // twin is taken, "~20270102045501" is next. After 60 taken names the result is empty.
    for (int second = 0; second < kMaxNameTries; ++second)
    {
        CString base = tempFolder + "~" + CTime(now + second).Format("%Y%m%d%H%M%S");
        if (::GetFileAttributesA(base) != INVALID_FILE_ATTRIBUTES ||
            ::GetFileAttributesA(base + "_ORG") != INVALID_FILE_ATTRIBUTES)
            continue;
        // Making the folder is the claim: another reader may have made it since the look above.
        if (::CreateDirectoryA(base, nullptr))
            return base + "\\";
        // A name taken meanwhile is worth another try; for any other error, such as denied access,
        // the search ends.
        if (::GetLastError() != ERROR_ALREADY_EXISTS)
            return CString();
    }
    return CString();
}

CString OsmarinProjectReader::LibraryFolder()
{
    // Found by the address of this very function, which gives the module holding this code and not
    // the program that loaded it. The reference count stays unchanged, so there is nothing to
    // free.
    HMODULE self = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                             GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&OsmarinProjectReader::LibraryFolder), &self);
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(self, path, MAX_PATH);
    CString text(path);
    return text.Left(text.ReverseFind('\\') + 1);
}

BOOL OsmarinProjectReader::Unpack(const CString& projectFile, const CString& folder)
{
    // The packer is loaded for this one request and freed once SendToSlot has returned with the
    // answer.
    HINSTANCE packer = AfxLoadLibrary(LibraryFolder() + "Baskel.dll");
    if (packer == nullptr)
        return FALSE;
    FileListRecord request;
    request.m_Files.Add(projectFile);
    request.m_Target = folder;
    BOOL unpacked = SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, reinterpret_cast<LPARAM>(&request)) != 0;
    AfxFreeLibrary(packer);
    return unpacked;
}

void OsmarinProjectReader::FillDatabaseTexts(ProjectOpenRecord& record)
{
    // The record's model code must be set before this call. The answers are not checked, so a
    // missing text does not make the project fail.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL_DESCRIPTION, static_cast<WPARAM>(record.m_ModelCode),
               reinterpret_cast<LPARAM>(&record.m_DatabaseText));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL_TYPE_TEXT, 0,
               reinterpret_cast<LPARAM>(&record.m_ModelTypeText));
}
