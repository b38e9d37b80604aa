// The unpacked entries of one archive, first written into a private folder beside the target folder
// ("<parent>\~bskXXXX\new\") and put in place together once every entry is read and checked. Placing
// moves each file over its place, keeping the file it replaces aside ("~bskXXXX\old\") until all are
// placed; a failed move takes every earlier step back, so the target ends either wholly updated or as
// it was. What is left of the private folder, and on failure every folder made for the target, goes
// with the object.
#pragma once
#include <set>
#include <string>
#include <vector>

class StagingFolder
{
public:
    // Construction: target is the full path of the target folder with its trailing backslash.
    explicit StagingFolder(const std::wstring& target);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Attributes
    // The longest path that stands in front of a relative name, in the target or in the private folder.
    size_t LongestPrefix() const;

    // Operations
    // Makes the missing folders above the target and the private folder.
    bool Create();
    bool AddFolder(const std::wstring& relative);
    // Makes the private folders of a file and answers the path to write it to.
    bool AddFile(const std::wstring& relative, std::wstring& stagedPath);
    // Moves every folder and file into the target; all or nothing.
    bool Place();

private:
    struct Move
    {
        std::wstring from;
        std::wstring to;
    };

    bool MakeLevels(const std::wstring& root, const std::wstring& relative, std::set<std::wstring>& known,
                    std::vector<std::wstring>* added);
    bool MakeFolder(const std::wstring& path, std::vector<std::wstring>& made);
    bool CanPlace() const;
    bool PlaceFolder(const std::wstring& relative);
    bool PlaceFile(const std::wstring& relative);
    bool MoveAndRecord(const std::wstring& from, const std::wstring& to);
    void TakeBack();
    void RemoveStaging();

    std::wstring m_target;
    std::wstring m_parent;
    std::wstring m_root; // the private folder, fixed once made
    std::set<std::wstring> m_stagedFolders;
    std::set<std::wstring> m_setAsideFolders;
    std::vector<std::wstring> m_folderOrder;    // relative, outermost first
    std::vector<std::wstring> m_fileOrder;      // relative, in archive order, each once
    std::vector<std::wstring> m_privateFolders; // made below the parent, outermost first
    std::vector<std::wstring> m_madeForTarget;  // the target's folders made here, outermost first
    std::vector<Move> m_moves;
    bool m_placed = false;
};
