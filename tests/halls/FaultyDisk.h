/*
 * Reaches a set of disk-fault switches by symbol name at run time, so a test needs no link-time
 * dependency on the library that exports them. Each function pointer is looked up while the object
 * is being constructed. A test asks Loaded() first, then arms faults through the pointers, and
 * ends with DisarmAll().
 */
#pragma once

#include <dlfcn.h>

// The controls of the faulty-disk library (FaultyDisk.cpp) in a process that
// has it preloaded; every pointer is null otherwise.
struct TFaultyDisk {
    using TArmBudget = void (*)(const char* folder, long bytes);
    using TArmFolder = void (*)(const char* folder);
    using TArmSwitch = void (*)(int on);
    using TArmSwap = void (*)(const char* file, const char* replacement);
    using TTraceText = const char* (*)();
    using TTraceCount = long (*)();
    using TArmSteps = void (*)(const char* folder, long killAt, long failAt, int error);

    TArmBudget FullDiskAfter = Find<TArmBudget>("HallsTestFullDiskAfter");
    TArmFolder ReadErrorsIn = Find<TArmFolder>("HallsTestReadErrorsIn");
    TArmSwitch RefuseFolderLocks = Find<TArmSwitch>("HallsTestRefuseFolderLocks");
    TArmSwitch RefuseFileLocks = Find<TArmSwitch>("HallsTestRefuseFileLocks");
    TArmSwitch RefuseAttributeRemoval = Find<TArmSwitch>("HallsTestRefuseAttributeRemoval");
    TArmFolder FailSyncIn = Find<TArmFolder>("HallsTestFailSyncIn");
    TArmBudget ShortWriteThenEioIn = Find<TArmBudget>("HallsTestShortWriteThenEioIn");
    TArmSwap SwapBeforeOpen = Find<TArmSwap>("HallsTestSwapBeforeOpen");
    TArmFolder TraceIn = Find<TArmFolder>("HallsTestTraceIn");
    TTraceText TraceText = Find<TTraceText>("HallsTestTraceText");
    TTraceCount TraceBytesRead = Find<TTraceCount>("HallsTestTraceBytesRead");
    TArmSteps StepsIn = Find<TArmSteps>("HallsTestStepsIn");
    TTraceCount StepCount = Find<TTraceCount>("HallsTestStepCount");

    [[nodiscard]] bool Loaded() const
    {
        // One missing symbol makes this false, so true means that the pointers DisarmAll() calls
        // are all set.
        return FullDiskAfter && ReadErrorsIn && RefuseFolderLocks && RefuseFileLocks && RefuseAttributeRemoval
               && FailSyncIn && ShortWriteThenEioIn && SwapBeforeOpen && TraceIn && TraceText && TraceBytesRead
               && StepsIn && StepCount;
    }

    void DisarmAll() const
    {
        // The calls go through the pointers unchecked, so Loaded() must be true beforehand. The
        // budget is -1 because zero is still armed: it means a disk that is already full.
        FullDiskAfter("", -1);
        ReadErrorsIn("");
        RefuseFolderLocks(0);
        RefuseFileLocks(0);
        RefuseAttributeRemoval(0);
        FailSyncIn("");
        ShortWriteThenEioIn("", -1);
        SwapBeforeOpen("", "");
        TraceIn("");
        StepsIn("", 0, 0, 0);
    }

private:
    template <class TFunction>
    static TFunction Find(const char* name)
    {
        // RTLD_DEFAULT searches the libraries loaded into the process, preloaded ones included.
        // The cast is unchecked, so each alias has to match the exported function's signature.
        return reinterpret_cast<TFunction>(::dlsym(RTLD_DEFAULT, name));
    }
};
