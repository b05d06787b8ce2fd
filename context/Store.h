#pragma once
// The store the game's components read and write, as a failure rather than a crash when the context is
// missing (a scene built without its context object): the failure ends only the step that asked.
#include <stdexcept>

#include "context/Context.h"
#include "persistence/DataHelper.h"

inline DataHelper& Store() {
    DataHelper* store = Context::dataHelper();
    if (!store) throw std::runtime_error("There is no DataHelper: the context has not been created");
    return *store;
}
