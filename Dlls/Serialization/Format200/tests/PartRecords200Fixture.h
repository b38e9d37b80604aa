// The services a format-2.00 part record asks while it converts (string resources, project database
// colours, font manager, the device manager, the trigger conditions, and a representation manager and
// picture manager that record what they are sent), and the load of a record from its golden bytes
// through the 2.00 record table: the record made for its type code, given its index entry's anchor,
// read from the bytes followed by a marker that must come next, so that a record which consumes more
// or less than it stored fails.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DeviceManagerDouble.h"
#include "RecordingWindow.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

struct FormatProfile;
namespace ser410
{
class CRecordFactory;
}

class PartRecords200Fixture : public ::testing::Test
{
public:
    // A request to the representation manager with a copy of the design it carried (or of the design
    // rectangles' corners, four numbers a rectangle after its design number).
    struct DesignRequest
    {
        UINT message;
        CByteTripleArrays design;
        std::vector<int32_t> rects;
    };

    static constexpr int32_t kPictureWidth = 64; // the picture manager's size of every picture
    static constexpr int32_t kPictureHeight = 48;

    PartRecords200Fixture();
    // The same over a later format's record table, each record told that format's profile.
    PartRecords200Fixture(const ser410::CRecordFactory& records, const FormatProfile& profile);

    // The record of the type code read from the bytes at the anchor; null (with a failure) when it
    // does not consume exactly the bytes.
    std::unique_ptr<CFileRecord> Load(int32_t typeCode, const std::string& bytes, int16_t x = 0,
                                      int16_t y = 0);
    // Whether reading the bytes into a fresh record of the type code fails with the archive's error.
    bool LoadFails(int32_t typeCode, const std::string& bytes) const;
    std::unique_ptr<ScreenObjectRecord> EditorRecord(int32_t typeCode) const;
    // The record of the type code read at (10, 50) and converted into the editor record given.
    template <class Editor> Editor Convert(int32_t typeCode, const std::string& bytes, Editor editor = Editor())
    {
        auto record = Load(typeCode, bytes, 10, 50);
        EXPECT_TRUE(record);
        if (record)
            record->ToEditorObject(editor);
        return editor;
    }
    // The address numbers of the record's uses in the cross references, in order.
    std::vector<uint32_t> CrossReferenceNumbers(int32_t typeCode, const std::string& bytes);
    // The handle the device manager gives the address of a stored record, registered before the record
    // converts, with the text the device manager answers for it.
    uint32_t KnownAddress(uint8_t device, uint16_t station, uint32_t number, const std::string& text);
    std::vector<uint32_t> RegisteredNumbers() const;
    // That the record sent the representation manager one design, with the message, its design number,
    // its two counts and the items of each list.
    void ExpectOneDesign(UINT message, uint16_t number, uint8_t firstCount, uint8_t secondCount,
                         int secondItems) const;

    const ser410::CRecordFactory& m_records;
    const FormatProfile& m_profile;
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    std::vector<DesignRequest> m_designRequests;
    LRESULT m_layoutAnswer = 1;
    RecordingWindow m_representation;
    RecordingWindow m_pictures;
};

template <class Record> Record& As(std::unique_ptr<CFileRecord>& record)
{
    return dynamic_cast<Record&>(*record);
}
