#include "CArchiveObjectReader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "CArchivedObject.h"
#include "CRuntimeClass.h"

namespace
{
constexpr uint16_t kNullTag = 0;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
// Texts are read in chunks, so that a damaged length never asks for more memory than the file holds.
constexpr DWORD kTextChunk = 4096;

[[noreturn]] void Refuse()
{
    AfxThrowArchiveException(CArchiveException::badIndex);
}
} // namespace

CString CArchiveObjectReader::ReadText()
{
    uint8_t shortLength = 0;
    m_archive >> shortLength;
    DWORD length = shortLength;
    if (shortLength == 0xFF)
    {
        uint16_t length16 = 0;
        m_archive >> length16;
        length = length16;
        if (length16 == 0xFFFF)
        {
            uint32_t length32 = 0;
            m_archive >> length32;
            length = length32;
        }
    }
    std::string text;
    while (text.size() < length)
    {
        const DWORD chunk = std::min<DWORD>(kTextChunk, length - static_cast<DWORD>(text.size()));
        const size_t at = text.size();
        text.resize(at + chunk);
        m_archive.ReadExact(&text[at], chunk);
    }
    return CString(text.c_str(), static_cast<int>(text.size()));
}

CObject* CArchiveObjectReader::ReadObject()
{
    uint16_t tag = 0;
    m_archive >> tag;
    DWORD classIndex = 0;
    const CRuntimeClass* objectClass = nullptr;
    if (tag == kNullTag)
        return nullptr;
    if (tag == kNewClassTag)
        objectClass = ReadNewClass();
    else if (tag == kBigObjectTag)
    {
        uint32_t bigTag = 0;
        m_archive >> bigTag;
        if ((bigTag & kBigClassTag) == 0)
            Refuse();
        classIndex = bigTag & ~kBigClassTag;
    }
    else if ((tag & kClassTag) != 0)
        classIndex = tag & ~kClassTag;
    else
        Refuse(); // a reference to an object read before
    if (objectClass == nullptr)
        objectClass = ClassAt(classIndex);
    CObject* created = objectClass->CreateObject();
    std::unique_ptr<CObject> object(created);
    auto* archived = static_cast<CArchivedObject*>(created);
    m_loaded.push_back(nullptr);
    archived->Load(*this);
    return object.release();
}

const CRuntimeClass* CArchiveObjectReader::ReadNewClass()
{
    uint16_t schema = 0;
    uint16_t nameLength = 0;
    m_archive >> schema >> nameLength;
    std::string name(nameLength, '\0');
    if (nameLength != 0)
        m_archive.ReadExact(&name[0], nameLength);
    const CRuntimeClass* found = ClassNamed(name.c_str());
    if (found == nullptr || found->m_pfnCreateObject == nullptr ||
        !found->IsDerivedFrom(RUNTIME_CLASS(CArchivedObject)))
        Refuse();
    std::unique_ptr<CObject> probe(found->CreateObject());
    if (!static_cast<CArchivedObject*>(probe.get())->TakesSchema(schema))
        Refuse();
    m_loaded.push_back(found);
    return found;
}

const CRuntimeClass* CArchiveObjectReader::ClassNamed(const char* name) const
{
    for (const CRuntimeClass* known : m_known)
        if (std::strcmp(known->m_lpszClassName, name) == 0)
            return known;
    return CRuntimeClass::FromName(name);
}

const CRuntimeClass* CArchiveObjectReader::ClassAt(DWORD index) const
{
    if (index >= m_loaded.size() || m_loaded[index] == nullptr)
        Refuse();
    return m_loaded[index];
}
