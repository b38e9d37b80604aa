// What the representation manager answers the part records' tests of every format: design items whose
// three bytes count up from a first byte, and a potentiometer's layout.
#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/Values/CByteTripleArrays.h"

inline ByteTripleArray DesignItems(std::initializer_list<uint8_t> firstBytes)
{
    ByteTripleArray items;
    for (uint8_t first : firstBytes)
    {
        ByteTriple item;
        item.m_Bytes[0] = first;
        item.m_Bytes[1] = static_cast<uint8_t>(first + 1);
        item.m_Bytes[2] = static_cast<uint8_t>(first + 2);
        items.Add(item);
    }
    return items;
}

// The potentiometer's layout: the body at (10, 20) to (109, 59) of the part, the face and the two items
// inside it; every design has one item in its second list. True, with lParam filled, for a message of
// the layout; false for any other.
inline bool AnswersPotentioMeterLayout(UINT message, LPARAM lParam)
{
    const auto area = [lParam](int32_t l, int32_t t, int32_t r, int32_t b)
    {
        auto* rect = reinterpret_cast<int32_t*>(lParam);
        rect[0] = l, rect[1] = t, rect[2] = r, rect[3] = b;
        return true;
    };
    const auto attributes = [lParam](uint16_t value, std::initializer_list<uint8_t> first)
    {
        auto& design = *reinterpret_cast<CByteTripleArrays*>(lParam);
        design.m_FirstItems = DesignItems(first);
        design.m_SecondItems = DesignItems({90});
        design.m_FirstCount = static_cast<uint8_t>(design.m_FirstItems.GetSize());
        design.m_SecondCount = 1;
        design.m_FirstValue = value;
        design.m_SecondValue = static_cast<uint16_t>(value + 1);
        return true;
    };
    switch (message)
    {
    case WM_REP_GET_DESIGN_ITEM:
        return area(10, 20, 109, 59);
    case WM_REP_LAYOUT_DESIGN_ITEMS:
        return area(15, 25, 104, 54);
    case WM_REP_GET_ITEM_A1_RECT:
        return area(10, 30, 19, 49);
    case WM_REP_GET_ITEM_A0_RECT:
        return area(100, 30, 119, 49);
    case WM_REP_GET_LAYER_ATTRIBUTES:
        return attributes(7, {1, 4});
    case WM_REP_GET_ITEM_A1_ATTRIBUTES:
        return attributes(8, {10});
    case WM_REP_GET_ITEM_A0_ATTRIBUTES:
        return attributes(9, {20});
    default:
        return false;
    }
}
