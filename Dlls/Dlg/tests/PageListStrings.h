// What a series' page list puts into its library's string table, for the export tests of each build:
// each index string (its count id), count string (its page count) and name string (a factory), and
// the factories a build's list exports.
#pragma once
#include <windows.h>

#include <set>
#include <string>
#include <vector>

struct ListedString
{
    int id;
    std::string text;
};

// LISTS is a list macro of the form SEVA_PAGE_LISTS(LIST, PAGE).
#define PAGE_LIST_STRINGS(LISTS, strings)                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        auto addList = [&](int index, const char* count, int countId, const char* pages) {                   \
            (strings).push_back({index, count});                                                             \
            (strings).push_back({countId, pages});                                                           \
        };                                                                                                   \
        auto addPage = [&](int id, const char* factory) { (strings).push_back({id, factory}); };             \
        LISTS(PAGE_LIST_STRINGS_LIST, PAGE_LIST_STRINGS_PAGE)                                                \
    } while (false)
#define PAGE_LIST_STRINGS_LIST(index, count, pages) addList(index, #count, count, #pages);
#define PAGE_LIST_STRINGS_PAGE(count, place, factory) addPage((count) + (place), #factory);

// FACTORIES is a factory macro of the form SEVA_PAGE_FACTORIES(FACTORY).
#define PAGE_FACTORY_NAMES(FACTORIES, names)                                                                 \
    do                                                                                                       \
    {                                                                                                        \
        FACTORIES(PAGE_FACTORY_NAME)                                                                         \
    } while (false)
#define PAGE_FACTORY_NAME(factory, page) names.insert(#factory);

// The string of the library's table; empty when it has none.
inline std::string LibraryString(HINSTANCE library, int id)
{
    char text[128] = "";
    return LoadStringA(library, static_cast<UINT>(id), text, sizeof(text)) > 0 ? text : "";
}
