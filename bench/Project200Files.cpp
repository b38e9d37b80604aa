#include "Project200Files.h"

#include <algorithm>
#include <cstdio>

#include "DevicesFile200Golden.h"
#include "EveryPart200.h"
#include "GaugeGoldens200.h"
#include "GeneratedFileBytes.h"
#include "ListFiles200Golden.h"
#include "PartGoldens200.h"
#include "PictureFiles200Golden.h"
#include "Project410Generator.h"
#include "ProjectFiles200Golden.h"

namespace Project200Files
{
namespace
{
using Files = std::map<std::string, std::string>;

constexpr int16_t kScreenWidth = 320, kScreenHeight = 240;
constexpr int16_t kPopupWidth = 200, kPopupHeight = 100;
constexpr uint8_t kPopupFlags = 0x1F;
// The generated controller's word device ("D"), which takes every address the parts name, and its
// input relays ("X"), which count in octal.
constexpr uint8_t kWordDevice = 0x10;
constexpr uint8_t kInputRelay = 0x01;
// A trigger entry's mode code of an entry in use (the logging settings' code 0), and its second code of
// an entry sampled by its second address as a word.
constexpr uint8_t kTriggerInUse = 1;
constexpr uint8_t kSampledByWord = 2;
// Parts of a round stand in rows of this many, each row and round further down.
constexpr int kPartsARow = 8;
const char kLibraryTitle[] = "Valves";
const char kComment[] = "Generated\r\nfor the conversion";

std::string ScreenFileName(const std::string& prefix, int number, const std::string& extension)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return prefix + digits + "." + extension;
}

void Screens(const Project410Spec& spec, Files& files)
{
    for (int number = 1; number <= spec.baseScreens; ++number)
        files[ScreenFileName(spec.basePrefix, number, spec.screenExtension)] =
            Screen(0, number, spec.figureRounds, golden200::EveryPartKind(GeneratedParts())).Build();
    for (int number = spec.baseScreens + 1; number <= spec.baseScreens + spec.popupScreens; ++number)
        files[ScreenFileName(spec.popupPrefix, number, spec.screenExtension)] =
            Screen(1, number, 1, golden200::EveryPartKind(GeneratedParts()), true).Build();
    // A library screen numbers its parts' pictures from its own list, one name a picture in the order the
    // parts take them: the lamp in pictures (7, 3), then the picture display (7, 300, 3).
    golden200::ScreenBytes library = Screen(2, 1, 1, golden200::EveryPartKind(GeneratedParts()));
    library.libraryPairs = {{5, 6}};
    library.pictureNames = {"Tnk", "Pump", "Tnk", "V", "Pump"};
    files[LibraryScreenFile(spec)] = library.Build();
}

// The transfer project file of the golden's blocks, of the project's model and name; the open reads
// its header under the binary project file's name.
void ProjectFiles(const Project410Spec& spec, Files& files)
{
    const std::string file = golden200::TransferFile(TransferFileFields(spec));
    files[spec.name + ".t2f"] = file;
    files[spec.name + "." + spec.projectFileExtension] = file;
    files["Project.qenw"] = golden200::WorkspaceFile(kComment);
    files["Project.dat"] = GeneratedFileBytes::SectionFile({{"PRJ",
                                                             {{"OI", std::to_string(spec.model)},
                                                              {"MOD", "0"},
                                                              {"AOB", "0"},
                                                              {"AOSS", "0"},
                                                              {"PN", spec.name},
                                                              {"PC", "2"},
                                                              {"PCL-0", "Generated"},
                                                              {"PCL-1", "for the conversion"}}}});
}

// "Screens.dat" of the 2.00 keys: a group of the base screens (file type 1), one of the popups (7).
void ScreenList(const Project410Spec& spec, Files& files)
{
    GeneratedFileBytes::SectionLines sections = {
        {"SCR", {{"SC", std::to_string(spec.baseScreens + spec.popupScreens)}, {"STC", "2"}}}};
    const struct
    {
        int first, count;
        const char *fileType, *title;
        int16_t width, height;
    } groups[] = {{1, spec.baseScreens, "1", "Main", kScreenWidth, kScreenHeight},
                  {spec.baseScreens + 1, spec.popupScreens, "7", "Popup", kPopupWidth, kPopupHeight}};
    for (int g = 0; g < 2; ++g)
    {
        const std::string group = "T" + std::to_string(g + 1);
        sections.push_back({group, {{"C", std::to_string(groups[g].count)}, {"STV", groups[g].fileType}}});
        for (int i = 0; i < groups[g].count; ++i)
            sections.push_back({group + "-" + std::to_string(i + 1),
                                {{"SNO", std::to_string(groups[g].first + i)},
                                 {"ST", groups[g].title},
                                 {"Width", std::to_string(groups[g].width)},
                                 {"Height", std::to_string(groups[g].height)}}});
    }
    files["Screens.dat"] = GeneratedFileBytes::SectionFile(sections);
}

void PictureStore(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.packedPictureExtension] =
        GeneratedFileBytes::Packed(golden200::GoldenPictureStore());
    files["LIB\\PICTURES.IDX"] = golden200::PictureIndexFile(golden200::GoldenIndex());
    files["LIB\\Tanks.LIB"] = golden200::LibraryFile(golden200::GoldenTanks());
    files["LIB\\Misc.LIB"] = golden200::LibraryFile(golden200::GoldenMisc());
}

struct RegisteredDevice
{
    const char* key;
    uint8_t device;
    uint32_t digits; // the address as the device counts it, which the file stores in decimal digits
    const char* comment;
};
// "Pump" names the buttons' address (the golden's 80), "Tank" an address no part uses.
const RegisteredDevice kRegisteredDevices[] = {
    {"Pump", kWordDevice, 80, "Pump speed"},
    {"Tank", kWordDevice, 500, "Tank level"},
    {"Start", kInputRelay, 7, "Start switch"},
};

// The first device names the class, the later ones refer to it.
void DeviceList(Files& files)
{
    std::vector<golden200::RegisteredDeviceBytes> devices;
    for (const RegisteredDevice& device : kRegisteredDevices)
        devices.push_back({device.key, static_cast<uint16_t>(devices.empty() ? 0 : 1), device.device,
                           device.digits, 0, device.comment});
    files["Devices.dat"] = golden200::DevicesFile(devices);
}

void Messages(const Project410Spec& spec, Files& files)
{
    if (!spec.messageSetFiles.empty())
        files[spec.messageSetFiles[0]] = golden200::MessageFile(GeneratedMessages());
    GeneratedFileBytes::SectionLines sections;
    for (const auto& [section, keys] : golden200::MessageDat())
        sections.push_back({section, {keys.begin(), keys.end()}});
    files["Message.dat"] = GeneratedFileBytes::SectionFile(sections);
}
} // namespace

namespace
{
// A polyline's or polygon's points (after the 20-byte figure block, its shape 1 or 2, a zero byte and
// the 16-bit count) stand at y 100 and below, past a popup's last line: on a popup they are raised by
// that much, as the older editor keeps a figure on its screen.
std::string OnPopup(std::string figure)
{
    constexpr size_t kKindByte = 1, kShape = 20, kCount = 22, kFirstY = 26, kPointBytes = 4;
    constexpr uint8_t kPointListKind = 3, kPolyline = 1, kPolygon = 2;
    constexpr int16_t kRaise = kPopupHeight;
    const auto shape = static_cast<uint8_t>(figure[kShape]);
    if (static_cast<uint8_t>(figure[kKindByte]) != kPointListKind || (shape != kPolyline && shape != kPolygon) ||
        figure[kShape + 1] != 0)
        return figure;
    const int points = static_cast<uint8_t>(figure[kCount]) + 1;
    for (int i = 0; i < points; ++i)
    {
        const size_t at = kFirstY + kPointBytes * static_cast<size_t>(i);
        const auto y = static_cast<int16_t>(static_cast<uint8_t>(figure[at]) | static_cast<uint8_t>(figure[at + 1]) << 8);
        const auto raised = static_cast<uint16_t>(y - kRaise);
        figure[at] = static_cast<char>(raised & 0xFF);
        figure[at + 1] = static_cast<char>(raised >> 8);
    }
    return figure;
}

std::string Figures(int rounds, bool popup)
{
    std::string bytes;
    for (int round = 0; round < rounds; ++round)
        for (const golden200::FigureKindRow& row : golden200::EveryFigureKind(FigurePicture()))
            bytes += popup ? OnPopup(row.bytes) : row.bytes;
    return bytes;
}

} // namespace

golden200::TransferFileBytes TransferFileFields(const Project410Spec& spec)
{
    golden200::TransferFileBytes transfer;
    transfer.model = spec.model;
    transfer.projectName = spec.name;
    // The settings' addresses are on the controller's input relays, which count in octal.
    transfer.deviceDigits = true;
    // Beside the golden's two entries that log nothing (mode codes 0 and 3), one in use, sampled by
    // its second address as a word.
    transfer.triggers.push_back({kTriggerInUse, kSampledByWord, 63, 64});
    // The older alarm log page places its popup on a grid of 20 and takes a word of a read-write word
    // device as its first address, and its channel page a word for each alarm word, where the layout's
    // file has 2, 3 and input relays.
    constexpr uint16_t kPopupScreen = 1, kPopupX = 20, kPopupY = 40;
    transfer.alarmValues[0] = kPopupScreen;
    transfer.alarmValues[1] = kPopupX;
    transfer.alarmValues[2] = kPopupY;
    transfer.firstAlarmDevice = kWordDevice;
    transfer.alarmWordDevice = kWordDevice;
    return transfer;
}

std::vector<GeneratedTagPlace> SettingsTagPlaces(const Project410Spec& spec)
{
    using golden200::TransferAddresses;
    const golden200::TransferFileBytes transfer = TransferFileFields(spec);
    std::vector<GeneratedTagPlace> places;
    const auto add = [&places](uint32_t number, GeneratedTagArea area, uint8_t device = kInputRelay)
    { places.push_back({device, 0, PartGoldens200::DeviceDigits(number), area}); };
    // The system addresses stay in the older binary file's settings, which the converted project
    // registers under no settings area, and so does the alarm log's second address, switched off. The
    // first, switched on, is one of the alarm log's control addresses.
    for (uint32_t number : {TransferAddresses::kThirdSystem, TransferAddresses::kFirstSystem,
                            TransferAddresses::kSecondSystem, TransferAddresses::kSecondAlarm})
        add(number, GeneratedTagArea::ProjectFile);
    add(TransferAddresses::kFirstAlarm, GeneratedTagArea::AlarmLogControl, transfer.firstAlarmDevice);
    // A trigger entry is a logging entry: in use, its source and the address that samples it are uses
    // of the logging area; switched off, none of its addresses is.
    for (const golden200::TriggerBytes& trigger : transfer.triggers)
    {
        const GeneratedTagArea area =
            trigger.modeCode == kTriggerInUse ? GeneratedTagArea::LoggingListed : GeneratedTagArea::ProjectFile;
        add(trigger.address, area);
        if (trigger.secondCode != 0)
            add(trigger.secondValue, area);
    }
    // Every bit of an alarm word is a cell of the alarm table, which names the word's address.
    for (const golden200::AlarmWordBytes& word : transfer.words)
        add(word.address, GeneratedTagArea::AlarmChannel, transfer.alarmWordDevice);
    return places;
}

PartGoldens200::OnDevice GeneratedParts()
{
    PartGoldens200::OnDevice parts = {true, kWordDevice};
    parts.alarmScreens = {1, 2, 1};
    parts.noAlarmScreen = 0;
    // the store's picture 7 of 5 x 2 dots first: its picture 3 of one row would give a part one dot high
    parts.displayedPictures = {7, 300, 3};
    // the calendar without a design is an alarm (its address the alarm output), which the older alarm
    // page keeps only with a part of its alarm time: 12 o'clock (the hour's flag and packed value)
    constexpr uint8_t kHourFlag = 0x08, kNoon = 0x12;
    constexpr size_t kHourByte = 2;
    parts.clockAlarmFlags = kHourFlag;
    parts.clockAlarmBytes[kHourByte] = kNoon;
    return parts;
}

std::vector<ConvertedDeviceFile::LostUseRule> LostScreenUses()
{
    const PartGoldens200::OnDevice onWords = GeneratedParts();
    std::vector<ConvertedDeviceFile::LostUseRule> rules;
    // The stored station-and-bit value says the word or its bit; the generated controller is station 0.
    const auto add = [&rules](const char* name, const char* reason, const PartGoldens200::Address& address)
    { rules.push_back({name, reason, address.device, 0, address.number}); };
    const PartGoldens200::TrendChart chart;
    constexpr uint8_t kSingleAddressMode = 2;
    if (chart.mode != kSingleAddressMode)
        add("trend chart single address in modes 0 and 1",
            "the format-2.00 cross references list a trend chart's single address whatever its mode, but the "
            "chart takes it in mode 2 alone; the current chart has no place for it in the other modes (it "
            "stores its source address in mode 2 only), so the converted chart holds none and no screen uses it",
            onWords(chart.single));
    const GaugeGoldens200::BarGraph graph;
    constexpr uint8_t kGraphAddressSwitch = 0x08;
    if ((graph.scaleFlags & kGraphAddressSwitch) == 0 && (GaugeGoldens200::AddressLimitsGraph().scaleFlags & kGraphAddressSwitch) == 0)
        add("bar graph address without its switch",
            "the format-2.00 cross references list a bar graph's own address whatever its scale flags; the "
            "converted graph keeps it as its extra address, switched by the flags' bit 3, and the current "
            "screens register the use of an extra address only while it is switched on",
            onWords(graph.address));
    return rules;
}

int FigureObjects()
{
    int objects = 0;
    for (const golden200::FigureKindRow& row : golden200::EveryFigureKind(FigurePicture()))
        objects += row.objects;
    return objects;
}

namespace
{
// Every part kind a round, each at an anchor of its own; the first two of a round form a part group. A
// part whose rectangle starts left of or above its anchor (the potentiometer's second layer) is anchored
// that far in, so that it starts on the screen, as the older editor keeps every part it places. A popup
// is as small as the largest parts (the trend chart and the alarm log, 200 x 100): there every part
// stands at the popup's corner.
std::vector<golden200::StoredPart> Parts(const std::vector<golden200::PartKindRow>& kinds, int rounds, bool popup)
{
    std::vector<golden200::StoredPart> parts;
    const int rows = static_cast<int>((kinds.size() + kPartsARow - 1) / kPartsARow);
    for (int round = 0; round < rounds; ++round)
        for (size_t i = 0; i < kinds.size(); ++i)
        {
            golden200::StoredPart part = kinds[i].part;
            const int index = static_cast<int>(i);
            const int x = popup ? 0 : 4 + 38 * (index % kPartsARow) + 6 * round;
            const int y = popup ? 0 : 60 + 30 * (index / kPartsARow + rows * round);
            part.anchorX = static_cast<int16_t>(std::max(x, -static_cast<int>(kinds[i].startX)));
            part.anchorY = static_cast<int16_t>(std::max(y, -static_cast<int>(kinds[i].startY)));
            if (i == 0)
                part.groupsBefore = {golden200::PartGroup(2)};
            parts.push_back(part);
        }
    return parts;
}

} // namespace

golden200::ScreenBytes Screen(int kind, int number, int rounds,
                              const std::vector<golden200::PartKindRow>& kinds, bool withinThePopup)
{
    golden200::ScreenBytes screen;
    screen.kind = kind;
    screen.number = static_cast<int16_t>(number);
    screen.width = kind == 1 ? kPopupWidth : kScreenWidth;
    screen.height = kind == 1 ? kPopupHeight : kScreenHeight;
    screen.popupBits = kind == 1 ? kPopupFlags : 0;
    screen.title = kind == 1 ? "Popup" : kind == 2 ? kLibraryTitle : "Main";
    screen.figures = Figures(rounds, kind == 1 && withinThePopup);
    screen.parts = Parts(kinds, rounds, kind == 1 && withinThePopup);
    return screen;
}

std::vector<golden200::StoredMessage> GeneratedMessages()
{
    return {{8, 4, 105, "Pump on"}, {2, 2, 103, "Valve"}, {30, 1, 101, "Tank full"}};
}

void Add(const Project410Spec& spec, Files& files)
{
    ProjectFiles(spec, files);
    ScreenList(spec, files);
    Screens(spec, files);
    PictureStore(spec, files);
    Messages(spec, files);
    DeviceList(files);
}

std::vector<GeneratedDeviceTag> RegisteredDevices()
{
    std::vector<GeneratedDeviceTag> tags;
    for (const RegisteredDevice& device : kRegisteredDevices)
        tags.push_back({0, device.device, PartGoldens200::DeviceDigits(device.digits), 0, device.comment});
    return tags;
}

int BaseScreenObjects(const Project410Spec& spec)
{
    return spec.figureRounds * (FigureObjects() + static_cast<int>(golden200::EveryPartKind().size()));
}

int PopupScreenObjects()
{
    return FigureObjects() + static_cast<int>(golden200::EveryPartKind().size());
}

int LibraryScreenObjects()
{
    return PopupScreenObjects();
}

std::string LibraryScreenFile(const Project410Spec& spec)
{
    return std::string(kLibraryTitle) + "." + spec.libraryScreenExtension;
}

int16_t FigurePicture()
{
    return golden200::GoldenStorePictures()[0].number;
}

std::vector<golden450::GoldenPicture> StorePictures()
{
    // The import hands every picture of the packed file to the picture manager through its working
    // library "Pic_Lib", whatever library the index names for it.
    static const char kImportLibrary[] = "Pic_Lib";
    // the names the rows point at live as long as the program
    static const std::vector<golden200::StorePicture> stored = golden200::GoldenStorePictures();
    std::vector<golden450::GoldenPicture> pictures;
    for (const golden200::StorePicture& picture : stored)
    {
        // The store keeps the bottom row first, as the picture manager takes rows; the manager hands them
        // back top row first: the stored rows turned round, each padded with zeros.
        const size_t pitch = (static_cast<size_t>(picture.width) + 3) / 4 * 4;
        const size_t height = static_cast<size_t>(picture.height);
        std::string rows(picture.storedRows.size(), '\0');
        for (size_t row = 0; row < height; ++row)
            std::copy_n(picture.storedRows.begin() + static_cast<std::ptrdiff_t>(row * pitch),
                        static_cast<size_t>(picture.width),
                        rows.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * pitch));
        pictures.push_back(
            {picture.number, picture.name.c_str(), kImportLibrary, false, picture.width, picture.height, rows});
    }
    return pictures;
}
} // namespace Project200Files
