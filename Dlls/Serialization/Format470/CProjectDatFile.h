// The worker of the project-file requests: the stored blocks of the binary project file with their
// defaults, how they are written and read in file order, the format-version text of the header, and
// the user accounts and group names of the user password settings. A write goes beside the old file
// and replaces it only when complete; a read that finds the file short answers 0.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "CDWordArray.h"
#include "CString.h"
#include "Format470/ProjectFileBlocks.h"

class CArchive;
class AddressListSetting;

class CProjectDatFile
{
public:
    static constexpr int TRIGGER_ENTRIES = 16;
    static constexpr int GROUP_SLOTS = 16;
    // The panel keeps at most this many user accounts.
    static constexpr int MAX_ACCOUNTS = 15;
    static constexpr int32_t FIXED_FILE_SIZE = 884;

    // construction
    CProjectDatFile();
    virtual ~CProjectDatFile();
    CProjectDatFile(const CProjectDatFile&) = delete;
    CProjectDatFile& operator=(const CProjectDatFile&) = delete;

    // operations
    // Writes every block in file order when storing (the account count and the length fields from
    // the accounts held), reads them when loading. Archive and file errors pass on; else 1.
    int Serialize(CArchive& ar);
    // 884 + 28 per account; also kept in m_fileSize.
    int32_t GetFileSize();
    // The header's version as "%X.%02X%02X" (bytes 6, 4, 5) without leading zeros.
    CString FormatVersion() const;
    // Header bytes 4 to 7 from the decimal number at the start of the text, its digits taken as hex.
    void ParseVersion(const CString& text);

    // The accounts of the list in stored order (the first members of groups 1, 2 and 3 first), group
    // slot 0 from the given text and slots 1 to 15 from the list's names, texts cut to their fields
    // and missing names left empty. False, with nothing changed, for more accounts than the panel keeps.
    bool StoreAccounts(const AddressListSetting& list, const CString& firstGroupName);
    // Appends the 15 group names and the accounts to the list, then orders the accounts by number.
    void LoadAccounts(AddressListSetting& list) const;

    // The file written whole through Serialize; 0 when it cannot be written (the old file stays).
    int WriteFile(const CString& path);
    // The blocks read from the file; 0 when it is missing, unreadable or short.
    int ReadFile(const CString& path);

    // the stored blocks, in file order
    ProjectFileHeader m_header;
    SystemBlock1 m_system1;
    TagRefSpec m_addressA1;
    SystemBlock2 m_system2;
    OptionPairBlock m_optionPair;
    TagRefSpec m_addressA2;
    SystemBlock3 m_system3;
    SystemBlock4 m_system4;
    ProjectTextBlock m_texts;
    MessageFormatBlock m_messageFormat;
    TriggerWordPair m_triggerWords;
    std::array<TriggerEntryBlock, TRIGGER_ENTRIES> m_triggers;
    EntryListBlock m_entryList;
    std::vector<AccountBlock> m_accounts;
    std::array<GroupNameSlot, GROUP_SLOTS> m_groupNames;
    TrailerBlock m_trailer;
    FinalBlock m_final;

    CString m_filePath;
    int32_t m_fileSize = 0;
    CDWordArray m_registeredHandles;

private:
    void SetLengthFields();
    void SerializeFixedHead(CArchive& ar);
};
