#pragma once
// A cream sheet on a canvas of its own over the main screen, standing on the bottom edge and sliding up from
// below it: its picture (which takes the presses that land on it), the slide's animator, the close button in
// its top right corner and the title in capitals with its shadow. The settings and statistics panels are
// made this way; the owner fills the sheet and opens it through the returned view.
#include <string>

#include "platform/engine/Engine.h"

class SlideUpView;

namespace scenes {

struct SlidePanelLayout {
    std::string name;                // objects "<name>Canvas", "<name>Panel" and "<name>CloseButton"
    float height = 0;                // canvas units
    const char* titleKey = nullptr;  // translated, shown in capitals
};

// The panel's view; its object is the sheet. The sheet's parts sleep while it is closed.
SlideUpView& AddSlidePanel(engine::Engine& engine, const SlidePanelLayout& layout);

}  // namespace scenes
