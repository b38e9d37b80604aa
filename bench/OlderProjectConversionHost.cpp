// A host in an older series' core's place (the Rask core's unless told) that converts a generated older
// project to the current format: the Rask builds of the screen-object library, the current-format serializer
// (slot 5) and the project, device, grid-frame, script, protocol and representation managers in their slots,
// the Seva builds in every other slot. The project is opened (1028) through the installed Rask project
// manager, which finds it older, copies it to a working folder, loads "Rask\RaskSerialization_410.dll"
// and rebuilds the copy's data files; the host then asks for the conversion as the core does (1038),
// closes the project (1115) and opens the converted one again. Each step's answer, the screens each open
// lists, where the converted project went and whether the 4.10 folder kept every byte are printed;
// then every screen of the converted project is compared with its 4.10 file, object by object and
// field by field of the editor records (the main addresses of the part kinds that name one by the
// device manager's texts, against their goldens'), and the converted screen list, message files, security
// groups, tag files, recipe and script files (and the 4.50 pictures, the 4.20 pictures and the Seva 4.20
// sound library) with the 4.10 folder's and with
// those the open's rebuild wrote into the working copy; the settings the 4.10 files gave against the reopened
// project's, field by field, and its project, communication and logging files, written back through the 4.10
// serializer, against the 4.10 files but for the named rules. Exit code 0 when every step answered as
// expected and no field differs. The conversion's screen step, which a core serves, goes to a workspace of
// the Seva core's classes (ConversionScreenWorkspace says why). The series and the older format are
// parameters (--series=Rask, the default, with --format=4.10, the default, --format=4.20, --format=4.50 or
// --format=4.70, opened where the current format is 4.80; --series=Seva with --format=4.20 or 4.50, whose own
// builds stay in their slots; --series=Lobi, Mivo, Brax, Cimo or Tavo with --format=3.30 or 3.10;
// --series=Lobi, Mivo, Brax or Cimo with --format=2.90, 2.80, 2.70, 2.60, 2.40, 2.30 or 2.20;
// --series=Brax with --format=2.00; --series=Rask, Tavo, Lobi, Cimo or Brax with --format=3.42, the
// files of the series' 4.10 or 3.30 row under that version): the series' row
// names the builds that stand in the Seva ones' places (an older series' project manager converts through
// "<Series>\<Series>Serialization.dll")
// and the project's model, the format's row the version text the project is opened as, the version
// serializer that reads it and whether its folder holds the data and side files compared here; a 4.50
// folder holds the files its readers read (the binary project file, "Project.dat", the screen list, the
// recipe, script code, communication settings and logging settings files, the message text sets, the
// security groups and the tag files, whose converted files are compared, and the screens), a 3.30
// folder the files of the 3.30 goldens (the binary project file, the figure and part-group screens with
// their alarm lists and every operation part of the format, the script code file, the communication and
// logging settings files and the screen list), and the fields of those are compared; the communication
// settings file of either is written back through the version serializer and compared byte for byte. A
// 2.70 folder holds the files of the 2.70 goldens (the binary project file, the base screens of every
// figure kind, every operation kind of the format, the lamp, the message parts, the alarm list display
// and the graphic displays and design parts, the popup screens, the screen list, the picture files,
// whose pictures the picture manager then holds, the message text set files and "Device.dat", whose
// messages and tags are compared) with the recipe and script code files its open reads (the script code
// file of one script, compared).
// A 2.60 folder holds the files of the 2.60 goldens (the binary project file of two alarm channels, the
// base and popup screens of every 2.60 figure kind, text figures, figure and part groups and timers, the
// screen list and "Device.dat", whose tags the converted tag file holds with their comments) with the
// same recipe and script code files.
// A 2.30 folder holds the files of the 2.30 layouts (the binary project file of two alarm channels,
// whose settings are compared with the values its layout places, "Project.dat", the base and popup
// screens of every figure and part kind the 2.30 records read, the screen list, the recipe file,
// "Device.dat" in the keys 2.30 shares with 2.60, whose tags are compared, the text-set file, whose
// messages are compared with the converted set file's, and "Picture.dat" with the packed transfer file
// of the 2.70 pictures, which the picture manager then holds).
// A Brax 2.00 folder (--format=2.00) holds the files of the 2.00 layouts (Project200Files): the
// installed project manager has "Brax\BraxSerialization_200.dll" convert the whole folder (1043)
// through the open's progress window, a recording one here whose file steps must all succeed; the
// folder's library screen, which no conversion lists, is read through the version serializer. A 2.20
// folder (--format=2.20, each of the Brax, Cimo, Lobi and Mivo series) holds the 2.00 files in the 2.20
// layouts (Project220Files), converted whole by the series' "_220" library in the same way, its
// library screen read and its pictures compared as the 2.00 folder's are. A 2.90 folder also holds a
// library screen of one round of its parts: read through the version serializer, saved by the current
// one beside the converted screens, as the editor saves the library screen it opened, and compared
// field by field.
// Usage: OlderProjectConversionHost.exe <folder> [open|convert|convert-unpacked] [base screens]
// [popup screens] [rounds] [--series=Rask|Seva|Lobi|Mivo|Brax|Cimo|Tavo]
// [--format=4.10|4.20|4.50|4.70|3.42|3.30|3.10|2.90|2.80|2.70|2.60|2.40|2.30|2.20|2.00]; "open" stops after
// the open and its close; "convert-unpacked" converts a folder whose tag files stand unpacked beside no tag
// archive; a base screen holds every figure kind but the picture and every part kind of the part goldens as
// many times as the rounds say (the objects a round adds are printed). In place of the base screens,
// "<screens>x<objects>" asks for that many base screens of at least that many objects each (whole
// rounds), then [popup screens] (none by default). HOST_TRACE=1 prints every request to the
// components with its answer; HOST_TIMES=1 the time of the requests summed by slot and request, those
// of the conversion by the screen step's request to the core in which they ran (load 1118, release
// 1119, store 1120, frame 1123); HOST_SAMPLES=1 a sampling profile of the conversion (ThreadSampler,
// named by scripts/profile-symbols.py), HOST_SAMPLES=open one of the open for conversion. The
// conversion request goes through the workspace as the core sends it, so its screens are stored as a
// conversion stores them; HOST_ORDINARY_STORE=1 sends it straight, and each screen is saved as an editor's save saves it (written beside, flushed, renamed).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <string>
#include <tuple>

#include "BenchProjectGenerator.h"
#include "CIniFile.h"
#include "CString.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/SecurityEntriesRecord.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ConversionFieldRules.h"
#include "ConversionScreenWorkspace.h"
#include "ThreadSampler.h"
#include "ConvertedScreenFields.h"
#include "ConvertedDeviceFile.h"
#include "LoggingSettings420Golden.h"
#include "ConvertedMessages.h"
#include "ConvertedScreenList.h"
#include "ConvertedSecurityGroups.h"
#include "ConvertedSettingsFields.h"
#include "ConvertedDeviceFile.h"
#include "ConvertedPictures.h"
#include "ConvertedProjectFile230.h"
#include "ConvertedLogMemory.h"
#include "ConvertedPortUses.h"
#include "ConvertedRecipesAndScripts.h"
#include "ConvertedSideFiles.h"
#include "ConvertedSounds.h"
#include "RecordedProgressWindow.h"
#include "ConvertedTags.h"
#include "FolderServices.h"
#include "InstallationCopy.h"
#include "InstallationFolder.h"
#include "InstalledSevaCore.h"
#include "InstalledSevaLibraries.h"
#include "SeriesLibraryReplacements.h"
#include "MessageBox.h"
#include "Module.h"
#include "OutsideParts220.h"
#include "Project200Files.h"
#include "Project220Files.h"
#include "Project410Generator.h"
#include "ProjectFileWriteBack.h"
#include "RecordingWindow.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SideFiles/DeviceDatFile.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "bench/BenchClock.h"
#include "bench/PeakMemory.h"

namespace
{
constexpr WPARAM kOpenedProject = 26;
constexpr WPARAM kEveryScreen = PM_COUNT_BASE_AND_POPUP;
// An older format of a series the host converts from, in that series' core's place: the series' builds
// of the components replace the Seva ones.
struct OlderFormat
{
    const char* series;     // the series whose libraries open and convert the project
    uint8_t model;          // the model the project is of: the converted project keeps it
    int number;             // the generator's format
    const char* version;    // the project's format version text
    const char* serializer; // the version serializer that reads it
    // the message text set, security group and tag files generated and compared
    bool dataFiles;
    // the logging settings and binary project file written back through the version serializer against
    // the 4.10 goldens
    bool sideFilesWrittenBack;
    // the communication settings file written back through the version serializer and compared (with
    // the data files, or alone)
    bool commFileWrittenBack;
    // with it, the 4.50 logging settings and binary project files written back through the version
    // serializer
    bool files450WrittenBack = false;
    // the 4.50 pictures generated (in the format's picture files) and compared
    bool pictures450 = false;
    // the version serializer reads the communication settings of its format from the folder (its ports
    // and hosts are then compared)
    bool commSettingsRead = true;
    // the version serializer writes the screens' text tables (both sides' are then compared)
    bool textTables = true;
    // the folder holds the logging settings file of its format (its logging settings are then compared)
    bool loggingSettingsHeld = true;
    // the message text set files generated and compared without the other data files (format 2.70)
    bool messageFiles = false;
    // a "Device.dat" generated in place of the tag files, its tags compared with the converted tag files
    bool deviceFile = false;
    // the script code file compared without the other data files (format 2.70)
    bool scriptFile = false;
    // the one text-set file of format 2.30 (or the binary message file of format 2.20) generated, its
    // messages compared with the converted set file's
    bool textSetFile = false;
    // the settings of the 2.30 binary project file compared with the values its layout places
    bool projectFile230 = false;
    // without the data files, the recipe data files compared all the same (the recipe settings file is
    // then in another layout than the current format's)
    bool olderRecipesCompared = false;
    // with the data files, the converted recipe settings file in the format's layout, so compared byte
    // for byte (else only the data files of its entries in use are)
    bool recipeLayoutKept = true;
    // the 4.20 pictures generated (in the build's packed transfer files) and compared
    bool pictures420 = false;
    // the 2.00 store's pictures generated (in the 2.00 store or the 2.20 data file) and compared, as
    // held and as read back
    bool pictures200 = false;
    // the Seva 4.20 sound library generated (its file and "SLIB") and compared
    bool sounds420 = false;
    // the current format the project database names while the project opens and converts: a format the
    // installation's database names current (4.70) is older only to a later one; 0 keeps the database's
    float currentVersion = 0;
    // the version serializer converts the whole folder (1043) through the open's progress window: the
    // dialog library's progress window is then a recording one, whose file steps are printed
    bool progressWindow = false;
    // the folder's library screen loaded through the version serializer (no conversion lists one)
    bool libraryScreen = false;
    // that library screen also saved in the current format beside the converted screens and its objects
    // compared with the older file's field by field
    bool libraryScreenConverted = false;
    // the open's rebuild writes "Device.dat" from the uses it collected (in the device, hexadecimal
    // address and bit form): its addresses compared with the converted tag files
    bool deviceFileRebuilt = false;
    // with the progress window, the conversion's screen list a step of its own (format 2.20 writes it
    // with the screens' loads, and shows no line for it)
    bool screenListStep = true;
    // the generator's format under the version 3.42 (Project410Spec::version342), with the project
    // option its header stores (Project410Spec::projectOption342), compared as opened and as converted
    bool version342 = false;
    uint8_t projectOption342 = 0;
};
// The Seva 4.20 project of model 52: the files of the Rask 4.20 one, its screens with the print parts
// besides and in the Seva build's key and print records, opened by the Seva project manager itself; its
// communication settings file is written back alone. Its logging settings file is the Seva 4.20 golden's
// designed settings, compared as opened and as converted. Its recipe file, read through the 4.20 library,
// is converted into the current Seva layout: its entries in use are compared through their data files. Its
// library screen is read through the version serializer and compared, saved by the current one, field by
// field.
OlderFormat Seva420()
{
    OlderFormat row = {"Seva", 52, 420, "4.20", "Seva\\SevaSerialization_420.dll", true, false, true};
    row.recipeLayoutKept = false;
    row.pictures420 = true;
    row.sounds420 = true;
    row.libraryScreen = true;
    row.libraryScreenConverted = true;
    return row;
}

// The Seva 4.50 project of model 52: the files of the Rask 4.50 one in the Seva build's form
// (Project410Spec::seva450), opened by the Seva project manager itself, and compared as the Rask ones.
OlderFormat Seva450()
{
    return {"Seva", 52, 450, "4.50", "Seva\\SevaSerialization_450.dll", true, false, true, true, true};
}

// A series' format 3.30 or 3.10: its communication settings file written back; its recipe file, in
// format 4.10's layout, compared through the data files of its entries in use.
OlderFormat Format330To310(const char* series, uint8_t model, int number, const char* version,
                           const char* serializer)
{
    OlderFormat format = {series, model, number, version, serializer, false, false, true};
    format.olderRecipesCompared = true;
    return format;
}

// A series' format 2.70: its pictures, messages, "Device.dat", script code file and recipes compared.
OlderFormat Format270(const char* series, uint8_t model, const char* serializer)
{
    OlderFormat format = {series, model, 270, "2.70", serializer, false, false, false};
    format.olderRecipesCompared = true;
    format.pictures450 = true;
    format.messageFiles = true;
    format.deviceFile = true;
    format.scriptFile = true;
    return format;
}
// A series' format 2.30 or 2.40: a project that keeps its ports in the binary project file, writes no
// text table and has no script files; its pictures, the 2.70 ones in its transfer file, and its
// text-set file are compared.
OlderFormat Format230Design(const char* series, uint8_t model, int number, const char* version,
                            const char* serializer)
{
    OlderFormat row = {series, model, number, version, serializer, false, false, false};
    row.commSettingsRead = false;
    row.textTables = false;
    row.deviceFile = true;
    row.olderRecipesCompared = true;
    row.pictures450 = true;
    row.textSetFile = true;
    row.projectFile230 = true;
    return row;
}
// A series' format 2.20: as the Brax 2.00 row, its ports in its transfer project file, neither a
// communication nor a logging settings file nor text tables, the whole folder converted through the
// progress window; "Device.dat" rebuilt by the open from the uses it collected; its library screen read
// through the version serializer and compared, saved by the current one, field by field; the pictures of its
// data file compared as the 2.00 store's and the messages of its binary message file with the converted set
// file's.
OlderFormat Format220(const char* series, uint8_t model, const char* serializer)
{
    OlderFormat row = {series, model, 220, "2.20", serializer, false, false, false};
    row.commSettingsRead = false;
    row.textTables = false;
    row.loggingSettingsHeld = false;
    row.progressWindow = true;
    row.deviceFileRebuilt = true;
    row.screenListStep = false;
    row.libraryScreen = true;
    row.libraryScreenConverted = true;
    row.pictures200 = true;
    row.textSetFile = true;
    return row;
}
// A series' format 2.60: it keeps its ports in the binary project file and has no communication settings
// file; its serializer writes no text table (its text-file export answers alone); its message text set
// files and script code file are compared.
OlderFormat Format260(const char* series, uint8_t model, const char* serializer)
{
    OlderFormat row = {series, model, 260, "2.60", serializer, false, false, false};
    row.commSettingsRead = false;
    row.textTables = false;
    row.deviceFile = true;
    row.olderRecipesCompared = true;
    row.messageFiles = true;
    row.scriptFile = true;
    return row;
}
// A series' format 2.80: the files of 2.70 with the 2.80 project file and the logging settings file of
// its format.
OlderFormat Format280(const char* series, uint8_t model, const char* serializer)
{
    OlderFormat row = Format270(series, model, serializer);
    row.number = 280;
    row.version = "2.80";
    return row;
}
// A series' format 2.90: no communication settings file, so its ports and hosts are kept apart; its
// library screen converted.
OlderFormat Format290(const char* series, uint8_t model, const char* serializer)
{
    OlderFormat row = {series, model, 290, "2.90", serializer, false, false, false, false, true, false};
    row.olderRecipesCompared = true;
    row.libraryScreen = true;
    row.libraryScreenConverted = true;
    return row;
}
// A series' format 3.42: the files of its 3.30 row (the Rask series' 4.10 row) under the version 3.42,
// compared as that row's are.
OlderFormat Format342(OlderFormat base, const char* serializer)
{
    base.version = "3.42";
    base.serializer = serializer;
    base.version342 = true;
    return base;
}
// The format-4.10 project file knows the models 36 and 40 only; each older series keeps its own model
// (Lobi 21, Mivo 19, Brax 13, Cimo 15, Tavo 23).
// A series' first row is its format unless one is asked.
const OlderFormat kOlderFormats[] = {
    {"Rask", 40, 410, "4.10", "Rask\\RaskSerialization_410.dll", true, true, true},
    {"Rask", 40, 450, "4.50", "Rask\\RaskSerialization_450.dll", true, false, true, true, true},
    // the binary project file of 4.20 is not the 4.10 golden the write-back compares with; its
    // communication settings file is written back alone
    []
    {
        OlderFormat row = {"Rask", 40, 420, "4.20", "Rask\\RaskSerialization_420.dll", true, false, true};
        row.pictures420 = true;
        return row;
    }(),
    Seva420(),
    // the Rask 4.70 folder opened and converted where the current format is 4.80: its communication
    // settings file is written back alone; its pictures, in the 4.50 package, are compared
    []
    {
        OlderFormat row = {"Rask", 40, 470, "4.70", "Rask\\RaskSerialization_470.dll", true, false, true};
        row.currentVersion = 4.80f;
        row.pictures450 = true;
        return row;
    }(),
    Format330To310("Lobi", 21, 330, "3.30", "Lobi\\LobiSerialization_330.dll"),
    Format330To310("Mivo", 19, 330, "3.30", "Mivo\\MivoSerialization_330.dll"),
    Format330To310("Brax", 13, 330, "3.30", "Brax\\BraxSerialization_330.dll"),
    Format330To310("Cimo", 15, 330, "3.30", "Cimo\\CimoSerialization_330.dll"),
    Format330To310("Tavo", 23, 330, "3.30", "Tavo\\TavoSerialization_330.dll"),
    Format330To310("Tavo", 23, 310, "3.10", "Tavo\\TavoSerialization_310.dll"),
    Format330To310("Lobi", 21, 310, "3.10", "Lobi\\LobiSerialization_310.dll"),
    Format330To310("Mivo", 19, 310, "3.10", "Mivo\\MivoSerialization_310.dll"),
    Format330To310("Cimo", 15, 310, "3.10", "Cimo\\CimoSerialization_310.dll"),
    Format330To310("Brax", 13, 310, "3.10", "Brax\\BraxSerialization_310.dll"),
    // format 3.42 of the five series that have it
    Format342({"Rask", 40, 410, "", "", true, true, true}, "Rask\\RaskSerialization_342.dll"),
    []
    {
        OlderFormat row =
            Format342(Format330To310("Tavo", 23, 330, "", ""), "Tavo\\TavoSerialization_342.dll");
        row.projectOption342 = 2;
        return row;
    }(),
    Format342(Format330To310("Lobi", 21, 330, "", ""), "Lobi\\LobiSerialization_342.dll"),
    Format342(Format330To310("Cimo", 15, 330, "", ""), "Cimo\\CimoSerialization_342.dll"),
    Format342(Format330To310("Brax", 13, 330, "", ""), "Brax\\BraxSerialization_342.dll"),
    Format270("Cimo", 15, "Cimo\\CimoSerialization_270.dll"),
    Format270("Lobi", 21, "Lobi\\LobiSerialization_270.dll"),
    Format270("Mivo", 19, "Mivo\\MivoSerialization_270.dll"),
    Format270("Brax", 13, "Brax\\BraxSerialization_270.dll"),
    Format260("Lobi", 21, "Lobi\\LobiSerialization_260.dll"),
    Format260("Mivo", 19, "Mivo\\MivoSerialization_260.dll"),
    Format260("Cimo", 15, "Cimo\\CimoSerialization_260.dll"),
    Format260("Brax", 13, "Brax\\BraxSerialization_260.dll"),
    Format230Design("Lobi", 21, 230, "2.30", "Lobi\\LobiSerialization_230.dll"),
    Format230Design("Cimo", 15, 230, "2.30", "Cimo\\CimoSerialization_230.dll"),
    Format230Design("Mivo", 19, 230, "2.30", "Mivo\\MivoSerialization_230.dll"),
    Format230Design("Brax", 13, 230, "2.30", "Brax\\BraxSerialization_230.dll"),
    Format230Design("Lobi", 21, 240, "2.40", "Lobi\\LobiSerialization_240.dll"),
    Format230Design("Mivo", 19, 240, "2.40", "Mivo\\MivoSerialization_240.dll"),
    Format230Design("Brax", 13, 240, "2.40", "Brax\\BraxSerialization_240.dll"),
    Format230Design("Cimo", 15, 240, "2.40", "Cimo\\CimoSerialization_240.dll"),
    // a 2.00 project keeps its ports in its transfer project file and has neither a communication nor a
    // logging settings file, nor text tables; its conversion runs through the progress window; its
    // library screen, pictures and messages are compared as the 2.20 row's
    []
    {
        OlderFormat row = {"Brax", 13, 200, "2.00", "Brax\\BraxSerialization_200.dll", false, false, false};
        row.commSettingsRead = false;
        row.textTables = false;
        row.loggingSettingsHeld = false;
        row.progressWindow = true;
        row.libraryScreen = true;
        row.deviceFileRebuilt = true;
        row.pictures200 = true;
        row.textSetFile = true;
        row.libraryScreenConverted = true;
        return row;
    }(),
    // a 2.20 project: the 2.00 folder in the 2.20 layouts, converted as 2.00
    Format220("Brax", 13, "Brax\\BraxSerialization_220.dll"),
    Format220("Cimo", 15, "Cimo\\CimoSerialization_220.dll"),
    Format220("Lobi", 21, "Lobi\\LobiSerialization_220.dll"),
    Format220("Mivo", 19, "Mivo\\MivoSerialization_220.dll"),
    Format280("Mivo", 19, "Mivo\\MivoSerialization_280.dll"),
    Format280("Lobi", 21, "Lobi\\LobiSerialization_280.dll"),
    Format280("Cimo", 15, "Cimo\\CimoSerialization_280.dll"),
    Format280("Brax", 13, "Brax\\BraxSerialization_280.dll"),
    Format290("Mivo", 19, "Mivo\\MivoSerialization_290.dll"),
    Format290("Lobi", 21, "Lobi\\LobiSerialization_290.dll"),
    Format290("Brax", 13, "Brax\\BraxSerialization_290.dll"),
    Format290("Cimo", 15, "Cimo\\CimoSerialization_290.dll"),
    Seva450(),
};
const char kStringLibrary[] = "PLUGINS\\Velmora.dll";
const char kProjectName[] = "Line";
const char kProtocol[] = "Modbus TCP";

template <class T> LPARAM Ptr(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

// Every screen of the open converted project against its 4.10 file, read by the installed 4.10
// serializer (loaded here, as the conversion has given its own back): the differences printed, and
// their count; -1 when the serializer does not load.
// The string library, loaded when its slot is empty (the text tables' captions and questions are
// its texts, and no component here loads it: the application's own start does); null when it was
// there or does not load.
HINSTANCE LoadedStringLibrary()
{
    return GetSlotWindow(SLOT_STRING_RESOURCES) == nullptr
               ? AfxLoadLibrary((InstallationFolder() + kStringLibrary).c_str())
               : nullptr;
}

// The line a whole-project conversion (1043) shows under a file step that succeeded; a marker when the
// string library gives none, so that a missing text cannot pass for it.
std::string SucceededStepText()
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, TXT_UI_CONVERSION_STEP_DONE, Ptr(text));
    return text.IsEmpty() ? std::string("(no step text)") : std::string(static_cast<LPCSTR>(text));
}

// Time and count of the requests by the screen step's request in progress (0 outside one), slot and
// request.
using RequestTimes = std::map<std::tuple<UINT, int, UINT>, std::pair<double, int>>;

// The requests that took longest (HOST_TIMES), each with its slot, number and count, under the screen
// step's request in which they ran.
void PrintLongestRequests(const RequestTimes& requestTimes)
{
    std::vector<std::pair<double, std::string>> longest;
    for (const auto& [request, sum] : requestTimes)
    {
        const auto& [step, slot, message] = request;
        longest.push_back({sum.first, (step != 0 ? "in " + std::to_string(step) + ": " : std::string()) +
                                          "slot " + std::to_string(slot) + " request " + std::to_string(message) +
                                          " x" + std::to_string(sum.second)});
    }
    std::sort(longest.rbegin(), longest.rend());
    for (size_t i = 0; i < longest.size() && i < 60; ++i)
        printf("  %s %.3f s\n", longest[i].second.c_str(), longest[i].first);
}

// A window in a slot's place that passes each request on to the slot's own window and adds its time
// to the request's sum (HOST_TIMES). A screen step's request to the core is the step of every request
// made while it runs.
std::unique_ptr<RecordingWindow> TimedSlotWindow(HWND real, int slot, RequestTimes& requestTimes)
{
    static UINT step = 0;
    return std::make_unique<RecordingWindow>(
        [real, slot, &requestTimes](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            const bool screenStep = slot == SLOT_CORE && step == 0 && message >= WM_CORE_LOAD_SCREEN_OBJECTS &&
                                    message <= WM_CORE_PREVIEW_FRAME_REQUEST;
            if (screenStep)
                step = message;
            const LARGE_INTEGER start = Now();
            const LRESULT answer = ::SendMessageA(real, message, wParam, lParam);
            auto& sum = requestTimes[{screenStep ? 0 : step, slot, message}];
            sum.first += Seconds(start, Now());
            ++sum.second;
            if (screenStep)
                step = 0;
            return answer;
        });
}

// With checked given, the keys of each screen's list entry that the editor's check gives, as it gives
// them of the 4.10 file's objects, by screen number.
using CheckedKeys = std::map<int, std::map<std::string, std::string>>;

// What a generated screen of the rounds given holds beyond the fields both sides could agree on wrongly.
ConvertedScreenFields::Expected ExpectedOfScreen(const Project410Spec& spec, int rounds, int objects,
                                                 std::map<int32_t, std::string> mainAddresses)
{
    ConvertedScreenFields::Expected expected;
    expected.objects = objects;
    expected.mainAddresses = std::move(mainAddresses);
    expected.rebuiltExpressions = Project410Generator::RebuiltExpressions(spec, rounds);
    expected.ownTextsSwitch = Project410Generator::OwnTextsSwitch(spec);
    return expected;
}

// The folder's library screen, which no conversion lists, read by the version serializer as a library
// screen: every object its file holds, or what it lacks. With a converted folder (ending in a backslash),
// the objects read are also saved there as a library screen of the current format, as the editor saves
// the library screen it opened, and that file's objects are compared with the older file's field by field.
std::vector<std::string> LibraryScreenDifferences(const Project410Spec& spec,
                                                  const std::string& convertedFolder)
{
    const std::string file = Project410Generator::LibraryScreenFile(spec);
    ScreenFileRequest library;
    library.ScreenKind() = 2;
    library.m_Objects.SetLayout(CScreenDocBase::ListLayout());
    library.m_FilePath = (spec.folder + file).c_str();
    if (SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, Ptr(library)) != 1)
        return {"unreadable " + file};
    const int objects = library.m_Objects.GetObjectCount();
    LRESULT saved = 1;
    if (!convertedFolder.empty())
    {
        library.m_FilePath = (convertedFolder + file).c_str();
        saved = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, Ptr(library));
    }
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, Ptr(library.m_Objects));
    library.m_Objects.RemoveAll();
    printf("library screen objects %d\n", objects);
    const int expected = Project410Generator::LibraryScreenObjects(spec);
    if (objects != expected)
        return {"objects " + std::to_string(objects) + ", generated " + std::to_string(expected)};
    if (convertedFolder.empty())
        return {};
    if (saved != 1)
        return {"not saved in the current format"};
    return ConvertedScreenFields::Differences(
        library, spec.folder + file, std::string(),
        ExpectedOfScreen(spec, 1, expected, Project410Generator::MainAddresses(spec)));
}

int CompareWithOlderFiles(const OlderFormat& format, const Project410Spec& spec,
                          const std::string& tableFolder, CheckedKeys& checked)
{
    HINSTANCE serializer = AfxLoadLibrary((InstallationFolder() + format.serializer).c_str());
    if (serializer == nullptr)
        return -1;
    HINSTANCE texts = LoadedStringLibrary();
    if (!tableFolder.empty())
        ::CreateDirectoryA(tableFolder.c_str(), nullptr);
    for (const ConversionFieldRules::Rule& rule : ConversionFieldRules::Rules())
        printf("  fields kept apart: %s: %s\n", rule.name, rule.reason);
    int differences = 0;
    std::string convertedFolder; // the folder of the converted screens
    for (int number = 1; number <= spec.baseScreens + spec.popupScreens; ++number)
    {
        const int32_t kind = number <= spec.baseScreens ? 0 : 1;
        const auto key =
            static_cast<uint32_t>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, number, kind));
        ScreenFileRequest screen;
        std::vector<std::string> found;
        if (key == 0 || SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, key, Ptr(screen)) != 1)
            found.push_back("not in the converted project");
        else
            found = ConvertedScreenFields::Differences(
                screen, spec.folder + Project410Generator::ScreenFile(spec, number), tableFolder,
                ExpectedOfScreen(spec, kind == 0 ? spec.figureRounds : 1,
                                 kind == 0 ? Project410Generator::BaseScreenObjects(spec)
                                           : Project410Generator::PopupScreenObjects(spec),
                                 kind == 0 || spec.partsOnPopups ? Project410Generator::MainAddresses(spec)
                                                                 : std::map<int32_t, std::string>()));
        if (key != 0 && convertedFolder.empty())
        {
            const std::string path = static_cast<LPCSTR>(screen.m_FilePath);
            convertedFolder = path.substr(0, path.find_last_of('\\') + 1);
        }
        ObjectListsRecord check;
        const std::string olderFile = spec.folder + Project410Generator::ScreenFile(spec, number);
        if (key != 0 && ConvertedScreenFields::CheckOlder(screen, olderFile, check))
        {
            checked[number] = {{"CVD", std::to_string(check.AddressProblemCount())},
                               {"VPN", static_cast<LPCSTR>(check.FirstProblemName())},
                               {"COOS", std::to_string(check.OutsideCount())}};
            printf("  screen %d: parts outside the screen by the editor's check %u\n", number,
                   static_cast<unsigned>(check.OutsideCount()));
        }
        for (const std::string& difference : found)
            printf("  screen %d: %s\n", number, difference.c_str());
        differences += static_cast<int>(found.size());
    }
    if (format.libraryScreen)
    {
        const std::vector<std::string> found =
            LibraryScreenDifferences(spec, format.libraryScreenConverted ? convertedFolder : std::string());
        for (const std::string& difference : found)
            printf("  library screen: %s\n", difference.c_str());
        differences += static_cast<int>(found.size());
    }
    if (getenv("HOST_TRACE") == nullptr && !tableFolder.empty()) // kept to be looked at
        FolderServices::DeleteFolder(tableFolder.c_str());
    if (texts != nullptr)
        AfxFreeLibrary(texts);
    AfxFreeLibrary(serializer);
    return differences;
}

// A format whose serializer does not read its communication settings yet, or a folder without them, opens
// with no ports and no hosts, where the converted project holds the current format's defaults: those fields
// are kept apart.
std::vector<std::string> WithoutPortsAndHosts(std::vector<std::string> found)
{
    printf("  settings kept apart: ports and hosts: the version serializer reads no communication settings "
           "file of the folder, so the opened project has none and the converted one the current defaults, "
           "and the O/I link role, which a panel has only while one of those ports serves the link\n");
    const auto portOrHost = [](const std::string& difference)
    {
        return difference.rfind("port of kind ", 0) == 0 || difference.rfind("host ", 0) == 0 ||
               difference.rfind("communication OiLinkStationRole ", 0) == 0;
    };
    found.erase(std::remove_if(found.begin(), found.end(), portOrHost), found.end());
    return found;
}

// The logging entries the opened project holds in use, by title: the logging settings file was read.
void PrintLoggingEntriesInUse(const ProjectSettingsBundle& settings)
{
    std::string titles;
    int inUse = 0;
    const auto& entries = settings.m_LoggingSettings.m_Entries;
    for (int i = 0; i < entries.GetSize(); ++i)
        if (entries[i].m_LoggingCode == 0)
        {
            ++inUse;
            titles += std::string(" ") + static_cast<LPCSTR>(entries[i].m_TitleText);
        }
    printf("logging entries in use %d:%s\n", inUse, titles.c_str());
}

// A folder without the logging settings file of its format opens with none, where the converted project
// holds the current format's defaults: the logging fields are kept apart on both sides.
ConvertedSettingsFields::Fields WithoutLogging(ConvertedSettingsFields::Fields fields)
{
    const auto logging = [](const ConvertedSettingsFields::Field& field)
    {
        for (const char* prefix : {"logging ", "entry ", "alarm ", "operation log "})
            if (field.name.rfind(prefix, 0) == 0)
                return true;
        return false;
    };
    fields.erase(std::remove_if(fields.begin(), fields.end(), logging), fields.end());
    return fields;
}

// The side files written again through the installed 4.10 serializer, loaded here as for the screens,
// the binary project file among them: the rules it may differ by are printed.
std::vector<std::string> SideFileDifferences(const OlderFormat& format,
                                             const ConvertedSideFiles::Files& files,
                                             const ProjectSettingsBundle& by410,
                                             const ProjectSettingsBundle& reopened)
{
    HINSTANCE serializer = AfxLoadLibrary((InstallationFolder() + format.serializer).c_str());
    if (serializer == nullptr)
        return {"the version serializer does not load"};
    HINSTANCE texts = LoadedStringLibrary();
    std::vector<std::string> found = ConvertedSideFiles::Differences(files, by410, reopened);
    for (const ProjectFileWriteBack::Rule& rule : ProjectFileWriteBack::Rules())
        printf("  project file written back: %s%s: %s\n", rule.name,
               rule.conversionOnly ? " (converted)" : "", rule.reason);
    for (const std::string& difference : ConvertedSideFiles::ProjectFileDifferences(files, by410, reopened))
        found.push_back(difference);
    if (texts != nullptr)
        AfxFreeLibrary(texts);
    AfxFreeLibrary(serializer);
    return found;
}

// The communication settings file written again through the installed version serializer, and the
// 4.50 logging settings file where the format's row says.
std::vector<std::string> CommSettingsWriteBack(const OlderFormat& format, const Project410Spec& spec,
                                               const ConvertedSideFiles::Files& files,
                                               const ProjectSettingsBundle& opened,
                                               const ProjectSettingsBundle& reopened)
{
    HINSTANCE serializer = AfxLoadLibrary((InstallationFolder() + format.serializer).c_str());
    if (serializer == nullptr)
        return {"the version serializer does not load"};
    HINSTANCE texts = LoadedStringLibrary();
    std::vector<std::string> found = ConvertedSideFiles::CommSettingsDifferences(files, opened, reopened);
    if (format.files450WrittenBack)
    {
        for (const std::string& difference : ConvertedSideFiles::Logging450Differences(
                 files, Project410Generator::Logging450(spec), opened, reopened))
            found.push_back(difference);
        for (const ProjectFileWriteBack::Rule& rule : ProjectFileWriteBack::Rules450(spec.seva450))
            printf("  project file written back: %s: %s\n", rule.name, rule.reason);
        for (const std::string& difference :
             ConvertedSideFiles::ProjectFile450Differences(files, opened, reopened))
            found.push_back(difference);
    }
    if (texts != nullptr)
        AfxFreeLibrary(texts);
    AfxFreeLibrary(serializer);
    return found;
}

bool Step(const char* name, LRESULT answer, LRESULT expected = 1)
{
    printf("%s -> %ld\n", name, static_cast<long>(answer));
    return answer == expected;
}

int32_t ScreenCount()
{
    int32_t count = -1;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, kEveryScreen, Ptr(count));
    return count;
}

CString AskDatabase(UINT request, WPARAM wParam = 0)
{
    CString text;
    SendToSlot(SLOT_PROJECT_DB, request, wParam, Ptr(text));
    return text;
}

// What of the panel the project database names goes into the communication settings file: a
// trigger list for each of the trigger types 16, 32 and 64 its port template offers, whether it has a
// parallel port (kind 5), the printer port (kind 6) and the further ports (kinds 7 to 9), and the station
// block of its hosts 16 to 31 (items 1 to 4 in the radix it names).
golden410::CommPanel CommPanelOfDatabase()
{
    golden410::CommPanel panel;
    OwnedRecordArray ports;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_TYPES, 0, Ptr(ports));
    panel.parallelPort = false;
    panel.printerPort = false;
    panel.furtherPorts = false;
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        const int32_t kind = static_cast<const LinkSetting*>(ports.m_Links[i])->m_Kind;
        panel.parallelPort = panel.parallelPort || kind == 5;
        panel.printerPort = panel.printerPort || kind == 6;
        panel.furtherPorts = panel.furtherPorts || (kind >= 7 && kind <= 9);
    }
    for (uint32_t item = 1; item <= panel.databaseStation.size(); ++item)
    {
        uint32_t radix = item;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_RADIX, 0, Ptr(radix));
        CString text;
        text.Format("%u", item);
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_TEXT, 0, Ptr(text)) == 1 && !text.IsEmpty())
            panel.databaseStation[item - 1] = static_cast<uint16_t>(
                strtoul(text, nullptr, (radix & 0xFF) == 8 ? 8 : ((radix & 0xFF) == 10 ? 10 : 16)));
    }
    int count = 0;
    for (DWORD type : {16u, 32u, 64u})
    {
        bool offered = false;
        for (int i = 0; i < ports.m_Links.GetSize() && !offered; ++i)
        {
            const CDWordArray& allowed =
                static_cast<const LinkSetting*>(ports.m_Links[i])->AllowedFunctions();
            for (int k = 0; k < allowed.GetSize() && !offered; ++k)
                offered = allowed[k] == type;
        }
        count += offered ? 1 : 0;
    }
    panel.triggerLists = count;
    return panel;
}

// The message text sets' file names the project database gives, the stored code of the panel's first
// own-text font and the code of a text drawn in its own Windows font, as the font manager gives them.
void AddMessageFonts(Project410Spec& spec)
{
    for (WPARAM set = 0; set < Project410Generator::MessageSetNames().size(); ++set)
        spec.messageSetFiles.push_back(static_cast<LPCSTR>(AskDatabase(WM_PDB_GET_LANGUAGE_TEXT, set)));
    ScreenRecord font = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 1, 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, Ptr(font)) == 1)
        spec.panelFontCode = PanelFontRequest::ReadFontType(font);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_SYSTEM_FONT_KIND, 0, Ptr(spec.windowsFontCode));
}

// What the logging-settings file takes from the installation, from where its writer takes it: the
// captions of the label file the project database names, and the alarm log's column texts of the
// string resources (loaded for the while when no component has them).
golden410::LoggingTexts LoggingTextsOfInstallation()
{
    golden410::LoggingTexts texts;
    const CString labelFile = AskDatabase(WM_PDB_GET_LOG_LABEL_FILE);
    texts.caption = [labelFile](const std::string& section, const std::string& key) -> std::string
    {
        if (labelFile.IsEmpty())
            return std::string();
        CIniFile labels(labelFile, 0);
        return static_cast<LPCSTR>(labels.GetString(key.c_str(), "", section.c_str()));
    };
    HINSTANCE strings = LoadedStringLibrary();
    for (WPARAM number = TXT_UI_SER_ALARM_LOG_TEXT_1; number <= TXT_UI_SER_ALARM_LOG_TEXT_10; ++number)
    {
        CString text;
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, number, Ptr(text));
        texts.alarmColumns.push_back(static_cast<LPCSTR>(text));
    }
    if (strings != nullptr)
        AfxFreeLibrary(strings);
    return texts;
}

// The user-interface texts of these numbers, from the string resources (loaded for the while when no
// component has them).
std::map<uint32_t, std::string> UiTextsOfInstallation(const std::vector<uint32_t>& numbers)
{
    std::map<uint32_t, std::string> texts;
    HINSTANCE strings = LoadedStringLibrary();
    for (uint32_t number : numbers)
    {
        CString text;
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, number, Ptr(text));
        texts[number] = static_cast<LPCSTR>(text);
    }
    if (strings != nullptr)
        AfxFreeLibrary(strings);
    return texts;
}

// Project setting A of the open project, which chooses whether the tag files name each tag by its address
// (1).
int32_t NamingByAddress()
{
    int32_t setting = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_A, 0, Ptr(setting));
    return setting;
}

// The devices of the open project that count in bits.
std::set<uint8_t> BitDevices()
{
    constexpr int32_t kBitUnit = 0;
    std::set<uint8_t> devices;
    for (int device = 1; device <= 0xFF; ++device)
    {
        int32_t unit = -1;
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_UNIT, static_cast<WPARAM>(device), Ptr(unit)) !=
                0 &&
            unit == kBitUnit)
            devices.insert(static_cast<uint8_t>(device));
    }
    return devices;
}

DeviceAddress AddressOf(uint8_t device, uint8_t station, uint32_t number, uint8_t bit)
{
    DeviceAddress address;
    address.m_DeviceNumber = device;
    address.m_StationNumber = station;
    address.m_AddressNumber = number;
    address.m_BitNumber = bit;
    return address;
}

// The name the tag files give a tag of this device, station, address and bit: the device manager's
// text of the address.
using AddressNaming = std::function<std::string(uint8_t, uint8_t, uint32_t, uint8_t)>;
AddressNaming AddressName(const std::set<uint8_t>& bitDevices)
{
    return [bitDevices](uint8_t device, uint8_t station, uint32_t number, uint8_t bit)
    {
        // A device that counts in bits keeps no bit number.
        DeviceAddress address = AddressOf(device, station, number, bitDevices.count(device) != 0 ? 0 : bit);
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&address),
                   Ptr(text));
        return std::string(static_cast<LPCSTR>(text));
    };
}

// The program's hub as far as an open and a conversion ask it: the configuration folder below the
// installation, a temporary folder of the host's own, the folder services, and an editor launched
// for the project (the converted copy goes beside it without the save-as dialog). Every other request
// goes on to the process's stand-in hub.
class ConversionHub
{
public:
    ConversionHub(SlotTableProcess& process, const std::string& temp)
        : m_process(process), m_temp(temp), m_window([this](UINT message, WPARAM wParam, LPARAM lParam)
                                                     { return Answer(message, wParam, lParam); })
    {
        ::CreateDirectoryA(m_temp.c_str(), nullptr);
        m_process.Table().RegisterSlot(SLOT_HUB, m_window.Handle());
    }
    ~ConversionHub() { m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow()); }

    // The time the version serializer spent in its rebuilds (1043) so far.
    double RebuildSeconds() const { return m_rebuildSeconds; }
    // The folder of the last rebuild: the open's working copy.
    const std::string& RebuiltFolder() const { return m_rebuiltFolder; }
    // A copy of the "Device.dat" the last rebuild wrote, as it was then: the open's device take-over
    // moves its devices into the tag files and leaves the working copy's file empty.
    std::string RebuiltDeviceFile() const { return m_temp + "RebuiltDevice.dat"; }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* text = reinterpret_cast<CString*>(lParam);
        switch (message)
        {
        case WM_HUB_GET_CONFIG_FOLDER:
            *text = (InstallationFolder() + "CONFIGURATIONDATA\\").c_str();
            return 1;
        case WM_HUB_GET_TEMP_FOLDER:
            *text = m_temp.c_str();
            return 1;
        case WM_HUB_COPY_FOLDER:
            return FolderServices::CopyFolder(*reinterpret_cast<CString*>(wParam), *text);
        case WM_HUB_DELETE_FOLDER:
            return FolderServices::DeleteFolder(*text);
        case WM_HUB_IS_LAUNCHED:
            *reinterpret_cast<int32_t*>(lParam) = 1;
            return 1;
        case WM_HUB_REGISTER_SLOT:
            // A version serializer that takes its slot answers through a window of the host's, which
            // times its rebuild (1043) and, with HOST_TRACE set, traces every request.
            if (static_cast<int>(wParam) == SLOT_SERIALIZER && lParam != 0)
            {
                HWND real = reinterpret_cast<HWND>(lParam);
                const bool traced = getenv("HOST_TRACE") != nullptr;
                m_serializerTrace = std::make_unique<RecordingWindow>(
                    [this, real, traced](UINT request, WPARAM w, LPARAM l) -> LRESULT
                    {
                        if (request == WM_SER_SAVE_TAG_FILES)
                            m_rebuiltFolder = static_cast<LPCSTR>(*reinterpret_cast<CString*>(l));
                        if (request == WM_SER_SAVE_TAG_FILES && traced)
                            printf("  rebuild of %s\n", static_cast<LPCSTR>(*reinterpret_cast<CString*>(l)));
                        const LARGE_INTEGER start = Now();
                        const LRESULT answer = ::SendMessageA(real, request, w, l);
                        if (request == WM_SER_SAVE_TAG_FILES)
                        {
                            m_rebuildSeconds += Seconds(start, Now());
                            KeepRebuiltDeviceFile();
                        }
                        if (traced)
                            printf("  slot %d request %u -> %ld\n", SLOT_SERIALIZER, request,
                                   static_cast<long>(answer));
                        return answer;
                    });
                lParam = reinterpret_cast<LPARAM>(m_serializerTrace->Handle());
            }
            return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
        default:
            return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
        }
    }

    void KeepRebuiltDeviceFile() const
    {
        ::DeleteFileA(RebuiltDeviceFile().c_str());
        ::CopyFileA((m_rebuiltFolder + "Device.dat").c_str(), RebuiltDeviceFile().c_str(), FALSE);
    }

    SlotTableProcess& m_process;
    std::string m_temp;
    RecordingWindow m_window;
    std::unique_ptr<RecordingWindow> m_serializerTrace;
    double m_rebuildSeconds = 0;
    std::string m_rebuiltFolder;
};

// The project database in its slot, where a later current format is given, answering that format and
// passing every other request on; the database itself again when it ends.
class LaterCurrentFormat
{
public:
    LaterCurrentFormat(SlotTableProcess& process, float current)
        : m_process(process), m_database(GetSlotWindow(SLOT_PROJECT_DB)),
          m_window(
              [this, current](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_GET_VERSION || lParam == 0)
                      return ::SendMessageA(m_database, message, wParam, lParam);
                  *reinterpret_cast<float*>(lParam) = current;
                  return 1;
              })
    {
        if (current != 0)
            m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_window.Handle());
    }
    ~LaterCurrentFormat() { m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database); }

private:
    SlotTableProcess& m_process;
    HWND m_database;
    RecordingWindow m_window;
};

// The Seva and Rask builds' log windows divide the panel's 235520 bytes of log memory (the older series'
// count their data memory in words, with no samples of their own).
bool ConvertedIntoTheNewestLogWindows(const OlderFormat& format)
{
    return std::string(format.series) == "Seva" || std::string(format.series) == "Rask";
}

// Each difference printed, then their count as a step that expects none.
bool Reported(const char* name, const std::vector<std::string>& found)
{
    for (const std::string& difference : found)
        printf("  %s\n", difference.c_str());
    return Step(name, static_cast<LRESULT>(found.size()), 0);
}

// The count keys and device lines of the older format's "Script.dat": formats 2.60, 2.70 (whose lines
// 3.10 keeps) and 2.90 keep their own lines; 2.80, 3.30 and 4.10 keep the count in the 4.10 keys.
const ScriptDataLayout& OlderScriptData(int format)
{
    static const std::map<int, const ScriptDataLayout*> kLayouts = {
        {260, &kScriptData260}, {270, &kScriptData270}, {310, &kScriptData270}, {290, &kScriptData290},
        {280, &kScriptData410}, {330, &kScriptData410}, {410, &kScriptData410}};
    const auto found = kLayouts.find(format);
    return found != kLayouts.end() ? *found->second : kScriptData470;
}

// The recipe file and its data files and the script code file, against the converted project's.
bool CompareRecipesAndScripts(const Project410Spec& spec, const std::string& convertedFolder, bool layoutKept)
{
    ConvertedRecipesAndScripts::Files recipeFiles;
    recipeFiles.olderFolder = spec.folder;
    recipeFiles.convertedFolder = convertedFolder;
    recipeFiles.name = spec.name;
    recipeFiles.recipeExtension = spec.recipeExtension;
    recipeFiles.scriptExtension = spec.scriptExtension;
    recipeFiles.olderScriptData = OlderScriptData(spec.format);
    recipeFiles.dataFilePrefix = static_cast<LPCSTR>(AskDatabase(WM_PDB_GET_TRANSFER_TEXT));
    recipeFiles.dataFileExtension = static_cast<LPCSTR>(AskDatabase(WM_PDB_GET_RECIPE_EXTENSION));
    recipeFiles.bitDevices = BitDevices();
    recipeFiles.settingsLayoutKept = layoutKept;
    recipeFiles.addressName = AddressName(recipeFiles.bitDevices);
    printf("  recipes: %s\n",
           layoutKept ? ConvertedRecipesAndScripts::BitRule() : ConvertedRecipesAndScripts::LayoutRule());
    return Reported("recipe and script differences", ConvertedRecipesAndScripts::Differences(recipeFiles));
}

// Whether the project's device refuses the address: the device manager registers no such address.
bool RefusedByDevice(uint8_t device, uint8_t station, uint32_t number, uint8_t bit)
{
    DeviceAddress address = AddressOf(device, station, number, bit);
    return SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_CHECK_ADDRESS_DEVICE, 0, Ptr(address)) != 1;
}

// The addresses of a "Device.dat" the open's rebuild wrote from the uses it collected, with their
// comments and the screens their uses name; their count and their uses' are printed.
std::vector<ConvertedDeviceFile::RebuiltAddress> RebuiltAddresses(const std::string& path)
{
    DeviceFileRecord devices;
    std::vector<ConvertedDeviceFile::RebuiltAddress> addresses;
    if (DeviceDatFile(0, true).Read(path.c_str(), devices) != 1)
        return addresses;
    int uses = 0;
    for (int i = 0; i < devices.m_Addresses.GetSize(); ++i)
    {
        const auto& device = *static_cast<const AddressUseRecord*>(devices.m_Addresses[i]);
        const DeviceAddress& address = device.m_Address;
        ConvertedDeviceFile::RebuiltAddress rebuilt = {
            {address.m_StationNumber, address.m_DeviceNumber, address.m_AddressNumber,
             static_cast<uint16_t>(address.m_BitNumber), static_cast<LPCSTR>(device.m_Comment)},
            {}};
        for (int k = 0; k < device.m_Uses.GetSize(); ++k)
            if (device.m_Uses[k]->m_ScreenKind == 0 || device.m_Uses[k]->m_ScreenKind == 1)
                rebuilt.screens.insert({device.m_Uses[k]->m_ScreenKind, device.m_Uses[k]->m_ScreenNumber});
        uses += device.m_Uses.GetSize();
        addresses.push_back(rebuilt);
    }
    printf("rebuilt Device.dat: %d addresses, %d uses\n", static_cast<int>(addresses.size()), uses);
    return addresses;
}

std::vector<GeneratedDeviceTag>
RebuiltDeviceTags(const std::vector<ConvertedDeviceFile::RebuiltAddress>& addresses)
{
    std::vector<GeneratedDeviceTag> tags;
    for (const ConvertedDeviceFile::RebuiltAddress& address : addresses)
        tags.push_back(address.tag);
    return tags;
}

// The rebuilt addresses and the devices "Devices.dat" registers: a device's comment goes to the
// rebuilt address it names, a device at an address nothing uses is a tag of its own.
std::vector<GeneratedDeviceTag> WithRegisteredDevices(std::vector<GeneratedDeviceTag> tags)
{
    for (const GeneratedDeviceTag& device : Project200Files::RegisteredDevices())
    {
        auto same = std::find_if(tags.begin(), tags.end(),
                                 [&device](const GeneratedDeviceTag& tag)
                                 {
                                     return tag.device == device.device && tag.station == device.station &&
                                            tag.address == device.address && tag.bit == device.bit;
                                 });
        if (same != tags.end())
            same->comment = device.comment;
        else
            tags.push_back(device);
    }
    return tags;
}

// The generated parts the screen's document reads as another kind than the generator made (it reads
// the kind from the bytes), one text a pair of kinds.
std::vector<std::string> PartsOfAnotherKind(const Project410Spec& spec, int number,
                                            const std::vector<int32_t>& read)
{
    const std::vector<golden200::PartKindRow> made = Project220Files::PlacedParts(spec, number);
    std::map<std::pair<int32_t, int32_t>, int> otherwise;
    for (size_t i = 0; i < made.size() && i < read.size(); ++i)
        if (made[i].typeCode != read[i])
            ++otherwise[{made[i].typeCode, read[i]}];
    if (made.size() != read.size())
        return {"screen " + std::to_string(number) + ": " + std::to_string(made.size()) +
                " generated parts, " + std::to_string(read.size()) + " read"};
    std::vector<std::string> found;
    for (const auto& [kinds, count] : otherwise)
        found.push_back("screen " + std::to_string(number) + ": " + std::to_string(count) +
                        " generated parts of kind " + std::to_string(kinds.first) + " read as kind " +
                        std::to_string(kinds.second));
    return found;
}

// The rebuilt screen list's keys of the screen that are counted over the generated screen: for format
// 2.20 the parts its own collection puts outside (printed, so that a run shows they are not all 0), for
// 2.00 none, whose conversion counts nothing.
std::map<std::string, std::string> CountedKeysOf(const OlderFormat& format, const Project410Spec& spec,
                                                 int number, std::vector<std::string>& kindDifferences)
{
    if (spec.format == 200)
        return {{"COOS", "0"}};
    if (spec.format != 220)
        return {};
    const FormatProfile* profile = OutsideParts220::ProfileOf(format.series);
    if (profile == nullptr)
        return {{"COOS", "(no 2.20 profile of the series)"}};
    const OutsideParts220::Counted counted =
        OutsideParts220::Count(Project220Files::Screen(spec, number), *profile);
    printf("  screen %d: parts outside by the format's own collection %d\n", number, counted.outside);
    for (std::string& found : PartsOfAnotherKind(spec, number, counted.kinds))
        kindDifferences.push_back(std::move(found));
    return {{"COOS", std::to_string(counted.outside)}};
}

// The data files the open's rebuild wrote into the working copy (kept in the folder opened410) and
// the generated ones, against the converted project's: the screen list, the message files, the
// security groups and the tag files (and, where the format's row says, the addresses of the copy of the
// "Device.dat" its rebuild wrote). True when none differs.
bool CompareDataFiles(const OlderFormat& format, const Project410Spec& spec,
                      const std::map<std::string, std::string>& files, const std::string& opened410,
                      const std::string& convertedFolder, const CheckedKeys& checked,
                      const std::string& rebuiltDeviceFile)
{
    bool ok = true;
    std::vector<ConvertedScreenList::Screen> generated;
    std::vector<std::string> kindDifferences;
    for (int number = 1; number <= spec.baseScreens + spec.popupScreens; ++number)
    {
        const auto found = checked.find(number);
        generated.push_back({number <= spec.baseScreens ? 0 : 1, number,
                             Project410Generator::ScreenFile(spec, number),
                             found != checked.end() ? found->second : std::map<std::string, std::string>(),
                             CountedKeysOf(format, spec, number, kindDifferences)});
    }
    if (spec.format == 220)
        ok = Reported("part kind differences", kindDifferences) && ok;
    for (const auto& [key, reason] : ConvertedScreenList::CheckedKeys(spec.format))
        printf("  screen list: %s as the editor's check gives it: %s\n", key.c_str(), reason.c_str());
    for (const auto& [key, how] : ConvertedScreenList::CountedKeys(spec.format))
        printf("  screen list: %s rebuilt as counted over the generated screen: %s\n", key.c_str(),
               how.c_str());
    for (const ConversionFieldRules::CounterRule& rule : ConversionFieldRules::CounterRules())
        printf("  screen list: %s counted apart: %s: %s\n", rule.key, rule.name, rule.reason);
    for (const ConvertedScreenList::OwnCounter& rule : ConvertedScreenList::OwnCounters(spec.format))
        printf("  screen list: %s counted by the conversion its own way: %s\n", rule.key, rule.reason);
    if (!ConvertedScreenList::UncountedReason(spec.format).empty())
        printf("  screen list: counters as the editor's check gives them: %s\n",
               ConvertedScreenList::UncountedReason(spec.format).c_str());
    const std::vector<std::string> listFound =
        ConvertedScreenList::Differences(spec.folder, opened410, convertedFolder, generated, spec.format);
    ok = Reported("screen list differences", listFound) && ok;
    if (format.pictures450)
    {
        // The conversion writes "Picture.dat" anew in the current format's keys, whatever keys the
        // older folder's held (a 2.70 one has no file types).
        const std::vector<std::string> picturesFound = ConvertedPictures::Differences(
            Project410Generator::Pictures450(), Project410Generator::PictureDat470(spec), convertedFolder);
        ok = Reported("picture differences", picturesFound) && ok;
    }
    if (format.pictures200)
        ok = Reported("picture differences",
                      ConvertedPictures::HeldAndReadBack(Project200Files::StorePictures())) &&
             ok;
    if (format.pictures420)
    {
        printf(
            "  pictures: the picture manager lists every picture it holds as an old bitmap without its key "
            "colour, so the converted \"Picture.dat\" keeps neither the 4.20 file types nor the key-colour "
            "flags\n");
        ok = Reported("picture differences",
                      ConvertedPictures::Differences(Project410Generator::Pictures420(),
                                                     Project410Generator::PictureDat470(spec),
                                                     convertedFolder)) &&
             ok;
    }
    if (format.sounds420)
    {
        const std::string soundFile = spec.name + "." + spec.soundLibraryExtension;
        ok = Reported("sound differences",
                      ConvertedSounds::Differences(Project410Generator::Sounds420(), files.at(soundFile),
                                                   convertedFolder, soundFile)) &&
             ok;
    }
    if (format.dataFiles || format.messageFiles)
    {
        ConvertedMessages::Files messageFiles;
        messageFiles.generated = files;
        messageFiles.setFiles = spec.messageSetFiles;
        messageFiles.opened410Folder = opened410;
        messageFiles.convertedFolder = convertedFolder;
        messageFiles.windowsFontCode = spec.windowsFontCode;
        messageFiles.generatedFontBlockSize = spec.format == 260 ? 16 : 20;
        printf("  messages: %s\n", ConvertedMessages::UsesRule());
        ok = Reported("message differences", ConvertedMessages::Differences(messageFiles)) && ok;
    }
    if (format.textSetFile)
    {
        std::vector<ConvertedMessages::ExpectedMessage> expected;
        // The 2.00 and 2.20 message files' messages, in the number order the converted set file keeps.
        if (spec.format == 200 || spec.format == 220)
        {
            for (const golden200::StoredMessage& message : Project200Files::GeneratedMessages())
                expected.push_back({static_cast<uint16_t>(message.number), message.attribute, message.text});
            std::sort(expected.begin(), expected.end(),
                      [](const auto& a, const auto& b) { return a.number < b.number; });
        }
        else
            for (const GeneratedMessage& message : Project410Generator::Messages())
                if (message.set == 0)
                    expected.push_back({message.number, message.colourCode, message.text});
        ok = Reported("message differences",
                      ConvertedMessages::SetDifferences(spec.messageSetFiles[0], expected, convertedFolder,
                                                        spec.windowsFontCode)) &&
             ok;
    }
    if (format.deviceFile)
    {
        ConvertedDeviceFile::Files deviceFile;
        deviceFile.generated = spec.format == 260 || spec.format == 230 || spec.format == 240
                                   ? Project410Generator::DeviceFileTags260()
                                   : Project410Generator::DeviceTags270();
        deviceFile.convertedFolder = convertedFolder;
        deviceFile.tagFiles = Project410Generator::TagFiles(spec);
        deviceFile.bitDevices = BitDevices();
        deviceFile.addressName = AddressName(deviceFile.bitDevices);
        deviceFile.refused = RefusedByDevice;
        printf("  tags: %s\n", ConvertedDeviceFile::UsesRule());
        ok = Reported("tag differences", ConvertedDeviceFile::Differences(deviceFile)) && ok;
    }
    if (format.deviceFileRebuilt)
    {
        ConvertedDeviceFile::Files deviceFile;
        const std::vector<ConvertedDeviceFile::RebuiltAddress> rebuilt = RebuiltAddresses(rebuiltDeviceFile);
        deviceFile.generated = WithRegisteredDevices(RebuiltDeviceTags(rebuilt));
        deviceFile.convertedFolder = convertedFolder;
        deviceFile.tagFiles = Project410Generator::TagFiles(spec);
        deviceFile.bitDevices = BitDevices();
        deviceFile.addressName = AddressName(deviceFile.bitDevices);
        deviceFile.refused = RefusedByDevice;
        ok = Step("rebuilt device addresses", deviceFile.generated.empty() ? 0 : 1) && ok;
        ok = Reported("tag differences", ConvertedDeviceFile::Differences(deviceFile)) && ok;
        const std::vector<ConvertedDeviceFile::LostUseRule> lost = Project200Files::LostScreenUses();
        for (const ConvertedDeviceFile::LostUseRule& rule : lost)
            printf("  tags: screen uses lost: %s: %s\n", rule.name, rule.reason);
        ok = Reported("screen use differences",
                      ConvertedDeviceFile::ScreenUseDifferences(rebuilt, deviceFile, lost)) &&
             ok;
        printf("  tags: %s\n", ConvertedTags::SettingsUsesRule());
        ok = Reported("settings use differences",
                      ConvertedTags::OutsideUseDifferences(deviceFile.tagFiles, convertedFolder,
                                                           Project200Files::SettingsTagPlaces(spec))) &&
             ok;
    }
    if (format.scriptFile)
    {
        ConvertedRecipesAndScripts::Files scriptFiles;
        scriptFiles.olderFolder = spec.folder;
        scriptFiles.convertedFolder = convertedFolder;
        scriptFiles.name = spec.name;
        scriptFiles.scriptExtension = spec.scriptExtension;
        scriptFiles.olderScriptData = OlderScriptData(spec.format);
        ok = Reported("script differences", ConvertedRecipesAndScripts::ScriptDifferences(scriptFiles)) && ok;
    }
    if (!format.dataFiles)
        return (!format.olderRecipesCompared || CompareRecipesAndScripts(spec, convertedFolder, false)) && ok;
    std::vector<ConvertedSecurityGroups::Group> groups;
    for (const GeneratedGroup& group : Project410Generator::SecurityGroups(spec))
        groups.push_back({group.number, group.name});
    printf("  security groups: %s\n", ConvertedSecurityGroups::UsesRule());
    const std::vector<std::string> groupsFound =
        ConvertedSecurityGroups::Differences(opened410, convertedFolder, groups);
    ok = Reported("security group differences", groupsFound) && ok;
    ConvertedTags::Files tagFiles;
    tagFiles.names = Project410Generator::TagFiles(spec);
    tagFiles.opened410Folder = opened410;
    tagFiles.convertedFolder = convertedFolder;
    tagFiles.bitDevices = BitDevices();
    tagFiles.expectedTags = Project410Generator::TagCount(spec);
    tagFiles.places = Project410Generator::TagPlaces(spec);
    tagFiles.addressName = AddressName(tagFiles.bitDevices);
    tagFiles.refused = RefusedByDevice;
    if (spec.tagFilesUnpacked)
        tagFiles.unpacked410Folder = spec.folder;
    printf("  tags: %s\n", ConvertedTags::UsesRule());
    const std::vector<std::string> tagsFound = ConvertedTags::Differences(tagFiles);
    ok = Reported("tag differences", tagsFound) && ok;
    return CompareRecipesAndScripts(spec, convertedFolder, format.recipeLayoutKept) && ok;
}

// A 3.42 project's value "CT" is its "Project.dat"'s, not the binary project file's serial as in 3.30:
// as opened and as converted.
bool Value342Kept(const ProjectSettingsBundle& opened, const ProjectSettingsBundle& reopened)
{
    const uint32_t stored = Project410Generator::ValueCT342();
    printf("value CT: stored %u, opened %u, reopened %u\n", static_cast<unsigned>(stored),
           static_cast<unsigned>(opened.m_Settings.m_ValueCT),
           static_cast<unsigned>(reopened.m_Settings.m_ValueCT));
    return Step("value CT kept",
                opened.m_Settings.m_ValueCT == stored && reopened.m_Settings.m_ValueCT == stored ? 1 : 0);
}

// The Tavo 3.42 project option of the header, as opened and as converted: the current format keeps it.
bool Option342Kept(uint8_t stored, const ProjectSettingsBundle& opened, const ProjectSettingsBundle& reopened)
{
    printf("project option: stored %u, opened %d, reopened %d\n", static_cast<unsigned>(stored),
           static_cast<int>(opened.m_Settings.m_Opt22), static_cast<int>(reopened.m_Settings.m_Opt22));
    return Step("project option kept",
                opened.m_Settings.m_Opt22 == stored && reopened.m_Settings.m_Opt22 == stored ? 1 : 0);
}

int Run(const OlderFormat& format, const std::string& target, bool openOnly, bool tagFilesUnpacked,
        int baseScreens, int popupScreens, int figureRounds)
{
    ::CreateDirectoryA(target.c_str(), nullptr);
    SlotTableProcess process;
    ConversionHub hub(process, target + "\\Temp\\");
    // The conversion's question is answered yes and the security entries are confirmed; the progress
    // window is not shown, or is a recording one where the format's row asks for it.
    RecordedProgressWindow progress;
    RecordingWindow dialogs(
        [&format, &progress](UINT message, WPARAM code, LPARAM record) -> LRESULT
        {
            if (message == WM_DLGLOADER_RUN_DIALOG && code == DLG_COMM_PROGRESS && format.progressWindow)
            {
                reinterpret_cast<CommProgressRecord*>(record)->m_Window =
                    static_cast<uint32_t>(reinterpret_cast<uintptr_t>(progress.Handle()));
                return 1;
            }
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            // The open's last step, the security-entries dialog, is confirmed as a user confirms it.
            if (code == DLG_SECURITY_ENTRIES)
                return IDOK;
            return code == DLG_CONVERT_PROJECT_CONFIRM;
        });
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, dialogs.Handle());
    // The files take the names the stored model gives them, and the parts the designs of its display.
    InstalledSevaLibraries libraries(InstallationFolder(), format.model, SeriesLibraryReplacements(format.series));
    for (const std::string& missing : libraries.Missing())
        printf("not loaded: %s\n", missing.c_str());
    InstalledSevaCore core(InstallationFolder());
    if (!core.IsLoaded() || !libraries.Missing().empty())
        return 1;
    ConversionScreenWorkspace screens(process);
    screens.ExpectScreens(baseScreens + popupScreens);
    LaterCurrentFormat laterFormat(process, format.currentVersion);

    Project410Spec spec;
    spec.folder = target + "\\" + kProjectName + "\\";
    spec.name = kProjectName;
    spec.model = format.model;
    spec.baseScreens = baseScreens;
    spec.popupScreens = popupScreens;
    spec.figureRounds = figureRounds;
    spec.tagFilesUnpacked = tagFilesUnpacked;
    spec.format = format.number;
    spec.version342 = format.version342;
    spec.projectOption342 = format.projectOption342;
    // the key extension and the print button's texts are the Seva 4.20 build's alone
    spec.sevaRecords420 = format.number == 420 && std::string(format.series) == "Seva";
    spec.raskTrailingSection420 = format.number == 420 && std::string(format.series) == "Rask";
    spec.seva450 = format.number == 450 && std::string(format.series) == "Seva";
    // the popups of the formats whose golden popup is empty hold a few parts, which their sheets then open
    spec.partsOnPopups = format.number == 410 || format.number == 420 || format.number == 330 || format.number == 310;
    spec.projectFileExtension = AskDatabase(WM_PDB_GET_TRANSFER_FILE_EXTENSION);
    spec.screenExtension = AskDatabase(WM_PDB_GET_SCREEN_EXTENSION);
    spec.basePrefix = AskDatabase(WM_PDB_GET_KIND_TEXT, 0);
    spec.popupPrefix = AskDatabase(WM_PDB_GET_KIND_TEXT, 1);
    spec.recipeExtension = AskDatabase(WM_PDB_GET_RECIPE_SETTINGS_EXTENSION);
    spec.scriptExtension = AskDatabase(WM_PDB_GET_SCRIPT_FILE_EXTENSION);
    spec.commSettingsExtension = AskDatabase(WM_PDB_GET_COMM_SETTINGS_EXTENSION);
    spec.loggingExtension = AskDatabase(WM_PDB_GET_LOGGING_SETTINGS_EXTENSION);
    spec.packedPictureExtension = AskDatabase(WM_PDB_GET_PACKED_CONTAINER_EXTENSION);
    spec.libraryScreenExtension = AskDatabase(WM_PDB_GET_KIND_TEXT, 2);
    spec.packedCardPictureExtension = AskDatabase(WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION);
    spec.soundLibraryExtension = AskDatabase(WM_PDB_GET_SOUND_LIBRARY_EXTENSION);
    spec.tagArchiveExtension = AskDatabase(WM_PDB_GET_TAG_ARCHIVE_EXTENSION);
    CString suffix;
    SendToSlot(SLOT_HUB, WM_HUB_GET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&suffix), 0);
    spec.tagFileSuffix = static_cast<LPCSTR>(suffix);
    spec.commPanel = CommPanelOfDatabase();
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, Ptr(spec.panelTextKind));
    spec.logging = Project410Generator::LoggingLayout();
    spec.logging.texts = LoggingTextsOfInstallation();
    if (spec.sevaRecords420)
        spec.uiTexts = UiTextsOfInstallation(golden420::LoggingUiTextNumbers());
    AddMessageFonts(spec);
    // The components start before the project is made, so that its parts take their designs' colour
    // lists from the installed design libraries, as the older editor's parts do.
    bool ok = Step("the components' start", core.PrepareComponents());
    const std::map<std::string, std::string> files = Project410Generator::Files(spec);
    if (!Project410Generator::Write(spec, files))
        return 1;
    printf("generated %d files\n", static_cast<int>(files.size()));
    printf("series %s format %s\n", format.series, format.version);
    printf("objects a base screen %d\n", Project410Generator::BaseScreenObjects(spec));
    printf("objects a popup screen %d\n", Project410Generator::PopupScreenObjects(spec));

    // With HOST_TRACE set, every request to a component loaded so far is printed with its answer (the
    // version serializer takes its slot itself when it is loaded, so its requests are not).
    std::vector<std::unique_ptr<RecordingWindow>> traces;
    if (getenv("HOST_TRACE") != nullptr)
        for (int slot = 0; slot < kSlotCount; ++slot)
        {
            HWND real = GetSlotWindow(slot);
            if (real == nullptr || slot == SLOT_HUB || slot == SLOT_DIALOG_LOADER)
                continue;
            traces.push_back(std::make_unique<RecordingWindow>(
                [real, slot](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                {
                    const LRESULT answer = ::SendMessageA(real, message, wParam, lParam);
                    printf("  slot %d request %u -> %ld\n", slot, message, static_cast<long>(answer));
                    return answer;
                }));
            process.Table().RegisterSlot(slot, traces.back()->Handle());
        }
    // With HOST_TIMES set, the time each request to a component loaded so far takes, summed by slot and
    // request and printed after the open and after the conversion, longest first (a request's time
    // holds those it sends on).
    RequestTimes requestTimes;
    const bool timed = getenv("HOST_TIMES") != nullptr && traces.empty();
    if (timed)
        for (int slot = 0; slot < kSlotCount; ++slot)
        {
            HWND real = GetSlotWindow(slot);
            if (real == nullptr || slot == SLOT_HUB || slot == SLOT_DIALOG_LOADER)
                continue;
            traces.push_back(TimedSlotWindow(real, slot, requestTimes));
            process.Table().RegisterSlot(slot, traces.back()->Handle());
        }
    ProjectSettings settings =
        BenchProjectGenerator::SettingsOf(spec.folder, kProjectName, format.model, kProtocol);
    settings.m_FormatVersionText = format.version;
    // The converted project goes into the folder above the project's, as a user's would.
    settings.m_ProjectPath = (target + "\\").c_str();
    const LARGE_INTEGER openStart = Now();
    // With HOST_SAMPLES=open, the sampling profile is of the open instead of the conversion.
    const bool openSampled = getenv("HOST_SAMPLES") != nullptr && std::string(getenv("HOST_SAMPLES")) == "open";
    std::unique_ptr<ThreadSampler> openSampler = openSampled ? std::make_unique<ThreadSampler>() : nullptr;
    ok = Step("1028", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS, kOpenedProject,
                                 Ptr(settings))) &&
         ok;
    const LARGE_INTEGER convertStart = Now();
    if (openSampler != nullptr)
        openSampler->Print();
    ok = Step("conversion pending", settings.m_ConversionPending) && ok;
    const int32_t namingAsOpened = NamingByAddress();
    // With HOST_TRACE set, the files of the working copy the open rebuilt.
    if (getenv("HOST_TRACE") != nullptr)
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((hub.RebuiltFolder() + "*").c_str(), &found);
        while (search != INVALID_HANDLE_VALUE)
        {
            printf("  opened folder: %s %lu\n", found.cFileName,
                   static_cast<unsigned long>(found.nFileSizeLow));
            if (!FindNextFileA(search, &found))
                break;
        }
        FindClose(search);
    }
    // The open copies the folder and rebuilds the copy, the conversion writes every file anew: beside
    // them, a raw copy of the same folder.
    const LARGE_INTEGER copyStart = Now();
    FolderServices::CopyFolder(spec.folder.c_str(), (target + "\\RawCopy\\").c_str());
    const double rawCopy = Seconds(copyStart, Now());
    FolderServices::DeleteFolder((target + "\\RawCopy\\").c_str());
    printf("format %s open of %d screens %.3f s, raw copy %.3f s\n", format.version,
           baseScreens + popupScreens, Seconds(openStart, convertStart), rawCopy);
    printf("format %s rebuild (1043) of %d screens %.3f s, raw copy %.3f s\n", format.version,
           baseScreens + popupScreens, hub.RebuildSeconds(), rawCopy);
    printf("peak working set after the open %u MB\n", static_cast<unsigned>(PeakMegabytes()));
    if (format.deviceFileRebuilt)
        RebuiltAddresses(hub.RebuiltDeviceFile());
    if (format.progressWindow)
        ok = Reported("progress steps not done",
                      progress.StepProblems(SucceededStepText(), format.screenListStep)) &&
             ok;
    PrintLongestRequests(requestTimes);
    if (openOnly)
    {
        printf("screens %d\n", static_cast<int>(ScreenCount()));
        ok = Step("1115", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT, 0, 0) != 0 ? 1 : 0) && ok;
        const std::string changed = Project410Generator::Changed(spec.folder, files);
        printf("%s folder changed: %s\n", format.version, changed.empty() ? "nothing" : changed.c_str());
        process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
        return ok && changed.empty() ? 0 : 1;
    }
    // The screen list the open's rebuild wrote into the working copy, kept for the comparison: the
    // conversion writes the working folder anew.
    const std::string opened410 = target + "\\Opened410\\";
    ::CreateDirectoryA(opened410.c_str(), nullptr);
    std::vector<std::string> kept = {"Screens.dat", "Message.dat", "PSec.dat"};
    for (const std::string& name : Project410Generator::TagFiles(spec))
        kept.push_back(name);
    for (const std::string& name : kept)
        ::CopyFileA((hub.RebuiltFolder() + name).c_str(), (opened410 + name).c_str(), FALSE);
    // The settings as the 4.10 files gave them, for the comparison with the converted project's.
    auto by410 = std::make_unique<ProjectSettingsBundle>();
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, Ptr(*by410));
    const ConvertedSettingsFields::Fields fields410 = ConvertedSettingsFields::Of(*by410);
    PrintLoggingEntriesInUse(*by410);
    if (getenv("HOST_TRACE") != nullptr)
        for (const ConvertedSettingsFields::Field& field : fields410)
            printf("  field %s = %s\n", field.name.c_str(), field.value.c_str());
    if (getenv("HOST_TRACE") != nullptr)
    {
        auto opened = std::make_unique<ProjectSettingsBundle>();
        opened->CopyFrom(*by410);
        opened->m_Settings.m_ProjectFolder = (target + "\\Opened\\").c_str();
        ::CreateDirectoryA(opened->m_Settings.m_ProjectFolder, nullptr);
        printf("  opened project file written back -> %ld\n",
               static_cast<long>(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, Ptr(*opened))));
    }
    ProjectOpenRecord converted;
    converted.CopyFrom(settings);
    // The version serializer took its slot in the open: its requests are timed from here on too.
    if (timed && GetSlotWindow(SLOT_SERIALIZER) != nullptr)
    {
        traces.push_back(TimedSlotWindow(GetSlotWindow(SLOT_SERIALIZER), SLOT_SERIALIZER, requestTimes));
        process.Table().RegisterSlot(SLOT_SERIALIZER, traces.back()->Handle());
    }
    requestTimes.clear();
    const LARGE_INTEGER conversionStart = Now();
    // With HOST_SAMPLES set, a sampling profile of the conversion (ThreadSampler).
    std::unique_ptr<ThreadSampler> sampler =
        getenv("HOST_SAMPLES") != nullptr && !openSampled ? std::make_unique<ThreadSampler>() : nullptr;
    if (ok)
        ok = Step("1038", screens.ConvertProjectFormat(converted, getenv("HOST_ORDINARY_STORE") != nullptr));
    const LARGE_INTEGER convertEnd = Now();
    if (sampler != nullptr)
        sampler->Print();
    printf("screens %d\n", static_cast<int>(ScreenCount()));
    printf("converted to %s%s, format %s\n", static_cast<LPCSTR>(converted.m_ProjectFolder),
           static_cast<LPCSTR>(converted.m_ProjectName), static_cast<LPCSTR>(converted.m_FormatVersionText));
    ok = Step("1115", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT, 0, 0) != 0 ? 1 : 0) && ok;
    printf("format %s conversion of %d screens %.3f s, raw copy %.3f s\n", format.version,
           baseScreens + popupScreens, Seconds(conversionStart, convertEnd), rawCopy);
    printf("  of which the screen step %.3f s\n", screens.Seconds());
    PrintLongestRequests(requestTimes);

    // The converted project opens again in a later session of the picture manager, which then holds
    // only what the converted project's picture files give it.
    if (ok && format.pictures450)
        ok = Step("picture manager loaded again",
                  libraries.LoadAgain("Seva\\SevaPictureManager.dll") ? 1 : 0) &&
             ok;
    if (ok)
    {
        ProjectSettings again = BenchProjectGenerator::SettingsOf(
            std::string(converted.m_ProjectFolder), converted.m_ProjectName, format.model, kProtocol);
        ok = Step("1028 again",
                  SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS, kOpenedProject, Ptr(again)));
        printf("screens %d\n", static_cast<int>(ScreenCount()));
        ok = Step("conversion pending again", again.m_ConversionPending, 0) && ok;
        printf("screens stored by the conversion %d\n", screens.StoredScreens());
        CheckedKeys checked;
        if (!format.textTables)
            printf("  text tables: not compared: the version serializer writes no text table\n");
        const std::string tables = format.textTables ? target + "\\ScreenTables\\" : std::string();
        ok = Step("field differences", CompareWithOlderFiles(format, spec, tables, checked), 0) && ok;
        // The tag files name each tag as this setting chooses: the converted project keeps it.
        printf("naming by address: as opened %d, reopened %d\n", static_cast<int>(namingAsOpened),
               static_cast<int>(NamingByAddress()));
        ok = Step("naming by address kept", NamingByAddress() == namingAsOpened ? 1 : 0) && ok;
        ok = CompareDataFiles(format, spec, files, opened410, std::string(converted.m_ProjectFolder), checked,
                              hub.RebuiltDeviceFile()) &&
             ok;
        auto reopened = std::make_unique<ProjectSettingsBundle>();
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, Ptr(*reopened));
        for (const std::string& rule : ConvertedSettingsFields::Rules())
            printf("  settings (converted): %s\n", rule.c_str());
        ConvertedSettingsFields::Fields fieldsOpened = fields410;
        ConvertedSettingsFields::Fields fieldsReopened = ConvertedSettingsFields::Of(*reopened);
        if (!format.loggingSettingsHeld)
        {
            printf(
                "  settings kept apart: logging: the folder holds no logging settings file of its format, so "
                "the opened project has none and the converted one the current defaults\n");
            fieldsOpened = WithoutLogging(std::move(fieldsOpened));
            fieldsReopened = WithoutLogging(std::move(fieldsReopened));
        }
        std::vector<std::string> settingsFound =
            ConvertedSettingsFields::Differences(fieldsOpened, fieldsReopened);
        if (!format.commSettingsRead)
            settingsFound = WithoutPortsAndHosts(std::move(settingsFound));
        for (const std::string& difference : settingsFound)
            printf("  settings: %s\n", difference.c_str());
        ok = Step("settings differences", static_cast<LRESULT>(settingsFound.size()), 0) && ok;
        ok = Reported("port use differences", ConvertedPortUses::Differences(reopened->m_Settings)) && ok;
        ok = Reported("scripts not compiled", ConvertedRecipesAndScripts::ScriptsNotCompiled()) && ok;
        if (ConvertedIntoTheNewestLogWindows(format))
            ok = Reported("log memory differences", ConvertedLogMemory::Differences(*reopened)) && ok;
        if (format.version342 && spec.format == 330)
            ok = Value342Kept(*by410, *reopened) && ok;
        if (format.projectOption342 != 0)
            ok = Option342Kept(format.projectOption342, *by410, *reopened) && ok;
        if (format.projectFile230)
            ok = Reported("project file differences",
                          ConvertedProjectFile230::Differences(Project410Generator::ProjectFile230(),
                                                               format.model, fieldsReopened, *reopened)) &&
                 ok;
        ConvertedSideFiles::Files sideFiles;
        sideFiles.folder410 = spec.folder;
        sideFiles.scratch = target + "\\SideFiles\\";
        sideFiles.name = spec.name;
        sideFiles.projectFileExtension = spec.projectFileExtension;
        sideFiles.commSettingsExtension = spec.commSettingsExtension;
        sideFiles.loggingExtension = spec.loggingExtension;
        sideFiles.logging = Project410Generator::Logging(spec);
        sideFiles.seva450 = spec.seva450;
        ::CreateDirectoryA(sideFiles.scratch.c_str(), nullptr);
        const std::vector<std::string> sideFound =
            format.sideFilesWrittenBack  ? SideFileDifferences(format, sideFiles, *by410, *reopened)
            : format.commFileWrittenBack ? CommSettingsWriteBack(format, spec, sideFiles, *by410, *reopened)
                                         : std::vector<std::string>();
        for (const std::string& difference : sideFound)
            printf("  %s\n", difference.c_str());
        ok = Step("side file differences", static_cast<LRESULT>(sideFound.size()), 0) && ok;
        if (getenv("HOST_TRACE") == nullptr) // kept to be looked at
            FolderServices::DeleteFolder(sideFiles.scratch.c_str());
        ok = Step("1115", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT, 0, 0) != 0 ? 1 : 0) && ok;
    }
    const std::string changed = Project410Generator::Changed(spec.folder, files);
    printf("%s folder changed: %s\n", format.version, changed.empty() ? "nothing" : changed.c_str());
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
    return ok && changed.empty() ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    // Unbuffered, so that a run that hangs (a message box nobody answers, a request that never
    // returns) has printed every step up to where it stopped.
    setvbuf(stdout, nullptr, _IONBF, 0);
    // The libraries find their data below the program's folder.
    const int relaunched = RunCopyInInstallationFolder(argc, argv, "OlderProjectConversionHost.exe");
    if (relaunched >= 0)
        return relaunched;
    if (argc < 2)
    {
        printf("usage: OlderProjectConversionHost.exe <folder> "
               "[open|convert|convert-unpacked] [base screens] [popup screens] [rounds] "
               "[--series=Rask|Seva|Lobi|Mivo|Brax|Cimo|Tavo] "
               "[--format=4.10|4.20|4.50|4.70|3.42|3.30|3.10|2.90|2.80|2.70|2.60|2.40|2.30|2.20|2.00]\n");
        return 2;
    }
    // The series and format options, anywhere among the arguments, are taken out of them.
    std::string series = "Rask";
    std::string version;
    std::vector<char*> positional;
    for (int i = 0; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument.rfind("--series=", 0) == 0)
            series = argument.substr(9);
        else if (argument.rfind("--format=", 0) == 0)
            version = argument.substr(9);
        else
            positional.push_back(argv[i]);
    }
    const OlderFormat* format = nullptr;
    for (const OlderFormat& row : kOlderFormats)
        if (format == nullptr && row.series == series && (version.empty() || version == row.version))
            format = &row;
    if (format == nullptr)
    {
        printf("no older format %s of the series %s\n", version.c_str(), series.c_str());
        return 2;
    }
    argc = static_cast<int>(positional.size());
    argv = positional.data();
    const bool openOnly = argc > 2 && std::string(argv[2]) == "open";
    AfxSetMessageBoxHandler(
        [](const AFX_MESSAGEBOX_REQUEST& request, void*)
        {
            // A question is answered yes: a text table's export asks before it writes, once a
            // table, so questions are printed only with HOST_TRACE set.
            const bool question = (request.nType & MB_TYPEMASK) == MB_YESNO;
            if (!question || getenv("HOST_TRACE") != nullptr)
                printf("message: %s\n", request.lpszText);
            return question ? IDYES : IDOK;
        },
        nullptr);
    const std::string mode = argc > 2 ? argv[2] : "";
    const bool tagFilesUnpacked = mode == "convert-unpacked";
    int baseScreens = argc > 3 ? std::atoi(argv[3]) : 2;
    int popupScreens = argc > 4 ? std::atoi(argv[4]) : 1;
    int rounds = argc > 5 ? std::atoi(argv[5]) : 1;
    const char* times = argc > 3 ? strchr(argv[3], 'x') : nullptr;
    if (times != nullptr)
    {
        const int objects = std::atoi(times + 1);
        // The objects a round of the format's base screen holds.
        Project410Spec round;
        round.format = format->number;
        const int perRound = Project410Generator::BaseScreenObjects(round);
        rounds = objects > perRound ? (objects + perRound - 1) / perRound : 1;
        popupScreens = argc > 4 ? std::atoi(argv[4]) : 0;
    }
    const int result = Run(*format, argv[1], openOnly, tagFilesUnpacked, baseScreens, popupScreens, rounds);
    fflush(stdout);
    return result;
}
