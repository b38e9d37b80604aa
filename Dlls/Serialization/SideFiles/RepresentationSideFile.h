// The part designs the project's screens use, in one binary side file: a head size, an index of
// (design number, entry offset) records in ascending design number, then each design as
// CDesignFileRecord stores it. Saving asks the representation manager for every design in use; loading
// reads back only the usage pair that closes each entry and hands it to the representation manager.
// The worker lives for one request.
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "CString.h"
#include "SideFiles/CDesignFileRecord.h"

class CArchive;
class DesignDataRecord;

class RepresentationSideFile
{
public:
    using FreeSpaceQuery = uint64_t (*)(const CString& path);
    // The free bytes of the target volume; a test gives a full disk of its own.
    static FreeSpaceQuery s_freeSpace;

    // construction: the open project's file (project folder, name and the project database's extension)
    explicit RepresentationSideFile(const DesignFigureLayout& layout = kCurrentDesignFigures);
    explicit RepresentationSideFile(const CString& path,
                                    const DesignFigureLayout& layout = kCurrentDesignFigures);
    ~RepresentationSideFile();
    RepresentationSideFile(const RepresentationSideFile&) = delete;
    RepresentationSideFile& operator=(const RepresentationSideFile&) = delete;

    // operations
    // Writes every design in use; 1 when the file was written, 0 otherwise (the old file then stays).
    LRESULT Save();
    // Restores the usage pairs of the stored designs; 1 after the file was read, 0 for a missing or
    // damaged file (then nothing is restored).
    LRESULT Load();

    const CString& Path() const { return m_path; }

private:
    LRESULT CollectDesigns();
    LRESULT CollectDesign(uint16_t number);
    void BuildEntries();
    bool HasRoomFor(uint64_t size) const;
    void Store(CArchive& ar);
    // The usage pairs by key (design number x 65536 + usage word); false for a damaged file.
    bool ReadUsagePairs(const std::vector<uint8_t>& bytes, std::map<uint32_t, int32_t>& pairs) const;

    CString m_path;
    DesignFigureLayout m_layout;
    std::vector<uint16_t> m_numbers;
    std::vector<std::unique_ptr<DesignDataRecord>> m_designs;
    std::vector<std::unique_ptr<CDesignFileRecord>> m_entries;
    uint32_t m_headSize = 4;
    uint64_t m_totalSize = 4;
};
