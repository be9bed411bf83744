#pragma once
// Base of the advert sources: hands callbacks over to the main thread and runs delayed callbacks.
// Ad SDK callbacks arrive on SDK threads; a source passes them to SafeCallback and they run in
// this component's next update, in the order queued.
#include <functional>
#include <memory>

#include "engine/core/CallbackQueue.h"
#include "engine/core/Component.h"

namespace JRB::Ads {

class SafeCallBack : public engine::Component {
public:
    SafeCallBack() = default;

    // From any thread: runs `callback` on the main thread in the next drain (an empty one is ignored).
    void SafeCallback(std::function<void()> callback) { safeCallback->post(std::move(callback)); }
    // Main thread. 0 s goes through SafeCallback; longer delays wait in real time (the time scale
    // does not hold them) and then run the callback directly.
    void DelayCallback(float delayTime, std::function<void()> callback);

    // The queue itself, for code on other threads that may outlive this component: posting to a
    // queue whose component is gone is harmless (nothing drains it).
    const std::shared_ptr<engine::CallbackQueue>& callbackQueue() const { return safeCallback; }

    void onUpdate() override;

protected:
    std::shared_ptr<engine::CallbackQueue> safeCallback = std::make_shared<engine::CallbackQueue>();
};

}  // namespace JRB::Ads
