#pragma once

#include <string>
#include <string_view>

#include "host/ui/Graphic.h"
#include "ui/widgets/ClockSecond.h"

namespace quintet {

// A label that reads "<lead> <time>", rebuilt once a second of the wall clock into a line kept
// between rebuilds: a shown countdown allocates nothing from frame to frame.
class CountdownLabel {
public:
    void SetLead(std::string_view lead) {
        m_Lead.assign(lead);
        m_Second.Reset();
    }
    const std::string& Lead() const { return m_Lead; }
    // `time` gives the time part; it is asked only when the line is rebuilt.
    template <class Time>
    void Update(host::Text* label, Time&& time) {
        if (label == nullptr || !m_Second.Changed()) return;
        m_Line.assign(m_Lead);
        if (!m_Line.empty()) m_Line += ' ';
        m_Line += time();
        if (label->text != m_Line) label->text = m_Line;
    }
    void Refresh() { m_Second.Reset(); }

private:
    std::string m_Lead;
    std::string m_Line;
    ClockSecond m_Second;
};

}  // namespace quintet
