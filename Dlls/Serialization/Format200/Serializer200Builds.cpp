// The profile of the format-2.00 serializer and its request table: the eleven numbers 2.00 answers,
// each the job the later formats give the same number. Every other number, the screen save 1025
// among them, is not in the table and answers 0.
#include "Format200/Serializer200Builds.h"

#include <iterator>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format200/Conversion/ConversionRequest200.h"
#include "Format200/Documents/ScreenDocumentFormat200.h"
#include "Format200/Files/DeviceDatRequest200.h"
#include "Format200/Files/DeviceListRequest200.h"
#include "Format200/Files/MessageFileRequest200.h"
#include "Format200/Files/PictureLibraryRequest200.h"
#include "Format200/Files/ProjectFileRequests200.h"
#include "Format200/Files/ScreensFileRequest200.h"
#include "Format200/Records/RecordFactory200.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/OlderScreenLoads.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
// The format's requests, each the number and its 2.00 worker.
const SerializerRequest kRequests200[] = {
    {WM_SER_LOAD_SCREEN, nullptr, &OlderScreenLoads::LoadScreen},
    {WM_SER_LOAD_PICTURE_LIBRARY, nullptr, &LoadPictureLibrary},
    {WM_SER_LOAD_MESSAGE_FILE, nullptr, &LoadMessageFile},
    {WM_SER_LOAD_PROJECT_FILE, nullptr, &LoadProjectFile},
    {WM_SER_LOAD_SCREENS_FILE, nullptr, &LoadScreensFile},
    {WM_SER_READ_PROJECT_SETTINGS, nullptr, &ReadProjectSettings},
    {WM_SER_SAVE_TAG_FILES, nullptr, &ConvertProjectFiles},
    {WM_SER_LOAD_DEVICE_FILE, nullptr, &LoadDeviceList},
    {WM_SER_PACK_TAG_FILES, nullptr, &PackDeviceFile},
    {WM_SER_IMPORT_PROJECT_SETTINGS_CSV, nullptr, &ImportProjectSettingsPairs},
    {WM_SER_EXPORT_PROJECT_SETTINGS_CSV, nullptr, &ExportProjectSettingsPairs},
};

// The records of the 2.00 table, each told the screen kind and this profile.
CFileRecord* MakeRecord200(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat200::Brax200().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord200(int32_t typeCode)
{
    return Format200Records().CreateEditorRecord(typeCode);
}
} // namespace

// The later formats' layouts but for "Device.dat" and the screen list. "Device.dat" is read and written
// as format 2.60 keeps it, alone and with the address triple: the 4.10 reader would take the
// hexadecimal address numbers the 2.00 writer stores as decimal ones.
FormatLayouts Layouts200()
{
    FormatLayouts layouts = ser270::Layouts270();
    layouts.deviceFiles = &DeviceTagFiles::kFormat260;
    layouts.screensFile = &kScreensFile200;
    return layouts;
}

// "Project.dat" of this format holds the project's keys alone, without the values "CT" and "AT"; the
// conversion tells every error of its write.
FormatSwitches Switches200()
{
    FormatSwitches switches = ser270::Switches270();
    switches.projectDatKeysAlone = true;
    switches.projectDatKeepsValues = false;
    switches.projectDatTellsEveryError = true;
    return switches;
}

std::vector<SerializerRequest> Format200Requests()
{
    return std::vector<SerializerRequest>(std::begin(kRequests200), std::end(kRequests200));
}

const SerializerBuild& Brax200Build()
{
    static const std::vector<SerializerRequest> requests = Format200Requests();
    // No load notification and no user-manager message: format 2.00 tells no other component of a load.
    static const SerializerBuild build = {kBraxSerializerSeries.name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          nullptr,
                                          0,
                                          &kBrax200Profile,
                                          {false, false, false, false}};
    return build;
}

CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Brax200Build());
    window->SetDocumentFactory(&NewScreenDocument);
    return window;
}

const FormatProfile kBrax200Profile = {"2.00",
                                       200,
                                       &Brax200Build,
                                       {&MakeRecord200, &MakeEditorRecord200},
                                       Layouts200(),
                                       Switches200(),
                                       &kBraxSerializerSeries,
                                       nullptr,
                                       ser270::RecordFields270()};
} // namespace ser200
