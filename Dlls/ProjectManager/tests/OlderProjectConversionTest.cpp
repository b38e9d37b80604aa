// A generated older project opened through the installed project manager of its series (the build's
// OlderProjectConversionHost in that series' core's place), for each series and older format the host
// takes as its parameters (Rask 4.10, 4.20, 4.50 and 4.70; Seva 4.20 and 4.50; Rask, Tavo, Lobi, Brax
// and Cimo 3.42 through "<Series>\<Series>Serialization_342.dll"; Lobi, Mivo, Brax, Cimo and Tavo 3.30,
// each through its series'
// "<Series>\<Series>Serialization_330.dll" and "<Series>\<Series>Serialization.dll"; Tavo 3.10 through
// "Tavo\TavoSerialization_310.dll"; Cimo, Lobi, Mivo and
// Brax 2.70 through "<Series>\<Series>Serialization_270.dll"; Lobi 2.60 through
// "Lobi\LobiSerialization_260.dll"; Lobi, Cimo and Mivo 2.30 through
// "<Series>\<Series>Serialization_230.dll"; Mivo and Cimo 2.90 through
// "<Series>\<Series>Serialization_290.dll"; Brax 2.00 through "Brax\BraxSerialization_200.dll"): the
// project is found older, copied into a working folder, read through the format's installed version
// serializer ("Rask\RaskSerialization_410.dll",
// "Rask\RaskSerialization_420.dll", "Rask\RaskSerialization_450.dll", "Rask\RaskSerialization_470.dll" where
// the current format is 4.80), whose rebuild lists the copy's three screens, and left for its conversion,
// while the older folder keeps every byte and gains no file. Converted, it is written through
// "Rask\RaskSerialization.dll", opens again as a current project of its model, every object of every screen
// has the editor record its older file gives, and the project settings the older project file holds are those
// of the converted project (but a logging entry's control address whose flag is off, which the current
// format's logging-settings file does not keep); its screen list, read back, holds what the older
// folder's does. Format 4.10: its
// communication settings, written again through the 4.10 serializer, are the 4.10 file's bytes; its logging
// settings and its binary project file, written back, equal the 4.10 files but for the named rules. Its
// message files, security groups and tag files, read back, hold what the 4.10 folder's do, whether the folder
// keeps its tag files in their archive or unpacked beside none (the open's rebuild then keeps the tags they
// hold); its recipe settings and script code files are the 4.10 files but for the named rule, with a recipe
// data file for each recipe entry in use. The base screens hold, three times over, every figure kind but the
// picture and every part kind of the goldens but the print parts (operation, display and input parts, the
// lamp and the message parts), each on the word device of the generated controller and in the installation's
// fonts and designs; the potentiometer and the selector switch, whose designs the installed libraries lack,
// keep the size they were drawn with. The parts with a main address name the 4.10 file's on both sides: a
// part whose address the load refused would agree with its conversion on holding none. Format 4.20: the
// folder holds the 4.10 files but the binary project file, which takes the 4.20 layout of the project-file
// goldens, and the communication settings file, whose block of four codes holds the printer type 6; its
// communication settings, written again through the 4.20 serializer, are the 4.20 file's bytes, and its tag
// files, read back, hold what the 4.20 folder's do, whether the folder keeps them in their archive or
// unpacked. The Seva 4.20 project (model 52) opens through the Seva libraries themselves, its key records
// carrying their extension and texts, and its recipe file, read through the 4.20 library, gives a data file
// for each recipe entry in use and no other; its tag files, read back, hold what the 4.20 folder's do, and
// the pictures of its packed transfer file of named records are those the picture manager holds and the
// converted "Picture.dat" lists. Format 4.50: the folder holds the files the 4.50 readers read, from the
// layout tables: the binary project file of the one trigger, "Project.dat", the screen list, the recipe,
// script code, communication settings and logging settings files, the message text sets, security groups and
// tag files, base screens of every figure kind (the picture figure showing a picture of the package, whose
// uses "Picture.dat" lists) and every part kind of the Rask 4.50 screens but the print parts (the multi
// buttons, one led by a script button, and the multi-function command with their members, a key command only
// as a member, as the editor holds one), each as the editor's new part, and the fixture popup of the 4.50
// documents (a character input); every field of the converted screens agrees but those the field rules name.
// Its communication settings, written again through the 4.50 serializer as opened and as converted, are
// the 4.50 file's bytes, and so are its logging settings and its binary project file but for the named rules;
// its message files, security groups and tag files, read back, hold what the 4.50 folder's do, whether the
// folder keeps its tag files in their archive or unpacked, and its recipe and script files are the 4.50 files
// as for format 4.10. Its pictures, restored by the open's rebuild from the packed package into the installed
// picture manager, are the package's in a later session of the picture manager too, which the converted
// project's picture data alone gives them, and its "Picture.dat" holds every key of the 4.50 file's, the last
// used library among them. Format 2.70: the folder holds the files of the 2.70 goldens: the binary project
// file, the base screens of every figure kind, every operation kind of the format, the lamp and the message
// parts, the alarm list display, the popup screen, the screen list, the picture files, the message text set
// files and "Device.dat", opened and converted through the series' 2.70 serializer; its pictures, restored by
// the open's rebuild from the packed copy of the library data file into the installed picture manager, are
// the copy's, and its "Picture.dat", written anew by the conversion, holds every key of the 2.70 file's with
// the file types the current format adds and reads back with them; its message files hold the 2.70
// folder's messages field by field, its tag files every tag of "Device.dat" with its comment, its
// script code file is the 2.70 file's bytes, and its "Script.dat", whose device line is the format's five
// fields, holds that line's address and text.
// Format 3.30: the folder holds the files of the 3.30 goldens: the binary project file, the base screens
// with their figures, their alarm lists, alone and in a part group, the display and input parts of the
// format (the alarm log, bar graph, meter, pie chart, picture display, numeric display and input,
// calendar, character input, trend chart, multi lamp, lamp, message display and message switch, the
// switch's texts in the font kind of the panel's text kind) and every operation part of the format (the bit,
// word, screen, key and print buttons and commands, the script command, the timer, the potentiometer, the
// selector switch and the two groups, among their members the key command and the script button), three
// rounds of each, the popup screen, the script code file of the script the parts run, the communication and
// logging settings files and the screen list; every field of the converted screens agrees but those the field
// rules name, whose reasons the host prints (a multi button's first action keeps no name of its own in the
// current format); its communication settings, written back through the series' 3.30 serializer, are the 3.30
// file's bytes. Format 3.10: the files of 3.30 in the 3.10 layouts (the binary project file, the part group
// of no name, the calendar, the numeric input and the communication settings file without its address table)
// and every part kind of the format, with "Script.dat" in the five-field device lines of 2.70. Formats 3.30, 3.10 and 2.90: the recipe file, of format 4.10's layout,
// read through the version serializer, gives a data file for each recipe entry in use and no other.
// Format 2.90's "Script.dat" beside its script code file: the converted one holds each script's number and
// device lines as the older file does. Every script of a converted project compiles, as the older editor
// stored it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "SampleToolRun.h"
#include "TempFolder.h"

namespace OlderProjectConversionTests
{
// What the program printed, and its exit code.
int RunHost(const std::string& arguments, std::string& output)
{
    return RunSampleTool("OlderProjectConversionHost.exe", arguments, output);
}

// An older format of the host, the lines its open and its conversion print, and the modes it converts in.
struct OlderFormat
{
    const char* label; // the test's name
    const char* series;
    const char* name;
    std::vector<std::string> openLines;
    std::vector<std::string> convertModes;
    std::vector<std::string> convertLines;
    // The message boxes the conversion shows: the project manager warns once before it converts a
    // format below 2.70.
    size_t conversionMessages = 0;
};

void PrintTo(const OlderFormat& format, std::ostream* out)
{
    *out << format.series << " " << format.name;
}

// The lines every format's conversion prints.
std::vector<std::string> ConvertLines(const std::string& format, std::vector<std::string> own)
{
    for (const char* line :
         {"1028 -> 1\n", "1038 -> 1\n", "screens stored by the conversion 3\n", "1028 again -> 1\n",
          "conversion pending again -> 0\n", "field differences -> 0\n", "screen list differences -> 0\n",
          "settings differences -> 0\n", "naming by address kept -> 1\n", "settings differences -> 0\n",
          "scripts not compiled -> 0\n", "side file differences -> 0\n"})
        own.push_back(line);
    own.push_back(format + " folder changed: nothing\n");
    return own;
}

// A format of a series whose project the host generates from the format's goldens: the files it
// generates, the lines of its own that its conversion prints.
OlderFormat OfGoldens(const char* label, const char* series, const char* name, int files,
                      std::vector<std::string> convertOwn)
{
    return {label,
            series,
            name,
            {std::string("series ") + series + " format " + name + "\n",
             "generated " + std::to_string(files) + " files\n", "1028 -> 1\n", "conversion pending -> 1\n",
             "screens 3\n", "1115 -> 1\n", std::string(name) + " folder changed: nothing\n"},
            {"convert"},
            ConvertLines(name, std::move(convertOwn))};
}

// The popup screen's parts lie within it by the editor's check, as the older editor keeps them.
OlderFormat WithinThePopup(OlderFormat format)
{
    format.convertLines.push_back("  screen 3: parts outside the screen by the editor's check 0\n");
    return format;
}

// A format whose popup holds a bit button, a word button, a numeric display and a numeric input of its base
// screens' parts (its golden popup holds none), each within the popup.
OlderFormat WithPartsOnThePopup(OlderFormat format)
{
    format.convertLines.push_back("objects a popup screen 4\n");
    return WithinThePopup(format);
}

OlderFormat Format270(const char* label, const char* series)
{
    return OfGoldens(label, series, "2.70", 14,
                     {"objects a base screen 135\n", "picture differences -> 0\n",
                      "message differences -> 0\n", "tag differences -> 0\n", "script differences -> 0\n"});
}

// Format 2.60: the Lobi files of the 2.60 goldens; "Device.dat"'s tags keep their comments in the
// converted tag file; the message text set files (plain and own-font texts) and the script code file
// convert unchanged; the popup's parts lie within it.
OlderFormat Format260(const char* label, const char* series)
{
    OlderFormat format = OfGoldens(label, series, "2.60", 11,
                                   {"objects a base screen 126\n", "message differences -> 0\n",
                                    "tag differences -> 0\n", "script differences -> 0\n"});
    format.conversionMessages = 1;
    return WithinThePopup(format);
}

// Format 2.30: the Lobi files of the 2.30 layouts; a project of no scripts converts to a code file of none;
// the popup's parts lie within it.
OlderFormat Format230(const char* label, const char* series, const char* version = "2.30")
{
    OlderFormat format =
        OfGoldens(label, series, version, 11,
                  {"objects a base screen 135\n", "screen list differences -> 0\n",
                   "picture differences -> 0\n", "message differences -> 0\n", "tag differences -> 0\n",
                   "recipe and script differences -> 0\n", "project file differences -> 0\n"});
    format.conversionMessages = 1;
    return WithinThePopup(format);
}

// Format 3.10: the files of 3.30 in the 3.10 layouts.
OlderFormat Format310(const char* label, const char* series)
{
    // the rule by which the screen list's button count stays apart
    return WithPartsOnThePopup(OfGoldens(label, series, "3.10", 10,
                                         {"objects a base screen 138\n",
                                          "  screen list: SD counted apart: buttons a rebuild does not count: ",
                                          "recipe and script differences -> 0\n"}));
}

// Format 2.90: the 2.70 screens with the parts in their 2.90 layouts and the operation modes 2.70 lacks,
// the buttons, lamps and displays of pictures, whose uses "Picture.dat" lists; the 2.90 project and
// logging files. The library screen, which no conversion lists, reads whole through the installed 2.90
// library and, saved in the current format as the editor saves the library screen it opened, reads back
// with every field its objects had.
OlderFormat Format290(const char* label, const char* series)
{
    return OfGoldens(label, series, "2.90", 12,
                     {"objects a base screen 393\n", "library screen objects 131\n",
                      "picture differences -> 0\n", "recipe and script differences -> 0\n"});
}

// Format 2.80: the files of 2.70 with the 2.80 project file, "Picture.dat" with file types, the logging
// settings file and "Script.dat" in the 4.10 keys, whose device line the converted project keeps.
OlderFormat Format280(const char* label, const char* series)
{
    return OfGoldens(label, series, "2.80", 15,
                     {"objects a base screen 135\n", "picture differences -> 0\n",
                      "message differences -> 0\n", "tag differences -> 0\n", "script differences -> 0\n"});
}

// Format 2.00: the files of the 2.00 layouts, converted whole (1043) through the open's progress window,
// every file step of which succeeds; the library screen, which no conversion lists, reads whole through
// the installed 2.00 library; every address of the "Device.dat" the conversion wrote and every device of
// "Devices.dat" is a tag of the converted tag files, a device's comment with it, used by the screens its
// uses name (but where a rule says the converted part keeps no such address) and by the settings areas
// the transfer file's settings give it.
OlderFormat Format200(const char* label, const char* series)
{
    OlderFormat format = OfGoldens(
        label, series, "2.00", 16,
        {"objects a base screen 141\n", "progress steps not done -> 0\n", "library screen objects 47\n",
         "rebuilt device addresses -> 1\n", "picture differences -> 0\n", "message differences -> 0\n",
         "tag differences -> 0\n", "screen use differences -> 0\n", "settings use differences -> 0\n",
         "  screen list: COOS as the editor's check gives it: "});
    format.openLines.push_back("progress steps not done -> 0\n");
    format.conversionMessages = 1;
    return WithinThePopup(format);
}

// Format 2.20: the 2.00 folder in the 2.20 layouts (the transfer project file of version 2.20, the
// screens of every part kind of the shared lists in their 2.20 records, with their trigger blocks, kept
// values and longer blocks, the library screen with its picture list, the one picture library's packed
// data file of the 2.00 store's pictures), converted whole (1043) by the series' "_220" library through
// the open's progress window; the library screen reads whole through the "_220" library, the pictures
// the picture manager holds are the data file's and the converted set file holds the binary message
// file's messages; the screen list's counters the 2.20 conversion keeps its own way stand apart by its
// rules, but "COOS": the converted list holds the editor's check of the older file's objects, and the
// list the conversion wrote holds, screen by screen, the parts its own records count outside (on the
// base screens of three rounds many parts lie past the edge; the popup's lie within it).
OlderFormat Format220(const char* label, const char* series)
{
    OlderFormat format = OfGoldens(
        label, series, "2.20", 16,
        {"objects a base screen 141\n", "progress steps not done -> 0\n", "library screen objects 47\n",
         "picture differences -> 0\n", "message differences -> 0\n",
         "  screen list: CTS counted by the conversion its own way: ",
         "  screen list: COOS as the editor's check gives it: ",
         "  screen list: COOS rebuilt as counted over the generated screen: ",
         "  screen 1: parts outside by the format's own collection 39\n",
         "  screen 3: parts outside by the format's own collection 0\n", "rebuilt device addresses -> 1\n",
         "tag differences -> 0\n", "part kind differences -> 0\n", "screen use differences -> 0\n",
         "settings use differences -> 0\n"});
    format.openLines.push_back("progress steps not done -> 0\n");
    format.conversionMessages = 1;
    return WithinThePopup(format);
}

OlderFormat Format330(const char* label, const char* series)
{
    // the rules by which the operation parts' fields and the screen list's button count stay apart
    return WithPartsOnThePopup(
        OfGoldens(label, series, "3.30", 9,
                  {"objects a base screen 147\n", "  fields kept apart: multi button first action name: ",
                   "  screen list: SD counted apart: buttons a rebuild does not count: ",
                   "recipe and script differences -> 0\n"}));
}

// Format 3.42: the files of 3.30 under the version 3.42, which the binary project file's header names,
// and "Project.dat", whose value "CT" the project keeps in place of the serial 3.30 takes, opened and
// converted through the series' "_342" library as 3.30's are through "_330".
OlderFormat Format342(const char* label, const char* series)
{
    OlderFormat format = Format330(label, series);
    format.name = "3.42";
    format.openLines.front() = std::string("series ") + series + " format 3.42\n";
    format.openLines[1] = "generated 10 files\n";
    format.openLines.back() = "3.42 folder changed: nothing\n";
    std::replace(format.convertLines.begin(), format.convertLines.end(), std::string("3.30 folder changed: nothing\n"),
                 std::string("3.42 folder changed: nothing\n"));
    format.convertLines.push_back("value CT kept -> 1\n");
    return format;
}

// A format of the Tavo panel's 300 x 100 screens, whose base screens' parts all lie on them by the editor's
// check, as the generator lays them out.
OlderFormat WithPartsOnTheScreen(OlderFormat format)
{
    for (int screen = 1; screen <= 2; ++screen)
        format.convertLines.push_back("  screen " + std::to_string(screen) +
                                      ": parts outside the screen by the editor's check 0\n");
    return format;
}

const OlderFormat kFormats[] = {
    WithPartsOnThePopup(
        {"Rask410",
         "Rask",
         "4.10",
         {"generated 13 files\n", "1028 -> 1\n", "conversion pending -> 1\n", "screens 3\n", "1115 -> 1\n",
          "4.10 folder changed: nothing\n"},
         {"convert", "convert-unpacked"},
         ConvertLines("4.10", {"objects a base screen 126\n", "message differences -> 0\n",
                               "security group differences -> 0\n", "tag differences -> 0\n",
                               "recipe and script differences -> 0\n"})}),
    // Format 4.20: the files of 4.10 with the binary project file and the communication settings file of
    // 4.20 and the picture files of the build (the 4.10 ones for Rask), read through
    // "Rask\RaskSerialization_420.dll".
    WithPartsOnThePopup(
        {"Rask420",
         "Rask",
         "4.20",
         {"generated 15 files\n", "1028 -> 1\n", "conversion pending -> 1\n", "screens 3\n", "1115 -> 1\n",
          "4.20 folder changed: nothing\n"},
         {"convert", "convert-unpacked"},
         ConvertLines("4.20", {"objects a base screen 126\n", "message differences -> 0\n",
                               "security group differences -> 0\n", "tag differences -> 0\n",
                               "recipe and script differences -> 0\n", "picture differences -> 0\n"})}),
    // The Seva 4.20 project of model 52: the files of the Rask 4.20 one with the Seva 4.20 logging settings
    // file, its screens with the print button and command besides, in the Seva build's key and print
    // records, opened through "Seva\SevaProjectManager.dll" and "Seva\SevaSerialization_420.dll" and
    // converted through "Seva\SevaSerialization.dll"; its screens, screen list, settings (the logging
    // settings among them), message files, security groups, tags, recipes, pictures, sounds (its sound
    // library file and "SLIB") and its library screen of figures and operation parts are compared.
    WithPartsOnThePopup(
        {"Seva420",
         "Seva",
         "4.20",
         {"series Seva format 4.20\n", "generated 20 files\n", "1028 -> 1\n", "conversion pending -> 1\n",
          "screens 3\n", "1115 -> 1\n", "4.20 folder changed: nothing\n"},
         {"convert"},
         ConvertLines("4.20",
                      {"objects a base screen 132\n", "library screen objects 28\n", "message differences -> 0\n",
                       "security group differences -> 0\n", "logging entries in use 1: Log\n",
                       "tag differences -> 0\n", "recipe and script differences -> 0\n",
                       "picture differences -> 0\n", "sound differences -> 0\n"})}),
    // Format 4.50: two base screens of every figure kind (the picture one of the package's) and every
    // part kind of the Rask 4.50 screens, each as the editor's new part, the groups with their members
    // among them, three rounds (15 figures and 29 parts a round), the popup and the side files of 4.50,
    // converted through "Rask\RaskSerialization_450.dll".
    {"Rask450",
     "Rask",
     "4.50",
     {"format 4.50\n", "generated 16 files\n", "1028 -> 1\n", "conversion pending -> 1\n", "screens 3\n",
      "1115 -> 1\n", "4.50 folder changed: nothing\n"},
     {"convert", "convert-unpacked"},
     ConvertLines("4.50", {"objects a base screen 132\n", "message differences -> 0\n",
                           "security group differences -> 0\n", "tag differences -> 0\n",
                           "recipe and script differences -> 0\n", "picture differences -> 0\n"})},
    // The Seva 4.50 project of model 52: the Rask 4.50 folder's files as the Seva 4.50 build saves them (the
    // binary project file with the Seva closing block, the screens in the Seva records, the recipe file in
    // the later formats' layout, the logging settings file in the Seva texts), converted through
    // "Seva\SevaSerialization_450.dll", whose project file and logging settings file written back keep the
    // Seva build's header byte 22 and the project database's version.
    {"Seva450",
     "Seva",
     "4.50",
     {"series Seva format 4.50\n", "generated 16 files\n", "1028 -> 1\n", "conversion pending -> 1\n",
      "screens 3\n", "1115 -> 1\n", "4.50 folder changed: nothing\n"},
     {"convert", "convert-unpacked"},
     ConvertLines("4.50", {"objects a base screen 132\n", "message differences -> 0\n",
                           "security group differences -> 0\n", "tag differences -> 0\n",
                           "recipe and script differences -> 0\n", "picture differences -> 0\n"})},
    // The Rask 4.70 project: the 4.50 folder's bundle in its own layouts (the binary project file, the
    // screens in the 4.70 records, the communication settings file, which the 4.70 library writes back
    // to its bytes as opened and as converted, the logging settings file of one entry in use and the
    // pictures in the 4.50 package, which the open restores into the picture manager), opened where the
    // current format is 4.80 through "Rask\RaskSerialization_470.dll".
    {"Rask470",
     "Rask",
     "4.70",
     {"series Rask format 4.70\n", "generated 16 files\n", "1028 -> 1\n", "conversion pending -> 1\n",
      "screens 3\n", "1115 -> 1\n", "4.70 folder changed: nothing\n"},
     {"convert", "convert-unpacked"},
     ConvertLines("4.70", {"objects a base screen 132\n", ", format 4.8000\n",
                           "logging entries in use 1: Log\n", "message differences -> 0\n",
                           "security group differences -> 0\n", "tag differences -> 0\n",
                           "recipe and script differences -> 0\n", "picture differences -> 0\n"})},
    // The binary project file, two base screens of every figure kind but the picture with an alarm list
    // display alone and one in a part group, the display parts and every operation part, the popup
    // screen, the communication and logging settings files and the screen list; 13 figures, 2 alarm
    // lists, 14 display parts and 20 operation parts a round. Every series of format 3.30 converts the
    // same project of its own model through its own libraries.
    Format330("Lobi330", "Lobi"),
    Format330("Mivo330", "Mivo"),
    Format330("Brax330", "Brax"),
    Format330("Cimo330", "Cimo"),
    WithPartsOnTheScreen(Format330("Tavo330", "Tavo")),
    // The binary project file, two base screens of every figure kind but the picture with an alarm list
    // display alone and one in a part group of no name, every part kind of format 3.10 three times over
    // (its own calendar and numeric input among them; 13 figures, 2 alarm lists and 31 parts a round),
    // the popup screen of a few of those parts, the communication and logging settings files and the
    // screen list, converted through the Tavo libraries.
    WithPartsOnTheScreen(Format310("Tavo310", "Tavo")),
    // The binary project file, two base screens of a figure of each kind 0 to 12 and of every 2.70 part kind
    // built a round (three rounds: 13 figures and 19 parts a round), the empty popup
    // screen, the communication settings file, the screen list, the picture, message and device files
    // and the script code file of one script; each series of format 2.70 converts it through its own
    // libraries.
    Format270("Cimo270", "Cimo"),
    Format270("Lobi270", "Lobi"),
    Format270("Mivo270", "Mivo"),
    Format270("Brax270", "Brax"),
    // The binary project file of two alarm channels, two base screens of every 2.60 figure kind, a text
    // figure and a figure group of a line and a text figure, a part group of a timer and a timer alone a
    // round (three rounds: 9 figures and 2 timers a round), the popup screen of one round, the screen
    // list and "Device.dat", converted through "Lobi\LobiSerialization_260.dll".
    Format260("Lobi260", "Lobi"),
    // The binary project file of two alarm channels, whose settings are compared with the values its
    // layout places, "Project.dat", two base screens of every figure kind, a part group of a pie chart, a
    // potentiometer, every button and command and every display and input a round (three rounds: 15
    // figures and 30 parts a round), the popup screen of one round (its title and size as the screen list
    // gives them), the screen list without file names, the recipe file, "Device.dat", the text-set file,
    // whose messages are compared, and "Picture.dat" with the packed transfer file of the 2.70 pictures,
    // converted through "Lobi\\LobiSerialization_230.dll". The Cimo and Mivo projects of their own models
    // convert through their series' libraries: Cimo's ports take the serial link code, and Mivo's screen
    // documents, whose save writes nothing, still read every screen for the open's rebuild.
    Format230("Lobi230", "Lobi"),
    Format230("Cimo230", "Cimo"),
    Format230("Mivo230", "Mivo"),
    // The files of 2.30 with the three blocks 2.40 adds to the binary project file, the host number in
    // "Project.dat", six entries in each base screen's linked table and the screen changes, picture display,
    // bar graph and trend chart in their longer bytes, through the series' "_240" library.
    Format230("Lobi240", "Lobi", "2.40"),
    Format230("Mivo240", "Mivo", "2.40"),
    // The Brax and Cimo builds answer the recipe file read under another number than the format's table
    // gives it: the open's rebuild reads the project's recipe file through it.
    Format230("Brax240", "Brax", "2.40"),
    Format230("Cimo240", "Cimo", "2.40"),
    // The binary project file and the logging settings file of format 2.90, two base screens of a figure of
    // each kind 0 to 12 and of every 2.90 part kind, three rounds, then the popup screen of one round (its
    // print parts past the screen's edge counted by the editor's check alone) and a library screen of one
    // round. A round holds the bar graph, calendar, selector switch, numeric display and input and lamp in
    // their 2.90 layouts; every bit, word, screen-change and print mode, the word constants of every data
    // format, the word copy of one and of both extra addresses and the key classes 1, 2, 6, 7 and 8; the
    // numeric display with an expression naming D100 and with none, the input with both expressions, with the
    // display's alone and with none, the display and input without expressions of every data type, the
    // display and the input of a stored text the script manager refuses, rebuilt from its code to a text it
    // takes (its address then the part's) and the display of one rebuilt to a text refused again (no
    // address); the multi
    // lamp of 2 and of 16 states; the selector switch of every kind 0 to 6, its knob layers and notches as
    // its kind stores them; the lamp of address modes 2 and 0 and of message-number labels; the message
    // switch of switch modes 0 and 1 and of its own texts, whose anchor in the converted file is the font
    // manager's measure; the alarm list display of 2 and of 64 alarm entries, the bar graph of
    // two and of ten bars, the meter of three and of five zones, the pie chart of each style and of ten
    // sectors, the trend chart of each source mode and of 20 pens; the picture display of no picture and of
    // two, whose uses the converted "Picture.dat" lists. Beside them the screen list, the picture files
    // ("Picture.dat" with file types and the packed library data file) and the script code file of one script
    // with its "Script.dat" device line, converted through "Mivo\MivoSerialization_290.dll".
    Format290("Mivo290", "Mivo"),
    // The same project of the monochrome Cimo model 15 through "Cimo\CimoSerialization_290.dll": its lamp of
    // message-number labels in the font kind of the model's message texts, which the conversion keeps.
    Format290("Cimo290", "Cimo"),
    // The files of the 2.70 project with the binary project file of format 2.80 (464 bytes), "Picture.dat"
    // with the pictures' file types and the logging settings file 2.80 shares with 2.90, converted
    // through "Mivo\MivoSerialization_280.dll".
    Format280("Mivo280", "Mivo"),
    // The transfer project file under both its names, the workspace file, "Project.dat", "Screens.dat",
    // two base screens of every figure and part kind of the shared lists three times over and a popup of
    // one round, a library screen, the picture store, the message files and "Devices.dat", every address
    // on the controller's decimal word device or its octal input relays, converted through
    // "Brax\BraxSerialization_200.dll".
    Format200("Brax200", "Brax"),
    // The four series' 2.20 projects, each of its own model through its own "_220" library.
    Format220("Brax220", "Brax"),
    Format220("Cimo220", "Cimo"),
    Format220("Lobi220", "Lobi"),
    Format220("Mivo220", "Mivo"),
    // Format 3.42: the Rask files of 4.10 under the version 3.42, through "Rask\RaskSerialization_342.dll",
    // and the other series' files of 3.30 under it, each through its series' "_342" library.
    WithPartsOnThePopup(
        {"Rask342",
         "Rask",
         "3.42",
         {"series Rask format 3.42\n", "generated 13 files\n", "1028 -> 1\n", "conversion pending -> 1\n",
          "screens 3\n", "1115 -> 1\n", "3.42 folder changed: nothing\n"},
         {"convert"},
         ConvertLines("3.42", {"objects a base screen 126\n", "message differences -> 0\n",
                               "security group differences -> 0\n", "tag differences -> 0\n",
                               "recipe and script differences -> 0\n"})}),
    // The Tavo project's option of header byte 22 (2), which the current format keeps.
    []
    {
        OlderFormat format = WithPartsOnTheScreen(Format342("Tavo342", "Tavo"));
        format.convertLines.push_back("project option kept -> 1\n");
        return format;
    }(),
    Format342("Lobi342", "Lobi"),
    Format342("Brax342", "Brax"),
    Format342("Cimo342", "Cimo"),
};

class OlderProjectConversion : public ::testing::TestWithParam<OlderFormat>
{
protected:
    static std::string FormatOption()
    {
        return std::string(" --series=") + GetParam().series + " --format=" + GetParam().name;
    }
};

TEST_P(OlderProjectConversion, AnOlderProjectOpensThroughItsSeriesInstalledLibrariesAndIsLeftForConversion)
{
    TempFolder folder;
    std::string output;
    // Two base screens and one popup screen.
    EXPECT_EQ(RunHost("\"" + folder.Path() + "Projects\" open 2 1" + FormatOption(), output), 0) << output;
    for (const std::string& line : GetParam().openLines)
        EXPECT_NE(output.find(line), std::string::npos) << line << "in\n" << output;
    EXPECT_EQ(output.find("message:"), std::string::npos) << output;
    EXPECT_EQ(output.find("not loaded"), std::string::npos) << output;
}

TEST_P(OlderProjectConversion, TheConvertedProjectOpensAgainWithEveryFieldOfTheOlderFiles)
{
    for (const std::string& mode : GetParam().convertModes)
    {
        SCOPED_TRACE(mode);
        TempFolder folder;
        std::string output;
        // Three rounds of the parts on each base screen of format 4.10, the later ones further right and
        // lower, some reaching past the screen's edge.
        EXPECT_EQ(RunHost("\"" + folder.Path() + "Projects\" " + mode + " 2 1 3" + FormatOption(), output), 0)
            << output;
        for (const std::string& line : GetParam().convertLines)
            EXPECT_NE(output.find(line), std::string::npos) << line << "in\n" << output;
        // Both opens list the three screens.
        size_t screens = 0;
        for (size_t at = output.find("screens 3\n"); at != std::string::npos;
             at = output.find("screens 3\n", at + 1))
            ++screens;
        EXPECT_GE(screens, 2u) << output;
        size_t messages = 0;
        for (size_t at = output.find("message:"); at != std::string::npos;
             at = output.find("message:", at + 1))
            ++messages;
        EXPECT_EQ(messages, GetParam().conversionMessages) << output;
        for (const char* problem : {": objects ", ": unreadable ", "not in the converted project"})
            EXPECT_EQ(output.find(problem), std::string::npos) << problem << "in\n" << output;
        // The screens' text tables of both sides hold the same rows.
        EXPECT_EQ(output.find("text table "), std::string::npos) << output;
    }
}

// The tag files' settings areas of the sound and of the two device items are numbered 22, 23 and 24,
// as the base screens of a project of that many screens are: the uses of those screens reach the
// converted tag files as screen uses, and reopened, the project keeps them. One round of the parts on
// each of 25 base screens of a Brax 2.00 project, whose conversion (1043) writes the uses into
// "Device.dat" for the open's take-over; 2.20 converts through the same steps.
TEST(OlderProjectConversionOfManyScreens, TheUsesOfScreensNumberedLikeSettingsAreasStayTheirScreens)
{
    TempFolder folder;
    std::string output;
    EXPECT_EQ(RunHost("\"" + folder.Path() + "Projects\" convert 25 0 1 --series=Brax --format=2.00", output), 0)
        << output;
    for (const char* line : {"screens stored by the conversion 25\n", "rebuilt device addresses -> 1\n",
                             "tag differences -> 0\n", "screen use differences -> 0\n",
                             "settings use differences -> 0\n", "2.00 folder changed: nothing\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line << "in\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Formats, OlderProjectConversion, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<OlderFormat>& info)
                         { return std::string(info.param.label); });
} // namespace OlderProjectConversionTests
