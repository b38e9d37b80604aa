// The controller's tag list as the tag editor brings it in: a tag list file the controller's
// programming software exports (its structured text form, blocks "TAG" ... "END_TAG", or its table form,
// rows "TAG,scope,name,description,datatype,..."), turned into the host tag document of one station
// that the application reads. Kept apart from the application's classes on purpose: the two sides of
// the link are written independently, as two programs are.
#pragma once

#include <string>
#include <vector>

struct ControllerTag
{
    std::string scope; // empty: the controller's own
    std::string name;
    std::string dataType; // with its dimensions ("INT[10]")
    std::string comment;
};

// What a list gave: its tags, and how many rows it holds (the table form's record rows, its remarks and
// column titles left out; the structured text form's declarations), so that the rows not taken can be
// told.
struct TagListReading
{
    std::vector<ControllerTag> tags;
    size_t rows = 0;
};

namespace TagListImport
{
// The tags of the list, in its order; none when the text holds no tag of either form.
std::vector<ControllerTag> ReadTagList(const std::string& text);
TagListReading ReadTagRows(const std::string& text);
// The host tag document of the tags: one scope element per scope, the controller's first, no tag used.
std::string HostTagDocument(const std::vector<ControllerTag>& tags);
// The tag list file read and its document written over the host tag file; false (and nothing written)
// when the list cannot be read or holds no tag. The reading tells the rows read and the tags taken.
bool ImportFile(const std::string& listPath, const std::string& hostTagPath, TagListReading& reading);
} // namespace TagListImport
