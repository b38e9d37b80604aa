/*
 * Carries screen parts through a save and a load with the serializer named by the test parameter.
 * Records become objects in the screen-object library, the serializer writes the screen that lists
 * them, and the objects are released. A later load fills a fresh request from the same file, and
 * the records are read back from the library for comparison. Both directions describe the screen
 * through one method, so file, key and layout agree.
 */
#include "SavedScreenPair.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/Screens/ScreenFileRequest.h"

SavedScreenPair::SavedScreenPair()
    : m_projects([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }), m_pictures(TakesOnly(WM_PIC_SCREEN_SAVED)),
      m_users([](UINT message, WPARAM, LPARAM) -> LRESULT {
          return message == WM_UM_SCREEN_SAVED || message == WM_UM_ADD_LIST_USE || message == WM_UM_RELEASE_LIST_USE;
      })
{
}

void SavedScreenPair::SetUp()
{
    Stand(SLOT_PROJECT_MANAGER, m_projects);
    Stand(SLOT_PICTURE_MANAGER, m_pictures);
    Stand(SLOT_USER_MANAGER, m_users);
    Load({"Seva\\SevaDeviceManager.dll", "Seva\\SevaScreenEntities.dll", GetParam().file});
    OpenDeviceType();
}

void SavedScreenPair::Describe(ScreenFileRequest& request) const
{
    DescribeMainScreen(request, m_folder.File("B0003.scr"), kScreenKey);
    request.m_Objects.SetLayout({2, 0, 100, 1, kGroupBegin, kGroupEnd});
}

void SavedScreenPair::SaveScreenOf(const std::vector<std::shared_ptr<PartsRecord>>& records)
{
    ScreenFileRequest request;
    Describe(request);
    for (size_t i = 0; i < records.size(); ++i)
    {
        // The object number sits in the high word and counts from 1: the first part gets 65536,
        // the second 131072.
        const int32_t number = static_cast<int32_t>(i + 1) << 16;
        // The reference is 0 because the object does not exist yet; the library returns it below,
        // and a new item then carries it into the request.
        CObjectGroupItem item(0, number, CString());
        ObjectPacket packet(records[i].get(), &item);
        uint32_t reference = 0;
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                             reinterpret_cast<LPARAM>(&reference)),
                  1)
            << i;
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, number, CString()), 1, -1);
    }
    ASSERT_EQ(SendToSlot(GetParam().slot, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request)), 1);
    // The request still lists the references, so it also names what to release; this must follow
    // the save, which needs the objects.
    ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&request)), 1);
}

std::vector<std::shared_ptr<PartsRecord>> SavedScreenPair::LoadedRecords(
    const std::function<std::shared_ptr<PartsRecord>(size_t)>& makeRecord, size_t count)
{
    ScreenFileRequest request;
    Describe(request);
    std::vector<std::shared_ptr<PartsRecord>> records;
    if (SendToSlot(GetParam().slot, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request)) != 1)
        return records;
    for (int i = 0; i < request.m_Objects.GetItemCount() && records.size() < count; ++i)
    {
        CObjectGroupItem item;
        int kind = ITEM_OBJECT;
        request.m_Objects.GetItemKind(i, item, kind);
        // Group marks take up items too, so makeRecord is given the position among the parts: with
        // a mark at item 0, the part at item 1 is position 0.
        if (kind != ITEM_OBJECT)
            continue;
        std::shared_ptr<PartsRecord> record = makeRecord(records.size());
        // ASSERT_EQ cannot be used in a function that returns a value. After a failed read the
        // record is still added, which keeps later positions aligned.
        EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, item.GetReference(),
                             reinterpret_cast<LPARAM>(record.get())),
                  1);
        records.push_back(record);
    }
    return records;
}
