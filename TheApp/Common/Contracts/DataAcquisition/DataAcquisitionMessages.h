// Numbers of the requests that the data-acquisition library ("PLUGINS\Harvel.dll") answers in
// SLOT_DATA_ACQUISITION, and of the reports it sends to the online window in SLOT_ONLINE.
//
// wParam is an acquisition kind for most requests: 1 the panel's base screen, 2 to 4 its popup screens,
// 16 host communication, 17 registers, 18 word blocks, 19 the screen-object text view, 20 a window
// registered with the online window, 21 screen tracking while no screen monitor is open. Records passed
// by pointer belong to the sender and live only for the call; the library copies what it keeps, and
// fills a caller's record in place.
#pragma once
#include <windows.h>

// Acquisition kinds.
constexpr int ACQUISITION_KIND_BASE_SCREEN = 1;
constexpr int ACQUISITION_KIND_LAST_POPUP = 4;
constexpr int ACQUISITION_KIND_HOST = 16;
constexpr int ACQUISITION_KIND_REGISTERS = 17;
constexpr int ACQUISITION_KIND_WORD_BLOCKS = 18;
constexpr int ACQUISITION_KIND_OBJECT_LIST = 19;
constexpr int ACQUISITION_KIND_REGISTERED_WINDOW = 20;
constexpr int ACQUISITION_KIND_SCREEN_TRACKING = 21;

// At most this many addresses of one kind are acquired at a time (the rows a monitor shows).
constexpr int kAcquisitionRowLimit = 32;

// --- Requests (SendToSlot / PostToSlot to SLOT_DATA_ACQUISITION) ---------------------------------

// wParam kind, lParam a screen number or 0: registers the kind; 1 = started. For kind 1 to 4 the
// screen number names the screen the monitor shows; for kind 21 the screen being tracked.
constexpr UINT WM_DAQ_START_KIND = 1025;
// wParam kind, lParam 0: forgets the kind with its addresses; 1 when it was registered.
constexpr UINT WM_DAQ_STOP_KIND = 1026;
// wParam kind, lParam 0: the kind's window is minimised: no reports for it until resumed; 1 = done.
constexpr UINT WM_DAQ_SUSPEND_KIND = 1027;
// wParam kind, lParam 0: reports for the kind again; 1 = done.
constexpr UINT WM_DAQ_RESUME_KIND = 1028;
// wParam kind, lParam ValueMapRecord*: the addresses to acquire from then on for the kind (at most
// kAcquisitionRowLimit of them are kept; the keys and the records' data types count); 1 = taken.
constexpr UINT WM_DAQ_SET_ADDRESSES = 1030;
// wParam kind, lParam ValueMapRecord*: writes the first word value of every record to the panel (bit
// addresses take 0 or 1, 32-bit types both words); 1 when every value was written.
constexpr UINT WM_DAQ_WRITE_VALUES = 1033;
// wParam the paused flag, lParam CommunicationSettings*: connects to the panel and starts acquiring;
// nonzero = online.
constexpr UINT WM_DAQ_CONNECT = 1034;
// wParam 0, lParam CommunicationSettings*: disconnects; every kind is forgotten.
constexpr UINT WM_DAQ_DISCONNECT = 1035;
// wParam kind, lParam 0: starts the periodic reports of a registered kind; 1 = running.
constexpr UINT WM_DAQ_RUN_KIND = 1036;
// wParam 0, lParam CommunicationSettings*: no data is taken in until resumed (the core is busy).
constexpr UINT WM_DAQ_SUSPEND = 1037;
// wParam the paused flag, lParam CommunicationSettings*: takes data in again.
constexpr UINT WM_DAQ_RESUME = 1038;
// wParam 0, lParam a screen number: makes the panel show that base screen; 1 = done, 0 = refused.
constexpr UINT WM_DAQ_CHANGE_SCREEN = 1039;
// wParam 0, lParam 0: bracket a change of the pause state; the opening one must answer 1.
constexpr UINT WM_DAQ_BEGIN_PAUSE_CHANGE = 1040;
constexpr UINT WM_DAQ_END_PAUSE_CHANGE = 1041;
// wParam the new paused flag, lParam passed on from the request: 1 = taken, 0 = refused.
constexpr UINT WM_DAQ_SET_PAUSE = 1042;
// wParam the paused flag, lParam 0: reconnects after a lost connection; 1 = connected again.
constexpr UINT WM_DAQ_RECONNECT = 1043;
// wParam kind, lParam ValueMapRecord* (kind 16: StationTable*): fills the caller's record with the
// current values of the kind's registered addresses (kind 16: the library's station table); 1 = filled.
constexpr UINT WM_DAQ_GET_VALUES = 1044;
// wParam kind, lParam int* data-type code 0 to 6: the data type of every address of the kind.
constexpr UINT WM_DAQ_SET_DATA_TYPE = 1045;
// wParam kind, lParam ValueMapRecord*: the data type of the listed addresses changed (the records'
// own data types); 1 = taken.
constexpr UINT WM_DAQ_SET_VALUE_TYPES = 1046;
// wParam 16, lParam StationTable*: the station table (entry n = 1: host station n is excluded); 1 = taken.
constexpr UINT WM_DAQ_SET_STATION_TABLE = 1047;
// wParam 16, lParam StationTable*: the station table changed while online; 1 = taken.
constexpr UINT WM_DAQ_CHANGE_STATION_TABLE = 1048;

// --- Reports (SendToSlot to SLOT_ONLINE; numbers and names in Contracts/Online/OnlineMessages.h) ----
// 1038 WM_ONLINE_MONITOR_DATA (kind, ValueMapRecord* of the kind's values; kind 16: StationTable*),
// 1039 WM_ONLINE_SCREEN_DATA (kind 1 or 21, OnlineScreenData*: the panel's screens),
// 1047 WM_ONLINE_UPDATE_MONITORS (kind 1 or 21, OnlineScreenData*: the popups shown changed),
// 1058 WM_ONLINE_CONNECTION_LOST (0, 0), 1059 WM_ONLINE_CHOOSE_STATION (0, station number that does
// not answer), 1066 WM_ONLINE_HOST_MONITOR_REQUEST (station, value). The library owns every record it
// reports and frees it after the send: a receiver copies what it keeps.
