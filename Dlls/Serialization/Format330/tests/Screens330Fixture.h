// The installed "Lobi\LobiSerialization_330.dll" in the serializer's slot over the serializer tests'
// doubles of the components a screen request asks (string resources, project database and manager,
// device manager, screen-object library, picture manager, slot 26), and requests of the three screen
// kinds laid out as the 4.10 goldens' screens (the 3.30 documents share their headers and areas).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "DeviceManagerDouble.h"
#include "MessageBoxAnswerer.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

class Screens330 : public ::testing::Test
{
protected:
    Screens330() : Screens330("Lobi\\LobiSerialization_330.dll", 3.30f) {}
    // The same over another installed library of the formats that share the 3.30 documents.
    Screens330(const char* library, float formatVersion);
    ~Screens330() override;

    static LRESULT Save(ScreenFileRequest* request);
    static LRESULT Load(ScreenFileRequest* request, WPARAM mode = 0);
    // A request of the screen kind on the file: a base screen "MAIN" number 3, a popup "AB" number 2 or a
    // library screen "LIB1" number 4, as golden410's screens are.
    void Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file);
    void Add(ScreenFileRequest& request, uint32_t reference, int section);
    // The request saved on the file of the folder, and the saved bytes; empty when the save failed.
    std::string SavedScreen(ScreenFileRequest& request, const std::string& file);
    // An alarm list display of the comment given at (10, 20)-(209, 139) over the word D300, among the
    // screen-object library's records; its reference.
    uint32_t AddAlarmList(const char* comment);
    // The last message box's text, for a failure's message.
    std::string LastBox() const;

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    ScreenEntitiesDouble m_entities{m_services.m_process};
    RecordingWindow m_pictures;
    RecordingWindow m_users;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_serializer = nullptr;
};
