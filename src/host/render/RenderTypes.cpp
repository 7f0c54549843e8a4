/*
 * Registers the render components and the fields templates may set on them. Each field's JSON is
 * read once at load into a closure, which then runs on every copy built. Renderer is declared
 * first because Inherits copies the base's fields as they stand at that moment, and copies none
 * when the base is undeclared.
 */
#include "host/render/RenderTypes.h"

#include "host/render/LineRenderer.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/resources/ComponentTypes.h"

namespace host {
namespace {

// An asset name read at load time and handed to the setter on every copy.
template <class T, class Set>
auto AssetSetter(Set set) {
    return [set](const nlohmann::json& value, const FieldContext& context) {
        FieldApply<std::string> read = ReadAssetName(value, context);
        return [set, read = std::move(read)](T& self, const BuildContext& build) {
            // The name goes through a local string because the setter turns it into a shader,
            // texture or sprite instead of storing the text.
            std::string name;
            read(name, build);
            set(self, name);
        };
    };
}

}  // namespace

void DeclareRenderTypes(ComponentTypes& types) {
    types.Component<Renderer>("Renderer")
        .SortingLayer("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Custom("shader", AssetSetter<Renderer>([](Renderer& r, const std::string& name) {
            // material() makes the first material when needed, so shader, texture and colour can
            // be applied in any order.
            r.material().shader = Shader::Find(name);
        }))
        .Custom("mainTexture", AssetSetter<Renderer>([](Renderer& r, const std::string& name) {
            r.material().SetMainTexture(Texture(name));
        }))
        .Property<Color>("color", [](Renderer& r, Color c) { r.SetColor(c); });
    // The inherited "color" calls the virtual SetColor, so here it sets the sprite's own colour
    // and leaves the material alone.
    types.Component<SpriteRenderer>("SpriteRenderer")
        .Inherits<Renderer>()
        .Custom("sprite", AssetSetter<SpriteRenderer>([](SpriteRenderer& r, const std::string& name) {
            r.sprite = Sprite(name);
        }))
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    types.Component<MeshRenderer>("MeshRenderer").Inherits<Renderer>();
    types.Component<LineRenderer>("LineRenderer")
        .Inherits<Renderer>()
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Property<std::vector<Vector3>>("positions", [](LineRenderer& line, const std::vector<Vector3>& points) {
            // Resized first, since SetPosition ignores an index past the count; an empty list
            // leaves the line with no points.
            line.SetPositionCount(points.size());
            for (std::size_t i = 0; i < points.size(); ++i) line.SetPosition(i, points[i]);
        });
}

}  // namespace host
