// A seam for tests: makes the Nth call of a chosen kind fail with a chosen error number, so that
// every failure path of a batch can be shown without a broken disk. Nothing is armed unless a
// test arms it.
#pragma once

namespace platform::faults {

enum class Call {
    Rename,
    LogOpen,
    LogWrite,
    FileOpen,       // OpenFile::Open, ReadWholeFile
    FileRead,       // OpenFile::ReadAt, ReadWholeFile
    FileWrite,      // OpenFile::WriteAt, the copy of a ReplacementFile
    FileReplace,    // the rename that commits a ReplacementFile
    Attributes,     // SetAttributes
    FileTimes,      // SetModifiedTime
    ListDirectory,  // reading a directory's entries (ListDirectory, Directory::List and VisitNames)
    OpenBelow,      // resolving a directory below another (ENOSYS: without openat2)
    kCount
};

/// The `nth` call (from 1, counted from now) of that kind fails with `err`.
void Arm(Call call, int nth, int err);

/// Disarms everything and resets the counts.
void Clear();

/// Called by the platform layer before each such call: the error to fail with, or 0.
int Next(Call call);

}  // namespace platform::faults
