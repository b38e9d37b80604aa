// The user manager's numbered lists (the project's security groups): list 1 to kListCount, each with a
// text and the uses that parts on screens hold of it. A part in list 0 belongs to no list and shows
// in every view; any other part shows where the view's filter names its list.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "CString.h"

class NumberedLists
{
public:
    static constexpr int32_t kListCount = 64;

    // Construction: every list starts with its default text "Group <n>".
    NumberedLists();

    // Attributes
    bool Exists(int32_t list) const { return list >= 1 && list <= kListCount; }
    bool IsVisible(int16_t filter, int32_t list) const;
    // False and an empty text for a number that names no list.
    bool GetText(int32_t list, CString& text) const;
    int UseCount(int32_t list) const;
    // Whether any part holds a use of any list: the security groups are in use.
    bool AnyInUse() const { return !m_uses.empty(); }

    // Operations: a use is counted per screen key and object reference; false, and no change, for no
    // list or a release of a use not held.
    bool SetText(int32_t list, const CString& text);
    bool AddUse(int32_t list, uint32_t screenKey, uint32_t reference);
    bool ReleaseUse(int32_t list, uint32_t screenKey, uint32_t reference);
    // After a screen was stored: the uses its parts held by references no longer on it go; the use of
    // the whole screen (reference 0) stays.
    void KeepPartUses(uint32_t screenKey, const std::set<uint32_t>& references);
    // The lists that the screen itself or a part on it uses, ascending.
    std::set<int32_t> ListsUsedOn(uint32_t screenKey) const;
    // The (screen key, object reference) pairs that hold a use of the list, ascending.
    std::vector<std::pair<uint32_t, uint32_t>> UsesOf(int32_t list) const;

private:
    // Each use (list, (screen key, object reference)) with how many times it was taken.
    using UseMap = std::map<std::pair<int32_t, std::pair<uint32_t, uint32_t>>, int>;

    std::pair<UseMap::const_iterator, UseMap::const_iterator> UsesRange(int32_t list) const;

    std::map<int32_t, CString> m_texts;
    UseMap m_uses;
};
