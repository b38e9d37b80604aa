#include "Format470/CProjectDatFile.h"

#include <cstdlib>
#include <cstdio>
#include <string>

#include "CArchive.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectBodyColumns.h"
#include "Format470/ProjectFileArchive.h"
#include "Format470/ProjectBodyStream.h"
#include "Format470/ProjectFileConversions.h"
#include "FormatProfile.h"
#include "Records/Project/AddressListSetting.h"

namespace
{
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

const ProjectFileLayout CProjectDatFile::kLayout470 = {&ProjectBody::ColumnOf(470), true, true};
const ProjectFileLayout CProjectDatFile::kRaskLayout470 = {&ProjectBody::ColumnOf(470), false, true};

bool ProjectFileLayout::OneTrigger() const
{
    return column->triggerBlock == sizeof(OneTriggerBlock);
}

CProjectDatFile::CProjectDatFile() : CProjectDatFile(kSevaCurrentProfile) {}

CProjectDatFile::CProjectDatFile(const FormatProfile& profile) : m_profile(profile) {}

CProjectDatFile::~CProjectDatFile() = default;

const ProjectFileLayout& CProjectDatFile::Layout() const
{
    return m_profile.layouts.projectFile != nullptr ? *m_profile.layouts.projectFile : kLayout470;
}

ProjectBodyStream CProjectDatFile::BodyStream() const
{
    // Format 4.50 and later: the tail's length word is its width; the Seva tail keeps only its flag byte
    // of the next four, the Rask tail all of them.
    return ProjectBodyStream(*Layout().column, {true, Layout().closingOptionBytes, false});
}

ProjectBodyBlocks CProjectDatFile::BodyBlocks(BodyBytes triggerWord, BodyBytes trigger)
{
    return {m_header,
            {BytesOf(m_system1), BytesOf(m_addressA1), BytesOf(m_system2), BytesOf(m_optionPair),
             BytesOf(m_addressA2), BytesOf(m_system3)},
            {BytesOf(m_system4)},
            m_texts,
            m_messageFormat,
            triggerWord,
            trigger,
            m_entryList,
            m_accounts,
            m_groupNames,
            {BytesOf(m_trailer), BytesOf(m_final)}};
}

ProjectBodyBlocks CProjectDatFile::BodyBlocks()
{
    return BodyBlocks(BytesOf(m_triggerWords), BytesOf(m_triggers));
}

int CProjectDatFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        GetFileSize();
    if (!Layout().OneTrigger())
    {
        ProjectBodyBlocks blocks = BodyBlocks();
        return BodyStream().Exchange(ar, blocks);
    }
    // Format 4.50 stores the first of the trigger entries as its one trigger.
    OneTriggerForm one = OneTriggerOf(m_triggers[0]);
    ProjectBodyBlocks blocks = BodyBlocks(BytesOf(one.onOff), BytesOf(one.trigger));
    const int answer = BodyStream().Exchange(ar, blocks);
    if (!ar.IsStoring() && answer == 1)
        TakeOneTrigger(one, m_triggers[0]);
    return answer;
}

CProjectDatFile::OneTriggerForm CProjectDatFile::OneTriggerOf(const TriggerEntryBlock& first)
{
    OneTriggerForm one;
    one.onOff = {static_cast<uint16_t>(first.enabled), static_cast<uint16_t>(first.number)};
    memcpy(one.trigger.operand, first.operand, sizeof one.trigger.operand);
    one.trigger.mode = first.kind;
    one.trigger.reserved9 = first.reserved13;
    one.trigger.dataType = first.subCode;
    return one;
}

void CProjectDatFile::TakeOneTrigger(const OneTriggerForm& one, TriggerEntryBlock& first)
{
    first.enabled = static_cast<int16_t>(one.onOff.enabled);
    first.number = static_cast<int16_t>(one.onOff.value);
    memcpy(first.operand, one.trigger.operand, sizeof first.operand);
    first.kind = one.trigger.mode;
    first.reserved13 = one.trigger.reserved9;
    first.subCode = one.trigger.dataType;
}

void CProjectDatFile::SetLengthFields()
{
    ProjectBodyBlocks blocks = BodyBlocks();
    BodyStream().SetLengthFields(blocks);
    GetFileSize();
}

int32_t CProjectDatFile::GetFileSize()
{
    m_fileSize = BodyStream().BodyLength(m_accounts.size());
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
    StoreGroupNames(m_groupNames, list, firstGroupName, false);
    SetLengthFields();
    return true;
}

void CProjectDatFile::StoreGroupNames(GroupNames& names, const AddressListSetting& list,
                                      const CString& firstGroupName, bool fillsFields)
{
    CopyText(names[0].name, firstGroupName, fillsFields);
    for (int slot = 1; slot < GROUP_SLOTS; ++slot)
    {
        const int item = slot - 1;
        const auto* name = item < list.m_Names.GetSize()
                               ? static_cast<const IndexedNameSetting*>(list.m_Names[item])
                               : nullptr;
        CopyText(names[static_cast<size_t>(slot)].name, name ? name->m_Name : CString(), fillsFields);
    }
}

void CProjectDatFile::LoadAccounts(AddressListSetting& list) const
{
    LoadAccounts(m_groupNames, m_accounts, list);
}

void CProjectDatFile::LoadAccounts(const GroupNames& names, const std::vector<AccountBlock>& accounts,
                                   AddressListSetting& list)
{
    for (int slot = 1; slot < GROUP_SLOTS; ++slot)
    {
        auto* name = new IndexedNameSetting();
        name->m_Name = FieldText(names[static_cast<size_t>(slot)].name);
        if (!name->m_Name.IsEmpty())
            name->m_Index = static_cast<int16_t>(slot);
        list.m_Names.Add(TakeOwnership(name));
    }
    AppendAccounts(accounts, list);
    ProjectFileConversions::OrderByNumber(list.m_PortAddresses);
}

void CProjectDatFile::AppendAccounts(const std::vector<AccountBlock>& accounts, AddressListSetting& list)
{
    for (const AccountBlock& block : accounts)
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
            GetFileSize();
            return BodyStream().IsWhole(length, BodyBlocks());
        });
}
