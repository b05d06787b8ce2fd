#pragma once
// The simulated advert on screen: a canvas above everything else with a dark panel, a title, the countdown
// and a close button.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/sdk/Ads.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

class AdOverlay : public std::enable_shared_from_this<AdOverlay> {
public:
    // Builds the overlay's objects; `onClose` runs when the player presses the close button.
    static std::shared_ptr<AdOverlay> Open(engine::Engine& engine, AdKind kind, std::function<void()> onClose);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Seconds left of the countdown (for a rewarded advert, to its reward).
    void SetRemaining(float seconds);
    const std::string& countdownText() const { return countdownText_; }
    engine::GameObject* root() const { return root_.get(); }
    // What the close button does.
    void PressClose();

private:
    AdOverlay() = default;

    void Build(engine::Engine& engine);

    AdKind kind_ = AdKind::Interstitial;
    std::function<void()> onClose_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Text> countdown_;
    std::string countdownText_;
    int shownSeconds_ = -1;
};

}  // namespace sdk
