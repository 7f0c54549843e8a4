#pragma once

#include <string>

#include "host/math/Color.h"
#include "host/object/Component.h"

namespace host {
class RectTransform;
class Text;
}  // namespace host

namespace quintet {

// A horizontal bar: the fill's width is the frame's width times the value. A value set while
// the bar is hidden shows when it appears.
class UIProgressBar : public host::Component {
public:
    void OnEnable() override;
    void Update() override;

    // Values above 1 become 1; values below 0 pass (the fill's width goes negative).
    void SetProgress(float f);
    // The fill only, for bars a screen animates; the stored value stays.
    void UpdateProgressBar(float f);
    void SetTextProgress(const std::string& text);
    void SetColor(host::Color c);
    float GetCurrentProgress() const { return currentProgress; }

    host::RectTransform* m_FullProgressBar = nullptr;
    host::RectTransform* m_ProgressBar = nullptr;
    host::Text* m_TextProgress = nullptr;
    float maxProgressSize = 0.0f;
    float currentProgress = 0.0f;
    float targetProgress = 0.0f;

private:
    void MeasureFrame();
};

}  // namespace quintet
