// A format-4.10 project folder made from the format's layout tables, never by the serializers: one row
// per file kind, each naming its files and their bytes, so that a file kind joins as one more row.
// Built now: the binary project file, base screens of every figure kind but the picture and of every
// part kind of the part goldens, their addresses on the generated controller's device 1, popup
// screens, the recipe file, the script code file of the script the parts run, the communication settings
// file, the logging-settings file, the message text set files, laid out by the bank-file table their reader
// uses, the security groups file, the tag archive with the tags of the project file's and logging
// settings' addresses and one of the panel's own data device in the internal device's file, and the
// screen list as a save leaves it, which the open's rebuild writes anew.
// When asked, the base screens hold the display and input parts after their figures, each named in the
// part index.
// A Seva 4.20 folder also holds the sound library file of four sounds (two of one file, one without
// data) and the sound files of "SLIB".
// A format-4.50 folder (Project410Spec::format 450) holds what that format's readers are built for:
// the binary project file of the designed bundle in the 4.50 Rask layout, "Project.dat", the screen
// list, the recipe, script code, communication settings and logging-settings files, the message text
// set files, the security groups file, the tag archive (or the tag files unpacked) with the tags of its
// project file's, logging settings' and recipes' addresses, "Picture.dat" with the packed picture
// package of two raster pictures in two libraries, and the fixture screens of the 4.50 documents (a
// numeric display and a numeric input on each base screen, a character input on each popup).
// A Seva 4.50 folder (format 450 with Project410Spec::seva450) holds the same files as the Seva 4.50
// build saves them: the binary project file with the Seva closing block, the screens in the Seva records,
// the recipe file in the later formats' layout and the logging-settings file in the Seva texts.
// A Rask format-4.70 folder (470) holds the files of the 4.50 one, its binary project file, screens,
// communication settings file and logging-settings file (one entry in use) in the 4.70 layouts.
// A format-3.10 folder (310) holds the files of 3.30 in the 3.10 layouts: the 3.10 binary project file,
// the part group of no name, the parts of format 3.10 (its own calendar and numeric input) and the
// communication settings file without its address table.
// A format-2.70 folder (270) holds the binary project file of no alarm-log blocks, the base screens of
// a figure of each kind 0 to 12 a round, empty popup screens and the screen list, from the 2.70 goldens.
// A format-3.30 folder (330) holds the files of the 3.30 goldens: the binary project file of a station
// entry, base screens of every figure kind but the picture with an alarm list display alone and one in a
// part group and every operation part of the format (as many rounds as asked), the popup screens, the
// recipe file, the script code file of the script the parts run, the communication settings file of
// sixteen nodes, the logging-settings file and the screen list.
// A format-2.60 folder (260) holds the binary project file of two alarm channels, base screens of every
// 2.60 figure kind, a text figure, a figure group, a part group of a timer and a timer alone a round,
// popup screens of one such round, the screen list, "Device.dat", the recipe file, the script code file
// of the script the parts run with its "Script.dat" in the 2.60 lines, and the message text set files
// (plain and own-font texts, the own-font block of 16 bytes).
// A format-2.30 folder (230) holds the binary project file of two alarm channels in the 2.30 layout,
// "Project.dat", base screens of a part group of the pie chart and the potentiometer a round (the part
// kinds the 2.30 records read), popup screens of one such round, the screen list without font keys, the
// recipe file, "Device.dat" in the keys 2.30 shares with 2.60, the one text-set file of format 2.30 and
// "Picture.dat" (without the transfer file of the pictures, whose reader is to come).
// A format-2.40 folder (240) holds the files of a 2.30 one, its binary project file with the three
// blocks 2.40 adds, "Project.dat" with the host number, the screens' parts in their longer 2.40 bytes and
// each base screen's linked-screen table of six entries.
// A format-2.80 folder (280) holds the files of a 2.70 one, its binary project file in the 2.80 layout
// of 464 bytes, "Picture.dat" with the pictures' file types, the logging-settings file of the 2.90
// goldens, whose layout 2.80 shares, and the script code file of one script with its "Script.dat" in
// the 4.10 keys.
// A format-2.90 folder (290) holds the binary project file and the logging-settings file of the 2.90
// goldens, the 2.70 figure screens with every 2.90 part kind in its 2.90 bytes and the further cases of
// the kinds (Parts290Goldens.h), popup screens of one such round, a library screen of one such round, the
// recipe file, the script code file of one script with its "Script.dat" device line, the screen list and the
// picture files ("Picture.dat" with file types, the packed library data file of 2.70).
// A format-2.00 folder (200) holds the files of Project200Files.
// A format-3.42 folder (Project410Spec::version342) holds the files of its base format, 3.30 or the
// Rask series' 4.10, its binary project file's header naming the version 3.42; one of the 3.30 files
// also holds "Project.dat" with the project's name and its value "CT".
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CommSettings410Golden.h"
#include "ConvertedExpressions.h"
#include "LoggingSettings410Golden.h"
#include "LoggingSettings450Golden.h"
#include "PictureFiles450Golden.h"
#include "ProjectFile230Golden.h"

struct Project410Spec
{
    std::string folder; // ending in a backslash
    std::string name;
    uint8_t model = 54;
    int baseScreens = 2;  // numbered from 1
    int popupScreens = 1; // numbered after the base screens
    int figureRounds = 1; // a base screen holds every figure and part kind this many times over
    // The project database's names: the binary project file's and the screen files' extensions, the
    // base and popup screens' prefixes.
    std::string projectFileExtension;
    std::string screenExtension;
    std::string basePrefix;
    std::string popupPrefix;
    std::string recipeExtension;
    std::string scriptExtension;
    std::string commSettingsExtension;
    std::string loggingExtension;
    std::string packedPictureExtension; // the packed picture package's
    std::string libraryScreenExtension; // a library screen's (format 2.00)
    golden410::CommPanel commPanel; // what of the panel the communication settings file holds
    // The logging-settings file's alarm groups and the texts it takes from the installation (the
    // project's name is the one described here).
    golden410::LoggingFile logging;
    // The project database's file names of the message text sets, by set index; the font manager's
    // stored code of a panel font and the code that marks a text drawn in its own Windows font.
    std::vector<std::string> messageSetFiles;
    uint8_t panelFontCode = 0;
    uint8_t windowsFontCode = 0;
    // The project database's text kind of the panel (0, or 1 for a colour panel's wide texts).
    int32_t panelTextKind = 0;
    // The tag archive's extension the project database gives, and the plain tag file's suffix the hub
    // gives (empty for none).
    std::string tagArchiveExtension;
    std::string tagFileSuffix;
    // The tag files stand in the folder beside no archive, as a save whose archive library was
    // missing leaves them.
    bool tagFilesUnpacked = false;
    // The project format: 410, 420 (the 4.10 files with the 4.20 binary project file), 450 (the files of
    // format 4.50 that its readers read), 470 (the Rask 4.70 ones), 330, 310, 270, 290, 260, 280, 230, 240
    // or 200.
    int format = 410;
    // Format 4.20: the base screens' key and print records are the Seva build's (KeyParts420Golden.h);
    // the Rask build keeps the 4.10 ones.
    bool sevaRecords420 = false;
    // The user-interface texts the Seva 4.20 logging-settings file takes (the file names' suffix and the
    // column texts), by number; a missing one is "text N".
    std::map<uint32_t, std::string> uiTexts;
    std::string packedCardPictureExtension; // the packed card transfer file's
    std::string soundLibraryExtension;      // the Seva 4.20 sound library file's
    // Format 4.20: the binary project file's trailing section as the Rask build keeps it (the worker's
    // 8 bytes, no entries), else as the Seva build writes it.
    bool raskTrailingSection420 = false;
    // Format 3.42: the files of the format given (3.30, or 4.10 for the Rask series) under the version
    // 3.42, which the binary project file's header names.
    bool version342 = false;
    // With it, the binary project file's header byte 22: the Tavo builds' three-valued project option
    // (the other series' 3.42 builds neither write nor read it).
    uint8_t projectOption342 = 0;
    // Format 4.50: the Seva build's files (the binary project file's Seva closing block and tag word, the
    // screens in the Seva records with its popup header, the logging-settings file with the Seva texts);
    // else the Rask build's.
    bool seva450 = false;
    // Formats 4.10, 4.20, 3.30 and 3.10: each popup screen holds a bit button, a word button, a numeric
    // display and a numeric input of its base screens' parts, within the popup; else it is empty, as the
    // format's golden popup.
    bool partsOnPopups = false;
};

// A sound of the generated Seva 4.20 sound library: its number, the file name in "SLIB" and the file's
// bytes (none: a sound without data, which has no file).
struct GeneratedSound
{
    int32_t number;
    std::string fileName;
    std::string data;
    bool noData;
};

// A message of a text set as the generated set file holds it.
// What the generated 2.30 binary project file holds beside the zero blocks of its layout: its alarm
// channels (pair k's message number k + 1), the alarm settings' address E on device 1, the sampling values
// of the two logging entries in use and the project password word.
struct GeneratedProjectFile230
{
    std::vector<golden230::AlarmChannel> channels;
    uint8_t device;
    uint32_t addressA;
    uint32_t addressE;
    uint8_t samplingValues[2];
    uint16_t passwordWord;
    uint8_t addressEDevice; // the alarm log's first address and its channels are words of the word device
};

struct GeneratedMessage
{
    int set;
    uint16_t number;
    uint8_t colourCode;
    std::string text; // line feeds only
    bool ownFont;     // drawn in its own Windows font: stored with its bitmap
};

// Where a generated tag's address is used outside the screens: nowhere, in the binary project file, or
// in a logging entry in use, as an address the 4.10 rebuild's collector lists for it (the source and
// the fifth optional address) or as one it does not list.
enum class GeneratedTagArea
{
    None,
    ProjectFile,
    LoggingListed,
    LoggingUnlisted,
    // the logging file's channel block, which the converted project keeps as its condition entries
    LoggingChannel,
    // an alarm channel's own address: a use of the alarm table, listed by the rebuild's collector
    AlarmChannel,
    // the operation log's address and mode address: a use of the operation log, not listed
    OperationLog,
    // the message format's switch address of the binary project file: listed by the rebuild's
    // collector, a use of the message defaults in the converted project
    MessageDefaults,
    // an address of the alarm log's general page: listed by the rebuild's collector, a use of the alarm
    // log's control addresses in the converted project
    AlarmLogControl,
    // the alarm log's further group's address (its printing address): listed by the rebuild's
    // collector, a use of the alarm log's extra address in the converted project
    AlarmLogExtra,
    // the general block's logging address, switched on: listed by the rebuild's collector, the trend
    // channels' shared bit address in the converted project
    TrendSharedBit,
    // the recipe file's block and entry addresses: a use of the recipes in the converted project, none
    // from the open's rebuild
    Recipe,
    // a system address of the binary project file (the system page's, at 36, 56 or 80): a use of the
    // first address group in the converted project, listed by the rebuild's collector while it is on
    SystemAddress,
    SystemAddressOff,
};

// A generated tag's address (device, station, address number) and where it is used.
struct GeneratedTagPlace
{
    uint8_t device;
    uint8_t station;
    uint32_t address;
    GeneratedTagArea area;
};

// A tag of a generated older "Device.dat" (2.70, 2.60: no station): its address (bit 255 a word) and
// comment.
struct GeneratedDeviceTag
{
    uint8_t station;
    uint8_t device;
    uint32_t address;
    uint16_t bit;
    std::string comment;
};

// A security group of the generated "PSec.dat".
struct GeneratedGroup
{
    int number;
    std::string name;
};

class Project410Generator
{
public:
    // The files of the project, name -> bytes.
    static std::map<std::string, std::string> Files(const Project410Spec& spec);
    // Writes them into the folder (made when missing); false when one could not be written.
    static bool Write(const Project410Spec& spec, const std::map<std::string, std::string>& files);
    // The names of the files of the folder whose bytes differ from these or that are missing, and of
    // those it holds besides them ("+name"); empty when the folder holds these alone, unchanged.
    static std::string Changed(const std::string& folder, const std::map<std::string, std::string>& files);
    // The value "CT" of a 3.42 folder's "Project.dat" (one of the 3.30 files under that version).
    static uint32_t ValueCT342();
    // The messages of the generated text sets, in set and number order.
    static std::vector<GeneratedMessage> Messages();
    // The values the 2.30 binary project file is generated with.
    static GeneratedProjectFile230 ProjectFile230();
    // The text sets' names the generated set files hold, by set index.
    static std::vector<std::string> MessageSetNames();
    // A logging-settings file of every section kind: entries of each sampling method, one with its
    // auxiliary addresses (the eighth to tenth and the tag-or-values), alarm groups of an address a
    // channel that name messages; no texts.
    static golden410::LoggingFile LoggingLayout();
    // The logging-settings file's layout and texts as the description holds them, named by the project.
    static golden410::LoggingFile Logging(const Project410Spec& spec);
    // The Rask 4.50 logging-settings file: entry 2 sampling the word 100 every hour, the general block's
    // addresses, the operation log in its second mode, two alarm groups of one address each, the labels
    // and alarm column texts of the installation the description names. Every address number's
    // hexadecimal digits are 0 to 7, as the generated controller counts them.
    static golden450::LoggingFile Logging450(const Project410Spec& spec);
    // The screen list's file name.
    static std::string ScreensFileName();
    // The tag files the generated folder holds, packed or not, and the number of their tags.
    static std::vector<std::string> TagFiles(const Project410Spec& spec);
    static size_t TagCount(const Project410Spec& spec);
    // Each generated tag's address and where it is used outside the screens.
    static std::vector<GeneratedTagPlace> TagPlaces(const Project410Spec& spec);
    // The security groups of the generated "PSec.dat": those the project file's user list names.
    static std::vector<GeneratedGroup> SecurityGroups(const Project410Spec& spec);
    // The pictures of a 4.50 folder's package (none kept on the card), in number order, and its
    // "Picture.dat", which lists the uses of the last picture by the picture figure of each round of
    // each base screen.
    static std::vector<golden450::GoldenPicture> Pictures450();
    static SectionKeys PictureDat450(const Project410Spec& spec);
    // The same pictures' "Picture.dat" in the 2.70 keys: no file types, no memory-card marks.
    static SectionKeys PictureDat270();
    // The 2.90 "Picture.dat": the 4.50 keys without the memory-card marks, each picture of the file type
    // its bundle record keeps and listed as packed.
    static SectionKeys PictureDat290();
    static SectionKeys PictureDat280();
    // The uses of the 4.50 package's pictures by a 2.30 project's screens, by picture: its picture
    // displays' of "Tank", the package's first picture.
    static std::vector<std::vector<std::string>> PictureUses230(const Project410Spec& spec);
    // The uses by a 2.90 project's base and popup screens, by picture: each round's picture display of
    // the pictures golden290::kListedPictures names.
    static std::vector<std::vector<std::string>> PictureUses290(const Project410Spec& spec);
    // The current format's "Picture.dat" of the same pictures (the 4.20 ones for a 4.20 project): the
    // 4.50 keys and each picture's key-colour flag (key "%d", 0).
    static SectionKeys PictureDat470(const Project410Spec& spec);
    // The 4.20 transfer file's pictures (both builds') as the open's restore hands them to the picture
    // manager: "Logo" of no library in the default one, the bitmap "Tank" of "Plant" (its rows top row
    // first); the card picture is passed over, as the project keeps no card file.
    static std::vector<golden450::GoldenPicture> Pictures420();
    // The tags of the 2.70 folder's "Device.dat".
    static std::vector<GeneratedDeviceTag> DeviceTags270();
    // The sounds of the Seva 4.20 sound library, in ascending number, none on a tag or a global address:
    // two share one file, one has no data.
    static std::vector<GeneratedSound> Sounds420();
    // The sound library file of those sounds, by the format's layout table.
    static std::string SoundLibrary420();
    // The objects a round of a generated base screen adds: every figure kind but the picture and every
    // part kind of the goldens (a part group counting its members, a multi-object part as one).
    static int ObjectsPerRound();
    // The objects a generated base screen of that project holds.
    static int BaseScreenObjects(const Project410Spec& spec);
    // The objects each popup screen holds (the 4.50 fixture popup's parts, a 2.60 or 2.90 round; none in a 4.10
    // folder).
    static int PopupScreenObjects(const Project410Spec& spec);
    // The main address each part kind of a round stores, as the device manager writes it, by type
    // code: the kinds whose goldens name one (every part of a kind names the same).
    static std::map<int32_t, std::string> MainAddresses();
    // The main addresses of that project's base screens' parts, by type code.
    static std::map<int32_t, std::string> MainAddresses(const Project410Spec& spec);
    // The file name of the screen of the number: a base screen's up to the base screens' count, a
    // popup screen's after them.
    static std::string ScreenFile(const Project410Spec& spec, int number);
    // The library screen's file name and the objects it holds (a 2.00 or 2.90 folder's; no other format's
    // folder holds one).
    static std::string LibraryScreenFile(const Project410Spec& spec);
    static int LibraryScreenObjects(const Project410Spec& spec);
    // The expressions a screen of that project's generated in the rounds given stores with texts the
    // script manager refuses, as a load gives them (a 2.90 folder's; none in another format's).
    static std::vector<RebuiltExpression> RebuiltExpressions(const Project410Spec& spec, int rounds);
    // The name of the message switches of their own texts that the screens hold; empty when they hold none.
    static std::string OwnTextsSwitch(const Project410Spec& spec);
    // The tags of a 2.60 folder's "Device.dat": those of the binary project file's addresses.
    static std::vector<GeneratedDeviceTag> DeviceFileTags260();
};
