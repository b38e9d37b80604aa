// The project manager's screen key of a screen number and kind, asked once for each screen while one
// device file is taken over. The file lists every use of every address, each naming its screen, so a
// project's screens come up again and again; the project manager finds a screen by walking its list,
// and asking it for every use cost time in the uses times the screens. The screen list does not change
// during a take-over, so an answer kept for its length is the answer asked again.
#pragma once
#include <cstdint>
#include <unordered_map>

class ScreenKeyMemo
{
public:
    // The key of the screen (0 where the project has none), as WM_PM_FIND_SCREEN answers it.
    uint32_t KeyOf(int32_t screenNumber, int32_t screenKind);

private:
    std::unordered_map<uint64_t, uint32_t> m_keys;
};
