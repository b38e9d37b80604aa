/*
 * Writes the settings of two bundles, one as opened from the older files and one as reopened after
 * the conversion, through the serializer in SLOT_SERIALIZER and compares the bytes with what is
 * expected. Each public function reads the older file, writes each bundle into a subfolder of the
 * scratch folder and collects one text per difference, so an empty list means agreement. Where the
 * bytes may rightly change, the expected ones come from the write-back rules or the golden
 * layouts, fed with address texts, bit devices and the version. Those are asked of the device
 * manager, the string resources and the project database, so the project concerned must be open
 * during the calls. The bundles themselves are not changed: each writer redirects a copy.
 */
#include "ConvertedSideFiles.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <set>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "FileBytes.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "LoggingFileWriteBack.h"
#include "ProjectFileWriteBack.h"
#include "CommSettings410Golden.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kBitUnit = 0; // the device unit of a device that counts in bits
// The bit byte a word address of the 4.50 file's device 1 is written back with: that device (the
// controller's input relays) counts in bits, and the device manager keeps bit 0 for such an address.
constexpr uint8_t kRegisteredBitByte = 0;

// The devices of the open project that count in bits.
std::set<uint8_t> BitDevices()
{
    std::set<uint8_t> devices;
    // Counted in an int, since a uint8_t never passes 0xFF and the loop would not end. Device 0 is
    // not asked for.
    for (int device = 1; device <= 0xFF; ++device)
    {
        // Starts off kBitUnit, which is 0, so that a unit left unfilled is not taken for a device
        // that counts in bits.
        int32_t unit = -1;
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_UNIT, static_cast<WPARAM>(device),
                       reinterpret_cast<LPARAM>(&unit)) != 0 &&
            unit == kBitUnit)
            devices.insert(static_cast<uint8_t>(device));
    }
    return devices;
}

// The compact text the device manager of the open project gives a word address of the device (1 unless
// told); empty when it knows no such address.
std::string CompactText(uint32_t number, uint8_t device = 1)
{
    DeviceAddress address;
    address.m_DeviceNumber = device;
    address.m_BitNumber = 255;
    address.m_AddressNumber = number;
    uint32_t tag = 0;
    CString text;
    // Registering comes first because the format message takes the tag, not the address. The ||
    // stops at a failed registration, so no text is asked for a tag that was never given.
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&tag)) == 0 ||
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_COMPACT, tag, reinterpret_cast<LPARAM>(&text)) ==
            0)
        return std::string();
    return static_cast<LPCSTR>(text);
}

// What the project file's write-back rules take from the writer's surroundings.
ProjectFileWriteBack::Context WriteBackContext()
{
    // Asked afresh on each call, so the values belong to the project open at that moment and
    // should not be kept across a change of project.
    ProjectFileWriteBack::Context context;
    CString firstGroup;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, 7, reinterpret_cast<LPARAM>(&firstGroup));
    context.firstGroupName = static_cast<LPCSTR>(firstGroup);
    float version = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    CString stamp;
    // Four decimals are part of the stamp: a version of 4.1 becomes "4.1000", which also rounds
    // away the float's inexact tail.
    stamp.Format("%0.4f", static_cast<double>(version));
    context.writtenVersion = static_cast<LPCSTR>(stamp);
    context.bitDevices = BitDevices();
    return context;
}

// The bytes a write-back of the generated logging-settings file must hold.
std::string ExpectedLoggingSettings(const golden410::LoggingFile& generated, bool converted)
{
    LoggingFileWriteBack::Context context;
    // Each header address needs its text before Expected runs below, since the context is its
    // source for the device manager's wording. The map is keyed by the number alone, so one number
    // stands for one device within a file.
    for (uint32_t number : golden410::HeaderAddresses(generated))
    {
        // an address the generated file places on another device is named on it
        const auto other = generated.texts.otherDevices.find(number);
        context.addressTexts[number] = other != generated.texts.otherDevices.end()
                                           ? CompactText(other->second.number, other->second.device)
                                           : CompactText(number);
    }
    context.bitDevices = BitDevices();
    return golden410::LoggingSettingsFile(LoggingFileWriteBack::Expected(generated, context, converted));
}

// A packed network address as the communication page shows it: the lowest byte is the first field.
std::string Dotted(uint32_t packed)
{
    char text[16] = {};
    _snprintf(text, sizeof text - 1, "%u.%u.%u.%u", packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF,
              packed >> 24);
    return text;
}

// Each of the converted Ethernet port's address, mask and gateway that is not the dotted address the
// older file holds (the project of its own values' in every format whose file the conversion writes
// back): read literally, with the fields the other way round, the page would show another address.
std::vector<std::string> EthernetAddressDifferences(const ProjectSettings& settings)
{
    constexpr int32_t kEthernet = 4;
    const char* const names[3] = {"IP address", "subnet mask", "gateway"};
    for (int i = 0; i < settings.m_Links.m_Links.GetSize(); ++i)
    {
        const LinkSetting* port = settings.m_Links.m_Links.GetAt(i);
        // The kind decides the cast below: only a port of kind 4 is treated as a LinkSetting4, so
        // this test must stay ahead of it. Empty slots are passed over.
        if (port == nullptr || port->m_Kind != kEthernet)
            continue;
        std::vector<std::string> found;
        const auto& ethernet = static_cast<const LinkSetting4&>(*port);
        for (int v = 0; v < 3; ++v)
            if (Dotted(ethernet.m_EthernetValues[v]) != golden410::kCommEthernetDotted[v])
                found.push_back("Ethernet " + std::string(names[v]) + ": " + Dotted(ethernet.m_EthernetValues[v]) +
                                ", where the older file holds " + golden410::kCommEthernetDotted[v]);
        // The first Ethernet port settles the result; later ones are not looked at.
        return found;
    }
    // A project without the port counts as a difference, so that an empty list means the port was
    // found and its three addresses agree.
    return {"Ethernet port: the converted project has none"};
}

// Hands the path back so that a folder can be made within the argument list of a write. A folder
// that exists already is left as it is, which lets several checks share one. CreateDirectoryA
// makes only the last level, so the scratch folder must exist beforehand.
std::string MadeFolder(const std::string& path)
{
    ::CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

// The communication settings of the bundle written into the folder; the file's bytes, empty when the
// write failed.
std::string WrittenCommSettings(const ConvertedSideFiles::Files& files, const ProjectSettingsBundle& bundle,
                                const std::string& folder)
{
    // The serializer takes its target from the settings' own folder and name, so a copy is pointed
    // at the scratch folder. The bundle keeps its own folder for the checks that follow.
    ProjectSettings settings;
    settings.CopyFrom(bundle.m_Settings);
    settings.m_ProjectFolder = folder.c_str();
    settings.m_ProjectName = files.name.c_str();
    if (SendToSlot(SLOT_SERIALIZER, WM_SER_WRITE_BINARY_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)) !=
        1)
        return std::string();
    // The path is joined without a separator, so the folder must end in a backslash.
    return FileBytes::Read(folder + files.name + "." + files.commSettingsExtension);
}

// The project file is saved from the whole bundle, not from its settings alone. The message gets a
// bare pointer while this function keeps ownership of the copy, which is freed on either return.
// An empty result tells the caller that the write failed or left nothing to read.
std::string WrittenProjectFile(const ConvertedSideFiles::Files& files, const ProjectSettingsBundle& bundle,
                               const std::string& folder)
{
    auto copy = std::make_unique<ProjectSettingsBundle>();
    copy->CopyFrom(bundle);
    copy->m_Settings.m_ProjectFolder = folder.c_str();
    copy->m_Settings.m_ProjectName = files.name.c_str();
    if (SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, reinterpret_cast<LPARAM>(copy.get())) != 1)
        return std::string();
    return FileBytes::Read(folder + files.name + "." + files.projectFileExtension);
}

// Follows the same steps as WrittenProjectFile with the logging export. Only an answer of 1 counts
// as written; anything else gives an empty string, which the callers report as "not written"
// instead of comparing it.
std::string WrittenLoggingSettings(const ConvertedSideFiles::Files& files,
                                   const ProjectSettingsBundle& bundle, const std::string& folder)
{
    auto copy = std::make_unique<ProjectSettingsBundle>();
    copy->CopyFrom(bundle);
    copy->m_Settings.m_ProjectFolder = folder.c_str();
    copy->m_Settings.m_ProjectName = files.name.c_str();
    if (SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0,
                   reinterpret_cast<LPARAM>(copy.get())) != 1)
        return std::string();
    return FileBytes::Read(folder + files.name + "." + files.loggingExtension);
}

// The project's text table of the bundle (the comma format, no recipes, messages or users: the
// conversion carries those in files of their own) written into the folder; empty when not written.
std::string WrittenTextTable(const ConvertedSideFiles::Files& files, const ProjectSettingsBundle& bundle,
                             const std::string& folder)
{
    auto request = std::make_unique<TextCsvExchange>();
    // This export is given its full path, and the same path is read back below; the two must stay
    // alike. Folder and name are set in the copied bundle as well.
    request->m_Path = (folder + files.name + ".csv").c_str();
    request->m_Category = 0;
    request->m_Separator = ",";
    request->m_Bundle.CopyFrom(bundle);
    request->m_Bundle.m_Settings.m_ProjectFolder = folder.c_str();
    request->m_Bundle.m_Settings.m_ProjectName = files.name.c_str();
    // The request travels in the first parameter here, where the other writers pass their data in
    // the second.
    if (SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_TEXT_TABLE, reinterpret_cast<WPARAM>(request.get()), 0) != 1)
        return std::string();
    return FileBytes::Read(folder + files.name + ".csv");
}
} // namespace

namespace ConvertedSideFiles
{
// No write-back rule applies to this file, so both writes are held against the older file's raw
// bytes. A difference in both points to the reading or writing of the older format, one in the
// second alone to the conversion.
std::vector<std::string> CommSettingsDifferences(const Files& files, const ProjectSettingsBundle& by410,
                                                 const ProjectSettingsBundle& reopened)
{
    std::vector<std::string> found;
    const std::string comm410 = FileBytes::Read(files.folder410 + files.name + "." + files.commSettingsExtension);
    // As the open took them: a difference here is the 4.10 reader's, not the conversion's.
    const std::string commOpened = WrittenCommSettings(files, by410, MadeFolder(files.scratch + "As410\\"));
    if (const std::string where = FileBytes::Difference(comm410, commOpened); !where.empty())
        found.push_back("communication settings as opened: " + where);
    // Both writes give a file of the same name, so each has its own folder and cannot be mistaken
    // for the other.
    const std::string commWritten =
        WrittenCommSettings(files, reopened, MadeFolder(files.scratch + "Converted\\"));
    if (commWritten.empty())
        found.push_back("communication settings: not written");
    else if (const std::string where = FileBytes::Difference(comm410, commWritten); !where.empty())
        found.push_back("communication settings: " + where);
    // Bytes alone do not settle this: a reader and a writer that both swap the fields would still
    // give an equal file. The addresses are therefore also checked as values in the reopened
    // settings.
    for (const std::string& address : EthernetAddressDifferences(reopened.m_Settings))
        found.push_back(address);
    return found;
}

// Includes the communication settings' differences, so a caller needs no separate call for them.
// The logging settings and the text table follow, and a failed check does not stop the later ones.
std::vector<std::string> Differences(const Files& files, const ProjectSettingsBundle& by410,
                                     const ProjectSettingsBundle& reopened)
{
    std::vector<std::string> found = CommSettingsDifferences(files, by410, reopened);
    const std::string logging410 = FileBytes::Read(files.folder410 + files.name + "." + files.loggingExtension);
    // The expected bytes below are built from files.logging and not from the file on disk. If the
    // two disagreed, the later comparisons would start from the wrong input, so this is reported
    // on its own.
    if (logging410 != golden410::LoggingSettingsFile(files.logging))
        found.push_back("logging settings: the 4.10 file is not the one its layout gives");
    for (const LoggingFileWriteBack::Rule& rule : LoggingFileWriteBack::Rules())
        printf("  logging settings written back: %s%s: %s\n", rule.name,
               rule.conversionOnly ? " (converted)" : "", rule.reason);
    // One row per write. The converted flag goes on to Expected, so that the rules marked
    // conversionOnly can be told apart from those that hold for the opened settings too.
    const struct
    {
        const char* place;
        const ProjectSettingsBundle& bundle;
        const char* scratch;
        bool converted;
    } loggingWrites[] = {{"logging settings as opened: ", by410, "As410\\", false},
                         {"logging settings: ", reopened, "Converted\\", true}};
    for (const auto& write : loggingWrites)
    {
        const std::string written =
            WrittenLoggingSettings(files, write.bundle, MadeFolder(files.scratch + write.scratch));
        if (written.empty())
            found.push_back(std::string(write.place) + "not written");
        else if (const std::string where =
                     FileBytes::Difference(ExpectedLoggingSettings(files.logging, write.converted), written);
                 !where.empty())
            found.push_back(write.place + where);
    }

    // There is no older file to hold the table against, so the one written from the opened
    // settings serves as the expected one.
    const std::string table410 = WrittenTextTable(files, by410, MadeFolder(files.scratch + "As410\\"));
    const std::string tableWritten = WrittenTextTable(files, reopened, MadeFolder(files.scratch + "Converted\\"));
    // Tested before comparing, because two failed writes would give two empty strings and pass as
    // equal.
    if (table410.empty() || tableWritten.empty())
        found.push_back("text table: not written");
    else if (const std::string where = FileBytes::Difference(table410, tableWritten); !where.empty())
        found.push_back("text table: " + where);
    return found;
}

std::vector<std::string> Logging450Differences(const Files& files, const golden450::LoggingFile& generated,
                                               const ProjectSettingsBundle& opened,
                                               const ProjectSettingsBundle& reopened)
{
    std::vector<std::string> found;
    // The folder410 field holds the 4.50 project's folder here, as it does in
    // ProjectFile450Differences.
    const std::string logging450 = FileBytes::Read(files.folder410 + files.name + "." + files.loggingExtension);
    if (logging450 != golden450::LoggingSettingsFile(generated))
        found.push_back("logging settings: the 4.50 file is not the one its layout gives");
    golden450::LoggingFile expected = generated;
    // Replaces the generated address texts by those of the device manager. An address listed in
    // otherDevices is asked for on its own device, any other on device 1. The lambda refers to
    // generated, so expected must not outlive it.
    expected.addressText = [&generated](uint32_t number)
    {
        const auto other = generated.otherDevices.find(number);
        return other == generated.otherDevices.end() ? CompactText(number)
                                                     : CompactText(other->second.number, other->second.device);
    };
    expected.bitByte = kRegisteredBitByte;
    // The Seva build's header blocks name the project database's version, as the project file's stamp does.
    expected.sevaVersion = WriteBackContext().writtenVersion;
    // Built once, after all three changes to expected, and used for both writes: opened and
    // converted settings must give the same bytes, with no rule for the conversion alone.
    const std::string written450 = golden450::LoggingSettingsFile(expected);
    const struct
    {
        const char* place;
        const ProjectSettingsBundle& bundle;
        const char* scratch;
    } writes[] = {{"logging settings as opened: ", opened, "As450\\"},
                  {"logging settings: ", reopened, "Converted\\"}};
    for (const auto& write : writes)
    {
        const std::string written =
            WrittenLoggingSettings(files, write.bundle, MadeFolder(files.scratch + write.scratch));
        if (written.empty())
            found.push_back(std::string(write.place) + "not written");
        else if (const std::string where = FileBytes::Difference(written450, written); !where.empty())
            found.push_back(write.place + where);
    }
    return found;
}

std::vector<std::string> ProjectFile450Differences(const Files& files, const ProjectSettingsBundle& opened,
                                                   const ProjectSettingsBundle& reopened)
{
    const std::string project450 = FileBytes::Read(files.folder410 + files.name + "." + files.projectFileExtension);
    ProjectFileWriteBack::Context context = WriteBackContext();
    // WriteBackContext does not know which build the files are from, so the flag is set here,
    // before Expected450 reads the context.
    context.seva450 = files.seva450;
    const std::string expected = ProjectFileWriteBack::Expected450(project450, context);
    std::vector<std::string> found;
    // An empty result means the file is too short for the rules to be applied. Nothing is written
    // then, as there would be nothing to compare with.
    if (expected.empty())
        return {"project file: the 4.50 file is short"};
    const struct
    {
        const char* place;
        const ProjectSettingsBundle& bundle;
        const char* scratch;
    } writes[] = {{"project file as opened: ", opened, "As450\\"},
                  {"project file: ", reopened, "Converted\\"}};
    for (const auto& write : writes)
    {
        const std::string written =
            WrittenProjectFile(files, write.bundle, MadeFolder(files.scratch + write.scratch));
        if (written.empty())
            found.push_back(std::string(write.place) + "not written");
        // One file can give several differences, and each is listed with the write it came from.
        for (const std::string& difference : ProjectFileWriteBack::Differences(expected, written))
            found.push_back(write.place + difference);
    }
    return found;
}

std::vector<std::string> ProjectFileDifferences(const Files& files, const ProjectSettingsBundle& by410,
                                                const ProjectSettingsBundle& reopened)
{
    const std::string project410 = FileBytes::Read(files.folder410 + files.name + "." + files.projectFileExtension);
    // One context serves both writes, as both happen with the same project open.
    const ProjectFileWriteBack::Context context = WriteBackContext();
    std::vector<std::string> found;
    const struct
    {
        const char* place;
        const ProjectSettingsBundle& bundle;
        const char* scratch;
        bool converted;
    } writes[] = {{"project file as opened: ", by410, "As410\\", false},
                  {"project file: ", reopened, "Converted\\", true}};
    for (const auto& write : writes)
    {
        const std::string written = WrittenProjectFile(files, write.bundle, MadeFolder(files.scratch + write.scratch));
        // Formed anew for each write, because the rules depend on whether the settings went
        // through the conversion.
        const std::string expected = ProjectFileWriteBack::Expected(
            project410, context, write.converted);
        if (written.empty() || expected.empty())
        {
            // When both are empty, the failed write is the one named. Either way the comparison is
            // skipped for this write only, and the next still runs.
            found.push_back(std::string(write.place) + (written.empty() ? "not written" : "the 4.10 file is short"));
            continue;
        }
        for (const std::string& difference : ProjectFileWriteBack::Differences(expected, written))
            found.push_back(write.place + difference);
    }
    return found;
}
} // namespace ConvertedSideFiles
