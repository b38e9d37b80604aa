// What the screen tests of an installed serializer (the test's parameter) set up alike: the installed
// device manager and screen-object library beside it, stand-ins for the project, picture and user
// managers, and base screen 3 "MAIN" in a folder of the test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "InstalledPair.h"
#include "Records/ScreenObjects/PartsRecord.h"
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
    // The parts made in the library from the records and saved on the screen, in their order; then
    // every object released, as when the screen is closed.
    void SaveScreenOf(const std::vector<std::shared_ptr<PartsRecord>>& records);
    // The records the library holds for the loaded screen's parts, in the screen's order, each read
    // into the record made for its position; none when the screen does not load.
    std::vector<std::shared_ptr<PartsRecord>> LoadedRecords(
        const std::function<std::shared_ptr<PartsRecord>(size_t)>& makeRecord, size_t count);

    TempFolder m_folder;
    RecordingWindow m_projects;
    RecordingWindow m_pictures;
    // takes the saved screen and every use of a security group a part notes or forgets
    RecordingWindow m_users;
};
