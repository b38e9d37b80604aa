// What one build of the serializer is over the shared window, documents and workers: its format
// version, its request table, the factory of its screen records, the layout rows of the files whose
// layout differs from format to format, the named switches of the rules that differ by format, and
// the series row it serves (Series/SerializerSeries.h). One constant a build; the window hands its
// profile to the workers, which read the rows instead of asking which format or series they serve. An
// older format is a profile whose rows name its own layouts and whose factory makes its record
// subclasses.
#pragma once
#include <cstdint>
#include <memory>

#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"
#include "Records/ButtonsAndCommands/ScreenChangeKinds.h"
#include "Service/SerializerBuild.h"
#include "SideFiles/CNumberListFile.h"
#include "SideFiles/MessageFilesLayout.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SideFiles/ScreensFile.h"

class CFileRecord;
class CLoggingSettingsCsv;
class ScreenObjectRecord;
struct CommSettingsLayout;
struct DeviceFilesFormat;
struct FontImageLayout;
struct ProjectFileLayout;
struct RebuildFormat;
struct RecipeFilesFormat;
struct ScriptDataLayout;
struct SerializerSeries;
namespace ser410
{
struct PictureTransferLayout;
struct ProjectFileLayout410;
}

// The record classes of the format's screen documents: the file record of a type code, told the
// screen kind, and the editor record of the code; null for a code without a class.
struct RecordKindFactory
{
    CFileRecord* (*makeRecord)(int32_t typeCode, int32_t screenKind);
    ScreenObjectRecord* (*makeEditorRecord)(int32_t typeCode);
};

// The layouts of the files that differ by format.
struct FormatLayouts
{
    const CommSettingsLayout* commSettings; // the communication settings file
    const FontImageLayout* fontImage;       // the font download image
    const ScreensFile::Layout* screensFile; // "Screens.dat"
    const DeviceFilesFormat* deviceFiles;   // the tag files and "Device.dat"
    // the logging-settings file and the settings table's two logging rows: a fresh codec a request
    std::unique_ptr<CLoggingSettingsCsv> (*loggingSettings)();
    // the binary project file's trigger section, length and closing block; none: format 4.70's
    const ProjectFileLayout* projectFile = nullptr;
    // the recipe settings file and the recipe data files; none: format 4.70's
    const RecipeFilesFormat* recipeFiles = nullptr;
    // "Picture.dat" and the picture containers; none: format 4.70's
    const PictureLibraryFiles::Layout* pictureFiles = nullptr;
    // the binary project file of the formats that share the 4.10 worker; none: format 4.10's
    const ser410::ProjectFileLayout410* olderProjectFile = nullptr;
    // "Picture.dat" and the transfer files of the formats that share the 4.10 worker; none: format 4.10's
    const ser410::PictureTransferLayout* olderPictureFiles = nullptr;
    // the message bank files' texts in a Windows font; none: the current formats'
    const MessageFilesLayout* messageFiles = nullptr;
    // "Script.dat"; none: the current formats'
    const ScriptDataLayout* scriptData = nullptr;

    const ScriptDataLayout& ScriptData() const;
    const PictureLibraryFiles::Layout& Pictures() const
    {
        return pictureFiles != nullptr ? *pictureFiles : PictureLibraryFiles::kLayout470;
    }
    const MessageFilesLayout& Messages() const
    {
        return messageFiles != nullptr ? *messageFiles : kCurrentMessageFiles;
    }
};

// The rules the formats give differently, by name.
struct FormatSwitches
{
    bool closingBreakAddsLine;                  // a text bitmap's closing line break starts an empty line
    CNumberListFile::RoomNeeded numberListRoom; // what a number list's room check weighs
    bool keepsProjectExtraFile;                 // the project's extra settings file is written and read
    // The binary project file of the formats that share the 4.10 worker (Format410/Files/CProjectDatFile.h):
    // a written header's byte 7 (3 in 4.10); a fresh image whose script kind, second station value and the
    // option and station blocks' addresses start at zero (else at 255, 5 and bit 255); the link-area pair
    // kept in the words at 108 and 110 (else written 0 and not read); the name block's serial also
    // the project value "CT", which "Project.dat" then does not give; and a transfer header read from
    // the binary project file when the project has no transfer file.
    uint8_t projectHeaderForm = 3;
    bool freshProjectImageZeroed = false;
    bool projectFileKeepsLinkAreas = false;
    bool projectSerialIsValueCT = false;
    bool transferHeaderFallsBack = false;
    // "Project.dat" keeps the project's path ("PATH"); a format whose file has no such key writes none.
    bool projectDatKeepsPath = true;
    // A rectangle a text table gives lies on the screen when its right and bottom edges stay within the
    // screen's last column and row; where this is off they may reach its width and height.
    bool tableRectangleWithinLastPixel = false;
    // The transfer file bears the project's own name (else the name "Project.dat" gives, taken over).
    bool transferFileOfProjectName = false;
    // The system addresses the settings table's system block holds, bit i for its row i (the rows of
    // Records/Project/SystemAddressPairs.h); format 3.10 holds the rows 1 to 4 alone.
    uint8_t settingsTableSystemRows = 0x7F;
    // The settings table's logging rows are the logging settings codec's entry (format 2.90), in place of
    // the 2.70 table's own rows of the alarm log and the device logs.
    bool settingsTableLoggingEntry = false;
    // The settings table holds the user password addresses' block between its trigger and message
    // blocks, as the later formats' does (format 2.90).
    bool settingsTablePasswordBlock = false;
    // The binary project file of the 2.70 worker holds the device logs' list and the alarm log with its
    // blocks (format 2.70). Without them (format 2.80) it is a fixed 464 bytes whose header holds that
    // length, the logging settings being a file of their own.
    bool projectFileKeepsLogs = true;
    // A saved binary project file carries the format version the project database answers (format 2.80)
    // in place of the settings' version text.
    bool projectVersionFromDatabase = false;
    // "Project.dat" holds the project's keys alone (format 2.30): no path, host number, download list,
    // slaves or master address are written, and a read leaves the settings' own.
    bool projectDatKeysAlone = false;
    // With the keys alone, "Project.dat" still keeps the device manager's host number ("SSD" of
    // "DEVICE"), written and read (format 2.40).
    bool projectDatKeepsHostNumber = false;
    // "Project.dat" holds the project values "CT" and "AT" (not in format 2.00, whose file has neither:
    // none is written, and a read leaves the settings' own).
    bool projectDatKeepsValues = true;
    // A failed write of "Project.dat" tells message 264 whatever the cause (format 2.00's conversion);
    // else only a full disk is told.
    bool projectDatTellsEveryError = false;
    // A project or transfer file shorter than its 24-byte header gives the bytes it holds, the rest of
    // the header at its defaults (an empty one none); else such a file has no header.
    bool shortHeaderAtDefaults = false;
};

// A kind's revision in the head of its kind section, where it differs from the later formats' 10.
struct KindRevision
{
    int32_t typeCode;
    uint16_t revision;
};

// The fields the records of a format store their own way, which the documents tell every record they
// make: each kind's revision, the rows of the project's alarm bit table that an alarm list's text
// import asks for, the screen change kinds a go-to-screen part stores (another changes nothing, and
// its special target reads back as a screen number), and whether an arc's radii are rescaled with its
// points while a project is converted.

struct RecordProfile
{
    const KindRevision* revisions = nullptr;
    int32_t revisionCount = 0;
    uint32_t alarmTableRows = 128;
    // The editor's screen change kinds the format stores, a bit each (bit n: kind n).
    uint32_t screenChangeKinds = ScreenChangeKindsUpTo(13);
    bool arcRadiiRescaled = true;
    // A label bitmap of a part is stored in the panel's rows ((width + 7) / 8 bytes a row, the whole
    // rounded up to 4 bytes) in place of the later formats' bottom-up rows padded to 32 bits.
    bool labelBitmapsInPanelRows = false;
    // The text setting groups of the parts follow the series' own rules of the format (format 4.20 on a
    // series with size fonts): a size font keeps its size in the first magnification byte, a registered
    // text stores 255 in both, and a fresh record starts with both magnification bytes 0.
    bool seriesTextSettings = false;
    // A button or lamp keeps the editor's security levels: in its label block's level byte, and on a
    // library screen as numbers after it. A format whose parts have no levels stores the byte 0 and no
    // numbers.
    bool securityLevels = true;
    // A key button of the keys 0xFFB2, 0xFFB3, 0xFFF2 and 0xFFF3 gives the editor the key value 1, whatever
    // value it stores.
    bool fixedValueKeys = false;
    // A numeric input keeps no input mode (the stored byte stays as it was, a load leaves the editor's),
    // stores the keypad design of the picture kind as the fixed design of four elements and reads every
    // design back as a library one, keeps its input flag on every panel model, and writes and reads the
    // address columns of its CSV row while that flag is off.
    bool olderNumericInputs = false;
    // The message display, the message switch and the multi lamp know no size fonts whatever the
    // series (both magnification bytes always hold magnifications), and store the font manager's
    // code 8 as it is (else as 2).
    bool olderMessageFonts = false;
    // The calendar and the character input know magnified fonts only (the calendar's font byte is
    // written 1 and read as its font number, the editor's font type left alone) and start fresh with
    // both magnification bytes 1; design kind 1 is their fixed design, stored with the background
    // colour number 247 (calendar) or 255 (character input) unasked, any other kind the representation
    // manager's design. A load leaves the calendar's design kind as its display mode gave it and sets the
    // character input's to 0, whose background reads as 255 where both design state bytes are 3.
    bool olderCalendarAndChrInput = false;
    // The design blocks of the meter, the selector switch and the potentiometer keep their constant
    // ones (the two bytes after the design word) where format 4.10 stores zeros.
    bool designBlockOnes = false;
    // The picture display has the animation mode 2, which keeps its interval in the selection block,
    // and its frame options start with bit 0 set.
    bool animatedPictures = false;
    // The alarm list display's tail block holds the size code word after its level byte; without it the
    // tail is 8 bytes: a reserved byte, the two design options, the level byte and the design point.
    bool alarmListSizeCode = true;
    // The trigger condition of kind 64 (a part's own "always" condition): stored as 64 with a zero value
    // and accepted by the root IsSupportedType and the CSV condition block. Without it (formats 3.10 and 2.70) an
    // editor kind 64 is stored as the unknown kind 255 and the record's condition value is kept, and the
    // kind is refused where a part's conditions are checked.
    bool conditionKind64 = true;
    // The print and word buttons keep the editor's button mode in bit 2 of the button's flag byte (set
    // for mode 3, clear for mode 2). Without it (format 3.10) the bit keeps what the record holds and a
    // load leaves the editor's mode as its record was made.
    bool buttonModeStored = true;
    // A button shows pictures when the low two bits of its style byte give the picture kind, whatever its
    // style flag (bit 7) says. Without it (formats 4.10 on) only a style byte of exactly the picture kind
    // does, so that its pictures are listed among the project's picture uses.
    bool pictureKindInLowBits = false;
    // The numeric display and input store their decimal-point character (format 3.10: no character;
    // the display's block keeps what the record holds, zero when made, and a load leaves the editor's
    // code). The numeric input's setting block is 28 bytes; format 3.10's 24 lack the character and the
    // three bytes after it (the address mode among them), and its offsets are 4 less.
    bool decimalPointChar = true;
    // The message display keeps the editor's option of bit 0 of its display block's byte 3 (format
    // 3.10: the bit as the record holds it, the editor's option as its record was made).
    bool messageDisplayOption = true;
    // The message display and the message switch keep the editor's vertical text (bit 0 of their text
    // flags) and lay a vertical text out in columns. Without it (format 2.70) the bit stays as the record
    // holds it, zero when made, a load leaves the editor's option as its record was made, and the text
    // is laid out in lines.
    bool messageVerticalText = true;
    // The trend chart's scale blocks store the range's minimum before its maximum, and a save clears
    // bit 0 of byte 2 and byte 22 of each scale's caption block (formats 3.30 down to 2.70, 2.90 aside).
    // Without it the maximum comes first and both bytes tell the second scale's caption from the first's.
    bool trendScaleMinimumFirst = false;
    uint32_t numInputSettingBlockSize = 28;
    // The numeric display and input store their extra block and conversion expressions, and the input
    // its third address. Without them (format 2.70) those editor fields stay as the editor's record held
    // them, and the input's limit bits 3, 6 and 7 as the record held them.
    bool numericLaterBlocks = true;
    // The selector switch's option block holds, after its mode, flag and value, the flags byte (bit 0
    // the editor's common flag), the security groups and two bytes (8 bytes). Without them (format 2.70)
    // the block is 4 bytes and a load leaves the editor's common flag as it was.
    bool selectorOptionTail = true;
    // A selector switch made from the editor's record stores its body design's second list as the
    // representation manager answers it (format 2.70); without it the list's count is stored and its
    // entries are zeros.
    bool selectorBodySecondItems = false;
    // A part's head (a button's head, the display and command parts' block) carries the part's common
    // number, counted over every part of the screen; without it (the later formats and 2.70) the head
    // carries its family's number, the buttons and the other parts each counted apart.
    bool headsCarryCommonNumber = false;
    // On a library screen a part keeps its security group numbers as 32-bit numbers after its block.
    // Without it (format 2.90) they stay in the block's group byte as on every other screen, and the
    // library screen's name table maps them.
    bool libraryGroupNumbers = true;

    // A button's or command's label block gives its stored condition kinds 0 to 6 as they stand, whatever
    // the part's type (format 2.40). Without it (format 2.30) the kinds above 5 are none, the text kind 2
    // is the second text kind 6 but on the commands, and a timer's 0 and 1 are its address sources.
    bool conditionKindsAsStored = false;
    // The screen button's and command's change of the modes 70 and 71 ends in the screen number's device
    // address, the word copy in its two extra addresses (both in use), and the picture display's picture
    // block is followed by its four pair addresses, which the record carries (format 2.40; 2.30 stores
    // none of them).
    bool screenChangeAddress = false;
    bool copyExtraAddresses = false;
    bool picturePairAddresses = false;
    // A lamp showing pictures lists its two pictures among the project's picture uses (format 2.70's
    // lamp lists none).
    bool lampPictureUses = true;
    // Which stored bytes make the operation kinds 51, 52, 56 and 57 key, bit or word parts.
    OperationLookAheadForm operationLookAhead;

    // The kind's revision in this format; a kind without a row keeps the later formats' value.
    uint16_t RevisionOf(int32_t typeCode, uint16_t laterRevision) const;
};

struct FormatProfile
{
    const char* version;   // "4.70"
    int32_t versionNumber; // 470
    const SerializerBuild& (*requests)();
    RecordKindFactory records;
    FormatLayouts layouts;
    FormatSwitches switches;
    const SerializerSeries* series;
    // The format's own steps of the project rebuild (1043); none: the later format's.
    const RebuildFormat* rebuild = nullptr;
    // What the format's records store their own way; none given: the later formats' fields.
    RecordProfile recordFields = {};

    const SerializerBuild& Requests() const { return requests(); }
    // Whether a project header of this build keeps the model code: its series' models in its format.
    bool KeepsHeaderModel(int32_t model) const;
    // The stored model code when the build keeps it, else -1.
    int32_t ModelOfHeader(uint8_t stored) const;
    // The same for a transfer-file header, by its series' transfer rows.
    int32_t ModelOfTransferHeader(uint8_t stored) const;
};

// The builds over the format-4.70 records: the Seva and Rask version serializers in SLOT_SERIALIZER
// and the Seva and Rask serializers of the current format in SLOT_CURRENT_SERIALIZER
// (Format470/Serializer470Builds.cpp).
extern const FormatProfile kSeva470Profile;
extern const FormatProfile kRask470Profile;
extern const FormatProfile kSevaCurrentProfile;
extern const FormatProfile kRaskCurrentProfile;

namespace ser450
{
// The Rask and Seva serializers of format 4.50 (Format450/Serializer450Builds.cpp, library
// Serialization450).
extern const FormatProfile kRask450Profile;
extern const FormatProfile kSeva450Profile;
} // namespace ser450

namespace ser420
{
// The Seva and Rask serializers of format 4.20 (Format420/Serializer420Builds.cpp, library
// Serialization420).
extern const FormatProfile kSeva420Profile;
extern const FormatProfile kRask420Profile;
} // namespace ser420

namespace ser410
{
// The Rask serializer of format 4.10 (Format410/Serializer410Builds.cpp, library Serialization410).
extern const FormatProfile kRask410Profile;
} // namespace ser410

namespace ser330
{
// The serializers of format 3.30, one a series (Format330/Serializer330Builds.cpp, library
// Serialization330).
extern const FormatProfile kLobi330Profile;
extern const FormatProfile kTavo330Profile;
extern const FormatProfile kBrax330Profile;
extern const FormatProfile kCimo330Profile;
extern const FormatProfile kMivo330Profile;
} // namespace ser330

namespace ser310
{
// The serializers of format 3.10, one a series (Format310/Serializer310Builds.cpp, library
// Serialization310).
extern const FormatProfile kTavo310Profile;
extern const FormatProfile kLobi310Profile;
extern const FormatProfile kMivo310Profile;
extern const FormatProfile kBrax310Profile;
extern const FormatProfile kCimo310Profile;
} // namespace ser310

namespace ser270
{
// The serializers of format 2.70, one a series (Format270/Serializer270Builds.cpp, library
// Serialization270).
extern const FormatProfile kCimo270Profile;
extern const FormatProfile kBrax270Profile;
extern const FormatProfile kMivo270Profile;
extern const FormatProfile kLobi270Profile;
} // namespace ser270

namespace ser290
{
// The serializers of format 2.90, one a series (Format290/Serializer290Builds.cpp, library
// Serialization290).
extern const FormatProfile kCimo290Profile;
extern const FormatProfile kBrax290Profile;
extern const FormatProfile kMivo290Profile;
extern const FormatProfile kLobi290Profile;
} // namespace ser290
namespace ser260
{
// The serializers of format 2.60, one a series (Format260/Serializer260Builds.cpp, library
// Serialization260).
extern const FormatProfile kLobi260Profile;
extern const FormatProfile kMivo260Profile;
extern const FormatProfile kBrax260Profile;
extern const FormatProfile kCimo260Profile;
} // namespace ser260
namespace ser280
{
// The serializers of format 2.80, one a series (Format280/Serializer280Builds.cpp, library
// Serialization280).
extern const FormatProfile kMivo280Profile;
extern const FormatProfile kLobi280Profile;
extern const FormatProfile kBrax280Profile;
extern const FormatProfile kCimo280Profile;
} // namespace ser280
namespace ser230
{
// The serializers of format 2.30, one a series (Format230/Serializer230Builds.cpp, library
// Serialization230).
extern const FormatProfile kLobi230Profile;
extern const FormatProfile kBrax230Profile;
extern const FormatProfile kCimo230Profile;
extern const FormatProfile kMivo230Profile;
} // namespace ser230

namespace ser220
{
// The serializers of format 2.20, one a series, profiles of format 2.00 (Format220/Serializer220Builds.cpp,
// library Serialization220).
extern const FormatProfile kMivo220Profile;
extern const FormatProfile kLobi220Profile;
extern const FormatProfile kCimo220Profile;
extern const FormatProfile kBrax220Profile;
} // namespace ser220

namespace ser240
{
// The serializers of format 2.40 over the 2.30 rows, one a series (Format240/Serializer240Builds.cpp,
// library Serialization240).
extern const FormatProfile kLobi240Profile;
extern const FormatProfile kBrax240Profile;
extern const FormatProfile kCimo240Profile;
extern const FormatProfile kMivo240Profile;
} // namespace ser240

namespace ser330
{
// The serializers of format 3.42 over the 3.30 rows, one a series but Mivo and Rask
// (Format330/Serializer330Builds.cpp, library Serialization330).
extern const FormatProfile kTavo342Profile;
extern const FormatProfile kLobi342Profile;
extern const FormatProfile kBrax342Profile;
extern const FormatProfile kCimo342Profile;
} // namespace ser330

namespace ser410
{
// The Rask serializer of format 3.42 over the 4.10 rows (Format410/Serializer410Builds.cpp).
extern const FormatProfile kRask342Profile;
} // namespace ser410
