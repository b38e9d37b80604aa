// What the text tables of a screen of the part goldens ask of the other components: every colour named by
// its number in three digits, the project's one script (number 2, the golden script command's), a text
// for each address the screen's load registered, which the import finds again, and a font type of the
// font manager's list for each panel font of the loaded parts, so that its text names it again.
#pragma once
#include <iterator>
#include <string>

#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "RecordingWindow.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"

namespace TextTableServices
{
inline void NameColoursAndScript(ServiceDoubles& services, RecordingWindow& scripts)
{
    for (int colour = 0; colour < 256; ++colour)
        services.m_colourTexts[colour].Format("%03d", colour);
    scripts.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                      { return message == WM_SCRIPT_GET_SCRIPT &&
                               reinterpret_cast<DataBlockRecord*>(lParam)->m_ScriptNumber == 2; });
}

inline void NameLoadedAddressesAndFonts(DeviceManagerDouble& devices, ScreenEntitiesDouble& entities,
                                        const CObjectGroupList& objects, ServiceDoubles& services)
{
    for (size_t i = 0; i < devices.m_texts.size(); ++i)
        if (devices.m_texts[i].empty())
            devices.m_texts[i] = "D" + std::to_string(1000 + i);
    const int freeTypes[] = {1, 2, 3, 5, 6, 7};
    size_t next = 0;
    for (int i = 0; i < objects.GetItemCount(); ++i)
    {
        auto* part = dynamic_cast<PartsRecord*>(entities.EditObject(objects.GetObjectReference(i)));
        if (part == nullptr)
            continue;
        const int number = static_cast<int>(part->PanelFontNumber());
        if (services.m_typeOfFont.count(number) != 0 || next == std::size(freeTypes))
            continue;
        services.m_typeOfFont[number] = freeTypes[next];
        services.m_fontOfType[freeTypes[next++]] = number;
    }
}
} // namespace TextTableServices
