// The child object a part keeps on its own screen to outline a popup screen where it will appear
// (a screen button's popup, a numeric input's keypad). The screen's editor creates and deletes the
// object at the part's request; the part keeps the object's record with the object's reference.
#pragma once
#include <windows.h>

#include "CDC.h"
#include "Records/ScreenObjects/ChildObjectRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

struct PopupPlace
{
    uint16_t screenNumber = 0;
    int16_t left = 0;
    int16_t top = 0;
};

class CPopupOutline
{
public:
    const ChildObjectRecord& Record() const { return m_record; }
    bool Exists() const { return m_record.m_Objects.GetItemCount() > 0; }

    // The existing object takes the owner's present place and name.
    void Update(const PopupPlace& place, const PartsRecord& owner, uint32_t ownerReference);
    // A new object replaces the existing one, if any.
    void Rebuild(HWND editor, const PopupPlace& place, const PartsRecord& owner, uint32_t ownerReference);
    // The editor deletes the object; the outline then holds none.
    void Delete(HWND editor);
    // The object's selection handles, drawn by the service window.
    int DrawTrackers(CDC* dc);

private:
    static void Fill(ChildObjectRecord& child, const PopupPlace& place, const PartsRecord& owner,
                     uint32_t ownerReference);

    ChildObjectRecord m_record;
};
