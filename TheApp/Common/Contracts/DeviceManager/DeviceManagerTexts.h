// The user-interface texts of the device manager's answers and lists: a negative address-check
// answer is the negated number of the text the caller shows.
#pragma once
#include <windows.h>

constexpr UINT TXT_UI_DM_BAD_STATION_SHAPE = 5208;     // the station part is missing, misplaced or unreadable
constexpr UINT TXT_UI_DM_STATION_OUT_OF_RANGE = 352;   // the station lies outside the project's stations
constexpr UINT TXT_UI_DM_FILTER_DEVICE_SYMBOL = 40088; // the symbol of the devices of device filter kind 11
