/*
 * Splits a payload into numbered words and copies them out on request. Take has to succeed first;
 * until then there are no words and each getter leaves its target alone. Numbers and addresses
 * need a word of exactly the expected size, while lists are parsed through a cursor into
 * temporaries that replace the target once all bytes are used up.
 */
#include "Format470/ProjectExtraReader.h"

#include <memory>
#include <vector>

#include "Format470/ProjectExtraLayout.h"
#include "Format470/ProjectFileAddress.h"
#include "Records/Project/TypedSettingValues.h"

namespace
{
// Reads numbers and texts from a word's bytes; once a read runs past the end, every later one fails.
class ExtraWordCursor
{
public:
    explicit ExtraWordCursor(const std::string& bytes) : m_bytes(bytes) {}

    // Copies raw bytes in the machine's own order, so it suits plain numbers, not types that own
    // memory.
    template <class Value> bool Read(Value& value) { return Bytes(&value, sizeof value); }
    bool Text(CString& text)
    {
        uint32_t length = 0;
        // The position never passes the end, so the subtraction cannot wrap. A length of 5 with 3
        // bytes left fails.
        if (!Read(length) || length > m_bytes.size() - m_at)
            return Fail();
        text = CString(m_bytes.data() + m_at, static_cast<int>(length));
        m_at += length;
        return true;
    }
    // False after a failed read as well, and false when surplus bytes remain.
    bool AtEnd() const { return m_ok && m_at == m_bytes.size(); }

private:
    bool Bytes(void* target, size_t size)
    {
        if (!m_ok || size > m_bytes.size() - m_at)
            return Fail();
        std::memcpy(target, m_bytes.data() + m_at, size);
        m_at += size;
        return true;
    }
    bool Fail()
    {
        m_ok = false;
        return false;
    }

    // Refers to the word without copying it, so the word must outlive the cursor.
    const std::string& m_bytes;
    size_t m_at = 0;
    bool m_ok = true;
};

// False when the item's bytes run short or its kind names no typed setting; an empty place reads as null.
bool ReadTypedItem(ExtraWordCursor& cursor, std::unique_ptr<TypedSetting>& item)
{
    int32_t kind = -1;
    if (!cursor.Read(kind))
        return false;
    // An empty place is these four bytes alone, with no name or bounds after them.
    if (kind == -1)
        return true;
    CString name;
    int32_t lower = 0;
    int32_t upper = 0;
    if (!cursor.Text(name) || !cursor.Read(lower) || !cursor.Read(upper))
        return false;
    item = TypedSettingValues::NewSetting(kind, name, lower, upper);
    return item != nullptr;
}

uint32_t RegisteredExtraAddress(const ProjectExtraLayout::StoredAddress& stored)
{
    // For an address that is not named, the number is already the handle value and goes back
    // without registration.
    if (stored.named != 1)
        return stored.address.number;
    return ProjectFileAddress::RegisterSideFileAddress(stored.address, ProjectExtraLayout::AddressSeries());
}
} // namespace

bool ProjectExtraReader::Take(const std::string& payload)
{
    // Filled aside and swapped in at the end, so a refused payload leaves earlier words in place.
    // An empty payload is accepted and gives no words.
    std::map<uint16_t, std::string> words;
    size_t at = 0;
    while (at < payload.size())
    {
        ProjectExtraLayout::WordHead head = {};
        if (sizeof head > payload.size() - at)
            return false;
        std::memcpy(&head, payload.data() + at, sizeof head);
        at += sizeof head;
        // A payload of 16 bytes can hold a word of 4 bytes (6 + 4 = 10) and an empty one (6 more);
        // a length past the end refuses the whole payload.
        if (head.length > payload.size() - at)
            return false;
        // For a repeated number the first word stays, as emplace does not overwrite.
        words.emplace(head.id, payload.substr(at, head.length));
        at += head.length;
    }
    m_words.swap(words);
    return true;
}

// The pointer leads into the map and holds until the next successful Take.
const std::string* ProjectExtraReader::WordOf(uint16_t id) const
{
    const auto found = m_words.find(id);
    return found == m_words.end() ? nullptr : &found->second;
}

void ProjectExtraReader::ReadFixed(uint16_t id, void* target, size_t size) const
{
    const std::string* word = WordOf(id);
    if (word != nullptr && word->size() == size)
        std::memcpy(target, word->data(), size);
}

void ProjectExtraReader::Value(uint16_t id, CString& text)
{
    // Any length is taken, and an empty word gives an empty text.
    if (const std::string* word = WordOf(id))
        text = CString(word->data(), static_cast<int>(word->size()));
}

void ProjectExtraReader::Addresses(uint16_t id, uint32_t* handles, size_t count) const
{
    const std::string* word = WordOf(id);
    // A stored address is 9 bytes, so 4 handles need 36. A wrong size is refused before the loop,
    // leaving all handles as they were.
    if (word == nullptr || word->size() != count * sizeof(ProjectExtraLayout::StoredAddress))
        return;
    for (size_t i = 0; i < count; ++i)
    {
        ProjectExtraLayout::StoredAddress stored = {};
        std::memcpy(&stored, word->data() + i * sizeof stored, sizeof stored);
        handles[i] = RegisteredExtraAddress(stored);
    }
}

// The list is replaced only by a word that reads whole.
void ProjectExtraReader::Items(uint16_t id, RecordPointerList& items)
{
    const std::string* word = WordOf(id);
    if (word == nullptr)
        return;
    ExtraWordCursor cursor(*word);
    uint32_t count = 0;
    // The count needs no cap here: each item uses at least 4 bytes, so an excessive count fails
    // once the bytes run out.
    if (!cursor.Read(count))
        return;
    std::vector<std::unique_ptr<TypedSetting>> read;
    for (uint32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<TypedSetting> item;
        if (!ReadTypedItem(cursor, item))
            return;
        read.push_back(std::move(item));
    }
    if (!cursor.AtEnd())
        return;
    items.m_Settings.DeleteAll();
    for (auto& item : read)
        items.m_Settings.Add(std::move(item));
}

void ProjectExtraReader::Names(uint16_t id, std::vector<RecipeChannelName>& names)
{
    const std::string* word = WordOf(id);
    if (word == nullptr)
        return;
    ExtraWordCursor cursor(*word);
    uint32_t count = 0;
    // The vector below is sized from the count at once, so the count is capped first; each entry
    // takes more than one byte, so no genuine count exceeds the word's size.
    if (!cursor.Read(count) || count > word->size())
        return;
    std::vector<RecipeChannelName> read(count);
    for (RecipeChannelName& entry : read)
        if (!cursor.Read(entry.block) || !cursor.Read(entry.channel) || !cursor.Text(entry.name))
            return;
    if (cursor.AtEnd())
        names.swap(read);
}
