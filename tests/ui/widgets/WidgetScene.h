#pragma once
// A bare scene for the common widgets: a canvas with an event system, the translation table read from the
// game's assets, an audio manager whose one clip is the interface click, and analytics kept by a test double.
// The two scene names are registered (each builds the same bare scene), so a scene button has somewhere to go.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "context/SceneUtils.h"
#include "localization/Lang.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAnalytics.h"

namespace widgets_test {

constexpr float kFrame = 1.0f / 60.0f;

inline void ResetStatics() { engine::ResetAllStatics(); }

class WidgetScene : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        analytics = std::make_shared<sdk::testing::FakeAnalyticsProvider>();
        sdk::Services::SetAnalytics(analytics);
        engine_ = std::make_unique<engine::Engine>();
        for (const char* name : {"TheEgg", "CoinsCollector"})
            engine_->RegisterScene(name, [this](engine::Engine& e) { BuildBareScene(e); });
    }
    void TearDown() override {
        engine_.reset();
        ResetStatics();
    }

    // Builds the scene; `content` adds the widgets under the canvas before anything wakes.
    void Load(std::function<void(engine::Engine&, engine::Transform& canvas)> content) {
        content_ = std::move(content);
        engine_->LoadSceneNow("TheEgg");
        content_ = nullptr;
    }

    void Frame() { engine_->Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A press and a release, one frame each, at the centre of the object's rect.
    void Tap(engine::GameObject& obj) {
        engine::Rect r = obj.GetComponent<engine::RectTransform>()->GetScreenRect();
        const engine::Vec2 at = r.center();
        engine_->input().Press(at);
        Frame();
        engine_->input().Release(at);
        Frame();
    }

    int Clicks() {
        auto& counts = dynamic_cast<engine::SilentAudioOutput&>(engine_->audio()).playCounts();
        auto it = counts.find("interfaceClick");
        return it == counts.end() ? 0 : it->second;
    }
    engine::Engine& engine() { return *engine_; }

    std::shared_ptr<sdk::testing::FakeAnalyticsProvider> analytics;

private:
    void BuildBareScene(engine::Engine& e) {
        engine::GameObject* services = e.CreateObject("Services");
        services->AddComponent<Lang>()->translationsPath = std::string(DRAGONEGG_ASSETS_DIR) + "/translations.json";
        auto* sounds = e.CreateObject("Sounds")->AddComponent<engine::AudioSource>();
        sounds->playOnAwake = false;
        auto* audio = e.CreateObject("AudioManager")->AddComponent<AudioManager>();
        auto click = std::make_shared<engine::AudioClip>();
        click->name = "interfaceClick";
        click->samples.assign(441, 0);
        audio->interfaceClick = click;
        audio->isMusic = true;

        engine::GameObject* canvas = e.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        e.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        if (content_) content_(e, canvas->transform());
    }

    std::unique_ptr<engine::Engine> engine_;
    std::function<void(engine::Engine&, engine::Transform&)> content_;
};

// A UI object of the given size, placed from the centre of its parent, that takes presses.
inline engine::GameObject* AddPanel(engine::Engine& e, engine::Transform& parent, const char* name, engine::Vec2 size,
                                    engine::Vec2 position = {}) {
    engine::GameObject* obj = e.CreateObject(name, &parent);
    engine::RectTransform::Ensure(*obj).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    obj->AddComponent<engine::Image>();
    return obj;
}

}  // namespace widgets_test
