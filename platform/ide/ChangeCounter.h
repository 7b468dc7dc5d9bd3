#pragma once
// Counters of changes: one per IDE, which every change to its objects advances, so that a window showing
// them can tell cheaply whether to redraw; and one per component under it, which tells a save whether the
// component changed and counts into the IDE's too.

#include <cstdint>
#include <memory>

namespace vbide {

struct ChangeCounter;
using ChangeCounterPtr = std::shared_ptr<ChangeCounter>;

struct ChangeCounter {
    uint64_t value = 0;
    uint64_t code = 0;     // the changes among them that were to a module's code alone
    uint64_t ofParts = 0;  // the changes among them counted in from the counters of its parts
    // The counter this one's changes count into too; null for the IDE's own.
    ChangeCounterPtr whole;

    void Bump() {
        ++value;
        if (whole)
            whole->CountPartChange();
    }
    void BumpCode() {
        ++code;
        Bump();
    }
    void CountPartChange() {
        ++ofParts;
        Bump();
    }
    uint64_t OtherThanCode() const { return value - code; }
    // The changes made to what this counter counts itself, not to its parts.
    uint64_t Own() const { return value - ofParts; }
};

// A new counter for a part of what `whole` counts.
inline ChangeCounterPtr PartCounterOf(ChangeCounterPtr whole) {
    auto part = std::make_shared<ChangeCounter>();
    part->whole = std::move(whole);
    return part;
}

}  // namespace vbide
