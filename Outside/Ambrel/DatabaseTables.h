// The database-wide values and the small tables beside the model table: host protocols, controller
// models, documents, tool programs and new-project templates. Data only; paths here are relative to the
// program folder (the folder of the main executable).
#pragma once
#include <array>
#include <cstdint>

struct DatabaseValues
{
    float version; // the project-file format version the editor writes
    const char* appTitle;
    const char* helpFile;       // relative, as callers append it to the program folder
    const char* exchangeFolder; // parameter files of the outside programs
    const char* configFolder;
    const char* tagEditorProgram;
    const char* libraryFolder;     // part-design libraries of the installation (no trailing backslash)
    const char* userLibraryFolder; // picture libraries (no trailing backslash)
    const char* screenLibraryFolder; // library screens, in one subfolder a series (trailing backslash)
    const char* partLibraryFolder;   // the parts palette, in one subfolder a part kind (trailing backslash)
    const char* language;
    const char* transferText;          // request 1120: the recipe data files' prefix
    const char* csvFileName;           // tag list of a project built from a template
    const char* transferFileExtension; // the project file of the transfer format
    const char* archiveExtensions;     // the transfer archive of every model, ";" between, the first written
};

struct ProtocolRow
{
    const char* name;           // compared ignoring case
    const char* definitionFile; // device-type definition file
    int32_t singleDevice;       // 1 when the protocol talks to one device only
    uint8_t oiLinkCode;
    // The kinds of user protocol the protocol carries (16, 32, 64), 0 for none.
    std::array<uint32_t, 2> userProtocolTypes;
    uint8_t linkRadix; // the radix the link addresses of the protocol are written in: 8, 10 or 16
    // The series whose models offer the host type, by the model table's series names with ";" between;
    // null: every series.
    const char* series = nullptr;
};

struct ControllerModelRow
{
    uint8_t code;
    const char* text;
};

struct DocumentRow
{
    int32_t number;
    const char* path;
};

struct ToolRow
{
    int32_t number;
    const char* program;
    const char* parameters;
};

struct ScreenNumberLimitRow
{
    uint32_t screenKind;
    int32_t highest;
};

// The most vertices a polyline or polygon may have on a screen of one kind (0 base, 1 popup, 2 library);
// other kinds get the smallest limit, never 0, which would refuse every vertex.
struct VertexLimitRow
{
    uint32_t screenKind;
    int32_t limit;
};

// What a screen of one kind (0 base, 1 popup, 2 library) may hold before saving it warns.
struct ScreenObjectLimitRow
{
    uint32_t screenKind;
    int32_t parts;
    int32_t readWords;
    int32_t writeWords;
    int32_t partMarks;
    int32_t numberDisplays;
    int32_t inputs; // numeric, character and numbered inputs together
};

struct TemplateRow
{
    int32_t sourceNumber;
    const char* folder;
};

// The frame-definition file of a model with a panel frame (its touch-cell matrix), relative to the
// program folder; models without a frame have none.
struct FrameDefinitionRow
{
    int32_t model;
    const char* file;
};

struct UserProtocolFiles
{
    const char* userProtocolFolder;        // relative to the program folder, no trailing backslash
    const char* userProtocolFileExtension; // without the dot
    const char* commSettingsFileExtension; // of the project's communication settings file, without the dot
};

// The network hosts from 16 on: the host that a network key names, and the four values every such
// host carries, each with the radix its text is written in.
struct NetworkHostRow
{
    const char* keyText;
    const char* address;
    uint16_t port;
};
struct HostValueRow
{
    uint8_t radix;
    const char* text;
};
const NetworkHostRow* FindNetworkHost(const char* keyText);
extern const HostValueRow kHostValues[4];
// The folder of the sub-hosts' device-definition files, each named after its type text.
extern const char* const kSubHostDefinitionFolder;

extern const DatabaseValues kDatabase;
extern const UserProtocolFiles kUserProtocols;
// The log-file label file under the program folder.
extern const char* const kLogLabelFile;
// The native tag table's file extension, without the dot.
extern const char* const kNativeTagTableExtension;
// The movie settings file's extension, without the dot.
extern const char* const kMovieSettingsExtension;
// The logging settings file's extension, without the dot.
extern const char* const kLoggingSettingsExtension;
// The script function catalogue under the program folder, and the part designs' side file extension.
extern const char* const kScriptCatalogFile;
extern const char* const kDesignFileExtension;
// The definition file of the address comment files' device-name sections, relative to the program
// folder.
extern const char* const kDeviceNameFile;
// The panel font file of each font slot, relative to the program folder.
constexpr int kPanelFontSlots = 18;
extern const char* const kPanelFontFiles[kPanelFontSlots];
// The text of each display language by index: the suffix of its message files.
extern const char* const kLanguageTexts[];
extern const int kLanguageTextCount;

const ProtocolRow* FindProtocol(const char* name);
// Whether the models of the series offer the protocol; a model without a series (none chosen) offers
// every protocol.
bool OffersProtocol(const ProtocolRow& row, const char* series);
// The protocol rows in table order.
int ProtocolCount();
const ProtocolRow& ProtocolAt(int index);
const ControllerModelRow* FindControllerModel(uint8_t code);
const DocumentRow* FindDocument(int32_t number);
const ToolRow* FindTool(int32_t number);
const TemplateRow* FindTemplate(int32_t sourceNumber);
const FrameDefinitionRow* FindFrameDefinition(int32_t model);
int32_t VertexLimit(uint32_t screenKind);
// Null for a kind without limits.
const ScreenObjectLimitRow* FindScreenObjectLimits(uint32_t screenKind);
// The highest number a screen of the kind (0 base, 1 popup) may take; false for another kind.
bool HighestScreenNumber(uint32_t screenKind, int32_t& highest);
