// The bit and word buttons store their operations 2 and 3 in one block, which the button mode kept in
// the screen file's flag byte tells apart (3 the pressed mode): choosing either operation sets the
// mode that reads back as that operation, so that the reopened button does what the sheet showed.
#pragma once
#include <cstdint>

namespace OperationButtonMode
{
constexpr int32_t kTouched = 2;
constexpr int32_t kPressed = 3;

inline void Follow(int32_t operation, int32_t& buttonMode)
{
    if (operation == kTouched || operation == kPressed)
        buttonMode = operation;
}
} // namespace OperationButtonMode
