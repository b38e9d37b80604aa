// The serializer's rows by series: the model codes a project header of the series keeps in each format
// and the model a new header holds, the request numbers where the series' builds depart from the
// format's table (a request it lacks, a number that answers what another number answers, two numbers
// swapped), and the rules the series gives its builds in every format. The format profiles name their
// series' row; the window and the workers ask it, never the series' name.
#pragma once
#include <windows.h>

#include <cstdint>

struct SerializerRequestPair
{
    UINT number;
    UINT other;
};

// Two numbers whose handlers change places in one format's builds of a series only.
struct SerializerFormatSwap
{
    int32_t versionNumber; // 310 for format 3.10
    SerializerRequestPair pair;
};

// A row of one format's request table as one series' builds answer it: the number answered with the
// handler the format's own table gives `from` (a number the table may lack); `from` 0: not answered.
struct SerializerFormatRow
{
    int32_t versionNumber; // 220 for format 2.20, 240 for 2.40
    UINT number;
    UINT from;
};

// The model codes a header keeps from a format on, up to the format of the next row.
struct SerializerModelRow
{
    int32_t sinceVersion; // 410 for format 4.10
    const int32_t* models;
    int32_t modelCount;
};

struct SerializerSeries
{
    const char* name; // "Seva"
    // The model codes a header of the series keeps, oldest format first; any other stored code reads
    // as -1, and a format older than the first row keeps none.
    const SerializerModelRow* modelRows;
    int32_t modelRowCount;
    int32_t newHeaderModel; // the model of a header made anew
    // The format's requests this series' builds do not answer.
    const UINT* droppedRequests;
    int32_t droppedRequestCount;
    // A number answered with the handler the format's table gives the other number.
    const SerializerRequestPair* answersAs;
    int32_t answersAsCount;
    // Two numbers whose handlers change places (the series numbers the pair the other way round).
    const SerializerRequestPair* swappedRequests;
    int32_t swappedRequestCount;
    // The project rebuild (1043): a project of the native-tag link restores its tag files before the
    // scripts and has the device manager reload them; ".ABTag.DAT" files follow the project's name.
    bool rebuildRestoresNativeTags;
    bool rebuildRenamesAbTagFiles;
    // A library screen copied into the project (1070) comes from the project database's folder of the
    // panel's orientation (else of orientation 0).
    bool copiesLibraryScreenByOrientation = false;
    // How the screen and project files of the series store what a series keeps its own way, in every
    // format (the older series' rows leave them at their defaults): the number of an address whose device has address kind 2 in the upper 16 bits; the
    // video display (543) as a part; the key codes the model filter of a save takes out besides those
    // of every series; the popup header's bytes 53 and 54 as percentage and three-state mode (else
    // byte 54 is the boolean screen option).
    bool kind2InUpperWord = false;
    bool videoDisplay = false;
    const int32_t* filteredKeys = nullptr;
    int32_t filteredKeyCount = 0;
    bool popupModeBytes = false;
    // How the part records convert what a series gives its own rule: the size fonts 34, 50 and 66,
    // whose second magnification byte holds a size (else every font is magnified); whether a part's
    // position follows the project's no-rescale flag in a model conversion (else it is always
    // scaled); and whether the second condition is dropped for a project of the panel models 48, 52
    // and 54.
    bool sizeFonts = false;
    bool positionFollowsNoRescale = false;
    bool secondConditionByModel = false;
    // Whether a lamp stores its area in the scaled size (else as the editor draws it), and whether a
    // pie chart knows only the codes of Bin16(+), Bin32(+), BCD4 and BCD8, another editor type storing
    // no code and another stored code leaving the editor's type.
    bool lampAreaScaled = false;
    bool pieFourDataTypes = false;
    // Whether a stored script's text takes the current names of the tags of kind 2 it uses (else the
    // text is stored as the script manager holds it).
    bool scriptsRenameTags = false;
    // Whether a numeric input's frame colour under a picture design reads as palette colour 255 (else
    // white), and is stored by its palette index whatever the keypad design (else as 248, no colour,
    // under the picture and plain keypad designs).
    bool inputFrameByIndex = false;
    // Whether a selector switch's position block the editor leaves empty holds the scale bytes 1 and 1
    // (else 0 and 0); whether a text figure's second placement code is read from bits 4 to 6 of its
    // placement byte (else from bits 4 to 7, where 0x90 is a code of its own); and whether a figure's
    // size is scaled in a model conversion with its last pixel counted (else the pixel is added after).
    bool freshLabelScalesOne = false;
    bool placementInThreeBits = false;
    bool figureSizeScaledWithEdge = false;
    // Whether a picture display's first display kind becomes the second on the panel models 48, 52
    // and 54 (else the older models show the first kind only, and kind 0 is stored as the first).
    bool pictureKindByLaterModels = false;
    // Whether a button stores the font manager's code 8 as it is (else as 2).
    bool buttonFontCodeEightKept = false;
    // Whether a button's or lamp's label or a text figure rendered in a font the panel lacks stores the
    // editor's scales (else 255 in both scale bytes).
    bool renderedLabelsScaled = false;
    // Two numbers the series swaps in one format's builds alone.
    const SerializerFormatSwap* formatSwaps = nullptr;
    int32_t formatSwapCount = 0;
    // Whether a print button keeps the two texts after its kind block, which the editor's print button
    // carries both ways: the button's third text (its operation's own comment) and the second text
    // (else a save stores both empty, a group member's comment aside, and a load drops them).
    bool printButtonTextsKept = false;
    // Whether a picture display keeps the editor's frame option in bit 0 of its frame block both ways
    // (else the bit is always set and a load leaves the editor's option).
    bool pictureFrameOption = false;
    // The model codes a transfer file's header keeps, by format as modelRows; none: the project
    // header's rows.
    const SerializerModelRow* transferModelRows = nullptr;
    int32_t transferModelRowCount = 0;
    // Whether the binary project file's header byte 22 carries the project's three-valued option both
    // ways where the format's layout has no rule of its own for it: a save stores 0, 1 or 2 and leaves
    // the byte for another value, a load takes the byte as it is.
    bool headerOptionByte22 = false;
    // Whether the series' format-2.60 builds answer the text file read and write (1064, 1065) with 1 and
    // touch no file, the text left as it came.
    bool textFilesAnswerOnly260 = false;
    // Whether the key buttons of the formats before 4.70 store the key's text sizes and the texts its
    // code names behind the action block, without the later formats' link block (else the record ends
    // with the action block).
    bool olderKeyButtonTexts = false;
    // Whether the format-2.30 builds' screen save goes as far as the save itself (the picture manager
    // and a library screen's bracket told as in a save) and then writes nothing and answers 0, so no
    // saved-screen notification follows (else the save is not answered).
    bool screenSaveWritesNothing230 = false;
    // Whether the format-2.30 builds write the recipe value list at 1052 (wParam the CRecipeSettings,
    // lParam the CString path; RecipeListFile), which the format's table answers 1 without writing.
    bool recipeListAt1052In230 = false;
    // Whether the format-2.30 builds' project file load (1039) assigns the ports the serial link code
    // names after the port list is brought in line (ser260::CProjectDatFile::AssignPortsByLinkCode).
    bool portsByLinkCode230 = false;
    // The rows the series' builds of one format answer otherwise than the format's table, each taken
    // from that table (format 2.20: the transfer project, its name, the summary and the design file;
    // format 2.40: the order of the requests from the settings CSV import to the recipe file load).
    const SerializerFormatRow* formatRows = nullptr;
    int32_t formatRowCount = 0;
    // Whether the format-2.20 builds' transfer project import reads the transfer file alone, with the
    // format-2.60 reader (else it falls back to the binary project file when the transfer file is
    // missing, with the 2.70 reader).
    bool transferFileAlone220 = false;
    // The format from which a saved project header's model byte is the code the project database stores
    // for the model's name (asked for a model the format keeps); before it the byte is the model code
    // itself. 0: every format keeps the code.
    int32_t modelByteAskedFrom = 470;
    // The format from which "Project.dat" is written only after the device manager has been handed the
    // project settings (WM_DM_SET_PROJECT_SETTINGS).
    int32_t projectSettingsToldFrom = 450;
    // Fresh part records of the formats from 4.50 on: a button's and a lamp's label block start with
    // both magnification bytes 1 (else 0), and a trend chart's font blocks with the bytes 10, 16 and 17
    // as 0, 3 and 6 (else 1, 5 and 10).
    bool freshLabelsMagnifiedOnce = false;
    bool freshTrendFontsZeroThreeSix = false;
    // The models whose screens keep the video display where the series' files know it (none: no
    // model's): a save of another model's screen leaves the display out.
    const int32_t* videoDisplayModels = nullptr;
    int32_t videoDisplayModelCount = 0;
    // The models whose screens keep every screen operation and key (none: no model's): a save of
    // another model's screen takes out the restricted keys and the screen operations 12 and 13.
    const int32_t* everyOperationModels = nullptr;
    int32_t everyOperationModelCount = 0;
    // Whether the senders ask the device manager for a device's address kind (1158) where an
    // address's stored form depends on it; else its kind stays at the sender's preset, the
    // device-address path (the older series' managers answer 1158 with another request).
    bool asksAddressKind = true;
    // The byte 7 of the bar graph's first scale block that the format-4.50 builds store: the Seva
    // build keeps the later formats' 1, the Rask build 0.
    uint8_t barGraphScaleByte7In450 = 0;
    // The same byte of a new format-4.20 bar graph, which a save keeps as made: the Rask 4.20 build
    // starts it at 1, as its later formats do; the other builds keep the format-4.10 0.
    uint8_t barGraphScaleByte7In420 = 0;
    // The panel fonts a numerical input's Format page lists by their own numbers, where the input block
    // of the current formats keeps the chosen one's number as its one font number: a stored number of
    // them gives the input's font back; any other (a converted project's standard font in another face)
    // leaves the font as the older formats read it, the number naming the face. None: the font is kept
    // apart from the number.
    const uint8_t* inputFontNumbers = nullptr;
    int32_t inputFontNumberCount = 0;

    // Whether a header of the series in the format keeps the stored model code.
    bool KeepsModel(int32_t model, int32_t versionNumber) const;
    // The stored code when the series keeps it in the format, else -1.
    int32_t ModelOfHeader(uint8_t stored, int32_t versionNumber) const;
    // The same for a transfer file's header.
    int32_t ModelOfTransferHeader(uint8_t stored, int32_t versionNumber) const;
    bool Drops(UINT number) const;
    // Whether a stored input font number is one of the fonts the numerical input's page lists.
    bool ListsInputFont(uint8_t number) const;
    // The number whose handler answers this one: another row's, the swapped partner, or itself.
    UINT AnsweredAs(UINT number) const;
    // The number whose handler answers this one in the format's builds, after the swaps of that format.
    UINT AnsweredAs(UINT number, int32_t versionNumber) const;
    // The reverse, for a sender: the number under which the series' builds answer the request the
    // format's table gives this number; 0 when they do not answer it.
    UINT NumberOf(UINT request) const;
    // The same in the format's builds, after that format's rows and swaps: what a build sends itself
    // for a job of the format's table.
    UINT NumberOf(UINT request, int32_t versionNumber) const;
    bool FiltersKey(int32_t key) const;
    // Whether a screen of a project of the model keeps a video display, and every operation.
    bool KeepsVideoDisplayOn(int32_t model) const;
    bool KeepsEveryOperationOn(int32_t model) const;
    bool AsksModelByte(int32_t versionNumber) const;
    bool TellsProjectSettings(int32_t versionNumber) const;
    // The format row of the number in the format's builds; null where the format's table holds.
    const SerializerFormatRow* FormatRowOf(UINT number, int32_t versionNumber) const;
};

// The row of an older series, whose device managers have no address-kind query: every address of its
// projects is a device address, so no sender asks.
constexpr SerializerSeries OfDeviceAddressesOnly(SerializerSeries row)
{
    row.asksAddressKind = false;
    return row;
}

extern const SerializerSeries kSevaSerializerSeries;
extern const SerializerSeries kRaskSerializerSeries;
// The older series' rows, each in its series' folder (Series/<Series>/<Series>SerializerSeries.cpp).
extern const SerializerSeries kLobiSerializerSeries;
extern const SerializerSeries kTavoSerializerSeries;
extern const SerializerSeries kBraxSerializerSeries;
extern const SerializerSeries kCimoSerializerSeries;
extern const SerializerSeries kMivoSerializerSeries;
