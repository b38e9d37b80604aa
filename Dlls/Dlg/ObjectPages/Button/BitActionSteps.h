// What the bit button and the bit-write command pages share: the action list (texts and the stored
// action of each item), the word-source group of action 5 (its address read from a device word and
// its word count) and the bit count of actions 0 and 1, which only the detail view shows.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ObjectPages/PartSheet/GeneralPageSteps.h"

class BitCommandRecord;
class CWnd;

struct BitActionControls
{
    int name;
    int action;
    int address;
    int addressBrowse;
    int wordAddress;
    int wordBrowse;
    int wordCount;
    int wordCountSpin;
    std::vector<int> wordCaptions;
    int bitCount;
    int bitCountSpin;
    int bitCountCaption;

    // The controls of the bit command's template, which its General page and its operation dialog share.
    static BitActionControls OfBitCommandTemplate();
};

class BitActionSteps
{
public:
    static constexpr int kWordAction = 5;
    static constexpr int kNameLength = 20;
    static constexpr int kCountLength = 2;
    // The first address is written by the part (read-write bits); the word source is only read.
    static constexpr int kFirstAddressKind = 4;
    static constexpr int kWordAddressKind = 5;

    // construction: the controls and the stored action of each list item in item order
    BitActionSteps(BitActionControls ids, std::vector<int32_t> itemActions);

    const BitActionControls& Ids() const { return m_ids; }
    AddressField FirstAddress() const { return {m_ids.address, m_ids.addressBrowse, kFirstAddressKind, 1}; }
    AddressField WordAddress() const { return {m_ids.wordAddress, m_ids.wordBrowse, kWordAddressKind, 1}; }

    // The list filled with the item texts; the item of the stored action selected (item 0 for an
    // action without item).
    void FillActions(CWnd& page, std::initializer_list<int> texts, int32_t storedAction) const;
    // The stored action of the selected item (0 without a selection).
    int32_t SelectedAction(CWnd& page) const;
    // Spins of 1 to 64 and the counts' lengths.
    void PrepareCounts(CWnd& page) const;
    // The action change: the word group only for action 5, the bit count only for actions 0 and 1
    // (and, where the page says so, only in the detail view).
    void EnableForAction(CWnd& page, int32_t action, bool bitCountUsable) const;
    void ShowBitCount(CWnd& page, bool show) const;
    static bool UsesBitCount(int32_t action) { return action == 0 || action == 1; }

    // The bit command's checks at OK: the first address, for the word copy its count and then its
    // address, and the bit count of set and reset while the detail view shows it.
    bool CheckCommand(CWnd& page, bool detail, const std::function<BOOL(const AddressField&)>& checkAddress) const;
    // The bit command from the controls; the store gives a field's handle (its tag name the record's
    // text of that index). The word source is stored under the kind it is checked with, so that an
    // accepted text is kept.
    void CommitCommand(CWnd& page, BitCommandRecord& command, bool detail,
                       const std::function<uint32_t(const AddressField&, size_t tagName)>& store) const;
    static constexpr size_t kFirstTagName = 0;
    static constexpr size_t kWordTagName = 1;

private:
    BitActionControls m_ids;
    std::vector<int32_t> m_itemActions;
};
