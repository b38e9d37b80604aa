// The project manager's recipe sub-window: it keeps the recipe settings and their modified flag, and
// tells the device manager which address handles the recipes use. It has no window handle; the
// service window offers it the messages the screen list did not take.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "CMap.h"
#include "CString.h"
#include "CStringArray.h"
#include "CWnd.h"
#include "ProjectManagerSeries.h"
#include "Records/Project/RecipeSettings.h"

class CRecipeWnd : public CWnd
{
public:
    explicit CRecipeWnd(const ProjectManagerSeries& series) : m_series(series) {}

    // operations
    int SetProjectFolder(const CString& folder);
    const CString& GetProjectFolder() const { return m_projectFolder; }
    void SetModifiedFlag(int flag) { m_modified = flag; }
    int GetModifiedFlag() const { return m_modified; }
    const CRecipeSettings& Settings() const { return m_settings; }

    // files
    // Reads the recipe data file, then the blocks of blockRequest; the settings change only on success.
    LRESULT LoadRecipeData(WPARAM blockRequest);
    // The same through the version serializer of a project being converted, under its numbers: the
    // stored recipe file is in its format's layout, which the current format's may not be.
    LRESULT LoadOlderRecipeData(WPARAM blockRequest, UINT fileRead, UINT blocksRead);
    // Writes the recipe data (when the write flag or force says so) and notes the changed files; 1 when
    // nothing had to be written or all was written.
    LRESULT SaveRecipeData(BOOL force);
    // Bytes of the existing numbered recipe data files, 8 more for each.
    uint32_t GetRecipeFilesSize() const;
    void ListChangedNumberedFiles(CStringArray& names) const;
    void ListExistingNumberedFiles(CStringArray& names) const;
    // CSV files in the project's "Temp\" folder; the paths of those written are appended.
    void ExportChangedNamedChannels(CStringArray& paths);
    void ExportChannelsToCsv(CStringArray& paths, int code);
    void ClearNumberedChangeSet() { m_changedNumberedFiles.clear(); }
    void ClearNamedChangeSet() { m_changedNamedFiles.clear(); }
    // 1 when every required reference is set and no reference is foreign to the project.
    BOOL CheckRecipeReferences() const;
    BOOL RemapRecipeReferences(const CMap<uint32_t, uint32_t, uint32_t, uint32_t>& references);

protected:
    LRESULT OnEditRecipeSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecipeSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyRecipeSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompareRecipeSettings(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    LRESULT LoadRecipeDataFrom(int slot, UINT fileRead, UINT blocksRead, WPARAM blockRequest);
    // Withdraws the uses of old, then records those of new, with the block and channel numbers.
    static void MoveUses(const CRecipeSettings& oldSettings, const CRecipeSettings& newSettings);
    // Sends message for every block and channel reference of the blocks in use, 0 included.
    static void SendUses(const CRecipeSettings& settings, UINT message, bool numbered, bool skipZero);

    static uint32_t BlocksInUse(const CRecipeSettings& settings);
    static uint32_t ChannelsOf(const CRecipeSettings& settings, const CRecipeChannelRecord& block);
    // The recipe file prefix and extension the project database gives, upper case where asked.
    void AskFileNaming(CString& prefix, CString& extension, bool upper) const;
    CString NumberedFileName(const CString& prefix, const CString& extension, uint32_t block, uint32_t channel) const;
    CString CsvPath(const CString& prefix, uint32_t block, uint32_t channel) const;
    CString ChangeKey(const CString& prefix, uint32_t block, uint32_t channel) const;
    void NoteWrittenFiles();
    // The numbered recipe data files of the blocks in use, skipped channels left out: name and path.
    void ForEachNumberedFile(const CString& prefix, const CString& extension,
                             const std::function<void(const CString&, const CString&)>& visit) const;
    void ExportChannels(CStringArray& paths, const std::function<bool(uint32_t block, uint32_t channel)>& chosen);

    CString m_projectFolder;
    int m_modified = 0;
    CRecipeSettings m_settings;
    const ProjectManagerSeries& m_series;
    std::set<std::string> m_changedNumberedFiles;
    std::set<std::string> m_changedNamedFiles;
};
