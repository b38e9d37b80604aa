// Numbers of the requests that the device-communication library answers in SLOT_DEVICE_COMM while
// it is loaded. lParam is a CommunicationSettings that the sender owns; each answers 1 when the
// operation succeeded, 0 when it failed.
#pragma once
#include <windows.h>
#include <cstdint>

// wParam 0: the project transfer and connection check (operation 23); also fills the panel's model
// code into the record's signed member of row 21.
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

// The project manager's transfers: a panel operation of the record (operations 13, 14, 15, 29, 30),
// and the download of the record's files into the panel (operations 1, 2, 3: everything changed
// since the last download added to what the panel holds, or the whole project in place of it).
constexpr UINT WM_DEVCOMM_PANEL_OPERATION = 1027;
constexpr UINT WM_DEVCOMM_DOWNLOAD = 1028;
constexpr BYTE DEVCOMM_OP_DOWNLOAD_CHOSEN = 1;
constexpr BYTE DEVCOMM_OP_DOWNLOAD_CHANGED = 2;
constexpr BYTE DEVCOMM_OP_DOWNLOAD_ALL = 3;
constexpr BYTE DEVCOMM_OP_TRANSFER_DOWNLOAD = 13;
constexpr BYTE DEVCOMM_OP_TRANSFER_UPLOAD = 14;
constexpr BYTE DEVCOMM_OP_TRANSFER_3 = 15;
constexpr BYTE DEVCOMM_OP_TRANSFER_4 = 29;
constexpr BYTE DEVCOMM_OP_TRANSFER_5 = 30;
// CommunicateWith 3: the transfer data goes into a folder (no panel is reached).
constexpr uint32_t DEVCOMM_PARTNER_FOLDER = 3;
