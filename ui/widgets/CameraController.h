#pragma once
// A camera's component with no behaviour of its own: scenes carry it on their camera, so that camera work
// has one place to grow into.
#include "platform/engine/Component.h"

class CameraController : public engine::Component {};
