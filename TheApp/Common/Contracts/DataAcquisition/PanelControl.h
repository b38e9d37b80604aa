// What a test (or a demonstration) tells the data-acquisition library's panel in memory, which stands
// in for a running panel: set a word, refuse screens or a connection, lose the connection, leave a
// station silent, show popups, find a part's condition met, and run one acquisition cycle without waiting for the library's timer.
// Sent to SLOT_DATA_ACQUISITION like its requests; the panel's answers and reports are those of
// DataAcquisitionMessages.h.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

// lParam PanelWord*: the word of the address on the panel (it then stays as set until written).
constexpr UINT WM_DAQ_PANEL_SET_WORD = 1100;
// wParam 1 refuse / 0 accept again, lParam a screen number (0 = every screen): WM_DAQ_CHANGE_SCREEN
// answers 0 for a refused screen.
constexpr UINT WM_DAQ_PANEL_REFUSE_SCREEN = 1101;
// wParam 1 / 0: the next WM_DAQ_CONNECT answers 0.
constexpr UINT WM_DAQ_PANEL_REFUSE_CONNECT = 1102;
// wParam how many reconnections fail afterwards: the connection is lost; the next cycle reports
// WM_ONLINE_CONNECTION_LOST, and again after every failed WM_DAQ_RECONNECT.
constexpr UINT WM_DAQ_PANEL_LOSE_CONNECTION = 1103;
// wParam a station number 0 to 255, lParam 1 silent / 0 answering again: a silent station's words are
// not available, and the next cycle reports WM_ONLINE_CHOOSE_STATION for it unless it is excluded.
constexpr UINT WM_DAQ_PANEL_SILENT_STATION = 1104;
// lParam PanelPopups*: the popup screens the panel shows over its base screen (0 = none); the next
// cycle reports WM_ONLINE_UPDATE_MONITORS.
constexpr UINT WM_DAQ_PANEL_SHOW_POPUPS = 1105;
// No parameters: one acquisition cycle now (the panel's running values step, the reports due are sent).
constexpr UINT WM_DAQ_PANEL_RUN_CYCLE = 1106;
// lParam PanelState*: what the library holds now.
constexpr UINT WM_DAQ_PANEL_GET_STATE = 1107;
// lParam PanelCondition*: the panel finds the part's trigger (or visible) condition met or not from
// then on; the condition monitor in SLOT_CONDITION_MONITOR answers its states from these.
constexpr UINT WM_DAQ_PANEL_SET_CONDITION = 1108;

#pragma pack(push, 1)

struct PanelWord
{
    uint8_t m_DeviceNumber = 0;
    uint8_t m_StationNumber = 0;
    uint32_t m_AddressNumber = 0;
    uint16_t m_Value = 0;
    int32_t m_Valid = 1; // 1 available, 0 not available
};

struct PanelPopups
{
    std::array<uint16_t, 3> m_Screens = {};
};

struct PanelCondition
{
    int32_t m_ScreenNumber = 0;
    uint32_t m_Reference = 0;
    int32_t m_Visible = 0; // 1 the visible condition, 0 the trigger
    int32_t m_Met = 1;
};

struct PanelState
{
    int32_t m_Connected = 0;
    int32_t m_Paused = 0;
    int32_t m_Suspended = 0;
    int32_t m_ScreenNumber = 0;
    std::array<uint16_t, 3> m_Popups = {};
    uint32_t m_StartedKinds = 0;   // bit n: kind n is registered
    uint32_t m_SuspendedKinds = 0; // bit n: kind n is suspended
    std::array<int32_t, 32> m_AddressCounts = {}; // per kind: the addresses being acquired
    std::array<int32_t, 32> m_DataTypes = {};     // per kind: the data type told (-1 none)
    int32_t m_StationTableSize = 0;
    int32_t m_ReportsSent = 0; // monitor-data reports since the connection
};

#pragma pack(pop)

static_assert(sizeof(PanelWord) == 12, "PanelWord layout");
static_assert(sizeof(PanelPopups) == 6, "PanelPopups layout");
static_assert(sizeof(PanelState) == 294, "PanelState layout");
static_assert(sizeof(PanelCondition) == 16, "PanelCondition layout");
