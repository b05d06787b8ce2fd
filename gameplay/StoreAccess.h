#pragma once
// The store every egg operation reads and writes, as a failure rather than a crash when the context is missing
// (a scene built without its context object): the failure ends only the step that asked.
#include <stdexcept>

#include "core/Context.h"
#include "persistence/DataHelper.h"

inline DataHelper& GameplayStore() {
    DataHelper* store = Context::dataHelper();
    if (!store) throw std::runtime_error("There is no DataHelper: the context has not been created");
    return *store;
}
