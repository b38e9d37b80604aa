// The string resources as the tag-information files see them: a window in SLOT_STRING_RESOURCES that
// answers the location texts from a small table (the settings formats keep a prefix before their '%').
#pragma once
#include <map>
#include <string>

#include "Contracts/Serializer/TagInfoTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "CString.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

class TagTextsDouble
{
public:
    explicit TagTextsDouble(SlotTableProcess& process)
        : m_window(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  auto found = m_texts.find(static_cast<UINT>(wParam));
                  if (message != WM_STR_GET_UI_TEXT || found == m_texts.end())
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = found->second.c_str();
                  return 1;
              })
    {
        process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_window.Handle());
    }

    std::map<UINT, std::string> m_texts = {
        {TXT_UI_TAG_SCREEN_BASE, "Base Screen"},      {TXT_UI_TAG_SETTINGS_GENERAL, "System"},
        {TXT_UI_TAG_SETTINGS_LOGGING, "Logging"},     {TXT_UI_TAG_SETTINGS_RECIPE, "Recipe"},
        {TXT_UI_TAG_DEVICE_ITEM, "Device"},           {TXT_UI_TAG_LOCATION_CLOCK, "Clock"},
        {TXT_UI_TAG_FORMAT_CHANNEL, "Channel %d"},    {TXT_UI_TAG_FORMAT_BLOCK_CHANNEL, "Block %d-%d"},
        {TXT_UI_TAG_FORMAT_BLOCK, "Recipe Block %d"},
    };

private:
    RecordingWindow m_window;
};
