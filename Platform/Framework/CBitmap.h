// A bitmap: loaded from a module's resources (LoadImage) or compatible with a device context.
#pragma once
#include "CGdiObject.h"

class CDC;

class FRAMEWORK_API CBitmap : public CGdiObject
{
public:
    // construction
    CBitmap() = default;

    // operations
    // LoadImage of a bitmap resource by id, in the device's colours.
    BOOL LoadBitmap(HINSTANCE instance, UINT resourceId);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
