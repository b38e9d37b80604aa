// A sampling profile of one thread for a run under Wine, where no system profiler reaches the program:
// a thread of its own stops the sampled thread about once a millisecond, notes the module and offset
// its instruction pointer stands at and copies the top of its stack, and lets it go on. The optimised
// build keeps no frame chain, so the callers are the stack's words that point into a module's code
// (a return address, or now and then a stale one). Printed as "sample <module> <offset> <count>"
// lines, most first, and one "stack" line a sample: the instruction's place, then the callers' places
// from the innermost; scripts/profile-symbols.py names the functions of the places and sums each
// function's samples with its callees'.
#pragma once
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ThreadSampler
{
public:
    // Starts sampling the calling thread.
    ThreadSampler();
    ~ThreadSampler();
    ThreadSampler(const ThreadSampler&) = delete;
    ThreadSampler& operator=(const ThreadSampler&) = delete;

    // Stops sampling and prints the samples.
    void Print();

private:
    static DWORD WINAPI Run(void* sampler);
    void Sample();
    void PrintStacks();

    HANDLE m_target = nullptr;
    HANDLE m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    std::map<uintptr_t, int> m_counts; // by instruction address
    // The instruction address and the stack's top words of each sample, kept for the callers: the
    // first 20,000 samples (20 seconds or so), 40 MB.
    static constexpr int kStackWords = 512;
    static constexpr size_t kKeptStacks = 20000;
    struct Stack
    {
        uintptr_t eip = 0;
        uint32_t words[kStackWords] = {};
    };
    std::vector<Stack> m_stacks;
    size_t m_taken = 0;
};
