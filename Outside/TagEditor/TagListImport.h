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

namespace TagListImport
{
// The tags of the list, in its order; none when the text holds no tag of either form.
std::vector<ControllerTag> ReadTagList(const std::string& text);
// The host tag document of the tags: one scope element per scope, the controller's first, no tag used.
std::string HostTagDocument(const std::vector<ControllerTag>& tags);
// The tag list file read and its document written over the host tag file; false (and nothing written)
// when the list cannot be read or holds no tag.
bool ImportFile(const std::string& listPath, const std::string& hostTagPath);
} // namespace TagListImport
