/*
 * Turns JSON text into animator controllers and skeletal models, and keeps the results in maps
 * held per engine. A lookup by name returns the kept object, or loads the text, parses it and
 * stores the result once parsing has succeeded. Parsing goes through a Document, which holds the
 * parsed tree while nested callbacks copy its values into plain structs, passing a path along so
 * that an error can say where it arose. Controller data then goes through
 * AnimatorController::Build, which resolves its names, while model data is complete as read.
 * Faults found on the way are thrown as std::invalid_argument.
 */
#include "host/anim/AnimationAssets.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "host/engine/Engine.h"
#include "host/resources/Resources.h"
#include "host/text/JsonDepth.h"

namespace host {
namespace {

using nlohmann::json;

// A strict reader: every member known, every value of its kind, errors naming the field.
class Document {
public:
    explicit Document(std::string where) : m_Where(std::move(where)) {}

    // An empty field leaves out the middle of the message, for faults of the whole text. As this
    // never returns, the readers below can use a value right after its check without an else
    // branch.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        std::string text = "\"" + m_Where + "\"";
        if (!field.empty()) text += ", field \"" + field + "\"";
        throw std::invalid_argument(text + ": " + what);
    }

    // Returns a reference into m_Json, so the record and what is found in it last only as long as
    // this Document, and a second call would replace the tree under earlier references.
    const json& Root(std::string_view text, const char* member) const {
        // The nesting is measured on the raw text, before the parser builds a tree from it.
        if (JsonNestsDeeper(text)) Fail("", "is nested deeper than " + std::to_string(kJsonDepthLimit) + " levels");
        // With exceptions off, bad syntax gives a discarded value instead of json::parse_error, so
        // it can be reported by Fail with the resource's name.
        m_Json = json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (m_Json.is_discarded()) Fail("", "is not valid JSON");
        // The size test refuses extra top-level members: {"model": {}, "x": 1} fails although
        // "model" is there.
        if (!m_Json.is_object() || m_Json.size() != 1 || !m_Json.contains(member))
            Fail("", std::string("is not a document {\"") + member + "\": {...}}");
        const json& root = m_Json[member];
        if (!root.is_object()) Fail(member, "is not a record");
        return root;
    }

    // Catches misspelt members, which the readers below would take for absent ones: a clip with
    // "lenght" would otherwise quietly get the default length 1.
    void Known(const json& record, const std::string& at, std::initializer_list<const char*> names) const {
        for (const auto& [key, unused] : record.items()) {
            bool known = false;
            for (const char* name : names) known = known || key == name;
            if (!known) Fail(Join(at, key), "is not a part of its record");
        }
    }
    // Paths grow with the descent: Join and Entry make "controller.clips[0]" from "controller",
    // "clips" and 0, and the next level down extends it to "controller.clips[0].events[2]".
    static std::string Join(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }
    static std::string Entry(const std::string& at, std::size_t i) { return at + "[" + std::to_string(i) + "]"; }

    // The required flag asks only that the member is there; an empty text passes and is left to
    // the caller. A null counts as present but is not a string, so it fails instead of giving the
    // fallback.
    std::string Text(const json& record, const std::string& at, const char* key, bool required,
                     std::string fallback = {}) const {
        const auto found = record.find(key);
        if (found == record.end()) {
            if (required) Fail(Join(at, key), "is missing");
            return fallback;
        }
        if (!found->is_string()) Fail(Join(at, key), "is not a text");
        return found->get<std::string>();
    }
    // Takes integers as well as fractions, so 1 and 1.0 read alike. Ranges are left to the
    // callers.
    float Number(const json& record, const std::string& at, const char* key, float fallback) const {
        const auto found = record.find(key);
        if (found == record.end()) return fallback;
        if (!found->is_number()) Fail(Join(at, key), "is not a number");
        return found->get<float>();
    }
    // Goes by how the number is written: 2 is an integer to the parser, while 2.0 is a float and
    // is refused.
    int Whole(const json& record, const std::string& at, const char* key, int fallback) const {
        const auto found = record.find(key);
        if (found == record.end()) return fallback;
        if (!found->is_number_integer()) Fail(Join(at, key), "is not a whole number");
        return found->get<int>();
    }
    bool Flag(const json& record, const std::string& at, const char* key, bool fallback) const {
        const auto found = record.find(key);
        if (found == record.end()) return fallback;
        if (!found->is_boolean()) Fail(Join(at, key), "is not a flag (true or false)");
        return found->get<bool>();
    }
    // The records of a list member (none when absent).
    template <class Each>
    void List(const json& record, const std::string& at, const char* key, Each each) const {
        // The callback runs in list order, so the vectors it fills keep the authored order. Build
        // relies on that: the first state is the default when none is named, and a state's earlier
        // transitions are tried first.
        const auto found = record.find(key);
        if (found == record.end()) return;
        if (!found->is_array()) Fail(Join(at, key), "is not a list");
        for (std::size_t i = 0; i < found->size(); ++i) {
            const std::string where = Entry(Join(at, key), i);
            if (!(*found)[i].is_object()) Fail(where, "is not a record");
            each((*found)[i], where);
        }
    }
    // An absent list and an empty one both give an empty vector; for a transition's "from" both
    // mean that it may leave any state.
    std::vector<std::string> Texts(const json& record, const std::string& at, const char* key) const {
        std::vector<std::string> out;
        const auto found = record.find(key);
        if (found == record.end()) return out;
        if (!found->is_array()) Fail(Join(at, key), "is not a list of texts");
        for (std::size_t i = 0; i < found->size(); ++i) {
            if (!(*found)[i].is_string()) Fail(Entry(Join(at, key), i), "is not a text");
            out.push_back((*found)[i].get<std::string>());
        }
        return out;
    }
    // The kind of the result follows the JSON: "a" gives a string, 3 an int, 3.5 a float, and an
    // absent or null member a default MethodArgument. Booleans, lists and records are refused.
    MethodArgument Argument(const json& record, const std::string& at) const {
        const auto found = record.find("argument");
        if (found == record.end() || found->is_null()) return {};
        if (found->is_string()) return found->get<std::string>();
        // Must come before is_number, which holds for integers too and would turn 3 into a float.
        if (found->is_number_integer()) return found->get<int>();
        if (found->is_number()) return found->get<float>();
        Fail(Join(at, "argument"), "is not a text or a number");
    }

private:
    std::string m_Where;
    // Mutable because Root fills it while the parse functions hold their Document as const.
    mutable json m_Json;
};

// The match is exact, case included. No return follows the last line because Fail does not come
// back.
AnimatorParameterType ParameterType(const Document& doc, const std::string& at, const std::string& name) {
    if (name == "Trigger") return AnimatorParameterType::Trigger;
    if (name == "Bool") return AnimatorParameterType::Bool;
    if (name == "Float") return AnimatorParameterType::Float;
    doc.Fail(at, "is not a parameter type (Trigger, Bool, Float): \"" + name + "\"");
}

AnimatorConditionData::Mode ConditionMode(const Document& doc, const std::string& at, const std::string& name) {
    using Mode = AnimatorConditionData::Mode;
    if (name == "IsTrue") return Mode::IsTrue;
    if (name == "IsFalse") return Mode::IsFalse;
    if (name == "Greater") return Mode::Greater;
    if (name == "Less") return Mode::Less;
    doc.Fail(at, "is not a condition (IsTrue, IsFalse, Greater, Less): \"" + name + "\"");
}

// Per engine: what was read, by asset name.
struct Library {
    // The transparent std::less<> lets find take the caller's string_view, so a hit builds no
    // std::string.
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    std::map<std::string, std::shared_ptr<const SkeletalModelData>, std::less<>> models;
};

// Reports a missing resource with the same exception type as a malformed one, so a caller needs a
// single catch for both.
std::string LoadAsset(const std::string& path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) throw std::invalid_argument("\"" + path + "\": no such resource");
    return *text;
}

}  // namespace

// Checks only shapes and kinds while filling AnimatorControllerData. Whether names refer to
// something, and whether clip lengths and event times fit, is left to Build, because a state may
// be read before the one it names.
std::shared_ptr<const AnimatorController> AnimationAssets::ParseController(std::string_view where,
                                                                           std::string_view text) {
    const Document doc{std::string(where)};
    const json& root = doc.Root(text, "controller");
    const std::string at = "controller";
    doc.Known(root, at, {"name", "defaultState", "parameters", "clips", "states", "transitions"});
    AnimatorControllerData data;
    data.name = doc.Text(root, at, "name", true);
    data.defaultState = doc.Text(root, at, "defaultState", false);
    doc.List(root, at, "parameters", [&](const json& p, const std::string& w) {
        doc.Known(p, w, {"name", "type", "default"});
        AnimatorParameterData parameter;
        parameter.name = doc.Text(p, w, "name", true);
        parameter.type = ParameterType(doc, w + ".type", doc.Text(p, w, "type", true));
        // A boolean becomes 1 or 0 because the animator keeps parameter values as floats; anything
        // else must be a number. So true and 1 give the same starting value.
        if (const auto value = p.find("default"); value != p.end() && value->is_boolean()) {
            parameter.defaultValue = value->get<bool>() ? 1.0f : 0.0f;
        } else {
            parameter.defaultValue = doc.Number(p, w, "default", 0.0f);
        }
        data.parameters.push_back(std::move(parameter));
    });
    doc.List(root, at, "clips", [&](const json& c, const std::string& w) {
        doc.Known(c, w, {"name", "length", "loop", "events"});
        AnimationClipData clip;
        clip.name = doc.Text(c, w, "name", true);
        clip.length = doc.Number(c, w, "length", 1.0f);
        clip.loop = doc.Flag(c, w, "loop", false);
        doc.List(c, w, "events", [&](const json& e, const std::string& ew) {
            doc.Known(e, ew, {"time", "method", "argument"});
            AnimationEventData event;
            event.time = doc.Number(e, ew, "time", 0.0f);
            event.method = doc.Text(e, ew, "method", true);
            event.argument = doc.Argument(e, ew);
            clip.events.push_back(std::move(event));
        });
        data.clips.push_back(std::move(clip));
    });
    doc.List(root, at, "states", [&](const json& s, const std::string& w) {
        doc.Known(s, w, {"name", "clip", "speed", "speedParameter", "next", "holdAtEnd"});
        AnimatorStateData state;
        state.name = doc.Text(s, w, "name", true);
        state.clip = doc.Text(s, w, "clip", true);
        state.speed = doc.Number(s, w, "speed", 1.0f);
        state.speedParameter = doc.Text(s, w, "speedParameter", false);
        state.next = doc.Text(s, w, "next", false);
        state.holdAtEnd = doc.Flag(s, w, "holdAtEnd", false);
        data.states.push_back(std::move(state));
    });
    doc.List(root, at, "transitions", [&](const json& t, const std::string& w) {
        doc.Known(t, w, {"from", "notFrom", "to", "trigger", "conditions"});
        AnimatorTransitionData transition;
        transition.from = doc.Texts(t, w, "from");
        transition.notFrom = doc.Texts(t, w, "notFrom");
        transition.to = doc.Text(t, w, "to", true);
        transition.trigger = doc.Text(t, w, "trigger", false);
        doc.List(t, w, "conditions", [&](const json& c, const std::string& cw) {
            doc.Known(c, cw, {"parameter", "mode", "threshold"});
            AnimatorConditionData condition;
            condition.parameter = doc.Text(c, cw, "parameter", true);
            // With the mode left out, a condition that gives just a parameter tests that it is not
            // 0.
            condition.mode = ConditionMode(doc, cw + ".mode", doc.Text(c, cw, "mode", false, "IsTrue"));
            condition.threshold = doc.Number(c, cw, "threshold", 0.0f);
            transition.conditions.push_back(std::move(condition));
        });
        data.transitions.push_back(std::move(transition));
    });
    // Build names the controller but does not know the resource, so its error is thrown again with
    // the resource in front.
    try {
        return AnimatorController::Build(std::move(data));
    } catch (const std::invalid_argument& error) {
        doc.Fail("controller", error.what());
    }
}

// Models have no Build step: the struct filled here is what callers share, as const once it is
// returned.
std::shared_ptr<const SkeletalModelData> AnimationAssets::ParseModel(std::string_view where, std::string_view text) {
    const Document doc{std::string(where)};
    const json& root = doc.Root(text, "model");
    const std::string at = "model";
    doc.Known(root, at, {"name", "skins", "animations"});
    auto model = std::make_shared<SkeletalModelData>();
    model->name = doc.Text(root, at, "name", true);
    model->skins = doc.Texts(root, at, "skins");
    doc.List(root, at, "animations", [&](const json& a, const std::string& w) {
        doc.Known(a, w, {"name", "duration", "events"});
        SkeletalAnimationData animation;
        animation.name = doc.Text(a, w, "name", true);
        animation.duration = doc.Number(a, w, "duration", 1.0f);
        // An omitted duration has become 1 by now and passes; a written 0 or a negative one is
        // refused.
        if (animation.duration <= 0.0f) doc.Fail(w + ".duration", "is not a positive number");
        doc.List(a, w, "events", [&](const json& e, const std::string& ew) {
            doc.Known(e, ew, {"time", "name", "int", "float", "string"});
            SkeletalEventData event;
            event.time = doc.Number(e, ew, "time", 0.0f);
            event.name = doc.Text(e, ew, "name", true);
            event.intValue = doc.Whole(e, ew, "int", 0);
            event.floatValue = doc.Number(e, ew, "float", 0.0f);
            event.stringValue = doc.Text(e, ew, "string", false);
            animation.events.push_back(std::move(event));
        });
        model->animations.push_back(std::move(animation));
    });
    return model;
}

// On a miss the resource path serves twice, to load the text and to name it in errors. Each engine
// has its own maps, so engines do not share what they read.
std::shared_ptr<const AnimatorController> AnimationAssets::Controller(std::string_view name) {
    auto& cache = Engine::Current().Local<Library>().controllers;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const std::string path = "animators/" + std::string(name);
    auto controller = ParseController(path, LoadAsset(path));
    // Reached only when loading and parsing succeeded. After a throw nothing is stored, and the
    // next call tries again. The map is an owner too, so the controller outlives the animators
    // that used it.
    cache.emplace(std::string(name), controller);
    return controller;
}

// Works as Controller does, but with its own map and prefix, so a model and a controller may have
// the same name.
std::shared_ptr<const SkeletalModelData> AnimationAssets::Model(std::string_view name) {
    auto& cache = Engine::Current().Local<Library>().models;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const std::string path = "models/" + std::string(name);
    auto model = ParseModel(path, LoadAsset(path));
    cache.emplace(std::string(name), model);
    return model;
}

}  // namespace host
