// Reads the object archive form over a loading CArchive: archived texts, and whole objects by their
// class tag (0xFFFF, the schema and the class name for a class met first; later 0x8000 | the class's
// index in the table of the classes and objects read so far, index 0 being the null object). A reader
// of its own beside CArchive, so that the archive every stored record goes through keeps no class
// table and its header, which every file includes, stays as it is.
#pragma once
#include <vector>

#include "CArchive.h"
#include "CString.h"

class CObject;
struct CRuntimeClass;

class FRAMEWORK_API CArchiveObjectReader
{
public:
    explicit CArchiveObjectReader(CArchive& archive) : m_archive(archive) {}
    CArchiveObjectReader(const CArchiveObjectReader&) = delete;
    CArchiveObjectReader& operator=(const CArchiveObjectReader&) = delete;

    CArchive& Archive() { return m_archive; }
    // A class the caller reads, found by its name before the process-wide registry: a module's own
    // record, where another module of the process registers a class of the same name first.
    void KnowClass(const CRuntimeClass* known) { m_known.push_back(known); }

    // An 8-bit length (0xFF: a 16-bit one follows; 0xFFFF there: a 32-bit one), then the bytes.
    CString ReadText();
    // A 16-bit count (0xFFFF: a 32-bit one follows).
    DWORD ReadCount() { return m_archive.ReadCount(); }

    // The next object, created by its class name and read, owned by the caller; null for the null tag.
    // A class that is not registered or not an archived object, a schema the class does not take, a
    // tag naming no class read before, or a reference to an object read before (each object read here
    // has one owner) throws CArchiveException(badIndex); a short stream throws it (endOfFile).
    CObject* ReadObject();

private:
    const CRuntimeClass* ReadNewClass();
    const CRuntimeClass* ClassAt(DWORD index) const;
    const CRuntimeClass* ClassNamed(const char* name) const;

    CArchive& m_archive;
    // The classes and objects in the order read: a class's entry holds it, an object's holds null.
    std::vector<const CRuntimeClass*> m_loaded = {nullptr};
    std::vector<const CRuntimeClass*> m_known;
};
