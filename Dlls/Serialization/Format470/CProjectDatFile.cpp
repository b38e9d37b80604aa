#include "Format470/CProjectDatFile.h"

#include <cstdlib>
#include <cstdio>
#include <string>

#include "CArchive.h"
#include "CArchiveException.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectBodyColumns.h"
#include "Format470/ProjectFileArchive.h"
#include "Format470/ProjectFileConversions.h"
#include "Format470/WholeProjectFile.h"
#include "FormatProfile.h"
#include "Records/Project/AddressListSetting.h"

namespace
{
constexpr int32_t ENTRY_LIST_FIXED_LENGTH = 280;
constexpr uint8_t VERSION_FORM = 3;

AccountBlock StoredAccount(const PortAddressEntry& account)
{
    AccountBlock block;
    CopyText(block.name, account.Name(), true);
    block.number = static_cast<uint8_t>(account.Number());
    block.groups = static_cast<int16_t>(account.GroupWord());
    CopyText(block.password, account.Password());
    return block;
}

// The decimal number at the start of the text: digits with at most one decimal point.
double LeadingNumber(const CString& text)
{
    std::string digits;
    bool point = false;
    for (LPCSTR c = text; *c; ++c)
    {
        if (*c == '.' && !point)
            point = true;
        else if (*c < '0' || *c > '9')
            break;
        digits += *c;
    }
    return atof(digits.c_str());
}
} // namespace

const ProjectFileLayout CProjectDatFile::kLayout470 = {false, ProjectBody::ColumnOf(470).fixedSize,
                                                      ProjectBody::kMostListEntries, true, true};
const ProjectFileLayout CProjectDatFile::kRaskLayout470 = {false, ProjectBody::ColumnOf(470).fixedSize,
                                                           ProjectBody::kMostListEntries, false, true};

CProjectDatFile::CProjectDatFile() : CProjectDatFile(kSevaCurrentProfile) {}

CProjectDatFile::CProjectDatFile(const FormatProfile& profile) : m_profile(profile) {}

CProjectDatFile::~CProjectDatFile() = default;

const ProjectFileLayout& CProjectDatFile::Layout() const
{
    return m_profile.layouts.projectFile != nullptr ? *m_profile.layouts.projectFile : kLayout470;
}

int CProjectDatFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        SetLengthFields();
    SerializeFixedHead(ar);
    if (!ar.IsStoring())
    {
        // A count beyond what the layout holds names blocks the file does not have.
        if (m_entryList.accountCount > Layout().mostAccounts)
            AfxThrowArchiveException(CArchiveException::badIndex);
        m_accounts.assign(m_entryList.accountCount, AccountBlock());
    }
    for (AccountBlock& account : m_accounts)
        ProjectFileConversions::Exchange(ar, account);
    for (GroupNameSlot& slot : m_groupNames)
        ProjectFileConversions::Exchange(ar, slot);
    ProjectFileConversions::Exchange(ar, m_trailer);
    ProjectFileConversions::Exchange(ar, m_final);
    return 1;
}

void CProjectDatFile::SerializeFixedHead(CArchive& ar)
{
    ProjectFileConversions::Exchange(ar, m_header);
    ProjectFileConversions::Exchange(ar, m_system1);
    ProjectFileConversions::Exchange(ar, m_addressA1);
    ProjectFileConversions::Exchange(ar, m_system2);
    ProjectFileConversions::Exchange(ar, m_optionPair);
    ProjectFileConversions::Exchange(ar, m_addressA2);
    ProjectFileConversions::Exchange(ar, m_system3);
    ProjectFileConversions::Exchange(ar, m_system4);
    ProjectFileConversions::Exchange(ar, m_texts);
    ProjectFileConversions::Exchange(ar, m_messageFormat);
    if (Layout().oneTrigger)
        SerializeOneTrigger(ar);
    else
    {
        ProjectFileConversions::Exchange(ar, m_triggerWords);
        for (TriggerEntryBlock& entry : m_triggers)
        {
            if (!ar.IsStoring())
                entry = TriggerEntryBlock{0, 0, {}, 0, 0, 0}; // every byte 0, the kind too
            ProjectFileConversions::Exchange(ar, entry);
        }
    }
    ProjectFileConversions::Exchange(ar, m_entryList);
}

void CProjectDatFile::SerializeOneTrigger(CArchive& ar)
{
    TriggerEntryBlock& first = m_triggers[0];
    TriggerSwitchBlock onOff{static_cast<uint16_t>(first.enabled), static_cast<uint16_t>(first.number)};
    OneTriggerBlock trigger;
    memcpy(trigger.operand, first.operand, sizeof trigger.operand);
    trigger.mode = first.kind;
    trigger.reserved9 = first.reserved13;
    trigger.dataType = first.subCode;
    ProjectFileConversions::Exchange(ar, onOff);
    ProjectFileConversions::Exchange(ar, trigger);
    if (ar.IsStoring())
        return;
    first.enabled = static_cast<int16_t>(onOff.enabled);
    first.number = static_cast<int16_t>(onOff.value);
    memcpy(first.operand, trigger.operand, sizeof first.operand);
    first.kind = trigger.mode;
    first.reserved13 = trigger.reserved9;
    first.subCode = trigger.dataType;
}

void CProjectDatFile::SetLengthFields()
{
    const int32_t accounts = static_cast<int32_t>(m_accounts.size());
    m_entryList.accountCount = static_cast<uint8_t>(accounts);
    m_entryList.length = ENTRY_LIST_FIXED_LENGTH + static_cast<int32_t>(sizeof(AccountBlock)) * accounts;
    m_header.lengthLow = static_cast<uint16_t>(GetFileSize());
    // The tail's length is 48 whatever the worker read; the Seva tail keeps only its flag byte of the
    // next four, the Rask tail all of them.
    m_trailer.length = static_cast<int32_t>(sizeof m_trailer + sizeof m_final);
    if (Layout().closingOptionBytes)
    {
        m_trailer.reserved5 = 0;
        m_trailer.reserved6 = 0;
    }
}

int32_t CProjectDatFile::GetFileSize()
{
    m_fileSize = Layout().fixedSize + static_cast<int32_t>(sizeof(AccountBlock) * m_accounts.size());
    return m_fileSize;
}

CString CProjectDatFile::FormatVersion() const
{
    return FormatVersion(m_header);
}

CString CProjectDatFile::FormatVersion(const ProjectFileHeader& header)
{
    CString text;
    text.Format("%X.%02X%02X", header.versionFirst, header.versionSecond, header.versionThird);
    if (!text.IsEmpty() && text[0] == '0')
        text.TrimLeft('0');
    return text;
}

void CProjectDatFile::ParseVersion(const CString& text)
{
    CString decimal;
    decimal.Format("%04f", LeadingNumber(text));
    unsigned first = 0, second = 0, third = 0;
    sscanf(decimal, "%02X.%02X%02X", &first, &second, &third);
    m_header.versionFirst = static_cast<uint8_t>(first);
    m_header.versionSecond = static_cast<uint8_t>(second);
    m_header.versionThird = static_cast<uint8_t>(third);
    m_header.versionForm = VERSION_FORM;
}

bool CProjectDatFile::StoreAccounts(const AddressListSetting& list, const CString& firstGroupName)
{
    if (list.m_PortAddresses.GetSize() > MAX_ACCOUNTS)
        return false;
    m_accounts.clear();
    for (int index : ProjectFileConversions::StoredAccountOrder(list))
        m_accounts.push_back(
            StoredAccount(*static_cast<const PortAddressEntry*>(list.m_PortAddresses[index])));
    CopyText(m_groupNames[0].name, firstGroupName);
    for (int slot = 1; slot < GROUP_SLOTS; ++slot)
    {
        const int item = slot - 1;
        const auto* name = item < list.m_Names.GetSize()
                               ? static_cast<const IndexedNameSetting*>(list.m_Names[item])
                               : nullptr;
        CopyText(m_groupNames[static_cast<size_t>(slot)].name, name ? name->m_Name : CString());
    }
    SetLengthFields();
    return true;
}

void CProjectDatFile::LoadAccounts(AddressListSetting& list) const
{
    for (int slot = 1; slot < GROUP_SLOTS; ++slot)
    {
        auto* name = new IndexedNameSetting();
        name->m_Name = FieldText(m_groupNames[static_cast<size_t>(slot)].name);
        if (!name->m_Name.IsEmpty())
            name->m_Index = static_cast<int16_t>(slot);
        list.m_Names.Add(TakeOwnership(name));
    }
    AppendAccounts(list);
    ProjectFileConversions::OrderByNumber(list.m_PortAddresses);
}

void CProjectDatFile::AppendAccounts(AddressListSetting& list) const
{
    for (const AccountBlock& block : m_accounts)
    {
        auto* account = new PortAddressEntry();
        account->Name() = FieldText(block.name);
        account->Number() = block.number;
        account->GroupWord() = static_cast<uint16_t>(block.groups);
        account->Password() = FieldText(block.password);
        list.m_PortAddresses.Add(TakeOwnership(account));
    }
}

int CProjectDatFile::WriteFile(const CString& path)
{
    m_filePath = path;
    return ProjectFileArchive::Store(path, [this](CArchive& ar) { return Serialize(ar); });
}

int CProjectDatFile::ReadFile(const CString& path)
{
    return ProjectFileArchive::Load(
        path, [this](CArchive& ar) { return Serialize(ar); },
        [this](ULONGLONG length)
        {
            return IsWholeProjectFile({Layout().fixedSize, ENTRY_LIST_FIXED_LENGTH}, length, GetFileSize(),
                                      m_header.lengthLow, m_entryList.length);
        });
}
