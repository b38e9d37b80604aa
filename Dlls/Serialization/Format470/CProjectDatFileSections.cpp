// "Project.dat", the scrambled section/key file of a project's identity, counters, download targets
// and slave numbers, and ".ABTag.DAT", the plain file of the controller-native tag stations. Both are
// written beside the old file and take its place only when every key is written.
#include "Format470/CProjectDatFile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "CException.h"
#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "FormatProfile.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SerializerSeries.h"
#include "SlotTable.h"
#include "UiText.h"
#include "WholeFileWriter.h"

namespace
{
const char kProjectDat[] = "Project.dat";
const char kAbTagEnding[] = ".ABTag.DAT";
const char kLogixProtocol[] = "Ethernet/IP(Logix Native Tag)";
const char kRocProtocol[] = "ROC Protocol";
constexpr uint32_t kLogixTagKind = 2;
constexpr uint32_t kRocTagKind = 3;
// The sections run from SLAVE_1 to SLAVE_15 while the array runs from 0 to 14, hence the n - 1
// where they meet.
constexpr int kSlaveCount = 15;

// The highest comment line ("PCL-<n>") the current section holds, -1 for none.
int HighestCommentLine(CIniFile& file)
{
    // With -1 for no comment line, the caller's "highest + 1" comes to zero lines to read.
    int highest = -1;
    for (const CString& key : file.HeldKeys(file.GetSection()))
    {
        const char* text = key;
        if (strncmp(text, "PCL-", 4) != 0 || text[4] == '\0')
            continue;
        long long number = 0;
        const char* digit = text + 4;
        // The clamp at INT_MAX - 1 keeps a key with very many digits from overflowing, and leaves
        // room for the caller to add 1 within an int.
        for (; *digit >= '0' && *digit <= '9'; ++digit)
            number = std::min<long long>(number * 10 + (*digit - '0'), INT_MAX - 1);
        // The key counts only when the digits reach its end: "PCL-12" gives 12, while "PCL-3x" is
        // passed over.
        if (*digit == '\0')
            highest = std::max(highest, static_cast<int>(number));
    }
    return highest;
}
constexpr int kStationCount = 16;
// A count read from the file beyond this is not a list the project can hold.
constexpr int kMostDownloadTargets = 255;

CString Decimal(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// Writes keys in order and remembers whether every one was written.
class KeyWriter
{
public:
    // Only a reference is kept, so the file object must outlive the writer.
    explicit KeyWriter(CIniFile& file) : m_file(file) {}
    void Int(LPCSTR key, int value, LPCSTR section = nullptr) { Note(m_file.WriteInt(key, value, section)); }
    void Text(LPCSTR key, LPCSTR value, LPCSTR section = nullptr) { Note(m_file.WriteString(key, value, section)); }
    bool AllWritten() const { return m_allWritten; }
    DWORD FirstError() const { return m_firstError; }

private:
    // Writing goes on after a failure, but only the first error code is kept, since that one tells
    // what went wrong first. It is fetched at once because a later system call can replace it.
    void Note(BOOL written)
    {
        if (!written && m_allWritten)
        {
            m_allWritten = false;
            m_firstError = ::GetLastError();
        }
    }
    CIniFile& m_file;
    bool m_allWritten = true;
    DWORD m_firstError = 0;
};

// The receiver writes its answer through the pointer. If nothing answers, the initial 0 is the
// result.
int32_t AskCounter(int slot, UINT message)
{
    int32_t value = 0;
    SendToSlot(slot, message, 0, reinterpret_cast<LPARAM>(&value));
    return value;
}

// The comment cut at each CR; the character after it (the LF) goes with it.
CStringArray CommentLines(const CString& comment)
{
    CStringArray lines;
    CString rest = comment;
    // "ab\r\n\r\ncd" gives "ab", an empty line and "cd". A comment that ends in a line break adds
    // no empty last line, because nothing is left after the cut; an empty comment gives no lines.
    while (!rest.IsEmpty())
    {
        const int cr = rest.Find('\r');
        if (cr < 0)
        {
            lines.Add(rest);
            break;
        }
        lines.Add(rest.Left(cr));
        // Skips the CR and the character after it: for "ab\r\ncd" the CR is at 2, so the rest
        // starts at 4 with "cd". When the CR is the last character, Mid starts past the end and
        // returns an empty string, which ends the loop.
        rest = rest.Mid(cr + 2);
    }
    return lines;
}

void WriteNetworkKeys(KeyWriter& keys, ProjectSettings& settings);
void WriteHostNumberKey(KeyWriter& keys);

// The switches decide which keys the format's file holds, and ReadProjectDat tests the same
// switches. A change to the conditions here needs its match there, or a saved value is not read
// back.
void WriteKeys(KeyWriter& keys, ProjectSettings& settings, const FormatSwitches& switches)
{
    const bool keepsPath = switches.projectDatKeepsPath && !switches.projectDatKeysAlone;
    keys.Int("OI", settings.m_ModelCode);
    // The variant is written as a signed 16-bit number, so 0xFFFF appears in the file as -1.
    keys.Int("MOD", static_cast<int16_t>(settings.m_ModelVariant));
    // The two counters belong to the project manager and are asked for at the moment of writing;
    // the settings record does not hold them.
    keys.Int("AOB", AskCounter(SLOT_PROJECT_MANAGER, WM_PM_GET_OBJECT_ID_COUNTER));
    keys.Int("AOSS", AskCounter(SLOT_PROJECT_MANAGER, WM_PM_GET_SECOND_ID_COUNTER));
    keys.Text("PN", settings.m_ProjectName);
    if (keepsPath)
        keys.Text("PATH", settings.m_ProjectPath);
    const CStringArray lines = CommentLines(settings.m_ProjectComment);
    // A comment of three lines gives PC = 3 and the keys PCL-0 to PCL-2. The reader takes the
    // smaller of this count and what the numbered keys allow.
    keys.Int("PC", lines.GetSize());
    for (int n = 0; n < lines.GetSize(); ++n)
    {
        CString key;
        key.Format("%s-%d", "PCL", n);
        keys.Text(key, lines[n]);
    }
    if (switches.projectDatKeepsValues)
    {
        keys.Int("CT", static_cast<int>(settings.m_ValueCT));
        keys.Int("AT", static_cast<int>(settings.m_ValueAT));
    }
    // There are three cases: all network keys with the host number among them, the host number
    // alone, or neither. A format with projectDatKeysAlone never gets the target and slave
    // sections.
    if (!switches.projectDatKeysAlone)
        WriteNetworkKeys(keys, settings);
    else if (switches.projectDatKeepsHostNumber)
        WriteHostNumberKey(keys);
}

void WriteHostNumberKey(KeyWriter& keys)
{
    keys.Int("SSD", AskCounter(SLOT_DEVICE_MANAGER, WM_DM_GET_HOST_NUMBER), "DEVICE");
}

void WriteNetworkKeys(KeyWriter& keys, ProjectSettings& settings)
{
    WriteHostNumberKey(keys);
    const auto& targets = settings.DownloadTargets().m_Entries;
    keys.Int("COUNT", targets.GetSize(), "IPADDRESS");
    // Each target has a section named after its position, counted from 1: targets[0] goes to
    // section "1". COUNT tells the reader how many such sections to open.
    for (int n = 1; n <= targets.GetSize(); ++n)
    {
        const auto* target = static_cast<const NetworkAddressSetting*>(targets[n - 1]);
        const CString section = Decimal(n);
        keys.Text("DOWNLOAD TO", target->m_IpAddress, section);
        keys.Text("SET IP ADDRESS", target->m_SetIpAddress, section);
        keys.Text("SUBNETMASK", target->m_SubnetMask, section);
        keys.Text("DEFAULT GATEWAY", target->m_DefaultGateway, section);
    }
    for (int n = 1; n <= kSlaveCount; ++n)
    {
        CString section;
        section.Format("SLAVE_%d", n);
        keys.Int("SLAVE NO", settings.m_SlaveNumbers[static_cast<size_t>(n - 1)], section);
    }
    keys.Text("MASTER_IP_ADDRESS", settings.m_MasterIpAddress, "MASTER_IP_ADDRESS_SECTION");
}

// Windows reports a full disk with either of these codes, depending on the call that failed.
bool IsDiskFull(DWORD error)
{
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

void ShowDiskFull()
{
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
}
} // namespace

// Returns 1 only when the new file has taken the old one's place. On failure the new file is
// deleted and the old one stays as it was.
int CProjectDatFile::WriteProjectDat(ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    // The device manager's contract takes the project settings record, not the bundle around it.
    if (m_profile.series->TellsProjectSettings(m_profile.versionNumber))
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_PROJECT_SETTINGS, 0,
                   reinterpret_cast<LPARAM>(&bundle->m_Settings));
    const CString path = bundle->m_Settings.m_ProjectFolder + kProjectDat;
    // A file left under this name by a save that broke off is deleted first, so that its keys
    // cannot mix with the new ones.
    const CString written = path + ".new";
    ::DeleteFileA(written);
    bool complete = false;
    DWORD error = 0;
    {
        // The inner block ends the life of the file object before CommitWritten moves the file.
        // The result and the error code are copied out because the writer ends with it.
        CIniFile file(written, "PRJ", 1);
        KeyWriter keys(file);
        WriteKeys(keys, bundle->m_Settings, m_profile.switches);
        complete = keys.AllWritten();
        error = keys.FirstError();
    }
    if (complete && WholeFileWriter::CommitWritten(written, path))
        return 1;
    // With all keys written the error is still 0 and the failure is the commit's. Its code must be
    // fetched before DeleteFileA, which can replace it.
    if (error == 0)
        error = ::GetLastError();
    ::DeleteFileA(written);
    if (IsDiskFull(error) || m_profile.switches.projectDatTellsEveryError)
        ShowDiskFull();
    return 0;
}

// The comment in the settings is replaced, not added to. With PC = 5 and PCL-2 as the highest key
// three lines are read; with PC = 2 and PCL-7 only two. When a flag is false, the settings keep
// the CT or AT value they already have.
void CProjectDatFile::ReadProjectKeys(CIniFile& file, ProjectSettings& settings, bool readsValueCT,
                                      bool readsValueAT)
{
    // Every line the count names is read, one the file lacks as an empty line, but no further than the
    // highest line the file holds: a damaged count costs no more than the file's own size. A line
    // break comes before a line only after some text (empty lines at the start do not survive).
    const int lines = std::min(file.GetInt("PC", 0), HighestCommentLine(file) + 1);
    settings.m_ProjectComment.Empty();
    for (int n = 0; n < lines; ++n)
    {
        CString key;
        key.Format("%s-%d", "PCL", n);
        // The lines "", "a", "" and "b" give "a\r\n\r\nb": the first adds nothing, and the empty
        // one in the middle keeps its break.
        if (!settings.m_ProjectComment.IsEmpty())
            settings.m_ProjectComment += "\r\n";
        settings.m_ProjectComment += file.GetString(key, "");
    }
    if (readsValueCT)
        settings.m_ValueCT = static_cast<uint32_t>(file.GetInt("CT", 0));
    if (readsValueAT)
        settings.m_ValueAT = static_cast<uint32_t>(file.GetInt("AT", 0));
}

void CProjectDatFile::ReadNetworkKeys(CIniFile& file, ProjectSettings& settings)
{
    // The list is the file's: a bundle read twice holds its targets once.
    settings.DownloadTargets().RemoveAll();
    const int count = file.GetInt("COUNT", 0, "IPADDRESS");
    // A missing or negative count reads no target, and a count of 1000 stops after section 255. A
    // section that lacks keys still gives a target, with empty texts.
    for (int n = 1; n <= count && n <= kMostDownloadTargets; ++n)
    {
        const CString section = Decimal(n);
        auto* target = new NetworkAddressSetting();
        target->m_IpAddress = file.GetString("DOWNLOAD TO", "", section);
        target->m_SetIpAddress = file.GetString("SET IP ADDRESS", "", section);
        target->m_SubnetMask = file.GetString("SUBNETMASK", "", section);
        target->m_DefaultGateway = file.GetString("DEFAULT GATEWAY", "", section);
        settings.DownloadTargets().m_Entries.Add(TakeOwnership(target));
    }
    for (int n = 1; n <= kSlaveCount; ++n)
    {
        CString section;
        section.Format("SLAVE_%d", n);
        // All fifteen numbers are overwritten, and a section the file lacks gives 0.
        settings.m_SlaveNumbers[static_cast<size_t>(n - 1)] = static_cast<int16_t>(file.GetInt("SLAVE NO", 0, section));
    }
    settings.m_MasterIpAddress = file.GetString("MASTER_IP_ADDRESS", "0.0.0.0", "MASTER_IP_ADDRESS_SECTION");
}

// The result is 1 in every case, also for a null bundle. Keys that are missing fall back to their
// defaults, so the project manager's counters are set to 0 when the file has none.
int CProjectDatFile::ReadProjectDat(WPARAM hostNumberContext, ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 1;
    ProjectSettings& settings = bundle->m_Settings;
    CIniFile file(settings.m_ProjectFolder + kProjectDat, "PRJ", 1);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_OBJECT_ID_COUNTER, 0, file.GetInt("AOB", 0));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_SECOND_ID_COUNTER, 0, file.GetInt("AOSS", 0));
    // A format whose project file holds the value reads it there.
    const FormatSwitches& switches = m_profile.switches;
    ReadProjectKeys(file, settings, switches.projectDatKeepsValues && !switches.projectSerialIsValueCT,
                    switches.projectDatKeepsValues);
    // A format that keeps neither network keys nor host number returns here, before the message
    // below, so the device manager's host number is not replaced by a default 0.
    if (!switches.projectDatKeysAlone)
        ReadNetworkKeys(file, settings);
    else if (!switches.projectDatKeepsHostNumber)
        return 1;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_HOST_NUMBER, hostNumberContext, file.GetInt("SSD", 0, "DEVICE"));
    return 1;
}

// The name already in the settings is the default, so a file without the key leaves it as it is.
int CProjectDatFile::ReadProjectName(ProjectSettings* settings)
{
    if (settings == nullptr)
        return 1;
    CIniFile file(settings->m_ProjectFolder + kProjectDat, "PRJ", 1);
    settings->m_ProjectName = file.GetString("PN", settings->m_ProjectName);
    return 1;
}

// Builds a bundle from the scan and the binary file's header, because the model and the variant
// are needed for the keys OI and MOD. If the header cannot be read, it returns 0 before
// Project.dat is touched.
int CProjectDatFile::RebuildProjectDat(const CString& folder, const ProjectScanNumbers& scan)
{
    std::unique_ptr<ProjectSettingsBundle> bundle(new ProjectSettingsBundle());
    ProjectSettings& settings = bundle->m_Settings;
    settings.m_ProjectFolder = folder;
    settings.m_ProjectName = scan.projectName;
    ProjectFileHeader header;
    if (!ReadHeaderOf(BinaryFilePath(settings), header))
        return 0;
    settings.m_ModelCode = m_profile.ModelOfHeader(header.model);
    settings.m_ModelVariant = header.mode;
    settings.m_Opt21 = header.opt21;
    return RewriteProjectDat(*bundle, scan);
}

// WriteProjectDat starts a new file from the bundle alone, so the keys of the existing file have
// to be read into the bundle first or they would be lost.
int CProjectDatFile::RewriteProjectDat(ProjectSettingsBundle& bundle, const ProjectScanNumbers& scan)
{
    ProjectSettings& settings = bundle.m_Settings;
    {
        CIniFile existing(settings.m_ProjectFolder + kProjectDat, "PRJ", 1);
        // Both values are read whatever the format's switches say; WriteKeys decides whether they
        // are written again.
        ReadProjectKeys(existing, settings, true, true);
        ReadNetworkKeys(existing, settings);
    }
    // A file that could not be written keeps its old keys: the counters are not written into it either.
    if (WriteProjectDat(&bundle) != 1)
        return 0;
    // This step comes last because WriteProjectDat writes the project manager's counters, and the
    // numbers from the scan must replace them.
    return WriteObjectCounters(settings, scan);
}

// Each counter is set one past the highest number found: a highest object of 41 gives AOB = 42.
int CProjectDatFile::WriteObjectCounters(const ProjectSettings& settings, const ProjectScanNumbers& scan)
{
    CIniFile file(settings.m_ProjectFolder + kProjectDat, "PRJ", 1);
    KeyWriter keys(file);
    keys.Int("AOB", scan.highestObject + 1);
    keys.Int("AOSS", scan.highestSecond + 1);
    if (keys.AllWritten())
        return 1;
    ShowDiskFull();
    return 0;
}

// A project with another tag protocol has no such file, so the call succeeds without writing. MFC
// exceptions are caught and turned into a 0.
int CProjectDatFile::SaveAbTagFile(ProjectSettings* settings)
{
    if (settings == nullptr)
        return 0;
    if (settings->m_TagProtocolKind != kLogixTagKind)
        return 1;
    try
    {
        CIniFile file(settings->m_ProjectFolder + settings->m_ProjectName + kAbTagEnding, 0);
        file.SetWholeFileMode(TRUE);
        file.LoadWholeFile(TRUE);
        file.WriteString("HOSTIF", kLogixProtocol, "PROTOCOL_NAME");
        const int count = settings->m_StationNumbers.GetSize();
        file.WriteInt("TotalStations", count, "STATION_NOS");
        // The list has keys counted from 1, while the names further down are keyed by station
        // number. Stations 3 and 7 are stored as 1=3 and 2=7, and their names under 3 and 7.
        for (int i = 1; i <= count; ++i)
            file.WriteInt(Decimal(i), static_cast<int>(settings->m_StationNumbers[i - 1]), "STATION_NOS");
        file.SetSection("STATION_NAME");
        // Empty names are left out; the loader reads a missing name as an empty text.
        for (int s = 0; s < kStationCount && s < settings->m_StationNames.GetSize(); ++s)
            if (!settings->m_StationNames[s].IsEmpty())
                file.WriteString(Decimal(s), settings->m_StationNames[s]);
        file.SaveWholeFile();
        return 1;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

// The protocol is taken from the project manager's current settings, not from the bundle. A ROC
// project only gets its kind set and reads no file; for a protocol that is neither of the two the
// bundle stays unchanged and the result is 1.
int CProjectDatFile::LoadAbTagFile(ProjectSettingsBundle* bundle)
{
    std::unique_ptr<ProjectSettings> current(new ProjectSettings());
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(current.get()));
    if (bundle == nullptr)
        return 0;
    ProjectSettings& settings = bundle->m_Settings;
    if (current->m_ProtocolName.CompareNoCase(kRocProtocol) == 0)
    {
        settings.m_TagProtocolKind = kRocTagKind;
        return 1;
    }
    if (current->m_ProtocolName.CompareNoCase(kLogixProtocol) != 0)
        return 1;
    settings.m_TagProtocolKind = kLogixTagKind;
    try
    {
        CIniFile file(settings.m_ProjectFolder + settings.m_ProjectName + kAbTagEnding, 0);
        file.SetWholeFileMode(TRUE);
        file.LoadWholeFile(FALSE);
        file.GetString("HOSTIF", "", "PROTOCOL_NAME");
        // Every station is checked before any is taken: a number outside 0 to 15 has no name slot.
        const int count = file.GetInt("TotalStations", 0, "STATION_NOS");
        if (count < 0 || count > kStationCount)
            return 0;
        // The checked numbers are gathered here first, so a bad one further down the list returns
        // 0 while the station lists of the settings are still as they were.
        CDWordArray numbers;
        for (int i = 1; i <= count; ++i)
        {
            const int station = file.GetInt(Decimal(i), 0, "STATION_NOS");
            if (station < 0 || station >= kStationCount)
                return 0;
            numbers.Add(static_cast<DWORD>(station));
        }
        // Grows the list to sixteen names so that every checked station number is a valid index. A
        // longer list is not cut.
        if (settings.m_StationNames.GetSize() < kStationCount)
            settings.m_StationNames.SetSize(kStationCount);
        for (int i = 0; i < numbers.GetSize(); ++i)
        {
            settings.m_StationNumbers.Add(numbers[i]);
            settings.m_StationNames[static_cast<int>(numbers[i])] =
                file.GetString(Decimal(static_cast<int>(numbers[i])), "", "STATION_NAME");
        }
        return 1;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}
