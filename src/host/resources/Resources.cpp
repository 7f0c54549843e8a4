/*
 * Static access to the assets of the current Engine. Text, existence and root calls go to that
 * Engine's resource store, looked up anew on each call, while templates come from the Templates
 * registry.
 */
#include "host/resources/Resources.h"

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/resources/Templates.h"
#include "host/resources/internal/ResourceStore.h"

namespace host {

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return Engine::Current().resources().LoadText(path);
}

std::shared_ptr<const std::string> Resources::ShareText(std::string_view path) {
    return Engine::Current().resources().ShareText(path);
}

void Resources::AddText(std::string_view path, std::string text) {
    // An unsafe path is only logged: the text is dropped, the caller gets no result to test, and
    // the store is left unchanged.
    if (!ResourceStore::IsSafePath(path)) {
        Log::Error("Resources: refused the resource path \"" + std::string(path) + "\"");
        return;
    }
    Engine::Current().resources().AddText(path, std::move(text));
}

bool Resources::Exists(std::string_view path) { return Engine::Current().resources().Exists(path); }

const Template* Resources::LoadTemplate(std::string_view path) { return Templates::Find(path); }

std::filesystem::path Resources::Root() { return Engine::Current().resources().root(); }

}  // namespace host
