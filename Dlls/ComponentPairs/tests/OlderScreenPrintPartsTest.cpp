// The installed format-4.10 serializer with the installed Rask screen-object library, which makes the
// print button and the print command by type code only: a screen that the Seva library's print parts
// were saved into loads without them while its other parts load, and once the load is over the user is
// told how many were left out, so that saving the screen again does not lose them unnoticed.
#include "OlderScreenPair.h"

#include <memory>
#include <string>
#include <vector>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "MessageLoop.h"
#include "Module.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace OlderScreenPrintPartsTests
{
template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

int32_t TypeOf(uint32_t reference)
{
    int32_t type = -1;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_OBJECT_TYPE, reinterpret_cast<WPARAM>(&reference), Ptr(&type));
    return type;
}

class OlderScreenPrintParts : public OlderScreenPair
{
protected:
    void SetUp() override
    {
        StandIns();
        Load({"PLUGINS\\Velmora.dll", "Seva\\SevaDeviceManager.dll", "Rask\\RaskSerialization_410.dll"});
        OpenDeviceType();
    }

    // A base screen of the older format with a part of each kind, made by the Seva library, which
    // makes every kind from its record, and saved through the 4.10 serializer.
    void SaveScreenOf(const std::vector<int32_t>& kinds)
    {
        HINSTANCE seva = AfxLoadLibrary(InstalledFile("Seva\\SevaScreenEntities.dll").c_str());
        ASSERT_NE(seva, nullptr);
        ScreenFileRequest request;
        Describe(request);
        int16_t x = 5;
        for (int32_t kind : kinds)
        {
            std::unique_ptr<ScreenObjectRecord> record = KindRecordFactory::Create(kind);
            auto* part = dynamic_cast<FigureRecord*>(record.get());
            ASSERT_NE(part, nullptr) << kind;
            part->m_OwnerKey = kScreenKey;
            part->m_StartPoint = CPoint(x, 6);
            part->m_EndPoint = CPoint(x + 40, 30);
            x += 50;
            CObjectGroupItem item(0, 7 << 16, CString());
            ObjectPacket packet(part, &item);
            uint32_t reference = 0;
            ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                 Ptr(&reference)),
                      1)
                << kind;
            request.m_Objects.InsertAt(new CObjectGroupItem(reference, 7 << 16, CString()), 1, -1);
        }
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, Ptr(&request)), 1);
        EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, Ptr(&request)), 1);
        AfxFreeLibrary(seva);
    }

    // The screen loaded through the Rask library: the type codes of the objects it made, in order.
    std::vector<int32_t> LoadedKinds()
    {
        HINSTANCE rask = AfxLoadLibrary(InstalledFile("Rask\\RaskScreenEntities.dll").c_str());
        EXPECT_NE(rask, nullptr);
        m_libraries.push_back(rask);
        ScreenFileRequest request;
        Describe(request);
        std::vector<int32_t> kinds;
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, Ptr(&request)), 1);
        for (int i = 0; i < request.m_Objects.GetItemCount(); ++i)
            if (request.m_Objects.GetObjectReference(i) != 0)
                kinds.push_back(TypeOf(request.m_Objects.GetObjectReference(i)));
        return kinds;
    }
};

TEST_F(OlderScreenPrintParts, StoredPrintPartsMakeNoObjectAndTheUserIsToldHowManyWereLeftOut)
{
    SaveScreenOf({TYPE_SCREEN_BUTTON, TYPE_PRINT_BUTTON, TYPE_PRINT_COMMAND});
    ASSERT_FALSE(HasFatalFailure());
    MessageBoxAnswerer boxes;
    EXPECT_EQ(LoadedKinds(), (std::vector<int32_t>{TYPE_SCREEN_BUTTON}));
    EXPECT_EQ(boxes.Count(), 0u) << "the user is told once the load is over";
    RunMessageLoop(5);
    ASSERT_EQ(boxes.Count(), 1u) << "one warning for the screen's two print parts";
    EXPECT_NE(boxes.Last().text.find("2 print buttons and print commands were left out"), std::string::npos)
        << boxes.Last().text;
}

TEST_F(OlderScreenPrintParts, AScreenWithoutPrintPartsLoadsWithoutAWarning)
{
    SaveScreenOf({TYPE_SCREEN_BUTTON, TYPE_SCREEN_COMMAND});
    ASSERT_FALSE(HasFatalFailure());
    MessageBoxAnswerer boxes;
    EXPECT_EQ(LoadedKinds(), (std::vector<int32_t>{TYPE_SCREEN_BUTTON, TYPE_SCREEN_COMMAND}));
    RunMessageLoop(5);
    EXPECT_EQ(boxes.Count(), 0u);
}
} // namespace OlderScreenPrintPartsTests
