// Numbers of the device-communication requests: the core's start requests that the main program and
// the core send to SLOT_CORE, and the requests that the device-communication library answers in
// SLOT_DEVICE_COMM while it is loaded. lParam of the library's requests is a CommunicationSettings
// that the sender owns; each answers 1 when the operation succeeded, 0 when it failed.
#pragma once
#include <windows.h>
#include <cstdint>

// To SLOT_CORE. wParam the operation code in its low byte (18 or 19), lParam a CStringArray* of
// the files to send; the library's answer, 0 when the sequence stopped before it.
constexpr UINT WM_CORE_START_DEVICE_COMM_1 = 1081;
// To SLOT_CORE, both unused: operations 20, 21 and 22; answered as WM_CORE_START_DEVICE_COMM_1.
constexpr UINT WM_CORE_START_DEVICE_COMM_2 = 1082;
constexpr UINT WM_CORE_START_DEVICE_COMM_3 = 1083;
constexpr UINT WM_CORE_START_DEVICE_COMM_4 = 1084;

// To SLOT_DEVICE_COMM, wParam 0: the project transfer and connection check (operation 23); also
// fills the panel's model code into the record's signed member of row 21.
constexpr UINT WM_DEVCOMM_RUN = 1025;
constexpr UINT WM_DEVCOMM_OPERATION_21 = 1030;
// Sends the record's file list to the panel (operations 18 and 19).
constexpr UINT WM_DEVCOMM_TRANSFER_FILES = 1031;
constexpr UINT WM_DEVCOMM_OPERATION_20 = 1032;
constexpr UINT WM_DEVCOMM_OPERATION_22 = 1033;

// Operation codes in the record's first 8-bit member.
constexpr BYTE DEVCOMM_OP_SEND_FILES = 18;
constexpr BYTE DEVCOMM_OP_SEND_FILES_19 = 19;
constexpr BYTE DEVCOMM_OP_20 = 20;
constexpr BYTE DEVCOMM_OP_21 = 21;
constexpr BYTE DEVCOMM_OP_22 = 22;
constexpr BYTE DEVCOMM_OP_PROJECT_TRANSFER = 23;

// Port kinds in the record's 8-bit member before CommunicateWith.
constexpr BYTE DEVCOMM_PORT_SERIAL = 1;
constexpr BYTE DEVCOMM_PORT_USB = 2;
constexpr BYTE DEVCOMM_PORT_ETHERNET = 3;
constexpr BYTE DEVCOMM_PORT_ETHERNET_WEB_UNIT = 4;

// CommunicateWith: the panel itself, or a slave station behind a master address.
constexpr uint32_t DEVCOMM_PARTNER_PANEL = 0;
constexpr uint32_t DEVCOMM_PARTNER_SLAVE = 2;
