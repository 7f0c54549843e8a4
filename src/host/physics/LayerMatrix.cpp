/*
 * Reads a JSON record of named layers and pairs to ignore, and passes the pairs to Physics2D. Load
 * checks the text in stages, resolving names to numbers on the way, and any fault ends in Fail,
 * which throws with the place and field. LoadResource only fetches the text and hands it on.
 */
#include "host/physics/LayerMatrix.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/physics/Physics2D.h"
#include "host/resources/Resources.h"
#include "host/text/JsonDepth.h"

namespace host {
namespace {

// An empty field means the fault concerns the document as a whole, and the field part is left out
// of the message.
[[noreturn]] void Fail(std::string_view where, const std::string& field, const std::string& what) {
    std::string text = "\"" + std::string(where) + "\"";
    if (!field.empty()) text += ", field \"" + field + "\"";
    throw std::invalid_argument(text + ": " + what);
}

}  // namespace

void LayerMatrix::Load(std::string_view where, std::string_view text) {
    const auto fail = [where](const std::string& field, const std::string& what) { Fail(where, field, what); };
    // Measured on the raw text, before the parser builds anything from it.
    if (JsonNestsDeeper(text)) fail("", "is nested deeper than " + std::to_string(kJsonDepthLimit) + " levels");
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, the parser returns a discarded value for malformed text, so this one
    // test covers both bad syntax and a wrong top-level type.
    if (document.is_discarded() || !document.is_object()) fail("", "is not a JSON record");
    // An unknown key is an error, so a misspelt "ignore" is reported instead of quietly having no
    // effect.
    for (const auto& [key, unused] : document.items())
        if (key != "layers" && key != "ignore") fail(key, "is not a part of the layer matrix (layers, ignore)");
    std::map<std::string, int, std::less<>> layers;
    if (const auto named = document.find("layers"); named != document.end()) {
        if (!named->is_object()) fail("layers", "is not a record of layer numbers by name");
        for (const auto& [name, number] : named->items()) {
            // The range is checked as long long before narrowing to int, so a huge number is
            // refused and not wrapped into range. A value written 3.0 is refused as well, not
            // being an integer.
            if (!number.is_number_integer() || number.get<long long>() < 0 || number.get<long long>() > 31)
                fail("layers." + name, "is not a layer number 0 to 31");
            layers.emplace(name, number.get<int>());
        }
    }
    // Accepts either form: with "Player" named as 8, both "Player" and 8 give 8. Fail is called
    // directly because it is marked noreturn, so these paths need no return value.
    const auto layerOf = [&](const nlohmann::json& value, const std::string& field) {
        if (value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= 31)
            return value.get<int>();
        if (value.is_string()) {
            if (const auto found = layers.find(value.get<std::string>()); found != layers.end()) return found->second;
            Fail(where, field, "names no layer of \"layers\": \"" + value.get<std::string>() + "\"");
        }
        Fail(where, field, "is not a layer name or a number 0 to 31");
    };
    std::vector<std::pair<int, int>> pairs;
    if (const auto ignore = document.find("ignore"); ignore != document.end()) {
        if (!ignore->is_array()) fail("ignore", "is not a list of layer pairs");
        for (std::size_t i = 0; i < ignore->size(); ++i) {
            // Names the exact entry in an error: a bad second half of the third pair is reported
            // as ignore[2][1].
            const std::string field = "ignore[" + std::to_string(i) + "]";
            const nlohmann::json& pair = (*ignore)[i];
            if (!pair.is_array() || pair.size() != 2) fail(field, "is not a pair of layers");
            pairs.emplace_back(layerOf(pair[0], field + "[0]"), layerOf(pair[1], field + "[1]"));
        }
    }
    // Checked whole before anything is set: a bad file leaves the matrix as it was.
    for (const auto& [a, b] : pairs) Physics2D::IgnoreLayerCollision(a, b, true);
}

void LayerMatrix::LoadResource(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    // A missing resource is an error here, unlike a document without "ignore", which loads and
    // sets nothing.
    if (!text) throw std::invalid_argument("\"" + std::string(path) + "\": no such resource");
    Load(path, *text);
}

}  // namespace host
