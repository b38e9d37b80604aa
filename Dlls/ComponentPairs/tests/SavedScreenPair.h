// What the screen tests of an installed serializer (the test's parameter) set up alike: the installed
// device manager and screen-object library beside it, stand-ins for the project, picture and user
// managers, and base screen 3 "MAIN" in a folder of the test.
#pragma once

#include <cstdint>

#include "InstalledPair.h"
#include "TempFolder.h"

class SavedScreenPair : public InstalledPair, public ::testing::WithParamInterface<SerializerLibrary>
{
protected:
    static constexpr uint32_t kScreenKey = 30;
    static constexpr uint32_t kGroupBegin = 100, kGroupEnd = 99;

    SavedScreenPair();
    void SetUp() override;
    // The screen's request, its parts in section 1.
    void Describe(ScreenFileRequest& request) const;

    TempFolder m_folder;
    RecordingWindow m_projects;
    RecordingWindow m_pictures;
    // takes the saved screen and every use of a security group a part notes or forgets
    RecordingWindow m_users;
};
