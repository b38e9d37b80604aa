// The profiles of the format-4.20 serializer and their request tables. Each is the format-4.10 table
// (Format410/Serializer410Builds.cpp): a request of the same meaning keeps its 4.10 handler, and a file
// whose 4.20 layout differs only in its rows keeps the shared handler, which reads the profile's rows.
// The Seva build answers the picture list of a transfer file (1032) and the sound library (1100, 1101,
// the later formats' file) besides; the Rask build writes the default screen library file at 1100. The
// picture files are the 4.10 worker over the profile's row: the Seva row keeps the key-colour key of
// "Picture.dat" and the transfer file's named records, the Rask build keeps 4.10's files. The binary project file and
// the rebuild over it are the 4.10 workers over the profile's 4.20 layout row, and so is the
// communication settings file, whose printer block holds the type 6. The Seva tag files (1045) name a
// tag by its address with the number padded to the device's digits and write the sound and device
// item uses as the later formats do; the Rask build keeps 4.10's. The Seva logging settings are its own codec's file with the card
// outputs' blocks; the Rask build keeps the 4.10 logging layout, for which no later layout is given.
#include "Format420/Serializer420Builds.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "Format420/Files/CLoggingSettingsCodec420.h"
#include "Format410/Files/CPictureTransferFiles.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "Format410/Files/PictureFileRequests.h"
#include "Format410/Files/ProjectFileBlocks410.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format410/Serializer410Builds.h"
#include "Format420/Documents/ScreenDocumentFormat420.h"
#include "Format420/Records/CKeyButtonFileRecord.h"
#include "Format420/Records/CKeyCommandFileRecord.h"
#include "Format420/Records/CMultiButtonFileRecord.h"
#include "Format420/Records/CMultiFunctionCommandFileRecord.h"
#include "Format420/Records/CPrintButtonFileRecord.h"
#include "FormatProfile.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SlotTable.h"

namespace ser420
{
namespace
{
struct RequestList
{
    const SerializerRequest* begin() const { return first; }
    const SerializerRequest* end() const { return first + count; }
    const SerializerRequest* first;
    size_t count;
};

// clang-format off
// The numbers the 4.10 table lacks: the card pictures of a transfer file, and the sound library file,
// which is the later formats' one.
const SerializerRequest kSevaAdded[] = {
    {WM_SER_SYNC_PICTURE_LIBRARY, nullptr, &ser410::ListCardPictures},
    {WM_SER_LOAD_SCREEN_LIBRARY, &CSerializerWnd::OnLoadSoundLibrary},
    {WM_SER_SAVE_SCREEN_LIBRARY, &CSerializerWnd::OnSaveSoundLibrary},
};
const SerializerRequest kRaskAdded[] = {
    {WM_SER_LOAD_SCREEN_LIBRARY, &CSerializerWnd::OnWriteDefaultScreenLibraryFile},
};
// clang-format on

// The 4.10 table with the added numbers, in number order.
std::vector<SerializerRequest> RequestsOver410(const RequestList& added)
{
    const SerializerBuild& base = ser410::Rask410Build();
    std::vector<SerializerRequest> requests(base.requests, base.requests + base.requestCount);
    requests.insert(requests.end(), added.begin(), added.end());
    std::sort(requests.begin(), requests.end(),
              [](const SerializerRequest& a, const SerializerRequest& b) { return a.number < b.number; });
    return requests;
}

// The Seva 4.20 records: the 4.10 table with the print button, key button and key command of format
// 4.20 and the groups over them; the Rask 4.20 factory keeps the 4.10 records.
ser410::CRecordFactory SevaRecords420()
{
    ser410::CRecordFactory records = ser410::CRecordFactory::Format410();
    records.SetRow(ser410::RecordFactoryRowOf<CPrintButtonFileRecord, PrintButtonRecord>());
    records.SetRow(ser410::RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>());
    records.SetRow(ser410::RecordFactoryRowOf<CKeyCommandFileRecord, KeyCommandRecord>());
    records.SetRow(ser410::RecordFactoryRowOf<CMultiButtonFileRecord, MultiButtonRecord>());
    records.SetRow(ser410::RecordFactoryRowOf<CMultiFunctionCommandFileRecord, MultiFunctionCommandRecord>());
    return records;
}

// The records of a series' 4.20 documents, told its profile.
template <const SerializerSeries& kSeries> CFileRecord* MakeRecord(int32_t typeCode, int32_t screenKind)
{
    return Format420Documents(kSeries).CreateRecord(typeCode, screenKind);
}

template <const SerializerSeries& kSeries> ScreenObjectRecord* MakeEditorRecord(int32_t typeCode)
{
    return Format420Documents(kSeries).CreateEditorRecord(typeCode);
}
} // namespace

const ser410::CRecordFactory& Format420Records(const SerializerSeries& series)
{
    static const ser410::CRecordFactory seva = SevaRecords420();
    return &series == &kRaskSerializerSeries ? ser410::CRecordFactory::Format410() : seva;
}

const SerializerBuild& Seva420Build()
{
    static const std::vector<SerializerRequest> requests =
        RequestsOver410({kSevaAdded, std::size(kSevaAdded)});
    static const SerializerBuild build = {
        "Seva 4.20", SLOT_SERIALIZER, requests.data(), static_cast<int32_t>(requests.size()),
        ser410::Rask410Build().savedAnnouncements, ser410::Rask410Build().savedAnnouncementCount,
        &kSeva420Profile};
    return build;
}

const SerializerBuild& Rask420Build()
{
    static const std::vector<SerializerRequest> requests =
        RequestsOver410({kRaskAdded, std::size(kRaskAdded)});
    static const SerializerBuild build = {
        "Rask 4.20", SLOT_SERIALIZER, requests.data(), static_cast<int32_t>(requests.size()),
        ser410::Rask410Build().savedAnnouncements, ser410::Rask410Build().savedAnnouncementCount,
        &kRask420Profile};
    return build;
}

// Both series keep the 4.10 layouts of "Screens.dat" and
// its switches, the Rask series its logging-settings file; the binary project file takes the 4.20 layout and the 4.10
// rebuild reads it. The Seva font image has the later formats' eighteen slots, the Rask one 4.10's
// fifteen; the Seva recipe file keeps a data file name a channel, the Rask one 4.10's file. Each profile
// names its series' row.
// The records keep the 4.10 fields and take their series' text settings of format 4.20, the design
// blocks' constant ones and the animated picture display.
// (security levels kept, no keys of a fixed value, the later numeric inputs and message fonts)
// The Seva pictures: "Picture.dat" with the key-colour key, the transfer file of named records.
constexpr ser410::PictureTransferLayout kSevaPictureFiles420 = []
{
    ser410::PictureTransferLayout layout = ser410::CPictureTransferFiles::kLayout410;
    layout.dat.keyColourKey = true;
    layout.namedRecords = true;
    return layout;
}();
// The Rask pictures: format 4.10's files whose transfer records close with the stamp and both names.
constexpr ser410::PictureTransferLayout kRaskPictureFiles420 = []
{
    ser410::PictureTransferLayout layout = ser410::CPictureTransferFiles::kLayout410;
    layout.stampedRecords = true;
    layout.pictureStamp = 0xFA000000;
    return layout;
}();
namespace
{
// The communication settings of format 4.10 whose printer block always holds the type 6. The Seva
// series' second serial line sets the shared port flag for an O/I link use as the first line does; the
// Rask series' sets none, as format 4.10 describes it. The O/I link port sets the flag for its uses 2
// and 4 only, not in no use.
CommSettingsLayout CommSettings420(bool serial2SharesPort)
{
    CommSettingsLayout layout = CCommSettingsFile::kLayout410;
    layout.fixedPrinterType = 6;
    layout.serial2SharesPort = serial2SharesPort;
    layout.oiLinkOfNoUseSharesPort = false;
    return layout;
}
// The tag files of format 4.10 with the later formats' address names and uses.
DeviceFilesFormat SevaDeviceFiles420()
{
    DeviceFilesFormat format = DeviceTagFiles::kFormat410;
    format.paddedAddressNames = true;
    format.soundAndItemUses = true;
    return format;
}
} // namespace
const DeviceFilesFormat kSevaDeviceFiles420 = SevaDeviceFiles420();
const CommSettingsLayout kSevaCommSettings420 = CommSettings420(true);
const CommSettingsLayout kRaskCommSettings420 = CommSettings420(false);
// The rebuild of format 4.10, whose tag files take the host or "Qen" name after the unpack.
const RebuildFormat kRebuild420 = []
{
    RebuildFormat format = ser410::kRebuild410;
    format.hostOrQenTagNames = true;
    return format;
}();
constexpr RecordProfile kRecordFields420 = []
{
    RecordProfile fields;
    fields.seriesTextSettings = true;
    fields.designBlockOnes = true;
    fields.animatedPictures = true;
    return fields;
}();
// clang-format off
const FormatProfile kSeva420Profile = {
    "4.20", 420, &Seva420Build,
    {&MakeRecord<kSevaSerializerSeries>, &MakeEditorRecord<kSevaSerializerSeries>},
    {&kSevaCommSettings420, &CFontDownloadFile::kLayout470, &ScreensFile::kLayout410,
     &kSevaDeviceFiles420, &NewLoggingSettingsCsv420, nullptr, &RecipeFilesFormat::kSevaFormat420,
     nullptr, &ser410::kProjectFileLayout420, &kSevaPictureFiles420},
    {false, CNumberListFile::RoomNeeded::TextBytes, false},
    &kSevaSerializerSeries,
    &kRebuild420,
    kRecordFields420};
const FormatProfile kRask420Profile = {
    "4.20", 420, &Rask420Build,
    {&MakeRecord<kRaskSerializerSeries>, &MakeEditorRecord<kRaskSerializerSeries>},
    {&kRaskCommSettings420, &CFontDownloadFile::kLayout410, &ScreensFile::kLayout410,
     &DeviceTagFiles::kFormat410, &ser410::NewLoggingSettingsCsv, nullptr, &RecipeFilesFormat::kFormat410,
     nullptr, &ser410::kRaskProjectFileLayout420, &kRaskPictureFiles420},
    {false, CNumberListFile::RoomNeeded::TextBytes, false},
    &kRaskSerializerSeries,
    &kRebuild420,
    kRecordFields420};
// clang-format on
} // namespace ser420
