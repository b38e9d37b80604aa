// Section/key settings files ("VQ.INI", model lists, a project's ".dat" files), read and written key by
// key through the platform's private-profile calls, or in whole-file mode through an in-memory table that
// is loaded once and saved in batches. Optionally scrambles section names, keys and values.
//
// The scramble key is built in (CIniFile::kDefaultScrambleKey: scrambled files depend on it and it never
// changes). An installation may override it with nine capital letters in its settings file, section
// "DATA_FILES", key "ScrambleKey": the main program calls LoadScrambleKeySetting once with the path of
// "VQ.INI", and every object made later in the process, in whichever library, uses that key.
#pragma once
#include <windows.h>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CFile.h"
#include "CString.h"
#include "CDWordArray.h"
#include "CStringArray.h"
#include "IniSectionTable.h"

class CIniFile
{
public:
    static const char kDefaultScrambleKey[10];

    // Construction
    explicit CIniFile(int32_t scramble);
    CIniFile(const CIniFile& other, int32_t scramble); // takes the file name and current section only
    CIniFile(LPCSTR fileName, int32_t scramble);
    CIniFile(LPCSTR fileName, LPCSTR section, int32_t scramble);
    virtual ~CIniFile();
    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    // Selects the scramble key of objects made from now on in every library of the process:
    // "ScrambleKey" of section "DATA_FILES" in the given settings file when it is nine capital
    // letters, the built-in key otherwise.
    static void LoadScrambleKeySetting(LPCSTR settingsFile);

    // Attributes
    void SetFileName(LPCSTR fileName);
    void SetSection(LPCSTR section);
    const CString& GetFileName() const { return m_fileName; }
    const CString& GetSection() const { return m_section; }
    void SetWholeFileMode(BOOL wholeFile) { m_wholeFile = wholeFile != FALSE; }
    BOOL IsWholeFileMode() const { return m_wholeFile ? 1 : 0; }
    // Sections held while reading, and keys of the section just read, before the table is spilled.
    void SetMemoryLimits(int32_t sectionLimit, int32_t keyLimit);

    // Reading. A non-null section becomes the current one; null means the current section. A missing
    // value gives the default; the typed getters give it after a trip through text ("%d", "%g").
    CString GetString(LPCSTR key, LPCSTR defaultValue = nullptr, LPCSTR section = nullptr);
    int GetInt(LPCSTR key, int defaultValue, LPCSTR section = nullptr);
    long GetInt(LPCSTR key, long defaultValue, LPCSTR section = nullptr);
    BOOL GetBool(LPCSTR key, BOOL defaultValue, LPCSTR section = nullptr);
    double GetDouble(LPCSTR key, double defaultValue, LPCSTR section = nullptr);
    float GetFloat(LPCSTR key, float defaultValue, LPCSTR section = nullptr);
    // The value in the object's buffer (at most 511 bytes, never a split double-byte character).
    LPCSTR ReadValue(LPCSTR key, LPCSTR section, LPCSTR defaultValue);
    // The whole value in the object's own room until the next read, empty when missing: a reader of
    // ten thousand values need not make a text of each.
    LPCSTR ReadText(LPCSTR key, LPCSTR section);

    // Writing. Answers FALSE when there is no file name or the platform refused the write.
    BOOL WriteString(LPCSTR key, LPCSTR value, LPCSTR section = nullptr);
    BOOL WriteInt(LPCSTR key, int value, LPCSTR section = nullptr);
    BOOL WriteInt(LPCSTR key, long value, LPCSTR section = nullptr);
    BOOL WriteInt(LPCSTR key, DWORD value, LPCSTR section = nullptr);
    BOOL WriteDouble(LPCSTR key, double value, LPCSTR section = nullptr);
    BOOL WriteFloat(LPCSTR key, float value, LPCSTR section = nullptr);

    // Whole-file mode. Open holds the file open (others may read it, not write it) and, unless
    // openOnly, reads it into the table. Save writes the table into the held file and empties it: the
    // first Save replaces the file's former contents, later ones append. A failed Save leaves the file
    // as it was before it and throws the file layer's CFileException*.
    BOOL Open(BOOL openOnly);
    BOOL Save();
    void ClearSections();
    // The names the serializers use for Open and Save.
    BOOL LoadWholeFile(BOOL openOnly) { return Open(openOnly); }
    BOOL SaveWholeFile() { return Save(); }

    // Comma lists in the current section, key by key only (nothing happens while the file is open).
    // The readers append to the array and never unscramble; "0" (GetIntList) or "-1" (GetIndexList)
    // alone marks a missing list.
    void GetIntList(LPCSTR key, CDWordArray* values);
    void GetIndexList(LPCSTR key, CDWordArray* values);
    void WriteIntList(LPCSTR key, const CDWordArray* values);
    // Appends the non-empty values of the keys "1" to the count under countKey; answers the array's size.
    int GetStringList(LPCSTR section, LPCSTR countKey, CStringArray& values);

    // The names of the sections the file holds (in whole-file mode after Open, those spilled among them),
    // each once and in no set order; and the keys a section holds, in the file's order (none for a
    // section the file lacks). A damaged count is read no further than what these name.
    std::vector<CString> HeldSectionNames();
    std::vector<CString> HeldKeys(LPCSTR section);

    // Scrambling with the object's key: each byte becomes two letters A to P.
    CString ScrambleValue(LPCSTR text) const;
    CString UnscrambleValue(LPCSTR text) const;

private:
    void Init(LPCSTR fileName, LPCSTR section, int32_t scramble);
    void SelectSection(LPCSTR section);
    std::string Scrambled(std::string_view text) const;
    void ScrambleInto(std::string_view text, std::string& letters) const;
    std::string Unscrambled(const std::string& text) const;
    void UnscrambleInto(std::string_view letters, std::string& text) const;
    IniSectionTable::Section* CurrentSection(bool create);
    // The value stored under the key in the current section (scrambled as the file holds it), or null.
    const std::string_view* FindStoredValue(std::string_view key);
    void TakeStoredValue(std::string_view stored, std::string& value) const;

    // The value of a key the whole-file table holds, in the object's buffer as ReadValue gives it; null
    // for a missing key and in key-by-key mode.
    LPCSTR ReadHeldValue(LPCSTR key, LPCSTR section);
    template <typename Number>
    LPCSTR ReadNumberText(LPCSTR key, LPCSTR section, LPCSTR format, Number defaultValue);
    LPCSTR CutIntoValueBuffer(const std::string& value);
    // The value read, in m_valueScratch.
    const std::string& ReadRawValue(const std::string& key, const std::string& defaultValue);
    std::string ReadProfileValue(const std::string& key, const std::string& defaultValue) const;
    void ReadSectionMapValue(const std::string& key, const std::string& defaultValue, std::string& value);
    IniSectionTable::Section* FindSection(std::string_view storedName);
    BOOL WriteValue(std::string_view key, std::string_view value);
    BOOL WriteProfileValue(const std::string& key, const std::string& value) const;
    void WriteSectionMapValue(std::string_view key, std::string_view value);
    template <typename Number> BOOL WriteNumber(LPCSTR key, LPCSTR format, Number value, LPCSTR section);
    void ReadList(LPCSTR key, LPCSTR missingMarker, CDWordArray* values);
    std::vector<std::string> KeyNames();

    BOOL IsFileOpen() const;
    BOOL OpenHeldFile();
    void ReadFileIntoTable();
    void ReadLine(std::string_view line, IniSectionTable::Section*& readingSection);
    void SpillSections();
    void ReadSpillFile(CFile& spill);
    void WriteTableTo(CFile& target);
    void CopyHeldFileTo(CFile& target);
    void AppendTable();
    void ReplaceContentsWithTable();
    CString MakeCopyFile(CFile& copy);
    void RestoreFormerContents(CFile& former);
    static void DiscardCopyFile(CFile& copy, const CString& path);

    CString m_scrambleKey;
    int32_t m_scramble;
    CString m_fileName;
    CString m_section;
    bool m_wholeFile = false;
    IniSectionTable m_sections;
    CFile m_file;
    int32_t m_truncated = 0;
    int32_t m_sectionLimit = 5000;
    int32_t m_keyLimit = 5000;
    char m_tempFolder[MAX_PATH] = {};
    std::vector<std::unique_ptr<CFile>> m_spillFiles;
    int32_t m_spillIndex = 0;
    char m_valueBuffer[512] = {};
    IniSectionTable::Section* m_cachedSection = nullptr; // the section of m_cachedSectionOf
    uint32_t m_cachedGeneration = 0;
    CString m_cachedSectionOf;
    size_t m_nextEntry = 0; // the cached section's entry a reader in written order asks for next
    std::string m_keyScratch;
    std::string m_valueScratch;
    std::string m_scrambledValue;
    std::string m_saveBuffer; // the room of every batch a save writes
};
