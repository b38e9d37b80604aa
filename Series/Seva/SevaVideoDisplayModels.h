// The one Seva model whose panels show a video display: its tool box offers the tool, its ribbon the
// tool's entry and the movie settings, its empty screens the menu with the video display, and its
// screens' save keeps one. The core's table and the serializer's Seva row both name this list.
#pragma once

#include <cstdint>

inline constexpr int32_t kSevaVideoDisplayModels[] = {54};
inline constexpr int32_t kSevaVideoDisplayModelCount = 1;
