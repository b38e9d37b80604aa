#include "DatabaseTables.h"

#include <windows.h>

#include <cstring>

// clang-format off
const DatabaseValues kDatabase = {
    4.70f,
    "Vistrel VQ2 Screen Designer",
    "Help\\VQ2Designer.chm",
    "MSGDATA\\",
    "CONFIGURATIONDATA\\",
    "PLUGINS\\TagEditor.exe",
    "Lib\\Parts",
    "Lib\\UserParts",
    "Lib\\",
    "PartLib\\",
    "EN",
    "RCP", // the numbered recipe data files' prefix; the transfer command does not use it further
    "Tags.csv",
    "VQT",
    "VQA;ZIP",
};

static const ProtocolRow kProtocols[] = {
//   name                             definition file                          single oi link user protocols link radix
    {"MODBUS RTU",                    "CONFIGURATIONDATA\\Devices\\ModbusRtu.def",  0, 1, {16, 0},  10},
    {"MODBUS TCP",                    "CONFIGURATIONDATA\\Devices\\ModbusTcp.def",  0, 2, {32, 0},  10},
    {"Ethernet/IP(Logix Native Tag)", "CONFIGURATIONDATA\\Devices\\LogixTag.def",   0, 3, {0, 0},   16},
    {"ROC Protocol",                  "CONFIGURATIONDATA\\Devices\\Roc.def",        0, 4, {0, 0},   8},
    {"Simple Serial",                 "CONFIGURATIONDATA\\Devices\\SimpleSerial.def", 1, 0, {16, 64}, 16},
    // the older series' own host type
    {"VU DURU",                       "CONFIGURATIONDATA\\Devices\\VuDuru.def",  0, 5, {0, 0},   16, "Brax;Cimo;Mivo;Lobi;Tavo"},
};

const UserProtocolFiles kUserProtocols = {"UserProtocols", "upf", "vqc"};
const char* const kLogLabelFile = "CONFIGURATIONDATA\\LogLabels.ini";
const char* const kNativeTagTableExtension = "ntt";
const char* const kMovieSettingsExtension = "mvs";
const char* const kLoggingSettingsExtension = "lgs";
const char* const kScriptCatalogFile = "CONFIGURATIONDATA\\ScriptFunctions.ini";
const char* const kDesignFileExtension = "rpd";

static const NetworkHostRow kNetworkHosts[] = {
    {"LINE-A", "192.168.10.20", 5000},
    {"LINE-B", "192.168.20.20", 5001},
    // the host types with a station network: the defaults every station of the network page starts from
    {"MODBUS TCP", "0.0.0.0", 502},
    {"Ethernet/IP(Logix Native Tag)", "0.0.0.0", 44818},
    {"ROC Protocol", "0.0.0.0", 4000},
};
const HostValueRow kHostValues[4] = {{10, "100"}, {16, "1F"}, {8, "17"}, {10, "0"}};
const char* const kSubHostDefinitionFolder = "CONFIGURATIONDATA\\SubHosts\\";

const NetworkHostRow* FindNetworkHost(const char* keyText)
{
    for (const NetworkHostRow& row : kNetworkHosts)
        if (lstrcmpA(row.keyText, keyText) == 0)
            return &row;
    return nullptr;
}

const char* const kDeviceNameFile = "CONFIGURATIONDATA\\Devices\\DeviceNames.def";

const char* const kPanelFontFiles[kPanelFontSlots] = {
    "FONTS\\PanelFont00.fnt", "FONTS\\PanelFont01.fnt", "FONTS\\PanelFont02.fnt", "FONTS\\PanelFont03.fnt",
    "FONTS\\PanelFont04.fnt", "FONTS\\PanelFont05.fnt", "FONTS\\PanelFont06.fnt", "FONTS\\PanelFont07.fnt",
    "FONTS\\PanelFont08.fnt", "FONTS\\PanelFont09.fnt", "FONTS\\PanelFont10.fnt", "FONTS\\PanelFont11.fnt",
    "FONTS\\PanelFont12.fnt", "FONTS\\PanelFont13.fnt", "FONTS\\PanelFont14.fnt", "FONTS\\PanelFont15.fnt",
    "FONTS\\PanelFont16.fnt", "FONTS\\PanelFont17.fnt",
};

// Sixteen display languages, as many as a project keeps message tables.
const char* const kLanguageTexts[] = {"ENG", "JPN", "CHS", "CHT", "KOR", "DEU", "FRA", "ITA",
                                      "ESP", "PTG", "RUS", "NLD", "SWE", "POL", "TUR", "CES"};
const int kLanguageTextCount = static_cast<int>(sizeof(kLanguageTexts) / sizeof(kLanguageTexts[0]));

static const ControllerModelRow kControllerModels[] = {
    {0, "Standard"},
    {1, "Extended memory"},
    {2, "Dual port"},
};

static const FrameDefinitionRow kFrameDefinitions[] = {
    {14, "FRAMES\\BRAX14.INI"},
    {16, "FRAMES\\CIMO16.INI"},
};

static const DocumentRow kDocuments[] = {
    {1, "Documents\\UserGuide.pdf"},
    {2, "Documents\\PartsReference.pdf"},
    {3, "Documents\\ScriptReference.pdf"},
    {4, "Documents\\ProtocolGuide.pdf"},
    {5, "Documents\\QuickStart.pdf"},
};

static const ToolRow kTools[] = {
    {6, "Tools\\PanelTool.exe", ""},
};

static const TemplateRow kTemplates[] = {
    {1, "Templates\\Basic\\"},
    {2, "Templates\\Alarms\\"},
};
// clang-format on

template <class Row, size_t N, class Match> static const Row* FindIn(const Row (&rows)[N], Match match)
{
    for (const Row& row : rows)
    {
        if (match(row))
            return &row;
    }
    return nullptr;
}

int ProtocolCount()
{
    return static_cast<int>(sizeof(kProtocols) / sizeof(kProtocols[0]));
}

const ProtocolRow& ProtocolAt(int index)
{
    return kProtocols[index];
}

const ProtocolRow* FindProtocol(const char* name)
{
    if (name == nullptr)
        return nullptr;
    return FindIn(kProtocols, [name](const ProtocolRow& row) { return lstrcmpiA(row.name, name) == 0; });
}

bool OffersProtocol(const ProtocolRow& row, const char* series)
{
    if (row.series == nullptr || series == nullptr || *series == '\0')
        return true;
    const size_t length = strlen(series);
    for (const char* item = row.series; item != nullptr && *item != '\0';)
    {
        const char* end = strchr(item, ';');
        const size_t itemLength = end != nullptr ? static_cast<size_t>(end - item) : strlen(item);
        if (itemLength == length && strncmp(item, series, length) == 0)
            return true;
        item = end != nullptr ? end + 1 : nullptr;
    }
    return false;
}

const ControllerModelRow* FindControllerModel(uint8_t code)
{
    return FindIn(kControllerModels, [code](const ControllerModelRow& row) { return row.code == code; });
}

const FrameDefinitionRow* FindFrameDefinition(int32_t model)
{
    return FindIn(kFrameDefinitions, [model](const FrameDefinitionRow& row) { return row.model == model; });
}

const DocumentRow* FindDocument(int32_t number)
{
    return FindIn(kDocuments, [number](const DocumentRow& row) { return row.number == number; });
}

const ToolRow* FindTool(int32_t number)
{
    return FindIn(kTools, [number](const ToolRow& row) { return row.number == number; });
}

const TemplateRow* FindTemplate(int32_t sourceNumber)
{
    return FindIn(kTemplates,
                  [sourceNumber](const TemplateRow& row) { return row.sourceNumber == sourceNumber; });
}

static const ScreenNumberLimitRow kScreenNumberLimits[] = {{0, 3000}, {1, 3015}};

bool HighestScreenNumber(uint32_t screenKind, int32_t& highest)
{
    const ScreenNumberLimitRow* row = FindIn(
        kScreenNumberLimits, [screenKind](const ScreenNumberLimitRow& r) { return r.screenKind == screenKind; });
    if (row == nullptr)
        return false;
    highest = row->highest;
    return true;
}

static const VertexLimitRow kVertexLimits[] = {{0, 1024}, {1, 512}, {2, 1024}};
static const int32_t kSmallestVertexLimit = 512;

int32_t VertexLimit(uint32_t screenKind)
{
    const VertexLimitRow* row =
        FindIn(kVertexLimits, [screenKind](const VertexLimitRow& r) { return r.screenKind == screenKind; });
    return row != nullptr ? row->limit : kSmallestVertexLimit;
}

// clang-format off
static const ScreenObjectLimitRow kScreenObjectLimits[] = {
//   kind parts read  write marks numbers inputs
    {0,   1000, 2048, 2048, 256,  512,    256},
    {1,   500,  1024, 1024, 128,  256,    128},
    {2,   1000, 2048, 2048, 256,  512,    256},
};
// clang-format on

const ScreenObjectLimitRow* FindScreenObjectLimits(uint32_t screenKind)
{
    return FindIn(kScreenObjectLimits,
                  [screenKind](const ScreenObjectLimitRow& r) { return r.screenKind == screenKind; });
}
