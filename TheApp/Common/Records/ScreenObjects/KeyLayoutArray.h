// The key records of a key layout: one KeyButtonRecord per key, in key order, that the representation
// manager fills from a keypad or display design. The array owns its records; the manager sees it as a
// pointer array and writes only into the records.
#pragma once
#include "CPtrArray.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"

class KeyLayoutArray : public CPtrArray
{
public:
    // construction
    KeyLayoutArray() = default;
    KeyLayoutArray(const KeyLayoutArray&) = delete;
    KeyLayoutArray& operator=(const KeyLayoutArray&) = delete;
    ~KeyLayoutArray() { RemoveKeys(); }

    // operations
    // Appends count new key records; a count below 1 appends none.
    void AppendKeys(int count)
    {
        for (int i = 0; i < count; ++i)
            Add(new KeyButtonRecord);
    }
    void RemoveKeys()
    {
        for (int i = 0; i < GetSize(); ++i)
            delete static_cast<KeyButtonRecord*>(GetAt(i));
        RemoveAll();
    }

    // attributes
    KeyButtonRecord* Key(int index) const { return static_cast<KeyButtonRecord*>(GetAt(index)); }
};
