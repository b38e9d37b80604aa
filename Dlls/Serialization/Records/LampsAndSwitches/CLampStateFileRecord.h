// One state of a multi lamp: whether it has a design and whether that is a picture, the design or
// picture number with its colour entries, the state's text number and text colour, and its text. A
// plain state (a design flag alone, no colour count) carries two colour entries.
#pragma once
#include <cstdint>
#include <vector>

#include "CArchive.h"
#include "CString.h"

#pragma pack(push, 1)

struct LampStateHead
{
    uint8_t m_StateFlags = 0; // bit 0 a design, bit 1 a picture, bit 7 the state's option
    uint8_t m_ColourCount = 0;
    int16_t m_DesignNumber = 0; // a shape's design number, or a picture number
};

struct LampStateTail
{
    uint16_t m_TextNumber = 0;
    uint8_t m_TextColourCode = 0;
    uint8_t m_Spare = 0;
};

struct LampColourEntry
{
    uint8_t m_FirstColour = 0;
    uint8_t m_SecondColour = 0;
    uint8_t m_Zero = 0;
    uint8_t m_PatternIndex = 0;
};

#pragma pack(pop)

static_assert(sizeof(LampStateHead) == 4, "a state's head is 4 bytes");
static_assert(sizeof(LampStateTail) == 4, "a state's tail is 4 bytes");
static_assert(sizeof(LampColourEntry) == 4, "a colour entry is 4 bytes");

class CLampStateFileRecord
{
public:
    static constexpr uint8_t kPlainStateFlags = 1;
    static constexpr uint8_t kOptionBit = 0x80;
    static constexpr size_t kPlainColourEntries = 2;

    // The entry: head, colour entries, tail; the text is the record's to place.
    void Serialize(CArchive& ar);
    uint32_t GetEntrySize() const
    {
        return static_cast<uint32_t>(sizeof(LampStateHead) + sizeof(LampStateTail) +
                                     StoredColourEntryCount() * sizeof(LampColourEntry));
    }
    // The number of colour entries the head says follow it.
    size_t StoredColourEntryCount() const;

    // attributes, as stored
    LampStateHead m_Head;
    std::vector<LampColourEntry> m_ColourEntries;
    LampStateTail m_Tail;
    CString m_StateText;        // kept without carriage returns, as stored
    int32_t m_DesignSource = 0; // memory only: 0 a shape, 1 a picture
    // The older formats' form (4.10, 4.50): exactly the entries the head counts, a plain state too.
    bool m_CountedEntriesOnly = false;
};
