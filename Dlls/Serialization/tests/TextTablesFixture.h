// An installed serializer in its slot for its text tables: the trigger-condition and resource
// libraries beside it, the serializer tests' doubles of the services, the screen objects and the
// device manager, every question answered yes. A table's file is "settings.csv" or "screen.csv" in
// the test's folder.
#pragma once
#include <gtest/gtest.h>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "DeviceManagerDouble.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

class TextTablesFixture : public ::testing::Test
{
protected:
    explicit TextTablesFixture(const char* library)
    {
        // The libraries' windows take their slots through the table's own hub; the serializer's
        // checks then go to the services' hub.
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_process.HubWindow());
        m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
        m_conditions = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_hub.Handle());
        m_resources = AfxLoadLibrary(InstalledFile("PLUGINS\\LexiroEn.dll").c_str());
        AfxSetResourceHandle(m_resources);
        m_boxes.SetDefaultAnswer(IDYES);
    }
    ~TextTablesFixture() override
    {
        AfxSetResourceHandle(nullptr);
        AfxFreeLibrary(m_resources);
        AfxFreeLibrary(m_conditions);
        AfxFreeLibrary(m_serializer);
    }

    static LRESULT SendTable(UINT message, TextCsvExchange& request)
    {
        return SendToSlot(SLOT_SERIALIZER, message, reinterpret_cast<WPARAM>(&request), 0);
    }
    LRESULT SendScreen(UINT message, int format, ScreenFileRequest& request)
    {
        TextCsvExchange table;
        table.m_Path = m_folder.File("screen.csv").c_str();
        table.m_Category = format;
        table.m_Separator = ",";
        return SendToSlot(SLOT_SERIALIZER, message, reinterpret_cast<WPARAM>(&table),
                          reinterpret_cast<LPARAM>(&request));
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_serializer = nullptr;
    HINSTANCE m_conditions = nullptr;
    HINSTANCE m_resources = nullptr;
};
