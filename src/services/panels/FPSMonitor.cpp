/*
 * Smooths the frame time in Update and formats it in OnGUI as milliseconds and frames per second.
 */
#include "services/panels/FPSMonitor.h"

#include <cstdio>

#include "host/app/Application.h"
#include "host/time/Time.h"

namespace quintet {

void FPSMonitor::Update() { deltaTime += (host::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

FPSMonitor::Label FPSMonitor::OnGUI() const {
    const int height = host::Application::screenHeight();
    Label label;
    label.width = static_cast<float>(host::Application::screenWidth());
    label.height = static_cast<float>(height * 2 / 100);
    label.fontSize = height * 2 / 100;
    label.color = host::Color{0.0f, 0.0f, 0.5f, 1.0f};
    char text[64];
    // Before the first update the average is 0, which must not be divided by.
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    std::snprintf(text, sizeof(text), "%.1f ms (%.0f fps)", static_cast<double>(deltaTime * 1000.0f),
                  static_cast<double>(fps));
    label.text = text;
    return label;
}

}  // namespace quintet
