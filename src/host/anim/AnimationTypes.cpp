/*
 * Registers two component types whose assets are given by name. The name is resolved while the
 * field is read, and the shared pointer found is kept in a closure that later hands it to a
 * component being built. Components set from the same field value therefore share one const asset.
 */
#include "host/anim/AnimationTypes.h"

#include <stdexcept>

#include "host/anim/AnimationAssets.h"
#include "host/anim/Animator.h"
#include "host/anim/SkeletalAnimation.h"
#include "host/resources/ComponentTypes.h"

namespace host {
namespace {

// An asset read once, at load time, so a missing or broken one is the template's error.
template <class T, class Asset, class Find, class Set>
auto AssetField(Find find, Set set) {
    // Null means no asset and still reaches the setter, as an empty pointer; an empty text is
    // refused rather than taken for null.
    return [find, set](const nlohmann::json& value, const FieldContext& context) {
        if (!value.is_null() && (!value.is_string() || value.get<std::string>().empty()))
            context.Fail("is not an asset name");
        const std::string name = value.is_null() ? std::string() : value.get<std::string>();
        std::shared_ptr<const Asset> asset;
        if (!name.empty()) {
            try {
                asset = find(name);
            } catch (const std::invalid_argument& error) {
                // Passes on the asset's own message, which already names the resource, within the
                // context of the field.
                context.Fail(error.what());
            }
        }
        // Holds the asset by value, so building a component needs no further lookup.
        return [set, asset](T& self, const BuildContext&) { set(self, asset); };
    };
}

}  // namespace

void DeclareAnimationTypes(ComponentTypes& types) {
    types.Component<Animator>("Animator")
        .Custom("controller", AssetField<Animator, AnimatorController>(
                                  [](const std::string& name) { return AnimationAssets::Controller(name); },
                                  [](Animator& self, const std::shared_ptr<const AnimatorController>& controller) {
                                      self.SetController(controller);
                                  }))
        .Field("speed", &Animator::speed);
    types.Component<SkeletalAnimation>("SkeletalAnimation")
        .Custom("model", AssetField<SkeletalAnimation, SkeletalModelData>(
                             [](const std::string& name) { return AnimationAssets::Model(name); },
                             [](SkeletalAnimation& self, const std::shared_ptr<const SkeletalModelData>& model) {
                                 // The data goes in first, so that Initialize runs with the new
                                 // model in place.
                                 self.SetData(model);
                                 self.Initialize();
                             }))
        .Field("timeScale", &SkeletalAnimation::timeScale)
        .Field("color", &SkeletalAnimation::color);
}

}  // namespace host
