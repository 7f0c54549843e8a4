/*
 * Writes a stat's name and value to two labels. A float is taken as already in percent: pass 15,
 * not 0.15.
 */
#include "ui/widgets/UIStats2.h"

#include "host/text/FloatText.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIStats2::Setup(const std::string& stat, float value) { Setup(stat, host::ShortestFloatText(value) + "%"); }

void UIStats2::Setup(const std::string& stat, const std::string& value) {
    SetLabel(m_TextStat, stat);
    SetText(value);
}

void UIStats2::SetText(const std::string& text) { SetLabel(m_TextValue, text); }

}  // namespace quintet
