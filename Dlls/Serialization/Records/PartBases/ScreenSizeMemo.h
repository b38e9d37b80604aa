// While one is held on a thread, the project manager's size of each screen is asked for once and then
// answered from memory: the rows of a text table are checked against their screen's size one by one,
// and a screen's size does not change within one request.
#pragma once
#include <array>
#include <cstdint>
#include <map>

#include "Records/PartBases/RequestMemo.h"

class ScreenSizeMemo : public RequestMemo<ScreenSizeMemo>
{
public:
    // attributes
    std::map<uint32_t, std::array<int32_t, 2>> m_sizes; // width and height by the screen's owner key
};
