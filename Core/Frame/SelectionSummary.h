// What the main frame keeps of the last selection a screen view announced: whether it is one
// two-point figure, whether it holds one, and the texts of the four position and size fields
// (59395 x, 59396 y, 59397 width, 59398 height) made from the selection's common rectangle.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"

class SelectionSummary
{
public:
    static constexpr UINT kFirstField = 59395;
    static constexpr int kFieldCount = 4;

    // A coordinate of -1 (the objects differ in it) and a size below 1 leave their field empty. A
    // two-point figure's end points are both inside it, so its size counts both ends.
    void Take(const CommonRectAnswer& answer);

    int32_t SingleFigure() const { return m_singleFigure; }
    int32_t TwoPoint() const { return m_twoPoint; }
    // The text of field 59395 to 59398; empty for any other command id.
    CString FieldText(UINT commandId) const;

private:
    int32_t m_singleFigure = 0;
    int32_t m_twoPoint = 0;
    CString m_fields[kFieldCount];
};
