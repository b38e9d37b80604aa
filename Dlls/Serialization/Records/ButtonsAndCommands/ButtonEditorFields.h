// The fields of the editor's button record that the button bases of the screen formats convert, by
// their role in the stored blocks.
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/PartsRecord.h"

struct ButtonEditorFields
{
    // the level pair as the numeric parts name it: LevelB the display group, LevelA the operation group
    static int32_t& LevelB(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_FirstUserGroup); }
    static int32_t& LevelA(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_SecondUserGroup); }
    static int32_t& DesignA(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_DesignNumbers[0]); }
    static int32_t& DesignB(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_DesignNumbers[1]); }
    static int32_t& MagnificationX(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.WidthScale()); }
    static int32_t& MagnificationY(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.HeightScale()); }
    static uint32_t& TextSource(PartsRecord& r) { return r.m_TextSource; }
    static uint32_t& VerticalAlignment(PartsRecord& r) { return r.m_VerticalAlignment; }
    static uint32_t& HorizontalAlignment(PartsRecord& r) { return r.m_HorizontalAlignment; }
    // the first flag: the options page's input option (check box 5122), bit 0 of the geometry's options
    static uint32_t& Option1(PartsRecord& r) { return r.OptionsCheckFlag(); }
    static uint32_t& Option2(PartsRecord& r) { return r.PartsRecord::m_MessageOption; }
    // the third flag: the view page's design option, bit 7 of the stored design bits
    static uint32_t& Option3(PartsRecord& r) { return r.ButtonOption(); }
    // 2 while the button's own address is in use
    static int32_t& DesignFlag(PartsRecord& r) { return r.PartAppearanceRecord::m_CommonAddressMode; }
    // the geometry's code and value: the options page's timed operation and its time
    static uint32_t& Code(PartsRecord& r) { return r.m_NumberEnabled; }
    static uint16_t& Value(PartsRecord& r) { return r.m_Number; }
    static uint8_t& FontHeight(PartsRecord& r) { return r.PartsRecord::m_TextSize; }
};
