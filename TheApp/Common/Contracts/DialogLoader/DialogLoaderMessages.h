// Numbers of the requests that the dialog-library loader (SLOT_DIALOG_LOADER) answers, of the
// notification it relays, and the dialog codes that callers name. Pointers in lParam belong to the
// sender and are valid only during the request.
#pragma once
#include <windows.h>

// wParam the dialog code, lParam the record to edit: the dialog's modal result, 0 when no library.
constexpr UINT WM_DLGLOADER_RUN_DIALOG = 1025;
// wParam the model code: makes its resource library the current resource handle; 1 or 0.
constexpr UINT WM_DLGLOADER_LOAD_MODEL = 1026;
// wParam the model code: selects the model and answers its resource library's handle, or 0.
constexpr UINT WM_DLGLOADER_GET_LIBRARY = 1027;
// wParam the model code, lParam 0 for that model only, nonzero for all: frees libraries; 1.
constexpr UINT WM_DLGLOADER_FREE_LIBRARIES = 1028;
// wParam DLGLOADER_FIRST_NOTIFY_WINDOW or DLGLOADER_SECOND_NOTIFY_WINDOW, lParam the window or 0.
constexpr UINT WM_DLGLOADER_SET_NOTIFY_WINDOW = 1029;
// lParam a value passed on in WM_DLGLOADER_NOTIFY to each notification window that is set.
constexpr UINT WM_DLGLOADER_NOTIFY_WINDOWS = 1030;
// lParam a MSG (window, message, wParam, lParam) to post once no dialog runs. While one runs (its
// library's code and the objects it edits are in use further up the stack), the running dialogs are
// ended as their Cancel buttons end them, the message is kept and posted after the last returned,
// and the answer is 1; with none running nothing is kept and the answer is 0: go on at once.
constexpr UINT WM_DLGLOADER_POST_AFTER_DIALOGS = 1031;

constexpr WPARAM DLGLOADER_FIRST_NOTIFY_WINDOW = 181;
constexpr WPARAM DLGLOADER_SECOND_NOTIFY_WINDOW = 182;
// The notification the loader sends its notification windows: wParam 0, lParam the relayed value.
constexpr UINT WM_DLGLOADER_NOTIFY = 6122;
// lParam of WM_DLGLOADER_FREE_LIBRARIES with which the application frees all when it closes a project.
constexpr LPARAM DLGLOADER_FREE_ON_PROJECT_CLOSE = 104;

// The signature of the dispatcher every dialog library exports as "CreateVQDlg".
typedef int(__cdecl* CreateVQDlgFunction)(int code, void* record);

// Dialog codes of the model-independent dialog library that the system's own code opens; the series
// libraries' codes are in Contracts/DialogLibrary/DialogCodes.h.
constexpr int DLG_CONVERTED_PROJECT_SETTINGS = 9; // ProjectOpenRecord
constexpr int DLG_CONVERSION_SETTINGS = 10;       // ProjectOpenRecord (the working copy)
constexpr int DLG_COMM_PROGRESS = 29;             // CommProgressRecord: opens the progress window
constexpr int DLG_TRANSFER_RESULT = 35;           // CommunicationSettings
constexpr int DLG_PROJECT_CHOOSER = 38;           // UserSettingsRecord
constexpr int DLG_ABOUT = 54;                     // ThreeTextRecord
constexpr int DLG_TARGET_ADDRESS = 68;            // CommunicationPortList
constexpr int DLG_TARGET_SLAVE = 69;              // EthernetSetting
constexpr int DLG_UNIT_PICKER = 67;               // CommunicationPortList: an empty list the picked units fill
// The online window's: 34 of the model-independent library on the record a caller hands it.
constexpr int DLG_ONLINE_34 = 34;
constexpr int DLG_COMM_CONFIRM_21 = 96;           // CommunicationSettings, before operation 21
constexpr int DLG_COMM_CONFIRM_20 = 97;           // CommunicationSettings, before operation 20
constexpr int DLG_RECOVERY = 100;                 // UserSettingsRecord
constexpr int DLG_CONVERSION_TARGET = 140;        // ProjectOpenRecord
// The download dialogs': the connection settings (uint32_t, the download record's mode; the dialog
// keeps its choices in the settings file through the core) and what the panel told (CommunicationSettings).
constexpr int DLG_CONNECTION_SETTINGS = 37;
constexpr int DLG_PANEL_INFORMATION = 64;
// The answers of the series library's device browser (DLG_DEVICE_BROWSER, Contracts/DialogLibrary).
constexpr LRESULT BROWSER_ADDRESS_CHOSEN = 1138;
constexpr LRESULT BROWSER_EDITS_APPLIED = 1139;
