#include "engine/core/AsyncWork.h"

#include <thread>

#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<AsyncWork::Ticket> AsyncWork::begin() {
    return std::make_shared<Ticket>(Runtime::current().asyncCounter());
}

int AsyncWork::pending() { return Runtime::current().asyncCounter()->load(); }

bool AsyncWork::waitIdle(std::chrono::milliseconds limit) {
    auto counter = Runtime::current().asyncCounter();
    auto until = std::chrono::steady_clock::now() + limit;
    while (counter->load() > 0) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace engine
