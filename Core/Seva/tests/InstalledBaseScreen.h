// Base screen 3 of the tests that store a screen through the installed serializers: its request and the
// bit button the installed screen-object library in its slot makes for it.
#pragma once
#include <cstdint>
#include <string>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace InstalledBaseScreen
{
constexpr uint32_t kScreenKey = 3;

// Base screen 3, 640 x 480, in the file, its part layer listing the objects.
inline void PrepareScreen(ScreenFileRequest& request, const std::string& path)
{
    request.m_ScreenKind = 0;
    request.m_OwnerKey = kScreenKey;
    request.m_ScreenNumber = 3;
    request.m_Width = 640;
    request.m_Height = 480;
    request.m_FilePath = path.c_str();
    request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
}

// A bit button at (5, 6)-(45, 36) of the screen, made as a screen's load hands a part over: its
// reference, 0 when the library refuses it.
inline uint32_t CreateBitButton()
{
    BitButtonRecord button;
    button.m_OwnerKey = kScreenKey;
    button.m_StartPoint = CPoint(5, 6);
    button.m_EndPoint = CPoint(45, 36);
    CObjectGroupItem item;
    ObjectPacket packet(&button, &item);
    uint32_t reference = 0;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                   reinterpret_cast<LPARAM>(&reference)) != 1)
        return 0;
    return reference;
}
} // namespace InstalledBaseScreen
