#pragma once
// The shapes of the ids kept in the data folder. A kept file that is not of its shape (bytes a
// disk fault left, a hand edit) is replaced by its owner with one warning, never sent on.
#include <string>

namespace engine::stored_ids {

// "device_id": 16 to 64 letters, digits, '-' or '_'.
bool isDeviceId(const std::string& id);
// "push_token": 16 to 4096 letters, digits, ':', '-' or '_'.
bool isPushToken(const std::string& token);

}  // namespace engine::stored_ids
