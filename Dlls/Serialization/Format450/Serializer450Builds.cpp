// The profiles of the format-4.50 serializer and their request tables. Each series' table is that
// series' format-4.70 table but for the screen loads, which register the addresses an older screen
// names inside the device manager's reading scope: a request of the same meaning keeps its handler, and a
// file whose 4.50 layout differs only in its rows (the binary project file, "Screens.dat", the screen
// documents, the pictures, the communication and logging settings, the font download, tag and recipe
// files) keeps the shared handler, which reads the profile's rows.
#include "Format450/Serializer450Builds.h"

#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Documents/CRecordFactory.h"
#include "Documents/ScreenDocumentFormat.h"
#include "Service/PackagedPictureRebuild.h"
#include "Format450/Files/CLoggingSettingsCodec450.h"
#include "Format450/Records/CBarGraphFileRecord.h"
#include "Format450/Records/CKeyButtonFileRecord.h"
#include "Format450/Records/CKeyCommandFileRecord.h"
#include "Format450/Records/CMeterFileRecord.h"
#include "Format450/Records/CMultiButtonFileRecord.h"
#include "Format450/Records/CMultiFunctionCommandFileRecord.h"
#include "Format450/Records/CMultiLampFileRecord.h"
#include "Format450/Records/CPictureDisplayFileRecord.h"
#include "Format450/Records/CTrendChartFileRecord.h"
#include "Format470/ProjectBodyColumns.h"
#include "Format470/ProjectFileBlocks.h"
#include "Format470/ScreenRecordClasses.h"
#include "Format470/Serializer470Builds.h"
#include "FormatProfile.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SerializerSeries.h"
#include "Service/CProjectFilesRebuilder.h"
#include "Service/CSerializerWnd.h"
#include "Service/OlderScreenLoads.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SlotTable.h"

namespace ser450
{
namespace
{
// The screen loads register the addresses a screen names: the reading scope of an older format.
const SerializerRequest kOwnRequests[] = {
    {WM_SER_LOAD_SCREEN, nullptr, &OlderScreenLoads::LoadScreen},
    {WM_SER_LOAD_SCREEN_QUIET, nullptr, &OlderScreenLoads::LoadScreenQuiet},
};

std::vector<SerializerRequest> RequestsOf(const SerializerBuild& later)
{
    std::vector<SerializerRequest> requests(later.requests, later.requests + later.requestCount);
    for (SerializerRequest& request : requests)
        for (const SerializerRequest& own : kOwnRequests)
            if (own.number == request.number)
                request = own;
    return requests;
}

CRecordFactory RecordsOf(const SerializerSeries& series)
{
    CRecordFactory records = Format470Records();
    if (!series.videoDisplay)
        records.RemoveRow(TYPE_VIDEO_DISPLAY);
    records.SetRow(RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    records.SetRow(RecordFactoryRowOf<CMeterFileRecord, MeterRecord>());
    records.SetRow(RecordFactoryRowOf<CMultiLampFileRecord, MultiLampRecord>());
    records.SetRow(RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>());
    records.SetRow(RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>());
    records.SetRow(RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>());
    records.SetRow(RecordFactoryRowOf<CKeyCommandFileRecord, KeyCommandRecord>());
    records.SetRow(RecordFactoryRowOf<CMultiButtonFileRecord, MultiButtonRecord>());
    records.SetRow(RecordFactoryRowOf<CMultiFunctionCommandFileRecord, MultiFunctionCommandRecord>());
    return records;
}

CFileRecord* MakeRaskRecord(int32_t typeCode, int32_t screenKind)
{
    return Format450Documents(kRaskSerializerSeries).CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeRaskEditorRecord(int32_t typeCode)
{
    return Format450Documents(kRaskSerializerSeries).CreateEditorRecord(typeCode);
}

CFileRecord* MakeSevaRecord(int32_t typeCode, int32_t screenKind)
{
    return Format450Documents(kSevaSerializerSeries).CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeSevaEditorRecord(int32_t typeCode)
{
    return Format450Documents(kSevaSerializerSeries).CreateEditorRecord(typeCode);
}

// The binary project file of format 4.50: the switch and one trigger entry, 640 bytes and 28 an account,
// at most sixteen; the Rask closing block keeps no settings in bytes 4 and 8, and the Rask build does not
// read header byte 22.
const ProjectFileLayout kRaskProjectFile450 = {&ProjectBody::ColumnOf(450), false, false};
const ProjectFileLayout kSevaProjectFile450 = {&ProjectBody::ColumnOf(450), true, true};

// The rebuild (1043) over the 4.50 project file of the profile's layout, the communication settings,
// logging settings and recipe files of its rows and the pictures restored from the packed containers.
const RebuildFormat kRebuild450 = {nullptr, &RebuildPicturesFromPackages};

// The records of format 4.50 store the screen change kinds 0 to 11 (a stored 7003 is a screen number),
// an arc's radii as the editor gives them, unscaled by a conversion, and the older forms of the numeric
// input, of the message parts' fonts and of the calendar and character input.
// (security levels kept, no keys of a fixed value; the older numeric inputs and message fonts)
constexpr RecordProfile kRecordFields450 = []
{
    RecordProfile fields;
    fields.screenChangeKinds = ScreenChangeKindsUpTo(11);
    fields.arcRadiiRescaled = false;
    fields.olderNumericInputs = true;
    fields.olderMessageFonts = true;
    fields.olderCalendarAndChrInput = true;
    return fields;
}();
} // namespace

const CRecordFactory& Format450Records(const SerializerSeries& series)
{
    static const CRecordFactory rask = RecordsOf(kRaskSerializerSeries);
    static const CRecordFactory seva = RecordsOf(kSevaSerializerSeries);
    return &series == &kRaskSerializerSeries ? rask : seva;
}

const SerializerBuild& Rask450Build()
{
    static const std::vector<SerializerRequest> requests = RequestsOf(Rask470Build());
    static const SerializerBuild build = {
        "Rask 4.50", SLOT_SERIALIZER, requests.data(), static_cast<int32_t>(requests.size()), nullptr,
        0,           &kRask450Profile};
    return build;
}

const SerializerBuild& Seva450Build()
{
    static const std::vector<SerializerRequest> requests = RequestsOf(Seva470Build());
    static const SerializerBuild build = {
        "Seva 4.50", SLOT_SERIALIZER, requests.data(), static_cast<int32_t>(requests.size()), nullptr,
        0,           &kSeva450Profile};
    return build;
}

// The Rask screen list without video counts and with 29 part types, its fifteen font slots and the recipe
// files of format 4.10's layout with the Rask address rule; the Seva build keeps the 4.70 rows of these.
// The tag files of both series know no native-tag link; both keep the communication settings, the
// logging-settings file (with the settings table's logging rows) and the picture files of format 4.50.
// The other files keep the 4.70 layouts, which format 4.50 shares; the extra settings file is the
// current format's own, which no older format keeps.
// clang-format off
const FormatProfile kRask450Profile = {
    "4.50", 450, &Rask450Build,
    {&MakeRaskRecord, &MakeRaskEditorRecord},
    {&CCommSettingsFile::kLayout450, &CFontDownloadFile::kLayout410, &ScreensFile::kLayout410,
     &DeviceTagFiles::kFormat450, &NewLoggingSettingsCsv450, &kRaskProjectFile450,
     &RecipeFilesFormat::kRaskSeries, &PictureLibraryFiles::kLayout450},
    {true, CNumberListFile::RoomNeeded::ValueCount, false},
    &kRaskSerializerSeries,
    &kRebuild450,
    kRecordFields450};
const FormatProfile kSeva450Profile = {
    "4.50", 450, &Seva450Build,
    {&MakeSevaRecord, &MakeSevaEditorRecord},
    {&CCommSettingsFile::kLayout450, &CFontDownloadFile::kLayout470, &ScreensFile::kLayout470,
     &DeviceTagFiles::kFormat450, &NewSevaLoggingSettingsCsv450, &kSevaProjectFile450, nullptr,
     &PictureLibraryFiles::kLayout450},
    {true, CNumberListFile::RoomNeeded::ValueCount, false},
    &kSevaSerializerSeries,
    &kRebuild450,
    kRecordFields450};
// clang-format on
} // namespace ser450
