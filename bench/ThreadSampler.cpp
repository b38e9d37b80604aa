/*
 * A second thread repeatedly stops the thread that built the object, records its instruction
 * address and the top of its stack, and resumes it. The counts and stacks have no lock: once
 * started, the sampling thread alone writes them, and Print reads them after setting m_stop and
 * waiting for that thread to end. Print then turns the raw addresses into modules and offsets,
 * first for the counts, then for the stacks.
 */
#include "ThreadSampler.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <psapi.h>

// GetCurrentThread gives a pseudo handle that means whichever thread uses it, so it is duplicated
// into a real one; with the pseudo handle the sampler would suspend itself.
ThreadSampler::ThreadSampler()
{
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &m_target,
                      THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, 0);
    // Made before the first sample: nothing may be allocated while the sampled thread is stopped.
    m_stacks.resize(kKeptStacks);
    // Started last, since Run uses m_target and m_stacks from its first sample.
    m_thread = ::CreateThread(nullptr, 0, &ThreadSampler::Run, this, 0, nullptr);
}

ThreadSampler::~ThreadSampler()
{
    m_stop = true;
    if (m_thread != nullptr)
    {
        ::WaitForSingleObject(m_thread, INFINITE);
        ::CloseHandle(m_thread);
    }
    if (m_target != nullptr)
        ::CloseHandle(m_target);
}

DWORD WINAPI ThreadSampler::Run(void* sampler)
{
    auto* self = static_cast<ThreadSampler*>(sampler);
    while (!self->m_stop)
    {
        self->Sample();
        ::Sleep(1);
    }
    return 0;
}

void ThreadSampler::Sample()
{
    if (::SuspendThread(m_target) == static_cast<DWORD>(-1))
        return;
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_CONTROL;
    const bool read = ::GetThreadContext(m_target, &context) != 0;
    // Once kKeptStacks stacks are stored, later samples still add to the counts.
    if (read && m_taken < m_stacks.size())
    {
        Stack& stack = m_stacks[m_taken++];
        stack.eip = static_cast<uintptr_t>(context.Eip);
        // The words up to the end of the stack's committed pages, at most kStackWords.
        MEMORY_BASIC_INFORMATION region = {};
        const auto* top = reinterpret_cast<const uint32_t*>(static_cast<uintptr_t>(context.Esp));
        size_t words = 0;
        // With Esp at 0x19FF00 and the region ending at 0x1A0000, 0x100 bytes are left, so 64
        // words are copied and the rest stay zero. Reading past the region could fault.
        if (::VirtualQuery(top, &region, sizeof(region)) == sizeof(region))
            words = (reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize -
                     reinterpret_cast<uintptr_t>(top)) / sizeof(uint32_t);
        std::copy(top, top + std::min<size_t>(words, kStackWords), stack.words);
    }
    ::ResumeThread(m_target);
    // Only now: the stopped thread may hold the heap's lock, which the count's insertion takes.
    if (read)
        ++m_counts[static_cast<uintptr_t>(context.Eip)];
}

void ThreadSampler::Print()
{
    m_stop = true;
    if (m_thread != nullptr)
    {
        ::WaitForSingleObject(m_thread, INFINITE);
        ::CloseHandle(m_thread);
        // Cleared so that the destructor or another Print does not wait on the closed handle.
        m_thread = nullptr;
    }
    // The module of each address and the address's offset in it.
    std::map<std::pair<std::string, uintptr_t>, int> byPlace;
    for (const auto& [address, count] : m_counts)
    {
        HMODULE module = nullptr;
        char path[MAX_PATH] = "?";
        if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 reinterpret_cast<LPCSTR>(address), &module) &&
            module != nullptr)
            ::GetModuleFileNameA(module, path, MAX_PATH);
        // An address in no module keeps the path "?" and a base of 0, so its offset is the address
        // itself.
        const uintptr_t base = reinterpret_cast<uintptr_t>(module);
        byPlace[{path, address - base}] += count;
    }
    std::vector<std::pair<int, std::pair<std::string, uintptr_t>>> sorted;
    for (const auto& [place, count] : byPlace)
        sorted.push_back({count, place});
    // Sorting through reverse iterators puts the highest count first.
    std::sort(sorted.rbegin(), sorted.rend());
    for (const auto& [count, place] : sorted)
        printf("sample %s 0x%lx %d\n", place.first.c_str(), static_cast<unsigned long>(place.second), count);
    PrintStacks();
}

// The modules' code ranges, then each sample's instruction and the stack words in them.
void ThreadSampler::PrintStacks()
{
    struct Range
    {
        uintptr_t begin, end;
        int module;
    };
    std::vector<Range> ranges;
    HMODULE modules[1024];
    DWORD bytes = 0;
    if (!::K32EnumProcessModules(::GetCurrentProcess(), modules, sizeof(modules), &bytes))
        return;
    for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i)
    {
        MODULEINFO info = {};
        char path[MAX_PATH] = "?";
        if (!::K32GetModuleInformation(::GetCurrentProcess(), modules[i], &info, sizeof(info)))
            continue;
        ::GetModuleFileNameA(modules[i], path, MAX_PATH);
        const auto base = reinterpret_cast<uintptr_t>(info.lpBaseOfDll);
        // The range keeps the number printed in its "module" line; a module skipped above leaves a
        // gap in the numbers.
        ranges.push_back({base, base + info.SizeOfImage, static_cast<int>(i)});
        printf("module %u %s\n", static_cast<unsigned>(i), path);
    }
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
    const auto place = [&ranges](uintptr_t address, std::string& out)
    {
        // The first range beginning after the address is found, so only the one before it can hold
        // the address. With ranges 0x400000 to 0x450000 (module 0) and 0x10000000 to 0x10020000,
        // 0x401234 adds " 0:1234", while 0x500000 is past the first range's end and adds nothing.
        auto after = std::upper_bound(ranges.begin(), ranges.end(), address,
                                      [](uintptr_t a, const Range& r) { return a < r.begin; });
        if (after == ranges.begin() || address >= (after - 1)->end)
            return false;
        char text[32];
        snprintf(text, sizeof(text), " %d:%lx", (after - 1)->module,
                 static_cast<unsigned long>(address - (after - 1)->begin));
        out += text;
        return true;
    };
    for (size_t i = 0; i < m_taken; ++i)
    {
        std::string line = "stack";
        // The "?" holds the instruction's position, so that the first caller is not read as the
        // instruction.
        if (!place(m_stacks[i].eip, line))
            line += " ?";
        // Words outside the modules, the zero filling among them, add nothing to the line.
        for (uint32_t word : m_stacks[i].words)
            place(word, line);
        puts(line.c_str());
    }
}
