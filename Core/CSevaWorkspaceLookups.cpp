// The series workspace's small requests: the project save and the grid flag relayed to their
// components, fixed tables of help topics, list codes and pattern images, the echo, the address
// increment and the structure diagram's options.
#include "CSevaWorkspace.h"

#include "Records/Editor/GridFrameSettings.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Core/FillPatternBitmapIds.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "UserSettings.h"

namespace
{
struct Pair
{
    int32_t key;
    int32_t value;
};

// value of key in the table, or fallback.
template <size_t N> int32_t Lookup(const Pair (&table)[N], int32_t key, int32_t fallback)
{
    for (const Pair& pair : table)
    {
        if (pair.key == key)
            return pair.value;
    }
    return fallback;
}

constexpr Pair kHelpTopics[] = {{5, 5004},   {96, 130},   {97, 204583}, {98, 204615}, {99, 204614},
                                {100, 211},  {101, 212},  {107, 5005},  {108, 5006},  {109, 5006},
                                {110, 5007}, {111, 5007}, {112, 5008},  {113, 5036},  {197, 5058}};
constexpr Pair kIndexToCode[] = {{2, 3}, {3, 4},  {4, 5},  {7, 2},   {8, 6},
                                 {9, 7}, {10, 8}, {11, 9}, {12, 10}, {13, 11}};
// Code 1 has an index only for some models; see OnCodeToIndex.
constexpr Pair kCodeToIndex[] = {{2, 7}, {3, 2},  {4, 3},  {5, 4},   {6, 8},
                                 {7, 9}, {8, 10}, {9, 11}, {10, 12}, {11, 13}};
constexpr Pair kPatternBitmaps[] = {
    {1, IDB_FILL_PATTERN_NONE},       {2, IDB_FILL_PATTERN_SOLID},          {3, IDB_FILL_PATTERN_HORIZONTAL},
    {4, IDB_FILL_PATTERN_VERTICAL},   {5, IDB_FILL_PATTERN_GRID},           {6, IDB_FILL_PATTERN_RISING},
    {7, IDB_FILL_PATTERN_FALLING},    {8, IDB_FILL_PATTERN_DIAGONAL_CROSS}, {9, IDB_FILL_PATTERN_SPARSE},
    {10, IDB_FILL_PATTERN_HALF_TONE}, {11, IDB_FILL_PATTERN_DENSE}};
constexpr Pair kPatternIcons[] = {{1, 179}, {2, 5006}, {3, 178}, {4, 174},  {5, 180}, {6, 181},
                                  {7, 182}, {8, 183},  {9, 184}, {10, 175}, {11, 176}};
constexpr int32_t kUnknownIndexCode = 1;
constexpr int32_t kDefaultPatternBitmap = IDB_FILL_PATTERN_NONE;
constexpr int32_t kDefaultPatternIcon = 179;
constexpr int32_t kNoModel = 999;
constexpr LRESULT kSaveFailed = -101;

int32_t* IntAt(WPARAM value)
{
    return reinterpret_cast<int32_t*>(value);
}
} // namespace

// A failed save answers the refusal value, so the caller cannot take it for "nothing to do".
LRESULT CSevaWorkspace::OnSaveProject(WPARAM, LPARAM)
{
    LRESULT answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_PROJECT, 0, 0);
    return answer == 0 ? kSaveFailed : answer;
}

// The record's first value is the grid-display flag; without a grid-frame manager it keeps its default.
LRESULT CSevaWorkspace::OnGetGridFrameValue(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    GridFrameSettings settings;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_LOAD_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    *IntAt(lParam) = settings.m_GridShown;
    return 1;
}

// A null output pointer answers 0 instead of writing through it.
LRESULT CSevaWorkspace::OnGetHelpContext(WPARAM wParam, LPARAM lParam)
{
    const int32_t kind = static_cast<int32_t>(wParam);
    int32_t topic = Lookup(kHelpTopics, kind, 0);
    const CoreWorkspaceSeries& workspace = CoreSeries().workspace;
    for (int32_t index = 0; index < workspace.helpTopicCount; ++index)
        if (workspace.helpTopics[index].kind == kind)
            topic = workspace.helpTopics[index].topic;
    if (topic == 0 || lParam == 0)
        return 0;
    *IntAt(lParam) = topic;
    return 1;
}

LRESULT CSevaWorkspace::OnIndexToCode(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    *IntAt(lParam) = Lookup(kIndexToCode, static_cast<int32_t>(wParam), kUnknownIndexCode);
    return 1;
}

LRESULT CSevaWorkspace::OnCodeToIndex(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0 || lParam == 0)
        return 0;
    int32_t code = *IntAt(wParam);
    int32_t index = Lookup(kCodeToIndex, code, 0);
    if (code == 1)
    {
        int32_t model = kNoModel;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
        index = (model == 2 || model == 6) ? 1 : 0;
    }
    *IntAt(lParam) = index;
    return 1;
}

LRESULT CSevaWorkspace::OnGetPatternBitmapId(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0 || lParam == 0)
        return 0;
    *IntAt(lParam) = Lookup(kPatternBitmaps, *IntAt(wParam), kDefaultPatternBitmap);
    return 1;
}

LRESULT CSevaWorkspace::OnGetPatternIconId(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0 || lParam == 0)
        return 0;
    *IntAt(lParam) = Lookup(kPatternIcons, *IntAt(wParam), kDefaultPatternIcon);
    return 1;
}

LRESULT CSevaWorkspace::OnEcho(WPARAM, LPARAM lParam)
{
    return lParam;
}

LRESULT CSevaWorkspace::OnNop6116(WPARAM, LPARAM)
{
    return 0;
}

// The toolbar's increment lives in memory only; the settings file keeps its own value until saved.
LRESULT CSevaWorkspace::OnSetToolbarState(WPARAM, LPARAM lParam)
{
    UserSettings::Word(UserSettingsRecord(), UserSetting::IncrementAddress) =
        static_cast<uint32_t>(static_cast<int32_t>(lParam));
    return 1;
}

LRESULT CSevaWorkspace::OnGetDiagramOptions(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    *reinterpret_cast<StructureDiagramOptions*>(lParam) = m_diagramOptions;
    return 1;
}

LRESULT CSevaWorkspace::OnSetDiagramOptions(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    m_diagramOptions = *reinterpret_cast<const StructureDiagramOptions*>(lParam);
    return 1;
}
