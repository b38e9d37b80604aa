// Times the representation manager on generated design libraries of 1,000, 10,000 and 100,000
// designs, in one category and spread over the ten category codes, simple and complex: the load
// through WM_REP_LOAD_LIBRARIES, then WM_REP_GET_DEFAULT_DESIGN_SIZE and WM_REP_GET_DESIGN_NAME
// queries, all through slot 8. Loading should grow linearly in the number of designs.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "bench/BenchClock.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// The order counts: Library picks a heading by block number, and index 3, "#STANDARD", heads all
// the designs when they go into one category.
const char* const kCategories[] = {"#RECTANGLE", "#CIRCLE",    "#SPECIAL",  "#STANDARD", "#HORIZONTAL",
                                   "#VERTICAL",  "#NUMERICAL", "#ALPHABET", "#KANA",     "#NO BUTTON"};
constexpr int kQueries = 10000;

// Builds the whole text in memory, a NAME line and a body for each design, numbered from 1 because
// the name queries in Run ask for 1 to designs.
std::string Library(int designs, bool manyCategories, bool complex)
{
    std::string text = "SIZE:0*0\n";
    // The two shared parts come once, ahead of the first category heading; each complex design
    // below then refers to 901 for its flange and to 902 for both keys.
    if (complex)
        text += "ID:901(60,40)(0,0)\nOFF:(1)\nBOX(0,0)(59,39)(fl_f,fl_b,fl_pt)(0)\n"
                "ID:902(20,12)(0,0)\nOFF:(1)\nBOX(0,0)(19,11)(on_f,on_b,on_pt)(1)\n";
    // Rounded up so that the block number stays within the ten headings: 1,005 designs give 101 a
    // block and 1004 / 101 = 9, where rounding down to 100 would reach 10.
    int perCategory = manyCategories ? (designs + 9) / 10 : designs;
    for (int i = 0; i < designs; ++i)
    {
        if (i % perCategory == 0)
            text += std::string(kCategories[manyCategories ? i / perCategory : 3]) + "\n";
        std::string number = std::to_string(i + 1);
        text += "NAME:Design " + number + "\n";
        if (complex)
            text += "COMPLEX:(" + number +
                    " 3)\nFLANGE:ID(901)\n(5,5):(SW902)(K)(30)(A1)\n(30,5):(SW902)(K)(31)(A0)\n";
        else
            text += "ID:" + number + "(20,10)(0,0)\nOFF:(1)\nBOX(0,0)(19,9)(1,2,3)(0)\n";
    }
    return text;
}

// The folder name carries the size and both choices, such as lib1000mc, so the configurations keep
// separate files. CreateDirectoryA makes just the last level, so root must exist already.
std::string MakeFolder(const std::string& root, int designs, bool many, bool complex)
{
    std::string folder =
        root + "\\lib" + std::to_string(designs) + (many ? "m" : "o") + (complex ? "c" : "s");
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string path = folder + "\\MBTN_VWQ4.ini";
    FILE* file = fopen(path.c_str(), "wb");
    std::string text = Library(designs, many, complex);
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
    return folder;
}

// The library of the installation beside the build's bench folder.
std::string LibraryPath()
{
    return InstalledFile("Seva\\SevaRepresentationManager.dll");
}

void Run(const std::string& root, int designs, bool many, bool complex)
{
    std::string folder = MakeFolder(root, designs, many, complex);
    HINSTANCE library = AfxLoadLibrary(LibraryPath().c_str());
    if (library == nullptr)
    {
        printf("cannot load %s\n", LibraryPath().c_str());
        return;
    }
    CString path = folder.c_str();
    // The clock starts only now, with the file written and the DLL loaded, so neither counts as
    // load time.
    LARGE_INTEGER start = Now();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&path), 0);
    double load = Milliseconds(start);

    start = Now();
    int32_t size[2] = {};
    for (int i = 0; i < kQueries; ++i)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DEFAULT_DESIGN_SIZE, 501, reinterpret_cast<LPARAM>(size));
    double sizes = Milliseconds(start);

    start = Now();
    CString name;
    int found = 0;
    // 7919 shares no factor with the default sizes, so the numbers jump about and none repeats
    // before all have been asked: with 1,000 designs the first three are 1, 920 and 839.
    for (int i = 0; i < kQueries; ++i)
        found += static_cast<int>(SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_NAME,
                                             static_cast<WPARAM>(1 + (i * 7919) % designs),
                                             reinterpret_cast<LPARAM>(&name)));
    double names = Milliseconds(start);
    printf("%7d designs  %-14s %-8s load %9.1f ms (%6.2f us/design)  %d x 1110 %7.1f ms  %d x 1027 %7.1f ms"
           " (%d found)\n",
           designs, many ? "ten categories" : "one category", complex ? "complex" : "simple", load,
           1000.0 * load / designs, kQueries, sizes, kQueries, names, found);
    AfxFreeLibrary(library);
}
} // namespace

int main(int argc, char** argv)
{
    SlotTableProcess process;
    if (!process.IsReady())
    {
        printf("no slot table\n");
        return 1;
    }
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string root = std::string(temp) + "RepresentationBench";
    CreateDirectoryA(root.c_str(), nullptr);
    // Arguments choose the sizes; without any, all three.
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(atoi(argv[i]));
    if (sizes.empty())
        sizes = {1000, 10000, 100000};
    // Sizes vary innermost, so the lines to compare for linear growth stand together; the defaults
    // make 2 x 2 x 3 = 12 runs.
    for (bool complex : {false, true})
        for (bool many : {false, true})
            for (int designs : sizes)
                Run(root, designs, many, complex);
    return 0;
}
