#pragma once
// The welcome-back popup's body: what the time away brought, line by line, from the record the start steps
// kept (AwayReport), or why it brought nothing when the device clock was set back.
#include <string>
#include <vector>

#include "context/AwayReport.h"
#include "localization/Phrases.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}

// The popup's lines, the first its headline. A locked collector is left out: the player has not met it yet.
// Only dragons that lost feed are named.
std::vector<std::string> WelcomeBackLines(const AwayFigures& figures, int language,
                                          const localization::Translate& translate);

class Popup_BodyWelcomeBack : public engine::Component {
public:
    static constexpr const char* kTitleKey = "WELCOME_TITLE";

    engine::Ref<engine::Text> _text;
    void Start() override;
};
