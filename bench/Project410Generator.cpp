#include "Project410Generator.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>

#include "AlarmParts410Goldens.h"
#include "CIniFile.h"
#include "CommSettings450Golden.h"
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "DataFiles410Goldens.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Figures410Goldens.h"
#include "Goldens230.h"
#include "Goldens240.h"
#include "Goldens260.h"
#include "Goldens270.h"
#include "AlarmParts270Goldens.h"
#include "GraphicParts270Goldens.h"
#include "OperationParts270Goldens.h"
#include "Goldens330.h"
#include "Goldens310.h"
#include "LoggingSettings290Golden.h"
#include "ProjectFile230Golden.h"
#include "ProjectFile240Golden.h"
#include "ProjectFile290Golden.h"
#include "Goldens290.h"
#include "Parts290Goldens.h"
#include "DisplayParts330Goldens.h"
#include "OperationParts330Goldens.h"
#include "LampAndMessageParts410Goldens.h"
#include "Parts410Goldens.h"
#include "LoggingSettings410Golden.h"
#include "LoggingSettings420Golden.h"
#include "LoggingSettings450Golden.h"
#include "ModelTable.h"
#include "NewPartDesign450.h"
#include "ProjectFile410Golden.h"
#include "KeyParts420Golden.h"
#include "PictureFiles410Golden.h"
#include "PictureFiles420Golden.h"
#include "ProjectFile420Golden.h"
#include "ProjectFileGoldenBytes.h"
#include "GeneratedFileBytes.h"
#include "Project200Files.h"
#include "Project220Files.h"
#include "Format450/Serializer450Builds.h"
#include "ArchiveImage.h"
#include "Format470/ScreenRecordClasses.h"
#include "FormatProfile.h"
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"
#include "Records/ButtonsAndCommands/CTimerFileRecord.h"
#include "Records/Figures/CPictureFigureFileRecord.h"
#include "Records/Figures/CTextFigureFileRecord.h"
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenDocumentFixtures.h"
#include "SerializerSeries.h"
#include "Screens410Goldens.h"
#include "SideFiles/MessageBankFile.h"

namespace
{
constexpr int32_t kPictureFigure = 14; // a picture adds its use to the screen's picture list
constexpr uint8_t kPopupFlags = 0x1F;
constexpr int32_t kPrintButton = 526, kPrintCommand = 530;
constexpr int32_t kMultiButton = 535, kMultiFunction = 536;

using Files = std::map<std::string, std::string>;

std::string ScreenFileName(const std::string& prefix, int number, const std::string& extension)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return prefix + digits + "." + extension;
}

std::string FigureArea()
{
    std::string area;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        if (golden.typeCode != kPictureFigure)
            area += golden.bytes;
    return area;
}

const std::vector<golden410::User>& ProjectUsers()
{
    static const std::vector<golden410::User> users = {{"operator", 2, 0x0002, "0123456789ABCDEF"},
                                                       {"admin", 9, 0xFFFF, ""}};
    return users;
}

// The older editors' system page keeps a whole word of a word device in its word fields (the status
// address at 36, the screen number address at 56; 3.10's at 48): the layout goldens name the
// controller's input relays, a bit device, there, which no older editor stores, so the generated files
// name the controller's word device (their tags alike).
constexpr uint8_t kWordDevice = 0x10;
// The panel's own data device, an internal device.
constexpr uint8_t kPanelDataDevice = 0xF0;
// The project's one script, which the parts and the 4.50 and 4.70 project trigger run: the older
// editors offer a trigger only the project's scripts.
constexpr int16_t kScriptOfTheParts = 2;
// The word of the word device the 4.10 alarm log's first address names (one no screen part names).
constexpr uint32_t kAlarmWord410 = 0x190;
// The words of the word device the 4.10 file's logging entries take as the first entry's source and as
// every entry's first optional address (words no other address of the project names): the layout's
// address 100 stays the channel block's.
constexpr uint32_t kLoggingSource410 = 0x188, kLoggingFirstOptional410 = 0x189;
// The log samples the 4.10 file keeps: its three entries in use, six items in all, take 30 bytes a
// sample, and the panel's 235520 bytes of log memory hold beside the other logs at their 1024 entries
// (51328 bytes) at most 6139 of them; the layout's 8944, a new project's for one entry of one item, do
// not fit, and no older editor stores them.
constexpr uint16_t kLogSamples410 = 6000;
// The samples the logging-settings layouts allocate by default, as a new project of the older editor.
constexpr uint16_t kNewProjectsLogSamples = 8944;
// The Seva 4.20 file's two alarm channels, words of the word device (whose numbers the device reads in
// decimal digits: no digit A to F).
constexpr uint32_t kSevaAlarmChannels420[] = {0x196, 0x197};
// The layout's first optional address of every logging entry.
constexpr uint32_t kLayoutFirstOptional = 101;
struct WordField
{
    size_t offset;
    uint32_t word; // a word of the word device that no screen part uses
};
constexpr WordField kWordFields410[] = {{36, 0x180}, {56, 0x181}};
// 3.30 keeps them where 4.10 does; 2.90 its screen number address at 48 as 3.10 does.
constexpr WordField kWordFields310[] = {{48, 0x181}};
// Format 2.60's alarm log first address (address E of its binary project file; 2.30's alike).
constexpr uint32_t kAddressE260 = 0x184;
// The source words of its two logging entries in use (and of format 2.30's).
constexpr uint32_t kLoggingSource260 = 0x185;
// The 4.50 layout's status address at 36 and message languages' switch word at 288: their device bytes
// (each a whole word, bit 255, as the golden holds it).
constexpr size_t kWordDevices450[] = {36, 288};
// Address A1 at 56, the controller tag: the golden's is of device 2, which the Rask controller counts in
// bits, where the System page takes a word; the Rask 4.50 and 4.70 files take the same number of the word
// device.
constexpr size_t kControllerTag450 = 56;

std::string WithWordDevices450(std::string image, bool controllerTagOnWordDevice = false)
{
    for (size_t at : kWordDevices450)
        image[at] = static_cast<char>(kWordDevice);
    if (controllerTagOnWordDevice)
        image[kControllerTag450] = static_cast<char>(kWordDevice);
    return image;
}

// The older alarm log's channel page takes a word of a word device for each alarm channel: the 2.60 and
// 2.30 layout goldens name the input relays, so the generated files put each channel's address (at 8 of
// its 16 bytes) on the word device, as the device file's tags do.
void ChannelsOnWordDevice(std::string& file, size_t firstChannel, size_t channels)
{
    constexpr size_t kChannelBytes = 16, kAddress = 8;
    for (size_t i = 0; i < channels; ++i)
        file[firstChannel + i * kChannelBytes + kAddress] = static_cast<char>(kWordDevice);
}

// A whole word of the word device in place of the reference the layout golden holds there.
template <size_t N> std::string WithWordDevice(std::string image, const WordField (&fields)[N])
{
    for (const WordField& field : fields)
    {
        const std::string reference = ExpectedBytes().U8(kWordDevice).U8(0).U8(0xFF).U8(0).U32(field.word).Bytes();
        image.replace(field.offset, reference.size(), reference);
    }
    return image;
}

void BinaryProjectFile(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.projectFileExtension] =
        WithWordDevice(golden410::ExpectedImage(ProjectUsers(), spec.model), kWordFields410);
}

// The 4.20 layout of the same settings, with the 4.20 values the project-file tests design.
void BinaryProjectFile420(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.projectFileExtension] = WithWordDevice(
        golden420::ExpectedImage(ProjectUsers(), spec.model, golden420::Values420(),
                                 spec.raskTrailingSection420 ? golden420::Trailing::WholeBlock
                                                             : golden420::Trailing::Counted),
        kWordFields410);
}

// The font kind of the model's message texts, which a message switch's texts from messages take: a
// colour panel's wide texts (text kind 1) are of kind 1, a plain panel's of kind 2.
uint8_t MessageFontKindOf(const Project410Spec& spec)
{
    constexpr uint8_t kPlainPanelMessageFontKind = 2, kColourPanelMessageFontKind = 1;
    return spec.panelTextKind == 0 ? kPlainPanelMessageFontKind : kColourPanelMessageFontKind;
}

// The goldens' edge values that the older editor's pages refuse, given values those pages take: the
// calendar's clock address drives its alarm output, a bit; the meter's zones rise within its range of -2
// to 100, the last ending at its maximum; the option words of the numeric display and input are message
// numbers and their data-over outputs bits; the unsigned display and the hexadecimal input have the
// lower limit 0, and that input of 16 bits keeps four digits; the trend chart's pens name log items from 1
// to 128.
void TakeEditorValues410(golden410::PartGolden& part)
{
    constexpr uint8_t kPanelFont = 1, kClockBit = 0, kOutputBit = 0, kHexadecimal16Digits = 4;
    constexpr int16_t kMessageNumber = 5;
    constexpr int32_t kUnsignedLowest = 0;
    constexpr char kClockBitText[] = "D 00500.00";
    switch (part.typeCode)
    {
    case TYPE_CALENDAR:
        part.bytes = golden410::CalendarGolden(false, kWordDevice, kPanelFont, kClockBit);
        part.mainAddress = kClockBitText;
        break;
    case TYPE_METER: part.bytes = golden410::MeterGolden(false, kWordDevice, {10, 40, 100}); break;
    case TYPE_NUM_DISPLAY:
        part.bytes = golden410::NumDisplayGolden(false, kWordDevice, kMessageNumber, kUnsignedLowest, kOutputBit);
        break;
    case TYPE_NUM_INPUT:
        part.bytes = golden410::NumInputGolden(false, kWordDevice, kHexadecimal16Digits, kMessageNumber, kOutputBit,
                                               kUnsignedLowest);
        break;
    case TYPE_TREND_CHART: part.bytes = golden410::TrendChartGolden(kWordDevice, {1, 2, 3}); break;
    default: break;
    }
}

// Every part kind the goldens hold, once: each list of kinds joins here. The Rask screen-object
// library makes the print button and the print command by type code only, so a stored one makes no
// object and a Rask project's screens hold none.
std::vector<golden410::PartGolden> PartArea(bool withPrintParts = false)
{
    const std::vector<std::vector<golden410::PartGolden>> lists = {
        golden410::DisplayPartGoldens(), golden410::LampAndMessagePartGoldens(), golden410::OperationPartGoldens()};
    std::vector<golden410::PartGolden> parts;
    for (const std::vector<golden410::PartGolden>& list : lists)
        for (const golden410::PartGolden& part : list)
            if (withPrintParts || (part.typeCode != kPrintButton && part.typeCode != kPrintCommand))
            {
                parts.push_back(part);
                TakeEditorValues410(parts.back());
            }
    return parts;
}

// The 4.20 parts: those of 4.10, the message switch's texts in the font kind of the model's message
// texts; a Seva project's with the print parts, which the Seva screen-object library makes, in the
// Seva build's key and print records (a part not laid out as the goldens lay it out leaves the
// screens without parts, which the comparison then reports).
std::vector<golden410::PartGolden> PartArea420(const Project410Spec& spec)
{
    std::vector<golden410::PartGolden> parts = PartArea(spec.sevaRecords420);
    for (golden410::PartGolden& part : parts)
        if (part.typeCode == TYPE_MESSAGE_SWITCH)
            part.bytes = golden410::MessageSwitchGolden(3, 1, MessageFontKindOf(spec));
    if (spec.sevaRecords420 && !golden420::SevaOperationParts(parts))
        parts.clear();
    return parts;
}

// The 2.00 and 2.20 folders lay their screens out apart, at the size of their 320 x 240 panels.
bool TakesModelSize(const Project410Spec& spec)
{
    return spec.format != 200 && spec.format != 220;
}

// A base screen is as large as the model's panel, as the older editor made it (320 x 240 for a model
// the table does not know).
SIZE BaseScreenSize(const Project410Spec& spec)
{
    const ModelRow* model = TakesModelSize(spec) ? FindModel(spec.model) : nullptr;
    return model != nullptr && model->panelWidth > 0 ? SIZE{model->panelWidth, model->panelHeight} : SIZE{320, 240};
}

// The golden parts are laid out for a 320 x 240 screen: the n-th anchored at (10 + 8 (n mod 30), 20 + 4 (n
// mod 40)), the widest 200 dots wide. A lower screen keeps them in one row of twelve columns, so that each
// stays on it, as the older editor keeps every part it places.
bool IsLowScreen(const Project410Spec& spec)
{
    constexpr int kGoldenHeight = 240;
    return BaseScreenSize(spec).cy < kGoldenHeight;
}

golden410::PartGrid PartGridOf(const Project410Spec& spec)
{
    golden410::PartGrid grid;
    if (IsLowScreen(spec))
    {
        grid.columns = 12;
        grid.rows = 1;
    }
    return grid;
}

// The alarm list display and the alarm log are 200 x 120 in the goldens, higher than a 100-dot screen: there
// they take the screen's height below their row (80 dots), their list areas ending on the last whole row of
// 16 dots and 3 between that fits (three rows below the list's head, two below the log's title of two
// lines). Their layout block's size words and their list area's bottom change; every other byte stays.
constexpr uint16_t kGoldenAlarmPartHeight = 120, kLowAlarmPartHeight = 80;
constexpr int16_t kLowAlarmListBottom = 24 + 1 + 16 + 3 * 19, kLowAlarmLogBottom = 24 + 1 + 32 + 2 * 19;
// A part group's marker (kind 100), which holds an alarm list display where the screens keep one.
constexpr int32_t kPartGroupMarker = 100;

void SetWord(std::string& bytes, size_t at, uint16_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

golden410::PartGolden LoweredAlarmPart(golden410::PartGolden part, int16_t listBottom)
{
    constexpr uint16_t kGoldenWidth = 200;
    const std::string size = ExpectedBytes().U16(kGoldenWidth).U16(kGoldenAlarmPartHeight).Bytes();
    const size_t at = part.bytes.find(size);
    if (at == std::string::npos)
        return part;
    SetWord(part.bytes, at + 2, kLowAlarmPartHeight);
    constexpr uint32_t kBottomInRect = 6;
    for (uint32_t rect : part.screenRects)
        SetWord(part.bytes, rect + kBottomInRect, static_cast<uint16_t>(listBottom));
    return part;
}

std::vector<golden410::PartGolden> PartsForScreen(const Project410Spec& spec, std::vector<golden410::PartGolden> parts)
{
    if (!IsLowScreen(spec))
        return parts;
    for (golden410::PartGolden& part : parts)
        if (part.typeCode == TYPE_ALARM_LOG)
            part = LoweredAlarmPart(part, kLowAlarmLogBottom);
        else if (part.typeCode == TYPE_ALARM_LIST_DISPLAY || part.typeCode == kPartGroupMarker)
            part = LoweredAlarmPart(part, kLowAlarmListBottom);
    return parts;
}

// Each base screen holds every figure kind but the picture, then the parts given, as many rounds as asked.
void BaseScreensOf(const std::vector<golden410::PartGolden>& kinds, const Project410Spec& spec, Files& files)
{
    std::string figures;
    std::vector<golden410::PartGolden> parts;
    for (int round = 0; round < spec.figureRounds; ++round)
    {
        figures += FigureArea();
        parts.insert(parts.end(), kinds.begin(), kinds.end());
    }
    parts = PartsForScreen(spec, parts);
    for (int number = 1; number <= spec.baseScreens; ++number)
        files[ScreenFileName(spec.basePrefix, number, spec.screenExtension)] =
            golden410::BaseScreenOfParts(figures, parts, static_cast<int16_t>(number), PartGridOf(spec));
}

void BaseScreens(const Project410Spec& spec, Files& files)
{
    BaseScreensOf(PartArea(), spec, files);
}

void BaseScreens420(const Project410Spec& spec, Files& files)
{
    BaseScreensOf(PartArea420(spec), spec, files);
}

// The operation parts as a Seva 4.20 library screen stores them, in the Seva build's key and print
// records, each keeping the security groups 1 and 2; none when they are not laid out as the goldens are.
std::vector<golden410::PartGolden> LibraryParts420()
{
    std::vector<golden410::PartGolden> parts = golden410::LibraryOperationPartGoldens({1, 2});
    if (!golden420::SevaOperationParts(parts))
        parts.clear();
    return parts;
}

// The Seva 4.20 library screen holds one round of the base screens' figures and the operation parts in
// the library layout of the 4.10 documents, which the 4.20 ones read, of version 4.20, with its two
// security groups named.
void LibraryScreen420(const Project410Spec& spec, Files& files)
{
    if (!spec.sevaRecords420)
        return;
    golden410::LibraryContents contents;
    contents.figureArea = FigureArea();
    contents.parts = LibraryParts420();
    contents.groups = {{1, "OPERATORS"}, {2, "SERVICE"}};
    contents.minorVersion = 0x20;
    files[Project410Generator::LibraryScreenFile(spec)] = golden410::LibraryScreenOf(contents);
}

// The golden recipe file with a block whose addresses the generated controller takes: of type 1 (the first
// block address alone required), on the word of device 1 numbered 0x10. The golden's type 3 requires a
// second address it does not name, and its first, 10, is no number of the input relays' octal digits, so
// the device manager refuses it wherever no tag file holds it already.
std::string GeneratedRecipeFile()
{
    constexpr size_t kBlock = 12, kSecondModeWord = kBlock + 4, kFirstAddressNumber = kBlock + 8 + 4;
    std::string bytes = golden410::RecipeFile();
    bytes[kSecondModeWord] = bytes[kSecondModeWord + 1] = 0;
    bytes[kFirstAddressNumber] = 0x10;
    return bytes;
}

void RecipeFile(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.recipeExtension] = GeneratedRecipeFile();
}

// The script the parts run (the script command's 2). An older editor stores only a script it compiled:
// given a text, it holds that text and the code the installed compiler makes of it (its signature, the
// compile kind of a script, the count of bracketed references, the text), which a load compiles again
// byte for byte; without (the default), the layout golden's script of no text and no code.
golden410::ScriptGolden MixScript(const char* text = "", uint32_t references = 0)
{
    if (*text == '\0')
        return {kScriptOfTheParts, "Mix", 4, 1, std::string(), ""};
    const std::string code = ExpectedBytes()
                                 .Raw(std::string(SCRIPT_CODE_SIGNATURE, 4))
                                 .U32(COMPILE_KIND_SCRIPT)
                                 .U32(references)
                                 .Raw(text)
                                 .Bytes();
    return {kScriptOfTheParts, "Mix", 4, 1, code, text};
}

// A text of no address, for the formats whose script keeps no device lines.
constexpr char kMixText[] = "Mix = Mix + 1;";

void ScriptCodeFile(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.scriptExtension] = golden410::ScriptCodeFile({MixScript(kMixText)});
}

// Format 2.90's: the script refers to the device line its "Script.dat" names (D100), which keeps its
// address; as the golden's, the code file lists no used address.
void ScriptCodeFile290(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.scriptExtension] =
        golden410::ScriptCodeFile({MixScript("Mix = [D100] * 2;", 1)});
}

// Format 2.60's: the script the parts run using address A of the binary project file (device 1, word
// 0x24), which its "Script.dat" names and its text refers to by that line's text: a compile keeps the
// line's address for the reference of its name.
void ScriptCodeFile260(const Project410Spec& spec, Files& files)
{
    golden410::ScriptGolden script = MixScript("Mix = [Mix level] * 2;", 1);
    script.addresses = ExpectedBytes().TagRef(1, 0, 0, 0x24).Bytes();
    files[spec.name + "." + spec.scriptExtension] = golden410::ScriptCodeFile({script});
}

// A communication settings file with the host link moved from SERIAL1 to the Ethernet port: the
// project's host protocol is a network one, under which the older pages take the host link away from
// SERIAL1 (which then serves nothing) and offer the Ethernet port the host link or nothing, so neither
// the layouts' SERIAL1 on the host nor their Ethernet port's printer or no use is one an older project
// holds. Each port's 16-byte index block (code, use, switch, its record's offset, the end of its use's
// data) follows the file's first word; the Ethernet port takes the host link's data SERIAL1's names.
std::string HostLinkOnEthernet(std::string file)
{
    constexpr size_t kFirstBlock = 4, kBlockBytes = 16, kRecordOffset = 8, kDataEnd = 12;
    constexpr uint16_t kSerial1Code = 0, kEthernetCode = 3, kNoUse = 0, kHostUse = 1;
    const auto word = [&file](size_t at)
    {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(file[at + i])) << (8 * i);
        return value;
    };
    const size_t serial1 = kFirstBlock + kSerial1Code * kBlockBytes;
    const size_t ethernet = kFirstBlock + kEthernetCode * kBlockBytes;
    const uint32_t hostData = word(serial1 + kDataEnd);
    const uint32_t serial1Record = word(serial1 + kRecordOffset), ethernetRecord = word(ethernet + kRecordOffset);
    file.replace(serial1, kBlockBytes, golden410::CommIndex(kSerial1Code, kNoUse, 1, serial1Record, 0));
    file.replace(ethernet, kBlockBytes, golden410::CommIndex(kEthernetCode, kHostUse, 1, ethernetRecord, hostData));
    return file;
}

// The communication settings file of the project's own values, its host link on the Ethernet port.
std::string CommSettingsFileOfOwnUses(const golden410::CommPanel& panel)
{
    return HostLinkOnEthernet(golden410::CommSettingsFileOfOwnValues(panel));
}

void CommSettingsFile(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.commSettingsExtension] = CommSettingsFileOfOwnUses(spec.commPanel);
}

void CommSettingsFile420(const Project410Spec& spec, Files& files)
{
    golden410::CommPanel panel = spec.commPanel;
    panel.fixedFirstCode = 6;
    files[spec.name + "." + spec.commSettingsExtension] = CommSettingsFileOfOwnUses(panel);
}

// The logging entries, alarm groups and texts the project's description holds (LoggingLayout gives them all).
void LoggingSettingsFile(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.loggingExtension] =
        golden410::LoggingSettingsFile(Project410Generator::Logging(spec));
}

// The Seva 4.20 logging-settings file keeps each output's record and file names in its entries: the
// Seva project holds the designed settings of that layout's golden, in the project's name and format,
// with the log samples a new project of the older editor allocates (the golden's designed 0 is none,
// which the trend channels' OK then asks to allocate).
void LoggingSettingsFile420(const Project410Spec& spec, Files& files)
{
    if (!spec.sevaRecords420)
        return LoggingSettingsFile(spec, files);
    golden420::LoggingShape shape;
    shape.project = spec.name;
    shape.version = "4.2000";
    shape.sampleCount = kNewProjectsLogSamples;
    // The older device log sheet takes a word as a channel's source: the golden names device 1's D100
    // (an input relay of the controller) there.
    shape.otherDevices[100] = {kWordDevice, 255, kLoggingSource410};
    // The older alarm log page takes a word for each word channel: the golden's two name none.
    for (uint32_t channel : kSevaAlarmChannels420)
        shape.channelAddresses.push_back({kWordDevice, 255, channel});
    const std::map<uint32_t, std::string> texts = spec.uiTexts;
    shape.uiText = [texts](uint32_t number)
    {
        const auto found = texts.find(number);
        return found != texts.end() ? found->second : "text " + std::to_string(number);
    };
    files[spec.name + "." + spec.loggingExtension] = golden420::LoggingSettingsFile(shape);
}

// A bitmap of a text in its own font: the measures and bits are the file's, the font block holds the
// logical font (height, width, weight at bytes 0, 4 and 8; italic, pitch and family, character set
// at 12 to 14; character spacing and line spacing at 16 and 17), the face name follows the text.
void AddOwnFont(BankMessage& message)
{
    constexpr uint16_t kWidth = 24;
    constexpr uint16_t kHeight = 16;
    message.bits.assign(kWidth / 8 * kHeight, 0);
    for (size_t i = 0; i < message.bits.size(); ++i)
        message.bits[i] = static_cast<uint8_t>(0x81 + i);
    const auto size = static_cast<uint32_t>(message.bits.size());
    message.bitmapHeader = {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), 0, 0, kWidth, 0, kHeight,
                            0, 0, 2, 0, 0};
    message.fontBlock = {};
    message.fontBlock[0] = 16;  // height
    message.fontBlock[4] = 8;   // width
    message.fontBlock[8] = 0xBC; // weight 700
    message.fontBlock[9] = 0x02;
    message.fontBlock[12] = 1;  // italic
    message.fontBlock[13] = 34; // pitch and family
    message.fontBlock[14] = 0;  // character set
    message.fontBlock[16] = 1;  // character spacing
    message.fontBlock[17] = 2;  // line spacing
    message.faceName = "Arial";
}

// One file per text set the database names, through the set-file layout the reader uses, its own-font
// texts with a font block of that size (20, or 2.60's 16 without the spacings).
void MessageSetFilesOf(const Project410Spec& spec, Files& files, uint32_t fontBlockSize)
{
    const std::vector<std::string> names = Project410Generator::MessageSetNames();
    for (size_t set = 0; set < spec.messageSetFiles.size() && set < names.size(); ++set)
    {
        std::vector<BankMessage> messages;
        for (const GeneratedMessage& generated : Project410Generator::Messages())
        {
            if (generated.set != static_cast<int>(set))
                continue;
            BankMessage message;
            message.number = generated.number;
            message.colourCode = generated.colourCode;
            message.text = generated.text.c_str();
            message.bitmap = generated.ownFont;
            message.fontCode = generated.ownFont ? spec.windowsFontCode : spec.panelFontCode;
            if (generated.ownFont)
                AddOwnFont(message);
            messages.push_back(message);
        }
        const std::vector<uint8_t> bytes =
            MessageBankFile::Build(static_cast<int32_t>(set), names[set].c_str(), messages, fontBlockSize);
        files[spec.messageSetFiles[set]] = std::string(bytes.begin(), bytes.end());
    }
}

void MessageSetFiles(const Project410Spec& spec, Files& files)
{
    MessageSetFilesOf(spec, files, 20);
}

void MessageSetFiles260(const Project410Spec& spec, Files& files)
{
    MessageSetFilesOf(spec, files, 16);
}

using GeneratedFileBytes::SectionFile;
using SectionLines = GeneratedFileBytes::SectionLines;

// Format 2.90's "Script.dat" beside the script code file of ScriptCodeFile: the one script's section
// (its number 2, no use) with the device line of the address its text names, D100 on the generated
// controller's word device in the format's six fields (station, device, address, bit, further words,
// text).
void ScriptDataFile290(const Project410Spec&, Files& files)
{
    files["Script.dat"] = SectionFile({{"SSG", {{"SC", "1"}}},
                                       {"S1", {{"SID", "2"}, {"OC", "0"}, {"DC", "1"}, {"DEV1", "0,16,256,255,0,D100"}}}});
}

// Format 2.80's "Script.dat" in the 4.10 keys (the count "SSG" in section "SC") beside the script code
// file of ScriptCodeFile260: the one script's section with the device line its text refers to by name
// (device 1, word 0x24) in the 4.10 line's seven fields (station, device, address, bit, further words,
// text, kind), which alone gives the compile the name's address.
void ScriptDataFile280(const Project410Spec&, Files& files)
{
    files["Script.dat"] = SectionFile({{"SC", {{"SSG", "1"}}},
                                       {"S1", {{"SID", "2"}, {"OC", "0"}, {"DC", "1"}, {"DEV1", "0,1,36,255,0,Mix level,1"}}}});
}

// Format 2.70's "Script.dat" (which 3.10 keeps) beside the script code file of ScriptCodeFile260: the one
// script's section with the device line its text refers to by name (device 1, word 0x24) in the format's
// five fields (station, device, address, bit, text).
void ScriptDataFile270(const Project410Spec&, Files& files)
{
    files["Script.dat"] = SectionFile({{"SSG", {{"SC", "1"}}},
                                       {"S1", {{"SID", "2"}, {"OC", "0"}, {"DC", "1"}, {"DEV1", "0,1,36,255,Mix level"}}}});
}

// Format 2.60's "Script.dat": the script the parts run with one device entry in the format's line
// (device, address, bit, text), address A of the binary project file.
void ScriptData260(const Project410Spec&, Files& files)
{
    files["Script.dat"] = SectionFile({{"SSG", {{"SC", "1"}}},
                                       {"S1", {{"SID", "2"}, {"OC", "0"}, {"DC", "1"}, {"DEV1", "1,36,255,Mix level"}}}});
}

// A 2.90 popup holds a round of the base screens' parts, laid out as on them, which the layout golden's
// 200 x 100 popup cannot hold: it takes the model's size, as an older editor's popup may.
bool PopupsTakeModelSize(const Project410Spec& spec)
{
    return spec.format == 290 && TakesModelSize(spec);
}

// The screen file's header keeps its width and height as 16-bit words at bytes 4 and 6.
void SetScreenSize(Files& files, const std::string& name, SIZE size)
{
    constexpr size_t kWidthByte = 4, kHeightByte = 6;
    const auto file = files.find(name);
    if (file == files.end() || file->second.size() < kHeightByte + 2)
        return;
    std::string& bytes = file->second;
    bytes[kWidthByte] = static_cast<char>(size.cx & 0xFF);
    bytes[kWidthByte + 1] = static_cast<char>((size.cx >> 8) & 0xFF);
    bytes[kHeightByte] = static_cast<char>(size.cy & 0xFF);
    bytes[kHeightByte + 1] = static_cast<char>((size.cy >> 8) & 0xFF);
}

// The base screens the goldens lay out at 320 x 240 take the model's size, and the popups that hold
// the base screens' parts too.
void BaseScreensOfModelSize(const Project410Spec& spec, Files& files)
{
    if (!TakesModelSize(spec))
        return;
    const SIZE size = BaseScreenSize(spec);
    for (int number = 1; number <= spec.baseScreens; ++number)
        SetScreenSize(files, ScreenFileName(spec.basePrefix, number, spec.screenExtension), size);
    if (PopupsTakeModelSize(spec))
        for (int i = 0; i < spec.popupScreens; ++i)
            SetScreenSize(files, ScreenFileName(spec.popupPrefix, spec.baseScreens + 1 + i, spec.screenExtension),
                          size);
}

// Format 2.40 keeps the folder of 2.30: its screen list, screens' objects and picture uses.
bool KeepsDesign230(int format)
{
    return format == 230 || format == 240;
}

// "Screens.dat" as a 4.10 save leaves it ("SCR" with the count and groups, "T<g>" with each group's
// count and stored kind, 1 base and 7 popup, "T<g>-<n>" with each screen's keys in the list's order),
// its counters not yet counted: the open's rebuild writes the list anew from the screen files.
void ScreenList(const Project410Spec& spec, Files& files)
{
    // a 2.30 or 2.40 list keeps no font, title-text or file-name keys
    const bool fontKeys = !KeepsDesign230(spec.format);
    const char* const counters[] = {"SD",   "CVD",  "CVT",  "COOS",  "CSS", "CPM", "CLD", "CND", "CALD", "CALGD", "CCIAE",
                                    "CICI", "CINI", "CIND", "CNIAE", "CP",  "CPA", "CRD", "CWD", "CTD",  "CTS"};
    SectionLines sections = {{"SCR", {{"SC", std::to_string(spec.baseScreens + spec.popupScreens)}, {"STC", "2"}}}};
    const struct
    {
        int first, count;
        const char *storedKind, *title, *width, *height;
    } groups[] = {{1, spec.baseScreens, "1", "MAIN", "", ""},
                  {spec.baseScreens + 1, spec.popupScreens, "7", "AB", "200", "100"}};
    const SIZE base = BaseScreenSize(spec);
    const std::string baseWidth = std::to_string(base.cx), baseHeight = std::to_string(base.cy);
    for (int g = 0; g < 2; ++g)
    {
        const std::string group = "T" + std::to_string(g + 1);
        sections.push_back({group, {{"C", std::to_string(groups[g].count)}, {"STV", groups[g].storedKind}}});
        for (int i = 0; i < groups[g].count; ++i)
        {
            const int number = groups[g].first + i;
            std::vector<std::pair<std::string, std::string>> keys = {
                {"SNO", std::to_string(number)}, {"ST", groups[g].title}, {"ZF", "1"},
                {"Width", g == 0 || PopupsTakeModelSize(spec) ? baseWidth : groups[g].width},
                {"Height", g == 0 || PopupsTakeModelSize(spec) ? baseHeight : groups[g].height}};
            if (fontKeys)
                keys.insert(keys.end(), {{"Font", "0"}, {"UTB", "0"}, {"TEXTID", "0"}});
            for (const char* counter : counters)
                if ((spec.format != 270 && spec.format != 260 && !KeepsDesign230(spec.format)) ||
                    std::string(counter) != "CVT") // 2.70, 2.60, 2.30 and 2.40 keep no CVT count
                    keys.push_back({counter, "0"});
            keys.push_back({"VPN", ""});
            keys.push_back({"CPT", "0"});
            if (fontKeys)
                keys.push_back({"SFN", Project410Generator::ScreenFile(spec, number)});
            sections.push_back({group + "-" + std::to_string(i + 1), keys});
        }
    }
    files[Project410Generator::ScreensFileName()] = SectionFile(sections);
}

// "PSec.dat": the groups the project file's user list names ("GRP"/"GC", then "G<n>" with "GD" the
// number, name, 0 and 0, and "OC" the members), none of them with members yet: the rebuild gives
// them the uses the screens make.
void SecurityGroupsFile(const Project410Spec& spec, Files& files)
{
    const std::vector<GeneratedGroup> groups = Project410Generator::SecurityGroups(spec);
    SectionLines sections = {{"GRP", {{"GC", std::to_string(groups.size())}}}};
    for (size_t g = 0; g < groups.size(); ++g)
        sections.push_back({"G" + std::to_string(g + 1),
                            {{"GD", std::to_string(groups[g].number) + "," + groups[g].name + ",0,0"}, {"OC", "0"}}});
    files["PSec.dat"] = SectionFile(sections);
}

// The tags of the project file's, the logging settings' and the recipes' addresses (device, station,
// bit, address; bit 255 a word), as the
// tag information document lays out a device's tag: hexadecimal device and address, decimal port
// and bit.
struct GeneratedTag
{
    const char* name;
    uint8_t device;
    uint8_t station;
    uint8_t bit;
    uint32_t address;
    GeneratedTagArea area;
    bool internalDevice; // kept in the internal device's file ".Qen.tag"
};
using Area = GeneratedTagArea;
// The project file's address at byte 36 is switched off (byte 34 is not 2), those at 56 and 80 are
// always in use; all three are system addresses, which the converted project registers switched on or
// off.
const GeneratedTag kTags[] = {{"Setpoint", kWordDevice, 0, 255, 0x180, Area::SystemAddressOff, false},
                              {"Screen word", kWordDevice, 0, 255, 0x181, Area::SystemAddress, false},
                              {"Counter", 1, 1, 255, 0x55, Area::SystemAddress, false},
                              // the logging entry's source and first optional address
                              {"Log source", 1, 0, 255, 100, Area::LoggingListed, false},
                              {"Log first", 1, 0, 255, 101, Area::LoggingUnlisted, false},
                              // a word of the panel's own data device (number F0)
                              {"Panel value", kPanelDataDevice, 0, 255, 0x10, Area::None, true},
                              // the address of "Counter" on another station: a tag of its own
                              {"Other station", 1, 0, 255, 0x55, Area::None, false},
                              // an address the input relays (octal digits) refuse: kept as stored
                              {"Refused", 1, 0, 255, 0x59, Area::None, false},
                              // the recipe file's block address and its entry's (GeneratedRecipeFile)
                              {"Recipe block", 1, 0, 255, 0x10, Area::Recipe, false},
                              {"Recipe entry", 1, 1, 4, 20, Area::Recipe, false}};
// The further addresses of the logging settings (Project410Generator::LoggingLayout); "Alarm group" is
// the address of every alarm channel of a layout without addresses of their own, unused here.
const GeneratedTag kLoggingTags[] = {{"Alarm group", 1, 0, 255, 102, Area::None, false},
                                     {"Event source", 1, 0, 255, 103, Area::LoggingListed, false},
                                     {"Event bit", 1, 0, 255, 96, Area::LoggingUnlisted, false},
                                     {"Word source", 1, 0, 255, 97, Area::LoggingListed, false},
                                     {"Event word", 1, 0, 255, 98, Area::LoggingUnlisted, false},
                                     {"Log eighth", 1, 0, 255, 112, Area::LoggingUnlisted, false},
                                     {"Log value 1", 1, 0, 255, 113, Area::LoggingUnlisted, false},
                                     {"Log ninth", 1, 0, 255, 114, Area::LoggingUnlisted, false},
                                     {"Log value 2", 1, 0, 255, 115, Area::LoggingUnlisted, false},
                                     {"Log value 3", 1, 0, 255, 116, Area::LoggingUnlisted, false},
                                     {"Log tenth", 1, 0, 255, 117, Area::LoggingUnlisted, false},
                                     {"Log list", 1, 0, 255, 99, Area::TrendSharedBit, false},
                                     {"Operation log", kPanelDataDevice, 0, 1, 118, Area::OperationLog, true},
                                     {"Operation log mode", kPanelDataDevice, 0, 0, 119, Area::OperationLog, true},
                                     {"Log fifth", 1, 0, 255, 64, Area::LoggingListed, false},
                                     {"Log sixth", 1, 0, 255, 65, Area::LoggingUnlisted, false},
                                     {"Log seventh", 1, 0, 255, 66, Area::LoggingUnlisted, false},
                                     {"Log second", 1, 0, 255, 67, Area::LoggingUnlisted, false},
                                     {"Log third", 1, 0, 255, 68, Area::LoggingUnlisted, false},
                                     {"Log fourth", 1, 0, 255, 69, Area::LoggingUnlisted, false},
                                     // the alarm channels' own addresses (golden410::ChannelAddress)
                                     {"Alarm 1.1", 1, 0, 255, 0x200, Area::AlarmChannel, false},
                                     {"Alarm 1.2", 1, 0, 255, 0x201, Area::AlarmChannel, false},
                                     {"Alarm 1.3", 1, 0, 255, 0x202, Area::AlarmChannel, false},
                                     {"Alarm 1.4", 1, 0, 255, 0x203, Area::AlarmChannel, false},
                                     {"Alarm 1.5", 1, 0, 255, 0x204, Area::AlarmChannel, false},
                                     {"Alarm 1.6", 1, 0, 255, 0x205, Area::AlarmChannel, false},
                                     {"Alarm 1.7", 1, 0, 255, 0x206, Area::AlarmChannel, false},
                                     {"Alarm 1.8", 1, 0, 255, 0x207, Area::AlarmChannel, false},
                                     {"Alarm 1.9", 1, 0, 255, 0x210, Area::AlarmChannel, false},
                                     {"Alarm 1.10", 1, 0, 255, 0x211, Area::AlarmChannel, false},
                                     {"Alarm 1.11", 1, 0, 255, 0x212, Area::AlarmChannel, false},
                                     {"Alarm 1.12", 1, 0, 255, 0x213, Area::AlarmChannel, false},
                                     {"Alarm 1.13", 1, 0, 255, 0x214, Area::AlarmChannel, false},
                                     {"Alarm 1.14", 1, 0, 255, 0x215, Area::AlarmChannel, false},
                                     {"Alarm 1.15", 1, 0, 255, 0x216, Area::AlarmChannel, false},
                                     {"Alarm 1.16", 1, 0, 255, 0x217, Area::AlarmChannel, false},
                                     {"Alarm 2.1", 1, 0, 255, 0x240, Area::AlarmChannel, false},
                                     {"Alarm 2.2", 1, 0, 255, 0x241, Area::AlarmChannel, false},
                                     {"Alarm 2.3", 1, 0, 255, 0x242, Area::AlarmChannel, false},
                                     {"Alarm 2.4", 1, 0, 255, 0x243, Area::AlarmChannel, false},
                                     {"Alarm 2.5", 1, 0, 255, 0x244, Area::AlarmChannel, false},
                                     {"Alarm 2.6", 1, 0, 255, 0x245, Area::AlarmChannel, false},
                                     {"Alarm 2.7", 1, 0, 255, 0x246, Area::AlarmChannel, false},
                                     {"Alarm 2.8", 1, 0, 255, 0x247, Area::AlarmChannel, false},
                                     {"Alarm 2.9", 1, 0, 255, 0x250, Area::AlarmChannel, false},
                                     {"Alarm 2.10", 1, 0, 255, 0x251, Area::AlarmChannel, false},
                                     {"Alarm 2.11", 1, 0, 255, 0x252, Area::AlarmChannel, false},
                                     {"Alarm 2.12", 1, 0, 255, 0x253, Area::AlarmChannel, false},
                                     {"Alarm 2.13", 1, 0, 255, 0x254, Area::AlarmChannel, false},
                                     {"Alarm 2.14", 1, 0, 255, 0x255, Area::AlarmChannel, false},
                                     {"Alarm 2.15", 1, 0, 255, 0x256, Area::AlarmChannel, false},
                                     {"Alarm 2.16", 1, 0, 255, 0x257, Area::AlarmChannel, false},
                                     // (LoggingAddressesOfTheirDevices: a word, a bit and two words of
                                     // the panel's own data device)
                                     {"Alarm log 1", kWordDevice, 0, 255, kAlarmWord410, Area::AlarmLogControl, false},
                                     {"Alarm log 2", 1, 0, 255, 0x301, Area::AlarmLogControl, false},
                                     {"Alarm log 3", kPanelDataDevice, 0, 255, 0x302, Area::AlarmLogControl, true},
                                     {"Alarm log 4", kPanelDataDevice, 0, 255, 0x303, Area::AlarmLogControl, true},
                                     {"Alarm log 5", 1, 0, 255, 0x304, Area::AlarmLogExtra, false}};

// A 4.50 folder's tags: the addresses of its project file and logging settings (the logging entry's
// source, which the project file names too, the message format's switch, the alarm groups' address, the
// general block's addresses and the operation log's mode address), a word of no use, the panel's own
// data word and the recipes' addresses.
const GeneratedTag kTags450[] = {{"Setpoint", 1, 2, 255, 0x100, Area::None, false},
                                 {"Log source", kWordDevice, 0, 255, 100, Area::LoggingListed, false},
                                 {"Message switch", kWordDevice, 0, 255, 7, Area::MessageDefaults, false},
                                 // (LoggingAddressesOfTheirDevices450: a word and two bits of the
                                 // panel's own data device)
                                 {"Alarm group", kWordDevice, 0, 255, 102, Area::AlarmChannel, false},
                                 {"Log list", 1, 0, 255, 99, Area::TrendSharedBit, false},
                                 {"Operation log", kPanelDataDevice, 0, 1, 118, Area::OperationLog, true},
                                 {"Operation log mode", kPanelDataDevice, 0, 0, 119, Area::OperationLog, true},
                                 {"Panel value", kPanelDataDevice, 0, 255, 0x10, Area::None, true},
                                 // the recipe file's block address and its entry's (GeneratedRecipeFile)
                                 {"Recipe block", 1, 0, 255, 0x10, Area::Recipe, false},
                                 {"Recipe entry", 1, 1, 4, 20, Area::Recipe, false}};

// The first logging entry's source, a word of the word device, in the 4.10 logging file and the Seva 4.20 one.
const GeneratedTag kLogWordTag = {"Log word", kWordDevice, 0, 255, kLoggingSource410, Area::LoggingListed, false};
// The addresses of the Seva 4.20 logging settings (golden420::LoggingSettingsFile): the entry's source on
// the word device, its fifth and sixth address switches, its two alarm channels' words.
const GeneratedTag kSevaLoggingTags420[] = {
    kLogWordTag,
    {"Log fifth", 1, 0, 255, 101, Area::LoggingListed, false},
    {"Log sixth", 1, 0, 255, 102, Area::LoggingUnlisted, false},
    {"Alarm channel 1", kWordDevice, 0, 255, kSevaAlarmChannels420[0], Area::AlarmChannel, false},
    {"Alarm channel 2", kWordDevice, 0, 255, kSevaAlarmChannels420[1], Area::AlarmChannel, false}};

// A folder of the designed bundle: format 4.50's and the Rask 4.70 one, whose project file, tags, security
// groups, screens and pictures are the same.
bool OfDesignedBundle(const Project410Spec& spec)
{
    return spec.format == 450 || spec.format == 470;
}

// The tags of the format's folder.
std::vector<GeneratedTag> TagsOf(const Project410Spec& spec)
{
    if (spec.format == 470)
    {
        // the Rask 4.70 logging-settings file names none of the 4.50 one's addresses
        std::vector<GeneratedTag> tags(std::begin(kTags450), std::end(kTags450));
        for (GeneratedTag& tag : tags)
            if (tag.area == Area::LoggingListed || tag.area == Area::AlarmChannel || tag.area == Area::OperationLog ||
                tag.area == Area::TrendSharedBit)
                tag.area = Area::None;
        return tags;
    }
    if (OfDesignedBundle(spec))
        return std::vector<GeneratedTag>(std::begin(kTags450), std::end(kTags450));
    std::vector<GeneratedTag> tags(std::begin(kTags), std::end(kTags));
    if (spec.sevaRecords420)
    {
        // the 4.10 entry's first optional address is the Seva entry's fifth; its source stands on the word
        // device
        tags.erase(std::remove_if(tags.begin(), tags.end(),
                                  [](const GeneratedTag& tag) { return tag.address == 101 && tag.device == 1; }),
                   tags.end());
        for (GeneratedTag& tag : tags)
            if (tag.device == 1 && tag.address == 100)
                tag.area = Area::None;
        tags.insert(tags.end(), std::begin(kSevaLoggingTags420), std::end(kSevaLoggingTags420));
        return tags;
    }
    // the first logging entry's source is a word of the word device (Project410Generator::Logging); the
    // layout's address 100 is the channel block's alone
    for (GeneratedTag& tag : tags)
    {
        if (tag.device == 1 && tag.address == golden410::kChannelBlockAddress)
            tag.area = Area::None;
        if (tag.device == 1 && tag.address == kLayoutFirstOptional)
        {
            tag.device = kWordDevice;
            tag.address = kLoggingFirstOptional410;
        }
    }
    tags.insert(tags.end(), std::begin(kLoggingTags), std::end(kLoggingTags));
    tags.push_back(kLogWordTag);
    return tags;
}

// The tags of the plain tag file, or of the internal device's.
std::string TagDocument(const Project410Spec& spec, bool internalDevice)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TagInfo "
                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><ChangedFile>0</ChangedFile>";
    for (const GeneratedTag& tag : TagsOf(spec))
    {
        if (tag.internalDevice != internalDevice)
            continue;
        char values[200];
        std::snprintf(values, sizeof values,
                      "<Key></Key><DeviceID>%X</DeviceID><DeviceAddress>%X</DeviceAddress><PortNo>%u</PortNo>"
                      "<Bit>%u</Bit><ChangedTag>0</ChangedTag>",
                      tag.device, tag.address, tag.station, tag.bit);
        xml += std::string("<Device Name=\"") + tag.name + "\" Tag=\"" + tag.name + "\" Comment=\"Line, pump 1\">" + values +
               "</Device>";
    }
    return xml + "</TagInfo>";
}

uint32_t Crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
    {
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A ZIP container of stored entries: a local header before each entry's bytes, the central directory
// and its end record, every number little-endian.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    auto u16 = [](uint32_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    auto u32 = [&](uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); };
    std::string local;
    std::string central;
    for (const auto& [name, bytes] : entries)
    {
        const uint32_t offset = static_cast<uint32_t>(local.size());
        const std::string common = u16(0) + u16(0) + u16(0) + u16(0x21) + u32(Crc32(bytes)) +
                                   u32(static_cast<uint32_t>(bytes.size())) + u32(static_cast<uint32_t>(bytes.size())) +
                                   u16(static_cast<uint32_t>(name.size())) + u16(0);
        local += u32(0x04034B50) + u16(20) + common + name + bytes;
        central += u32(0x02014B50) + u16(20) + u16(20) + common + u16(0) + u16(0) + u16(0) + u32(0) + u32(offset) + name;
    }
    return local + central + u32(0x06054B50) + u16(0) + u16(0) + u16(static_cast<uint32_t>(entries.size())) +
           u16(static_cast<uint32_t>(entries.size())) + u32(static_cast<uint32_t>(central.size())) +
           u32(static_cast<uint32_t>(local.size())) + u16(0);
}

// The tag archive: the plain tag file (the project name and the hub's suffix) with the tags of the
// project file's and the logging settings' addresses, and the internal device's ".Qen.tag" with its panel data tag. A 4.10 folder keeps
// its tag files packed; the open's rebuild unpacks them. Unpacked, the two files stand alone.
void TagArchive(const Project410Spec& spec, Files& files)
{
    const std::vector<std::string> names = Project410Generator::TagFiles(spec);
    if (spec.tagFilesUnpacked)
    {
        files[names[0]] = TagDocument(spec, false);
        files[names[1]] = TagDocument(spec, true);
        return;
    }
    if (spec.tagArchiveExtension.empty())
        return;
    files[spec.name + "." + spec.tagArchiveExtension] =
        StoredZip({{names[0], TagDocument(spec, false)}, {names[1], TagDocument(spec, true)}});
}

// The binary project file of the designed bundle in the Rask 4.50 layout, as a 4.50 program saves it:
// version 4.50, the switch and one trigger, the closing block without its option bytes, the controller
// tag's number as it is.
void BinaryProjectFile450(const Project410Spec& spec, Files& files)
{
    const GoldenProjectForm form = {true, false, false, spec.model, 0x50, kScriptOfTheParts};
    files[spec.name + "." + spec.projectFileExtension] = WithWordDevices450(ExpectedProjectFile(form), true);
}

// The same bundle in the 4.70 layout as a Rask 4.70 program saves it: both triggers, the Rask closing
// block and tag number, the controller tag on the word device as in the Rask 4.50 file.
void BinaryProjectFile470(const Project410Spec& spec, Files& files)
{
    const GoldenProjectForm form = {false, false, false, spec.model, 0x70, kScriptOfTheParts};
    files[spec.name + "." + spec.projectFileExtension] = WithWordDevices450(ExpectedProjectFile(form), true);
}

// "Project.dat" of the same bundle, scrambled as the format keeps it.
void ProjectDat450(const Project410Spec& spec, Files& files)
{
    SectionLines sections;
    for (const auto& [section, keys] : ExpectedProjectDat(spec.model))
        sections.push_back({section, std::vector<std::pair<std::string, std::string>>(keys.begin(), keys.end())});
    files["Project.dat"] = SectionFile(sections);
}

// The fixture screens of the 4.50 documents, each under its number: the Rask popup header keeps four
// option flags in bits 0, 1, 2 and 4, no percentage and no popup mode.
constexpr PopupHeaderBytes kRaskPopupHeader450 = {0x17, 0, 0};

// The parts of a Rask 4.50 base screen, each as the editor's new part: first the kinds whose 4.50
// stream is their own, then the kinds whose conversion takes the Rask rules, then the rest, then the
// groups: a multi button led by a key button, one led by a script button (which stands only in a
// group) and a multi-function command led by a key command (which stands only in a group too: the
// screen-object library makes none alone), each with a script command after its first member. The picture
// display's frame option is off, as the Rask part records keep it, and the kinds with a design library
// hold their library's first design, as the older editor stores a new part (golden450's table), the
// meter and the inputs with the colour lists the installed representation manager gives for it. Left
// out: the print button and the print command, as the 4.10 screens leave them.
struct Part450
{
    int32_t typeCode;
    std::vector<int32_t> memberCommands = {};
    std::function<void(CPartFileRecord&)> editedValues = {};
};

void FrameOptionOff(CPartFileRecord& record)
{
    static_cast<CPictureDisplayFileRecord&>(record).m_Geometry.m_Flags = 0x10;
}

// A new timer counts one second, as its page starts it; the fresh block's 0 is no time the page takes.
void OneSecond(CPartFileRecord& record)
{
    static_cast<CTimerFileRecord&>(record).m_Settings.m_ConstantTime = 1;
}

// A new alarm list or alarm log takes the extent of its layer design, which the fresh design block
// leaves at 0 by 0: 100 by 60 dots, a size their View pages take that keeps them on a 320 by 240
// screen where the base screens place them.
template <class AlarmRecord> void AlarmDesignExtent(CPartFileRecord& record)
{
    AlarmDesignBlock& design = static_cast<AlarmRecord&>(record).m_Design;
    design.m_Width = 100;
    design.m_Height = 60;
}

const std::vector<Part450>& Parts450()
{
    static const std::vector<Part450> parts = {
        {TYPE_BAR_GRAPH},       {TYPE_METER},          {TYPE_KEY_BUTTON},
        {TYPE_TREND_CHART},     {TYPE_MULTI_LAMP},     {TYPE_PICTURE_DISPLAY, {}, FrameOptionOff},  {TYPE_NUM_INPUT},
        {TYPE_BIT_BUTTON},      {TYPE_WORD_BUTTON},    {TYPE_SCREEN_BUTTON},    {TYPE_LAMP},
        {TYPE_POTENTIO_METER},  {TYPE_PIE_CHART},      {TYPE_SELECTOR_SWITCH},  {TYPE_TIMER, {}, OneSecond},
        {TYPE_WORD_COMMAND},    {TYPE_BIT_COMMAND},    {TYPE_SCREEN_COMMAND},   {TYPE_SCRIPT_COMMAND},
        {TYPE_NUM_DISPLAY},     {TYPE_CHR_INPUT},      {TYPE_MESSAGE_DISPLAY},  {TYPE_MESSAGE_SWITCH},
        {TYPE_CALENDAR},        {TYPE_ALARM_LIST_DISPLAY, {}, AlarmDesignExtent<CAlarmListDisplayFileRecord>},
        {TYPE_ALARM_LOG, {}, AlarmDesignExtent<CAlarmLogFileRecord>},
        {TYPE_MULTI_BUTTON, {TYPE_KEY_BUTTON, TYPE_SCRIPT_COMMAND}},
        {TYPE_MULTI_BUTTON, {TYPE_SCRIPT_COMMAND, TYPE_SCRIPT_COMMAND}},
        {TYPE_MULTI_FUNCTION_COMMAND, {TYPE_KEY_BUTTON, TYPE_SCRIPT_COMMAND}}};
    return parts;
}

// The parts of a 4.50 base screen: every part of Parts450 as many rounds as asked, the n-th part
// at (10 + 8 (n mod 30), 20 + 4 (n mod 40)) as the 4.10 screens place theirs.
std::vector<FixturePart> PartArea450(const Project410Spec& spec)
{
    std::vector<FixturePart> parts;
    for (int round = 0; round < spec.figureRounds; ++round)
        for (const Part450& kind : Parts450())
        {
            const int n = static_cast<int>(parts.size());
            const SerializerSeries& series = spec.seva450 ? kSevaSerializerSeries : kRaskSerializerSeries;
            const auto edited = [values = kind.editedValues, &series](CPartFileRecord& record)
            {
                golden450::TakeNewPartDesign(record, ser450::Format450Records(series));
                if (values)
                    values(record);
            };
            parts.push_back({kind.typeCode, "Part", 10 + 8 * (n % 30), 20 + 4 * (n % 40), kind.memberCommands,
                             edited});
        }
    return parts;
}

// The text figure of 4.50, a kind the 4.10 goldens hold none of: "Line" in the panel's first font from
// (12, 30), 32 by 16, as the 4.50 record stores it (its body length the record's size less 4).
std::string TextFigure450(const CRecordFactory& records)
{
    constexpr int16_t kHeaderToBodyLength = 4;
    std::unique_ptr<CFileRecord> made(records.CreateRecord(TYPE_TEXT, 0));
    auto& text = static_cast<CTextFigureFileRecord&>(*made);
    text.m_Text = "Line";
    text.m_Header.m_Left = text.m_Header.m_AnchorX = 12;
    text.m_Header.m_Top = text.m_Header.m_AnchorY = 30;
    text.m_Header.m_Width = 32;
    text.m_Header.m_Height = 16;
    text.m_Header.m_BodyLength = static_cast<int16_t>(text.GetRecordSize() - kHeaderToBodyLength);
    return ArchiveImage::Store([&](CArchive& ar) { text.Serialize(ar); });
}

// The picture figure of 4.50: the package's last picture at (40, 60), 20 by 10, flagged.
std::string PictureFigure450(const CRecordFactory& records)
{
    std::unique_ptr<CFileRecord> made(records.CreateRecord(TYPE_PICTURE, 0));
    auto& figure = static_cast<CPictureFigureFileRecord&>(*made);
    figure.m_Picture.m_PictureNumber = Project410Generator::Pictures450().back().number;
    figure.m_Picture.m_Flags = 3 | CPictureFigureFileRecord::kFlagBit;
    figure.m_Picture.m_Left = 40;
    figure.m_Picture.m_Top = 60;
    figure.m_Picture.m_Width = 20;
    figure.m_Picture.m_Height = 10;
    return ArchiveImage::Store([&](CArchive& ar) { figure.Serialize(ar); });
}

// Each base screen holds every figure kind but the picture (the figure records of 4.50 are those of
// 4.10's layout tables, and the text figure) and the parts, as many rounds as asked, in the records
// given.
void BaseScreensOf(const Project410Spec& spec, const CRecordFactory& records, const FormatProfile* profile,
                   Files& files)
{
    const std::vector<FixturePart> parts = PartArea450(spec);
    std::string figures;
    for (int round = 0; round < spec.figureRounds; ++round)
        figures += FigureArea() + TextFigure450(records) + PictureFigure450(records);
    // Every screen links to screen 7, and screen 7 to screen 8: linked to itself, its table would hold
    // its own number twice, which leaves no place for the screen itself when it is stored again.
    for (int number = 1; number <= spec.baseScreens; ++number)
        files[ScreenFileName(spec.basePrefix, number, spec.screenExtension)] =
            BaseScreenBytes(parts, ExpectedBytes().U32(0xFFFFFFFF).Bytes(), std::string(),
                            static_cast<int16_t>(number), &records, figures, profile, number == 7 ? 8 : 7);
}

void BaseScreens450(const Project410Spec& spec, Files& files)
{
    BaseScreensOf(spec, ser450::Format450Records(kRaskSerializerSeries), nullptr, files);
}

// The Rask 4.70 screens: the same figures and parts in the 4.70 records, told the Rask 4.70 profile (its
// key buttons and commands store the Rask form).
void BaseScreens470(const Project410Spec& spec, Files& files)
{
    BaseScreensOf(spec, Format470Records(), &kRask470Profile, files);
}

void PopupScreensOf(const Project410Spec& spec, const PopupHeaderBytes& header, Files& files)
{
    for (int i = 0; i < spec.popupScreens; ++i)
    {
        const int number = spec.baseScreens + 1 + i;
        files[ScreenFileName(spec.popupPrefix, number, spec.screenExtension)] =
            PopupScreenBytes(PopupFixtureParts(), ExpectedBytes().U32(0xFFFFFFFF).Bytes(), header,
                             static_cast<int16_t>(number));
    }
}

void PopupScreens450(const Project410Spec& spec, Files& files)
{
    PopupScreensOf(spec, kRaskPopupHeader450, files);
}

void PopupScreens470(const Project410Spec& spec, Files& files)
{
    PopupScreensOf(spec, kPopupHeader470, files);
}

// The Rask 4.50 communication settings file a project of its own values saves: SERIAL1 for the host,
// SERIAL2 as O/I link master, the Ethernet port on with its three addresses, the further port 8 of its
// own value where the panel has the further ports, the network record of a new project's sixteen hosts
// and the panel's station block, the trigger lists the panel offers.
void CommSettingsFile450(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.commSettingsExtension] =
        HostLinkOnEthernet(golden450::CommSettingsFileOfOwnValues(spec.commPanel));
}

void LoggingSettingsFile450(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.loggingExtension] =
        golden450::LoggingSettingsFile(Project410Generator::Logging450(spec));
}

// The Rask 4.70 communication settings file of the same values.
void CommSettingsFile470(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.commSettingsExtension] =
        HostLinkOnEthernet(golden450::CommSettingsFile470OfOwnValues(spec.commPanel));
}

// The Rask 4.70 logging-settings file of one entry in use, which names no address.
void LoggingSettingsFile470(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.loggingExtension] = golden450::RaskLoggingFile470();
}

// The Seva 4.50 folder: the designed bundle in the Seva 4.50 layout (its closing block with the option
// bytes, the controller tag's number in the upper word), the screens in the Seva build's records with
// the popup header of percentage and popup mode, and the logging-settings file in the Seva build's texts
// (Logging450 names the build).
void BinaryProjectFileSeva450(const Project410Spec& spec, Files& files)
{
    const GoldenProjectForm form = {true, true, true, spec.model, 0x50, kScriptOfTheParts};
    files[spec.name + "." + spec.projectFileExtension] = WithWordDevices450(ExpectedProjectFile(form));
}

void BaseScreensSeva450(const Project410Spec& spec, Files& files)
{
    BaseScreensOf(spec, ser450::Format450Records(kSevaSerializerSeries), &ser450::kSeva450Profile, files);
}

void PopupScreensSeva450(const Project410Spec& spec, Files& files)
{
    PopupScreensOf(spec, kPopupHeader470, files);
}

// The Seva 4.50 recipe file is in the later formats' layout, which the Seva build reads and writes: the
// generated 4.10 file's bytes but for each channel's flag byte, there the channel's not-used flag (the one channel in
// use 0, the others 1) where 4.10 keeps the hexadecimal switch.
void RecipeFileSeva450(const Project410Spec& spec, Files& files)
{
    constexpr size_t kFirstChannel = 12 + 88, kFlagInChannel = 12, kFirstChannelSize = 24, kChannelSize = 20;
    constexpr int kChannels = 16;
    std::string bytes = GeneratedRecipeFile();
    bytes[kFirstChannel + kFlagInChannel] = 0;
    for (int i = 1; i < kChannels; ++i)
        bytes[kFirstChannel + kFirstChannelSize + kChannelSize * (i - 1) + kFlagInChannel] = 1;
    files[spec.name + "." + spec.recipeExtension] = bytes;
}

// The 3.30 option block's link-area sizes (at 20 and 22 of the block at 88): the older memory
// allocation takes 1024 to 8192 words for each, where the layout golden holds 0x120 and 0x240.
std::string WithEditorsLinkAreas330(std::string image)
{
    constexpr size_t kLinkAreas = 88 + 20;
    constexpr uint16_t kFirstLinkArea = 1024, kSecondLinkArea = 2048;
    const std::string sizes = ExpectedBytes().U16(kFirstLinkArea).U16(kSecondLinkArea).Bytes();
    image.replace(kLinkAreas, sizes.size(), sizes);
    return image;
}

// Format 3.30: the binary project file of a station entry, its script switched off.
void BinaryProjectFile330(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.projectFileExtension] = WithEditorsLinkAreas330(WithWordDevice(
        golden330::ExpectedImage({{"OPER", 2, 0x0002, "Line hall"}}, golden330::Script::Off, spec.model),
        kWordFields410));
}

// The alarm list display of format 3.30: the 4.10 layout under its kind's 3.30 revision, indexed at its
// head and at its kind block after the 24-byte head.
constexpr uint16_t kAlarmListRevision330 = 1;
constexpr int32_t kAlarmListDisplay = 513, kPartGroup = 100;

golden410::PartGolden AlarmList330()
{
    return {kAlarmListDisplay, golden410::AlarmListGolden(0, 1, kAlarmListRevision330), {{0u, 24u}}, {}, "",
            {golden410::kAlarmListAreaAt}};
}

// An alarm list display alone and another in a part group of the marker given, then the parts given.
std::vector<golden410::PartGolden> AlarmListsBefore(const std::string& marker,
                                                    const std::vector<std::vector<golden410::PartGolden>>& lists)
{
    const golden410::PartGolden member = AlarmList330();
    const auto memberAt = static_cast<uint32_t>(marker.size());
    std::vector<golden410::PartGolden> parts = {
        member,
        {kPartGroup, marker + member.bytes, {{memberAt, memberAt + member.indexed[0].second}}, {}, "",
         {memberAt + golden410::kAlarmListAreaAt}}};
    for (const std::vector<golden410::PartGolden>& list : lists)
        for (const golden410::PartGolden& part : list)
            parts.push_back(part);
    return parts;
}

// The 3.30 goldens' edge values that the older editor's pages refuse, given values those pages take, as
// the 4.10 ones are (TakeEditorValues410); the meter's value is of signed 16 bits, a type of every
// panel's page for its lower limit -2. The 3.10 records keep the 3.30 bytes but for the numeric input's
// layout and the calendar's own.
void TakeEditorValues330(golden410::PartGolden& part, bool layout310)
{
    constexpr uint8_t kPanelFont = 1, kClockBit = 0, kOutputBit = 0, kHexadecimal16Digits = 4, kSigned16Code = 3;
    constexpr int16_t kMessageNumber = 5;
    constexpr int32_t kUnsignedLowest = 0;
    constexpr char kClockBitText[] = "D 00500.00";
    switch (part.typeCode)
    {
    case TYPE_CALENDAR:
        part.bytes = layout310 ? golden310::CalendarGolden(0, kWordDevice, kPanelFont, kClockBit)
                               : golden330::CalendarGolden(false, kWordDevice, kPanelFont, kClockBit);
        part.mainAddress = kClockBitText;
        break;
    case TYPE_METER: part.bytes = golden330::MeterGolden(false, kWordDevice, kSigned16Code, {10, 40, 100}); break;
    case TYPE_NUM_DISPLAY:
        part.bytes = golden330::NumDisplayGolden(false, kWordDevice, {}, kMessageNumber, kUnsignedLowest, kOutputBit);
        break;
    case TYPE_NUM_INPUT:
        part.bytes =
            golden330::NumInputGolden(false, kWordDevice, {}, kHexadecimal16Digits, kMessageNumber, kOutputBit,
                                      kUnsignedLowest);
        if (layout310)
            part.bytes = golden330::NumInputWithoutDecimalPoint(part.bytes);
        break;
    default: break;
    }
}

std::vector<golden410::PartGolden> WithEditorValues330(std::vector<golden410::PartGolden> parts, bool layout310)
{
    for (golden410::PartGolden& part : parts)
        TakeEditorValues330(part, layout310);
    return parts;
}

// The parts of a 3.30 base screen: an alarm list display alone and another in a part group "G1", then
// every display kind of format 3.30 and every operation kind.
std::vector<golden410::PartGolden> PartArea330(const Project410Spec& spec)
{
    return AlarmListsBefore(
        golden410::PartGroup(1, "G1"),
        {WithEditorValues330(golden330::DisplayPartGoldens(spec.panelTextKind), false),
         golden330::OperationPartGoldens()});
}

void BaseScreens330(const Project410Spec& spec, Files& files)
{
    BaseScreensOf(PartArea330(spec), spec, files);
}

// The node table of format 3.30 keeps sixteen nodes.
constexpr int kCommNodes330 = 16;

golden410::CommPanel CommPanel330(const Project410Spec& spec)
{
    golden410::CommPanel panel = spec.commPanel;
    panel.storedHosts = kCommNodes330;
    return panel;
}

void CommSettingsFile330(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.commSettingsExtension] = CommSettingsFileOfOwnUses(CommPanel330(spec));
}

// The logging list with its two entries in use and an alarm log of three groups.
constexpr uint8_t kAlarmGroups330 = 3;

// The logging goldens' addresses on numbers the generated controller's input relays take (octal
// digits), none of them a generated tag's: the design's own 104, 300, 400 and 500 are none of theirs.
// The second control's address is switched off, which the current format keeps no address of.
LoggingDesignNumbers ControllerLoggingNumbers()
{
    LoggingDesignNumbers numbers;
    numbers.secondControl = 0x104;
    numbers.list = 0x130;
    numbers.alarm = 0x140;
    numbers.firstGroup = 0x150;
    return numbers;
}

// The older alarm log page takes a whole word of a word device as its first address (address A) and
// its popup's position in multiples of 20, ticked or not, and its channel dialog a word for each group:
// the layout golden names input relays there and places the popup at 2, 3, which no older editor
// stores, so the generated file names words of the word device and a position on the grid.
constexpr uint32_t kAlarmAddress330 = 0x186, kFirstGroup330 = 0x187;
constexpr uint16_t kAlarmPopupX330 = 0, kAlarmPopupY330 = 0; // the panel's corner, on the grid whatever its size

std::string WithEditorsAlarmLog330(std::string image)
{
    // the alarm section's fixed part: before the groups' heads, addresses and values (80 bytes each)
    constexpr size_t kGroupBytes = 80, kFixedPart = 104, kPopupX = 4, kAddressA = 12; // Y follows X
    const size_t alarm = image.size() - kAlarmGroups330 * kGroupBytes - kFixedPart;
    const std::string position = ExpectedBytes().U16(kAlarmPopupX330).U16(kAlarmPopupY330).Bytes();
    image.replace(alarm + kPopupX, position.size(), position);
    const auto word = [](uint32_t number)
    { return ExpectedBytes().U8(kWordDevice).U8(0).U8(0xFF).U8(0).U32(number).Bytes(); };
    image.replace(alarm + kAddressA, 8, word(kAlarmAddress330));
    // each group's address after its 8-byte head (the golden names the first one's only; the channel
    // dialog asks for every word's)
    constexpr size_t kGroupHead = 8, kGroupEntry = 16;
    for (uint32_t g = 0; g < kAlarmGroups330; ++g)
        image.replace(alarm + kFixedPart + g * kGroupEntry + kGroupHead, 8, word(kFirstGroup330 + g));
    return image;
}

// The layout golden's first entry switches its fourth extra address on without naming one, which the
// older channel dialog never stores (it asks for the address of a ticked function) and the transfer
// check refuses: the generated entry leaves the fourth extra address off, as its empty address says.
std::string WithoutFourthExtraOfNoAddress330(std::string image)
{
    constexpr size_t kFirstEntry = 20, kSecondFlags = 33; // bit 3 the fourth extra, bit 4 the third
    constexpr char kFourthExtraBit = 0x08;
    image[kFirstEntry + kSecondFlags] = static_cast<char>(image[kFirstEntry + kSecondFlags] & ~kFourthExtraBit);
    return image;
}

// The older device log sheet takes a word as an entry's source and as its enabling address (the first
// extra address): the layout golden's input relays there become words of the word device in both
// entries in use, and in the first entry, the one that uses its first extra address. The word device
// counts its addresses in decimal digits (one hexadecimal digit each), so a number with a digit above 9
// is no address of it and registers as none.
constexpr uint32_t kLoggingSource330 = 0x185, kLoggingEnabling330 = 0x192;
std::string WithWordSources330(std::string image)
{
    constexpr size_t kEntryStarts[] = {20, 92}, kSource = 4, kFirstExtra = 20; // the first entry: 72 bytes
    const auto word = [](uint32_t number)
    { return ExpectedBytes().U8(kWordDevice).U8(0).U8(0xFF).U8(0).U32(number).Bytes(); };
    for (size_t entry : kEntryStarts)
        image.replace(entry + kSource, 8, word(kLoggingSource330));
    image.replace(kEntryStarts[0] + kFirstExtra, 8, word(kLoggingEnabling330));
    return image;
}

void LoggingSettingsFile330(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.loggingExtension] = WithWordSources330(WithoutFourthExtraOfNoAddress330(
        WithEditorsAlarmLog330(golden330::LoggingSettingsFile(kAlarmGroups330, ControllerLoggingNumbers()))));
}

// Format 3.10: the binary project file of a station entry, its script switched off.
void BinaryProjectFile310(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.projectFileExtension] = WithWordDevice(
        golden310::ExpectedImage310({{"OPER", 2, 0x0002, "Line hall"}}, golden310::Script::Off, spec.model),
        kWordFields310);
}

// The parts of a 3.10 base screen: an alarm list display alone and another in a part group of the
// 12-byte marker without a name, then every part kind of format 3.10.
std::vector<golden410::PartGolden> PartArea310(const Project410Spec& spec)
{
    return AlarmListsBefore(golden270::PartGroup(1),
                            {WithEditorValues330(golden310::PartGoldens310(spec.panelTextKind), true)});
}

void BaseScreens310(const Project410Spec& spec, Files& files)
{
    BaseScreensOf(PartArea310(spec), spec, files);
}

// The parts of a base screen of the format (4.10, 4.20, 3.30 or 3.10).
std::vector<golden410::PartGolden> BasePartArea(const Project410Spec& spec)
{
    switch (spec.format)
    {
    case 420: return PartArea420(spec);
    case 330: return PartArea330(spec);
    case 310: return PartArea310(spec);
    default: return PartArea();
    }
}

// Asked for, a popup holds the first part of each of these kinds of its base screens', laid out as the
// golden lays out its first parts, all within the 200 x 100 popup; else it is the golden's empty popup.
constexpr int32_t kPopupPartKinds[] = {TYPE_BIT_BUTTON, TYPE_WORD_BUTTON, TYPE_NUM_DISPLAY, TYPE_NUM_INPUT};

std::vector<golden410::PartGolden> PopupParts(const Project410Spec& spec)
{
    std::vector<golden410::PartGolden> parts;
    if (!spec.partsOnPopups)
        return parts;
    const std::vector<golden410::PartGolden> base = BasePartArea(spec);
    for (int32_t kind : kPopupPartKinds)
    {
        const auto first = std::find_if(base.begin(), base.end(),
                                        [kind](const golden410::PartGolden& part) { return part.typeCode == kind; });
        if (first != base.end())
            parts.push_back(*first);
    }
    return parts;
}

void PopupScreens(const Project410Spec& spec, Files& files)
{
    const std::vector<golden410::PartGolden> parts = PopupParts(spec);
    for (int i = 0; i < spec.popupScreens; ++i)
    {
        const int number = spec.baseScreens + 1 + i;
        files[ScreenFileName(spec.popupPrefix, number, spec.screenExtension)] =
            golden410::PopupScreenOfParts(std::string(), parts, kPopupFlags, static_cast<int16_t>(number));
    }
}

// The 3.30 file of sixteen nodes without the address table that follows the O/I link section (its
// sub-host entry and its two addresses, 24 bytes), the address lists of the panel's uses after it.
constexpr size_t kCommAddressTable330 = 24;

void CommSettingsFile310(const Project410Spec& spec, Files& files)
{
    const golden410::CommPanel panel = CommPanel330(spec);
    std::string file = CommSettingsFileOfOwnUses(panel);
    const size_t lists = static_cast<size_t>(panel.triggerLists) * golden410::CommTriggerListOfNoCommand().size();
    file.erase(file.size() - lists - kCommAddressTable330, kCommAddressTable330);
    files[spec.name + "." + spec.commSettingsExtension] = file;
}

// Format 2.70: the binary project file of no alarm-log blocks at the layout's defaults, saved from the
// version text 2.70 (70 00 02) with the project's model.
constexpr uint16_t kNoAlarmLogEstimate270 = 1392;
constexpr uint8_t kAlarmLogFlags270 = 2;

// The default message format block the older editor saves from its message manager, which holds at least
// one language (its language window takes 1 to 32), where the layout's defaults leave a count of 0: as
// many languages as the folder holds set files, the first one shown (a one-based number), not switched
// by a device word.
void MessageFormat270(const Project410Spec& spec, std::string& file, size_t at)
{
    constexpr size_t kCount = 1, kShownPlusOne = 2;
    const size_t languages = std::max<size_t>(1, spec.messageSetFiles.size());
    golden260::Put<uint8_t>(file, at + kCount, static_cast<uint8_t>(languages));
    golden260::Put<uint8_t>(file, at + kShownPlusOne, 1);
}

// The layout's defaults store a project trigger (its header's first word 1) of script 0, which no
// older editor saves: its project script page takes a script of the project only, and a new project's
// project script is off, which the save stores as a first word of 0. The generated 2.70 and 2.80 files
// keep it off, as the 3.30 and 2.90 ones do.
void ProjectTriggerOff270(std::string& file, size_t header)
{
    golden260::Put<uint16_t>(file, header, 0);
}

void BinaryProjectFile270(const Project410Spec& spec, Files& files)
{
    std::string file = golden270::ProjectFileFixedPart(kNoAlarmLogEstimate270, 0, kAlarmLogFlags270);
    file[4] = 0x70;
    file[6] = 0x02;
    file[16] = static_cast<char>(spec.model);
    constexpr size_t kMessageFormat270 = 1328, kTriggerHeader270 = 1340, kAlarmLogAddress270 = 1368;
    MessageFormat270(spec, file, kMessageFormat270);
    ProjectTriggerOff270(file, kTriggerHeader270);
    // the alarm log's first address a whole word of the word device, which its older page asks for
    // where the layout's default names none (as in 2.80's logging file)
    golden260::PutAddress(file, kAlarmLogAddress270, kWordDevice, kAlarmAddress330);
    files[spec.name + "." + spec.projectFileExtension] = file;
}

// Format 2.80: the 2.70 binary project file without the device logs' list and the alarm log (464
// bytes, the header holding that length), saved from the database's version 2.80 (80 00 02) with the
// project's model and its name in the information block (byte 276), which a load takes the name from
// and the logging-settings file is then found by.
constexpr uint16_t kFileLength280 = 464;
constexpr size_t kInformationBlock280 = 276;

void BinaryProjectFile280(const Project410Spec& spec, Files& files)
{
    const std::string whole = golden270::ProjectFileFixedPart(kFileLength280, 0, kAlarmLogFlags270);
    std::string file = whole.substr(0, 276) + whole.substr(1168, 188);
    file[4] = static_cast<char>(0x80);
    file[6] = 0x02;
    file[16] = static_cast<char>(spec.model);
    file.replace(kInformationBlock280, spec.name.size(), spec.name);
    constexpr size_t kMessageFormat280 = 436, kTriggerHeader280 = 448;
    MessageFormat270(spec, file, kMessageFormat280);
    ProjectTriggerOff270(file, kTriggerHeader280);
    files[spec.name + "." + spec.projectFileExtension] = file;
}

// Format 2.90: the binary project file of one address entry, its project trigger off, and the
// logging-settings file of two channels in use and two device logs.
constexpr uint8_t kDeviceLogs290 = 2;

void BinaryProjectFile290(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.projectFileExtension] = WithWordDevice(
        golden290::ExpectedProjectImage290({{"OPER", 2, 0x0002, "Line hall"}}, golden290::ProjectTrigger::Off,
                                           spec.model),
        kWordFields310);
}

// The 2.90 (and 2.80) alarm log's first address, the global block's first tag (the block after the
// 20-byte head and twenty channels, its tag after the count, the flags and five words), and each
// device-log entry's tag (16-byte entries after the 96-byte global block, the tag after 8): the older
// pages take a whole word of a word device there, where the layout golden names input relays (and
// the second entry none), as in 3.30.
std::string WithEditorsAlarmLog290(std::string image)
{
    constexpr size_t kGlobalBlock = 1384, kFirstTag = 12, kEntries = kGlobalBlock + 96, kEntryBytes = 16, kEntryTag = 8;
    const auto word = [](uint32_t number)
    { return ExpectedBytes().U8(kWordDevice).U8(0).U8(0xFF).U8(0).U32(number).Bytes(); };
    image.replace(kGlobalBlock + kFirstTag, 8, word(kAlarmAddress330));
    for (uint32_t entry = 0; entry < kDeviceLogs290; ++entry)
        image.replace(kEntries + entry * kEntryBytes + kEntryTag, 8, word(kFirstGroup330 + entry));
    return image;
}

void LoggingSettingsFile290(const Project410Spec& spec, Files& files)
{
    // its first entry in the 3.30 layout, the fourth extra address switched on without one alike
    // and the two entries in use logging a word, as the older device log sheet stores them
    files[spec.name + "." + spec.loggingExtension] = WithWordSources330(WithoutFourthExtraOfNoAddress330(
        WithEditorsAlarmLog290(golden290::LoggingSettingsFile290(kDeviceLogs290, ControllerLoggingNumbers()))));
}

// The 2.70 base screens hold a figure of each kind 0 to 12 a round; the popups are empty.
// The part kinds of a 2.70 base screen: every operation kind, the lamp and the message parts, the message
// switch's texts in the font kind of the model's message texts, the display parts.
std::vector<golden410::PartGolden> PartArea270(const Project410Spec& spec)
{
    // the parts with values the older pages take (the block copy's source, the alarm list's and the
    // calendar's addresses, the numeric display and input, the meter's zones)
    constexpr bool kEditorValues = true;
    std::vector<golden410::PartGolden> parts = golden270::OperationPartGoldens(kEditorValues);
    for (const golden410::PartGolden& part : golden270::DisplayPartGoldens(kEditorValues))
        parts.push_back(part);
    for (const golden410::PartGolden& part : golden270::LampAndMessagePartGoldens(MessageFontKindOf(spec)))
        parts.push_back(part);
    return parts;
}

// A 2.70 or 2.90 base screen holds every figure kind and every part kind of its format a round.
void BaseScreensOfFigures270(const std::vector<golden410::PartGolden>& kinds, const Project410Spec& spec,
                             Files& files)
{
    std::string figures;
    std::vector<golden410::PartGolden> parts;
    for (int round = 0; round < spec.figureRounds; ++round)
    {
        for (const golden270::StoredFigure& figure : golden270::FigureRecords())
            figures += figure.bytes;
        parts.insert(parts.end(), kinds.begin(), kinds.end());
    }
    for (int number = 1; number <= spec.baseScreens; ++number)
        files[ScreenFileName(spec.basePrefix, number, spec.screenExtension)] =
            golden270::BaseScreenOfParts(figures, parts, static_cast<int16_t>(number));
}

void BaseScreens270(const Project410Spec& spec, Files& files)
{
    BaseScreensOfFigures270(PartArea270(spec), spec, files);
}

// The parts of a 2.90 round: every part kind, then the further cases of the kinds, their numeric
// displays and inputs with values the older pages take.
std::vector<golden410::PartGolden> PartArea290(const Project410Spec& spec)
{
    constexpr bool kEditorValues = true;
    std::vector<golden410::PartGolden> parts = golden290::PartGoldens290(MessageFontKindOf(spec), kEditorValues);
    for (golden410::PartGolden& part : golden290::CaseGoldens290(MessageFontKindOf(spec), kEditorValues))
        parts.push_back(std::move(part));
    return parts;
}

std::string FigureRound270()
{
    std::string figures;
    for (const golden270::StoredFigure& figure : golden270::FigureRecords())
        figures += figure.bytes;
    return figures;
}

// The 2.90 screen documents lay out figures and parts as the 2.70 ones do.
void BaseScreens290(const Project410Spec& spec, Files& files)
{
    BaseScreensOfFigures270(PartArea290(spec), spec, files);
}

// A 2.90 popup screen holds the figures and parts of one round of the base screens'.
void PopupScreens290(const Project410Spec& spec, Files& files)
{
    const std::string figures = FigureRound270();
    for (int i = 0; i < spec.popupScreens; ++i)
    {
        const int number = spec.baseScreens + 1 + i;
        files[ScreenFileName(spec.popupPrefix, number, spec.screenExtension)] =
            golden270::PopupScreenOfParts(figures, PartArea290(spec), static_cast<int16_t>(number));
    }
}

// The 2.90 library screen holds one round as well: its parts store the bytes they store on a base screen.
void LibraryScreen290(const Project410Spec& spec, Files& files)
{
    files[Project410Generator::LibraryScreenFile(spec)] =
        golden290::LibraryScreenOfParts(FigureRound270(), PartArea290(spec),
                                        {{2, "OPERATORS"}, {4, "SERVICE"}});
}

void PopupScreens270(const Project410Spec& spec, Files& files)
{
    for (int i = 0; i < spec.popupScreens; ++i)
    {
        const int number = spec.baseScreens + 1 + i;
        files[ScreenFileName(spec.popupPrefix, number, spec.screenExtension)] =
            golden270::PopupScreen(0, "AB", 0, 0, static_cast<int16_t>(number));
    }
}

void CommSettingsFile270(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.commSettingsExtension] = golden270::CommSettingsFile();
}

// Format 2.60: the binary project file of two alarm channels of the project's model, its codes those the
// layout gives a meaning (the golden's others, kept as they stand, mean nothing to a panel): both logging
// entries in use (code 1, which the load swaps to 0) with a plain sampling value, the alarm block's code
// 1 and the second channel's code 0; addresses A and E on words the generated controller's device 1 has
// (its address digits are 0 to 7); the message format names the text sets of the set files.
void BinaryProjectFile260(const Project410Spec& spec, Files& files)
{
    golden260::HeaderBytes header;
    header.model = spec.model;
    std::string file = golden260::ProjectOfTwoChannels(header);
    constexpr size_t kFirstChannel260 = 1400;
    ChannelsOnWordDevice(file, kFirstChannel260, 2);
    constexpr size_t kLoggingEntries = 276, kLoggingEntrySize = 44, kAlarmBlockCode = 1374;
    constexpr size_t kSecondChannelCode = 1400 + 16 + 4;
    for (size_t entry = 0; entry < 2; ++entry)
    {
        const size_t at = kLoggingEntries + entry * kLoggingEntrySize;
        golden260::Put<uint8_t>(file, at, 1);
        golden260::Put<uint8_t>(file, at + 1, 0);
        golden260::Put<uint8_t>(file, at + 12, static_cast<uint8_t>(9 + entry));
        // an entry in use logs a source word, which its editor asks for
        constexpr size_t kSource = 4;
        golden260::PutAddress(file, at + kSource, kWordDevice, static_cast<uint32_t>(kLoggingSource260 + entry));
    }
    golden260::Put<uint8_t>(file, kAlarmBlockCode, 1);
    golden260::Put<uint8_t>(file, kSecondChannelCode, 0);
    constexpr size_t kAddressA = 72, kAddressE = 1356;
    golden260::PutAddress(file, kAddressA, 1, 0x24);
    // Address E is the alarm log's first address, a word field: a word of the word device.
    golden260::PutAddress(file, kAddressE, kWordDevice, kAddressE260);
    // the message format: as many text sets as the folder holds set files, the first one shown
    constexpr size_t kMessageSets = 1317, kFirstSetPlusOne = 1318;
    golden260::Put<uint8_t>(file, kMessageSets, static_cast<uint8_t>(spec.messageSetFiles.size()));
    golden260::Put<uint8_t>(file, kFirstSetPlusOne, 1);
    // The older editor's host interface page keeps a link value of 1 to 255 at 65, 20 when it starts, and
    // its alarm log page a log size of 6 to 500 at 1354, 20 when it starts, and the number of a popup
    // screen at 1346: the layout golden leaves all three 0, which no older editor stores.
    constexpr size_t kLinkValue = 65, kAlarmScreen = 1346, kAlarmLogSize = 1354;
    constexpr uint8_t kEditorsLinkValue = 20;
    constexpr uint16_t kEditorsLogSize = 20;
    golden260::Put<uint8_t>(file, kLinkValue, kEditorsLinkValue);
    golden260::Put<uint16_t>(file, kAlarmScreen, static_cast<uint16_t>(spec.baseScreens + 1));
    golden260::Put<uint16_t>(file, kAlarmLogSize, kEditorsLogSize);
    files[spec.name + "." + spec.projectFileExtension] = file;
}

// The older editor's screen changes place a popup on the grid of 20 dots, where the goldens' (5, 6)
// lies off it. Their script command runs the project's script, where the golden's names a script 3 the
// project lacks, which the older command page does not take.
constexpr int16_t kPopupX260 = 20, kPopupY260 = 40;

// A 2.60 base screen holds every figure kind built, a text figure and a figure group, then a part group
// of a timer, a timer alone, screen commands of the three modes and a bit command, a round.
void BaseScreens260(const Project410Spec& spec, Files& files)
{
    std::string figures;
    std::vector<golden260::StoredPart> parts;
    const std::vector<golden260::StoredPart> kinds =
        golden260::EveryPartKind(kPopupX260, kPopupY260, kScriptOfTheParts);
    for (int round = 0; round < spec.figureRounds; ++round)
    {
        figures += golden260::EveryFigureKind();
        parts.insert(parts.end(), kinds.begin(), kinds.end());
    }
    for (int number = 1; number <= spec.baseScreens; ++number)
        files[ScreenFileName(spec.basePrefix, number, spec.screenExtension)] =
            golden260::BaseScreenOfParts(figures, parts, static_cast<int16_t>(number));
}

// The parts of a 2.60 or 2.30 popup of 200 x 100 dots. Every part stands at the goldens' anchor (10, 20),
// from which their alarm log of 200 x 120 reaches past the popup, which the older editor never lets a part
// do: there the log is 190 x 80, ending on the popup's last column and line, and its list area (in screen
// points: (14, 24) to (201, 114) in the goldens, below the log's title of two lines three rows of 16 dots
// with 3 between) ends on the last whole row that fits, as far in from the log's right edge as there.
// The log's design block, width and height first, is its last 12 bytes (no design list after it).
std::vector<golden260::StoredPart> OnPopup260(std::vector<golden260::StoredPart> parts)
{
    constexpr uint8_t kAlarmLog = 31;
    constexpr size_t kSizeFromEnd = 12;
    constexpr int16_t kGoldenWidth = 200, kGoldenHeight = 120, kPopupLogWidth = 190, kPopupLogHeight = 80;
    constexpr int16_t kListLeft = 14, kListTop = 24, kGoldenListRight = 201, kGoldenListBottom = 114;
    constexpr int16_t kPopupListRight = kGoldenListRight - (kGoldenWidth - kPopupLogWidth);
    constexpr int16_t kPopupListBottom = kListTop + 1 + 32 + 2 * 19;
    const std::string goldenSize = ExpectedBytes().I16(kGoldenWidth).I16(kGoldenHeight).Bytes();
    const std::string goldenList =
        ExpectedBytes().I16(kListLeft).I16(kListTop).I16(kGoldenListRight).I16(kGoldenListBottom).Bytes();
    for (golden260::StoredPart& part : parts)
    {
        if (part.category == 0 || part.kindCode != kAlarmLog || part.bytes.size() < kSizeFromEnd)
            continue;
        const size_t size = part.bytes.size() - kSizeFromEnd;
        const size_t list = part.bytes.find(goldenList);
        if (part.bytes.compare(size, goldenSize.size(), goldenSize) != 0 || list == std::string::npos)
            continue;
        part.bytes.replace(size, goldenSize.size(), ExpectedBytes().I16(kPopupLogWidth).I16(kPopupLogHeight).Bytes());
        part.bytes.replace(list, goldenList.size(),
                           ExpectedBytes().I16(kListLeft).I16(kListTop).I16(kPopupListRight).I16(kPopupListBottom).Bytes());
    }
    return parts;
}

// A 2.60 popup screen holds the figures and parts of one round of the base screens'.
void PopupScreens260(const Project410Spec& spec, Files& files)
{
    for (int i = 0; i < spec.popupScreens; ++i)
    {
        const int number = spec.baseScreens + 1 + i;
        files[ScreenFileName(spec.popupPrefix, number, spec.screenExtension)] = golden260::PopupScreenOfParts(
            golden260::EveryFigureKind(),
            OnPopup260(golden260::EveryPartKind(kPopupX260, kPopupY260, kScriptOfTheParts)),
            static_cast<int16_t>(number));
    }
}

// "Device.dat" in the 2.60 keys ("DEV"/"DC", then "D<n>" with "DD" the device, the hexadecimal address
// and the bit, "COM" the comment, "OC" the uses): the tags of the binary project file's addresses.
void DeviceFile260(const Project410Spec&, Files& files)
{
    const std::vector<GeneratedDeviceTag> tags = Project410Generator::DeviceFileTags260();
    SectionLines sections = {{"DEV", {{"DC", std::to_string(tags.size())}}}};
    for (size_t i = 0; i < tags.size(); ++i)
    {
        char address[32];
        std::snprintf(address, sizeof address, "%u,%X,%u", tags[i].device, tags[i].address, tags[i].bit);
        std::vector<std::pair<std::string, std::string>> keys = {{"DD", address}};
        if (!tags[i].comment.empty())
            keys.push_back({"COM", tags[i].comment});
        keys.push_back({"OC", "0"});
        sections.push_back({"D" + std::to_string(i + 1), keys});
    }
    files["Device.dat"] = SectionFile(sections);
}

// Format 2.30: the binary project file of two alarm channels of the project's model in its 2.30 layout,
// its codes as the 2.60 one's (both logging entries in use with a plain sampling value, the second
// channel's code 0); address A on a word of the generated controller's device 1 and address E (the
// alarm bit set's bit 1), the alarm log's first address, a word field, on a word of its word device; the
// host link's retry value and the alarm log's popup screen as the older editor starts them (the layout
// golden leaves both 0, which its pages refuse); the project password word.
std::string ProjectFileBytes230(const Project410Spec& spec)
{
    using Layout = golden230::ProjectFileLayout;
    const GeneratedProjectFile230 values = Project410Generator::ProjectFile230();
    golden260::HeaderBytes header;
    header.versionSecond = spec.format == 240 ? 0x40 : 0x30; // the version the project opens as
    header.model = spec.model;
    std::string file = golden230::ProjectFile(header, values.channels, values.passwordWord);
    for (size_t entry = 0; entry < 2; ++entry)
    {
        const size_t at = Layout::kLogging + entry * Layout::kLoggingEntry;
        golden260::Put<uint8_t>(file, at, 1);
        golden260::Put<uint8_t>(file, at + 12, values.samplingValues[entry]);
        // an entry in use logs a source word, which its editor asks for
        constexpr size_t kSource = 4;
        golden260::PutAddress(file, at + kSource, kWordDevice, static_cast<uint32_t>(kLoggingSource260 + entry));
    }
    constexpr uint8_t kUsesAddressE = 0x02;
    golden260::Put<uint8_t>(file, Layout::kAlarmSettings + 1, kUsesAddressE);
    golden260::PutAddress(file, Layout::kAddressA, values.device, values.addressA);
    golden260::PutAddress(file, Layout::kAddressE, values.addressEDevice, values.addressE);
    ChannelsOnWordDevice(file, Layout::kChannels, values.channels.size());
    constexpr size_t kLinkValue = 65, kAlarmScreen = Layout::kAlarmSettings + 2;
    constexpr uint8_t kEditorsLinkValue = 20;
    golden260::Put<uint8_t>(file, kLinkValue, kEditorsLinkValue);
    golden260::Put<uint16_t>(file, kAlarmScreen, static_cast<uint16_t>(spec.baseScreens + 1));
    return file;
}

void BinaryProjectFile230(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.projectFileExtension] = ProjectFileBytes230(spec);
}

// Format 2.40: the 2.30 file with the three blocks the format adds after its tenth block.
void BinaryProjectFile240(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.projectFileExtension] = golden240::WithAddedBlocks(ProjectFileBytes230(spec));
}

// The parts of a 2.30 round, one row a kind the 2.30 records read: a part group of the pie chart, the
// potentiometer alone, every button and command (their labels and the buttons' operation on D100 of device 1),
// then every display and input.
using Operations = std::vector<golden260::StoredPart> (*)(const std::string&, const golden230::ButtonHeadBytes&);
using DisplaysAndInputs = std::vector<golden260::StoredPart> (*)();

std::vector<golden260::StoredPart> PartsOfARound(Operations operations, DisplaysAndInputs displays)
{
    constexpr uint8_t kOperationParts = 2, kPieChart = 20, kPotentiometer = 23;
    std::vector<golden260::StoredPart> parts = {{golden260::PartGroup(1)},
                                                {golden260::PieChart("Pie"), kOperationParts, kPieChart},
                                                {golden260::PotentioMeter("Pot"), kOperationParts, kPotentiometer}};
    const std::string label = golden230::AddressLabel(0);
    golden230::ButtonHeadBytes head;
    head.device = 1;
    head.address = 100;
    head.label = label;
    for (const std::vector<golden260::StoredPart>& kinds : {operations(label, head), displays()})
        parts.insert(parts.end(), kinds.begin(), kinds.end());
    return parts;
}

// The round's message display, which names no marker of an embedded value in its text, embeds none.
std::vector<golden260::StoredPart> WithMessageDisplayOfNoValues(std::vector<golden260::StoredPart> parts)
{
    constexpr uint8_t kMessageDisplay = 30;
    for (golden260::StoredPart& part : parts)
        if (part.category != 0 && part.kindCode == kMessageDisplay)
            part.bytes = golden230::MessageDisplay("Disp", 0, {"v", "t"});
    return parts;
}

// A 2.30 round: its screen changes place their popups on the grid of 20 dots (kPopupX260), and its
// message display embeds no value.
std::vector<golden260::StoredPart> PartsOfARound230()
{
    const Operations onGrid = [](const std::string& label, const golden230::ButtonHeadBytes& head)
    { return golden230::EveryOperation(label, head, kPopupX260, kPopupY260); };
    return WithMessageDisplayOfNoValues(PartsOfARound(onGrid, &golden230::EveryDisplayAndInput));
}

// A 2.40 round holds the same kinds, the screen changes (their popups on the grid and the message
// display as in 2.30), picture display, bar graph and trend chart in the format's longer bytes.
std::vector<golden260::StoredPart> PartsOfARound240()
{
    const Operations onGrid = [](const std::string& label, const golden230::ButtonHeadBytes& head)
    { return golden240::EveryOperation(label, head, kPopupX260, kPopupY260); };
    return WithMessageDisplayOfNoValues(PartsOfARound(onGrid, &golden240::EveryDisplayAndInput));
}

int ObjectsOf(const std::vector<golden260::StoredPart>& parts)
{
    return static_cast<int>(std::count_if(parts.begin(), parts.end(),
                                          [](const golden260::StoredPart& part) { return part.category != 0; }));
}

std::vector<golden260::StoredPart> Rounds230(int rounds, bool format240 = false)
{
    std::vector<golden260::StoredPart> parts;
    const std::vector<golden260::StoredPart> round = format240 ? PartsOfARound240() : PartsOfARound230();
    for (int i = 0; i < rounds; ++i)
        parts.insert(parts.end(), round.begin(), round.end());
    return parts;
}

// The picture the 2.30 picture figure shows: the layout's golden names picture 5, which the generated
// project's pictures do not hold (a figure of the older editor shows a picture of its library).
int16_t FigurePicture230()
{
    return Project410Generator::Pictures450().back().number;
}

// Every figure kind of 2.30 a round, the text figure's registered text in the panel's text font, the
// picture figure on a picture of the project. The layout's golden text figure is 4 dots high, below the
// 5 the older text dialog takes, so the older editor keeps none so low: it is 8 high.
std::string Figures230(const Project410Spec& spec, int rounds)
{
    const uint8_t fontKind = MessageFontKindOf(spec);
    std::string round = golden230::EveryFigure("Hello", fontKind);
    constexpr size_t kPictureNumber = 2, kTextHeight = 10;
    constexpr uint16_t kTextFigureHeight = 8;
    if (const size_t at = round.find(golden230::PictureFigure()); at != std::string::npos)
        SetWord(round, at + kPictureNumber, static_cast<uint16_t>(FigurePicture230()));
    if (const size_t at = round.find(golden230::TextFigure("Hello", fontKind)); at != std::string::npos)
        SetWord(round, at + kTextHeight, kTextFigureHeight);
    std::string figures;
    for (int i = 0; i < rounds; ++i)
        figures += round;
    return figures;
}

// Format 2.40's linked-screen table of six entries, the most it holds: the screen's own place second,
// the other five numbered apart from every screen's own (the table holds each screen once).
std::string LinkedScreens240(int number)
{
    std::string table;
    for (int16_t place = 1; place <= 6; ++place)
    {
        const int16_t linked = static_cast<int16_t>(place == 2 ? number : 100 * number + place);
        table += golden230::LinkedScreen(linked, static_cast<int16_t>(10 * place), static_cast<int16_t>(-place));
    }
    return table;
}

// The 2.30 base screens hold the rounds of figures and parts; a popup screen holds one round. A 2.40
// screen holds the round in its longer bytes and a base screen the full linked-screen table.
void Screens230(const Project410Spec& spec, Files& files)
{
    const bool format240 = spec.format == 240;
    golden230::ScreenBytes base;
    base.figures = Figures230(spec, spec.figureRounds);
    base.parts = Rounds230(spec.figureRounds, format240);
    for (int number = 1; number <= spec.baseScreens; ++number)
    {
        base.number = static_cast<int16_t>(number);
        if (format240)
            base.screenTable = LinkedScreens240(number);
        files[ScreenFileName(spec.basePrefix, number, spec.screenExtension)] = golden230::BaseScreen(base);
    }
    // the popup's title and size as the screen list gives them
    golden230::ScreenBytes popup;
    popup.figures = Figures230(spec, 1);
    popup.parts = OnPopup260(Rounds230(1, format240));
    popup.title = "AB";
    popup.width = 200;
    popup.height = 100;
    for (int i = 0; i < spec.popupScreens; ++i)
    {
        const int number = spec.baseScreens + 1 + i;
        popup.number = static_cast<int16_t>(number);
        files[ScreenFileName(spec.popupPrefix, number, spec.screenExtension)] = golden230::PopupScreen(popup);
    }
}

// "Project.dat" of format 2.30: the model and its sub-code, the two serial counters, the project name, a
// comment of one line and the values CT and AT.
void ProjectDat230(const Project410Spec& spec, Files& files)
{
    files["Project.dat"] = SectionFile({{"PRJ",
                                         {{"OI", std::to_string(spec.model)},
                                          {"MOD", "4"},
                                          {"AOB", "0"},
                                          {"AOSS", "0"},
                                          {"PN", spec.name},
                                          {"PC", "1"},
                                          {"PCL-0", "Generated"},
                                          {"CT", "0"},
                                          {"AT", "0"}}}});
}

// Format 2.40's "Project.dat": the 2.30 keys and the host number "SSD" of "DEVICE".
void ProjectDat240(const Project410Spec& spec, Files& files)
{
    ProjectDat230(spec, files);
    files["Project.dat"] += SectionFile({{"DEVICE", {{"SSD", "3"}}}});
}

// The one text-set file of format 2.30, named as the database names set 0: the offset D of its data
// area, the empty entry 0, then an 8-byte entry a message of set 0 (its number, colour code as the
// attribute, font 0 and its text's offset from D); at D a zero word, then each text padded with zeros
// to a whole word.
void TextSetFile230(const Project410Spec& spec, Files& files)
{
    if (spec.messageSetFiles.empty())
        return;
    std::vector<GeneratedMessage> messages;
    for (const GeneratedMessage& message : Project410Generator::Messages())
        if (message.set == 0)
            messages.push_back(message);
    ExpectedBytes index;
    index.U32(static_cast<uint32_t>(8 * (messages.size() + 1) + 4)).I16(0).U8(0).U8(0).U32(0);
    std::string data(4, '\0');
    for (const GeneratedMessage& message : messages)
    {
        index.U16(message.number).U8(message.colourCode).U8(0).U32(static_cast<uint32_t>(data.size()));
        data += message.text;
        data.append(4 - message.text.size() % 4, '\0');
    }
    files[spec.messageSetFiles[0]] = index.Bytes() + data;
}

// The figures of a round.
int FigureCount()
{
    int count = 0;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        count += golden.typeCode != kPictureFigure ? 1 : 0;
    return count;
}

// The objects the parts make: a part group's members are objects of their own, a multi-object part's
// members the one object's.
int PartObjects(const std::vector<golden410::PartGolden>& parts)
{
    int count = 0;
    for (const golden410::PartGolden& part : parts)
        count += part.typeCode == kMultiButton || part.typeCode == kMultiFunction ? 1
                                                                                 : static_cast<int>(part.indexed.size());
    return count;
}

using GeneratedFileBytes::Packed;

// The 4.20 pictures as a save leaves them: "Picture.dat" and the packed transfer file, the Seva build's
// with the key-colour key and named records and its packed card transfer file (which the restore reads
// only when the project keeps its card pictures apart), the Rask build's with records closed by the
// picture stamp and both names.
void PictureFiles420(const Project410Spec& spec, Files& files)
{
    SectionKeys pictureDat = golden420::SevaPictureDat();
    if (!spec.sevaRecords420)
        for (auto& [section, keys] : pictureDat)
            keys.erase("%d");
    SectionLines sections;
    for (const auto& [section, keys] : pictureDat)
        sections.push_back({section, std::vector<std::pair<std::string, std::string>>(keys.begin(), keys.end())});
    files["Picture.dat"] = SectionFile(sections);
    if (!spec.sevaRecords420)
    {
        files[spec.name + "." + spec.packedPictureExtension] = Packed(golden420::RaskPictureTransferOfImport());
        return;
    }
    files[spec.name + "." + spec.packedPictureExtension] = Packed(golden420::SevaPictureTransfer());
    files[spec.name + "." + spec.packedCardPictureExtension] = Packed(golden420::SevaCardPictureTransfer());
}

// The Seva 4.20 sound library file and the sound files of "SLIB"; the Rask build has no sound library.
void SoundLibrary420(const Project410Spec& spec, Files& files)
{
    if (!spec.sevaRecords420)
        return;
    files[spec.name + "." + spec.soundLibraryExtension] = Project410Generator::SoundLibrary420();
    for (const GeneratedSound& sound : Project410Generator::Sounds420())
        if (!sound.noData)
            files["SLIB\\" + sound.fileName] = sound.data;
}

// "Picture.dat" and the packed package of the 4.50 pictures, as a save leaves them.
void PictureFiles450(const Project410Spec& spec, Files& files)
{
    SectionLines sections;
    for (const auto& [section, keys] : Project410Generator::PictureDat450(spec))
        sections.push_back({section, std::vector<std::pair<std::string, std::string>>(keys.begin(), keys.end())});
    files["Picture.dat"] = SectionFile(sections);
    files[spec.name + "." + spec.packedPictureExtension] =
        Packed(golden450::PicturePackage(Project410Generator::Pictures450()));
}

// The 2.70 picture files of the same pictures, from the layout tables: "Picture.dat" without the file
// types and memory-card marks this format lacks, and the packed copy of the library data file (the data
// start, each picture's number and offset by ascending number, then each picture's 12-byte head, its
// rows and "library\name" padded).
std::string PictureDataFile270(const std::vector<golden450::GoldenPicture>& pictures)
{
    ExpectedBytes index, entries;
    uint32_t offset = 0;
    for (const golden450::GoldenPicture& picture : pictures)
    {
        const std::string name = std::string(picture.library) + "\\" + picture.name;
        index.I16(picture.number).U16(0).U32(offset);
        entries.U32(static_cast<uint32_t>(picture.rows.size())).I16(picture.width).I16(picture.height);
        entries.U8(0).U16(0).U8(0).Raw(picture.rows).PaddedText(name);
        offset += 12 + static_cast<uint32_t>(picture.rows.size() + name.size() + 4 - name.size() % 4);
    }
    return ExpectedBytes().U32(static_cast<uint32_t>(4 + 8 * pictures.size())).Bytes() + index.Bytes() +
           entries.Bytes();
}

// "Picture.dat" of the keys given and the packed copy of the 2.70 library data file, which format 2.90
// keeps alike.
void PictureFilesOf(const SectionKeys& pictureDat, const Project410Spec& spec, Files& files)
{
    SectionLines sections;
    for (const auto& [section, keys] : pictureDat)
        sections.push_back(
            {section, std::vector<std::pair<std::string, std::string>>(keys.begin(), keys.end())});
    files["Picture.dat"] = SectionFile(sections);
    files[spec.name + "." + spec.packedPictureExtension] =
        Packed(PictureDataFile270(Project410Generator::Pictures450()));
}

void PictureFiles270(const Project410Spec& spec, Files& files)
{
    PictureFilesOf(Project410Generator::PictureDat270(), spec, files);
}

void PictureFiles290(const Project410Spec& spec, Files& files)
{
    PictureFilesOf(Project410Generator::PictureDat290(), spec, files);
}

// The 2.30 picture transfer file of the pictures, from its layout table: H = 4 + 8N, each picture's
// number, 0 and its block's offset from H by ascending number, then each block: the data size, the row
// width and count, the rows as the 2.70 data file keeps them (the import turns them over for the picture
// manager in both formats), "library\\name" padded and a zero word.
std::string PictureTransferFile230(std::vector<golden450::GoldenPicture> pictures)
{
    std::sort(pictures.begin(), pictures.end(),
              [](const golden450::GoldenPicture& a, const golden450::GoldenPicture& b) { return a.number < b.number; });
    ExpectedBytes index, blocks;
    uint32_t offset = 0;
    for (const golden450::GoldenPicture& picture : pictures)
    {
        const std::string name = std::string(picture.library) + "\\" + picture.name;
        index.I16(picture.number).U16(0).U32(offset);
        blocks.U32(static_cast<uint32_t>(picture.rows.size())).I16(picture.width).I16(picture.height);
        blocks.Raw(picture.rows).PaddedText(name).U32(0);
        offset += 8 + static_cast<uint32_t>(picture.rows.size() + name.size() + 4 - name.size() % 4) + 4;
    }
    return ExpectedBytes().U32(static_cast<uint32_t>(4 + 8 * pictures.size())).Bytes() + index.Bytes() +
           blocks.Bytes();
}

// Format 2.30: "Picture.dat" in the keys 2.30 shares with 2.70 (no file types) and the packed copy of the
// transfer file, which the open reads.
void PictureFiles230(const Project410Spec& spec, Files& files)
{
    SectionLines sections;
    for (const auto& [section, keys] : Project410Generator::PictureDat270())
        sections.push_back({section, std::vector<std::pair<std::string, std::string>>(keys.begin(), keys.end())});
    files["Picture.dat"] = SectionFile(sections);
    files[spec.name + "." + spec.packedPictureExtension] =
        Packed(PictureTransferFile230(Project410Generator::Pictures450()));
}

void PictureFiles280(const Project410Spec& spec, Files& files)
{
    PictureFilesOf(Project410Generator::PictureDat280(), spec, files);
}

// "Device.dat" of the 2.70 tags: the count, then each tag's address (station, device, address, bit),
// its comment where it has one, and no uses (the open's rebuild gives them).
void DeviceDat270(const Project410Spec&, Files& files)
{
    const std::vector<GeneratedDeviceTag> tags = Project410Generator::DeviceTags270();
    SectionLines sections = {{"DEV", {{"DC", std::to_string(tags.size())}}}};
    for (size_t i = 0; i < tags.size(); ++i)
    {
        const GeneratedDeviceTag& tag = tags[i];
        const std::string address = std::to_string(tag.station) + "," + std::to_string(tag.device) + "," +
                                    std::to_string(tag.address) + "," + std::to_string(tag.bit);
        std::vector<std::pair<std::string, std::string>> keys = {{"DD", address}};
        if (!tag.comment.empty())
            keys.push_back({"COM", tag.comment});
        keys.push_back({"OC", "0"});
        sections.push_back({"D" + std::to_string(i + 1), keys});
    }
    files["Device.dat"] = SectionFile(sections);
}

// One row per file kind of each format.
using FileRow = void (*)(const Project410Spec&, Files&);
const FileRow kRows410[] = {&BinaryProjectFile, &BaseScreens,         &PopupScreens,    &RecipeFile, &ScriptCodeFile,
                            &CommSettingsFile,  &LoggingSettingsFile, &MessageSetFiles, &SecurityGroupsFile,
                            &TagArchive,        &ScreenList};
// Format 4.20 keeps every file of 4.10 but its binary project file and its communication settings
// Format 4.20 keeps every file of 4.10 but its binary project file and its communication settings
// file, whose block of four codes holds the printer type 6.
const FileRow kRows420[] = {
    &BinaryProjectFile420, &BaseScreens420,         &PopupScreens,    &RecipeFile,         &ScriptCodeFile,
    &CommSettingsFile420,  &LoggingSettingsFile420, &MessageSetFiles, &SecurityGroupsFile, &TagArchive,
    &ScreenList,           &PictureFiles420,        &SoundLibrary420, &LibraryScreen420};
// The Rask 4.50 recipe file keeps the 4.10 layout, the script code file the later formats' one; the
// message text set files, the security groups file and the tag files are the later formats' too.
const FileRow kRows450[] = {&BinaryProjectFile450, &ProjectDat450,          &BaseScreens450,
                            &PopupScreens450,      &RecipeFile,             &ScriptCodeFile,
                            &CommSettingsFile450,  &LoggingSettingsFile450, &MessageSetFiles,
                            &SecurityGroupsFile,   &TagArchive,             &ScreenList,
                            &PictureFiles450};
// The Rask 4.70 folder holds the designed bundle of 4.50 in its own layouts: the binary project file, the
// screens, the communication and logging-settings files of 4.70, the pictures in the 4.50 package the
// Rask 4.70 program keeps.
const FileRow kRows470[] = {&BinaryProjectFile470, &ProjectDat450,       &BaseScreens470,  &PopupScreens470,
                            &RecipeFile,           &ScriptCodeFile,      &CommSettingsFile470,
                            &LoggingSettingsFile470, &MessageSetFiles,   &SecurityGroupsFile,
                            &TagArchive,           &ScreenList,          &PictureFiles450};
// The Seva 4.50 folder holds the files of the Rask 4.50 one, those the builds write apart in the Seva
// build's form.
const FileRow kRowsSeva450[] = {
    &BinaryProjectFileSeva450, &ProjectDat450,      &BaseScreensSeva450,  &PopupScreensSeva450,
    &RecipeFileSeva450,        &ScriptCodeFile,     &CommSettingsFile450, &LoggingSettingsFile450,
    &MessageSetFiles,          &SecurityGroupsFile, &TagArchive,          &ScreenList,
    &PictureFiles450};
// The recipe file's layout is the one of 4.10 (the open reads it through the current serializer), and so
// is the script code file's.
const FileRow kRows330[] = {&BinaryProjectFile330, &BaseScreens330,  &PopupScreens,
                            &RecipeFile,           &ScriptCodeFile, &CommSettingsFile330,
                            &LoggingSettingsFile330, &ScreenList};

// Format 3.10 keeps the files of 3.30, in its own layouts where it has them.
const FileRow kRows310[] = {&BinaryProjectFile310, &BaseScreens310,      &PopupScreens,           &RecipeFile,
                            &ScriptCodeFile260,    &ScriptDataFile270,   &CommSettingsFile310,
                            &LoggingSettingsFile330, &ScreenList};

// Format 2.70: the binary project file, the figure screens, the communication settings file, the
// screen list, the picture files, the message text set files (the message file of each table, in the
// 4.10 set-file layout the format keeps) and "Device.dat", with the recipe file the open reads through
// the current serializer and the script code file of one script, both of the 4.10 layout as for 3.30.
const FileRow kRows270[] = {&BinaryProjectFile270, &BaseScreens270,      &PopupScreens270, &RecipeFile,
                            &ScriptCodeFile260,    &ScriptDataFile270,   &CommSettingsFile270, &ScreenList,
                            &PictureFiles270,      &MessageSetFiles,     &DeviceDat270};

// Format 2.90: the binary project file and the logging-settings file of the 2.90 goldens, the 2.70
// figure screens with the 2.90 parts (the popups one round of the base screens'), the recipe file, the
// script code file of one script with its "Script.dat" (the device line of its address), the screen
// list and the picture files.
const FileRow kRows290[] = {&BinaryProjectFile290, &BaseScreens290,    &PopupScreens290, &LibraryScreen290,
                            &LoggingSettingsFile290, &RecipeFile,     &ScriptCodeFile290, &ScriptDataFile290,
                            &ScreenList,           &PictureFiles290};

// Format 2.80: the files of 2.70, the binary project file in its 2.80 layout, the logging-settings file
// (whose layout format 2.90 shares), "Picture.dat" with the pictures' file types and the script code
// file of one script with its "Script.dat" in the 4.10 keys.
const FileRow kRows280[] = {&BinaryProjectFile280, &BaseScreens270,      &PopupScreens270, &RecipeFile,
                            &ScriptCodeFile260,    &ScriptDataFile280,   &CommSettingsFile270, &ScreenList,
                            &PictureFiles280,      &MessageSetFiles,     &DeviceDat270,    &LoggingSettingsFile290};

// Format 2.60: the binary project file, the figure and timer screens, the screen list and "Device.dat",
// with the recipe file and the script code file of the 4.10 layout as for 2.70, the message text set
// files, whose own-font texts keep the 16-byte font block of the format, and "Script.dat" in its lines.
const FileRow kRows260[] = {&BinaryProjectFile260, &BaseScreens260, &PopupScreens260,    &RecipeFile,
                            &ScriptCodeFile260,    &ScreenList,     &DeviceFile260,      &MessageSetFiles260,
                            &ScriptData260};

// Format 2.30: the binary project file, the screens of every figure and part kind the 2.30 records read,
// the screen list, "Project.dat", the recipe file of the 4.10 layout, "Device.dat" in the keys 2.30
// shares with 2.60, the text-set file and the picture files.
const FileRow kRows230[] = {&BinaryProjectFile230, &Screens230,    &ScreenList,     &ProjectDat230,
                            &RecipeFile,           &DeviceFile260, &TextSetFile230, &PictureFiles230};

// Format 2.40: the files of 2.30 with the binary project file's added blocks, "SSD" and the screens'
// longer bytes.
const FileRow kRows240[] = {&BinaryProjectFile240, &Screens230,    &ScreenList,     &ProjectDat240,
                            &RecipeFile,           &DeviceFile260, &TextSetFile230, &PictureFiles230};

// Format 2.00: its own files alone (Project200Files); the conversion writes every later file.
const FileRow kRows200[] = {&Project200Files::Add};
// Format 2.20: the 2.00 folder with the 2.20 differences (Project220Files).
const FileRow kRows220[] = {&Project220Files::Add};

struct FormatRows
{
    int format;
    const FileRow* begin;
    const FileRow* end;
};
const FormatRows kFormatRows[] = {{410, std::begin(kRows410), std::end(kRows410)},
                                  {420, std::begin(kRows420), std::end(kRows420)},
                                  {450, std::begin(kRows450), std::end(kRows450)},
                                  {470, std::begin(kRows470), std::end(kRows470)},
                                  {330, std::begin(kRows330), std::end(kRows330)},
                                  {310, std::begin(kRows310), std::end(kRows310)},
                                  {270, std::begin(kRows270), std::end(kRows270)},
                                  {290, std::begin(kRows290), std::end(kRows290)},
                                  {280, std::begin(kRows280), std::end(kRows280)},
                                  {260, std::begin(kRows260), std::end(kRows260)},
                                  {230, std::begin(kRows230), std::end(kRows230)},
                                  {240, std::begin(kRows240), std::end(kRows240)},
                                  {200, std::begin(kRows200), std::end(kRows200)},
                                  {220, std::begin(kRows220), std::end(kRows220)}};

std::map<int32_t, std::string> MainAddressesOf(const std::vector<golden410::PartGolden>& parts)
{
    std::map<int32_t, std::string> addresses;
    for (const golden410::PartGolden& part : parts)
        if (!part.mainAddress.empty())
            addresses[part.typeCode] = part.mainAddress;
    return addresses;
}

// Format 3.42 keeps the files of its base format under its own version: the binary project file's
// header holds the version's second, third and first part at bytes 4, 5 and 6 (3.42: 42 00 03), and
// at byte 22 the Tavo builds' project option. The 3.30 files hold no "Project.dat"; a 3.42 project keeps
// its value "CT" there, which its reader takes in place of the binary project file's serial.
void UnderVersion342(const Project410Spec& spec, Files& files)
{
    if (spec.format == 330)
        files["Project.dat"] = SectionFile(
            {{"PRJ", {{"PN", spec.name}, {"CT", std::to_string(Project410Generator::ValueCT342())}}}});
    constexpr uint8_t kVersion342[] = {0x42, 0x00, 0x03};
    constexpr size_t kVersionAt = 4;
    const auto file = files.find(spec.name + "." + spec.projectFileExtension);
    if (file == files.end() || file->second.size() < kVersionAt + sizeof(kVersion342))
        return;
    for (size_t i = 0; i < sizeof(kVersion342); ++i)
        file->second[kVersionAt + i] = static_cast<char>(kVersion342[i]);
    constexpr size_t kOptionAt = 22;
    if (spec.projectOption342 != 0 && file->second.size() > kOptionAt)
        file->second[kOptionAt] = static_cast<char>(spec.projectOption342);
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::string("\x01missing");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

std::map<std::string, std::string> Project410Generator::Files(const Project410Spec& spec)
{
    ::Files files;
    if (spec.format == 450 && spec.seva450)
    {
        for (const FileRow row : kRowsSeva450)
            row(spec, files);
        BaseScreensOfModelSize(spec, files);
        return files;
    }
    for (const FormatRows& rows : kFormatRows)
        if (rows.format == spec.format)
            for (const FileRow* row = rows.begin; row != rows.end; ++row)
                (*row)(spec, files);
    if (spec.version342)
        UnderVersion342(spec, files);
    BaseScreensOfModelSize(spec, files);
    return files;
}

bool Project410Generator::Write(const Project410Spec& spec, const std::map<std::string, std::string>& files)
{
    ::CreateDirectoryA(spec.folder.c_str(), nullptr);
    for (const auto& [name, bytes] : files)
    {
        const size_t folderEnd = name.find('\\');
        if (folderEnd != std::string::npos)
            ::CreateDirectoryA((spec.folder + name.substr(0, folderEnd)).c_str(), nullptr);
        std::ofstream out(spec.folder + name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    return true;
}

std::string Project410Generator::Changed(const std::string& folder, const std::map<std::string, std::string>& files)
{
    std::string changed;
    for (const auto& [name, bytes] : files)
        if (Read(folder + name) != bytes)
            changed += name + " ";
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return changed;
    do
    {
        const std::string name = found.cFileName;
        const auto inFolder = files.lower_bound(name + "\\");
        const bool holdsListed = inFolder != files.end() && inFolder->first.rfind(name + "\\", 0) == 0;
        if (name != "." && name != ".." && files.count(name) == 0 && !holdsListed)
            changed += "+" + name + " ";
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return changed;
}

uint32_t Project410Generator::ValueCT342()
{
    // Not the binary project file's serial (0x01020304), which format 3.30 reads as the value.
    return 4711;
}

std::vector<GeneratedMessage> Project410Generator::Messages()
{
    // A text of several lines, one of its own font, a number beyond the first table page, and a set
    // that holds one message alone.
    return {{0, 1, 3, "Pump on", false},
            {0, 2, 5, "Level\nhigh", false},
            {0, 7, 1, "Alarm", true},
            {0, 300, 2, "Last", false},
            {1, 2, 4, "Niveau", false}};
}

GeneratedProjectFile230 Project410Generator::ProjectFile230()
{
    return {{{0, 0, 1, 50}, {0, 0xFFFF, 0, 51}}, 1, 0x24, kAddressE260, {9, 10}, 0x0AF3, kWordDevice};
}

std::vector<std::string> Project410Generator::MessageSetNames()
{
    return {"English", "ABCDEFGHIJKLMNOPQRST"};
}

golden410::LoggingFile Project410Generator::LoggingLayout()
{
    return golden410::EverySectionKind();
}

// The older alarm log page takes a word of a read-write word device as its first address and words of
// an internal device as its third and fourth, and the operation log page bits of an internal device as
// its mode address and its third group's address (the general block's operation-log address): the
// layout's file names words of device 1 there, which no older editor stores.
namespace
{
std::map<uint32_t, golden410::LoggingTexts::Place> LoggingAddressesOfTheirDevices()
{
    constexpr uint8_t kWholeWord = 255, kFirstBit = 0, kSecondBit = 1;
    return {{0x300, {kWordDevice, kWholeWord, kAlarmWord410}},
            {0x302, {kPanelDataDevice, kWholeWord, 0x302}},
            {0x303, {kPanelDataDevice, kWholeWord, 0x303}},
            {118, {kPanelDataDevice, kSecondBit, 118}},
            {119, {kPanelDataDevice, kFirstBit, 119}}};
}
} // namespace

golden410::LoggingFile Project410Generator::Logging(const Project410Spec& spec)
{
    golden410::LoggingFile logging = spec.logging;
    logging.texts.project = spec.name;
    logging.texts.otherDevices = LoggingAddressesOfTheirDevices();
    // The older device log sheet takes a word as a channel's source: the layout's first entry names the
    // channel block's input relay there.
    for (golden410::LoggingEntry& entry : logging.entries)
        if (entry.source == golden410::kChannelBlockAddress)
            entry.source = kLoggingSource410;
    logging.texts.otherDevices[kLoggingSource410] = {kWordDevice, 255, kLoggingSource410};
    // and a word as its enabling address (the file's first optional address, 101 in every entry)
    logging.texts.otherDevices[kLayoutFirstOptional] = {kWordDevice, 255, kLoggingFirstOptional410};
    logging.sampleCount = kLogSamples410;
    return logging;
}

// The older device log sheet takes a word as a word channel's source and the alarm log page as an alarm
// group's address, and the operation log page bits of an internal device as its mode address and the
// general block's operation-log address: the layout's file names device 1 (the controller's input
// relays) there, which no older editor stores.
namespace
{
std::map<uint32_t, golden450::LoggingFile::Place> LoggingAddressesOfTheirDevices450()
{
    constexpr uint8_t kWholeWord = 255, kFirstBit = 0, kSecondBit = 1;
    return {{100, {kWordDevice, kWholeWord, 100}},
            {102, {kWordDevice, kWholeWord, 102}},
            {118, {kPanelDataDevice, kSecondBit, 118}},
            {119, {kPanelDataDevice, kFirstBit, 119}}};
}
} // namespace

golden450::LoggingFile Project410Generator::Logging450(const Project410Spec& spec)
{
    golden450::LoggingFile logging;
    logging.otherDevices = LoggingAddressesOfTheirDevices450();
    logging.groups = 2;
    logging.general = true;
    logging.operationLog = true;
    logging.project = spec.name;
    logging.label = spec.logging.texts.caption;
    logging.alarmColumns = spec.logging.texts.alarmColumns;
    logging.seva = spec.seva450;
    return logging;
}

std::string Project410Generator::ScreensFileName()
{
    return "Screens.dat";
}

std::vector<std::string> Project410Generator::TagFiles(const Project410Spec& spec)
{
    return {spec.name + spec.tagFileSuffix, spec.name + ".Qen.tag"};
}

size_t Project410Generator::TagCount(const Project410Spec& spec)
{
    return TagsOf(spec).size();
}

std::vector<GeneratedTagPlace> Project410Generator::TagPlaces(const Project410Spec& spec)
{
    std::vector<GeneratedTagPlace> places;
    for (const GeneratedTag& tag : TagsOf(spec))
        places.push_back({tag.device, tag.station, tag.address, tag.area});
    if (OfDesignedBundle(spec))
    {
        // the project file's status address
        places.push_back({kWordDevice, 0, 100, GeneratedTagArea::SystemAddress});
        // its address A1, a controller tag the folder's device file does not hold (the Rask 4.50 and 4.70
        // files' of the word device)
        const uint8_t tagDevice = !spec.seva450 ? kWordDevice : 2;
        places.push_back({tagDevice, 1, 5, GeneratedTagArea::SystemAddress});
    }
    else if (!spec.sevaRecords420) // the channel block's address
        places.push_back({1, 0, golden410::kChannelBlockAddress, GeneratedTagArea::LoggingChannel});
    return places;
}

std::vector<golden450::GoldenPicture> Project410Generator::Pictures450()
{
    return golden450::GoldenPictures450(false);
}

// A picture figure's use: kind 1, the screen, two zeros and the figure's number on the screen (the
// 14 figures of a round are numbered before the parts, the picture figure last of them), no text.
SectionKeys Project410Generator::PictureDat450(const Project410Spec& spec)
{
    const int figuresARound = FigureCount() + 2;
    std::vector<std::vector<std::string>> uses(Pictures450().size());
    for (int screen = 1; screen <= spec.baseScreens; ++screen)
        for (int round = 1; round <= spec.figureRounds; ++round)
            uses.back().push_back("1," + std::to_string(screen) + ",0,0," + std::to_string(figuresARound * round) + ",");
    return golden450::PictureDat(Pictures450(), uses);
}

// The 2.30 picture display of each round shows the pictures 1 and 2, of which the package holds the
// first one, "Tank" (2): each base screen's displays and the popup's list it, the kind of the screen (1 a
// base screen, 7 a popup), its number and the display's object number. The editor numbers a screen's
// figures first, then its groups, then its parts in order.
std::vector<std::vector<std::string>> Project410Generator::PictureUses230(const Project410Spec& spec)
{
    const std::vector<golden260::StoredPart> round = PartsOfARound230();
    constexpr uint8_t kPictureDisplay = 16;
    const auto display = std::find_if(round.begin(), round.end(), [](const golden260::StoredPart& part)
                                      { return part.category == 2 && part.kindCode == kPictureDisplay; });
    const int partsBefore = ObjectsOf(std::vector<golden260::StoredPart>(round.begin(), display));
    const int groups = static_cast<int>(round.size()) - ObjectsOf(round);
    std::vector<std::vector<std::string>> uses(Pictures450().size());
    for (int screen = 1; screen <= spec.baseScreens + spec.popupScreens; ++screen)
    {
        const bool base = screen <= spec.baseScreens;
        const int rounds = base ? spec.figureRounds : 1;
        for (int r = 0; r < rounds; ++r)
        {
            const int object = (golden230::kEveryFigureObjects + groups) * rounds + r * ObjectsOf(round) +
                               partsBefore + 1;
            uses.front().push_back(std::string(base ? "1," : "7,") + std::to_string(screen) + ",0,0," +
                                   std::to_string(object) + ",Pics");
        }
    }
    // each round's picture figure: the editor numbers every figure record of a round, the passive one
    // among them (16), and the picture figure is the 15th, before the text figure
    constexpr int kFigureRecordsARound = golden230::kEveryFigureObjects + 1, kPictureFigureOfARound = 15;
    for (int screen = 1; screen <= spec.baseScreens + spec.popupScreens; ++screen)
    {
        const bool base = screen <= spec.baseScreens;
        for (int r = 0; r < (base ? spec.figureRounds : 1); ++r)
            uses.back().push_back(std::string(base ? "1," : "7,") + std::to_string(screen) + ",0,0," +
                                  std::to_string(kFigureRecordsARound * r + kPictureFigureOfARound) + ",");
    }
    return uses;
}

namespace
{
// The uses of a part that shows pictures, at the place given (the screen's kind and number, two zeros and
// the part's object number): one for each picture of the library it names, in its order, with its comment.
void AddPictureUses290(const golden290::PicturePart290& part, const std::string& place,
                       const std::vector<golden450::GoldenPicture>& pictures,
                       std::vector<std::vector<std::string>>& uses)
{
    for (int16_t number : part.pictures)
    {
        const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                          [number](const golden450::GoldenPicture& p) { return p.number == number; });
        if (picture != pictures.end())
            uses[static_cast<size_t>(picture - pictures.begin())].push_back(place + "," + part.comment);
    }
}
} // namespace

// A use names the kind of the screen (1 a base screen, 7 a popup), its number, the part's object number
// and its comment; a screen numbers its figures, every round's, before its parts.
std::vector<std::vector<std::string>> Project410Generator::PictureUses290(const Project410Spec& spec)
{
    const std::vector<golden410::PartGolden> round = PartArea290(spec);
    const std::vector<golden290::PicturePart290> shown = golden290::PictureParts290();
    const int figures = static_cast<int>(golden270::FigureRecords().size());
    const std::vector<golden450::GoldenPicture> pictures = Pictures450();
    std::vector<std::vector<std::string>> uses(pictures.size());
    for (int screen = 1; screen <= spec.baseScreens + spec.popupScreens; ++screen)
    {
        const bool base = screen <= spec.baseScreens;
        const int rounds = base ? spec.figureRounds : 1;
        for (int r = 0; r < rounds; ++r)
        {
            int object = figures * rounds + r * PartObjects(round);
            for (const golden410::PartGolden& part : round)
            {
                const int first = object + 1;
                object += PartObjects({part});
                const auto picturePart = std::find_if(shown.begin(), shown.end(),
                                                      [&part](const golden290::PicturePart290& candidate)
                                                      { return candidate.part.bytes == part.bytes; });
                if (picturePart != shown.end() && picturePart->listed)
                    AddPictureUses290(*picturePart,
                                      std::string(base ? "1," : "7,") + std::to_string(screen) + ",0,0," +
                                          std::to_string(first),
                                      pictures, uses);
            }
        }
    }
    return uses;
}

SectionKeys Project410Generator::PictureDat270()
{
    SectionKeys keys = golden450::PictureDat(Pictures450(), {});
    for (auto& [section, sectionKeys] : keys)
    {
        sectionKeys.erase("PFILETYPE");
        sectionKeys.erase("STOREINCF");
    }
    return keys;
}

SectionKeys Project410Generator::PictureDat280()
{
    // The 2.70 keys with each picture's file type, the one its library data file keeps (0).
    SectionKeys keys = PictureDat270();
    for (auto& [section, sectionKeys] : keys)
        if (sectionKeys.count("PID") != 0)
            sectionKeys["PFILETYPE"] = "0";
    return keys;
}

SectionKeys Project410Generator::PictureDat290()
{
    // A picture's file type is the one its bundle record keeps (0, the raster pictures of the 2.70 data
    // file), and every picture of the bundle is listed as packed, as a 2.90 rebuild lists them.
    SectionKeys keys = golden450::PictureDat(Pictures450(), {});
    for (auto& [section, sectionKeys] : keys)
    {
        sectionKeys.erase("STOREINCF");
        for (const auto& [key, value] : std::map<std::string, std::string>{{"PFILETYPE", "0"}, {"COMPRESS", "1"}})
            if (sectionKeys.count(key) != 0)
                sectionKeys[key] = value;
    }
    return keys;
}

SectionKeys Project410Generator::PictureDat470(const Project410Spec& spec)
{
    // only the 4.50 screens show a picture of the package
    SectionKeys keys = OfDesignedBundle(spec) ? PictureDat450(spec)
                       : spec.format == 420  ? golden450::PictureDat(Pictures420(), {})
                       : KeepsDesign230(spec.format)  ? golden450::PictureDat(Pictures450(), PictureUses230(spec))
                       : spec.format == 290           ? golden450::PictureDat(Pictures450(), PictureUses290(spec))
                                             : golden450::PictureDat(Pictures450(), {});
    for (auto& [section, sectionKeys] : keys)
        if (sectionKeys.count("PID") != 0)
            sectionKeys["%d"] = "0";
    return keys;
}

std::vector<golden450::GoldenPicture> Project410Generator::Pictures420()
{
    return {{10, "Logo", "Pic_Lib", false, 2, 1, std::string("xy\0\0", 4)},
            {30, "Tank", "Plant", false, 3, 2, std::string("ABC\0EFG\0", 8)}};
}

std::vector<GeneratedSound> Project410Generator::Sounds420()
{
    return {{3, "bell.wav", "BELL!", false}, {5, "gong.wav", "GONG", false}, {7, "bell.wav", "BELL!", false},
            {9, "none.wav", "", true}};
}

// The head (the count's offset, the block and data areas, no global address), the entries, the blocks
// (each of mode flag 1 set: the empty address, mode code B 3) and a data record per distinct name.
std::string Project410Generator::SoundLibrary420()
{
    const std::vector<GeneratedSound> sounds = Sounds420();
    const auto n = static_cast<uint32_t>(sounds.size());
    const auto emptyAddress = [](ExpectedBytes& bytes) { bytes.U8(0).U8(0).U8(255).U8(0).U32(0); };
    ExpectedBytes head, entries, blocks, data;
    head.U32(36).U32(40 + 12 * n).U32(40 + 28 * n).U32(0).U8(0).U8(0).U8(0).U8(0);
    emptyAddress(head);
    emptyAddress(head);
    head.U16(static_cast<uint16_t>(n)).U16(0);
    std::map<std::string, uint32_t> dataOffsets;
    for (uint32_t i = 0; i < n; ++i)
    {
        const GeneratedSound& sound = sounds[i];
        if (dataOffsets.count(sound.fileName) == 0)
        {
            dataOffsets[sound.fileName] = static_cast<uint32_t>(data.Bytes().size());
            std::string padded = sound.noData ? std::string(4, '\0') : sound.data;
            if (!sound.noData)
                padded.resize(sound.data.size() - sound.data.size() % 4 + 4, '\0');
            const uint32_t name = static_cast<uint32_t>(sound.fileName.size() - sound.fileName.size() % 4 + 4);
            data.U32(static_cast<uint32_t>(padded.size()) + name + 20).U32(static_cast<uint32_t>(sound.data.size()));
            data.Raw(padded).U32(0).PaddedText(sound.fileName).U32(0).U32(0);
        }
        entries.U16(static_cast<uint16_t>(sound.number)).U8(sound.noData ? 1 : 0).U8(0);
        entries.U32(16 * i).U32(dataOffsets[sound.fileName]);
        blocks.U16(12).U16(0);
        emptyAddress(blocks);
        blocks.U8(3).U8(0).U16(0);
    }
    return head.Bytes() + entries.Bytes() + blocks.Bytes() + data.Bytes();
}

std::vector<GeneratedDeviceTag> Project410Generator::DeviceTags270()
{
    // Addresses of the controller's bit device (1, which keeps no bit number) and of its word device
    // (0x10, whose 0x211 to 0x213 the screens' parts use): a tag without a comment, a comment that holds a
    // comma, a bit of a word and a word the screens use.
    return {{0, 1, 0x100, 255, "Setpoint"},         {0, 1, 0x20, 5, "Alarm bit"},
            {0, 1, 0x55, 255, ""},                  {0, 1, 0x56, 255, "Line, pump 1"},
            {0, 0x10, 0x300, 3, "Door open"},       {0, 0x10, 0x213, 255, "Level"}};
}

std::vector<GeneratedGroup> Project410Generator::SecurityGroups(const Project410Spec& spec)
{
    // The group name fields 1 and 2 of the generated project file: the 4.10 golden's, or the designed
    // bundle's of the 4.50 file.
    if (OfDesignedBundle(spec))
        return {{1, "Ops"}, {2, "Eng"}};
    return {{1, "Operators"}, {2, "Maintenance team"}};
}

int Project410Generator::ObjectsPerRound()
{
    return FigureCount() + PartObjects(PartArea());
}

int Project410Generator::BaseScreenObjects(const Project410Spec& spec)
{
    if (OfDesignedBundle(spec))
        return spec.figureRounds * (FigureCount() + 2) + static_cast<int>(PartArea450(spec).size());
    if (spec.format == 330)
        return spec.figureRounds * (FigureCount() + PartObjects(PartArea330(spec)));
    if (spec.format == 310)
        return spec.figureRounds * (FigureCount() + PartObjects(PartArea310(spec)));
    if (spec.format == 270 || spec.format == 280 || spec.format == 290)
        return spec.figureRounds * (static_cast<int>(golden270::FigureRecords().size()) +
                                    PartObjects(spec.format == 290 ? PartArea290(spec) : PartArea270(spec)));
    if (spec.format == 260)
        return spec.figureRounds * (golden260::EveryFigureKindObjects() + golden260::EveryPartKindObjects());
    if (KeepsDesign230(spec.format))
        return spec.figureRounds * (golden230::kEveryFigureObjects + ObjectsOf(PartsOfARound230()));
    if (spec.format == 200)
        return Project200Files::BaseScreenObjects(spec);
    if (spec.format == 220)
        return Project220Files::BaseScreenObjects(spec);
    if (spec.format == 420)
        return spec.figureRounds * (FigureCount() + PartObjects(PartArea420(spec)));
    return spec.figureRounds * ObjectsPerRound();
}

int Project410Generator::PopupScreenObjects(const Project410Spec& spec)
{
    if (spec.format == 260)
        return golden260::EveryFigureKindObjects() + golden260::EveryPartKindObjects();
    if (KeepsDesign230(spec.format))
        return golden230::kEveryFigureObjects + ObjectsOf(PartsOfARound230());
    if (spec.format == 200)
        return Project200Files::PopupScreenObjects();
    if (spec.format == 220)
        return Project220Files::PopupScreenObjects();
    if (spec.format == 290)
        return static_cast<int>(golden270::FigureRecords().size()) + PartObjects(PartArea290(spec));
    return OfDesignedBundle(spec) ? static_cast<int>(PopupFixtureParts().size()) : PartObjects(PopupParts(spec));
}

std::string Project410Generator::LibraryScreenFile(const Project410Spec& spec)
{
    return Project200Files::LibraryScreenFile(spec);
}

int Project410Generator::LibraryScreenObjects(const Project410Spec& spec)
{
    if (spec.format == 200)
        return Project200Files::LibraryScreenObjects();
    if (spec.format == 220)
        return Project220Files::LibraryScreenObjects();
    if (spec.format == 420)
        return FigureCount() + PartObjects(LibraryParts420());
    return spec.format == 290 ? PopupScreenObjects(spec) : 0;
}

std::vector<RebuiltExpression> Project410Generator::RebuiltExpressions(const Project410Spec& spec, int rounds)
{
    constexpr int kDisplayExpression = 2, kInputExpression = 1;
    std::vector<RebuiltExpression> rebuilt;
    if (spec.format != 290)
        return rebuilt;
    for (const golden290::RefusedExpression290& refused : golden290::RefusedExpressions290())
        rebuilt.push_back({refused.typeCode, refused.typeCode == TYPE_NUM_DISPLAY ? kDisplayExpression : kInputExpression,
                           refused.stored.compiledFrom, refused.addresses, rounds});
    return rebuilt;
}

std::string Project410Generator::OwnTextsSwitch(const Project410Spec& spec)
{
    return spec.format == 290 ? golden290::kOwnTextsSwitch : std::string();
}

std::map<int32_t, std::string> Project410Generator::MainAddresses(const Project410Spec& spec)
{
    // The fixture parts of the 4.50 screens name no main address.
    if (spec.format == 310)
        return MainAddressesOf(PartArea310(spec));
    if (spec.format != 330)
        return spec.format == 410 || spec.format == 420 ? MainAddresses() : std::map<int32_t, std::string>();
    return MainAddressesOf(PartArea330(spec));
}

std::map<int32_t, std::string> Project410Generator::MainAddresses()
{
    return MainAddressesOf(PartArea());
}

std::string Project410Generator::ScreenFile(const Project410Spec& spec, int number)
{
    return ScreenFileName(number <= spec.baseScreens ? spec.basePrefix : spec.popupPrefix, number,
                          spec.screenExtension);
}

std::vector<GeneratedDeviceTag> Project410Generator::DeviceFileTags260()
{
    // Addresses A and E (BinaryProjectFile260) and the two alarm channels' (golden260::ProjectOfTwoChannels),
    // one of no comment.
    return {{0, 1, 0x24, 255, "Address A"}, {0, kWordDevice, kAddressE260, 255, "Address E"},
            {0, kWordDevice, 50, 255, "Channel 1"}, {0, kWordDevice, 51, 255, ""}};
}
