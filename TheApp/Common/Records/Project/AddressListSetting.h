// The project's lists of named addresses: the station name list (15 IndexedNameSetting entries
// once filled), owned PortAddressEntry records and owned TextArraysRecord entries.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/Communication/PortAddressEntry.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Values/TextArraysRecord.h"

#pragma pack(push, 1)

// A name with its index; a negative index marks an unused position of the name list.
class IndexedNameSetting
{
public:
    // construction
    IndexedNameSetting() = default;
    IndexedNameSetting(const IndexedNameSetting& source) = default;
    IndexedNameSetting& operator=(const IndexedNameSetting& source) = default;
    virtual ~IndexedNameSetting();

    // attributes
    int16_t m_Index = -1;
    CString m_Name;
};

// An entry copied for the name list: an unused one becomes a fresh default entry.
struct UsedNameCopy
{
    IndexedNameSetting* operator()(const IndexedNameSetting& entry) const;
};

// The name list: a copy takes exactly the source's entries, however many it holds, and fills
// every position (an unused entry, or none at all, becomes a fresh default entry).
class IndexedNameList : public OwnedPtrArray<IndexedNameSetting, UsedNameCopy>
{
public:
    // construction
    IndexedNameList() = default;
    IndexedNameList(const IndexedNameList& source);
    IndexedNameList& operator=(const IndexedNameList& source);

private:
    void FillEmptyPositions();
};

class AddressListSetting
{
public:
    // construction
    AddressListSetting() = default;
    AddressListSetting(const AddressListSetting& source) = default;
    AddressListSetting& operator=(const AddressListSetting& source) = default;
    virtual ~AddressListSetting();

    // As the user manager's security record: its mode (the fifth flag), its text (the chosen group's
    // name), and its entries (m_Names), each entry's index word being its flag word.
    int32_t SecurityMode() const { return static_cast<int32_t>(m_ListFlag5); }
    const CString& SecurityText() const { return m_GroupChoiceName; }
    // As the user password settings: two values, five flags, the addresses that the first and third
    // flag switch on, the group names (m_Names) and the user accounts (m_PortAddresses).
    int16_t& ListValue1() { return m_ListValue1; }
    uint16_t& ListValue2() { return m_ListValue2; }
    uint32_t& ListFlag1() { return m_ListFlag1; }
    uint32_t& ListAddress1() { return m_ListAddress1; }
    uint32_t& ListFlag2() { return m_ListFlag2; }
    uint32_t& ListFlag3() { return m_ListFlag3; }
    uint32_t& ListFlag4() { return m_ListFlag4; }
    uint32_t& ListFlag5() { return m_ListFlag5; }
    uint32_t& ListAddress2() { return m_ListAddress2; }

    // attributes
    int16_t m_ListValue1 = -1;
    uint16_t m_ListValue2 = 5;
    uint32_t m_ListAddress2 = 0; // address handles: the logout address, switched on by ListFlag3,
    uint32_t m_ListAddress1 = 0; // and the login address, switched on by ListFlag1
    // The indexes of the account and of the group that the account and group dialogs work on.
    int32_t m_CurrentAccountIndex = -1;
    int32_t m_CurrentGroupIndex = -1;
    uint32_t m_ListFlag1 = 0;
    uint32_t m_ListFlag2 = 1;
    uint32_t m_ListFlag3 = 0;
    uint32_t m_ListFlag4 = 1;
    uint32_t m_ListFlag5 = 0; // security on; a dialog run on a copy keeps its mode here
    CString m_GroupChoiceName;
    uint32_t m_GroupChoiceNumber = 0;
    uint32_t m_AccountsEnabled = 0; // 1: the accounts form a list, 0: one account is edited
    uint32_t m_PasswordEnabled = 0;
    CString m_Password;
    IndexedNameList m_Names;                         // IndexedNameSetting*
    OwnedPtrArray<PortAddressEntry> m_PortAddresses; // PortAddressEntry*
    OwnedPtrArray<TextArraysRecord> m_TextArrays;    // TextArraysRecord*
    uint32_t m_UnusedWord = 0; // no role: it keeps the record's size
};

#pragma pack(pop)

static_assert(sizeof(IndexedNameSetting) == 10, "IndexedNameSetting layout");
static_assert(sizeof(AddressListSetting) == 116, "AddressListSetting layout");
