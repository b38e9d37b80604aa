// Records by name with their names in the order they came, as the script catalogue keeps categories
// and a category keeps functions. The map owns its records: a copy holds copies of them, so the
// source and the copy each free only their own.
#pragma once

#include "CMapStringToPtr.h"
#include "CString.h"
#include "CStringArray.h"

template <class Record> class NamedRecordMap
{
public:
    // construction
    NamedRecordMap() = default;
    NamedRecordMap(const NamedRecordMap& source) { *this = source; }
    // Deep-copies the owned records, in the source's name order.
    NamedRecordMap& operator=(const NamedRecordMap& source)
    {
        if (&source == this)
            return *this;
        RemoveAll();
        for (int i = 0; i < source.m_Names.GetSize(); ++i)
            if (const Record* record = source.Find(source.m_Names[i]))
                Add(source.m_Names[i], new Record(*record));
        return *this;
    }
    ~NamedRecordMap() { RemoveAll(); }

    // operations
    // Takes the record under the name; a record held under it before is freed, its place kept.
    void Add(const CString& name, Record* record)
    {
        void* held = nullptr;
        if (m_Records.Lookup(name, held))
            delete static_cast<Record*>(held);
        else
            m_Names.Add(name);
        m_Records.SetAt(name, record);
    }
    Record* Find(LPCSTR name) const
    {
        void* record = nullptr;
        return m_Records.Lookup(name, record) ? static_cast<Record*>(record) : nullptr;
    }
    void RemoveAll()
    {
        POSITION position = m_Records.GetStartPosition();
        while (position != nullptr)
        {
            CString name;
            void* record = nullptr;
            m_Records.GetNextAssoc(position, name, record);
            delete static_cast<Record*>(record);
        }
        m_Records.RemoveAll();
        m_Names.RemoveAll();
    }

    // attributes
    int GetCount() const { return static_cast<int>(m_Names.GetSize()); }
    const CStringArray& Names() const { return m_Names; }

private:
    CMapStringToPtr m_Records{10};
    CStringArray m_Names;
};
