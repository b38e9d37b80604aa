// The trigger kinds the format-4.10 buttons that write or send (word, key) take: 0, 1, 2 and 6; the
// expression kind 64 of the button base is not among them.
#pragma once
#include <cstdint>

namespace ser410
{
inline bool IsButtonActionTriggerKind(int32_t editorKind)
{
    return editorKind == 0 || editorKind == 1 || editorKind == 2 || editorKind == 6;
}
} // namespace ser410
