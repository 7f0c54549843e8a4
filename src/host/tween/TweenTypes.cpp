/*
 * Describes the tween component to the type registry, so that a template's JSON values and method
 * names reach its members. Names with a parser of their own go through ByName, which reports a bad
 * value while the JSON is read; the remaining fields are bound directly to members.
 */
#include "host/tween/TweenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/tween/TweenAnimation.h"

namespace host {
namespace {

// A value written by its name, parsed by the module's own parser.
template <class V, class Parse, class Member>
auto ByName(Parse parse, Member member, const char* what) {
    // Works in two stages: the outer lambda checks and parses the JSON value, and the inner one it
    // returns holds only the parsed result and assigns it to a component at build time.
    return [parse, member, what](const nlohmann::json& value, const FieldContext& context) {
        V parsed{};
        // The type test comes first because get<std::string>() throws on a value that is not a
        // string.
        if (!value.is_string() || !parse(value.get<std::string>(), parsed))
            context.Fail(std::string("is not ") + what + (value.is_string() ? ": \"" + value.get<std::string>() + "\"" : ""));
        return [member, parsed](TweenAnimation& self, const BuildContext&) { self.*member = parsed; };
    };
}

}  // namespace

void DeclareTweenTypes(ComponentTypes& types) {
    // These names serve the loopType and update fields below.
    types.Enum<LoopType>({{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
    types.Enum<TweenUpdate>({{"Normal", TweenUpdate::Normal}, {"Late", TweenUpdate::Late}});
    types.Component<TweenAnimation>("TweenAnimation")
        .Custom("kind", ByName<TweenAnimationKind>(&ParseTweenAnimationKind, &TweenAnimation::kind,
                                                   "a tween kind (Move, LocalMove, Scale, LocalRotate, Fade)"))
        .Custom("ease", ByName<Ease>(&ParseEase, &TweenAnimation::ease, "an ease name"))
        .Field("endValue", &TweenAnimation::endValue)
        .Field("endFloat", &TweenAnimation::endFloat)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("relative", &TweenAnimation::relative)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("unscaled", &TweenAnimation::unscaled)
        .Field("update", &TweenAnimation::update)
        .Method("Play", &TweenAnimation::Play)
        .Method("Pause", &TweenAnimation::Pause)
        .Method("Restart", &TweenAnimation::Restart);
}

}  // namespace host
