#include "PartRecords200Fixture.h"

#include "CCrossRefRegistry.h"

#include "ArchiveImage.h"
#include "ArchiveLoadFails.h"
#include "CArchiveException.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format200/Records/RecordFactory200.h"
#include "Format200/Serializer200Builds.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
// Placed after the record to show where reading stopped. If one byte is left unread, the marker
// comes out as 0x5AA5A5 followed by that byte, which cannot equal 0x5A5AA5A5.
constexpr uint32_t kMarker = 0x5A5AA5A5u;

std::string WithMarker(const std::string& bytes)
{
    std::string marked = bytes;
    marked.append(reinterpret_cast<const char*>(&kMarker), sizeof kMarker);
    return marked;
}
} // namespace

PartRecords200Fixture::PartRecords200Fixture()
    : PartRecords200Fixture(ser200::Format200Records(), ser200::kBrax200Profile)
{
}

// The handler captures this and reads m_layoutAnswer when a message arrives, so a test can change
// the answer after construction.
PartRecords200Fixture::PartRecords200Fixture(const ser410::CRecordFactory& records, const FormatProfile& profile)
    : m_records(records), m_profile(profile), m_representation(
          [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
          {
              DesignRequest request{message, {}, {}};
              if (message == WM_REP_BUILD_LAYOUT_FROM_RECTS)
              {
                  // Each rectangle is flattened to five numbers, its element number first, so
                  // rectangle i begins at index 5 * i.
                  const auto& items = reinterpret_cast<const DesignRectList*>(wParam)->m_Items;
                  for (INT_PTR i = 0; i < items.GetSize(); ++i)
                      request.rects.insert(request.rects.end(),
                                           {items[i].m_ElementNumber, items[i].m_Left, items[i].m_Top,
                                            items[i].m_Right, items[i].m_Bottom});
                  m_designRequests.push_back(request);
                  return m_layoutAnswer;
              }
              // Every message other than the layout one is taken to carry a CByteTripleArrays in
              // wParam. It is copied, so the sender's arrays need not outlive the call.
              request.design = *reinterpret_cast<const CByteTripleArrays*>(wParam);
              m_designRequests.push_back(request);
              return 1;
          }),
      // the picture manager's picture of a stored number is 1000 above it; every picture is 64 by 48
      m_pictures(
          [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
          {
              if (message == WM_PIC_GET_SIZE)
              {
                  auto* size = reinterpret_cast<int32_t*>(lParam);
                  size[0] = kPictureWidth;
                  size[1] = kPictureHeight;
                  return 1;
              }
              // Other messages are answered with 0. The number is taken as signed 16 bits: 7 gives
              // picture 1007, and 0xFFFF, being -1, gives 999.
              if (message != WM_PIC_GET_PICTURE_OF_FILE_NUMBER)
                  return 0;
              *reinterpret_cast<int32_t*>(lParam) = static_cast<int16_t>(wParam) + 1000;
              return 1;
          })
{
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_representation.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
}

// Returns null when the type is unknown or the marker does not match, so callers must check the
// result. A wrong GetRecordSize only records a failure, and the record is still returned.
std::unique_ptr<CFileRecord> PartRecords200Fixture::Load(int32_t typeCode, const std::string& bytes,
                                                         int16_t x, int16_t y)
{
    std::unique_ptr<CFileRecord> record(m_records.CreateRecord(typeCode, 0));
    if (!record)
    {
        ADD_FAILURE() << "no record of type " << typeCode;
        return nullptr;
    }
    record->SetProfile(m_profile); // as the documents tell every record they make
    ObjectIndexEntry entry;
    entry.m_Family.m_AnchorX = x;
    entry.m_Family.m_AnchorY = y;
    // The anchor is set before reading. The reference cast throws for a record that is not a
    // CPartFileRecord.
    dynamic_cast<CPartFileRecord&>(*record).SetAnchorPair(entry);
    // Starts at zero so that a marker never read counts as a mismatch.
    uint32_t marker = 0;
    ArchiveImage::Load(WithMarker(bytes),
                       [&](CArchive& ar)
                       {
                           record->Serialize(ar);
                           ar.ReadExact(&marker, sizeof marker);
                       });
    EXPECT_EQ(marker, kMarker) << "the record read other than its stored bytes";
    EXPECT_EQ(record->GetRecordSize(), bytes.size());
    return marker == kMarker ? std::move(record) : nullptr;
}

// No marker is appended here: a record cut short by up to four bytes could otherwise take the
// marker for its own data and not fail.
bool PartRecords200Fixture::LoadFails(int32_t typeCode, const std::string& bytes) const
{
    std::unique_ptr<CFileRecord> record(m_records.CreateRecord(typeCode, 0));
    return ArchiveLoadFails(bytes, [&](CArchive& ar) { record->Serialize(ar); });
}

std::unique_ptr<ScreenObjectRecord> PartRecords200Fixture::EditorRecord(int32_t typeCode) const
{
    return std::unique_ptr<ScreenObjectRecord>(m_records.CreateEditorRecord(typeCode));
}

// The station value is split into two bytes: 255 becomes bit number 255 with 0 in m_Reserved, and
// 0x0102 becomes 2 with 1.
uint32_t PartRecords200Fixture::KnownAddress(uint8_t device, uint16_t station, uint32_t number,
                                             const std::string& text)
{
    UsedTagEntry stored;
    stored.m_DeviceNumber = device;
    stored.m_StationNumber = 0;
    stored.m_BitNumber = static_cast<uint8_t>(station & 0xFF);
    stored.m_Reserved = static_cast<uint8_t>(station >> 8);
    stored.m_AddressNumber = number;
    const uint32_t handle = CPartFileRecord::RegisterTagRef(stored, kBraxSerializerSeries);
    // Handles count from one and the texts from zero. Handle 0 means that nothing was registered,
    // so no text is stored and the caller gets the 0 back.
    if (handle != 0)
        m_devices.m_texts[handle - 1] = text;
    return handle;
}

std::vector<uint32_t> PartRecords200Fixture::RegisteredNumbers() const
{
    std::vector<uint32_t> numbers;
    for (const DeviceAddress& address : m_devices.m_addresses)
        numbers.push_back(address.m_AddressNumber);
    return numbers;
}

std::vector<uint32_t> PartRecords200Fixture::CrossReferenceNumbers(int32_t typeCode, const std::string& bytes)
{
    auto record = Load(typeCode, bytes);
    CCrossRefRegistry registry;
    // The null test comes first, so a failed load is reported here without calling the record, and
    // the list returned is empty.
    EXPECT_TRUE(record && record->AddCrossReferences(0, registry));
    std::vector<uint32_t> numbers;
    for (const auto& use : registry.TagUses())
        numbers.push_back(use->m_Address.m_AddressNumber);
    return numbers;
}

// The second list's stored count and its number of items are separate arguments, because the two
// may differ; for the first list they must be equal.
void PartRecords200Fixture::ExpectOneDesign(UINT message, uint16_t number, uint8_t firstCount,
                                            uint8_t secondCount, int secondItems) const
{
    // Stops this function before element 0 is used when there is no request, but the calling test
    // goes on. More than one request since the fixture was built fails as well, unless the test
    // cleared the list.
    ASSERT_EQ(m_designRequests.size(), 1u);
    const CByteTripleArrays& design = m_designRequests[0].design;
    EXPECT_EQ(m_designRequests[0].message, message);
    EXPECT_EQ(design.m_FirstValue, number);
    EXPECT_EQ(design.m_FirstCount, firstCount);
    EXPECT_EQ(design.m_SecondCount, secondCount);
    EXPECT_EQ(design.m_FirstItems.GetSize(), firstCount);
    EXPECT_EQ(design.m_SecondItems.GetSize(), secondItems);
}
