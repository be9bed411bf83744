// --input-script files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zubby::InputScript script;
    // Equal neighbouring times pass the comparison, and fewer than two actions leave no pair to
    // compare, since the index starts at 1.
    if (!zubby::InputScript::parse(std::string(reinterpret_cast<const char*>(data), size), script))
        for (size_t i = 1; i < script.actions.size(); ++i)
            if (script.actions[i].time < script.actions[i - 1].time) std::abort();
    return 0;
}
