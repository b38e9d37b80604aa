// The screen change the go-to-screen button and command store after their family blocks: an 8-byte
// head (length, mode, mode number, head flag), the record's two padded texts, then the block of the
// mode alone: 50 a fixed target, 70 a popup target with its position, 71 a target shown at the part's
// place. The three device addresses (screen number, x, y) follow the blocks of modes 70 and 71. The
// editor's change kinds 0 to 13 map onto the mode and its target through one table.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "CString.h"
#include "Records/ButtonsAndCommands/ScreenChangeKinds.h"
#include "Records/Devices/UsedTagEntry.h"
#include "Records/PartBases/PartRecordBlocks.h"

class CCrossRefRegistry;
class CCsvFile;
struct RecordProfile;
class CPartFileRecord;
class CUsedTagSet;

#pragma pack(push, 1)

struct ScreenChangeHead
{
    BlockHeader m_Head = {8, 50, 0};
    uint32_t m_PartModeFlag = 0;
};

struct ScreenWordPair
{
    uint16_t m_Target = 1;
    uint16_t m_Reserved = 0;
};

struct ScreenButtonBlock
{
    int16_t m_X = 0;
    int16_t m_Y = 0;
    int16_t m_Target = 1;
    uint8_t m_DeviceOptions = 0; // bit 0 the screen number from its address, bit 1 the position
    uint8_t m_Reserved = 0;
};

struct ScreenButtonQuad
{
    uint8_t m_Reserved = 0;
    uint8_t m_FromDevice = 0; // 1: the screen number from its address
    int16_t m_Target = 1;
};

#pragma pack(pop)

static_assert(sizeof(ScreenChangeHead) == 8, "the screen change head is 8 bytes");
static_assert(sizeof(ScreenWordPair) == 4, "the direct target is 4 bytes");
static_assert(sizeof(ScreenButtonBlock) == 8, "the popup target is 8 bytes");
static_assert(sizeof(ScreenButtonQuad) == 4, "the anchored target is 4 bytes");

// The editor's screen change fields; the button and command records keep them under the same names.
struct ScreenChangeFields
{
    uint32_t& kind;
    uint16_t& target;
    int16_t& x;
    int16_t& y;
    uint32_t& screenNumberHandle;
    uint32_t& screenNumberFlag;
    uint32_t& positionFlag;
    uint32_t& xHandle;
    uint32_t& yHandle;

    template <class Record> static ScreenChangeFields Of(Record& r)
    {
        return {r.ScreenOperationKind(),
                r.TargetScreen(),
                r.PopupX(),
                r.PopupY(),
                r.ScreenNumberAddressHandle(),
                r.ScreenNumberAddressFlag(),
                r.PositionAddressFlag(),
                r.XAddressHandle(),
                r.YAddressHandle()};
    }
};

class ScreenChangeForm
{
public:
    static constexpr uint8_t kDirectMode = 50;
    static constexpr uint8_t kPopupMode = 70;
    static constexpr uint8_t kAnchoredMode = 71;
    static constexpr uint32_t kHeadSize = sizeof(ScreenChangeHead);

    // operations
    // The head and the block of its mode; the other blocks and the addresses stay.
    void CopyChangeFrom(const ScreenChangeForm& source);
    // The head, the two texts, then the mode's block; a mode the format does not know stores nothing
    // after the texts. The head length is the caller's (HeadLength, refused when it would wrap).
    void Serialize(CArchive& ar, CString& firstText, CString& secondText);
    // The mode's block and its addresses alone; false for a mode the format does not know, which
    // stores nothing.
    bool SerializeModeBlock(CArchive& ar);
    uint32_t GetStoredSize(const CString& firstText, const CString& secondText) const;
    static uint32_t HeadLength(const CString& firstText, const CString& secondText);
    uint32_t ModeDataSize() const;
    uint8_t Mode() const { return m_Head.m_Head.m_Code; }
    uint16_t ModeNumber() const { return m_Head.m_Head.m_Number; }

    // The kind, target, position and use flags from the stored blocks; mode 71 takes its position
    // from the caller. A mode the format does not know leaves the fields.
    void ChangeToEditor(ScreenChangeFields fields, int16_t anchoredX, int16_t anchoredY) const;
    // The addresses whose use flags are set, registered with the device manager in the series' forms;
    // an address it does not register leaves the handle.
    void AddressesToEditor(ScreenChangeFields fields, const SerializerSeries& series) const;
    // The addresses, the mode and its block from the editor's fields, the popup position rescaled
    // while a project is converted, then the mode's running number. A kind outside the table changes
    // neither mode nor blocks; it takes the next number of the mode it keeps.
    void FromEditor(ScreenChangeFields fields, const SerializerSeries& series);
    // The device addresses are reported whatever the mode and the use flags.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) const;
    void AddTagUses(const CPartFileRecord& record, CCrossRefRegistry& registry) const;

    // The CSV fields of a screen change: the target (20008) and the position (20319, 20320). Each
    // reader starts at its label's column and leaves the column at its last value; a refused value
    // gets its error entry. signedTarget writes and reads the target as a signed number.
    static BOOL WriteCsvTarget(CPartFileRecord& record, CCsvFile& csv, ScreenChangeFields fields,
                               bool signedTarget);
    static BOOL WriteCsvPosition(CPartFileRecord& record, CCsvFile& csv, ScreenChangeFields fields);
    static BOOL ReadCsvTarget(CCsvFile& csv, int& column, ScreenChangeFields fields, bool signedTarget);
    static BOOL ReadCsvPosition(CCsvFile& csv, int& column, ScreenChangeFields fields);

    // The editor change kinds the format stores (bit n: kind n): another changes nothing, and its
    // special target reads back as a screen number. A record's class may know fewer kinds than the
    // format whose profile it is told; the bound keeps the fewer.
    uint32_t m_Kinds = ScreenChangeKindsUpTo(13);
    void BoundKinds(const RecordProfile& format);
    bool StoresKind(uint32_t kind) const { return IsScreenChangeKindIn(m_Kinds, kind); }
    // Whether a popup target stores the addresses of its position after the screen number's; a format
    // without them stores the screen number's address alone, and its position comes from the block.
    bool m_StoresPositionAddresses = true;
    // Whether a popup target's address flag holds a bit each (bit 0 the screen number's address, bit 1
    // the position's); otherwise the whole byte is 1 for the screen number's address and 0 without it,
    // and the target has no position addresses to give the editor.
    bool m_AddressFlagBits = true;

    // attributes, as stored
    ScreenChangeHead m_Head;
    ScreenWordPair m_DirectTarget;
    ScreenButtonBlock m_PopupTarget;
    ScreenButtonQuad m_AnchoredTarget;
    UsedTagEntry m_ScreenNumberRef;
    UsedTagEntry m_PositionXRef;
    UsedTagEntry m_PositionYRef;

private:
    void NumberFromMode();
    void TargetFromKind(ScreenChangeFields fields);
};
