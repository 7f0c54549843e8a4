/*
 * Reads a JSON list of enemy templates into a map by name on the first lookup and answers from
 * that map until Clear. Both lookups go through EnsureRead, which checks the text as a whole and
 * then converts it entry by entry with ReadEntry and WholeField. A bad entry is logged and
 * skipped, and the others are kept.
 */
#include "data/EnemyTemplateCatalog.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "host/log/Log.h"
#include "host/resources/Resources.h"
#include "host/text/JsonDepth.h"

namespace quintet {

namespace {

using nlohmann::json;

// An absent optional field gives 0, but one that is present must still be a whole number: the text
// "2" or the number 2.5 rejects the entire entry.
int WholeField(const json& entry, const char* key, bool required) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        if (required) throw std::runtime_error(std::string("no \"") + key + "\"");
        return 0;
    }
    if (!it->is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    // Taken as 64 bits first, so 3000000000 is refused instead of being cut down to an int.
    const auto value = it->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(value);
}

EnemyTemplateInfo ReadEntry(const json& entry) {
    if (!entry.is_object()) throw std::runtime_error("not an object");
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        throw std::runtime_error("no template name");
    EnemyTemplateInfo info;
    info.name = name->get<std::string>();
    info.m_EnemyID = WholeField(entry, "m_EnemyID", true);
    info.type = WholeField(entry, "type", false);
    info.platform = WholeField(entry, "platform", false);
    info.movement = WholeField(entry, "movement", false);
    if (auto model = entry.find("model"); model != entry.end()) {
        if (!model->is_string()) throw std::runtime_error("\"model\" is not a text");
        info.model = model->get<std::string>();
    }
    return info;
}

}  // namespace

void EnemyTemplateCatalog::EnsureRead() const {
    if (m_Templates) return;
    // Set before anything can fail: after an error the map is empty but present, so the failure is
    // logged once and the resource is not read again until Clear.
    m_Templates.emplace();
    const std::string path(kResourcePath);
    const std::optional<std::string> text = host::Resources::LoadText(path);
    if (!text) {
        host::Log::Error("Enemy templates \"" + path + "\" are missing");
        return;
    }
    if (host::JsonNestsDeeper(*text)) {
        host::Log::Error("Enemy templates \"" + path + "\" are nested deeper than " +
                         std::to_string(host::kJsonDepthLimit) + " levels");
        return;
    }
    const json root = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_array()) {
        host::Log::Error("Enemy templates \"" + path + "\" are not a JSON list");
        return;
    }
    for (std::size_t i = 0; i < root.size(); ++i) {
        try {
            EnemyTemplateInfo info = ReadEntry(root[i]);
            // A separate copy for the key, because info gives its own name away in the same call.
            // Of two entries with one name the first stays.
            const std::string name = info.name;
            if (!m_Templates->emplace(name, std::move(info)).second)
                throw std::runtime_error("repeated name \"" + name + "\"");
        } catch (const std::exception& e) {
            host::Log::Error("Enemy template " + std::to_string(i) + " of \"" + path + "\" skipped: " + e.what());
        }
    }
}

const EnemyTemplateInfo* EnemyTemplateCatalog::Find(std::string_view name) const {
    EnsureRead();
    auto it = m_Templates->find(name);
    return it == m_Templates->end() ? nullptr : &it->second;
}

const std::map<std::string, EnemyTemplateInfo, std::less<>>& EnemyTemplateCatalog::All() const {
    EnsureRead();
    return *m_Templates;
}

// Destroys the map, so pointers from Find and the reference from All are dead afterwards.
void EnemyTemplateCatalog::Clear() {
    m_Templates.reset();
}

}  // namespace quintet
