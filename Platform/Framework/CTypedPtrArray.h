// A pointer array over BASE_CLASS (CPtrArray) whose elements read and write as TYPE, so that
// callers need no casts. Storage, growth and clamping are BASE_CLASS's.
#pragma once

template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS
{
public:
    // element access
    TYPE GetAt(int index) const { return static_cast<TYPE>(BASE_CLASS::GetAt(index)); }
    TYPE& ElementAt(int index) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(index)); }
    TYPE& operator[](int index) { return ElementAt(index); }
    TYPE operator[](int index) const { return GetAt(index); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(BASE_CLASS::GetData()); }
    void SetAt(int index, TYPE element) { BASE_CLASS::SetAt(index, element); }

    // operations
    int Add(TYPE element) { return BASE_CLASS::Add(element); }
    int Append(const CTypedPtrArray& source) { return BASE_CLASS::Append(source); }
    void Copy(const CTypedPtrArray& source) { BASE_CLASS::Copy(source); }
    void SetAtGrow(int index, TYPE element) { BASE_CLASS::SetAtGrow(index, element); }
    void InsertAt(int index, TYPE element, int count = 1) { BASE_CLASS::InsertAt(index, element, count); }
    void InsertAt(int startIndex, CTypedPtrArray* newArray) { BASE_CLASS::InsertAt(startIndex, newArray); }
};
