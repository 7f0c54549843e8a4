// The interface step: the idle frame of a canvas of 300 widgets, the same with 40 hidden popups
// beside it, a pooled scroll list scrolled every frame (500 rows against 50), and the text
// view's rendering of a popup. Frames must allocate nothing in steady state: a counting
// allocator reports it.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/TextView.h"
#include "host/ui/UiDriver.h"
#include "host/ui/UiHooks.h"

namespace {

using host::GameObject;
using host::Vector2;

GameObject& Widget(const std::string& name, GameObject& parent, Vector2 centre, Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent.transform());
    auto& rect = object.AddComponent<host::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    return object;
}

// A button with an image and a label child: two objects.
host::Button& MakeButton(const std::string& name, GameObject& parent, Vector2 centre, const std::string& label) {
    GameObject& object = Widget(name, parent, centre, {200.0f, 80.0f});
    object.AddComponent<host::Image>();
    auto& button = object.AddComponent<host::Button>();
    GameObject& text = Widget("Text", object, {100.0f, 40.0f}, {200.0f, 80.0f});
    auto& t = text.AddComponent<host::Text>();
    t.text = label;
    t.raycastTarget = false;
    return button;
}

GameObject& MakeCanvas() {
    GameObject::Create("EventSystem").AddComponent<host::EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<host::RectTransform>();
    canvas.AddComponent<host::Canvas>();
    canvas.AddComponent<host::GraphicRaycaster>();
    return canvas;
}

// 10 panels, each a vertical layout of 10 buttons (with labels) and 10 images: 310 widgets.
void BuildScreen(GameObject& canvas) {
    for (int p = 0; p < 10; ++p) {
        GameObject& panel = Widget("Panel" + std::to_string(p), canvas, {100.0f * static_cast<float>(p), 900.0f}, {300.0f, 1800.0f});
        panel.AddComponent<host::VerticalLayoutGroup>().spacing = 4.0f;
        for (int i = 0; i < 10; ++i) {
            MakeButton("Button" + std::to_string(i), panel, {}, "Buy " + std::to_string(i));
            Widget("Icon" + std::to_string(i), panel, {}, {80.0f, 80.0f}).AddComponent<host::Image>();
        }
    }
}

// A hidden popup of 150 objects: a root, 49 rows of an image with a label, and a close button.
void BuildHiddenPopup(GameObject& canvas, int index) {
    GameObject& popup = Widget("Popup" + std::to_string(index), canvas, {540.0f, 960.0f}, {1000.0f, 1600.0f});
    popup.AddComponent<host::Image>();
    for (int i = 0; i < 49; ++i) {
        GameObject& row = Widget("Row", popup, {500.0f, 30.0f * static_cast<float>(i)}, {900.0f, 28.0f});
        row.AddComponent<host::Image>();
        Widget("Label", row, {450.0f, 14.0f}, {900.0f, 28.0f}).AddComponent<host::Text>().text = "row";
        Widget("Value", row, {800.0f, 14.0f}, {100.0f, 28.0f}).AddComponent<host::Text>().text = "1";
    }
    MakeButton("Close", popup, {900.0f, 1500.0f}, "Close");
    popup.SetActive(false);
}

void MeasureFrames(benchmark::State& state, host::Engine& engine, const std::function<void()>& beforeFrame = {},
                   int warmUp = 30) {
    for (int i = 0; i < warmUp; ++i) {
        if (beforeFrame) beforeFrame();
        engine.RunFrame();
    }
    const std::uint64_t before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        if (beforeFrame) beforeFrame();
        engine.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
}

void BM_UiIdleFrame300Widgets(benchmark::State& state) {
    host::Engine engine;
    GameObject& canvas = MakeCanvas();
    BuildScreen(canvas);
    MeasureFrames(state, engine);
}
BENCHMARK(BM_UiIdleFrame300Widgets);

void BM_UiIdleFrame300WidgetsAnd40HiddenPopups(benchmark::State& state) {
    host::Engine engine;
    GameObject& canvas = MakeCanvas();
    BuildScreen(canvas);
    for (int i = 0; i < 40; ++i) BuildHiddenPopup(canvas, i);
    MeasureFrames(state, engine);
}
BENCHMARK(BM_UiIdleFrame300WidgetsAnd40HiddenPopups);

// A scroll view over a fitted vertical list of pooled rows (a label and a button each),
// scrolled a little every frame, back and forth. Masked, as every scroll view of the game's
// screens is (its own rect clips the rows); unmasked, every row is shown and the frame is the
// pass's cost per object.
void ScrollList(benchmark::State& state, int rows, bool masked = true) {
    host::Engine engine;
    GameObject& canvas = MakeCanvas();
    GameObject& view = Widget("Scroll", canvas, {540.0f, 960.0f}, {1000.0f, 1200.0f});
    view.AddComponent<host::Image>();
    if (masked) view.AddComponent<host::Mask>();
    auto& scroll = view.AddComponent<host::ScrollRect>();
    GameObject& content = GameObject::Create("Content", &view.transform());
    auto& contentRect = content.AddComponent<host::RectTransform>();
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta = {0.0f, 0.0f};
    auto& layout = content.AddComponent<host::VerticalLayoutGroup>();
    layout.fitContent = true;
    layout.spacing = 8.0f;
    layout.childForceExpandWidth = true;
    scroll.content = &contentRect;
    for (int i = 0; i < rows; ++i) {
        GameObject& row = Widget("RowUpgrade", content, {}, {1000.0f, 120.0f});
        Widget("Label", row, {300.0f, 60.0f}, {500.0f, 100.0f}).AddComponent<host::Text>().text = "Upgrade " + std::to_string(i);
        MakeButton("Upgrade", row, {800.0f, 60.0f}, "Buy");
    }
    float step = 0.001f;
    // One whole cycle down and back first: a row's first time in view looks up its parts once.
    const int cycle = 2 * static_cast<int>(1.0f / step) + 30;
    MeasureFrames(
        state, engine,
        [&] {
            float at = scroll.verticalNormalizedPosition() - step;
            if (at <= 0.0f || at >= 1.0f) step = -step;
            scroll.SetVerticalNormalizedPosition(at);
        },
        cycle);
    state.counters["rows"] = rows;
}
void BM_UiScrollList500Rows(benchmark::State& state) { ScrollList(state, 500); }
BENCHMARK(BM_UiScrollList500Rows);
void BM_UiScrollList50Rows(benchmark::State& state) { ScrollList(state, 50); }
BENCHMARK(BM_UiScrollList50Rows);
void BM_UiScrollList500RowsUnmasked(benchmark::State& state) { ScrollList(state, 500, false); }
BENCHMARK(BM_UiScrollList500RowsUnmasked);
void BM_UiScrollList50RowsUnmasked(benchmark::State& state) { ScrollList(state, 50, false); }
BENCHMARK(BM_UiScrollList50RowsUnmasked);

// The text view of a popup of 150 objects (texts and buttons) over the 300-widget screen.
void BM_TextViewRenderPopup(benchmark::State& state) {
    host::Engine engine;
    GameObject& canvas = MakeCanvas();
    BuildScreen(canvas);
    BuildHiddenPopup(canvas, 0);
    GameObject* popup = GameObject::Find("Popup0");
    for (const host::Transform* child : canvas.transform().children()) {
        if (child->gameObject().name() == "Popup0") popup = &child->gameObject();
    }
    popup->SetActive(true);
    host::UiHooks::Of(engine).popupStack = [popup] { return std::vector<host::PopupEntry>{{"Popup0", true, popup}}; };
    engine.RunFrames(3);
    host::UiDriver driver(engine);
    host::TextView view(driver);
    const std::uint64_t before = AllocationCount();
    long long renders = 0;
    std::size_t length = 0;
    for (auto _ : state) {
        length = view.Render().size();
        benchmark::DoNotOptimize(length);
        ++renders;
    }
    state.counters["allocs_per_render"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(renders > 0 ? renders : 1);
    state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(BM_TextViewRenderPopup);

}  // namespace
