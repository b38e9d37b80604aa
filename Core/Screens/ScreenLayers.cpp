#include "Screens/ScreenLayers.h"

#include "CDC.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"

void ScreenLayers::DrawOverlay(CDC* dc, const ScreenFileRequest& screen, int index, const RECT& area,
                               bool& painted, EditorViewOptions* options)
{
    auto* entry = static_cast<SmallFlagsRecord*>(screen.m_Flags.GetAt(index));
    ScreenObjectRecord packet;
    if (entry == nullptr || !CScreenDocBase::CopyCachedList(entry->m_ScreenKey, packet.m_Objects))
        return;
    if (!painted)
    {
        uint32_t colour = 0;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_BACKGROUND, entry->m_ScreenKey, Ptr(colour));
        ScreenLayers::FillBackground(dc, area, colour);
        painted = true;
    }
    if (packet.m_Objects.GetItemCount() == 0)
        return;
    packet.m_OwnerKey = entry->m_ScreenKey;
    const CPoint origin = dc->SetViewportOrg(entry->X(), entry->Y());
    const EditorViewOptions saved = *options;
    const bool exchanged = options->m_ShowInputOrder != 0;
    if (exchanged)
    {
        options->m_ShowInputOrder = 0;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(*options));
    }
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(dc), Ptr(packet));
    if (exchanged)
    {
        options->m_ShowInputOrder = 1;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(*options));
    }
    *options = saved;
    dc->SetViewportOrg(origin.x, origin.y);
}

void ScreenLayers::FillBackground(CDC* dc, const RECT& area, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(dc->GetNearestColor(colour));
    ::FillRect(dc->GetSafeHdc(), &area, brush);
    ::DeleteObject(brush);
}

void ScreenLayers::Draw(CDC* dc, ScreenFileRequest& screen, const RECT& area, EditorViewOptions* options,
                        const DrawOwnObjects& drawOwn, const IsOverlayShown& shown)
{
    const int overlays = screen.LinkedScreens().GetSize();
    const int own = static_cast<int>(screen.OwnIndex());
    bool painted = false;
    for (int i = 0; i <= overlays; ++i)
    {
        if (!painted && (i == own - 1 || i == own))
        {
            FillBackground(dc, area, screen.BackgroundColour());
            painted = true;
        }
        if (i == own)
            drawOwn(dc);
        if (i < overlays && shown(i))
            DrawOverlay(dc, screen, i, area, painted, options);
    }
}
