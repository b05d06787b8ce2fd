#pragma once
// The "- N" label that rises from the finger on every egg tap.
#include "platform/engine/Template.h"

namespace scenes::templates {

engine::TemplatePtr MakeTapLabelTemplate();

}  // namespace scenes::templates
