// The collector of one cross-reference pass over a project: every object reports the device
// addresses, pictures, messages, scripts and security groups it uses, each use kept with where it
// stands (screen kind, screen number, object number, part name). The lists keep the order of the
// first report of each key, which the project's files rely on; each is indexed by its key, so a pass
// grows linearly with the uses. The registry also carries the summary of the screen being walked
// and the two project-wide maxima of "AOB" and "AOSS".
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "CrossReferenceUses.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "UseEntries.h"

class CPictureLibraryList;

class CCrossRefRegistry
{
public:
    // construction
    CCrossRefRegistry() = default;
    ~CCrossRefRegistry() = default;
    CCrossRefRegistry(const CCrossRefRegistry&) = delete;
    CCrossRefRegistry& operator=(const CCrossRefRegistry&) = delete;

    // position
    void SetPosition(int16_t screenNumber, int32_t screenKind);
    void SetObjectNumber(int32_t number) { m_ObjectNumber = number; }
    void AdvanceObjectNumber(int32_t step) { m_ObjectNumber += step; }
    int32_t GetObjectNumber() const { return m_ObjectNumber; }
    // The parts the walk over a screen's records has passed.
    // The parts of a record of the screen being walked count in its summary and in the walk's total.
    void CountParts(uint32_t parts)
    {
        m_ScreenSummary.ObjectCount() += parts;
        m_PartCount += static_cast<int32_t>(parts);
    }
    int32_t GetPartCount() const { return m_PartCount; }

    // forwarding: the current position and the caller's reference to the matching add
    void ForwardTagReference(const TagUseRef& reference);
    void ForwardPictureReference(const NumberUseRef& reference);
    void ForwardMessageReference(const NumberUseRef& reference);
    void ForwardScriptReference(const NumberUseRef& reference);
    void ForwardSecurityReference(const SecurityUseRef& reference);
    // A part's 32-bit group number: forwarded when a 16-bit group entry holds it, else kept among the
    // refused groups, so that no use lands under the number's low half, another group.
    void ForwardSecurityGroup(int32_t groupNumber, const CString& partName);

    // adding
    void AddUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber, const TagUseRef& reference);
    void AddPictureUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                       const NumberUseRef& reference);
    void AddMessageUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                       const NumberUseRef& reference);
    void AddScriptUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                      const NumberUseRef& reference);
    // Uses of one group number share one entry, whatever group name they carry.
    void AddSecurityUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                        const SecurityUseRef& reference);
    void RaiseMinimum(int32_t value);
    void RaiseMinimum2(int32_t value);

    // merging into the lists of the project's files
    // Copies each picture's uses into its reference list; the registry keeps its own. Answers 1.
    BOOL MergeInto(CPictureLibraryList& libraries) const;
    // Hands the uses of each number over to the target's entry of that number. Answers 1.
    BOOL MergeMessageUses(std::vector<NumberedUseEntry>& messages);
    BOOL MergeScriptUses(std::vector<NumberedUseEntry>& scripts);

    // lookups and lists, in the order of first report
    // 1 and the list index of the first entry with that number; 0 with the index untouched.
    BOOL FindPictureEntry(int16_t number, int& index) const
    {
        return FindEntry(m_PictureUses, number, index);
    }
    BOOL FindMessageEntry(int16_t number, int& index) const
    {
        return FindEntry(m_MessageUses, number, index);
    }
    BOOL FindScriptEntry(int16_t number, int& index) const { return FindEntry(m_ScriptUses, number, index); }
    const std::vector<std::unique_ptr<TextArrayRecord>>& TagUses() const { return m_TagUses.entries; }
    const std::vector<std::unique_ptr<NumberedUseEntry>>& PictureUses() const
    {
        return m_PictureUses.entries;
    }
    const std::vector<std::unique_ptr<NumberedUseEntry>>& MessageUses() const
    {
        return m_MessageUses.entries;
    }
    const std::vector<std::unique_ptr<NumberedUseEntry>>& ScriptUses() const { return m_ScriptUses.entries; }
    const std::vector<std::unique_ptr<SecurityGroupUseEntry>>& SecurityUses() const
    {
        return m_SecurityUses.entries;
    }
    const std::vector<RefusedSecurityGroup>& RefusedSecurityGroups() const { return m_RefusedSecurityGroups; }
    int32_t GetHighestAob() const { return m_HighestAob; }
    int32_t GetHighestAoss() const { return m_HighestAoss; }

    // clearing
    void ResetScreenSummary() { m_ScreenSummary = ObjectListsRecord(); }
    void ClearTagUses() { m_TagUses.Clear(); }
    void ClearPictureUses() { m_PictureUses.Clear(); }
    void ClearMessageUses() { m_MessageUses.Clear(); }
    void ClearScriptUses() { m_ScriptUses.Clear(); }
    void ClearSecurityUses()
    {
        m_SecurityUses.Clear();
        m_RefusedSecurityGroups.clear();
    }

    // attributes
    ObjectListsRecord m_ScreenSummary;
    CString m_ProjectName;

private:
    // Entries in the order of their first use, found by key.
    template <typename Entry, typename Key> struct KeyedList
    {
        std::vector<std::unique_ptr<Entry>> entries;
        std::unordered_map<Key, size_t> index;

        Entry* Find(Key key) const
        {
            auto found = index.find(key);
            return found == index.end() ? nullptr : entries[found->second].get();
        }
        template <typename Make> Entry& FindOrAdd(Key key, Make make)
        {
            if (Entry* entry = Find(key))
                return *entry;
            index.emplace(key, entries.size());
            entries.push_back(make());
            return *entries.back();
        }
        void Clear()
        {
            entries.clear();
            index.clear();
        }
    };
    using NumberedList = KeyedList<NumberedUseEntry, int16_t>;

    static void AddNumberedUse(NumberedList& list, int16_t screenNumber, int32_t screenKind,
                               int32_t objectNumber, const NumberUseRef& reference);
    static void HandOver(NumberedList& list, std::vector<NumberedUseEntry>& targets);
    static BOOL FindEntry(const NumberedList& list, int16_t number, int& index);

    int32_t m_HighestAob = 0;
    int32_t m_HighestAoss = 0;
    KeyedList<TextArrayRecord, uint64_t> m_TagUses;
    NumberedList m_PictureUses;
    NumberedList m_MessageUses;
    NumberedList m_ScriptUses;
    KeyedList<SecurityGroupUseEntry, int16_t> m_SecurityUses;
    std::vector<RefusedSecurityGroup> m_RefusedSecurityGroups;
    int16_t m_ScreenNumber = 0;
    int32_t m_ScreenKind = -1;
    int32_t m_ObjectNumber = 0;
    int32_t m_PartCount = 0;
};
