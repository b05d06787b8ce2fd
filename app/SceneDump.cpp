/*
 * Walks the object tree depth first from each object without a parent and appends one compact JSON
 * line per object to a shared output string. The path is built on the way down, so a child's line
 * extends its parent's. The file variant builds the complete text before it opens and truncates
 * its target.
 */
#include "app/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/ui/Text.h"

namespace app {
namespace {

// The class's own name, without its namespaces: "engine::Text" is "Text".
std::string ClassName(const engine::Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer is released with free, not
    // delete. When demangling fails, the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    size_t cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

// ordered_json keeps the keys in the order they are set here, so the lines read the same way every
// time; the plain json type would sort them. "text", "rect" and "screen" are missing, not null,
// when they do not apply.
nlohmann::ordered_json Describe(engine::Engine& engine, engine::GameObject& obj, const std::string& path) {
    nlohmann::ordered_json j;
    j["scene"] = obj.scene() ? obj.scene()->name : "";
    j["path"] = path;
    j["name"] = obj.name();
    j["active"] = obj.activeInHierarchy();
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& c : obj.components())
        if (c->alive()) components.push_back(ClassName(*c));
    j["components"] = std::move(components);
    if (auto* label = obj.GetComponent<engine::Text>()) j["text"] = label->text;
    // A screen rectangle wins over a projected point, so a line has at most one of the two.
    if (auto rect = engine::ScreenRectOf(obj)) {
        j["rect"] = {{"x", rect->x}, {"y", rect->y}, {"width", rect->width}, {"height", rect->height}};
    } else if (auto point = engine::ProjectedPointOf(engine, obj)) {
        j["screen"] = {{"x", point->x}, {"y", point->y}};
    }
    return j;
}

void DumpTree(engine::Engine& engine, engine::GameObject& obj, const std::string& parentPath, std::string& out) {
    // Returning before the loop over the children leaves out the whole subtree, not just this
    // object.
    if (obj.destroyPending()) return;
    const std::string path = parentPath.empty() ? obj.name() : parentPath + "/" + obj.name();
    // Invalid UTF-8 in a name or a label is replaced rather than failing the whole dump.
    out += Describe(engine, obj, path).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out += '\n';
    for (engine::Transform* child : obj.transform().children()) DumpTree(engine, child->gameObject(), path, out);
}

}  // namespace

std::string SceneDumpText(engine::Engine& engine) {
    std::string out;
    // Starting only at the roots matters: children are in the engine's list too and would
    // otherwise be written a second time, with a path that lacks their parents.
    for (const auto& obj : engine.objects())
        if (!obj->transform().parent()) DumpTree(engine, *obj, "", out);
    return out;
}

bool DumpScene(engine::Engine& engine, const std::string& path, std::string* error) {
    const std::string text = SceneDumpText(engine);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f) f << text;
    // The stream buffers, so a full disk may show only at the flush. Without it the error would
    // surface in the destructor, after true had been returned.
    if (f) f.flush();
    if (!f) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace app
