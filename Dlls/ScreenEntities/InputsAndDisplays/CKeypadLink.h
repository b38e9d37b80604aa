// The keypad of an input part (the numeric and the character input): the link the editor of the
// part's own screen keeps to the keypad popup while the link mode is 0, and the keypad preview, an
// outline of the keypad at its place on that screen. Both follow the part's registrations and every
// record change; the part tells where its keypad is, the link reads the shared mode words.
#pragma once
#include <windows.h>

#include "Composites/CPopupOutline.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"

class CDC;
struct ObjectStateRecord;

class CKeypadLink
{
public:
    // attributes
    const ChildObjectRecord& Preview() const { return m_preview.Record(); }
    bool HasPreview() const { return m_preview.Exists(); }
    static ObjectStateRecord LinkOf(const PopupPlace& keypad);
    // The preview stands while the part is linked and asks for it.
    static bool ShowsPreview(DataPartsRecord& record);
    // The numeric input keeps the keypad screen and its place in its first words; the character
    // input names its keypad's place.
    template <class InputRecord> static PopupPlace PlaceOf(const InputRecord& record)
    {
        return PlaceAt(record.m_KeypadScreenNumber, record.m_field2[0], record.m_field2[1]);
    }
    static PopupPlace PlaceOf(const ChrInputRecord& record)
    {
        return PlaceAt(record.m_KeypadScreenNumber, record.m_KeypadPositionX, record.m_KeypadPositionY);
    }
    static PopupPlace PlaceAt(uint16_t screenNumber, uint16_t left, uint16_t top)
    {
        PopupPlace place;
        place.screenNumber = screenNumber;
        place.left = static_cast<int16_t>(left);
        place.top = static_cast<int16_t>(top);
        return place;
    }

    // operations
    void Register(DataPartsRecord& record, const PopupPlace& keypad);
    void Release(DataPartsRecord& record);
    // A link mode that leaves 0 takes the link back, one that comes to 0 or a moved keypad sends it again.
    void Move(DataPartsRecord& oldRecord, const PopupPlace& oldKeypad, DataPartsRecord& newRecord,
              const PopupPlace& newKeypad);
    int DrawPreviewTrackers(CDC* dc) { return m_preview.DrawTrackers(dc); }

private:
    static bool IsLinked(DataPartsRecord& record);
    static uint32_t OwnReference(const PartsRecord& record);
    void UpdatePreview(DataPartsRecord& oldRecord, const PopupPlace& oldKeypad, DataPartsRecord& newRecord,
                       const PopupPlace& newKeypad, HWND editor);

    CPopupOutline m_preview;
};
