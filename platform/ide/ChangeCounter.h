#pragma once
// One counter per IDE that every change to its objects advances, so that a window showing them can tell
// cheaply whether to redraw.

#include <cstdint>
#include <memory>

namespace vbide {

struct ChangeCounter {
    uint64_t value = 0;
    uint64_t code = 0;  // the changes among them that were to a module's code alone
    void Bump() { ++value; }
    void BumpCode() {
        ++value;
        ++code;
    }
};

using ChangeCounterPtr = std::shared_ptr<ChangeCounter>;

}  // namespace vbide
