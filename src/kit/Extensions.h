#pragma once
// Apply an action to every element of a sequence, in order.
#include <utility>

struct Extensions {
    template <class Sequence, class Action>
    static void ForEach(Sequence&& sequence, Action&& action) {
        for (auto&& element : sequence) action(element);
    }
};
