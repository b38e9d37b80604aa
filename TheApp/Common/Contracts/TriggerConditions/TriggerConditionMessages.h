// Numbers of the requests that the trigger-condition library answers in SLOT_TRIGGER_CONDITIONS, by
// the condition number in wParam. A condition's entries travel in a FigureTextRecord: m_FirstTexts, each
// entry's m_Values[0] its kind (TRIGGER_ENTRY_ADDRESS for a device address), m_Values[1] the address
// handle and m_Text the address text.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr UINT WM_TRIG_STORE_CONDITION = 1026;   // lParam FigureTextRecord*: the condition's new entries
constexpr UINT WM_TRIG_GET_CONDITION = 1028;     // lParam FigureTextRecord* to fill: 1 when known
constexpr UINT WM_TRIG_RELEASE_CONDITION = 1031; // lParam 0: the condition is no longer used
constexpr UINT WM_TRIG_PREPARE_CONDITION = 1034; // wParam TRIG_PREPARE_STORE, lParam FigureTextRecord*

constexpr WPARAM TRIG_PREPARE_STORE = 40;
constexpr int32_t TRIGGER_ENTRY_ADDRESS = 1;
