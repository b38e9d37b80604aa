// The names and bounding rectangles of listed objects, appended in list order.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"

struct ObjectNameRect
{
    CString m_Name;
    RECT m_Rect = {0, 0, 0, 0};
};

class ObjectNameRectList
{
public:
    std::vector<ObjectNameRect> m_Entries;
};
