#include "platform/faults.h"

#include <atomic>

namespace platform::faults {
namespace {

struct Armed {
    std::atomic<int> nth{0};
    std::atomic<int> err{0};
    std::atomic<int> count{0};
};

Armed armed[int(Call::kCount)];
std::atomic<bool> anyArmed{false};

}  // namespace

void Arm(Call call, int nth, int err) {
    Armed& a = armed[int(call)];
    a.count = 0;
    a.nth = nth;
    a.err = err;
    anyArmed = true;
}

void Clear() {
    for (Armed& a : armed) a.nth = 0, a.err = 0, a.count = 0;
    anyArmed = false;
}

int Next(Call call) {
    if (!anyArmed) return 0;
    Armed& a = armed[int(call)];
    if (a.nth == 0) return 0;
    return ++a.count == a.nth ? a.err.load() : 0;
}

}  // namespace platform::faults
