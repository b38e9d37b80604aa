// The first designs the conversion host's 4.50 screens store, against the installed representation
// managers of both 4.50 builds: each kind's number, and its size where the record stores the design's,
// is the one a new part of that kind takes, and a part stored with them reads back into the editor with
// that design and size, and the manager finds and draws the design.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "Canvas.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "Documents/CRecordFactory.h"
#include "Format450/Serializer450Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "NewPartDesign450.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ButtonsAndCommands/IMemberGroup.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "ScreenDocumentFixtures.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

namespace NewPartDesign450Tests
{
struct Build
{
    const char* manager;
    const SerializerSeries& series;
    const FormatProfile* profile;
};

const Build kBuilds[] = {
    {"Seva\\SevaRepresentationManager.dll", kSevaSerializerSeries, &ser450::kSeva450Profile},
    {"Rask\\RaskRepresentationManager.dll", kRaskSerializerSeries, nullptr}};

// A part where a screen's parts stand, with a field the numeric kinds' fresh records give it.
constexpr int kPartX = 40;
constexpr int kPartY = 30;
} // namespace NewPartDesign450Tests

class NewPartDesign450Test : public ::testing::Test
{
protected:
    void TearDown() override { Unload(); }

    void Load(const NewPartDesign450Tests::Build& build)
    {
        Unload();
        m_representation = AfxLoadLibrary(InstalledFile(build.manager).c_str());
        ASSERT_NE(nullptr, m_representation);
        CString designs = InstalledFile("Lib\\Parts").c_str();
        ASSERT_EQ(
            1, SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0));
    }

    void Unload()
    {
        if (m_representation != nullptr)
            AfxFreeLibrary(m_representation);
        m_representation = nullptr;
    }

    // The part as the host's 4.50 screens store it, read back into the editor's record of its kind.
    static std::unique_ptr<ScreenObjectRecord> ReadBack(const NewPartDesign450Tests::Build& build,
                                                        int32_t typeCode)
    {
        using namespace NewPartDesign450Tests;
        const CRecordFactory& records = ser450::Format450Records(build.series);
        FixturePart part = {typeCode, "Part", kPartX, kPartY};
        part.editedValues = golden450::TakeFirstDesign;
        const StoredParts stored = StoreParts({part}, 0, 0, &records, build.profile);
        std::unique_ptr<CFileRecord> loaded(records.Find(typeCode)->m_MakeRecord());
        if (build.profile != nullptr)
            loaded->SetProfile(*build.profile);
        ArchiveImage::Load(stored.records, [&](CArchive& ar) { loaded->Serialize(ar); });
        std::unique_ptr<ScreenObjectRecord> editor(records.CreateEditorRecord(typeCode));
        loaded->ToEditorObject(*editor);
        return editor;
    }

    static CSize SizeOf(const PartsRecord& part)
    {
        return CSize(part.m_EndPoint.x - part.m_StartPoint.x + 1,
                     part.m_EndPoint.y - part.m_StartPoint.y + 1);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    HINSTANCE m_representation = nullptr;
};

TEST_F(NewPartDesign450Test, EachKindIsStoredWithTheFirstDesignANewPartTakesAndReadsBackDrawn)
{
    using namespace NewPartDesign450Tests;
    for (const Build& build : kBuilds)
    {
        SCOPED_TRACE(build.manager);
        ASSERT_NO_FATAL_FAILURE(Load(build));
        const CRecordFactory& records = ser450::Format450Records(build.series);
        for (size_t i = 0; i < golden450::NewPartDesignCount(); ++i)
        {
            const golden450::NewPartDesign& kind = golden450::NewPartDesigns()[i];
            SCOPED_TRACE(kind.typeCode);
            std::unique_ptr<ScreenObjectRecord> made(records.CreateEditorRecord(kind.typeCode));
            auto& newPart = static_cast<PartsRecord&>(*made);
            ASSERT_EQ(1, SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0,
                                    reinterpret_cast<LPARAM>(&newPart)));
            EXPECT_EQ(kind.firstDesign, newPart.SecondDesignNumber()) << "the design of a new part";
            const CSize size = SizeOf(newPart);
            if (kind.width != 0)
            {
                EXPECT_EQ(CSize(kind.width, kind.height), size) << "the size of a new part";
            }

            // A group's face is a member of its own record, which a screen reads after the group: the
            // button kinds read it back.
            std::unique_ptr<CFileRecord> record(records.Find(kind.typeCode)->m_MakeRecord());
            if (dynamic_cast<IMemberGroup*>(record.get()) != nullptr)
                continue;
            std::unique_ptr<ScreenObjectRecord> read = ReadBack(build, kind.typeCode);
            auto& part = static_cast<PartsRecord&>(*read);
            EXPECT_EQ(kind.firstDesign, part.FirstDesignNumber());
            EXPECT_EQ(kind.firstDesign, part.SecondDesignNumber());
            if (kind.width != 0)
            {
                EXPECT_EQ(size, SizeOf(part)) << "read back in that size";
            }
            Canvas canvas(200, 140);
            const auto drawn = [&](UINT request)
            {
                return SendToSlot(SLOT_REPRESENTATION, request, reinterpret_cast<WPARAM>(&canvas.dc),
                                  reinterpret_cast<LPARAM>(&part));
            };
            EXPECT_TRUE(drawn(WM_REP_DRAW_PART_DESIGN) == 1 || drawn(WM_REP_DRAW_COMPLEX_DESIGN) == 1)
                << "the manager finds and draws the design (a complex one whole)";
        }
    }
}
