// The key layout of a representation manager's stand-in: a display's keys stand in a row at its left
// and top, key t with the code 30 hex + t, the text "Kt" and 20 by 12 dots, 25 dots apart.
#pragma once
#include <windows.h>

#include <cstdint>

namespace KeyRowLayout
{
constexpr int32_t kFirstKeyCode = 0x30;

// Answers the key count (WM_REP_GET_ITEM_COUNT) and lays the keys out (WM_REP_BUILD_DESIGN_KEYS) into
// answer; false, the answer untouched, for any other message.
bool Answer(UINT message, WPARAM wParam, LPARAM lParam, int32_t keyCount, LRESULT& answer);
} // namespace KeyRowLayout
