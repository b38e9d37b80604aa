// One protocol-specific setting of the host port extension: its caption, kind, value and bounds.
// The items come with the project settings (at most eight, shown in list order by the host port
// extension page); each checks its own value, so a protocol may refine the check in a derived item.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

class HostPortExtensionItem
{
public:
    // The kinds of an item: an IPv4 address, a number (four kinds alike), a check box, a text.
    static constexpr int32_t kIpAddress = 0;
    static constexpr int32_t kFirstNumber = 1;
    static constexpr int32_t kLastNumber = 4;
    static constexpr int32_t kCheckBox = 5;
    static constexpr int32_t kText = 6;
    // The check's answers besides a positive one.
    static constexpr int kOutOfBounds = 0;
    static constexpr int kTextRefused = -104;

    // construction
    HostPortExtensionItem() = default;
    HostPortExtensionItem(const CString& caption, int32_t kind, int32_t value, int32_t lower, int32_t upper);
    HostPortExtensionItem(const HostPortExtensionItem& source) = default;
    HostPortExtensionItem& operator=(const HostPortExtensionItem& source) = default;
    virtual ~HostPortExtensionItem();
    // A new copy of the item's own class (OwnedPtrArray's CopiedByKind).
    static HostPortExtensionItem* CreateCopy(const HostPortExtensionItem& source) { return source.Clone(); }

    // operations
    // 0 when a number lies outside the bounds or a text is longer than its limit (the first bound),
    // -104 for a text holding a character a panel setting cannot hold (a control character, a double
    // quote or one outside 7-bit ASCII), 1 when valid. An item of an unknown kind is never valid.
    virtual int Check() const;
    virtual HostPortExtensionItem* Clone() const { return new HostPortExtensionItem(*this); }

    bool IsNumber() const { return m_Kind >= kFirstNumber && m_Kind <= kLastNumber; }

    // attributes
    CString m_Caption; // shown without its double quotes
    int32_t m_Kind = kFirstNumber;
    int32_t m_Value = 0; // kind 0: the address packed with the first dotted field in the lowest byte
    CString m_Text;      // the value of a text item
    int32_t m_Lower = 0;
    int32_t m_Upper = 0;
};

#pragma pack(pop)

using HostPortExtensionList = OwnedPtrArray<HostPortExtensionItem, CopiedByKind<HostPortExtensionItem>>;
