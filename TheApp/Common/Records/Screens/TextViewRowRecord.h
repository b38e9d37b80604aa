// The row record of the screen-object text view's grid: the item data of every row of a grid in
// object-list mode (5). The grid reads only its last member.
#pragma once
#include <cstdint>

struct TextViewRowRecord
{
    int32_t inactive = 0; // 1: the row is drawn greyed across
};
